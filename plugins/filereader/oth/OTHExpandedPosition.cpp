/*
 * Keeps an XPOS set as sixteen text fields and converts them to numbers only when asked. unpack
 * and packToString share one table, whose row order is the field order of the text, and the
 * setters write the form that the getters read. The time is split over two fields, the group and
 * the month with year, so both getTime methods check and read both. Position angles are radians,
 * heights metres (negative for a depth), and speeds are read back in metres per second. Nothing is
 * cached, so a getter sees whatever was stored last.
 */
#include "plugins/filereader/oth/OTHExpandedPosition.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <vector>
#include "core/time/Angle.h"
#include "core/time/Calendar.h"
#include "plugins/filereader/oth/OTHUtils.h"
#include "plugins/filereader/oth/SetFields.h"
#include "plugins/filereader/support/DateTime.h"
#include "utils/time/TimeString.h"

namespace OthLib
{

namespace
{

const FieldRule<OTHExpandedPosition> EXPANDED_POSITION_FIELDS[] = {
  {&OTHExpandedPosition::dateTimeGroup, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHExpandedPosition::monthYear, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHExpandedPosition::latLon, FieldRead::Required, MAY_END},
  {&OTHExpandedPosition::field4, OPTIONAL, MAY_END},
  {&OTHExpandedPosition::majorAxisBearing, OPTIONAL, MAY_END},
  {&OTHExpandedPosition::majorAxis, OPTIONAL, MAY_END},
  {&OTHExpandedPosition::minorAxis, OPTIONAL, MAY_END},
  {&OTHExpandedPosition::course, OPTIONAL, MAY_END},
  {&OTHExpandedPosition::speed, OPTIONAL, MAY_END},
  {&OTHExpandedPosition::altitude, OPTIONAL, MAY_END},
  {&OTHExpandedPosition::depth, OPTIONAL, MAY_END},
  {&OTHExpandedPosition::field12, OPTIONAL, MAY_END},
  {&OTHExpandedPosition::field13, OPTIONAL, MAY_END},
  {&OTHExpandedPosition::field14, OPTIONAL, MAY_END},
  {&OTHExpandedPosition::field15, OPTIONAL, MAY_END},
  {&OTHExpandedPosition::field16, OPTIONAL, FieldEnd::Last},
};

// The shortest group is ddhhmm, a zone letter and a check digit, 8 characters; the longest is
// ddhhmmss.t with the same two at the end, 12 characters.
const size_t MIN_GROUP_LENGTH = 8;
const size_t MAX_GROUP_LENGTH = 12;
// Three letters of month and two digits of year, such as JAN24.
const size_t MONTH_YEAR_LENGTH = 5;

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

/// Years since 1900 of the two-digit year: 00 to 89 are 2000 to 2089.
int yearsSince1900(int twoDigits)
{
  // 89 gives 189, the year 2089; 90 stays 90, the year 1990.
  return twoDigits <= 89 ? twoDigits + 100 : twoDigits;
}

/// Degrees, minutes and seconds to hundredths of an angle in radians, the hemisphere letter and the
/// check digit of the digits: 403000.00N7. A carry of the minutes raises the degrees to `maxDegrees` at most.
std::string angleText(double angle, const char* degreesFormat, char positive, char negative, int maxDegrees)
{
  // Wrapping to plus or minus half a turn comes first, so that the sign alone decides the
  // hemisphere: 270 degrees east prints as 90 west.
  double degrees = kelCore::angFix(angle, kelCore::EXTENTS_MINUS_PI_TO_PI) * kelCore::RAD2DEG;
  char hemisphere = positive;
  if (degrees < 0.0)
  {
    hemisphere = negative;
    degrees = -degrees;
  }
  int whole = static_cast<int>(degrees);
  const double fraction = degrees - whole;
  int minutes = static_cast<int>(fraction * 60.0);
  double seconds = (fraction - minutes * 0.016666666666666666) * 3600.0;
  // 59.995 seconds carry rather than print as 60.00.
  if (60.0 - seconds < 0.01)
  {
    ++minutes;
    seconds = 0.0;
    if (minutes > 59)
    {
      // Latitude 89 59 59.995 becomes 90 00 00.00, and the cap stops a carry from printing 91.
      // Longitude passes INT_MAX, so 179 can rise to 180.
      whole = std::min(whole + 1, maxDegrees);
      minutes = 0;
    }
  }
  const std::string digits =
    formatField(4, degreesFormat, whole) + formatField(4, "%02d", minutes) + formatField(8, "%05.2f", seconds);
  return digits + hemisphere + formatField(2, "%d", calcChecksum(digits));
}

/// Seconds of a latitude or longitude body: the two digits before a "." after the first character and the
/// decimals after it (hundredths, or tenths when there is one), else the last two characters.
double secondsOf(const std::string& body)
{
  const size_t point = body.find('.');
  if (point == std::string::npos || point == 0)
    return readNumber(textRight(body, 2));
  // The number of decimals sets their weight: 403015.5 gives 15 + 5/10 and 403015.25 gives 15 +
  // 25/100.
  const std::string decimals = body.substr(point + 1);
  return readNumber(textRight(body.substr(0, point), 2)) + readNumber(decimals) / (decimals.size() == 1 ? 10.0 : 100.0);
}

double angleOf(const std::string& body, size_t degreeDigits, double sign)
{
  // textMid counts from 1. With three degree digits, 0732430.00 splits into 73 degrees, 24 minutes
  // and 30 seconds, or 73.40833 degrees before the sign and the change to radians.
  return sign *
    (readInteger(textMid(body, 1, degreeDigits)) + readInteger(textMid(body, degreeDigits + 1, 2)) / 60.0 +
      secondsOf(body) / 3600.0) *
    kelCore::DEG2RAD;
}

/// Metres of a height or depth text: hundreds of feet (ALT), kilometres, metres, feet or fathoms.
double heightOf(const std::string& field)
{
  struct Unit
  {
    const char* text;
    bool numberAfter;  // the number follows the letter `at` rather than preceding it
    char at;
    double factor;  // metres of the unit
  };
  // The first match wins, so KM must stand before M, which it contains; otherwise 3KM would be
  // taken as metres. ALT120 reads the 120 after the T as hundreds of feet.
  static const Unit units[] = {{"ALT", true, 'T', HUNDREDS_OF_FEET_TO_METRES}, {"KM", false, 'K', 1000.0},
    {"M", false, 'M', 1.0}, {"FT", false, 'F', FEET_TO_METRES}, {"FH", false, 'F', FATHOMS_TO_METRES}};
  const std::string text = trimmed(field);
  for (const Unit& unit : units)
    if (text.find(unit.text) != std::string::npos)
      return readScaledNumber(unit.numberAfter ? textAfter(text, unit.at) : textBefore(text, unit.at), unit.factor);
  return 0.0;
}

}

int OTHExpandedPosition::unpack(const std::string& text)
{
  if (text.empty())
    return 1;
  SetFields fields(text);
  if (!fields.opens("XPOS"))
    return 1;
  return readFields(fields, *this, EXPANDED_POSITION_FIELDS, EndCheck::BeforeStoring) ? 0 : 1;
}

std::string OTHExpandedPosition::packToString() const
{
  return packFields("XPOS", *this, EXPANDED_POSITION_FIELDS);
}

void OTHExpandedPosition::setTime(double seconds, int referenceYear)
{
  // Fallback of day 01 at midnight, kept when the year is before 1900 or getTimeStruct throws;
  // monthYear then keeps its earlier value.
  dateTimeGroup = "01000000.0Z";
  if (referenceYear >= 1900)
  {
    try
    {
      const tm broken = kelCore::getTimeStruct(seconds, static_cast<unsigned int>(referenceYear - 1900));
      monthYear = getMonth(broken.tm_mon) + formatField(8, "%02d", referenceYear % 100);
      // Cut off, not rounded: 12.37 gives 123 and so tenth 3. Rounding up could need a carry into
      // seconds that are already split.
      const int tenths = static_cast<int>(static_cast<long long>(seconds * 10.0) % 10);
      dateTimeGroup = formatField(32, "%02d%02d%02d%02d.%dZ", broken.tm_mday, broken.tm_hour, broken.tm_min,
        broken.tm_sec, tenths);
    }
    catch (...)
    {
    }
  }
  // The digit is computed over the whole group, Z included, and is added to the fallback too,
  // because both getTime methods verify it before reading.
  dateTimeGroup += formatField(2, "%d", calcChecksum(dateTimeGroup));
}

// Gives seconds since 1 January of the year in monthYear. A valid result is never negative, so the
// negative values mark failures: -1 a wrong length, -2 a wrong check digit, -3 an exception while
// converting.
double OTHExpandedPosition::getTime() const
{
  // The length check must come first: the code below indexes character 6 and takes substrings
  // without further bounds checks.
  if (dateTimeGroup.size() < MIN_GROUP_LENGTH || dateTimeGroup.size() > MAX_GROUP_LENGTH ||
    monthYear.size() != MONTH_YEAR_LENGTH)
    return -1.0;
  if (!verifyChecksummedField(dateTimeGroup))
    return -2.0;
  try
  {
    const int year = yearsSince1900(readInteger(textRight(monthYear, 2)));
    tm start{};
    start.tm_year = year;
    start.tm_mday = 1;
    start.tm_wday = kelCore::getWeekDay(year, 0);

    tm at{};
    double tenths = 0.0;
    // The seventh character is a digit only when the group carries seconds; in the short form it
    // is the zone letter and the seconds stay 0.
    if (isDigit(dateTimeGroup[6]))
    {
      at.tm_sec = readInteger(textMid(dateTimeGroup, 7, 2));
      // A point without a digit after it adds no tenths.
      if (dateTimeGroup.size() > 9 && dateTimeGroup[8] == '.' && isDigit(dateTimeGroup[9]))
        tenths = 0.1 * (dateTimeGroup[9] - '0');
    }
    at.tm_min = readInteger(textMid(dateTimeGroup, 5, 2));
    at.tm_hour = readInteger(textMid(dateTimeGroup, 3, 2));
    at.tm_mday = readInteger(textMid(dateTimeGroup, 1, 2));
    at.tm_mon = UTILS::getMonthFromString(monthYear.substr(0, 3));
    at.tm_year = year;
    // The order matters: the day of the year needs month and day, and the weekday below needs the
    // day of the year.
    at.tm_yday = kelCore::getYearDay(at.tm_mon, at.tm_mday, year);
    at.tm_wday = kelCore::getWeekDay(year, at.tm_yday);
    // fabs makes the result independent of which argument is subtracted. JAN24 with 02000010.5Z
    // gives one day and 10.5 seconds, 86410.5.
    return tenths + std::fabs(kelCore::getTimeStructDifferenceInSeconds(start, at));
  }
  catch (...)
  {
    reportTimeFailure("OTHExpandedPosition", monthYear, dateTimeGroup);
  }
  return -3.0;
}

// Gives an absolute date and writes `output` only when it returns 0. Codes 1 and 2 match -1 and -2
// of the other getTime; 3 is a day, month, hour or minute out of range below, 4 a point with no
// digit after it, which the other method accepts, and 5 an exception.
int OTHExpandedPosition::getTime(DateTime& output) const
{
  if (dateTimeGroup.size() < MIN_GROUP_LENGTH || dateTimeGroup.size() > MAX_GROUP_LENGTH ||
    monthYear.size() != MONTH_YEAR_LENGTH)
    return 1;
  if (!verifyChecksummedField(dateTimeGroup))
    return 2;
  try
  {
    const int year = getReferenceYear();
    const int month = UTILS::getMonthFromString(monthYear.substr(0, 3));
    const int day = readInteger(textMid(dateTimeGroup, 1, 2));
    const int hour = readInteger(textMid(dateTimeGroup, 3, 2));
    const int minute = readInteger(textMid(dateTimeGroup, 5, 2));
    // A negative minute would turn into thousands of years ahead as an unsigned count.
    if (day <= 0 || month < 0 || hour < 0 || minute < 0)
      return 3;
    double seconds = 0.0;
    if (isDigit(dateTimeGroup[6]))
    {
      seconds = readInteger(textMid(dateTimeGroup, 7, 2));
      if (dateTimeGroup.size() > 9 && dateTimeGroup[8] == '.')
      {
        if (!isDigit(dateTimeGroup[9]))
          return 4;
        seconds += 0.1 * (dateTimeGroup[9] - '0');
      }
    }
    // Months count from 0 in the lookup and from 1 in DateTime, hence the + 1.
    output = DateTime(year, static_cast<unsigned int>(month + 1), static_cast<unsigned int>(day),
      static_cast<unsigned int>(hour), static_cast<unsigned int>(minute), seconds, 0.0, false);
    return 0;
  }
  catch (...)
  {
    reportTimeFailure("OTHExpandedPosition", monthYear, dateTimeGroup);
  }
  return 5;
}

int OTHExpandedPosition::getReferenceYear() const
{
  if (monthYear.size() != MONTH_YEAR_LENGTH)
    return -1;
  return 1900 + yearsSince1900(readInteger(textRight(monthYear, 2)));
}

void OTHExpandedPosition::setPosition(const double* lla)
{
  if (lla == nullptr)
    return;
  latLon = "LL:" + angleText(lla[0], "%02d", 'N', 'S', 90) + "-" + angleText(lla[1], "%03d", 'E', 'W', INT_MAX);
  const std::string height = formatField(16, "%7.1lfM", std::fabs(lla[2]));
  // The sign is carried by the choice of field, so the text holds the absolute value. The other
  // field must be cleared: getPosition looks at altitude first, and an old one would hide a new
  // depth. Zero counts as an altitude.
  if (lla[2] >= 0.0)
  {
    altitude = height;
    depth.clear();
  }
  else
  {
    depth = height;
    altitude.clear();
  }
}

int OTHExpandedPosition::getPosition(double* lla) const
{
  if (lla == nullptr)
    return 1;
  // Cleared before any check, so a refused text leaves zeros and not the caller's old values.
  lla[0] = lla[1] = lla[2] = 0.0;
  if (latLon.find("LL:") == std::string::npos)
    return 1;
  // Hemispheres are letters, never signs, so the one hyphen separates latitude from longitude and
  // any other count of parts is refused.
  const std::vector<std::string> parts = tokens(latLon, "-");
  if (parts.size() != 2 || !verifyChecksummedField(parts[0]) || !verifyChecksummedField(parts[1]))
    return 1;

  const bool south = parts[0].find('S') != std::string::npos;
  // Only the latitude part carries the LL: prefix. Cutting at the hemisphere letter also drops the
  // check digit behind it, leaving just the digits for angleOf.
  lla[0] = angleOf(textBefore(textAfter(trimmed(parts[0]), ':'), south ? 'S' : 'N'), 2, south ? -1.0 : 1.0);
  const bool east = parts[1].find('E') != std::string::npos;
  lla[1] = angleOf(textBefore(trimmed(parts[1]), east ? 'E' : 'W'), 3, east ? 1.0 : -1.0);

  // An altitude takes precedence over a depth; with neither, the height stays 0.
  if (!altitude.empty())
    lla[2] = heightOf(altitude);
  else if (!depth.empty())
    lla[2] = -heightOf(depth);
  return 0;
}

void OTHExpandedPosition::setCourse(double courseAngle)
{
  course = courseText(courseAngle);
}

double OTHExpandedPosition::getCourse() const
{
  return courseOf(course);
}

void OTHExpandedPosition::setSpeed(double speedValue)
{
  setSpeedText(speedValue, "KTS", speed);
}

double OTHExpandedPosition::getSpeed() const
{
  // Without a unit the speed is in kilometres per hour.
  const bool knots = speed.find("KTS") != std::string::npos;
  // The separators cut the unit off the number: 36KPH leaves 36, which is 10 metres per second. A
  // lone K is cut off as well and read as kilometres per hour.
  const char* separators = knots ? "KTS" : (speed.find("KPH") != std::string::npos ? "KPH" : "K");
  const std::vector<std::string> parts = tokens(speed, separators);
  return parts.empty() ? 0.0 : readScaledNumber(parts.front(), knots ? KNOTS_TO_MPS : KPH_TO_MPS);
}

int OTHExpandedPosition::getUncertaintyEllipse(double& majorAxisValue, double& minorAxisValue, double& bearing) const
{
  // The set holds bearing, major axis, minor axis in that order, but the helper takes the bearing
  // last.
  return uncertaintyEllipse(majorAxis, minorAxis, majorAxisBearing, false, majorAxisValue, minorAxisValue, bearing);
}

}
