#pragma once

#include "pluginapi/DOVeriTypes.h"

namespace DOVeri
{

/**
 * Three coordinates of a scenario value: latitude, longitude and altitude in
 * an LLA frame, x, y and z otherwise. A member holding PI_INVALID_DOUBLE is
 * not given; a default point has all three unset.
 */
struct PIPoint
{
  double x; ///< first coordinate (latitude in LLA)
  double y; ///< second coordinate (longitude in LLA)
  double z; ///< third coordinate (altitude in LLA)

  /// A point of the three values, each unset when not given.
  PIPoint(double xx = PI_INVALID_DOUBLE, double yy = PI_INVALID_DOUBLE, double zz = PI_INVALID_DOUBLE)
    : x(xx), y(yy), z(zz)
  {
  }
  /// A point of the three doubles at xyz; all unset when xyz is null.
  explicit PIPoint(const double* xyz) { set(xyz); }

  /// Sets the three coordinates, each unset when not given.
  void set(double xx = PI_INVALID_DOUBLE, double yy = PI_INVALID_DOUBLE, double zz = PI_INVALID_DOUBLE)
  {
    x = xx;
    y = yy;
    z = zz;
  }
  /// Sets the coordinates from the three doubles at xyz; all unset when xyz is null.
  void set(const double* xyz)
  {
    if (xyz)
      set(xyz[0], xyz[1], xyz[2]);
    else
      set(PI_INVALID_DOUBLE, PI_INVALID_DOUBLE, PI_INVALID_DOUBLE);
  }
  /// Writes x, y and z into xyz; does nothing when xyz is null.
  void get(double* xyz) const
  {
    if (!xyz)
      return;
    xyz[0] = x;
    xyz[1] = y;
    xyz[2] = z;
  }
};

/// The point whose three coordinates are unset.
inline const PIPoint PI_INVALID_POINT;

}
