// Compares the geodesic solutions with GeographicLib's exact WGS-84 geodesics on random
// pairs drawn with a fixed seed, and prints the largest differences found.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>
#include "core/geodesy/Geodesy.h"
#include "core/time/Angle.h"

using namespace kelCore;

namespace
{

constexpr int PAIRS = 4000;

/// Arc bands of the inverse problem (degrees between the points on the auxiliary sphere) and the bounds asserted in each.
struct Band
{
  double maxArcDeg;
  double relativeDistanceBound;  ///< |error| / distance
  double absoluteDistanceBound;  ///< metres, added to the relative bound
  double azimuthBound;           ///< radians, both azimuths; negative: not asserted
  const char* name;
};

// The series is of second order in the flattening, so its distance is off by about f^3 of the
// distance; towards the antipode it degrades and is bounded by the distance to the antipode.
const Band BANDS[] = {
  {90.0, 4e-8, 1e-6, 3e-8, "up to 90 deg"},
  {150.0, 7e-8, 1e-6, 2e-6, "90 to 150 deg"},
  {179.0, 0.0, 1000.0, 0.02, "150 to 179 deg"},
  {180.1, 0.0, -1.0, -1.0, "beyond 179 deg"},
};
constexpr int BAND_COUNT = sizeof(BANDS) / sizeof(BANDS[0]);

struct WorstGeodesicError
{
  int count = 0;
  double distance = 0.0;
  double relative = 0.0;
  double azimuth = 0.0;
};

class GeodesicOracleTest : public ::testing::Test
{
protected:
  /// A point drawn uniformly over the sphere (degrees).
  void randomPoint(double& latDeg, double& lonDeg)
  {
    latDeg = std::asin(unit_(rng_)) * RAD2DEG;
    lonDeg = 180.0 * unit_(rng_);
  }

  const GeographicLib::Geodesic& geodesic_ = GeographicLib::Geodesic::WGS84();
  std::mt19937_64 rng_{20240611};
  std::uniform_real_distribution<double> unit_{-1.0, 1.0};
};

}

TEST_F(GeodesicOracleTest, InverseAgreesWithGeographicLib)
{
  WorstGeodesicError worst[BAND_COUNT];
  for (int i = 0; i < PAIRS; ++i)
  {
    double lat1, lon1, lat2, lon2;
    randomPoint(lat1, lon1);
    randomPoint(lat2, lon2);
    double expected, azi1, azi2;
    const double arcDeg = geodesic_.Inverse(lat1, lon1, lat2, lon2, expected, azi1, azi2);
    double azimuth = 0.0;
    double back = 0.0;
    const double dist = sodanoInverse(lat1 * DEG2RAD, lon1 * DEG2RAD, 0.0, lat2 * DEG2RAD, lon2 * DEG2RAD, &azimuth, &back);

    int b = 0;
    while (arcDeg > BANDS[b].maxArcDeg)
      ++b;
    const Band& band = BANDS[b];
    const double error = std::fabs(dist - expected);
    const double azimuthError = std::max(std::fabs(angleDifference(azi1 * DEG2RAD, azimuth)),
      std::fabs(angleDifference((azi2 + 180.0) * DEG2RAD, back)));
    WorstGeodesicError& w = worst[b];
    ++w.count;
    w.distance = std::max(w.distance, error);
    w.relative = std::max(w.relative, error / expected);
    w.azimuth = std::max(w.azimuth, azimuthError);

    if (band.absoluteDistanceBound >= 0.0)
    {
      EXPECT_LE(error, band.relativeDistanceBound * expected + band.absoluteDistanceBound) << lat1 << " " << lon1 << " " << lat2 << " " << lon2;
    }
    else
    {
      // Next to the antipode: never further off than the distance from point 2 to the antipode of point 1.
      double toAntipode;
      geodesic_.Inverse(lat2, lon2, -lat1, lon1 + 180.0, toAntipode);
      EXPECT_LE(error, toAntipode + 1e-3) << lat1 << " " << lon1 << " " << lat2 << " " << lon2;
    }
    if (band.azimuthBound >= 0.0)
    {
      EXPECT_LE(azimuthError, band.azimuthBound) << lat1 << " " << lon1 << " " << lat2 << " " << lon2;
    }
    EXPECT_LE(dist, 20003931.4586);
  }
  for (int b = 0; b < BAND_COUNT; ++b)
    std::printf("inverse, %-15s %5d pairs: largest distance difference %.3e m (%.2e of the distance), azimuth %.3e rad\n",
      BANDS[b].name, worst[b].count, worst[b].distance, worst[b].relative, worst[b].azimuth);
}

