#pragma once

#include "core/text/TextFormatter.h"
#include "core/time/TimeFormatterRegistry.h"

namespace kelCore
{

class UnitContext;

/// Writes values as the bound unit context asks, reading the context afresh on every call. Numbers
/// are fixed-point with the context's precision (scientific beyond 1e15 and below the smallest
/// normal double), never as a negative zero; geodetic precisions count decimal places of degrees
/// (minutes get two, seconds four places fewer). The context must outlive the formatter.
class UnitContextFormatter : public TextFormatter
{
public:
  explicit UnitContextFormatter(const UnitContext* context);

  using TextFormatter::formatRGBA;

  std::string formatLatitude(double latitude, DegreeSymbolFormat degreeSymbol, bool numbersOnly) const override;
  std::string formatLongitude(double longitude, DegreeSymbolFormat degreeSymbol, bool numbersOnly) const override;
  /// A result within 1e-6 of a full turn (extents 0 to 2 pi) prints as 0; the degree sign follows degrees only.
  std::string formatAngle(double angle, AngleExtents extents, DegreeSymbolFormat degreeSymbol) const override;
  std::string formatAzimuth(const Vec3& position, const TimeStamp& time, double azimuth, CoordinateSystem system,
    double userOffset, DegreeSymbolFormat degreeSymbol) const override;
  std::string formatDistance(double distance) const override;
  std::string formatAltitude(double altitude) const override;
  std::string formatAltitude(const Vec3& position, const TimeStamp& time, CoordinateSystem system, double userOffset,
    VerticalDatum datum) const override;
  std::string formatSpeed(double speed) const override;
  std::string formatTime(double seconds) const override;
  /// In the local time zone the stamp is shifted by the zone's offset from UTC at that instant
  /// (daylight saving included), its fraction of a second kept.
  std::string formatTime(const TimeStamp& time) const override;
  std::string formatDouble(double value) const override;
  std::string formatRGBA(unsigned short red, unsigned short green, unsigned short blue,
    unsigned short alpha) const override;
  double rawAzimuth(const Vec3& position, const TimeStamp& time, double azimuth, CoordinateSystem system,
    double userOffset) const override;
  double rawAltitude(const Vec3& position, const TimeStamp& time, CoordinateSystem system, double userOffset,
    VerticalDatum datum) const override;

  /// The number with `precision` decimals, without a negative zero; the number text of every
  /// formatter of display values.
  static std::string formatDouble_(double value, int precision);
  /// "0x" and the four components, each at most 255, as two lower-case hexadecimal digits; the colour
  /// text of every formatter of display values.
  static std::string formatRGBA_(unsigned short red, unsigned short green, unsigned short blue, unsigned short alpha);
  /// The decimal places for a geodetic precision in degrees written in `format`.
  int geodeticPrecision_(unsigned int precision, GeodeticFormat format) const;

private:
  const UnitContext* context_;
  TimeFormatterRegistry registry_{false};
};

}
