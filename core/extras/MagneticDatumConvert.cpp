/*
 * Converts bearings and heights between datums by way of a common reference: the input datum is
 * first undone to true north or the ellipsoid, then the output datum is applied.
 */
#include "core/extras/MagneticDatumConvert.h"

#include "core/extras/DatumConvertException.h"
#include "core/extras/WorldMagneticModel.h"
#include "core/geodesy/Vec3.h"
#include "core/time/Angle.h"

namespace kelCore
{

namespace
{
bool isEarthCentred(CoordinateSystem system)
{
  return system == COORD_SYS_ECEF || system == COORD_SYS_ECI;
}
}

MagneticDatumConvert::MagneticDatumConvert()
  : model_(std::make_unique<WorldMagneticModel>())
{
}

MagneticDatumConvert::~MagneticDatumConvert() = default;

double MagneticDatumConvert::convertMagneticDatum(const Vec3& lla, const TimeStamp& time, double angle,
  CoordinateSystem system, MagneticVariance inputDatum, MagneticVariance outputDatum, double userOffset) const
{
  if (isEarthCentred(system) || inputDatum == outputDatum)
    return angle;
  double v = angle;
  // With a user offset of 0.1, an angle of 0.05 becomes -0.05 from true north, which the final
  // wrap turns into about 6.233.
  if (inputDatum == MAGVAR_USER)
    v = angle - userOffset;
  else if (inputDatum == MAGVAR_WMM)
    model_->calculateTrueBearing(lla, time, v);
  if (outputDatum == MAGVAR_USER)
    v = v + userOffset;
  else if (outputDatum == MAGVAR_WMM)
    model_->calculateMagneticBearing(lla, time, v);
  return angFix(v, EXTENTS_ZERO_TO_TWO_PI);
}

double MagneticDatumConvert::convertVerticalDatum(const Vec3& lla, const TimeStamp&, CoordinateSystem system,
  VerticalDatum inputDatum, VerticalDatum outputDatum, double userOffset)
{
  if (inputDatum == outputDatum)
    return lla[2];
  // Tested before the earth-centred pass-through, so mean sea level on one side throws even for
  // ECEF and ECI; on both sides it has already returned unchanged.
  if (inputDatum == VERTDATUM_MSL || outputDatum == VERTDATUM_MSL)
    throw DatumConvertException("MagneticDatumConvert: ", "MSL is not supported", 0);
  double v = lla[2];
  if (isEarthCentred(system))
    return v;
  if (inputDatum == VERTDATUM_USER)
    v = v + userOffset;
  if (outputDatum == VERTDATUM_USER)
    v = v - userOffset;
  return v;
}

}
