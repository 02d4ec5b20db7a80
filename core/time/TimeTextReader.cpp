#include "time/TimeTextReader.h"

#include <cstdint>
#include <string_view>

#include "time/NumberUtils.h"
#include "time/Seconds.h"
#include "time/StringUtils.h"

namespace kelCore
{

namespace
{
/// True when preparing the text leaves it as it is: it does not start with a quote and has no
/// white space at either end.
bool isPrepared(const std::string& text)
{
  if (text.empty())
    return true;
  const std::string_view whiteSpace(STR_WHITE_SPACE_CHARS);
  return text.front() != '"' && text.front() != '\'' && whiteSpace.find(text.front()) == std::string_view::npos &&
    whiteSpace.find(text.back()) == std::string_view::npos;
}

/// The fields of the prepared text; most texts need no preparation and are split without a copy.
std::vector<std::string> preparedFields(const std::string& text, const char* separators, bool skipSeparators)
{
  std::vector<std::string> fields;
  fields.reserve(5);
  if (isPrepared(text))
    stringTokenizer(fields, text, separators, false, skipSeparators);
  else
    stringTokenizer(fields, TimeTextReader::prepare(text), separators, false, skipSeparators);
  return fields;
}
}

std::string TimeTextReader::prepare(const std::string& text)
{
  return isPrepared(text) ? text : StringUtils::trim(removeQuotes(text), STR_WHITE_SPACE_CHARS);
}

std::vector<std::string> TimeTextReader::blankSeparatedFields(const std::string& text)
{
  return preparedFields(text, " ", true);
}

std::vector<std::string> TimeTextReader::colonSeparatedFields(const std::string& text)
{
  return preparedFields(text, ":", false);
}

bool TimeTextReader::isBoundedField(const std::string& field, int low, int high, int& value)
{
  // A bare "-0" is a valid integer of value 0, but no field of a time of day or
  // of a date carries a sign.
  int32_t number = 0;
  if (field.empty() || field[0] == '-' || !isValidNumber(field, number, false) || number < low || number > high)
    return false;
  value = number;
  return true;
}

bool TimeTextReader::readColonFields(const std::vector<std::string>& fields, Seconds& value)
{
  if (fields.size() < 2)
    return false;
  // Printers write one sign ahead of the whole magnitude, so a leading '-'
  // (including "-0") negates the whole value: "-1:30" reads back as -90 s.
  // The integer fields are summed in 64 bits, so no count that a signed 32-bit
  // field holds can overflow (2^31 hours are about 7.7e12 s).
  const bool negative = !fields[0].empty() && fields[0][0] == '-';
  int64_t wholeUnits = 0;
  for (size_t i = 0; i + 1 < fields.size(); ++i)
  {
    int32_t count = 0;
    if (!isValidNumber(fields[i], count, true))
      return false;
    wholeUnits = wholeUnits * 60 + (i == 0 && negative ? -static_cast<int64_t>(count) : count);
  }
  double seconds = 0.0;
  if (!isValidNumber(fields.back(), seconds, true))
    return false;
  const double magnitude = static_cast<double>(wholeUnits * 60) + seconds;
  value = Seconds(negative ? -magnitude : magnitude);
  return true;
}

}
