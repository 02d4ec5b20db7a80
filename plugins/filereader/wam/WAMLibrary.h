#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/wam/WAMAction.h"
#include "plugins/filereader/wam/WAMPlatform.h"

namespace WAMLib
{

/// The content of WAM track files: one platform per accepted TRACK line with the POINT lines after
/// it, and the last ACTION line of each unit-track id. A line is split at every backslash (no
/// escapes, no quoting); field 0 is the keyword TRACK, POINT or ACTION, compared exactly. Faulty
/// lines are reported on the standard error stream and skipped. One thread uses a library.
class WAMLibrary
{
public:
  WAMLibrary() = default;
  ~WAMLibrary();
  WAMLibrary(const WAMLibrary&) = delete;
  WAMLibrary& operator=(const WAMLibrary&) = delete;

  /// Deletes every platform with its track and points and every action.
  void reset();
  /// Adds the file's content (the library is not emptied first); 0 on success, 1 when the file
  /// does not open, 2 when the library holds no platform afterwards. A date that is no calendar
  /// date throws kelCore::TimeException; the lines read before it stay.
  int parseFile(const std::string& path, bool rejectZeroQuality);

  std::vector<std::unique_ptr<WAMPlatform>> platforms;        ///< in the order of the TRACK lines
  std::map<std::string, std::unique_ptr<WAMAction>> actions;  ///< by unit-track id
  WAMPlatform* currentPlatform = nullptr;                     ///< the platform of the last TRACK line

private:
  void parseLine_(const std::string& line, bool rejectZeroQuality);
  std::vector<std::string> tokenizeOnBackslash_(std::string line) const;
  void parseTrack_(const std::vector<std::string>& fields);
  void parsePoint_(const std::vector<std::string>& fields, bool rejectZeroQuality);
  void parseAction_(const std::vector<std::string>& fields);
};

}
