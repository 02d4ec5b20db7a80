#pragma once

#include "utils/qt/DatumConvertInterface.h"

namespace UTILS
{

/// The converter that converts nothing, the service provider's default until the host installs its
/// working converter at start-up: conversions answer 0.0 (not the input), every other request fails with 1.
class NullDatumConvert : public DatumConvertInterface
{
public:
  /// 0.0.
  double convertMagneticDatum(const kelCore::Vec3& position, const kelCore::TimeStamp& time, double bearing,
    kelCore::CoordinateSystem coordSys, kelCore::MagneticVariance inputDatum, kelCore::MagneticVariance outputDatum,
    double userOffset) const override;
  /// 0.0.
  double convertVerticalDatum(const kelCore::Vec3& position, const kelCore::TimeStamp& time,
    kelCore::CoordinateSystem coordSys, kelCore::VerticalDatum inputDatum, kelCore::VerticalDatum outputDatum,
    double userOffset) override;
  /// Leaves the list unchanged.
  void getAtmosphereModelNames(std::vector<std::string>& names) override;
  /// 1.
  int setAtmosphereModelName(const std::string& name) override;
  /// 1, the result untouched.
  int getSpeedSound(const kelCore::TimeStamp& time, double lat, double lon, double alt, double& speedSound) override;
  /// 1, the result untouched.
  int getMach(const kelCore::TimeStamp& time, double lat, double lon, double alt, double speed,
    double& mach) override;
};

}
