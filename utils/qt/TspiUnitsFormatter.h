#pragma once

#include "core/text/TextFormatter.h"
#include "core/time/TimeFormatterRegistry.h"
#include "utils/units/Units.h"

namespace UTILS
{

class TspiUnitsProvider;

/// Writes values as a TSPI units provider asks, reading it afresh on every call: numbers of every kind
/// with the provider's one precision, times always in UTC. The provider must outlive the formatter.
class TspiUnitsFormatter : public kelCore::TextFormatter
{
public:
  explicit TspiUnitsFormatter(const TspiUnitsProvider* provider);

  using kelCore::TextFormatter::formatRGBA;

  std::string formatLatitude(double latitude, kelCore::DegreeSymbolFormat degreeSymbol,
    bool numbersOnly) const override;
  std::string formatLongitude(double longitude, kelCore::DegreeSymbolFormat degreeSymbol,
    bool numbersOnly) const override;
  /// A result within 1e-6 of a full turn (extents 0 to 2 pi) prints as 0; the degree sign follows degree units only.
  std::string formatAngle(double angle, kelCore::AngleExtents extents,
    kelCore::DegreeSymbolFormat degreeSymbol) const override;
  std::string formatAzimuth(const kelCore::Vec3& position, const kelCore::TimeStamp& time, double azimuth,
    kelCore::CoordinateSystem system, double userOffset, kelCore::DegreeSymbolFormat degreeSymbol) const override;
  std::string formatDistance(double distance) const override;
  std::string formatAltitude(double altitude) const override;
  std::string formatAltitude(const kelCore::Vec3& position, const kelCore::TimeStamp& time,
    kelCore::CoordinateSystem system, double userOffset, kelCore::VerticalDatum datum) const override;
  std::string formatSpeed(double speed) const override;
  std::string formatTime(double seconds) const override;
  std::string formatTime(const kelCore::TimeStamp& time) const override;
  std::string formatDouble(double value) const override;
  std::string formatRGBA(unsigned short red, unsigned short green, unsigned short blue,
    unsigned short alpha) const override;
  double rawAzimuth(const kelCore::Vec3& position, const kelCore::TimeStamp& time, double azimuth,
    kelCore::CoordinateSystem system, double userOffset) const override;
  double rawAltitude(const kelCore::Vec3& position, const kelCore::TimeStamp& time, kelCore::CoordinateSystem system,
    double userOffset, kelCore::VerticalDatum datum) const override;

  /// The decimal places for a geodetic precision in degrees written in `units` (minutes take two, seconds four fewer).
  int geodeticPrecision_(unsigned int precision, UnitType_t units) const;

private:
  const TspiUnitsProvider* provider_;
  kelCore::TimeFormatterRegistry registry_{false};
};

}
