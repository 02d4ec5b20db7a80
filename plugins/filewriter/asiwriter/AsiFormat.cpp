// The ASI format's life cycle, its scenario header and the files the header refers to.

#include "plugins/filewriter/asiwriter/AsiFormat.h"

#include <map>
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileUtils.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIORVANESceneQuery.h"
#include "pluginapi/PIORVANEView.h"
#include "pluginapi/PUOptionsProcessor.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filewriter/asiwriter/AsiValueMaps.h"
#include "utils/asilines/AsiPlatformLines.h"
#include "utils/asilines/AsiScenarioLines.h"
#include "utils/files/FilePathConversion.h"
#include "utils/text/StringConversion.h"

namespace FileWriterLib
{

namespace
{

// The kinds of referenced-file lines of the line library.
const int GOG_FILE = 2;
const int VIEW_FILE = 4;
const int MEDIA_FILE = 6;
const int IT_CONFIG_FILE = 7;
const int RULE_FILE = 8;
const int GENERAL_FILE = 9;

}

AsiFormat::AsiFormat(FileWriterPreferences& options, AsiOutputFile::Writing writing)
  : options_(options),
    output_(writing),
    insidePlotter_(PILintra::runningInLintra()),
    saves_(writing == AsiOutputFile::Writing::SAVE)
{
  substitution_.setCaseSensitive(true);
  if (!insidePlotter_)
    return;
  // Quantities that the entities' own samples already carry.
  platformLeaveOut_ = {"Latitude", "Longitude", "Altitude", "Yaw", "Pitch", "Roll", "Velocity X", "Velocity Y",
    "Velocity Z", "Acceleration X", "Acceleration Y", "Acceleration Z", "ECEF X", "ECEF Y", "ECEF Z",
    "Flight Path Angle", "Course", "X Ortho", "Y Ortho", "Z Ortho", "X ECI", "Y ECI", "Z ECI", "Total Velocity",
    "Angle of Attack", "Side Slip", "Total Angle of Attack", "Angle of Attack (No Roll)", "Side Slip (No Roll)",
    "Total Angle of Attack (No Roll)"};
  // Beams and gates differ in their range: a beam leaves out "Range", a gate "Min. Range" and
  // "Max. Range". Outside Lintra the constructor has returned by now, and it adds nothing to the
  // three lists.
  beamLeaveOut_ = {"Azimuth", "Elevation", "Range"};
  gateLeaveOut_ = {"Azimuth", "Elevation", "Width", "Height", "Min. Range", "Max. Range", "Centroid"};
}

// The output closes a file still open.
AsiFormat::~AsiFormat() = default;

int AsiFormat::openFile(const std::string& fileName, double)
{
  return output_.open(fileName);
}

int AsiFormat::closeFile(double)
{
  // Must come before the close, while there is still a file to take the lines.
  writeOwnLines_();
  // Forgotten here so that a next file written with this object does not start with the lines
  // remembered from this one.
  lastLines_.clear();
  return output_.close();
}

void AsiFormat::abandonFile()
{
  // Unlike closeFile, adds no further lines before it gives up the output.
  output_.abandon();
}

int AsiFormat::addComment(const std::string& text)
{
  // Tests the output itself instead of using out_(), so that the caller learns from -1 that the
  // text went nowhere. The text is written as it comes: the caller supplies the "#" and the line
  // end.
  if (!output_.isAttached())
    return -1;
  output_.stream() << text;
  return 0;
}

int AsiFormat::addScenarioIdentifier(const std::string& identifier)
{
  // The identifier "A" gives the line "# Scenario Identifier: A" and an empty line after it.
  return addComment("# Scenario Identifier: " + identifier + "\n\n");
}

double AsiFormat::scenarioTime() const
{
  return scenarioTime_;
}

void AsiFormat::setScenarioTime(double time)
{
  scenarioTime_ = time;
  // The output is told the same time, so a change of scenario time must go through this method to
  // keep the two in step.
  output_.markTime(time);
}

void AsiFormat::writeScenarioHeader(int version)
{
  std::ostream& out = out_();
  referenceYear_ = DOVeri::getReferenceYear();
  // Whatever the host leaves unfilled keeps these values.
  DOVeri::PICoordReferenceFrame frame(DOVeri::PI_COORDSYS_ECEF, DOVeri::PI_INVALID_POINT, DOVeri::PI_VERTDATA_WGS84,
    0.0, DOVeri::PI_MAGVAR_TRUE);
  DOVeri::getScenarioCoordReferenceFrame(&frame);
  saveASIScenarioRequired(out, frame.originLLA.x, frame.originLLA.y, frame.originLLA.z,
    coreCoordinateSystem(options_.coordinateSystem()), referenceYear_, frame.referenceTimeECI, frame.tpXOffset,
    frame.tpYOffset, frame.tpAngle, SEP, version);
  saveASIClassification(out, DOVeri::getClassification(), reversedColor(DOVeri::getClassificationColor()), SEP);
  saveASIScenarioWinds(out, DOVeri::getWindDirection(), DOVeri::getWindSpeed(), SEP);
  saveASIDegreeAngles(out, true, SEP);
  saveASIScenarioInfo(out, DOVeri::getDescription(), SEP);
  // The magnetic variance is cast by its number, which needs both enumerations to number the
  // values alike. The vertical datum below goes through a conversion function instead.
  saveASIMagneticVariance(out, static_cast<kelCore::MagneticVariance>(frame.magneticVariance), frame.userMagVarValue,
    SEP);
  saveASIVerticalDatum(out, coreVerticalDatum(frame.verticalDatum), frame.userVertOffsetValue, SEP);
  // Also sets the names that getMediaFiles, viewFilename, ruleFilename and getFilenames hand out,
  // so these are to be asked after the header is written.
  writeReferencedFiles_();
}

void AsiFormat::getMediaFiles(std::vector<std::string>& files) const
{
  files = mediaFiles_;
}

std::string AsiFormat::viewFilename() const
{
  return viewFile_;
}

std::string AsiFormat::ruleFilename() const
{
  return ruleFile_;
}

void AsiFormat::getFilenames(std::vector<std::string>& files) const
{
  files = otherFiles_;
}

void AsiFormat::writeAttachedGOG(uint64_t platformId)
{
  std::vector<std::string> files;
  PIORVANE::getAttachedGOGFiles(platformId, &files);
  const std::vector<std::string> formatted = formatFilenames_(files);
  saveASIPlatformAttachedGOG(out_(), platformId, &formatted, SEP);
}

std::ostream& AsiFormat::out_()
{
  // Lets the line functions write without a test of their own. With no file attached their text
  // goes to discard_ and no error is raised, but their other work, such as saving companion files,
  // still happens.
  return output_.isAttached() ? output_.stream() : discard_;
}

std::string AsiFormat::formatFilename_(const std::string& name) const
{
  // An empty name stands for "no file" and must stay empty, not become a path.
  if (name.empty())
    return name;
  // The host holds a relative name (a file named on the command line) relative to the working directory: it is made
  // absolute against that once, and the relative form is then taken from the exported file's directory, from where
  // the reader resolves it.
  const std::string absolute = UTILS::getAbsoluteFilename("", name);
  switch (options_.filePath())
  {
  case PIORVANE::PI_FILENAME_ABSOLUTE:
    return kelCore::toNativeSeparators(substitution_.contract(absolute));
  // With the output in /data/out, /data/maps/a.gog becomes ../maps/a.gog.
  case PIORVANE::PI_FILENAME_RELATIVE:
    return kelCore::toNativeSeparators(
      UTILS::convertFileName(absolute, UTILS::FILENAME_RELATIVE, output_.directory()));
  // Only the last part remains, a.gog for /data/maps/a.gog, so the name is used as the host gave
  // it: its directory does not matter.
  case PIORVANE::PI_FILENAME_STRIPPED:
    return kelCore::toNativeSeparators(UTILS::convertFileName(name, UTILS::FILENAME_STRIPPED, ""));
  default:
    return name;
  }
}

std::vector<std::string> AsiFormat::formatFilenames_(const std::vector<std::string>& names) const
{
  std::vector<std::string> formatted;
  formatted.reserve(names.size());
  for (const std::string& name : names)
    formatted.push_back(formatFilename_(name));
  return formatted;
}

std::string AsiFormat::companionName_(const std::string& extension) const
{
  // Takes the name of the exported file and changes its ending: run.asi with ".rul" gives run.rul
  // in the same directory.
  std::string name;
  UTILS::changeExtension(&name, options_.fileName(), extension);
  return name;
}

void AsiFormat::writeReferencedFiles_()
{
  std::ostream& out = out_();
  // Each step that saves a file does so before it writes the line for it, so that a failed save
  // can still change what the scenario names.
  writeViewFile_();
  saveASIExternalFiles(out, formatFilename_(PIORVANE::getITConfigFile()), IT_CONFIG_FILE, SEP);
  writeRuleFile_();
  std::vector<std::string> overlays;
  PIORVANE::getGOGFiles(&overlays);
  const std::vector<std::string> formattedOverlays = formatFilenames_(overlays);
  saveASIExternalFiles(out, &formattedOverlays, GOG_FILE, SEP);
  writeMediaFiles_();
  saveRangeTool_();
}

void AsiFormat::writeViewFile_()
{
  // When new files are wanted, the host's view file is not asked for. The name is then made from
  // the output's, and the host's own file is not written over.
  if (!options_.getCreateNewFiles())
    viewFile_ = PIORVANE::getViewFile();
  if (options_.getSaveExternalFiles())
  {
    const bool tenSeries = PIORVANE::runningInORVANE10();
    // In the 10-series program the ending is .svml in either case: a host file site.view is saved
    // as site.svml.
    if (viewFile_.empty())
      viewFile_ = companionName_(tenSeries ? ".svml" : ".view");
    else if (tenSeries)
      UTILS::changeExtension(&viewFile_, std::string(viewFile_), ".svml");
    // A failed save clears the name, so that neither the scenario nor viewFilename() refers to a
    // file that was not written.
    if (PIORVANE::saveViewFile(viewFile_) != 0)
      viewFile_.clear();
  }
  saveASIExternalFiles(out_(), formatFilename_(viewFile_), VIEW_FILE, SEP);
}

void AsiFormat::writeRuleFile_()
{
  bool save = options_.getSaveExternalFiles();
  if (!options_.getCreateNewFiles())
  {
    ruleFile_ = PIORVANE::getRuleFile();
    // The host names no rule file when no single file holds its rules (they came from several files): the rules
    // are saved beside the output then, so that the scenario names every rule the host holds.
    save = save || ruleFile_.empty();
  }
  if (save)
  {
    // A name is already here only if the host gave one and new files are not wanted; the rules are
    // then saved over that file. Otherwise run.asi gets run.rul.
    if (ruleFile_.empty())
      ruleFile_ = companionName_(".rul");
    if (PIORVANE::savePrefRuleFile(ruleFile_) != 0)
      ruleFile_.clear();
  }
  saveASIExternalFiles(out_(), formatFilename_(ruleFile_), RULE_FILE, SEP);
}

void AsiFormat::writeMediaFiles_()
{
  mediaFiles_.clear();
  PIORVANE::getMediaFiles(&mediaFiles_);
  // The first media file ending in .toc is taken as the bookmarks file; without one the iterator
  // stays at the end.
  auto bookmarks = mediaFiles_.begin();
  while (bookmarks != mediaFiles_.end() && kelCore::getExtension(*bookmarks, true) != ".toc")
    ++bookmarks;
  if (options_.getSaveExternalFiles())
  {
    const bool found = bookmarks != mediaFiles_.end();
    // The host's bookmarks file is written over only if there is one and new files are not wanted.
    // In the other cases run.asi gets run.toc.
    std::string name = (found && !options_.getCreateNewFiles()) ? *bookmarks : companionName_(".toc");
    if (PIORVANE::saveBookmarksFile(name) != 0)
      name.clear();
    // After a failed save the list stays as the host gave it, so a bookmarks file that was there
    // before is still named.
    if (!name.empty())
    {
      // The new name takes the place of the old, so that the scenario does not name two bookmarks
      // files. Adding to the list instead may move its storage, after which the iterator must not
      // be used.
      if (found)
        *bookmarks = name;
      else
        mediaFiles_.push_back(name);
    }
  }
  // Only the copy for the scenario lines is formatted. mediaFiles_ keeps the plain names, which
  // getMediaFiles hands out.
  const std::vector<std::string> formatted = formatFilenames_(mediaFiles_);
  saveASIExternalFiles(out_(), &formatted, MEDIA_FILE, SEP);
}

void AsiFormat::saveRangeTool_()
{
  std::map<std::string, std::string> metadata;
  if (PIORVANE::getFileMetadata(PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG, &metadata) != 0)
    return;
  const PUOptionsProcessor options(metadata);
  // A missing count reads as 0.0, and the cast drops fractions, so 0.9 counts as none too. Without
  // any entry no file is saved and no line written.
  if (static_cast<int>(options.getDouble("Count", 0.0)) <= 0)
    return;
  std::string fileName = options.getString("Filename", "");
  if (options_.getSaveExternalFiles())
  {
    if (options_.getCreateNewFiles() || fileName.empty())
      fileName = companionName_(".xml");
    // The scenario names the file only once it is written whole; an older file of that name stays as it was.
    std::string error;
    if (!kelCore::AtomicFileWriter().write(fileName, PIORVANE::getRangeConfiguration(), error))
    {
      ZADezuri::notify("ASI output: the range tool file is not saved and the scenario does not name it: " + error,
        ZADezuri::NOTIFY_WARN);
      fileName.clear();
    }
  }
  // Empty after a failed save, or when the host has no file name and saving is off.
  if (fileName.empty())
    return;
  // Quoted as the other file lines, so that the reader takes a name with a blank or a "#" whole.
  saveASIExternalFiles(out_(), formatFilename_(fileName), GENERAL_FILE, SEP);
  // Kept unformatted: a stripped or relative form would not tell the caller of getFilenames where
  // the file lies.
  otherFiles_.push_back(fileName);
}

}
