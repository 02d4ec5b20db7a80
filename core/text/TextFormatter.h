#pragma once

#include <string>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/DatumTypes.h"
#include "core/time/Angle.h"

namespace kelCore
{

class TimeStamp;
class Vec3;

/// Turns values in the system's base units (seconds since the start of the reference year,
/// radians, metres, metres per second) into display text.
class TextFormatter
{
public:
  virtual ~TextFormatter() = default;

  /// A latitude (radians) with its hemisphere letter, or numbers only.
  virtual std::string formatLatitude(double latitude, DegreeSymbolFormat degreeSymbol, bool numbersOnly) const = 0;
  /// A longitude (radians) with its hemisphere letter, or numbers only.
  virtual std::string formatLongitude(double longitude, DegreeSymbolFormat degreeSymbol, bool numbersOnly) const = 0;
  /// An angle (radians) wrapped into the extents, in the angle units.
  virtual std::string formatAngle(double angle, AngleExtents extents, DegreeSymbolFormat degreeSymbol) const = 0;
  /// A true azimuth (radians) in the north reference of the context, at the position and time.
  virtual std::string formatAzimuth(const Vec3& position, const TimeStamp& time, double azimuth,
    CoordinateSystem system, double userOffset, DegreeSymbolFormat degreeSymbol) const = 0;
  /// A distance (metres) in the distance units, without unit text.
  virtual std::string formatDistance(double distance) const = 0;
  /// An altitude (metres) in the altitude units, without unit text.
  virtual std::string formatAltitude(double altitude) const = 0;
  /// The position's altitude in the vertical datum `datum`, in the altitude units.
  virtual std::string formatAltitude(const Vec3& position, const TimeStamp& time, CoordinateSystem system,
    double userOffset, VerticalDatum datum) const = 0;
  /// A speed (metres per second) in the speed units, without unit text.
  virtual std::string formatSpeed(double speed) const = 0;
  /// Seconds since the start of the reference year in the time format; "Static" below 0.
  virtual std::string formatTime(double seconds) const = 0;
  /// A time in the time format.
  virtual std::string formatTime(const TimeStamp& time) const = 0;
  /// A plain number with the generic precision.
  virtual std::string formatDouble(double value) const = 0;
  /// "0x" and the four components (each at most 255) as two lower-case hexadecimal digits.
  virtual std::string formatRGBA(unsigned short red, unsigned short green, unsigned short blue,
    unsigned short alpha) const = 0;
  /// A colour packed with red in the highest byte.
  virtual std::string formatRGBA(unsigned int rgba) const;
  /// A colour packed with red in the lowest byte.
  virtual std::string formatABGR(unsigned int abgr) const;
  /// The true azimuth (radians) re-expressed in the north reference of the context.
  virtual double rawAzimuth(const Vec3& position, const TimeStamp& time, double azimuth, CoordinateSystem system,
    double userOffset) const = 0;
  /// The position's altitude (metres) in the vertical datum `datum`.
  virtual double rawAltitude(const Vec3& position, const TimeStamp& time, CoordinateSystem system, double userOffset,
    VerticalDatum datum) const = 0;
};

}
