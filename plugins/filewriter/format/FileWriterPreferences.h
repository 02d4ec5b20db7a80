#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "core/time/TimeFormatter.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIORVANEPreferences.h"

namespace FileWriterLib
{

/// Option keys of the text form of the export options.
extern const std::string KEY_STARTTIME;
extern const std::string KEY_ENDTIME;
extern const std::string KEY_PATHTYPE;
extern const std::string KEY_TIMEFORMAT;
extern const std::string KEY_CULL;
extern const std::string KEY_CULLANGLE;
extern const std::string KEY_INCLUDEMODELS;
extern const std::string KEY_COORDSYS;
extern const std::string KEY_SAVEEXT;
extern const std::string KEY_CREATENEW;
extern const std::string KEY_SELECTPLATS;
extern const std::string KEY_SELECTFILTERS;

/// Why an export whose end time comes before its start time is refused, by the option pages and by the writers.
extern const char* const REVERSED_SPAN_REASON;

/// Why the option pages and the writers refuse an export over the span of the scenario shown; empty where it is
/// taken. An end before the start is refused with REVERSED_SPAN_REASON, but an end at the scenario's own end, where
/// an option map without an end puts it, is no end the caller need have given. A start after the end of the
/// scenario's timed data is told as lying after that end, with both times in seconds, whatever the end: the window
/// would hold nothing but a point of each platform carried into it.
std::string spanRefusal(double start, double end);

/**
 * The options of every way of writing a scenario file: the output name, the time span, how referenced
 * files, times and positions are written, culling, the companion files and the selection of platforms
 * and geo-filters. The setters store their values unchanged and check nothing; the writers deal with
 * what they get. The text form (an option map) travels between the host's export dialogs and the export
 * delegates; the file name travels beside it.
 */
class FileWriterPreferences
{
public:
  FileWriterPreferences();
  virtual ~FileWriterPreferences();

  virtual DOVeri::PICoordSystem_t coordinateSystem() const;
  virtual void setCoordinateSystem(DOVeri::PICoordSystem_t system);

  std::string fileName() const;
  std::string path() const;
  /// Stores the name with back slashes made slashes and : ? * < > | dropped from its last component, and
  /// its directory part as the path.
  void setFileName(const std::string& name);

  double startTime() const;
  void setStartTime(double time);
  double endTime() const;
  void setEndTime(double time);
  PIORVANE::PIFilenameType_t filePath() const;
  void setFilePath(PIORVANE::PIFilenameType_t type);
  kelCore::TimeFormat timeFormat() const;
  void setTimeFormat(kelCore::TimeFormat format);
  bool isCullEnabled() const;
  void setCull(bool cull);
  double cullAngle() const;
  void setCullAngle(double degrees);
  bool includeModels() const;
  void setIncludeModels(bool include);
  bool getSaveExternalFiles() const;
  void setSaveExternalFiles(bool save);
  bool getCreateNewFiles() const;
  void setCreateNewFiles(bool create);

  void selectedPlatforms(std::vector<uint64_t>& ids) const;
  void setSelectedPlatforms(const std::vector<uint64_t>& ids);
  void getSelectedGeoFilters(std::vector<std::string>& names) const;
  void setSelectedGeoFilters(const std::vector<std::string>& names);

  /// Writes every option into the map, replacing the values under its keys; the platform and geo-filter
  /// keys only when their lists are not empty.
  void fillStringMap(std::map<std::string, std::string>& options) const;
  /// Reads every option but the file name and path from the map. Missing or unusable texts give the
  /// defaults of the text form: relative paths, seconds, LLA, the whole scenario's time span and all of
  /// its platforms.
  void fromStringMap(const std::map<std::string, std::string>& options);

private:
  std::string fileName_;
  std::string path_;
  double startTime_;
  double endTime_;
  PIORVANE::PIFilenameType_t filePath_;
  kelCore::TimeFormat timeFormat_;
  bool cull_;
  double cullAngle_;
  bool includeModels_;
  DOVeri::PICoordSystem_t coordinateSystem_;
  bool saveExternalFiles_;
  bool createNewFiles_;
  std::vector<uint64_t> selectedPlatforms_;
  std::vector<std::string> selectedGeoFilters_;
};

}
