/*
 * Converts between seconds since the start of a year and a day, clock and seconds text, and takes
 * a year from a three-field date. Writing splits off days, hours and minutes, rounds the remaining
 * seconds, then carries upward before printing. Both readers cut the text at separators and let
 * the number of fields decide the reading.
 */
#include "utils/time/ScoreTime.h"

#include <cstdint>
#include <cstdio>
#include <vector>
#include "core/text/StringUtils.h"
#include "core/time/Calendar.h"
#include "core/time/Seconds.h"
#include "utils/text/CLocale.h"
#include "utils/text/StringConversion.h"

namespace UTILS
{

namespace
{
const size_t TEXT_SIZE = 256;

std::vector<std::string> fields(const char* text, const char* separators)
{
  std::vector<std::string> tokens;
  kelCore::stringTokenizer(tokens, text, separators, true, true);
  return tokens;
}

/// The seconds of a "HHMM" field run together, a day count and the seconds.
double timeOfYear(const std::string& hoursAndMinutes, double days, double seconds)
{
  // The last two digits are the minutes: 1545 gives 15 hours and 45 minutes, while 45 gives 0
  // hours.
  const int combined = stringConvertToInt(hoursAndMinutes);
  const int hours = combined / 100;
  const int minutes = combined - 100 * hours;
  return seconds + 60.0 * (minutes + 60.0 * (hours + 24.0 * days));
}
}

std::string getScoreTimeString(double seconds, bool withDay, int precision)
{
  int days = static_cast<int>(seconds / 86400.0);
  const double inDay = seconds - 86400.0 * days;
  int hours = static_cast<int>(inDay / 3600.0);
  const double inHour = inDay - 3600.0 * hours;
  int minutes = static_cast<int>(inHour / 60.0);
  double s = kelCore::Seconds(inHour - 60.0 * minutes).rounded(static_cast<uint16_t>(precision)).toDouble();
  // Rounding can reach a full minute: 3599.996 at two decimals leaves 59 minutes and 60.00
  // seconds, which carries through to "0100:00.00".
  if (s >= 60.0)
  {
    s -= 60.0;
    if (++minutes == 60)
    {
      minutes = 0;
      if (++hours == 24)
      {
        hours = 0;
        ++days;
      }
    }
  }
  const int decimals = precision > 0 ? precision : 0;
  // Two digits, the point and the decimals: precision 2 gives width 5, so the built format pads
  // 5.25 to "05.25".
  const int width = precision > 0 ? precision + 3 : 2;
  char format[TEXT_SIZE];
  char text[TEXT_SIZE];
  // The seconds always show a full stop, as the reader of these times expects, whatever the program's locale.
  const CLocaleScope inCLocale;
  if (withDay)
  {
    std::snprintf(format, sizeof format, "%%03d %%02d%%02d:%%0%d.%df", width, decimals);
    std::snprintf(text, sizeof text, format, days, hours, minutes, s);
  }
  else
  {
    std::snprintf(format, sizeof format, "%%02d%%02d:%%0%d.%df", width, decimals);
    std::snprintf(text, sizeof text, format, hours, minutes, s);
  }
  return text;
}

double getSecondsSinceYearFromScoreTimeString(const char* text)
{
  if (text == nullptr)
    return 0.0;
  const std::vector<std::string> tokens = fields(text, " \t\n:;");
  switch (tokens.size())
  {
  case 0:
    return 0.0;
  case 1:
    return stringConvertToDouble(tokens[0]);
  case 2:
    return timeOfYear(tokens[0], 0.0, stringConvertToDouble(tokens[1]));
  default:
    // "123 1545:30.25" counts 122 whole days and gives 10597530.25; fields after the third are
    // ignored.
    return timeOfYear(tokens[1], stringConvertToInt(tokens[0]) - 1.0, stringConvertToDouble(tokens[2]));
  }
}

int getReferenceYearFromScoreDateString(const char* text)
{
  // Read once, on the first call, and kept until the program ends.
  static const int thisYear = kelCore::currentYear();
  if (text == nullptr)
    return thisYear;
  const std::vector<std::string> tokens = fields(text, " \t\n/\\-.,");
  if (tokens.size() != 3)
    return thisYear;
  const int year = stringConvertToInt(tokens[2]);
  return year <= 84 ? 2000 + year : 1900 + year;
}

}
