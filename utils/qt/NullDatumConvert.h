#pragma once

#include <typeinfo>
#include "utils/qt/DatumConvertInterface.h"

namespace UTILS
{

/// The converter that converts nothing, kept until a working converter is installed:
/// conversions answer 0.0 (not the input), every other request fails with 1.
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

/// Whether the converter is a working one: present and not the one that converts nothing, which the host
/// keeps until an extension installs another and which answers 0 for every altitude and bearing.
inline bool convertsDatums(const kelCore::DatumConvert* convert)
{
  return convert && typeid(*convert) != typeid(NullDatumConvert);
}

}
