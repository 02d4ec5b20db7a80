#include "plugins/filereader/scenario/GenericDataUD.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include "plugins/filereader/scenario/ConvenienceFuncsUD.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/EnumerationNamesUD.h"
#include "plugins/filewriter/asi/AsiDataLines.h"
#include "time/NumberUtils.h"
#include "time/StringUtils.h"

namespace
{

constexpr double UNTIL_REPLACED = -1.0;
constexpr double LONGEST_DURATION = 99999998.0;

double storedDuration(double duration)
{
  return duration <= 0.0 || duration >= LONGEST_DURATION ? UNTIL_REPLACED : duration;
}

/// True when the text begins with the prefix, compared without regard to case.
bool beginsWithNoCase(const std::string& text, const std::string& prefix)
{
  return text.size() >= prefix.size() && kelCore::caseCompare(text.substr(0, prefix.size()), prefix) == 0;
}

ErrorCodesUD unknownLine(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << "Unknown Generic Keyword: " << (tokens.empty() ? std::string() : tokens[0]) << " Line#: " << lineNumber
       << "\n";
  writeErrorStreamUD(text.str());
  return UD_BAD_GENERIC_DATA;
}

std::string blanksForLineEnds(std::string text)
{
  std::replace(text.begin(), text.end(), '\r', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}

ErrorCodesUD GenericDataUD::load(const std::vector<std::string>& tokens, const DataFormatUD* format,
  const std::string& fileName, uint64_t lineNumber, double version)
{
  if (tokens.empty() || tokens[0] != "GenericData" || udCheckNumTokens(fileName, tokens.size(), 5, 6, lineNumber))
    return unknownLine(tokens, lineNumber);
  double time = 0.0;
  const ErrorCodesUD timeCode = udParseTimeString(tokens[4], format->referenceYear, lineNumber, true, time);
  if (timeCode != UD_NO_ERROR)
    return timeCode;
  double duration = UNTIL_REPLACED;
  if (tokens.size() == 6)
  {
    if (!kelCore::isValidNumber(tokens[5], duration, true))
      return UD_BAD_NUMBER;
    duration = storedDuration(duration);
  }
  ErrorCodesUD result = UD_NO_ERROR;
  if (time < 0.0)
  {
    time = 0.0;
    result = UD_BAD_TIME_STRING;
  }
  const int added = addState(tokens[2], tokens[3], time, duration);
  if (added == 3)
    return UD_GENERIC_DATA_EXISTS;
  if (added != 0)
    return UD_BAD_GENERIC_DATA;
  const ErrorCodesUD deprecated = checkDeprecatedTagData_(tokens[2], tokens[3], version);
  return deprecated != UD_NO_ERROR ? deprecated : result;
}

ErrorCodesUD GenericDataUD::loadEvent(const std::vector<std::string>& tokens, const DataFormatUD* format,
  const std::string& fileName, uint64_t lineNumber, double version)
{
  if (tokens.empty() || tokens[0] != "EventData" || udCheckNumTokens(fileName, tokens.size(), 4, 5, lineNumber))
    return unknownLine(tokens, lineNumber);
  double start = 0.0;
  ErrorCodesUD timeCode = udParseTimeString(tokens[3], format->referenceYear, lineNumber, true, start);
  if (timeCode != UD_NO_ERROR)
    return timeCode;
  double duration = UNTIL_REPLACED;
  if (tokens.size() == 5)
  {
    double end = 0.0;
    timeCode = udParseTimeString(tokens[4], format->referenceYear, lineNumber, true, end);
    if (timeCode != UD_NO_ERROR)
      return timeCode;
    duration = storedDuration(end - start);
  }
  ErrorCodesUD result = UD_NO_ERROR;
  if (start < 0.0)
  {
    start = 0.0;
    result = UD_BAD_TIME_STRING;
  }
  static const std::string EVENT_TAG = "EVENT";
  switch (addState(EVENT_TAG, tokens[2], start, duration))
  {
  case 0:
    break;
  case 1:
    return UD_BAD_GENERIC_DATA;
  case 2:
    return UD_BAD_TIME_STRING;
  case 3:
    return UD_GENERIC_DATA_EXISTS;
  default:
    return UD_GENERIC_DATA_UNKNOWN;
  }
  const ErrorCodesUD deprecated = checkDeprecatedTagData_(EVENT_TAG, tokens[2], version);
  return deprecated != UD_NO_ERROR ? deprecated : result;
}

ErrorCodesUD GenericDataUD::checkDeprecatedTagData_(const std::string& tag, const std::string& value,
  double version) const
{
  if (version >= 7.0 && beginsWithNoCase(tag, "AnimatedLine"))
    return UD_DEPRECATED_ANIMATED_LINE;
  if (version >= 8.0 && beginsWithNoCase(tag, ORVANE_GD_ANIMATEDLINE_TEXT) &&
    value.find("entity=") != std::string::npos)
    return UD_DEPRECATED_ENTITY_TAG;
  return UD_NO_ERROR;
}

bool GenericDataUD::isValid(const DataFormatUD* format) const
{
  if (!format)
    return false;
  for (const auto& [time, records] : dataByTime())
  {
    if (time > format->saveEnd)
      break;
    for (const GenericDataRecord& record : records)
      if (record.duration < 0.0 || time + record.duration >= format->saveBgn)
        return true;
  }
  return false;
}

void GenericDataUD::save(std::ostream& stream, const DataFormatUD* format) const
{
  if (!isValid(format))
    return;
  for (const auto& [time, records] : dataByTime())
  {
    if (time > format->saveEnd)
      break;
    const double written = std::max(time, format->saveBgn);
    for (const GenericDataRecord& record : records)
    {
      const double duration = record.duration < 0.0
        ? UNTIL_REPLACED
        : std::min(time + record.duration - written, format->saveEnd - written);
      saveASIGenericData(stream, id(), blanksForLineEnds(getTag(record.item.tagId)),
        blanksForLineEnds(record.item.value), written, duration, format->timeFormat, format->referenceYear,
        format->separator);
    }
  }
}
