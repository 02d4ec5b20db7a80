#include "core/extras/AngleStrings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>
#include "core/geodesy/Units.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"

namespace kelCore
{

namespace
{

const char MINUTE_MARK[] = "'";
const char SECOND_MARK[] = "\"";
const size_t MAX_PRECISION = 16;

/// Writes values in the stream's fixed format with a fixed number of decimals, whatever the C locale.
class FixedWriter
{
public:
  explicit FixedWriter(size_t precision)
    : precision_(static_cast<int>(precision))
  {
  }

  /// The value with the writer's decimals.
  std::string number(double value) const { return padded(value, 0); }

  /// The value with the writer's decimals, padded on the left with '0' to the width of a two-digit
  /// field (precision + 3 characters, 2 without decimals).
  std::string field(double value) const { return padded(value, precision_ == 0 ? 2 : precision_ + 3); }

private:
  std::string padded(double value, int width) const
  {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(precision_) << std::setfill('0') << std::setw(width) << value;
    return out.str();
  }

  int precision_;
};

/// A whole number of degrees or minutes as the 32-bit integer it is printed as; values outside
/// that range (and NaN) print as its smallest value.
std::string wholeNumber(double value)
{
  if (!(value >= static_cast<double>(INT_MIN) && value < -static_cast<double>(INT_MIN)))
    return std::to_string(INT_MIN);
  return std::to_string(static_cast<int>(value));
}

/// The field itself, or itself plus the half unit when the digits beyond the last printed one are
/// 5 or more, so that the field rounds half up at that decimal.
double roundedHalfUp(double field, double half, size_t precision)
{
  const double beyond = std::fmod(field * std::pow(10.0, static_cast<double>(precision + 1)), 10.0);
  return (beyond > 5.0 || std::fabs(beyond - 5.0) < 1e-6) ? field + half : field;
}

const Units* unitOf(GeodeticFormat format)
{
  switch (format)
  {
  case FMT_RADIANS:
    return &Units::RADIANS;
  case FMT_BAM:
    return &Units::BAM;
  case FMT_MIL:
    return &Units::MIL;
  case FMT_MILLIRADIANS:
    return &Units::MILLIRADIANS;
  default:
    return nullptr;
  }
}

std::string directionSuffix(char direction)
{
  return direction == 0 ? std::string() : std::string(" ") + direction;
}

/// Reads the degree, minute and second fields of getAngleFromDegreeString into `degrees`; false, with
/// `degrees` 0, when there is no field or a used field is no number. Out of line, so that a plain number,
/// the common text, needs no stack frame for the fields.
[[gnu::noinline]] bool readDegreeFields(std::string_view text, double& degrees)
{
  // Both the Latin-1 degree sign (0xB0) and the UTF-8 one (0xC2 0xB0) split fields; a carriage
  // return does not.
  static const std::string delimiters = " \t\n,:\xC2\xB0\xC2\xB0'\"NnEeSsWw";
  const double sign = text.find_first_of("SsWw-") == std::string::npos ? 1.0 : -1.0;
  const double scale[] = {1.0, 60.0, 3600.0};
  size_t used = 0;
  bool valid = true;
  double sum = 0.0;
  forEachToken(text, delimiters, true, [&](std::string_view token) {
    if (used == 3 || !valid)
      return;
    double value = 0.0;
    valid = isValidNumber(token, value, true);
    sum += std::fabs(value) / scale[used++];
  });
  degrees = 0.0;
  if (used == 0 || !valid)
    return false;
  degrees = sign * sum;
  return true;
}

}

std::string getDegreeSymbol(DegreeSymbolFormat format)
{
  switch (format)
  {
  case DEG_SYM_ASCII:
    return STR_DEGREE_SYMBOL_ASCII;
  case DEG_SYM_UNICODE:
    return STR_DEGREE_SYMBOL_UNICODE;
  case DEG_SYM_UTF8:
    return STR_DEGREE_SYMBOL_UTF8;
  default:
    return std::string();
  }
}

std::string getAngleString(double angle, GeodeticFormat format, bool numbersOnly, size_t precision,
  DegreeSymbolFormat degreeSymbol, char positiveDirection, char negativeDirection)
{
  precision = std::min(precision, MAX_PRECISION);
  double v = Units::RADIANS.convertTo(Units::DEGREES, angle);
  const bool negative = v < 0.0;
  std::string suffix = directionSuffix(negative ? negativeDirection : positiveDirection);
  if (negative)
    v = -v;
  std::string degreeMark;
  std::string minuteMark;
  std::string secondMark;
  if (numbersOnly)
    suffix.clear();
  else
  {
    degreeMark = getDegreeSymbol(degreeSymbol);
    minuteMark = MINUTE_MARK;
    secondMark = SECOND_MARK;
  }
  // A direction letter takes the place of the sign; both never appear together.
  const bool minus = negative && (numbersOnly || negativeDirection == 0);
  const std::string minusSign = minus ? "-" : "";
  const double half = 5.0 / std::pow(10.0, static_cast<double>(precision + 1));
  const FixedWriter writer(precision);

  std::string text;
  if (format == FMT_DEGREES_MINUTES)
  {
    double degrees = std::floor(v);
    double minutes = (v - degrees) * 60.0;
    if (std::fabs(minutes) <= 1e-8)
      minutes = 0.0;
    const double carried = minutes + half;
    double printed = 0.0;
    if (carried >= 60.0 || std::fabs(carried - 60.0) < 1e-6)
      degrees += 1.0;
    else
      printed = roundedHalfUp(minutes, half, precision);
    if (degrees == 360.0)
      degrees = 0.0;
    text = minusSign + wholeNumber(degrees) + degreeMark + " " + writer.field(printed) + minuteMark;
  }
  else if (format == FMT_DEGREES_MINUTES_SECONDS)
  {
    double degrees = std::floor(v);
    const double allMinutes = (v - degrees) * 60.0;
    double minutes = std::floor(allMinutes);
    double seconds = (allMinutes - minutes) * 60.0;
    if (seconds < 1e-8)
      seconds = 0.0;
    const double carried = seconds + half;
    double printed = 0.0;
    if (carried > 60.0 || std::fabs(carried - 60.0) < 1e-6)
    {
      minutes += 1.0;
      if (minutes >= 60.0)
      {
        degrees += 1.0;
        minutes = 0.0;
      }
    }
    else
      printed = roundedHalfUp(seconds, half, precision);
    if (degrees == 360.0)
      degrees = 0.0;
    std::string minuteText = wholeNumber(minutes);
    if (minuteText.size() < 2)
      minuteText.insert(0, 2 - minuteText.size(), '0');
    text = minusSign + wholeNumber(degrees) + degreeMark + " " + minuteText + minuteMark + " " +
      writer.field(printed) + secondMark;
  }
  else if (const Units* unit = unitOf(format))
    text = writer.number(Units::DEGREES.convertTo(*unit, minus ? -v : v));
  else
  {
    // A value that would round to 360, and any larger one, prints as 0.
    if (v + half > 360.0 || std::fabs(v + half - 360.0) < 1e-6)
      v = 0.0;
    text = writer.number(minus ? -v : v) + degreeMark;
  }
  return text + suffix;
}

std::string printLatitude(double latitude, GeodeticFormat format, bool numbersOnly, size_t precision,
  DegreeSymbolFormat degreeSymbol)
{
  double x = angFix(latitude, EXTENTS_MINUS_PI_TO_PI);
  if (x > HALF_PI)
    x = PI - x;
  else if (x < -HALF_PI)
    x = -PI - x;
  return getAngleString(x, format, numbersOnly, precision, degreeSymbol, 'N', 'S');
}

std::string printLongitude(double longitude, GeodeticFormat format, bool numbersOnly, size_t precision,
  DegreeSymbolFormat degreeSymbol)
{
  return getAngleString(angFix(longitude, EXTENTS_MINUS_PI_TO_PI), format, numbersOnly, precision, degreeSymbol,
    'E', 'W');
}

int getAngleFromDegreeString(std::string_view text, bool toRadians, double& angle)
{
  // Most angles are one plain number: the fields are read only when the text is no number.
  if (!isValidNumber(text, angle, true) && !readDegreeFields(text, angle))
    return 1;
  if (toRadians)
    angle *= DEG2RAD;
  return 0;
}

}
