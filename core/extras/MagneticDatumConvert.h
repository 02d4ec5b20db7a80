#pragma once

#include <memory>
#include "core/extras/DatumConvert.h"

namespace kelCore
{

class WorldMagneticModel;

/// The library's own datum converter: bearings between true north, magnetic north of the world
/// magnetic model and a user offset from true north; altitudes between the WGS-84 ellipsoid and a
/// user offset from it. It has no geoid: mean sea level throws DatumConvertException. Earth-centred
/// systems (ECEF, ECI) pass their values through. One converter serves one thread at a time (the
/// magnetic model caches its last position and time).
class MagneticDatumConvert : public DatumConvert
{
public:
  MagneticDatumConvert();
  ~MagneticDatumConvert() override;

  /// Equal datums and earth-centred systems return the angle as given; otherwise the result is wrapped into [0, 2 pi).
  double convertMagneticDatum(const Vec3& lla, const TimeStamp& time, double angle, CoordinateSystem system,
    MagneticVariance inputDatum, MagneticVariance outputDatum, double userOffset) const override;
  /// User heights lie `userOffset` above the ellipsoid; throws DatumConvertException for mean sea level.
  double convertVerticalDatum(const Vec3& lla, const TimeStamp& time, CoordinateSystem system,
    VerticalDatum inputDatum, VerticalDatum outputDatum, double userOffset) override;

private:
  std::unique_ptr<WorldMagneticModel> model_;
};

}
