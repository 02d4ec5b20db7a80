/*
 * Turns numbers, angles and times into display text by reading the bound context, converting the
 * value to the chosen units and writing it with the matching precision. Distances, altitudes,
 * speeds, angles and generic numbers end in formatDouble_, while latitudes and longitudes go to
 * the geodetic print functions and times to the formatter registry. Azimuths and positional
 * altitudes first pass through the context's datum converter in the raw methods. Angles, lengths
 * and speeds come in as radians, metres and metres per second.
 */
#include "core/time/UnitContextFormatter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include "core/extras/DatumConvert.h"
#include "core/geodesy/Units.h"
#include "core/geodesy/Vec3.h"
#include "core/text/StringUtils.h"
#include "core/time/Calendar.h"
#include "core/time/Seconds.h"
#include "core/time/TimeStamp.h"
#include "core/time/UnitContext.h"

namespace kelCore
{

// Keeps the bare pointer without taking ownership; the formatting methods dereference it
// unchecked, so it must not be null.
UnitContextFormatter::UnitContextFormatter(const UnitContext* context)
  : context_(context)
{
}

std::string UnitContextFormatter::formatRGBA_(unsigned short red, unsigned short green, unsigned short blue,
  unsigned short alpha)
{
  static const char DIGITS[] = "0123456789abcdef";
  std::string text = "0x";
  for (const unsigned short component : {red, green, blue, alpha})
  {
    // The clamp keeps both digit indexes within 0 to 15: 300 becomes 255 and prints as "ff", and
    // 171 gives 10 and 11, printed as "ab".
    const unsigned int limited = std::min<unsigned int>(component, 255);
    text += DIGITS[limited >> 4];
    text += DIGITS[limited & 0xF];
  }
  return text;
}

std::string UnitContextFormatter::formatDouble_(double value, int precision)
{
  std::string text = buildString("", value, 0, static_cast<size_t>(precision < 0 ? 0 : precision), "", false, 1e15,
    DBL_MIN);
  // Drops the sign only if nothing but zeros follows "-0" and the decimal point: "-0.000" becomes
  // "0.000" and "-0" becomes "0", while "-0.500" keeps its sign because of the 5.
  const size_t minus = text.find("-0");
  if (minus != std::string::npos &&
    (minus + 3 >= text.size() || text.find_first_not_of('0', minus + 3) == std::string::npos))
    text.erase(minus, 1);
  return text;
}

int UnitContextFormatter::geodeticPrecision_(unsigned int precision, GeodeticFormat format) const
{
  // Signed arithmetic lets the difference fall below zero, where it is cut to 0. A precision of 6
  // gives 4 places for minutes and 2 for seconds; a precision of 3 gives 0 for seconds.
  const int places = static_cast<int>(precision);
  const int fewer = format == FMT_DEGREES_MINUTES ? 2 : (format == FMT_DEGREES_MINUTES_SECONDS ? 4 : 0);
  return std::max(0, places - fewer);
}

std::string UnitContextFormatter::formatLatitude(double latitude, DegreeSymbolFormat degreeSymbol,
  bool numbersOnly) const
{
  const GeodeticFormat format = context_->geodeticFormat();
  return printLatitude(latitude, format, numbersOnly,
    static_cast<size_t>(geodeticPrecision_(context_->geodeticPrecision(), format)), degreeSymbol);
}

std::string UnitContextFormatter::formatLongitude(double longitude, DegreeSymbolFormat degreeSymbol,
  bool numbersOnly) const
{
  const GeodeticFormat format = context_->geodeticFormat();
  return printLongitude(longitude, format, numbersOnly,
    static_cast<size_t>(geodeticPrecision_(context_->geodeticPrecision(), format)), degreeSymbol);
}

std::string UnitContextFormatter::formatAngle(double angle, AngleExtents extents, DegreeSymbolFormat degreeSymbol) const
{
  double value = angFix(angle, extents);
  // Without this step an angle a rounding error short of a full turn would print as 360.000
  // degrees rather than 0.000. The tolerance is in radians, about 0.00006 degrees, and does not
  // depend on the precision.
  if (extents == EXTENTS_ZERO_TO_TWO_PI && std::fabs(value - TWO_PI) < 1e-6)
    value = 0.0;
  const Units& units = context_->angleUnits();
  const std::string suffix = units == Units::DEGREES ? getDegreeSymbol(degreeSymbol) : std::string();
  return formatDouble_(Units::RADIANS.convertTo(units, value), static_cast<int>(context_->anglePrecision())) + suffix;
}

std::string UnitContextFormatter::formatAzimuth(const Vec3& position, const TimeStamp& time, double azimuth,
  CoordinateSystem system, double userOffset, DegreeSymbolFormat degreeSymbol) const
{
  // The correction can push the azimuth out of the range of one turn, so the result is brought
  // back into it: -0.1 radians prints as 354.270 in degrees with 3 decimals.
  return formatAngle(rawAzimuth(position, time, azimuth, system, userOffset), EXTENTS_ZERO_TO_TWO_PI, degreeSymbol);
}

std::string UnitContextFormatter::formatDistance(double distance) const
{
  return formatDouble_(Units::METERS.convertTo(context_->distanceUnits(), distance),
    static_cast<int>(context_->distancePrecision()));
}

std::string UnitContextFormatter::formatAltitude(double altitude) const
{
  return formatDouble_(Units::METERS.convertTo(context_->altitudeUnits(), altitude),
    static_cast<int>(context_->altitudePrecision()));
}

std::string UnitContextFormatter::formatAltitude(const Vec3& position, const TimeStamp& time, CoordinateSystem system,
  double userOffset, VerticalDatum datum) const
{
  return formatAltitude(rawAltitude(position, time, system, userOffset, datum));
}

std::string UnitContextFormatter::formatSpeed(double speed) const
{
  return formatDouble_(Units::METERS_PER_SECOND.convertTo(context_->speedUnits(), speed),
    static_cast<int>(context_->speedPrecision()));
}

std::string UnitContextFormatter::formatTime(double seconds) const
{
  // Any negative time stands for data without a time; zero is already a real time, at the start of
  // the reference year.
  if (seconds < 0.0)
    return "Static";
  return formatTime(TimeStamp(context_->referenceYear(), Seconds(seconds)));
}

std::string UnitContextFormatter::formatTime(const TimeStamp& time) const
{
  // Only the stamp to be printed is shifted; the reference year is passed on unchanged.
  const TimeStamp shown =
    context_->timeZone() == TIMEZONE_LOCAL ? time + Seconds(localOffsetFromUtc(time), 0) : time;
  return registry_.toString(context_->timeFormat(), shown, context_->referenceYear(),
    static_cast<unsigned short>(context_->timePrecision()));
}

std::string UnitContextFormatter::formatDouble(double value) const
{
  return formatDouble_(value, static_cast<int>(context_->genericPrecision()));
}

std::string UnitContextFormatter::formatRGBA(unsigned short red, unsigned short green, unsigned short blue,
  unsigned short alpha) const
{
  return formatRGBA_(red, green, blue, alpha);
}

double UnitContextFormatter::rawAzimuth(const Vec3& position, const TimeStamp& time, double azimuth,
  CoordinateSystem system, double userOffset) const
{
  const std::shared_ptr<DatumConvert> convert = context_->datumConvert();
  // A context may return no converter, and the azimuth then stays relative to true north.
  // UnitContextAdapter does not lead here, since it replaces null.
  if (!convert)
    return azimuth;
  return convert->convertMagneticDatum(position, time, azimuth, system, MAGVAR_TRUE, context_->magneticVariance(),
    userOffset);
}

double UnitContextFormatter::rawAltitude(const Vec3& position, const TimeStamp& time, CoordinateSystem system,
  double userOffset, VerticalDatum datum) const
{
  const std::shared_ptr<DatumConvert> convert = context_->datumConvert();
  if (!convert)
    return position[2];
  // The target datum is the caller's argument, not the context's verticalDatum(), unlike the
  // magnetic reference in rawAzimuth.
  return convert->convertVerticalDatum(position, time, system, VERTDATUM_WGS84, datum, userOffset);
}

}
