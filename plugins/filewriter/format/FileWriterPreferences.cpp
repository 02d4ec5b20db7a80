/*
 * Holds the options of one export as plain values and carries them to and from a map of texts.
 * `fillStringMap` writes the values under fixed keys, and `fromStringMap` reads the same keys back
 * through the setters, taking a fallback for what is absent. Some of those fallbacks come from the
 * host's current scenario, so the result of reading depends on what is loaded at that moment. The
 * setters do not check the times against each other; `spanRefusal` is the separate check of a
 * start and an end against the scenario.
 */
#include "plugins/filewriter/format/FileWriterPreferences.h"

#include <charconv>
#include <limits>
#include "core/text/FileUtils.h"
#include "core/text/StringUtils.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PUOptionsProcessor.h"
#include "utils/files/FilePathResolution.h"
#include "utils/text/StringConversion.h"

namespace FileWriterLib
{

// Both directions of the conversion use these keys, so changing a text makes maps written with the
// old one fall back to the defaults when read.
const std::string KEY_STARTTIME = "StartTime";
const std::string KEY_ENDTIME = "EndTime";
const std::string KEY_PATHTYPE = "FilePathType";
const std::string KEY_TIMEFORMAT = "TimeFormat";
const std::string KEY_CULL = "CullEnabled";
const std::string KEY_CULLANGLE = "CullAngle";
const std::string KEY_INCLUDEMODELS = "IncludeModels";
const std::string KEY_COORDSYS = "CoordinateSystem";
const std::string KEY_SAVEEXT = "SaveExternalFiles";
const std::string KEY_CREATENEW = "CreateNewFiles";
const std::string KEY_SELECTPLATS = "PlatformsIds";
const std::string KEY_SELECTFILTERS = "Geo-Filters";

const char* const REVERSED_SPAN_REASON =
  "The end time of the export comes before its start time: choose an end time at or after the start time.";

// Gives the reason why a span cannot be exported, or an empty text when it can. With a scenario
// that ends at 60, the span 10 to 5 is refused as reversed, 70 to 80 for its late start, and 60 to
// 60 is accepted.
std::string spanRefusal(double start, double end)
{
  const double scenarioEnd = DOVeri::getLatestTime(0);
  // An end that equals the scenario's end is left to the check below, since there the late start
  // is the thing to report: with a scenario end of 60, the span 70 to 60 gets the message about
  // the start time.
  if (end < start && end != scenarioEnd)
    return REVERSED_SPAN_REASON;
  // A scenario of static points alone has no end of timed data.
  const bool timed = scenarioEnd != DOVeri::PI_INVALID_DOUBLE && scenarioEnd != -1.0;
  // Without timed data there is no end to compare with, so any span in order passes.
  if (end >= start && !(timed && start > scenarioEnd))
    return std::string();
  // Uses the shortest text that reads back as the same number, such as "12.5 s", which fits the
  // buffer for every double. `to_chars` adds no terminator, so the string is built from the two
  // pointers.
  const auto seconds = [](double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr) + " s";
  };
  return "The start time of the export, " + seconds(start) + ", lies after the end of the scenario, " +
    seconds(scenarioEnd) + ": choose a start time at or before the end of the scenario.";
}

namespace
{

/// The number as the text form writes it: fixed point with six decimals, or with as many more as give the
/// value back whole, so that a span read back from the text still holds the points at both of its ends.
std::string numberText(double value)
{
  const std::string sixDecimals = UTILS::stringConvertToString(value, 16, false);
  // Read back as the text form's reader reads it, whatever the program's locale.
  double readBack = 0.0;
  // If nothing can be read, `readBack` stays 0 and the comparison sends any value but zero on to
  // the longer form.
  std::from_chars(sixDecimals.data(), sixDecimals.data() + sixDecimals.size(), readBack);
  // 5.0 gives "5.000000", which reads back equal and is kept. One third gives "0.333333", which
  // does not, and goes on to "0.3333333333333333".
  if (readBack == value)
    return sixDecimals;
  // Room for the longest fixed-point text of a double, the smallest one's 324 decimals.
  char text[400];
  // Fixed format without a precision writes as many digits as are needed to read the same value
  // back, and never an exponent.
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, written.ptr);
}

std::string flagText(bool value)
{
  return value ? "True" : "False";
}

