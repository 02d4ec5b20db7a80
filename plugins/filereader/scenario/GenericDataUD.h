#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "plugins/filereader/scenario/stores/GenericDataObject.h"

class DataFormatUD;

/**
 * The generic data of one entity of the scenario model (or, with id 0, of the scenario): a
 * generic-data store that also reads the ASI "GenericData" and older "EventData" lines and writes
 * its items back as "GenericData" lines inside a save window. A duration of 0 or less, or of
 * 99999998 or more, means the item holds until replaced.
 */
class GenericDataUD : public GenericDataObject
{
public:
  explicit GenericDataUD(uint64_t entityId) : GenericDataObject(entityId) {}

  /// Reads one "GenericData" line (5 or 6 tokens: keyword, id, tag, value, time, duration): 41 for
  /// another line, 64 for a bad duration, 53 (item stored at 0) for a negative time, 39 for a
  /// duplicate, 58 or 59 (item stored) for deprecated animated-line data, else 0.
  ErrorCodesUD load(const std::vector<std::string>& tokens, const DataFormatUD* format, const std::string& fileName,
    uint64_t lineNumber, double version);
  /// Reads one "EventData" line (4 or 5 tokens: keyword, id, text, start, end) as an "EVENT" item.
  ErrorCodesUD loadEvent(const std::vector<std::string>& tokens, const DataFormatUD* format,
    const std::string& fileName, uint64_t lineNumber, double version);
  /// 58 for an "AnimatedLine..." tag from version 7 on; 59 for "entity=" under the animated-line
  /// key from version 8 on; else 0.
  ErrorCodesUD checkDeprecatedTagData_(const std::string& tag, const std::string& value, double version) const;
  /// True when an item would be written inside the format's save window.
  bool isValid(const DataFormatUD* format) const;
  /// Writes the items inside the save window, those older than its start at its start.
  void save(std::ostream& stream, const DataFormatUD* format) const;
};