TEST_F(GeodesicOracleTest, DirectAgreesWithGeographicLib)
{
  std::uniform_real_distribution<double> azimuthDeg(0.0, 360.0);
  std::uniform_real_distribution<double> distance(0.0, 2.0e7);
  double worstPosition = 0.0;
  double worstRelative = 0.0;
  double worstBack = 0.0;
  for (int i = 0; i < PAIRS; ++i)
  {
    double lat1, lon1;
    randomPoint(lat1, lon1);
    const double az = azimuthDeg(rng_);
    const double s = distance(rng_);
    double lat2, lon2, azi2;
    geodesic_.Direct(lat1, lon1, az, s, lat2, lon2, azi2);
    double lat = 0.0;
    double lon = 0.0;
    double back = 0.0;
    sodanoDirect(lat1 * DEG2RAD, lon1 * DEG2RAD, 0.0, s, az * DEG2RAD, &lat, &lon, &back);
    double miss;
    geodesic_.Inverse(lat2, lon2, lat * RAD2DEG, lon * RAD2DEG, miss);
    const double backError = std::fabs(angleDifference((azi2 + 180.0) * DEG2RAD, back));
    worstPosition = std::max(worstPosition, miss);
    worstRelative = std::max(worstRelative, miss / s);
    worstBack = std::max(worstBack, backError);
    // A series of second order in the second eccentricity squared: about e'^6 of the distance.
    EXPECT_LE(miss, 3e-7 * s + 1e-6) << lat1 << " " << lon1 << " " << az << " " << s;
    EXPECT_LE(backError, 2e-5) << lat1 << " " << lon1 << " " << az << " " << s;
  }
  std::printf("direct, up to 20000 km, %d lines: largest end-point difference %.3e m (%.2e of the distance), back azimuth %.3e rad\n",
    PAIRS, worstPosition, worstRelative, worstBack);
}

TEST_F(GeodesicOracleTest, NearAntipodesInverseIsOffByNoMoreThanTheDistanceToTheAntipode)
{
  std::uniform_real_distribution<double> exponent(-8.0, 0.0);
  double worst = 0.0;
  for (int i = 0; i < PAIRS / 4; ++i)
  {
    double lat1, lon1;
    randomPoint(lat1, lon1);
    const double offsetDeg = std::pow(10.0, exponent(rng_));
    const double lat2 = std::clamp(-lat1 + offsetDeg * unit_(rng_), -90.0, 90.0);
    const double lon2 = lon1 + 180.0 + offsetDeg * unit_(rng_);
    double expected, toAntipode;
    geodesic_.Inverse(lat1, lon1, lat2, lon2, expected);
    geodesic_.Inverse(lat2, lon2, -lat1, lon1 + 180.0, toAntipode);
    const double dist = sodanoInverse(lat1 * DEG2RAD, lon1 * DEG2RAD, 0.0, lat2 * DEG2RAD, lon2 * DEG2RAD, nullptr, nullptr);
    const double error = std::fabs(dist - expected);
    worst = std::max(worst, error / toAntipode);
    EXPECT_LE(error, toAntipode + 1e-3) << lat1 << " " << lon1 << " " << lat2 << " " << lon2;
  }
  std::printf("inverse, within 1 deg of the antipode, %d pairs: largest difference %.2f of the distance to the antipode\n",
    PAIRS / 4, worst);
}
