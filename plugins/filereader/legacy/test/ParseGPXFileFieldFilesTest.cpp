// The GPX files of the field, written by devices and programs that save tracks, waypoints and routes, read in
// place. The expected values were worked out from the files themselves, not with this reader: their elements read
// with another XML parser, their times with the calendar of another library, and the height of a point without
// "ele" as the line in time between the nearest points of its track that have one (the nearest one's beyond them,
// 0 where none has one).

#include <sys/stat.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/time/Angle.h"
#include "plugins/filereader/legacy/ParseGPXFile.h"
#include "plugins/filereader/legacy/test/ReadCapture.h"
#include "plugins/filereader/legacy/test/ScenarioContents.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "testing/ScopedSystemTime.h"
#include "testing/StreamCapture.h"

namespace
{

/// One platform a file gives: its call sign, icon, number of points, the time of its first point (-1 for a
/// waypoint) and the altitudes of its first, middle (the one at half the count, rounded down) and last points.
struct FieldPlatform
{
  // Ends with a blank and the platform's number, which is the row's place in its list counted from
  // 1: "ACTIVE LOG #2 8" is the eighth platform of its file. A row put in or taken out in the
  // middle of a list therefore renumbers the call signs of the rows after it.
  const char* callSign;
  // The tracks of the table all show "x". A waypoint shows another icon where the reader knows its
  // symbol, as the two rows of "blue-flag.png" in the file gpxgo--file.gpx do.
  const char* icon;
  // Counts the motion states the platform holds after the read, not the elements in the file: a
  // track point without a readable time, or one replaced by a later point of the same time, is not
  // among them.
  size_t points;
  // Seconds from the start of the file's reference year, which may lie years before the track:
  // 94687284.0 of "First Track 1" is 1095.9 days after the start of 2003, so the track begins on
  // the last day of 2005.
  double firstTime;
  // With one point the three heights are the same, and with two the second and third are, since
  // half of 2 is index 1, the last point: "ACTIVE LOG #4 10" has 506.752075, 544.243652 and
  // 544.243652.
  double altitudes[3];
};

// Pairs a file with what reading it into a fresh scenario must give. The test takes the answer and
// the reason from whether "platforms" is empty, and the checks of the scenario from whether
// "referenceYear" is 0, so an entry for a refused file needs both: no platforms and the year 0.
struct FieldFile
{
  // Relative to the folder of the test; the full path made from it also appears in the scenario's
  // description and in the reason of a refusal.
  const char* name;
  // Where a file has track points, their earliest year counts, whichever track has it: the second
  // and third tracks of dougfales--tracks.gpx set 2003, though its first track is of 2005. A file
  // of waypoints alone takes the year of the clock.
  int referenceYear;  ///< 0 where the file gives no platform, is refused and leaves the scenario as it was
  // The position of the file's first platform, at its first point in time where that is a track.
  // It stands in degrees, as in the file, and the test turns it into radians.
  double origin[2];   ///< latitude and longitude in degrees; the origin's altitude is 0
  // Listed in the order of the platforms' numbers, since the row at index i is compared with the
  // platform of number i + 1.
  std::vector<FieldPlatform> platforms;
};

/// The 34 files of the folder, the scenario's clock in 2023.
std::vector<FieldFile> fieldFiles()
{
  // An entry gives the name, the reference year, the origin and then the rows of the platforms.
  // Four entries have waypoints alone and the year 2023, among them
  // georust--mousehole_to_paul.gpx; they hold only while the test's clock stands in that year. A
  // value that no longer matches should be worked out again from the file itself, because a number
  // copied from the reader's own output would prove nothing.
  return {
    {"cerknicko-jezero-no-creator.gpx", 2010, {45.772163216, 14.357652292}, {
      {"05-AUG-10 16:58:37 1", "blue-flag.png", 1, -1.0, {0.0, 0.0, 0.0}},
      {"BACK TO THE ROOTS 2", "x", 1, -1.0, {-0.11438, -0.11438, -0.11438}},
      {"BIRDS NEST 3", "x", 1, -1.0, {-0.11438, -0.11438, -0.11438}},
      {"FAGGIO 4", "x", 1, -1.0, {-0.11438, -0.11438, -0.11438}},
      {"RAKOV12 5", "x", 1, -1.0, {-0.11438, -0.11438, -0.11438}},
      {"RAKOV SKOCJAN 6", "x", 1, -1.0, {-0.11438, -0.11438, -0.11438}},
      {"VANISHING LAKE 7", "x", 1, -1.0, {-0.11438, -0.11438, -0.11438}},
      {"ACTIVE LOG #2 8", "x", 173, 18714239.0, {542.320923, 550.492188, 543.282104}},
      {"ACTIVE LOG #3 9", "x", 52, 18717096.0, {546.646851, 550.011475, 550.972656}},
      {"ACTIVE LOG #4 10", "x", 2, 18717865.0, {506.752075, 544.243652, 544.243652}},
      {"ACTIVE LOG #5 11", "x", 44, 18718729.0, {545.685547, 553.856689, 555.779297}},
      {"ACTIVE LOG #6 12", "x", 2, 18719911.0, {511.558716, 542.320923, 542.320923}},
      {"ACTIVE LOG #7 13", "x", 2, 18720291.0, {544.243652, 543.282104, 543.282104}},
      {"ACTIVE LOG #8 14", "x", 21, 18720337.0, {511.078003, 540.398315, 562.508545}},
    }},
    {"cerknicko-without-times.gpx", 2010, {45.772163216, 14.357652292}, {
      {"05-AUG-10 16:58:37 1", "blue-flag.png", 1, -1.0, {0.0, 0.0, 0.0}},
      {"BACK TO THE ROOTS 2", "x", 1, -1.0, {-0.11438, -0.11438, -0.11438}},
      {"BIRDS NEST 3", "x", 1, -1.0, {-0.11438, -0.11438, -0.11438}},
      {"FAGGIO 4", "x", 1, -1.0, {-0.11438, -0.11438, -0.11438}},
      {"RAKOV12 5", "x", 1, -1.0, {-0.11438, -0.11438, -0.11438}},
      {"RAKOV SKOCJAN 6", "x", 1, -1.0, {-0.11438, -0.11438, -0.11438}},
      {"VANISHING LAKE 7", "x", 1, -1.0, {-0.11438, -0.11438, -0.11438}},
      {"ACTIVE LOG #8 8", "x", 5, 18721372.0, {556.740723, 561.06665, 562.508545}},
    }},
    {"custom_schema_locations.gpx", 0, {0.0, 0.0}, {
    }},
    {"default_schema_locations.gpx", 0, {0.0, 0.0}, {
    }},
    {"dougfales--tracks.gpx", 2003, {40.036926, -105.253487}, {
      {"First Track 1", "x", 389, 94687284.0, {1737.24, 1645.434, 1759.831}},
      {"Second Track 2", "x", 299, 15370357.0, {55.8938, 1602.174, 1644.953}},
      {"Third Track 3", "x", 861, 15370357.0, {55.8938, 1680.522, 1680.041}},
    }},
    {"dougfales--with_empty_tracks.gpx", 2018, {51.18517, 4.662453}, {
      {"16 jan. 2018 12:35:01 1", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"GPX trk 2", "x", 14, 1335960.0, {0.751247, 2.1152, 2.643887}},
    }},
    {"first_and_last_elevation.gpx", 2013, {45.148820188, 14.22317069}, {
      {"GPX trk 1", "x", 10, 11866984.0, {140.0, 140.0, 140.0}},
    }},
    {"georust--caltopo-export.gpx", 2019, {36.448330180719495, -118.17107004113495}, {
      {"Day 01 1", "x", 1, 19352700.0, {3038.0, 3038.0, 3038.0}},
      {"Day 02 2", "x", 2, 19414260.0, {3437.0, 2923.0, 2923.0}},
    }},
    {"georust--garmin-activity.gpx", 2017, {37.241738168522716, -121.97232423350215}, {
      {"casual stroll 1", "x", 988, 18110795.0, {104.0, 205.39999389648438, 98.4000015258789}},
    }},
    {"georust--mousehole_to_paul.gpx", 2023, {50.0834956, -5.539066}, {
      {"War Memorial, N Cliff, Mousehole, Penzance TR19 6PG, United Kingdom 1", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"The Church Of Paul, Mousehole Ln, Penzance TR19 6TY, United Kingdom 2", "x", 1, -1.0, {0.0, 0.0, 0.0}},
    }},
    {"georust--wahoo_example.gpx", 2022, {45.45435, -121.933136}, {
      {"04/24/22 1", "x", 3, 9838473.0, {0.0, 0.0, 0.0}},
    }},
    {"go-gpx--ashland.gpx", 2002, {42.24695, -71.461807}, {
      {"Aquaduct 1", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Ashland 2", "x", 1, -1.0, {57.3024, 57.3024, 57.3024}},
      {"Ashland Junior High School 3", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Ashland Reservoir 4", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Ashland Reservoir 5", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Ashland Reservoir 6", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Ashland Reservoir 7", "x", 1, -1.0, {66.7512, 66.7512, 66.7512}},
      {"Ashland Reservoir 8", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Ashland Reservoir Dam 9", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Beach 10", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Brook 11", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Building 12", "x", 1, -1.0, {74.40168, 74.40168, 74.40168}},
      {"Campground 13", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Entrance 14", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Hill 15", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Magunco Hill 16", "x", 1, -1.0, {124.968, 124.968, 124.968}},
      {"Overflow Parking 17", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Parking 18", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Quarry Building 19", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Reservoir 20", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Romeos Shopping Center 21", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Route 135 ASP 22", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Stream 23", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"The Transition area\nThe race started and finished here, and each racer passed through here twice during the "
       "race to switch from running to biking, and from biking back to running. 24",
       "x", 1, -1.0, {92.6592, 92.6592, 92.6592}},
      {"Zachary Hill 25", "x", 1, -1.0, {128.016, 128.016, 128.016}},
      {"LAP 1 26", "x", 79, 9556196.0, {65.50708, 78.484741, 95.307739}},
      {"LAP 2 27", "x", 81, 9556986.0, {95.307739, 84.252686, 92.42395}},
      {"LAP 3 28", "x", 46, 9557786.0, {92.42395, 73.678223, 80.407471}},
      {"VIL RUNNING 29", "x", 59, 9555277.0, {76.562134, 75.60083, 63.584351}},
    }},
    {"go-gpx--osmand.gpx", 2023, {39.8131231, -0.343251}, {
      {"GPX trk 1", "x", 4592, 6683679.0, {338.0, 431.0, 332.0}},
    }},
    {"gpx-with-node-with-comments.gpx", 2014, {51.519402, -0.134462}, {
      {"2014-05-06_132925 1", "x", 1, 10844973.0, {81.0, 81.0, 81.0}},
    }},
    {"gpx1.0_with_all_fields.gpx", 2013, {12.3, 45.6}, {
      {"example desc 1", "x", 1, -1.0, {75.1, 75.1, 75.1}},
      {"wpt 2", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"example name t 3", "x", 1, 43204.0, {11.1, 11.1, 11.1}},
    }},
    {"gpx1.1_with_extensions_without_namespaces.gpx", 2023, {12.3, 45.6}, {
      {"wpt 1", "x", 1, -1.0, {0.0, 0.0, 0.0}},
    }},
    {"gpxgo--file.gpx", 2012, {37.085751, -121.17042}, {
      {"001 1", "blue-flag.png", 1, -1.0, {195.440933, 195.440933, 195.440933}},
      {"002 2", "blue-flag.png", 1, -1.0, {195.438324, 195.438324, 195.438324}},
      {"17-MRZ-12 16:44:12 3", "x", 4, 6612379.0, {59.26, 65.99, 63.58}},
    }},
    {"gpxstudio--with_tracks_and_segments.gpx", 2023, {50.790867, 4.404968}, {
      {"track 1 1", "x", 50, 31532400.0, {109.0, 115.8, 113.3}},
      {"track 2 2", "x", 29, 31532597.151, {115.5, 132.3, 129.5}},
    }},
    {"jpx--GPX_10-1.gpx", 2016, {48.2033471, 16.3608048}, {
      {"khm 1", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"GPX trk 2", "x", 2, 20175867.0, {212.0, 212.0, 212.0}},
    }},
    {"jpx--extensions.gpx", 2018, {37.539994, -77.432306}, {
      {"Richmond 1", "x", 314, 4900043.0, {49.6, 53.0, 52.4}},
    }},
    {"opentracks--gpx11_with_speed_no_namespace.gpx", 2021, {30.14185982, -40.3863038}, {
      {"20210907_213924.gpx 1", "x", 3, 21593419.0, {-5.0, -5.0, -5.0}},
    }},
    {"opentracks--legacy_gpx_trackpointextensions_incorrect.gpx", 2020, {3.0, 14.0}, {
      {"Marker 1 desc 1", "x", 1, -1.0, {10.0, 10.0, 10.0}},
      {"Marker 2 desc 2", "x", 1, -1.0, {10.0, 10.0, 10.0}},
      {"2020-02-02T03:02+01 3", "x", 5, 2772123.0, {10.0, 10.0, 10.0}},
    }},
    {"phpgpx--timezero.gpx", 2010, {49.3636333333086, 0.0800866666666667}, {
      {"Event 0000 1", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Event 0001 2", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Ownship 3", "x", 3, 53317.5195429, {0.0, 0.0, 0.0}},
      {"Ownship 4", "x", 3, 197388789.7087007, {0.0, 0.0, 0.0}},
    }},
    {"togeojson--Friday-Evening-Run.gpx", 2025, {51.9020502, 4.0692787}, {
      {"Friday Evening Run 1", "x", 17, 10511475.692, {6.0, 7.0, 6.0}},
    }},
    {"togeojson--blue_hills.gpx", 2001, {42.209547, -71.119025}, {
      {"Lookout Rock 1", "x", 1, -1.0, {86.2584, 86.2584, 86.2584}},
      {"1072 2", "x", 1, -1.0, {114.04126, 114.04126, 114.04126}},
      {"1081 3", "x", 1, -1.0, {91.7448, 91.7448, 91.7448}},
      {"1082 4", "x", 1, -1.0, {143.256, 143.256, 143.256}},
      {"1085 5", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"1100 6", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"1103 7", "x", 1, -1.0, {155.7528, 155.7528, 155.7528}},
      {"1110 8", "x", 1, -1.0, {90.5256, 90.5256, 90.5256}},
      {"1114 9", "x", 1, -1.0, {82.296, 82.296, 82.296}},
      {"1135 10", "x", 1, -1.0, {67.177368, 67.177368, 67.177368}},
      {"1140 - The log pyramid 11", "x", 1, -1.0, {113.3856, 113.3856, 113.3856}},
      {"1141 12", "x", 1, -1.0, {88.6968, 88.6968, 88.6968}},
      {"1175 13", "x", 1, -1.0, {85.0392, 85.0392, 85.0392}},
      {"1183 14", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"1185 15", "x", 1, -1.0, {40.5384, 40.5384, 40.5384}},
      {"1191 16", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"2070 17", "x", 1, -1.0, {83.5152, 83.5152, 83.5152}},
      {"2096 18", "x", 1, -1.0, {66.1416, 66.1416, 66.1416}},
      {"2112 19", "x", 1, -1.0, {80.772, 80.772, 80.772}},
      {"Road 20", "x", 1, -1.0, {79.8576, 79.8576, 79.8576}},
      {"Unquity Road 21", "x", 1, -1.0, {43.2816, 43.2816, 43.2816}},
      {"Beach 22", "x", 1, -1.0, {51.5112, 51.5112, 51.5112}},
      {"BEECH-RUN 23", "x", 1, -1.0, {0.0, 0.0, 0.0}},
      {"Boyce Hill 24", "x", 1, -1.0, {118.5672, 118.5672, 118.5672}},
      {"Breakneck Ledge 25", "x", 1, -1.0, {136.8552, 136.8552, 136.8552}},
      {"BREEZEHILL 26", "x", 1, -1.0, {85.344, 85.344, 85.344}},
      {"Buck Hill 27", "x", 1, -1.0, {151.1808, 151.1808, 151.1808}},
      {"BURNT-HILL 28", "x", 1, -1.0, {100.2792, 100.2792, 100.2792}},
      {"BWZFLATO 29", "x", 1, -1.0, {168.355225, 168.355225, 168.355225}},
      {"Dead End 30", "x", 1, -1.0, {71.628, 71.628, 71.628}},
      {"DEL-FLAT01 31", "x", 1, -1.0, {126.492, 126.492, 126.492}},
      {"DEW-FLAT01 32", "x", 1, -1.0, {146.6088, 146.6088, 146.6088}},
      {"Hancock Hill 33", "x", 1, -1.0, {152.4, 152.4, 152.4}},
      {"Hemingway Hill 34", "x", 1, -1.0, {143.256, 143.256, 143.256}},
      {"Houghton Hill 35", "x", 1, -1.0, {127.7112, 127.7112, 127.7112}},
      {"HOUGHTPOND 36", "x", 1, -1.0, {48.1584, 48.1584, 48.1584}},
      {"Headquarters 37", "x", 1, -1.0, {61.2648, 61.2648, 61.2648}},
      {"LITTLBLUHI 38", "x", 1, -1.0, {82.296, 82.296, 82.296}},
      {"Lookout Rock 39", "x", 1, -1.0, {181.6608, 181.6608, 181.6608}},
      {"Parking 40", "x", 1, -1.0, {54.2544, 54.2544, 54.2544}},
      {"Gravel Pit 41", "x", 1, -1.0, {58.76544, 58.76544, 58.76544}},
      {"Pond Singletrack 42", "x", 1, -1.0, {68.58, 68.58, 68.58}},
      {"Ski Area 43", "x", 1, -1.0, {84.4296, 84.4296, 84.4296}},
      {"Summit 44", "x", 1, -1.0, {187.452, 187.452, 187.452}},
      {"Summit Road 45", "x", 1, -1.0, {141.1224, 141.1224, 141.1224}},
      {"Tucker Hill 46", "x", 1, -1.0, {134.112, 134.112, 134.112}},
      {"BIG LOOP 47", "x", 309, 15088149.0, {61.5696, 115.2144, 64.008}},
      {"BUCK HILL 48", "x", 498, 24688559.0, {42.916016, 185.671753, 61.661743}},
      {"SHORT LOOP 49", "x", 436, 12582907.0, {38.1, 170.0784, 43.5864}},
    }},
    {"togeojson--opencpn.gpx", 0, {0.0, 0.0}, {
    }},
    {"togeojson--osm.gpx", 2007, {38.891148, -77.005867}, {
      {"dc.zip 1", "x", 3, 11287380.0, {0.0, 0.0, 0.0}},
      {"GPS_20090913_001033.gpx 2", "x", 115, 85225882.0, {0.0, 0.0, 0.0}},
    }},
    {"togeojson--run.gpx", 2012, {38.92747367732227, -77.02016168273985}, {
      {"Untitled 1", "x", 205, 25745380.0, {25.600000381469727, 27.0, 48.599998474121094}},
    }},
    {"track-with-empty-segment.gpx", 2013, {50.7772126, 6.0819695}, {
      {"2013-07-06T14:59:00Z 1", "x", 9, 16133186.0, {191.5999756, 191.5999756, 191.5999756}},
    }},
    {"track-with-extremes.gpx", 0, {0.0, 0.0}, {
    }},
    {"track-with-small-floats.gpx", 0, {0.0, 0.0}, {
    }},
    {"track_with_dilution_errors.gpx", 2023, {12.1, 13.2}, {
      {"wpt 1", "x", 1, -1.0, {0.0, 0.0, 0.0}},
    }},
    {"unicode2.gpx", 0, {0.0, 0.0}, {
    }},
    {"unicode_with_bom_noencoding.gpx", 2023, {0.1, 0.1}, {
      {"bom desc 1", "x", 1, -1.0, {0.0, 0.0, 0.0}},
    }},
  };
}

}

// Reads each file of the table into its own scenario and compares, in this order, the answer, the
// reason, the scenario's set-up and then the platforms one by one. The EXPECT checks go on after a
// failure, whereas an ASSERT ends the whole test, so that the files after the failing one are not
// looked at.
TEST(ParseGPXFileFieldFilesTest, EachFileOpensWithTheDatesPointsNamesIconsAndHeightsItHolds)
{
  // The macro has to be defined when the test is compiled, as a text that a std::string can be
  // made from.
  const std::string folder = REAL_GPX_FILES_DIR;
  struct stat info;
  // The mode is looked at only after stat has succeeded, as "info" is not filled in before that. A
  // machine without the folder reports the test as skipped, not as failed, so a wrong path shows
  // only in this message.
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    GTEST_SKIP() << "The GPX files of the field are not at " << folder;
  // Stays in force for the whole loop. Without it the files that hold waypoints alone would get
  // the year in which the test runs, and their entries would fail from one year to the next.
  kelTest::ScopedSystemTime clock(legacyTest::NOW);
  // The table is a temporary, which the loop itself keeps alive until its last round, so the
  // reference stays valid in the body.
  for (const FieldFile& file : fieldFiles())
  {
    const std::string path = folder + "/" + file.name;
    // Made anew for each file, so that the platforms are numbered from 1 again and no reference
    // year or origin is carried over from the file before.
    ScenarioUD scenario;
    // Both streams are held until the end of the round. The text of the error stream goes into the
    // message of a failed read, and what goes to the output stream is merely kept out of the
    // test's own output.
    kelTest::StreamCapture out(std::cout);
    kelTest::StreamCapture err(std::cerr);
    // A file of which no point is read opens nothing, and says so.
    std::string reason;
    // The reason is passed in as an address and filled by the reader. A refusal answers -1 here,
    // and the checks below make sense only after the right answer.
    ASSERT_EQ(file.platforms.empty() ? -1 : 0, ParseGPXFile(path.c_str(), &scenario, false, &reason))
      << file.name << "\n" << err.text();
    // A search backwards from position 0 can match nowhere but at the start, so this compares the
    // beginning of the reason alone. What follows differs from file to file, as it lists what was
    // left out. For a file that is read, the check demands that the reason does not begin so.
    EXPECT_EQ(file.platforms.empty(), reason.rfind(path + ": no track point or waypoint is read", 0) == 0)
      << file.name << ": " << reason;
    // The year 0 marks a refused file. Its scenario has no origin or year of the file to compare,
    // only the description it started with.
    if (file.referenceYear != 0)
    {
      EXPECT_EQ("GPX File: " + path, scenario.desc) << file.name;
      EXPECT_EQ(file.referenceYear, scenario.dataFormat.referenceYear) << file.name;
      // EXPECT_DOUBLE_EQ allows a difference of four units in the last place, which covers the
      // rounding of the product.
      EXPECT_DOUBLE_EQ(file.origin[0] * kelCore::DEG2RAD, scenario.refOrigin.referenceLat()) << file.name;
      EXPECT_DOUBLE_EQ(file.origin[1] * kelCore::DEG2RAD, scenario.refOrigin.referenceLon()) << file.name;
      // The height of the first point does not go into the origin: first_and_last_elevation.gpx
      // begins at 140 and still has the origin at 0.
      EXPECT_EQ(0.0, scenario.refOrigin.referenceAlt()) << file.name;
    }
    else
      EXPECT_EQ("New Scenario", scenario.desc) << file.name;
    // The sizes must agree before the loop pairs rows with platforms. For a refused file this says
    // that the scenario has no platforms, and the loop then has no rounds.
    ASSERT_EQ(file.platforms.size(), scenario.platforms.size()) << file.name;
    for (size_t i = 0; i < file.platforms.size(); ++i)
    {
      const FieldPlatform& expected = file.platforms[i];
      // Platforms are numbered from 1 while the rows are indexed from 0.
      const PlatformUD* platform = scenario.findPlatform(i + 1);
      // The pointer is followed in the next lines, so a missing number has to end the test here.
      ASSERT_NE(nullptr, platform) << file.name << " " << i + 1;
      EXPECT_EQ(expected.callSign, platform->header()->callSign()) << file.name;
      EXPECT_EQ(expected.icon, platform->header()->iconName()) << file.name << " " << expected.callSign;
      // The vector holds pointers to the states, not copies, so it is used only while the scenario
      // of this round exists.
      const std::vector<const MotionStateUD*> states = legacyTest::states(*platform);
      // No row expects 0 points, so passing this also guarantees that the first, middle and last
      // states exist.
      ASSERT_EQ(expected.points, states.size()) << file.name << " " << expected.callSign;
      EXPECT_DOUBLE_EQ(expected.firstTime, states.front()->time) << file.name << " " << expected.callSign;
      // The index of the middle one is the count halved and rounded down: 173 points give index
      // 86, and a single point gives index 0, so that all three pointers are the same.
      const MotionStateUD* const points[] = {states.front(), states[states.size() / 2], states.back()};
      // The tolerance leaves room for the rounding in heights that are worked out on a line
      // between two others, where the table and the reader may calculate in a different order.
      for (size_t p = 0; p < 3; ++p)
        EXPECT_NEAR(expected.altitudes[p], points[p]->lla()[2], 1e-9)
          << file.name << " " << expected.callSign << ", point " << p;
    }
  }
}
