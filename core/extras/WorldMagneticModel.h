#pragma once

#include <atomic>
#include <memory>

namespace kelCore
{

class TimeStamp;
class Vec3;

/// The magnetic variance (declination: the angle from true north to magnetic north, positive
/// east) at a geodetic position (latitude, longitude in radians, altitude in metres above WGS-84)
/// and time, by the spherical-harmonic synthesis of the World Magnetic Model to degree and order
/// 12 with the published coefficients of the epochs 1985 to 2020 (five-year steps; a year before
/// 1985 uses the 2020 set), and the conversion of bearings between true and magnetic north. The
/// synthesis matches the published test values of the model to their printed 0.01 degree. Dates
/// after the start of 2025 are clamped to it, with one warning per process. One instance serves one
/// thread at a time: each call rewrites the calculator's cached state.
class WorldMagneticModel
{
public:
  /// The spherical-harmonic calculator; it keeps the inputs and intermediate results of its last
  /// call and recomputes only what new inputs change.
  class GeoMag
  {
  public:
    GeoMag();
    /// The variance (radians) at the position on the given whole day (0-based) of the year; returns 0.
    int calculateVariance(const Vec3& lla, int day, int year, double& variance);

  private:
    int epoch_ = 1985;
    double lastVariance_ = 0.0;
    double tc_[13][13] = {};   ///< coefficients moved to the requested time, [m][n] and [n][m-1]
    double dp_[13][13] = {};   ///< derivatives of the Legendre functions, [m][n]
    double p_[169] = {};       ///< Legendre functions P(n,m) at n + 13 m
    double sp_[13] = {};       ///< sin(m lon)
    double cp_[13] = {};       ///< cos(m lon)
    double pp_[13] = {};       ///< order-1 Legendre values at the poles
    double ct_ = 0.0;          ///< cosine of the geocentric colatitude
    double st_ = 0.0;          ///< sine of the geocentric colatitude
    double r_ = 0.0;           ///< geocentric radius, km
    double ca_ = 0.0;          ///< cosine of the angle between the geodetic and geocentric verticals
    double sa_ = 0.0;          ///< its sine
    double lastTime_ = -1000.0;
    double lastAltitude_ = -1000.0;
    double lastLatitude_ = -1000.0;
    double lastLongitude_ = -1000.0;
    int lastEpoch_ = 0;

    /// Set once the late-date warning has been given.
    static std::atomic<bool> tooLateWarned_;
  };

  WorldMagneticModel();
  virtual ~WorldMagneticModel();

  /// The variance (radians) on a whole day (0-based) of a year; 0, or 1 without a calculator (variance untouched).
  int calculateMagneticVariance(const Vec3& lla, int day, int year, double& variance);
  /// The variance at a time: its reference year and the whole days of its seconds (not re-based).
  int calculateMagneticVariance(const Vec3& lla, const TimeStamp& time, double& variance);
  /// A true bearing made magnetic in place: bearing - variance, wrapped into [0, 2 pi).
  int calculateMagneticBearing(const Vec3& lla, const TimeStamp& time, double& bearing);
  /// A magnetic bearing made true in place: bearing + variance, wrapped into [0, 2 pi).
  int calculateTrueBearing(const Vec3& lla, const TimeStamp& time, double& bearing);

private:
  std::unique_ptr<GeoMag> geoMag_;
};

}
