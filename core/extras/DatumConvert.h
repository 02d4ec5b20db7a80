#pragma once

#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/DatumTypes.h"

namespace kelCore
{

class TimeStamp;
class Vec3;

/// Converts bearings between north references and altitudes between vertical references.
class DatumConvert
{
public:
  virtual ~DatumConvert() = default;

  /// The angle (radians) re-expressed from one north reference to another at a geodetic position and time.
  virtual double convertMagneticDatum(const Vec3& lla, const TimeStamp& time, double angle, CoordinateSystem system,
    MagneticVariance inputDatum, MagneticVariance outputDatum, double userOffset) const = 0;
  /// The altitude of the position (metres) re-expressed from one vertical reference to another.
  virtual double convertVerticalDatum(const Vec3& lla, const TimeStamp& time, CoordinateSystem system,
    VerticalDatum inputDatum, VerticalDatum outputDatum, double userOffset) = 0;
};

}
