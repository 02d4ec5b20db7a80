/*
 * Supplies the strings that tell file dialogs which names to offer, by kind of file or by use,
 * such as loading and saving. Some are bare pattern lists, others are described texts that a
 * dialog splits into entries. Where a kind has both, the first entry of its text names the same
 * patterns as the bare list, usually as a second literal, so a new extension goes into both. The
 * last two constants are joined at run time from bare lists defined before them and pick up
 * changes to those lists.
 */
#pragma once

#include <string>

namespace kelCore
{

// Filter texts of the file dialogs. A filter text holds one entry per line: a description
// followed by a blank and its patterns in parentheses, separated by "," or ", "; most end with
// "All Files (*)". The ALL_ constants are bare comma-separated pattern lists without a
// description. Several texts end with a line feed, which the dialogs' line splitting drops.
// The texts are UTF-8.

inline const std::string ALL_ORVANE_FILE_PATTERNS = "*.fct,*.asi,*.spy,*.discn,*.csv,*.tle,*.kp,*.gpx,*.otg,*.wam,*.pet,*.zip";
// The compiler joins these adjacent literals into one string, so the line feed that closes a piece
// is all that keeps two entries apart. The twelve patterns of the bare list stand together in the
// first entry, then each in an entry of its own.
inline const std::string ORVANE_FILE_PATTERNS =
  "All Supported ORVANE Formats (*.fct,*.asi,*.spy,*.discn,*.csv,*.tle,*.kp,*.gpx,*.otg,*.wam,*.pet,*.zip)\n"
  "ORVANE Binary (*.fct)\n"
  "ORVANE ASCII (*.asi)\n"
  "ORVANE Script (*.spy)\n"
  "ORVANE Data Initialization Scenario (*.discn)\n"
  "SCORE & PMRF Comma Separated Value (*.csv)\n"
  "NORAD Two-Line Element (*.tle)\n"
  "Kepler Propagation (*.kp)\n"
  "GPS Exchange Format (*.gpx)\n"
  "OTG Format (*.otg)\n"
  "WAM Format (*.wam)\n"
  "PET Format (*.pet)\n"
  "ZIP Archive of supported formats (*.zip)\n"
  "All Files (*)";
// The general list less *.fct, *.spy and *.kp: nine of its twelve patterns, with *.zip kept.
inline const std::string ALL_ORVANE_ASCII_FILE_PATTERNS = "*.asi,*.discn,*.csv,*.tle,*.gpx,*.otg,*.wam,*.pet,*.zip";
inline const std::string ORVANE_ASCII_FILE_PATTERNS =
  "All Supported ASCII Formats (*.asi,*.discn,*.csv,*.tle,*.gpx,*.otg,*.wam,*.pet,*.zip)\n"
  "ORVANE ASCII (*.asi)\n"
  "ORVANE Data Initialization Scenario (*.discn)\n"
  "SCORE & PMRF Comma Separated Value (*.csv)\n"
  "NORAD Two-Line Element (*.tle)\n"
  "GPS Exchange Format (*.gpx)\n"
  "OTG Format (*.otg)\n"
  "WAM Format (*.wam)\n"
  "PET Format (*.pet)\n"
  "ZIP Archive of supported formats (*.zip)\n"
  "All Files (*)";
inline const std::string ORVANE_ASI_FILE_PATTERNS =
  "All Supported ASI Formats (*.asi,*.discn)\n"
  "ORVANE ASCII File (*.asi)\n"
  "ORVANE Data Initialization Scenario (*.discn)\n"
  "All Files (*)";
inline const std::string ORVANE_FCT_FILE_PATTERNS = "ORVANE Binary File (*.fct)\nAll Files (*)";
inline const std::string ORVANE_ZIP_FILE_PATTERNS = "ZIP Archive of supported formats (*.zip)\nAll Files (*)";
// No bare list holds *.prefs, nor the rule, view, *.rcs and *.hdf5 patterns below, so
// ALL_DATA_FILE_PATTERNS spells these six out itself. An extension added to one of these texts
// does not reach it.
inline const std::string ORVANE_PREFS_FILE_PATTERNS = "ORVANE Prefs File (*.prefs)\nAll Files (*)";
inline const std::string ORVANE_RULE_FILE_PATTERNS = "ORVANE Pref Rule Files (*.rul)\nAll Files (*)";
inline const std::string ORVANE_VIEW_FILE_PATTERNS = "ORVANE View Files (*.view,*.svml)\nAll Files (*)";
inline const std::string ORVANE10_VIEW_FILE_PATTERNS = "ORVANE View Files (*.svml)\nAll Files (*)";
// The first entry separates its patterns with a comma and a blank, the later ones with a comma
// alone. Code that splits at commas has to trim each piece, or the second pattern would start with
// a blank.
inline const std::string ORVANE_BOOKMARK_FILE_PATTERNS =
  "All Supported Bookmark Formats (*.bml, *.toc, *.log, *.htm, *.html, *.csv)\n"
  "Bookmark XML (*.bml)\n"
  "Ternelo Bookmarks (*.toc)\n"
  "SCORE Event Log (*.log)\n"
  "NetMeeting Chat Log (*.htm,*.html)\n"
  "Chat Surfer Log (*.csv)\n"
  "All Files (*)";
inline const std::string ORVANE_BOOKMARK_SAVE_FILE_PATTERNS = "Bookmark XML (*.bml)\nTernelo Bookmarks (*.toc)\nAll Files (*)";
inline const std::string ORVANE_IMAGERY_CONFIG_FILE_PATTERNS = "ORVANE Imagery and Terrain Config File (*.txt)\nAll Files (*)";
inline const std::string ORVANE_RASTER_DB_FILE_PATTERNS = "ORVANE Raster Set File (*.db)\nAll Files (*)";
// Both *.earth and *.txt can be loaded, while the saving text that follows offers *.earth alone.
inline const std::string ORVANE10_IMAGERY_CONFIG_LOAD_PATTERNS =
  "Terrain Configuration Files (*.earth,*.txt)\n"
  "osgEarth Earth File (*.earth)\n"
  "ORVANE 9 Terrain Configuration File (*.txt)\n"
  "All Files (*)";
inline const std::string ORVANE10_IMAGERY_CONFIG_SAVE_PATTERNS = "osgEarth Earth File (*.earth)\nAll Files (*)";
// Twelve model, eight image and two Ternelo patterns, 22 in all, the three groups that
// ORVANE_MODEL_FILE_PATTERNS lists as separate entries. A change here belongs in that text's first
// entry and in the entry of its group.
inline const std::string ALL_ORVANE_MODEL_FILE_PATTERNS =
  "*.opt,*.3db,*.flt,*.osg,*.osga,*.osgb,*.ive,*.obj,*.3ds,*.lwo,*.dxf,*.ac,*.png,*.gif,*.jpg,*.jpeg,*.rgb,*.tif,*.tiff,*.bmp,*.tmd,*.lst";
// Holds the eight image patterns of the model list and six more, such as *.rgba and *.pgm.
// ALL_DATA_FILE_PATTERNS joins both lists, so *.png, for one, occurs there twice.
inline const std::string ALL_ORVANE_TEXTURE_FILE_PATTERNS =
  "*.png,*.gif,*.jpg,*.jpeg,*.rgba,*.rgb,*.tiff,*.tif,*.bmp,*.bw,*.inta,*.int,*.raw,*.pgm";
inline const std::string ORVANE_MODEL_FILE_PATTERNS =
  "All Supported Formats (*.opt,*.3db,*.flt,*.osg,*.osga,*.osgb,*.ive,*.obj,*.3ds,*.lwo,*.dxf,*.ac,*.png,*.gif,*.jpg,*.jpeg,*.rgb,*.tif,*.tiff,*.bmp,*.tmd,*.lst)\n"
  "ORVANE Model Files (*.opt,*.3db,*.flt,*.osg,*.osga,*.osgb,*.ive,*.obj,*.3ds,*.lwo,*.dxf,*.ac)\n"
  "Image Files (*.png,*.gif,*.jpg,*.jpeg,*.rgb,*.tif,*.tiff,*.bmp)\n"
  "Ternelo Video Icons (*.tmd,*.lst)\n"
  "All Files (*)";
inline const std::string ORVANE_IMAGE_FILE_PATTERNS = "Image Files (*.png,*.gif,*.jpg,*.jpeg,*.rgb,*.tif,*.tiff,*.bmp)\nAll Files (*)";
// MEDIA_FILE_PATTERNS and ALL_DATA_FILE_PATTERNS are built from this list, so it has to stay above
// them. A pattern added here appears in the combined media entry by itself, but the entries by
// kind are literals: a new audio extension has to be added to the audio entry too.
inline const std::string ALL_MEDIA_FILE_PATTERNS =
  "*.avi,*.wmv,*.mpeg,*.mpg,*.m1v,*.mp2,*.mpa,*.mpe,*.mov,*.asf,*.aiff,*.aifc,*.audio,*.au,*.m4a,*.m4v,*.mp4,*.mp3,*.wav,*.wma,*.tmd,*.lst,*.pst,*.toc";
// Split at line feeds, this gives two entries and an empty third piece, which must not become an
// entry.
inline const std::string ORVANE_MEDIA_FILE_PATTERNS = "ORVANE Ternelo (*.tmd,*.lst,*.pst,*.toc)\nAll Files (*)\n";
// The pattern *.txt is also in ALL_RFPROP_CONFIG_FILE_PATTERNS, so the extension alone does not
// tell the two kinds of file apart.
inline const std::string ALL_ANTENNA_FILE_PATTERNS = "*.aptf,*.aprf,*.apmf,*.apbf,*.nsm,*.txt,*.uan";
inline const std::string ANTENNA_FILE_PATTERNS =
  "All Supported Antenna Pattern Formats (*.aptf,*.aprf,*.apmf,*.apbf,*.nsm,*.txt,*.uan)\n"
  "Antenna Pattern Table (*.aptf)\n"
  "Antenna Pattern Relative (*.aprf)\n"
  "Antenna Pattern Monopulse (*.apmf)\n"
  "Antenna Pattern Bilinear (*.apbf)\n"
  "Antenna Pattern NSMA (*.nsm)\n"
  "Antenna Pattern EZNEC (*.txt)\n"
  "Antenna Pattern XFDTD (*.uan)\n"
  "All Files (*)\n";
inline const std::string ALL_GOG_FILE_PATTERNS = "*.gog,*.ll,*.lla,*.xy,*.xyz,*.rxy,*.rxyz,*.ovl,*.kml,*.kmz,*.lgf,*.asc,*.fpn,*.rct";
// A pattern may stand in several entries: *.gog is in the combined one, in the group of seven GOG
// formats and in one of its own.
inline const std::string GOG_FILE_PATTERNS =
  "All Supported GOG Formats (*.gog,*.ll,*.lla,*.xy,*.xyz,*.rxy,*.rxyz,*.ovl,*.kml,*.kmz,*.lgf,*.asc,*.fpn,*.rct)\n"
  "GOG Files (*.gog,*.ll,*.lla,*.xy,*.xyz,*.rxy,*.rxyz)\n"
  "Misc GOG (*.gog)\n"
  "xygeo (*.ll,*.lla)\n"
  "xygeo and crossplot (*.xy,*.xyz)\n"
  "Relative xygeo and crossplot (*.rxy,*.rxyz)\n"
  "CDS Flight Profile and Range Contour (*.fpn,*.rct)\n"
  "KML Files (*.kml,*.kmz)\n"
  "LATR GEO Files (*.lgf)\n"
  "GCCS OVLY Files (*.ovl)\n"
  "JDS ASC Files (*.asc)\n"
  "All Files (*)";
// Here *.gog belongs to the absolute entry. The relative text below has it just as a separate
// entry, so its first entry does not show *.gog files.
inline const std::string ABSOLUTE_GOG_FILE_PATTERNS = "Absolute GOG (*.gog,*.ll,*.lla)\nGOG (*.gog)\nAll Files (*)\n";
inline const std::string RELATIVE_GOG_FILE_PATTERNS = "Relative GOG (*.xy,*.xyz,*.rxy,*.rxyz)\nGOG (*.gog)\nAll Files (*)\n";
// The first entry is the sum of the next two, three absolute and four relative patterns. The other
// seven of ALL_GOG_FILE_PATTERNS, such as *.kml, are not offered for saving.
inline const std::string GOG_FILE_SAVE_PATTERNS =
  "All Supported GOG Formats (*.gog,*.ll,*.lla,*.xy,*.xyz,*.rxy,*.rxyz)\n"
  "Absolute GOG (*.gog,*.ll,*.lla)\n"
  "Relative GOG (*.xy,*.xyz,*.rxy,*.rxyz)\n"
  "All Files (*)\n";
inline const std::string ALL_POINT_MAP_FILE_PATTERNS = "*.dat,*.pmd";
inline const std::string POINT_MAP_FILE_PATTERNS =
  "Point Map Files (*.dat,*.pmd)\n"
  "Point Map Files v2 (*.dat)\n"
  "Point Map Files v3 (*.pmd)\n"
  "All Files (*)";
inline const std::string ALL_WVS_FILE_PATTERNS = "*.wvs,*.lwvs";
inline const std::string WVS_FILE_PATTERNS = "World Vector Shoreline File (*.wvs,*.lwvs)\nAll Files (*)";
inline const std::string ALL_RFPROP_CONFIG_FILE_PATTERNS = "*.in,*.txt";
inline const std::string RFPROP_CONFIG_FILE_PATTERNS =
  "All Supported RFProp Formats (*.in,*.txt)\nAPM Input (*.in)\nAREPS Pattern (*.txt)\nAll Files (*)";
inline const std::string AREPS_CONFIG_FILE_PATTERNS = "AREPS Pattern (*.txt)\nAll Files (*)";
inline const std::string APM_CONFIG_FILE_PATTERNS = "APM Input (*.in)\nAll Files (*)";
inline const std::string RCS_CONFIG_FILE_PATTERNS = "Radar Cross Section (*.rcs)\nAll Files (*)";
inline const std::string HDF5_FILE_PATTERNS = "HDF5 Files (*.hdf5)\nAll Files (*)";
inline const std::string TRACKSTATUS_REPORT_FILE_PATTERNS = "Track Status Report Text File (*.txt)\nAll Files (*)";
// The pattern holds two dots, so it has to be matched against the end of the whole name: the part
// after the last dot is just ini, as in the configuration files below.
inline const std::string HOTKEY_FILE_PATTERNS = "Hot Key Settings File (*.hotkey.ini)\nAll Files (*)";
inline const std::string QHOTKEY_FILE_PATTERNS = "Qt Hot Key Settings File (*.qhotkey)\nAll Files (*)";
inline const std::string UDP_CAPTURE_FILE_PATTERNS =
  "All Supported UDP Files (*.udpx,*.udp,*.dstor)\n"
  "UDP Capture Lite (*.udpx)\n"
  "UDP Capture (*.udp)\n"
  "Data Storage (*.dstor)\n"
  "All Files (*)";
// A name such as a.ini.bak does not match *.ini, so backups need a pattern of their own; the text
// that follows leaves them out.
inline const std::string ORVANE10_SETTINGS_FILE_LOAD_PATTERNS = "ORVANE 10 Configuration Files (*.ini, *.ini.bak)\nAll Files (*)";
inline const std::string ORVANE10_SETTINGS_FILE_PATTERNS = "ORVANE 10 Configuration Files (*.ini)\nAll Files (*)";
inline const std::string LINTRA_SETTINGS_FILE_LOAD_PATTERNS = "Lintra-2D Configuration Files (*.ini, *.ini.bak)\nAll Files (*)";
inline const std::string LINTRA_SETTINGS_FILE_PATTERNS = "Lintra-2D Configuration Files (*.ini)\nAll Files (*)";
inline const std::string GDAL_IMAGE_LAYER_FILE_PATTERNS =
  "GDAL Files (*.tif,*.jpeg,*.png,*.img,*.sid,*.jp2,*.bil,*.hgt)\nAll Files (*)";
inline const std::string MBTILES_IMAGE_LAYER_FILE_PATTERNS = "MBTiles Files (*.mbtiles)\nAll Files (*)";
// The GDAL entry here lacks the *.hgt that GDAL_IMAGE_LAYER_FILE_PATTERNS has, so the two are not
// interchangeable.
inline const std::string FILEBASED_IMAGE_LAYER_FILE_PATTERNS =
  "All Layer Files (*.mbtiles,*.db,*.tif,*.jpeg,*.png,*.img,*.sid,*.jp2,*.bil)\n"
  "MBTiles Files (*.mbtiles)\n"
  "DB Files (*.db)\n"
  "GDAL Files (*.tif,*.jpeg,*.png,*.img,*.sid,*.jp2,*.bil)\n"
  "All Files (*)";
// Against the nine image layer patterns, *.jpeg, *.png and *.img drop out and *.hgt and three DTED
// patterns come in: 9 - 3 + 4 = 10 in the combined entry.
inline const std::string FILEBASED_ELEVATION_LAYER_FILE_PATTERNS =
  "All Layer Files (*.mbtiles,*.db,*.tif,*.sid,*.jp2,*.bil,*.hgt,*.dt0,*.dt1,*.dt2)\n"
  "MBTiles Files (*.mbtiles)\n"
  "DB Files (*.db)\n"
  "GDAL Files (*.tif,*.sid,*.jp2,*.bil,*.hgt)\n"
  "DTED Elevation Files (*.dt0,*.dt1,*.dt2)\n"
  "All Files (*)";
inline const std::string XML_FILE_PATTERNS = "XML Files (*.xml)\nAll Files (*)";

// Assembled from the lists above; inline variables of one header are initialised in the order
// they are defined, so both parts exist when these are built.
inline const std::string MEDIA_FILE_PATTERNS =
  "All Supported Media Formats (" + ALL_MEDIA_FILE_PATTERNS + ")\n"
  "Ternelo Files (*.tmd,*.lst,*.pst,*.toc)\n"
  "Media Playlist (*.lst,*.pst)\n"
  "Time Sync Ternelo (*.tmd)\n"
  "Playlist (*.lst)\n"
  "List of Playlists (*.pst)\n"
  "Bookmarks (*.toc)\n"
  "Audio File (*.aiff,*.aifc,*.audio,*.au,*.m4a,*.mp3,*.wav,*.wma)\n"
  "Video File (*.avi,*.wmv)\n"
  "Movie File [MPEG] (*.mpeg,*.mpg,*.m1v,*.mp2,*.mpa,*.mpe,*.mp4,*.m4v)\n"
  "Movie File [Quicktime] (*.mov)\n"
  "Windows Media File (*.asf)\n"
  "All Files (*)";
/// Every data-file pattern the system knows, in one list; patterns of two lists occur twice.
inline const std::string ALL_DATA_FILE_PATTERNS = ALL_ORVANE_FILE_PATTERNS + ",*.prefs,*.rul,*.view,*.svml,*.rcs,*.hdf5," +
  ALL_GOG_FILE_PATTERNS + "," + ALL_ORVANE_TEXTURE_FILE_PATTERNS + "," + ALL_MEDIA_FILE_PATTERNS + "," +
  ALL_RFPROP_CONFIG_FILE_PATTERNS + "," + ALL_ANTENNA_FILE_PATTERNS + "," + ALL_POINT_MAP_FILE_PATTERNS + "," +
  ALL_WVS_FILE_PATTERNS + "," + ALL_ORVANE_MODEL_FILE_PATTERNS;

}
