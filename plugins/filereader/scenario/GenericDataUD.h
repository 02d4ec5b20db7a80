#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "plugins/filereader/scenario/stores/GenericDataObject.h"

class DataFormatUD;
class ScenarioUD;

/**
 * The generic data of one entity of the scenario model (0: the scenario itself) as ASI text knows
 * it: reads "GenericData" lines and the older "EventData" lines (an event is a value of the tag
 * "EVENT"), writes its values back as "GenericData" lines inside the save window, and rewrites
 * the values of animated lines: a platform named by its call sign after "entity=" becomes its
 * unique id after "entityid=" once every platform is known. A duration of 0 or less, or of
 * 99999998 or more, is read as "until replaced". The scenario creates and owns the stores.
 */
class GenericDataUD : public GenericDataObject
{
public:
  explicit GenericDataUD(uint64_t entityId) : GenericDataObject(entityId) {}

  /// Reads one "GenericData" line (keyword, id, tag, value, time, optional duration): 41 for
  /// another keyword or token count (with a message), the time reader's code, 64 for a duration
  /// that is no number, 39 for a duplicate; a negative time is stored at 0 and gives 53; a stored
  /// value may give the deprecation codes 58 or 59.
  ErrorCodesUD load(const std::vector<std::string>& tokens, const DataFormatUD* format, const std::string& fileName,
    uint64_t lineNumber, double version);
  /// Reads one "EventData" line (keyword, id, text, start time, optional end time) as the tag
  /// "EVENT": 41, the time reader's code, 53 (a negative start, stored at 0), 39, 40, 58, 59.
  ErrorCodesUD loadEvent(const std::vector<std::string>& tokens, const DataFormatUD* format,
    const std::string& fileName, uint64_t lineNumber, double version);
  /// True when at least one value would be written inside the format's save window.
  bool isValid(const DataFormatUD* format) const;
  /// Writes the values inside the save window as "GenericData" lines, in time order; values
  /// current before the window start are written at the start.
  void save(std::ostream& out, const DataFormatUD* format) const;
  /// Renumbers the "entityid=" of animated-line values (their first field only) through the map.
  void updateEntityIDs(const std::map<uint64_t, uint64_t>& newIds);
  /// Renames "AnimatedLine" tags to "ORVANE_AnimatedLine" and turns "entity=" call signs of
  /// animated lines into "entityid=" unique ids; 44, with a message, when a call sign names no platform.
  ErrorCodesUD convertAnimatedLineEntityTag(const ScenarioUD* scenario);

private:
  /// 58 for an "AnimatedLine" tag (version 7 on), 59 for "entity=" in an animated line (version 8 on), else 0.
  ErrorCodesUD checkDeprecatedTagData_(const std::string& tag, const std::string& value, double version) const;
};
