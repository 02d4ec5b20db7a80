/*
 * Holds a reported position as text and converts single fields only when a getter or setter is
 * called. Reading and writing the whole set go through one field table, while the number, checksum
 * and unit rules come from the shared OTH helpers. Because unpack stores text without decoding it,
 * a damaged value shows up only in the result of the getter that needs it.
 */
#include "plugins/filereader/oth/OTHPosition.h"

#include <cmath>
#include <ctime>
#include "core/time/Angle.h"
#include "core/time/Calendar.h"
#include "plugins/filereader/oth/OTHUtils.h"
#include "plugins/filereader/oth/SetFields.h"
#include "utils/time/TimeString.h"

namespace OthLib
{

namespace
{

// The row with the null member stands for position 13: it has no field here but must keep its
// place, or fields 14 to 17 would shift by one.
const FieldRule<OTHPosition> POSITION_FIELDS[] = {
  {&OTHPosition::time, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHPosition::month, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHPosition::latitude, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHPosition::longitude, FieldRead::Required, MAY_END},
  {&OTHPosition::field5, OPTIONAL, MAY_END},
  {&OTHPosition::majorAxisBearing, OPTIONAL, MAY_END},
  {&OTHPosition::majorAxis, OPTIONAL, MAY_END},
  {&OTHPosition::minorAxis, OPTIONAL, MAY_END},
  {&OTHPosition::course, OPTIONAL, MAY_END},
  {&OTHPosition::speed, OPTIONAL, MAY_END},
  {&OTHPosition::altitude, OPTIONAL, MAY_END},
  {&OTHPosition::field12, OPTIONAL, MAY_END},
  {nullptr, FieldRead::Skipped, MAY_END},
  {&OTHPosition::field14, OPTIONAL, MAY_END},
  {&OTHPosition::field15, OPTIONAL, MAY_END},
  {&OTHPosition::field16, OPTIONAL, MAY_END},
  {&OTHPosition::field17, OPTIONAL, FieldEnd::Last},
};

/// Degrees and whole minutes of an angle in radians, with the hemisphere letter, then the check digit.
std::string angleText(double angle, const char* digitsFormat, char positive, char negative)
{
  // The angle is wrapped first, so a longitude of 3.5 radians (200.5 degrees) becomes -159.46
  // degrees and is written "15927W4".
  const double degrees = kelCore::angFix(angle, kelCore::EXTENTS_MINUS_PI_TO_PI) * kelCore::RAD2DEG;
  const double magnitude = std::fabs(degrees);
  const int whole = static_cast<int>(magnitude);
  // Minutes are cut off, not rounded, so they stay at 59 or less; rounding 59.7 would give 60. An
  // angle of 0.5 radians is 28.648 degrees, hence 28 degrees, 38 minutes and the text "2838N1".
  const int minutes = static_cast<int>((magnitude - whole) * 60.0);
  std::string text = formatField(32, digitsFormat, whole, minutes) + (degrees >= 0.0 ? positive : negative);
  return text + std::to_string(calcChecksum(text));
}

}

int OTHPosition::unpack(const std::string& text)
{
  if (text.empty())
    return 1;
  SetFields fields(text);
  if (!fields.opens("POS"))
    return 2;
  return readFields(fields, *this, POSITION_FIELDS, EndCheck::BeforeStoring) ? 0 : 1;
}

std::string OTHPosition::packToString() const
{
  return packFields("POS", *this, POSITION_FIELDS);
}

void OTHPosition::setTime(double seconds, int referenceYear)
{
  setChecksummedDateTimeGroup(seconds, referenceYear, time, month);
}

double OTHPosition::getTime() const
{
  // Eight characters are two digits each for day, hour and minute, the letter Z and the check
  // digit, as in "051430Z3".
  if (time.size() != 8 || month.size() != 3)
    return -1.0;
  if (!verifyChecksummedField(time))
    return -2.0;
  try
  {
    const int year = kelCore::currentYear();
    tm start{};
    start.tm_year = year - 1900;
    start.tm_mday = 1;
    tm at = start;
    at.tm_mday = readInteger(textMid(time, 1, 2));
    at.tm_hour = readInteger(textMid(time, 3, 2));
    at.tm_min = readInteger(textMid(time, 5, 2));
    at.tm_mon = UTILS::getMonthFromString(month);
    at.tm_yday = kelCore::getYearDay(at.tm_mon, at.tm_mday, year - 1900);
    // Both times lie in the same year, so the difference is the time since its start. Taking the
    // magnitude keeps a valid result from being negative, because negative values are the error
    // codes.
    return std::fabs(kelCore::getTimeStructDifferenceInSeconds(start, at));
  }
  catch (...)
  {
    reportTimeFailure("OTHPosition", month, time);
  }
  return -3.0;
}

int OTHPosition::getTime(DateTime& output) const
{
  // The namespace must be named: a plain getTime would find only the members of this class.
  return OthLib::getTime(time, month, output);
}

void OTHPosition::setPosition(const double* lla)
{
  if (lla == nullptr)
    return;
  latitude = angleText(lla[0], "%02d%02d", 'N', 'S');
  longitude = angleText(lla[1], "%03d%02d", 'E', 'W');
  const double feet = lla[2] * METRES_TO_FEET;
  // Heights from zero up are written in hundreds of feet, depths in single feet: 3000 m is 9842
  // feet and gives "ALT98", -10 m gives "32FT". Truncating first stops the format from rounding
  // up.
  if (feet >= 0.0)
    altitude = formatField(64, "ALT%.0f", std::trunc(feet * 0.01));
  else
    altitude = formatField(64, "%.0fFT", std::trunc(-feet));
}

int OTHPosition::getPosition(double* lla) const
{
  return getPositionLLA(lla, latitude, longitude, altitude);
}

void OTHPosition::setCourse(double courseAngle)
{
  course = courseText(courseAngle);
}

double OTHPosition::getCourse() const
{
  return courseOf(course);
}

void OTHPosition::setSpeed(double speedValue)
{
  setSpeedText(speedValue, "K", speed);
}

double OTHPosition::getSpeed() const
{
  if (speed.find('K') == std::string::npos)
    return 0.0;
  const std::vector<std::string> parts = tokens(speed, "K");
  // A field holding nothing but "K" yields no token, so the list must be tested before its first
  // element is taken.
  return parts.empty() ? 0.0 : readScaledNumber(parts.front(), KNOTS_TO_MPS);
}

int OTHPosition::getUncertaintyEllipse(double& majorAxisValue, double& minorAxisValue, double& bearing) const
{
  // The flag limits both axes to nautical miles; any other unit counts as unreadable.
  return uncertaintyEllipse(majorAxis, minorAxis, majorAxisBearing, true, majorAxisValue, minorAxisValue, bearing);
}

}
