/*
 * Converts ISO 8601 text to seconds since 1970-01-01 UTC and back. The constructor trims and
 * parses the text; only a full match sets the stamp and the valid flag, which asISO8601 checks
 * before formatting. Both directions go through a day number, so the system's calendar and time
 * zone play no part.
 */
#include <osgEarth/DateTime>

#include <cstdio>
#include <osgEarth/StringUtils>

namespace osgEarth {

namespace {

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar (H. Hinnant's algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d)
{
  // January and February count as months of the previous year, which puts the leap day at the end
  // of the counting year.
  y -= m <= 2;
  // Integer division truncates toward zero, hence the shift for negative years: -1 gives -400 /
  // 400 = -1, not 0.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March becomes month 0 and February month 11. The -3 wraps as an unsigned value, but the sum
  // comes out right.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years or 146097 days; 719468 moves day zero from 0000-03-01 to 1970-01-01.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, long long& y, unsigned& m, unsigned& d)
{
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365, so the last day of a leap year does not spill
  // into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
}

// The month indexes the table, so it must be 1 to 12; parse tests that before calling.
unsigned daysInMonth(long long y, unsigned m)
{
  static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

// Reads exactly n digits at pos.
bool digits(const std::string& s, std::size_t& pos, std::size_t n, unsigned& out)
{
  if (pos + n > s.size())
    return false;
  unsigned value = 0;
  for (std::size_t i = 0; i < n; ++i)
  {
    const char c = s[pos + i];
    if (c < '0' || c > '9')
      return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  // Position and result change only on success.
  pos += n;
  out = value;
  return true;
}

bool expect(const std::string& s, std::size_t& pos, char c)
{
  if (pos >= s.size() || s[pos] != c)
    return false;
  ++pos;
  return true;
}

// Reads the text; the result is the time stamp, or false.
bool parse(const std::string& s, TimeStamp& out)
{
  std::size_t pos = 0;
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!digits(s, pos, 4, year) || !expect(s, pos, '-') || !digits(s, pos, 2, month) || !expect(s, pos, '-') ||
      !digits(s, pos, 2, day))
    return false;
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
    return false;
  long long offsetSeconds = 0;
  if (pos < s.size())
  {
    if (s[pos] != 'T' && s[pos] != 't' && s[pos] != ' ')
      return false;
    ++pos;
    if (!digits(s, pos, 2, hour) || !expect(s, pos, ':') || !digits(s, pos, 2, minute))
      return false;
    if (pos < s.size() && s[pos] == ':' && (!expect(s, pos, ':') || !digits(s, pos, 2, second)))
      return false;
    if (pos < s.size() && (s[pos] == '.' || s[pos] == ','))
    {
      // At least one digit must follow the separator; the fraction is then dropped, not rounded.
      const std::size_t start = ++pos;
      while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9')
        ++pos;
      if (pos == start)
        return false;
    }
    if (hour > 23 || minute > 59 || second > 59)
      return false;
    if (pos < s.size() && (s[pos] == 'Z' || s[pos] == 'z'))
      ++pos;
    else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
    {
      const long long sign = s[pos++] == '-' ? -1 : 1;
      unsigned offsetHours = 0, offsetMinutes = 0;
      if (!digits(s, pos, 2, offsetHours))
        return false;
      if (pos < s.size() && s[pos] == ':')
        ++pos;
      if (pos < s.size() && !digits(s, pos, 2, offsetMinutes))
        return false;
      if (offsetHours > 23 || offsetMinutes > 59)
        return false;
      // Subtracted below, because local time with a positive offset is ahead of UTC: 12:00+02:00
      // becomes 10:00Z.
      offsetSeconds = sign * (offsetHours * 3600LL + offsetMinutes * 60LL);
    }
    if (pos != s.size())
      return false;
  }
  out = static_cast<TimeStamp>(daysFromCivil(year, month, day) * 86400LL + hour * 3600LL + minute * 60LL + second -
                               offsetSeconds);
  return true;
}

}

DateTime::DateTime(const std::string& text)
{
  TimeStamp seconds = 0;
  if (parse(Util::trim(text), seconds))
  {
    seconds_ = seconds;
    valid_ = true;
  }
}

std::string DateTime::asISO8601() const
{
  if (!valid_)
    return std::string();
  const long long t = static_cast<long long>(seconds_);
  long long days = t / 86400;
  long long rest = t % 86400;
  // Times before 1970 borrow a day: -1 gives day 0 and rest -1, which become day -1 and 86399, or
  // 1969-12-31T23:59:59Z.
  if (rest < 0)
  {
    rest += 86400;
    --days;
  }
  long long year = 0;
  unsigned month = 0, day = 0;
  civilFromDays(days, year, month, day);
  char text[64];
  std::snprintf(text, sizeof(text), "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ", year, month, day, rest / 3600,
                rest / 60 % 60, rest % 60);
  return text;
}

}
