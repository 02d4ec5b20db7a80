/*
 * Supplies the shared conversions behind the OTH sets: cutting text, reading and formatting
 * numbers, check digits, date-time groups, positions, ellipse axes and line folding. Decoders test
 * length and check digit first, then cut out the digits and scale them to radians or metres.
 * Number reading and formatting use the C locale, so a decimal comma in the user's settings cannot
 * alter a message. An unreadable number becomes 0, while structural errors come back as codes.
 */
#include "plugins/filereader/oth/OTHUtils.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <ctype.h>
#include <iostream>
#include <locale.h>
#include "core/time/Angle.h"
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "plugins/filereader/support/DateTime.h"
#include "utils/text/CLocale.h"
#include "utils/time/TimeString.h"
// Last: the toolkit defines macros (PI among them) that would clash with the names above.
#include <fox-1.6/fx.h>

namespace OthLib
{

// Indexed by a month counted from 0, as in `tm_mon`.
const char* const MONTHS[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

namespace
{

// The length is passed along, so the text is not cut at an embedded zero byte.
FX::FXString toFox(const std::string& text)
{
  return FX::FXString(text.data(), static_cast<FX::FXint>(text.size()));
}

std::string fromFox(const FX::FXString& text)
{
  return std::string(text.text(), static_cast<size_t>(text.length()));
}

// Compares characters directly: unlike the C library's isdigit it ignores the locale and accepts a
// negative char.
bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

bool contains(const std::string& text, const char* sought)
{
  return text.find(sought) != std::string::npos;
}

/// Degrees, minutes and seconds of an angle text as the position fields give them, in radians.
double angleOf(const std::string& degrees, const std::string& minutes, const std::string& seconds, double sign)
{
  // The sign covers the whole sum, so the parts are given without one. Empty seconds read as 0:
  // "28", "38" and "" give 28.633 degrees.
  return sign * (readNumber(degrees) + readNumber(minutes) / 60.0 + readNumber(seconds) / 3600.0) * kelCore::DEG2RAD;
}

/// The start of the next line of a folded set: a position above 0 where a run of "/" begins, at
/// most NETWORK_LINE_LENGTH when there is one, else the first one after it; npos when there is none.
size_t lineBreak(const std::string& rest)
{
  // The search includes the index NETWORK_LINE_LENGTH itself, since a "/" there still leaves a
  // line of exactly that length before it.
  size_t position = rest.rfind('/', NETWORK_LINE_LENGTH);
  if (position != std::string::npos)
  {
    // Moves back to the start of the run, so that the slashes around empty fields stay together on
    // the next line.
    while (position > 0 && rest[position - 1] == '/')
      --position;
    // After a fold the rest begins with "/". Breaking at 0 again would cut off nothing and the
    // caller's loop would never end.
    if (position > 0)
      return position;
  }
  // No break within the line: the text goes on unbroken to the next run of "/".
  for (size_t next = 1; next < rest.size(); ++next)
    if (rest[next] == '/' && rest[next - 1] != '/')
      return next;
  return std::string::npos;
}

}

std::string trimmed(const std::string& text)
{
  FX::FXString fox = toFox(text);
  return fromFox(fox.trim());
}

// Gives the whole text when `c` does not occur.
std::string textBefore(const std::string& text, char c)
{
  return fromFox(toFox(text).before(c));
}

// Gives an empty text when `c` does not occur.
std::string textAfter(const std::string& text, char c)
{
  return fromFox(toFox(text).after(c));
}

// Positions count from 1: textMid("051430Z3", 3, 2) is "14". A start outside the text gives an
// empty result where substr could throw, and a count past the end is clipped.
std::string textMid(const std::string& text, size_t first, size_t count)
{
  if (first < 1 || first > text.size())
    return std::string();
  return text.substr(first - 1, count);
}

std::string textRight(const std::string& text, size_t count)
{
  // The comparison comes first because the subtraction would wrap around for a count larger than
  // the text.
  return count >= text.size() ? text : text.substr(text.size() - count);
}

size_t characterCount(const std::string& text)
{
  return static_cast<size_t>(toFox(text).count());
}

// Each character of `separators` separates by itself, and a run of them counts as one, so no token
// is empty: "A//B" split at "/" gives two.
std::vector<std::string> tokens(const std::string& text, const char* separators)
{
  std::vector<std::string> result;
  size_t start = text.find_first_not_of(separators);
  while (start != std::string::npos)
  {
    const size_t end = text.find_first_of(separators, start);
    result.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? end : text.find_first_not_of(separators, end);
  }
  return result;
}

double readNumber(const std::string& text)
{
  // Only the decimal form is a number of a field: strtod alone would also take a hexadecimal
  // number, an infinity or a NaN, so that a damaged field such as ALT0X10 or ALTINF would give a
  // height far off or none at all. A decimal past the range of a double, such as 1E999, is refused
  // as an infinity is.
  const char* const start = text.c_str();
  const char* end = start;
  // The cast is needed because a negative char is not a valid argument here. This loop and those
  // below stop at the terminating zero, which is neither space nor digit.
  while (isspace_l(static_cast<unsigned char>(*end), UTILS::cLocale()))
    ++end;
  if (*end == '+' || *end == '-')
    ++end;
  const char* const mantissa = end;
  while (isDigit(*end))
    ++end;
  // Digits on both sides of the point are counted together, so "5." and ".5" are numbers but "."
  // alone is not.
  size_t digits = static_cast<size_t>(end - mantissa);
  if (*end == '.')
  {
    const char* const fraction = ++end;
    while (isDigit(*end))
      ++end;
    digits += static_cast<size_t>(end - fraction);
  }
  if (digits == 0)
    return 0.0;
  if (*end == 'e' || *end == 'E')
  {
    const char* exponent = end + 1;
    if (*exponent == '+' || *exponent == '-')
      ++exponent;
    // An E belongs to the number only if a digit follows, with or without a sign; "12E" reads as
    // 12.
    if (isDigit(*exponent))
    {
      end = exponent;
      while (isDigit(*end))
        ++end;
    }
  }
  // Only the scanned part is converted: of "0X10" that is "0", so the hexadecimal form never
  // reaches strtod.
  const double value = strtod_l(std::string(start, end).c_str(), nullptr, UTILS::cLocale());
  return std::isfinite(value) ? value : 0.0;
}

double readScaledNumber(const std::string& text, double factor)
{
  const double value = readNumber(text) * factor;
  // Two finite factors can still overflow, as 1E308 times 1852 does, so the product is tested
  // again.
  return std::isfinite(value) ? value : 0.0;
}

int readInteger(const std::string& text)
{
  // Text without a leading number gives 0. A long may be wider than an int, hence the clamping
  // before the cast.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX)
    return INT_MAX;
  if (value < INT_MIN)
    return INT_MIN;
  return static_cast<int>(value);
}

std::string formatField(size_t bufferSize, const char* format, ...)
{
  // At least one byte is needed for the terminator. Longer output is cut to one character less
  // than the buffer size.
  std::vector<char> buffer(bufferSize > 0 ? bufferSize : 1, '\0');
  // Switches the locale of this thread only. It must be restored before returning, or later
  // formatting in the thread would change.
  const locale_t previous = uselocale(UTILS::cLocale());
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
  va_end(arguments);
  uselocale(previous);
  return std::string(buffer.data());
}

void reportTimeFailure(const std::string& setName, const std::string& month, const std::string& dateTimeGroup)
{
  try
  {
    // Rethrows the exception being handled in order to learn its type, so this function may be
    // called only from within a catch block; elsewhere the program would terminate.
    throw;
  }
  catch (const kelCore::TimeException& exception)
  {
    std::cerr << "Caught time exception while processing time from " << setName << ": " << exception.message()
              << std::endl;
  }
  catch (...)
  {
    std::cerr << "Caught unknown exception while processing time from " << setName << "." << std::endl;
  }
  std::cerr << "   MD=" << month << "  TIME=" << dateTimeGroup << std::endl;
}

std::string courseText(double course)
{
  // Wrapping to a full circle makes a westward -90 degrees "270.0T".
  return formatField(32, "%0.1fT", kelCore::angFix(course, kelCore::EXTENTS_ZERO_TO_TWO_PI) * kelCore::RAD2DEG);
}

double courseOf(const std::string& field)
{
  const std::vector<std::string> parts = tokens(field, "T");
  return parts.empty() ? 0.0 : readScaledNumber(parts.front(), kelCore::DEG2RAD);
}

void setSpeedText(double speed, const char* unit, std::string& field)
{
  const double knots = speed * MPS_TO_KNOTS;
  // At or above the limit the field keeps its earlier text; a NaN fails the comparison too and
  // also leaves it alone.
  if (knots < MAX_WRITTEN_KNOTS)
    field = formatField(32, "%0.1f%s", knots, unit);
}

int uncertaintyEllipse(const std::string& majorField, const std::string& minorField, const std::string& bearingField,
  bool nauticalMilesOnly, double& majorAxis, double& minorAxis, double& bearing)
{
  if (majorField.empty() || minorField.empty())
    return 2;
  const double major = getAxisM(majorField, nauticalMilesOnly);
  // Written as a negation so that a NaN is refused along with the negative codes of getAxisM.
  if (!(major >= 0.0))
    return 3;
  const double minor = getAxisM(minorField, nauticalMilesOnly);
  if (!(minor >= 0.0))
    return 4;
  // A missing bearing is given -1 so that it takes the same path as an unreadable one.
  double angle = bearingField.empty() ? -1.0 : getMajorAxisBearing(bearingField);
  if (!(angle >= 0.0))
  {
    // Without a bearing only a circle is an ellipse.
    if (!(std::fabs(major - minor) < 0.0001))
      return 5;
    angle = 0.0;
  }
  // The outputs are assigned only after every check, so a refused ellipse leaves the caller's
  // values untouched.
  majorAxis = major;
  minorAxis = minor;
  bearing = angle;
  return 0;
}

size_t tokenCount(const std::string& text)
{
  return tokens(text, "/").size();
}

std::string getMonth(int month)
{
  // Values outside 0 to 11 are clamped, so the table is never read out of bounds: -1 gives "JAN",
  // 12 gives "DEC".
  if (month <= 0)
    return MONTHS[0];
  if (month >= 11)
    return MONTHS[11];
  return MONTHS[month];
}

int setDateTimeGroup(double seconds, int referenceYear, std::string& dateTimeGroup, std::string& month)
{
  // A year before 1900 has no breakdown either.
  if (referenceYear >= 1900)
  {
    try
    {
      const tm broken = kelCore::getTimeStruct(seconds, static_cast<unsigned int>(referenceYear - 1900));
      month = getMonth(broken.tm_mon);
      dateTimeGroup = formatField(32, "%02d%02d%02dZ", broken.tm_mday, broken.tm_hour, broken.tm_min);
      return 0;
    }
    catch (...)
    {
    }
  }
  // Both texts are set together, so a failure after `month` was stored cannot leave a mixed pair.
  dateTimeGroup = "010000Z";
  month = "JAN";
  return 1;
}

void setChecksummedDateTimeGroup(double seconds, int referenceYear, std::string& dateTimeGroup, std::string& month)
{
  // The result code can be ignored because the fallback group is complete as well; it gets its own
  // digit and becomes "010000Z1".
  setDateTimeGroup(seconds, referenceYear, dateTimeGroup, month);
  dateTimeGroup += static_cast<char>('0' + calcChecksum(dateTimeGroup));
}

// Letters and points are skipped: "2838N" adds up to 21 and gives 1.
int calcChecksum(const std::string& text)
{
  int sum = 0;
  for (const char c : text)
    if (isDigit(c))
      sum += c - '0';
  return sum % 10;
}

bool verifyChecksummedField(const std::string& field)
{
  if (field.empty() || !isDigit(field.back()))
    return false;
  // The last digit is left out of the sum it is compared with: "051430Z3" is checked as "051430Z",
  // whose sum 13 ends in 3.
  return field.back() - '0' == calcChecksum(field.substr(0, field.size() - 1));
}

int getTime(const std::string& dateTimeGroup, const std::string& month, DateTime& output)
{
  if (dateTimeGroup.size() != 8 || month.size() != 3)
    return 1;
  if (!verifyChecksummedField(dateTimeGroup))
    return 2;
  try
  {
    const int year = kelCore::currentYear();
    const int monthIndex = UTILS::getMonthFromString(month);
    const int day = readInteger(textMid(dateTimeGroup, 1, 2));
    const int hour = readInteger(textMid(dateTimeGroup, 3, 2));
    const int minute = readInteger(textMid(dateTimeGroup, 5, 2));
    // A negative minute would turn into thousands of years ahead as an unsigned count.
    if (day <= 0 || hour < 0 || minute < 0)
      return 3;
    // The month index counts from 0, as in MONTHS, while this constructor is given months from 1.
    output = DateTime(year, static_cast<unsigned int>(monthIndex + 1), static_cast<unsigned int>(day),
      static_cast<unsigned int>(hour), static_cast<unsigned int>(minute), 0.0, 0.0, false);
    return 0;
  }
  catch (...)
  {
    reportTimeFailure("OTHPosition", month, dateTimeGroup);
  }
  return 3;
}

int getPositionLLA(double* lla, const std::string& latitude, const std::string& longitude,
  const std::string& altitude)
{
  if (lla == nullptr)
    return 1;
  if (latitude.empty() || longitude.empty())
    return 2;
  if (!verifyChecksummedField(latitude) || !verifyChecksummedField(longitude))
    return 3;

  // A latitude without an S is taken as north; below, a longitude without an E is taken as west.
  const bool south = contains(latitude, "S");
  const std::string latitudeBody = textBefore(trimmed(latitude), south ? 'S' : 'N');
  // Eight characters mean that seconds are present: "283800N1" has two digits each for degrees,
  // minutes and seconds, then the letter and check digit. The shorter "2838N1" has none. Longitude
  // has one more degree digit, hence 9.
  lla[0] = angleOf(textMid(latitudeBody, 1, 2), textMid(latitudeBody, 3, 2),
    latitude.size() == 8 ? textRight(latitudeBody, 2) : std::string(), south ? -1.0 : 1.0);

  const bool east = contains(longitude, "E");
  const std::string longitudeBody = textBefore(trimmed(longitude), east ? 'E' : 'W');
  lla[1] = angleOf(textMid(longitudeBody, 1, 3), textMid(longitudeBody, 4, 2),
    longitude.size() == 9 ? textRight(longitudeBody, 2) : std::string(), east ? 1.0 : -1.0);

  // An "ALT" field counts hundreds of feet upwards, so "ALT98" is 9800 feet or about 2987 m.
  // Otherwise the number is a depth in feet: "32FT" gives about -9.75 m.
  if (altitude.empty())
    lla[2] = 0.0;
  else if (contains(altitude, "ALT"))
    lla[2] = readScaledNumber(textAfter(trimmed(altitude), 'T'), HUNDREDS_OF_FEET_TO_METRES);
  else
    lla[2] = -readScaledNumber(textBefore(trimmed(altitude), 'F'), FEET_TO_METRES);
  return 0;
}

double getAxisM(const std::string& axis, bool nauticalMilesOnly)
{
  if (axis.size() < 2 || axis.size() > 9)
    return -1.0;
  // The check digit is optional and recognised by a digit at the end: "12.5NM" passes as it is,
  // "12.5NM8" must match its sum of 8.
  if (isDigit(axis.back()) && !verifyChecksummedField(axis))
    return -2.0;

  struct Unit
  {
    const char* text;
    char numberEnd;
    double factor;
  };
  // The order matters because the first unit found in the text wins: "M" also occurs in "NM" and
  // "KM", and "2KYD" contains both "KY" and "YD".
  static const Unit units[] = {
    {"NM", 'N', 1852.0}, {"KM", 'K', 1000.0}, {"M", 'M', 1.0}, {"FT", 'F', FEET_TO_METRES},
    {"KY", 'K', 914.39999861}, {"YD", 'Y', 0.91439997}};
  for (const Unit& unit : units)
  {
    if (contains(axis, unit.text))
      return readScaledNumber(textBefore(trimmed(axis), unit.numberEnd), unit.factor);
    // Reached first after the nautical mile entry has failed, so that entry must stay at the head
    // of the table.
    if (nauticalMilesOnly)
      return -3.0;
  }
  return -4.0;
}

double getMajorAxisBearing(const std::string& bearing)
{
  // Four to six characters cover forms from "045T" to "045.0T".
  if (bearing.size() < 4 || bearing.size() > 6)
    return -1.0;
  if (!contains(bearing, "T"))
    return -2.0;
  return readScaledNumber(textBefore(trimmed(bearing), 'T'), kelCore::DEG2RAD);
}

std::string formatMessageForNetwork(const std::string& text)
{
  std::string result;
  std::string rest = text;
  while (rest.size() > NETWORK_LINE_LENGTH)
  {
    const size_t position = lineBreak(rest);
    if (position == std::string::npos)
      break;
    // The "/" at the break stays in the rest and opens the next line. As the position is above 0,
    // the rest shrinks on every pass and the loop ends.
    result.append(rest, 0, position).append("\n");
    rest.erase(0, position);
  }
  // The last line gets its line end too, so even an empty text yields a single newline.
  return result.append(rest).append("\n");
}

}