/// The texts joined by single line feeds.
std::string joinLines(const std::vector<std::string>& texts)
{
  std::string joined;
  for (size_t i = 0; i < texts.size(); ++i)
    joined += (i == 0 ? "" : "\n") + texts[i];
  return joined;
}

/// The non-empty pieces of the text between its line feeds.
std::vector<std::string> splitLines(const std::string& text)
{
  std::vector<std::string> pieces;
  size_t start = 0;
  // For "7\n\n9" the pieces are "7" and "9": the empty one between the line feeds is skipped.
  // `start` may equal the size after a trailing line feed or for an empty text; that pass finds an
  // empty piece and then ends the loop.
  while (start <= text.size())
  {
    size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    if (end > start)
      pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

/// The file path type that the option names; the default also for a text that names none.
PIORVANE::PIFilenameType_t readFilePathType(const PUOptionsProcessor& reader, PIORVANE::PIFilenameType_t defaultValue)
{
  // The type returned does not tell whether the text was recognised, so it is turned back into its
  // name and compared with the text, ignoring case. An absent option reads as "" and ends at the
  // default.
  const PIORVANE::PIFilenameType_t type = reader.getFilePathType(KEY_PATHTYPE, defaultValue);
  const std::string text = reader.getString(KEY_PATHTYPE, "");
  const bool named = kelCore::caseCompare(text, PUOptionsProcessor::filePathTypeToString(type)) == 0;
  return named ? type : defaultValue;
}

}

// The end time starts at the largest double, which leaves the span open at its end. `path_` stays
// empty until `setFileName` is called, although a file name is already set.
FileWriterPreferences::FileWriterPreferences()
  : fileName_("Temp.asi"),
    startTime_(0.0),
    endTime_(std::numeric_limits<double>::max()),
    filePath_(PIORVANE::PI_FILENAME_ABSOLUTE),
    timeFormat_(kelCore::TIMEFORMAT_ORDINAL),
    cull_(false),
    cullAngle_(0.1),
    includeModels_(false),
    coordinateSystem_(DOVeri::PI_COORDSYS_LLA),
    saveExternalFiles_(false),
    createNewFiles_(false)
{
}

FileWriterPreferences::~FileWriterPreferences() = default;

DOVeri::PICoordSystem_t FileWriterPreferences::coordinateSystem() const
{
  return coordinateSystem_;
}

void FileWriterPreferences::setCoordinateSystem(DOVeri::PICoordSystem_t system)
{
  coordinateSystem_ = system;
}

std::string FileWriterPreferences::fileName() const
{
  return fileName_;
}

std::string FileWriterPreferences::path() const
{
  return path_;
}

void FileWriterPreferences::setFileName(const std::string& name)
{
  // The path is taken from the sanitized name, so the two always belong together; the bare name is
  // a by-product that is dropped.
  fileName_ = kelCore::sanitizeFilename(name);
  std::string bareName;
  UTILS::processName(fileName_, bareName, path_, false);
}

double FileWriterPreferences::startTime() const
{
  return startTime_;
}

void FileWriterPreferences::setStartTime(double time)
{
  startTime_ = time;
}

double FileWriterPreferences::endTime() const
{
  return endTime_;
}

void FileWriterPreferences::setEndTime(double time)
{
  endTime_ = time;
}

PIORVANE::PIFilenameType_t FileWriterPreferences::filePath() const
{
  return filePath_;
}

void FileWriterPreferences::setFilePath(PIORVANE::PIFilenameType_t type)
{
  filePath_ = type;
}

kelCore::TimeFormat FileWriterPreferences::timeFormat() const
{
  return timeFormat_;
}

void FileWriterPreferences::setTimeFormat(kelCore::TimeFormat format)
{
  timeFormat_ = format;
}

bool FileWriterPreferences::isCullEnabled() const
{
  return cull_;
}

void FileWriterPreferences::setCull(bool cull)
{
  cull_ = cull;
}

double FileWriterPreferences::cullAngle() const
{
  return cullAngle_;
}

void FileWriterPreferences::setCullAngle(double degrees)
{
  cullAngle_ = degrees;
}

bool FileWriterPreferences::includeModels() const
{
  return includeModels_;
}

void FileWriterPreferences::setIncludeModels(bool include)
{
  includeModels_ = include;
}

bool FileWriterPreferences::getSaveExternalFiles() const
{
  return saveExternalFiles_;
}

void FileWriterPreferences::setSaveExternalFiles(bool save)
{
  saveExternalFiles_ = save;
}

bool FileWriterPreferences::getCreateNewFiles() const
{
  return createNewFiles_;
}

void FileWriterPreferences::setCreateNewFiles(bool create)
{
  createNewFiles_ = create;
}

void FileWriterPreferences::selectedPlatforms(std::vector<uint64_t>& ids) const
{
  ids = selectedPlatforms_;
}

void FileWriterPreferences::setSelectedPlatforms(const std::vector<uint64_t>& ids)
{
  selectedPlatforms_ = ids;
}

void FileWriterPreferences::getSelectedGeoFilters(std::vector<std::string>& names) const
{
  names = selectedGeoFilters_;
}

// The text form puts one name on each line, so a name must be non-empty and free of line feeds to
// come back whole.
void FileWriterPreferences::setSelectedGeoFilters(const std::vector<std::string>& names)
{
  selectedGeoFilters_ = names;
}

// Overwrites its own keys and leaves other entries of the map alone. The file name and path are
// not part of the map.
void FileWriterPreferences::fillStringMap(std::map<std::string, std::string>& options) const
{
  options[KEY_STARTTIME] = numberText(startTime_);
  options[KEY_ENDTIME] = numberText(endTime_);
  options[KEY_PATHTYPE] = PUOptionsProcessor::filePathTypeToString(filePath_);
  options[KEY_TIMEFORMAT] = PUOptionsProcessor::timeFormatToString(timeFormat_);
  options[KEY_CULL] = flagText(cull_);
  options[KEY_CULLANGLE] = numberText(cullAngle_);
  options[KEY_INCLUDEMODELS] = flagText(includeModels_);
  options[KEY_COORDSYS] = PUOptionsProcessor::coordinateSystemToString(coordinateSystem());
  options[KEY_SAVEEXT] = flagText(saveExternalFiles_);
  options[KEY_CREATENEW] = flagText(createNewFiles_);
  // An empty selection writes no entry, and an entry already in the map stays. On reading, a
  // missing platform entry stands for all platforms of the host, while a missing geo-filter entry
  // stands for no filter.
  if (!selectedPlatforms_.empty())
  {
    std::vector<std::string> ids;
    for (const uint64_t id : selectedPlatforms_)
      ids.push_back(std::to_string(id));
    options[KEY_SELECTPLATS] = joinLines(ids);
  }
  if (!selectedGeoFilters_.empty())
    options[KEY_SELECTFILTERS] = joinLines(selectedGeoFilters_);
}

// Replaces every option except the file name and path, which keep their values. The scenario
// should be loaded first, because absent times become its earliest and latest time.
void FileWriterPreferences::fromStringMap(const std::map<std::string, std::string>& options)
{
  const PUOptionsProcessor reader(options);
  setStartTime(reader.getTime(KEY_STARTTIME, DOVeri::getEarliestTime(0)));
  setEndTime(reader.getTime(KEY_ENDTIME, DOVeri::getLatestTime(0)));
  setFilePath(readFilePathType(reader, PIORVANE::PI_FILENAME_RELATIVE));
  setTimeFormat(reader.getTimeFormat(KEY_TIMEFORMAT, kelCore::TIMEFORMAT_SECONDS));
  setCull(reader.getBoolean(KEY_CULL, false));
  setCullAngle(reader.getDouble(KEY_CULLANGLE, 0.1));
  setIncludeModels(reader.getBoolean(KEY_INCLUDEMODELS, false));
  setCoordinateSystem(reader.getCoordinateSystem(KEY_COORDSYS, DOVeri::PI_COORDSYS_LLA));
  setSaveExternalFiles(reader.getBoolean(KEY_SAVEEXT, false));
  setCreateNewFiles(reader.getBoolean(KEY_CREATENEW, false));

  std::vector<uint64_t> platforms;
  const std::string platformText = reader.getString(KEY_SELECTPLATS, "");
  // The host's list is used only when no ids are given; the loop below then has no pieces to add.
  // A text of "3\n8" gives just the ids 3 and 8, without asking the host whether they exist.
  if (platformText.empty())
    DOVeri::getPlatformList(&platforms);
  for (const std::string& piece : splitLines(platformText))
    platforms.push_back(UTILS::stringConvertToULongLong(piece));
  setSelectedPlatforms(platforms);
  setSelectedGeoFilters(splitLines(reader.getString(KEY_SELECTFILTERS, "")));
}

}
