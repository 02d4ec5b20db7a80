/*
 * Fills the converter interface without doing any work: both conversions return 0.0 whatever the
 * position or datum, and the requests that report a status return 1.
 */
#include "utils/qt/NullDatumConvert.h"

namespace UTILS
{

double NullDatumConvert::convertMagneticDatum(const kelCore::Vec3&, const kelCore::TimeStamp&, double,
  kelCore::CoordinateSystem, kelCore::MagneticVariance, kelCore::MagneticVariance, double) const
{
  return 0.0;
}

double NullDatumConvert::convertVerticalDatum(const kelCore::Vec3&, const kelCore::TimeStamp&,
  kelCore::CoordinateSystem, kelCore::VerticalDatum, kelCore::VerticalDatum, double)
{
  return 0.0;
}

void NullDatumConvert::getAtmosphereModelNames(std::vector<std::string>&)
{
}

int NullDatumConvert::setAtmosphereModelName(const std::string&)
{
  return 1;
}

int NullDatumConvert::getSpeedSound(const kelCore::TimeStamp&, double, double, double, double&)
{
  // The caller's speed keeps its earlier value, so the status must be checked before it is used.
  return 1;
}

int NullDatumConvert::getMach(const kelCore::TimeStamp&, double, double, double, double, double&)
{
  return 1;
}

}
