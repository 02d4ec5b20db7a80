/*
 * Converts between spherical positions and earth-centred coordinates. The two functions are not
 * inverses: the first negates x and y and takes an altitude above the sphere, the second uses
 * unrotated axes and returns the distance from the centre.
 */
#include "plugins/filereader/support/GeocentricConversion.h"

#include <cmath>
#include "core/time/Angle.h"

namespace UTILS
{

namespace
{
const double SPHERE_RADIUS = 6371232.0;
}

void ConvertGeocentricLLAToEcXYZ(const double& latitude, const double& longitude, const double& altitude,
  double* output)
{
  output[0] = -std::cos(latitude) * std::cos(longitude) * (altitude + SPHERE_RADIUS);
  output[1] = -std::cos(latitude) * std::sin(longitude) * (altitude + SPHERE_RADIUS);
  output[2] = std::sin(latitude) * (altitude + SPHERE_RADIUS);
}

void ConvertECEFtoGeocentric(const double* input, double* output)
{
  if (input == nullptr || output == nullptr)
    return;
  const double x = input[0];
  const double y = input[1];
  const double z = input[2];
  const double h = x * x + y * y;
  const double r = std::sqrt(h + z * z);
  output[2] = r;
  // h is a squared distance, so points within 1e-5 m of the axis count as polar.
  if (h > 1e-10)
  {
    output[1] = std::atan2(y, x);
    output[0] = std::fabs(r) > 1e-10 ? std::asin(z / r) : 0.0;
  }
  else
  {
    output[1] = 0.0;
    output[0] = z < 0.0 ? -kelCore::HALF_PI : kelCore::HALF_PI;
  }
}

}
