#include "utils/time/TimeString.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "core/text/StringUtils.h"
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "core/time/MonthDayTimeFormatter.h"
#include "core/time/TimeFormatTokens.h"
#include "core/time/TimeTextWriter.h"
#include "utils/text/CLocale.h"
#include "utils/text/StringConversion.h"

namespace UTILS
{

namespace
{

/// Decimals of the seconds field beyond which the printers round no finer.
constexpr uint16_t MAX_PRECISION = 15;
/// From this magnitude on a double holds only whole numbers, so rounding leaves it alone.
constexpr double WHOLE_NUMBERS_FROM = 4503599627370496.0;  // 2^52

/// Weekday names from Sunday; Thursday is "Thr" in files and on screen.
constexpr const char* WEEKDAY_NAME[7] = {"Sun", "Mon", "Tue", "Wed", "Thr", "Fri", "Sat"};
/// Tokens of the time unit codes CU_SECONDS (index 0) to CU_DTG.
constexpr const char* TIME_FORMAT_TOKEN[6] = {kelCore::SECONDS_STRING, kelCore::MINUTES_STRING,
  kelCore::HOURS_STRING, kelCore::JULIAN_STRING, kelCore::MONTHDAY_STRING, kelCore::DTG_STRING};

const char* const JDAY_ZERO_TEXT = "001 00:00:00.000";
const char* const DEFAULT_APPEND_PATTERN = "_%Y%m%d-%H%M%S";

/// The powers 10^n and 0.1^n for the decimals n = 0 to MAX_PRECISION, as std::pow gives them; computed
/// once, since every printed time needs both.
struct DecimalScales
{
  double ten[MAX_PRECISION + 1];
  double tenth[MAX_PRECISION + 1];
};

const DecimalScales& decimalScales()
{
  static const DecimalScales scales = [] {
    DecimalScales powers;
    for (uint16_t n = 0; n <= MAX_PRECISION; ++n)
    {
      powers.ten[n] = std::pow(10.0, n);
      powers.tenth[n] = std::pow(0.1, n);
    }
    return powers;
  }();
  return scales;
}

/// The value rounded to the decimals of `scale` (a power of ten), halves upward.
double roundToScale(double value, double scale)
{
  double scaled = value * scale + 0.5;
  if (std::fabs(scaled) < WHOLE_NUMBERS_FROM)
    scaled = std::floor(scaled);
  return scaled / scale;
}

/// floor(value) as a 32-bit count of minutes or hours; throws code 11 when it has none.
int32_t floorToCount(double value)
{
  const double whole = std::floor(value);
  if (!(whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max()))
    throw kelCore::TimeException(11, "The time is out of range of the minutes and hours formats.");
  return static_cast<int32_t>(whole);
}

/// The value truncated toward zero as a 32-bit two's complement pattern (0 for a value that is not finite).
uint32_t truncatedBits(double value)
{
  if (!std::isfinite(value))
    return 0;
  double wrapped = std::fmod(std::trunc(value), 4294967296.0);
  if (wrapped < 0.0)
    wrapped += 4294967296.0;
  return static_cast<uint32_t>(wrapped);
}

/// The year as a 32-bit argument of the calendar: years since 1900, wrapping like unsigned arithmetic.
unsigned int yearsSince1900(int referenceYear)
{
  return static_cast<unsigned int>(referenceYear) - 1900u;
}

/// Writes the fields of a printed time in the decimal or hexadecimal base, its seconds with `precision`
/// (at most MAX_PRECISION) decimals.
class TimeFieldWriter
{
public:
  TimeFieldWriter(bool hexadecimal, uint16_t precision)
    : hexadecimal_(hexadecimal),
      precision_(precision),
      leadingZeroBelow_(10.0 - 0.5 * decimalScales().tenth[precision])
  {
    out_.setFill('0');
  }

  bool hexadecimal() const { return hexadecimal_; }

  /// A name or separator.
  void text(const char* text) { out_.writeText(text); }

  /// An integer field, right-aligned in `decimalWidth` places when decimal.
  void number(int64_t value, size_t decimalWidth)
  {
    if (hexadecimal_)
    {
      out_.writeText(stringConvertHexToString(static_cast<uint32_t>(value), precision_));
      return;
    }
    out_.setWidth(decimalWidth);
    out_.writeInteger(value);
  }

  /// A seconds count in fixed notation (whole seconds when hexadecimal).
  void plainSeconds(double seconds)
  {
    if (hexadecimal_)
      out_.writeText(stringConvertHexToString(truncatedBits(seconds), precision_));
    else
      out_.writeFixed(seconds, precision_);
  }

