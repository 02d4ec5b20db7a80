/*
 * Turns values held in radians, metres, metres per second and seconds into text, in whatever units
 * the provider names at the moment of the call. Azimuths and position-based altitudes first pass
 * through the raw methods, which move them to the wanted reference with the provider's converter;
 * the plain methods then convert units and end in formatDouble. Latitudes and longitudes take
 * another path, through string helpers with a precision of their own. Apart from colours, every
 * text depends on the provider, so its pointer must not be null.
 */
#include "utils/qt/TspiUnitsFormatter.h"

#include <algorithm>
#include <cmath>
#include "core/geodesy/Vec3.h"
#include "core/time/Seconds.h"
#include "core/time/TimeStamp.h"
#include "core/time/UnitContextFormatter.h"
#include "utils/qt/TspiUnitsProvider.h"
#include "utils/units/AngleStrings.h"

namespace UTILS
{

TspiUnitsFormatter::TspiUnitsFormatter(const TspiUnitsProvider* provider)
  : provider_(provider)
{
}

int TspiUnitsFormatter::geodeticPrecision_(unsigned int precision, UnitType_t units) const
{
  // A minute is 1/60 and a second 1/3600 of a degree, so finer units need fewer decimals for a
  // similar resolution: precision 6 gives 4 decimals of minutes or 2 of seconds.
  const int fewer = units == CU_DEGREES_MINUTES ? 2 : (units == CU_DEGREES_MINUTES_SECONDS ? 4 : 0);
  // The cast comes before the subtraction to keep it signed: precision 1 in seconds gives -3,
  // which becomes 0, where unsigned arithmetic would wrap to a huge count.
  return std::max(0, static_cast<int>(precision) - fewer);
}

std::string TspiUnitsFormatter::formatLatitude(double latitude, kelCore::DegreeSymbolFormat degreeSymbol,
  bool numbersOnly) const
{
  // One reading of the units serves both the text form and the number of decimals, so the two
  // agree.
  const UnitType_t units = provider_->geodeticUnits();
  return getStringFromLatitude(latitude, units, numbersOnly,
    static_cast<unsigned long>(geodeticPrecision_(provider_->geodeticPrecision(), units)), degreeSymbol);
}

std::string TspiUnitsFormatter::formatLongitude(double longitude, kelCore::DegreeSymbolFormat degreeSymbol,
  bool numbersOnly) const
{
  const UnitType_t units = provider_->geodeticUnits();
  return getStringFromLongitude(longitude, units, numbersOnly,
    static_cast<unsigned long>(geodeticPrecision_(provider_->geodeticPrecision(), units)), degreeSymbol);
}

std::string TspiUnitsFormatter::formatAngle(double angle, kelCore::AngleExtents extents,
  kelCore::DegreeSymbolFormat degreeSymbol) const
{
  double value = kelCore::angFix(angle, extents);
  // Just below a full turn, rounding would print the wrong end of the range: 2 pi - 1e-7 is
  // 359.999994 degrees, or 360.000 at three decimals. Other extents keep their value.
  if (extents == kelCore::EXTENTS_ZERO_TO_TWO_PI && std::fabs(value - kelCore::TWO_PI) < 1e-6)
    value = 0.0;
  const UnitType_t units = provider_->angleUnits();
  const bool degrees = units == CU_DEGREES || units == CU_DEGREES_MINUTES || units == CU_DEGREES_MINUTES_SECONDS;
  return formatDouble(unitsConvertValue(CU_RADIANS, units, value)) +
    (degrees ? kelCore::getDegreeSymbol(degreeSymbol) : std::string());
}

std::string TspiUnitsFormatter::formatAzimuth(const kelCore::Vec3& position, const kelCore::TimeStamp& time,
  double azimuth, kelCore::CoordinateSystem system, double userOffset, kelCore::DegreeSymbolFormat degreeSymbol) const
{
  // Whatever the conversion returns is wrapped into one turn by formatAngle before printing.
  return formatAngle(rawAzimuth(position, time, azimuth, system, userOffset), kelCore::EXTENTS_ZERO_TO_TWO_PI,
    degreeSymbol);
}

std::string TspiUnitsFormatter::formatDistance(double distance) const
{
  return formatDouble(unitsConvertValue(CU_METERS, provider_->distanceUnits(), distance));
}

std::string TspiUnitsFormatter::formatAltitude(double altitude) const
{
  return formatDouble(unitsConvertValue(CU_METERS, provider_->altitudeUnits(), altitude));
}

std::string TspiUnitsFormatter::formatAltitude(const kelCore::Vec3& position, const kelCore::TimeStamp& time,
  kelCore::CoordinateSystem system, double userOffset, kelCore::VerticalDatum datum) const
{
  // The overload called here takes metres and applies the provider's altitude units.
  return formatAltitude(rawAltitude(position, time, system, userOffset, datum));
}

std::string TspiUnitsFormatter::formatSpeed(double speed) const
{
  return formatDouble(unitsConvertValue(CU_METERS_PER_SECOND, provider_->speedUnits(), speed));
}

std::string TspiUnitsFormatter::formatTime(double seconds) const
{
  // A negative count stands for no particular time; zero is still printed as a time.
  if (seconds < 0.0)
    return "Static";
  return formatTime(kelCore::TimeStamp(provider_->referenceYear(), kelCore::Seconds(seconds)));
}

std::string TspiUnitsFormatter::formatTime(const kelCore::TimeStamp& time) const
{
  return registry_.toString(provider_->timeFormat(), time, provider_->referenceYear(),
    static_cast<unsigned short>(provider_->precision()));
}

std::string TspiUnitsFormatter::formatDouble(double value) const
{
  return kelCore::UnitContextFormatter::formatDouble_(value, static_cast<int>(provider_->precision()));
}

std::string TspiUnitsFormatter::formatRGBA(unsigned short red, unsigned short green, unsigned short blue,
  unsigned short alpha) const
{
  return kelCore::UnitContextFormatter::formatRGBA_(red, green, blue, alpha);
}

double TspiUnitsFormatter::rawAzimuth(const kelCore::Vec3& position, const kelCore::TimeStamp& time, double azimuth,
  kelCore::CoordinateSystem system, double userOffset) const
{
  const DatumConvertPtr convert = provider_->datumConvert();
  // With no converter the bearing comes back as given, and the user offset has no effect.
  // Otherwise the input is taken as a true bearing.
  if (!convert)
    return azimuth;
  return convert->convertMagneticDatum(position, time, azimuth, system, kelCore::MAGVAR_TRUE,
    provider_->magneticVariance(), userOffset);
}

double TspiUnitsFormatter::rawAltitude(const kelCore::Vec3& position, const kelCore::TimeStamp& time,
  kelCore::CoordinateSystem system, double userOffset, kelCore::VerticalDatum datum) const
{
  const DatumConvertPtr convert = provider_->datumConvert();
  // With no converter the third component is returned as it stands, whatever the system and datum;
  // otherwise the height is taken as WGS84.
  if (!convert)
    return position[2];
  return convert->convertVerticalDatum(position, time, system, kelCore::VERTDATUM_WGS84, datum, userOffset);
}

}
