/*
 * Turns keyword lines already split into tokens into tagged, timed values, and writes those values
 * back clipped to the save window. The two load methods run the same steps: check keyword and
 * token count, parse the times, normalise the duration, store through addState, then look for
 * outdated tags. The values live in dataByTime_, grouped by start time, and refer to their tag by
 * id. convertAnimatedLineEntityTag needs a scenario that already knows its platforms;
 * updateEntityIDs works on the "entityid=" form it produces.
 */
#include "plugins/filereader/scenario/GenericDataUD.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <strings.h>
#include "kelNotify/Notify.h"
#include "plugins/filereader/scenario/ConvenienceFuncsUD.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/EnumerationNamesUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "utils/asilines/AsiDataLines.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"

namespace
{

/// Durations at or above this mean "until replaced", as do those of 0 or less.
constexpr double ENDLESS_DURATION = 99999998.0;
constexpr char LEGACY_ANIMATED_LINE[] = "AnimatedLine";

double storedDuration(double duration)
{
  // A negative duration is the one stored form of "until replaced", and isValid and save test for
  // it. For example 0 and 99999999 both become -1, while 30 stays 30.
  return duration <= 0.0 || duration >= ENDLESS_DURATION ? -1.0 : duration;
}

bool beginsWithIgnoringCase(const std::string& text, const char* prefix)
{
  const size_t length = std::char_traits<char>::length(prefix);
  return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

bool isAnimatedLine(const std::string& tag)
{
  return beginsWithIgnoringCase(tag, ORVANE_GD_ANIMATEDLINE_TEXT);
}

/// The non-empty pieces of the text between the separators.
std::vector<std::string> pieces(const std::string& text, char separator)
{
  // Adjacent, leading or trailing separators leave no empty piece: "a,,b" gives a and b, and an
  // empty text gives no pieces.
  std::vector<std::string> found;
  std::istringstream in(text);
  std::string piece;
  while (std::getline(in, piece, separator))
    if (!piece.empty())
      found.push_back(piece);
  return found;
}

// Also used when the keyword is right but the token count is not, so the token printed may be a
// known keyword. The line may have no tokens at all, hence the guard.
ErrorCodesUD unknownKeyword(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  std::ostringstream text;
  text << "Unknown Generic Keyword: " << (tokens.empty() ? std::string() : tokens[0]) << " Line#: " << lineNumber
       << "\n";
  writeErrorStreamUD(text.str());
  return UD_BAD_GENERIC_DATA;
}

// The keyword must match in case too. Once this returns true the line holds at least the minimum
// number of tokens, which is why the callers index that far without another check.
bool hasKeyword(const std::vector<std::string>& tokens, const char* keyword, const std::string& fileName,
  uint64_t lineNumber, uint64_t minimum, uint64_t maximum)
{
  return !tokens.empty() && tokens[0] == keyword &&
    !udCheckNumTokens(fileName, tokens.size(), minimum, maximum, lineNumber);
}

}

ErrorCodesUD GenericDataUD::load(const std::vector<std::string>& tokens, const DataFormatUD* format,
  const std::string& fileName, uint64_t lineNumber, double version)
{
  if (!hasKeyword(tokens, "GenericData", fileName, lineNumber, 5, 6))
    return unknownKeyword(tokens, lineNumber);
  if (!format)
    return UD_BAD_GENERIC_DATA;
  double time = 0.0;
  ErrorCodesUD result = udParseTimeString(tokens[4], format->referenceYear, lineNumber, true, time);
  if (result != UD_NO_ERROR)
    return result;
  double duration = -1.0;
  if (tokens.size() == 6)
  {
    if (!kelCore::isValidNumber(tokens[5], duration, true))
      return UD_BAD_NUMBER;
    duration = storedDuration(duration);
  }
  // A negative time does not reject the line: the value is stored at 0, and the code set here is
  // returned after a successful store unless a deprecation code replaces it.
  if (time < 0.0)
  {
    time = 0.0;
    result = UD_BAD_TIME_STRING;
  }
  switch (addState(tokens[2], tokens[3], time, duration))
  {
  case 0:
  {
    // The value is already stored at this point, so a deprecation code reports on the line without
    // undoing it.
    const ErrorCodesUD deprecated = checkDeprecatedTagData_(tokens[2], tokens[3], version);
    return deprecated != UD_NO_ERROR ? deprecated : result;
  }
  case 3:
    return UD_GENERIC_DATA_EXISTS;
  default:
    return UD_BAD_GENERIC_DATA;
  }
}

ErrorCodesUD GenericDataUD::loadEvent(const std::vector<std::string>& tokens, const DataFormatUD* format,
  const std::string& fileName, uint64_t lineNumber, double version)
{
  if (!hasKeyword(tokens, "EventData", fileName, lineNumber, 4, 5))
    return unknownKeyword(tokens, lineNumber);
  if (!format)
    return UD_BAD_GENERIC_DATA;
  double startTime = 0.0;
  ErrorCodesUD result = udParseTimeString(tokens[3], format->referenceYear, lineNumber, true, startTime);
  if (result != UD_NO_ERROR)
    return result;
  double duration = -1.0;
  if (tokens.size() == 5)
  {
    double endTime = 0.0;
    result = udParseTimeString(tokens[4], format->referenceYear, lineNumber, true, endTime);
    if (result != UD_NO_ERROR)
      return result;
    // The line gives an end time where the store takes a duration: start 10 and end 25 give 15. An
    // end at or before the start gives 0 or less and so becomes "until replaced".
    duration = storedDuration(endTime - startTime);
  }
  if (startTime < 0.0)
  {
    startTime = 0.0;
    result = UD_BAD_TIME_STRING;
  }
  switch (addState("EVENT", tokens[2], startTime, duration))
  {
  case 0:
  {
    const ErrorCodesUD deprecated = checkDeprecatedTagData_("EVENT", tokens[2], version);
    return deprecated != UD_NO_ERROR ? deprecated : result;
  }
  case 1:
    return UD_BAD_GENERIC_DATA;
  case 2:
    return UD_BAD_TIME_STRING;
  case 3:
    return UD_GENERIC_DATA_EXISTS;
  default:
    return UD_GENERIC_DATA_UNKNOWN;
  }
}

ErrorCodesUD GenericDataUD::checkDeprecatedTagData_(const std::string& tag, const std::string& value,
  double version) const
{
  if (version >= 7.0 && beginsWithIgnoringCase(tag, LEGACY_ANIMATED_LINE))
    return UD_DEPRECATED_ANIMATED_LINE;
  // The search covers the whole value. "entityid=" does not match, because the equals sign must
  // follow "entity" directly.
  if (version >= 8.0 && isAnimatedLine(tag) && value.find("entity=") != std::string::npos)
    return UD_DEPRECATED_ENTITY_TAG;
  return UD_NO_ERROR;
}

bool GenericDataUD::isValid(const DataFormatUD* format) const
{
  if (!format)
    return false;
  for (const auto& stamp : dataByTime_)
  {
    // Stopping here relies on the stamps coming in ascending time: whatever follows starts even
    // later.
    if (stamp.first > format->saveEnd)
      break;
    for (const GenericDataRecord& record : stamp.second)
      if (record.duration < 0.0 || stamp.first + record.duration >= format->saveBgn)
        return true;
  }
  return false;
}

void GenericDataUD::save(std::ostream& out, const DataFormatUD* format) const
{
  if (!isValid(format))
    return;
  for (const auto& stamp : dataByTime_)
  {
    if (stamp.first > format->saveEnd)
      break;
    // A value that began before the window is moved to its start, and its duration shrinks by the
    // time skipped. With a window of 100 to 200, a value at 80 lasting 50 is written at 100 for
    // 30; one lasting 10 would give -10 and is left out.
    const double writtenTime = std::max(stamp.first, format->saveBgn);
    for (const GenericDataRecord& record : stamp.second)
    {
      double writtenDuration = -1.0;
      if (record.duration >= 0.0)
      {
        writtenDuration = std::min(stamp.first + record.duration - writtenTime, format->saveEnd - writtenTime);
        // An expiring value with nothing left inside the window would read back as lasting for ever.
        if (writtenDuration <= 0.0)
          continue;
      }
      // The line writer keeps the tag and the value on one line itself.
      saveASIGenericData(out, id(), getTag(record.item.tagId), record.item.value, writtenTime,
        writtenDuration, format->timeFormat, format->referenceYear, format->separator);
    }
  }
}

void GenericDataUD::updateEntityIDs(const std::map<uint64_t, uint64_t>& newIds)
{
  for (auto& stamp : dataByTime_)
  {
    for (GenericDataRecord& record : stamp.second)
    {
      if (!isAnimatedLine(getTag(record.item.tagId)))
        continue;
      const std::string& value = record.item.value;
      const size_t comma = value.find(',');
      // The two parts are copies, so the record's value can be replaced below although the
      // reference above points at it. With 5 mapped to 12, "entityid=5,speed=3" becomes
      // "entityid=12,speed=3"; with nothing after the comma the value stays as it is.
      const std::string head = value.substr(0, comma);
      const std::string rest = comma == std::string::npos ? std::string() : value.substr(comma + 1);
      if (head.empty() || rest.empty())
        continue;
      const size_t equals = head.find('=');
      const std::string oldIdText = equals == std::string::npos ? std::string() : head.substr(equals + 1);
      if (kelCore::caseCompare(head.substr(0, equals), "entityid") != 0 || oldIdText.empty())
        continue;
      uint64_t oldId = 0;
      if (!kelCore::isValidNumber(oldIdText, oldId, true))
      {
        if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
          kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Encountered invalid number for generic data old ID"
                                                    << std::endl;
        oldId = 0;
      }
      const auto renumbered = newIds.find(oldId);
      if (renumbered != newIds.end())
        record.item.value = "entityid=" + std::to_string(renumbered->second) + "," + rest;
    }
  }
}

ErrorCodesUD GenericDataUD::convertAnimatedLineEntityTag(const ScenarioUD* scenario)
{
  ErrorCodesUD result = UD_NO_ERROR;
  for (auto& stamp : dataByTime_)
  {
    for (GenericDataRecord& record : stamp.second)
    {
      std::string tag = getTag(record.item.tagId);
      if (beginsWithIgnoringCase(tag, LEGACY_ANIMATED_LINE))
      {
        // Renames every value of the tag id; the old name still finds the id.
        tag = ORVANE_GD_ANIMATEDLINE_TEXT;
        tagIdToName_[record.item.tagId] = tag;
      }
      if (!isAnimatedLine(tag))
        continue;
      const std::string original = record.item.value;
      std::string joined;
      // Splitting and rejoining also drops empty fields. If platform Bravo has the unique id 12,
      // "entity=Bravo,speed=3" becomes "entityid=12,speed=3"; a second run leaves that alone,
      // because the field name is then no longer "entity".
      for (std::string field : pieces(original, ','))
      {
        const std::vector<std::string> parts = pieces(field, '=');
        if (parts.size() == 2 && kelCore::caseCompare(parts[0], "entity") == 0)
        {
          const PlatformUD* platform = scenario ? scenario->findPlatform(parts[1]) : nullptr;
          if (platform)
            field = "entityid=" + std::to_string(platform->UniqueID());
          else
          {
            // The unresolved field stays as it was and the loop goes on, so the remaining fields
            // and values are still converted while the error code is kept for the end.
            writeErrorStreamUD("Unable to locate platform: " + parts[1] + " from GenericData:\n  " + tag + " : " +
              original + "\n\n");
            result = UD_UNKNOWN_OBJECT_ID;
          }
        }
        joined += (joined.empty() ? "" : ",") + field;
      }
      record.item.value = joined;
    }
  }
  return result;
}
