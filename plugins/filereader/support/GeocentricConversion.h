#pragma once

namespace UTILS
{

/// Spherical latitude, longitude (radians) and altitude (metres above a sphere of radius 6371232 m)
/// to earth-centred coordinates whose x axis points to longitude 180 degrees and y axis to -90
/// degrees (z north). `output` must not overlap the inputs.
void ConvertGeocentricLLAToEcXYZ(const double& latitude, const double& longitude, const double& altitude,
  double* output);

/// ECEF x, y, z to spherical latitude, longitude (radians) and the distance from the earth's
/// centre (metres); on the polar axis the longitude is 0 and the latitude +-pi/2 (+pi/2 at the
/// centre). Nothing happens when either pointer is null.
void ConvertECEFtoGeocentric(const double* input, double* output);

}