  /// A seconds field of a clock: as plainSeconds, with a leading '0' below ten when decimal.
  void clockSeconds(double seconds)
  {
    if (!hexadecimal_ && seconds < leadingZeroBelow_)
      out_.writeText("0");
    plainSeconds(seconds);
  }

  std::string takeText() { return out_.takeText(); }

private:
  kelCore::TimeTextWriter out_;
  bool hexadecimal_;
  uint16_t precision_;
  double leadingZeroBelow_;
};

void writeMinutes(TimeFieldWriter& out, double rounded, bool wrap)
{
  int32_t minutes = floorToCount(rounded / 60.0);
  const double seconds = rounded - 60.0 * minutes;
  if (wrap)
    minutes -= 60 * (minutes / 60);
  out.number(minutes, 0);
  out.text(":");
  out.clockSeconds(seconds);
}

void writeHours(TimeFieldWriter& out, double rounded, bool wrap)
{
  int32_t hours = floorToCount(rounded / 3600.0);
  const int32_t minutes = static_cast<int32_t>(std::floor((rounded - 3600.0 * hours) / 60.0));
  const double seconds = rounded - 3600.0 * hours - 60.0 * minutes;
  if (wrap)
    hours -= 24 * (hours / 24);
  out.number(hours, 0);
  out.text(":");
  out.number(minutes, 2);
  out.text(":");
  out.clockSeconds(seconds);
}

/// The ordinal, month-day and date-time-group formats, from the calendar breakdown of the rounded time.
void writeCalendar(TimeFieldWriter& out, double rounded, int referenceYear, kelCore::TimeFormat format)
{
  const tm fields = kelCore::getTimeStruct(rounded, yearsSince1900(referenceYear));
  const double seconds = fields.tm_sec + (rounded - std::floor(rounded));
  const int64_t year = static_cast<int64_t>(fields.tm_year) + 1900;
  const char* month = kelCore::ABBREV_MONTH_NAME[fields.tm_mon];

  if (format == kelCore::TIMEFORMAT_DTG)
  {
    // The decimal group is "DDHHMM:SS.sss Z MonYY", the month and two-digit year run together.
    const char* separator = out.hexadecimal() ? " " : "";
    out.number(fields.tm_mday, 2);
    out.text(separator);
    out.number(fields.tm_hour, 2);
    out.text(separator);
    out.number(fields.tm_min, 2);
    out.text(":");
    out.clockSeconds(seconds);
    out.text(" Z ");
    out.text(month);
    out.text(separator);
    out.number(fields.tm_year > 99 ? fields.tm_year - 100 : fields.tm_year, 2);
    return;
  }

  if (format == kelCore::TIMEFORMAT_ORDINAL)
  {
    out.number(fields.tm_yday + 1, 3);
  }
  else
  {
    out.text(month);
    out.text(" ");
    out.number(fields.tm_mday, 0);
  }
  out.text(" ");
  out.number(year, 4);
  out.text(" ");
  out.number(fields.tm_hour, 2);
  out.text(":");
  out.number(fields.tm_min, 2);
  out.text(":");
  out.clockSeconds(seconds);
}

/// The current UTC time through a strftime pattern into 256 characters; empty when the clock cannot be
/// broken down or the text does not fit.
std::string formatCurrentUtc(const char* pattern)
{
  const double now = std::floor(kelCore::getSystemTime());
  if (!(std::fabs(now) < 9.2e18))
    return std::string();
  const time_t clock = static_cast<time_t>(now);
  tm fields{};
  if (gmtime_r(&clock, &fields) == nullptr)
    return std::string();
  char buffer[256];
  const size_t length = strftime_l(buffer, sizeof(buffer), pattern, &fields, cLocale());
  return std::string(buffer, length);
}

/// "AA:BB", each number in two places; the writer's fill is '0'.
void writeClockPair(kelCore::TimeTextWriter& out, int64_t first, int64_t second)
{
  out.setWidth(2);
  out.writeInteger(first);
  out.writeText(":");
  out.setWidth(2);
  out.writeInteger(second);
}

/// Index of the name in the list compared without regard to case, or -1.
int findName(const std::string& name, const char* const* names, int count)
{
  for (int index = 0; index < count; ++index)
    if (kelCore::caseCompare(name, names[index]) == 0)
      return index;
  return -1;
}

/// A numbered list of calendar names with the errors of its converters.
struct NameList
{
  const char* const* names;       ///< the names printed, also read
  const char* const* otherNames;  ///< further names read, or null
  int count;
  int errorCode;
  const char* emptyMessage;
  const char* unknownMessage;
  const char* invalidNumberMessage;
};

const NameList MONTHS = {kelCore::ABBREV_MONTH_NAME, kelCore::MONTH_NAME, 12, 4, "Empty string detected for the month string.",
  "Unrecognized month string.", "The given month is not valid."};
const NameList WEEKDAYS = {WEEKDAY_NAME, nullptr, 7, 8, "Empty string detected for the weekday string.",
  "Unrecognized weekday string.", "The given weekday number is not valid."};

int readName(const std::string& name, const NameList& list)
{
  if (name.empty())
    throw kelCore::TimeException(list.errorCode, list.emptyMessage);
  int index = findName(name, list.names, list.count);
  if (index < 0 && list.otherNames != nullptr)
    index = findName(name, list.otherNames, list.count);
  if (index < 0)
    throw kelCore::TimeException(list.errorCode, list.unknownMessage);
  return index;
}

std::string nameOf(int index, const NameList& list)
{
  if (index < 0 || index >= list.count)
    throw kelCore::TimeException(list.errorCode, list.invalidNumberMessage);
  return list.names[index];
}

}

std::string printTimeString(double seconds, int referenceYear, kelCore::TimeFormat format, uint16_t precision,
  bool stripZeros, bool wrap, NumericBase_t base)
{
  const uint16_t decimals = std::min(precision, MAX_PRECISION);
  // Rounded once, so that a carry reaches the minutes, hours and calendar fields.
  const double rounded = roundToScale(seconds, decimalScales().ten[decimals]);
  TimeFieldWriter out(base == NUMERIC_BASE_HEXADECIMAL, decimals);
  switch (format)
  {
  case kelCore::TIMEFORMAT_SECONDS:
    out.plainSeconds(rounded);
    break;
  case kelCore::TIMEFORMAT_MINUTES:
    writeMinutes(out, rounded, wrap);
    break;
  case kelCore::TIMEFORMAT_HOURS:
    writeHours(out, rounded, wrap);
    break;
  case kelCore::TIMEFORMAT_ORDINAL:
  case kelCore::TIMEFORMAT_MONTHDAY:
  case kelCore::TIMEFORMAT_DTG:
    writeCalendar(out, rounded, referenceYear, format);
    break;
  default:
    throw kelCore::TimeException(1, "Unknown format flag for time string.");
  }

  std::string text = out.takeText();
  // The decimal date-time group keeps its zeros: its seconds sit inside the group.
  if (!stripZeros || (format == kelCore::TIMEFORMAT_DTG && !out.hexadecimal()))
    return text;
  return removeTrailingZeros(text, false);
}

std::string getTimeString(int referenceYear, double seconds, kelCore::TimeFormat format, uint16_t precision,
  bool stripZeros, bool wrap, NumericBase_t base)
{
  try
  {
    return printTimeString(seconds, referenceYear, format, precision, stripZeros, wrap, base);
  }
  catch (const kelCore::TimeException& error)
  {
    std::cerr << "Caught TimeException, could not get a time string: " << error.message() << "\n";
  }
  const uint16_t decimals = std::min<uint16_t>(precision, 16);
  if (base != NUMERIC_BASE_DECIMAL)
    return stringConvertHexToString(truncatedBits(seconds), decimals);
  kelCore::TimeTextWriter out;
  out.writeFixed(seconds, decimals);
  return out.takeText();
}

std::string getTimeFormatString(UnitType_t code)
{
  if (code >= CU_SECONDS && code <= CU_DTG)
    return TIME_FORMAT_TOKEN[code - CU_SECONDS];
  std::cerr << "WARNING:  Unrecognized Time Format\n";
  return "unknown";
}

UnitType_t getTimeFormatValue(const std::string& token)
{
  if (token.empty())
    return CU_SECONDS;
  const int index = findName(token, TIME_FORMAT_TOKEN, 6);
  if (index >= 0)
    return static_cast<UnitType_t>(CU_SECONDS + index);
  std::cerr << "WARNING:  Unrecognized Time Format String\n";
  return CU_SECONDS;
}

int getMonthFromString(const std::string& name)
{
  return readName(name, MONTHS);
}

std::string getStringFromMonth(int month)
{
  return nameOf(month, MONTHS);
}

int getDayFromString(const std::string& name)
{
  return readName(name, WEEKDAYS);
}

std::string getStringFromDay(int day)
{
  return nameOf(day, WEEKDAYS);
}

std::string getFilenameFromTime(double seconds, int referenceYear, const std::string& prefix,
  const std::string& extension)
{
  const tm fields = kelCore::getTimeStruct(seconds, yearsSince1900(referenceYear));
  const int milliseconds = static_cast<int>((seconds - std::floor(seconds)) * 1000.0);

  kelCore::TimeTextWriter out;
  if (!prefix.empty())
  {
    out.writeText(prefix);
    out.writeText("-");
  }
  out.setFill('0');
  out.writeInteger(static_cast<int64_t>(fields.tm_year) + 1900);
  const struct
  {
    int value;
    size_t width;
  } parts[] = {{fields.tm_mon + 1, 2}, {fields.tm_mday, 2}, {fields.tm_hour, 2}, {fields.tm_min, 2},
    {fields.tm_sec, 2}, {milliseconds, 3}};
  for (const auto& part : parts)
  {
    out.writeText("-");
    out.setWidth(part.width);
    out.writeInteger(part.value);
  }
  out.writeText(".");
  out.writeText(extension);
  return out.takeText();
}

std::string getJdayStringFromSeconds(double seconds)
{
  // Spans that have no 32-bit count of whole seconds (negative, NaN, 2^32 and more) show as zero.
  if (!(seconds >= 0.0 && seconds < 4294967296.0))
    return JDAY_ZERO_TEXT;
  const uint32_t whole = static_cast<uint32_t>(seconds);
  const int milliseconds = static_cast<int>((seconds - whole) * 1000.0);
  if (milliseconds >= 1000)
    return JDAY_ZERO_TEXT;

  const uint32_t ofDay = whole % 86400;
  kelCore::TimeTextWriter out;
  out.setFill('0');
  out.setWidth(3);
  out.writeInteger(whole / 86400 + 1);
  out.writeText(" ");
  writeClockPair(out, ofDay / 3600, ofDay % 3600 / 60);
  out.writeText(":");
  out.setWidth(2);
  out.writeInteger(whole % 60);
  out.writeText(".");
  out.setWidth(3);
  out.writeInteger(milliseconds);
  return out.takeText();
}

std::string getTimeRemainingText(double elapsedSeconds, double fractionDone)
{
  if (fractionDone < 0.0)
    return "Calculating";
  if (fractionDone > 1.0)
    fractionDone = 1.0;
  else if (fractionDone == 0.0)
    return "Calculating";
  if (elapsedSeconds < 1.0)
    return "Calculating";

  const double remaining = (elapsedSeconds / (100.0 * fractionDone)) * 100.0 - elapsedSeconds;
  // Nothing to estimate from values that are not numbers; estimates past 32 bits count as the longest.
  if (std::isnan(remaining))
    return "Calculating";
  const int32_t left = remaining >= 2147483647.0 ? std::numeric_limits<int32_t>::max()
                                                 : static_cast<int32_t>(remaining);

  kelCore::TimeTextWriter out;
  out.setFill('0');
  if (left < 10)
    return "Moments";
  if (left < 60)
  {
    out.writeInteger(left / 10 * 10);
    out.writeText(" Seconds");
  }
  else if (left <= 3599)
  {
    writeClockPair(out, left / 60, left % 60 / 15 * 15);
  }
  else if (left <= 86399)
  {
    writeClockPair(out, left / 3600, left % 3600 / 900 * 15);
    out.writeText(":00");
  }
  else
  {
    out.writeFixed(left / 86400.0, 1);
    out.writeText(" Days");
  }
  return out.takeText();
}

std::string appendTimeToString(const std::string& text, const std::string& pattern, int position)
{
  const std::string time = formatCurrentUtc(pattern.empty() ? DEFAULT_APPEND_PATTERN : pattern.c_str());
  size_t insertAt = text.size();
  if (position >= 0 && static_cast<size_t>(position) < text.size())
    insertAt = static_cast<size_t>(position);
  else if (const size_t point = text.rfind('.'); point != std::string::npos)
    insertAt = point;
  return text.substr(0, insertAt) + time + text.substr(insertAt);
}

std::string getSystemTimeString()
{
  return formatCurrentUtc("%Y%m%d-%H%M%S");
}

std::ostream& printTimeStruct(const tm& fields)
{
  static const struct
  {
    const char* label;
    int tm::*field;
  } lines[] = {{"tm_sec = ", &tm::tm_sec}, {"tm_min = ", &tm::tm_min}, {"tm_hour = ", &tm::tm_hour},
    {"tm_mday = ", &tm::tm_mday}, {"tm_mon = ", &tm::tm_mon}, {"tm_year = ", &tm::tm_year},
    {"tm_wday = ", &tm::tm_wday}, {"tm_yday = ", &tm::tm_yday}, {"tm_isdst = ", &tm::tm_isdst}};
  for (const auto& line : lines)
    std::cerr << line.label << fields.*line.field << "\n";
  return std::cerr;
}

}
