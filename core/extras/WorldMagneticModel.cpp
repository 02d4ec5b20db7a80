/*
 * Sums a spherical-harmonic series for the Earth's field, takes the angle between true and
 * magnetic north from it, and uses that angle to convert bearings. The bearing conversions go
 * through the TimeStamp overload, which reduces the time to a day and year for GeoMag. GeoMag
 * keeps its work in three groups: Legendre functions for latitude and altitude, sines and cosines
 * for longitude, coefficients for time. The inputs of the last call are recorded at the end of a
 * calculation and decide which groups the next call rebuilds.
 */
#include "core/extras/WorldMagneticModel.h"

#include <cmath>
#include "core/extras/WmmCoefficients.h"
#include "core/geodesy/Vec3.h"
#include "core/time/Angle.h"
#include "core/time/TimeStamp.h"
#include "kelNotify/Notify.h"

namespace kelCore
{

namespace
{

const int MAX_DEGREE = 12;
const int LAST_EPOCH = 2020;
/// The last year (at its start) that the last epoch is evaluated for.
const int LAST_YEAR = 2025;

// The WGS-84 ellipsoid (a = 6378.137 km, b = 6356.7523142 km) by its squares and fourth powers,
// and the reference radius of the model.
const double A2 = 40680631.59076899;
const double B2 = 40408299.98408706;
// C2 is A2 - B2 and C4 is A4 minus the square of B2, so these constants must change together.
const double C2 = 272331.6066819355;
const double A4 = 1654913786623872.2;
const double C4 = 22083079019902.25;
const double RE = 6371.2;

/// The recursion factors K(m,n) of the Legendre functions, [m][n].
struct RecursionFactors
{
  double k[13][13] = {};
  constexpr RecursionFactors()
  {
    // For n = 3 and m = 1 the factor is (4 - 1) / (5 * 3) = 0.2. Degree 1 needs none, since the
    // synthesis handles it in branches that do not read the table.
    for (int n = 2; n <= MAX_DEGREE; ++n)
      for (int m = 0; m <= n; ++m)
        k[m][n] = static_cast<double>((n - 1) * (n - 1) - m * m) / static_cast<double>((2 * n - 1) * (2 * n - 3));
  }
};
constexpr RecursionFactors K_COEFF;
/// FN[n] = n + 1 (FN[0] = 0) and FM[m] = m.
constexpr double FN_COEFF[13] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr double FM_COEFF[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// One model release: c points to the field at the start of the year, cd to its change per year.
struct Epoch
{
  int year;
  const double (*c)[13];
  const double (*cd)[13];
};
const Epoch EPOCHS[] = {{1985, WMM1985_C, WMM1985_CD}, {1990, WMM1990_C, WMM1990_CD},
  {1995, WMM1995_C, WMM1995_CD}, {2000, WMM2000_C, WMM2000_CD}, {2005, WMM2005_C, WMM2005_CD},
  {2010, WMM2010_C, WMM2010_CD}, {2015, WMM2015_C, WMM2015_CD}, {2020, WMM2020_C, WMM2020_CD}};

/// The epoch of a year: its five-year step from 1985 to 2015, else 2020 (before 1985 too).
const Epoch& epochOf(int year)
{
  // Each range is half open: 2019 takes the 2015 set and 2020 falls through to the last entry.
  for (const Epoch& epoch : EPOCHS)
    if (year >= epoch.year && year < epoch.year + 5 && epoch.year != LAST_EPOCH)
      return epoch;
  // The fallback takes the last element, so the LAST_EPOCH set must stay at the end of EPOCHS.
  return EPOCHS[sizeof EPOCHS / sizeof EPOCHS[0] - 1];
}

}

std::atomic<bool> WorldMagneticModel::GeoMag::tooLateWarned_{false};

// These are the starting values of the recursions over degree and order. The calculation reads
// index 0 but does not write it, so they are set once and hold for the object's life.
WorldMagneticModel::GeoMag::GeoMag()
{
  p_[0] = 1.0;
  cp_[0] = 1.0;
  pp_[0] = 1.0;
}

int WorldMagneticModel::GeoMag::calculateVariance(const Vec3& lla, int day, int year, double& variance)
{
  const Epoch& epoch = epochOf(year);
  epoch_ = epoch.year;
  if (epoch_ == LAST_EPOCH && (year > LAST_YEAR || (year == LAST_YEAR && day > 0)))
  {
    // The exchange returns the old value, so of several threads arriving together just one writes
    // the message.
    if (!tooLateWarned_.exchange(true) && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR)
        << "calculateVariance encountered a date (" << day << " " << year
        << ") which is more than 5 years beyond the last available WMM (" << LAST_EPOCH
        << "). Proceeding with date clamped to: 00 " << LAST_YEAR << std::endl;
    year = LAST_YEAR;
    day = 0;
  }
  // Day 100 of 2021 gives about 2021.274, which is a dt of 1.274 years from the 2020 epoch.
  const double time = year + day / 365.25;
  const double dt = time - epoch_;
  const double altitude = lla[2] / 1000.0;
  const double latitude = lla[0] * kelCore::RAD2DEG;
  const double longitude = lla[1] * kelCore::RAD2DEG;
  // Exact comparison is enough, because repeated inputs convert to identical doubles. A NaN
  // matches nothing and is calculated afresh.
  if (altitude == lastAltitude_ && latitude == lastLatitude_ && longitude == lastLongitude_ && time == lastTime_ &&
    epoch_ == lastEpoch_)
  {
    variance = lastVariance_;
    return 0;
  }

  // Longitude is left out here: the Legendre functions do not depend on it, so moving along a
  // parallel keeps them.
  const bool newPlace = altitude != lastAltitude_ || latitude != lastLatitude_;
  const bool newTime = time != lastTime_ || epoch_ != lastEpoch_;
  if (newPlace)
  {
    // Geodetic to geocentric coordinates.
    const double sinLat = std::sin(lla[0]);
    const double cosLat = std::cos(lla[0]);
    const double sin2 = sinLat * sinLat;
    const double cos2 = cosLat * cosLat;
    // At sea level on the equator q and d both equal the equatorial radius and q1 is 0, which
    // gives r_ = 6378.137, ca_ = 1 and sa_ = 0.
    const double q = std::sqrt(A2 - C2 * sin2);
    const double q1 = altitude * q;
    const double q2 = ((q1 + A2) / (q1 + B2)) * ((q1 + A2) / (q1 + B2));
    ct_ = sinLat / std::sqrt(q2 * cos2 + sin2);
    st_ = std::sqrt(1.0 - ct_ * ct_);
    r_ = std::sqrt(altitude * altitude + 2.0 * q1 + (A4 - C4 * sin2) / (q * q));
    const double d = std::sqrt(A2 * cos2 + B2 * sin2);
    ca_ = (altitude + d) / r_;
    sa_ = C2 * cosLat * sinLat / (r_ * d);
  }
  if (longitude != lastLongitude_)
  {
    sp_[1] = std::sin(lla[1]);
    cp_[1] = std::cos(lla[1]);
    // The angle-sum formulas build each multiple of the longitude from the one before, so the
    // order must ascend.
    for (int m = 2; m <= MAX_DEGREE; ++m)
    {
      sp_[m] = sp_[1] * cp_[m - 1] + cp_[1] * sp_[m - 1];
      cp_[m] = cp_[1] * cp_[m - 1] - sp_[1] * sp_[m - 1];
    }
  }

  const double aor = RE / r_;
  double ar = aor * aor;
  double br = 0.0;
  double bt = 0.0;
  double bp = 0.0;
  double bpp = 0.0;
  const auto P = [this](int n, int m) -> double& { return p_[n + 13 * m]; };
  const double(&k)[13][13] = K_COEFF.k;
  for (int n = 1; n <= MAX_DEGREE; ++n)
  {
    // Holds (RE / r) to the power n + 2: it starts as the square, so degree 1 uses the cube.
    ar *= aor;
    for (int m = 0; m <= n; ++m)
    {
      if (newPlace)
      {
        // Entries on the diagonal come from the previous diagonal entry, the others from the two
        // lower degrees at the same order. The degrees must therefore be visited in ascending
        // order.
        if (n == m)
        {
          P(n, m) = st_ * P(n - 1, m - 1);
          dp_[m][n] = st_ * dp_[m - 1][n - 1] + ct_ * P(n - 1, m - 1);
        }
        else if (n == 1 && m == 0)
        {
          P(n, m) = ct_ * P(n - 1, m);
          dp_[m][n] = ct_ * dp_[m][n - 1] - st_ * P(n - 1, m);
        }
        else
        {
          if (m > n - 2)
          {
            // Here m is n - 1, so the term two degrees lower has an order above its degree and
            // counts as zero. For n = 2 and m = 1 that is P(0,1).
            P(n - 2, m) = 0.0;
            dp_[m][n - 2] = 0.0;
          }
          P(n, m) = ct_ * P(n - 1, m) - k[m][n] * P(n - 2, m);
          dp_[m][n] = ct_ * dp_[m][n - 1] - st_ * P(n - 1, m) - k[m][n] * dp_[m][n - 2];
        }
      }
      if (newTime)
      {
        // The coefficients move linearly with time. Both kinds share one array, and order 0 has no
        // h term, hence the test on m.
        tc_[m][n] = epoch.c[m][n] + dt * epoch.cd[m][n];
        if (m > 0)
          tc_[n][m - 1] = epoch.c[n][m - 1] + dt * epoch.cd[n][m - 1];
      }
      const double par = ar * P(n, m);
      double temp1 = 0.0;
      double temp2 = 0.0;
      if (m == 0)
      {
        temp1 = tc_[0][n] * cp_[0];
        temp2 = tc_[0][n] * sp_[0];
      }
      else
      {
        temp1 = tc_[m][n] * cp_[m] + tc_[n][m - 1] * sp_[m];
        temp2 = tc_[m][n] * sp_[m] - tc_[n][m - 1] * cp_[m];
      }
      bt = bt - ar * temp1 * dp_[m][n];
      bp = bp + FM_COEFF[m] * temp2 * par;
      br = br + FN_COEFF[n] * temp1 * par;
      // At a geographic pole the east component comes from the order-1 terms alone.
      if (st_ == 0.0 && m == 1)
      {
        // The same recursion as for P, but without the factor st_, which is zero at a pole and
        // would wipe out the order-1 terms.
        pp_[n] = n == 1 ? pp_[n - 1] : ct_ * pp_[n - 1] - k[m][n] * pp_[n - 2];
        bpp = bpp + FM_COEFF[m] * temp2 * ar * pp_[n];
      }
    }
  }
  // Away from the poles the sum still has to be divided by the sine of the colatitude; at a pole
  // that would divide by zero, so the separate sum is used.
  bp = st_ == 0.0 ? bpp : bp / st_;
  // Turns the geocentric components into the geodetic north component by the angle between the two
  // verticals. With by the east component, atan2 gives a positive variance when the field points
  // east of north.
  const double bx = -bt * ca_ - br * sa_;
  const double by = bp;
  variance = std::atan2(by, bx);

  lastVariance_ = variance;
  lastTime_ = time;
  lastAltitude_ = altitude;
  lastLatitude_ = latitude;
  lastLongitude_ = longitude;
  lastEpoch_ = epoch_;
  return 0;
}

WorldMagneticModel::WorldMagneticModel()
  : geoMag_(std::make_unique<GeoMag>())
{
}

WorldMagneticModel::~WorldMagneticModel() = default;

int WorldMagneticModel::calculateMagneticVariance(const Vec3& lla, int day, int year, double& variance)
{
  return geoMag_ ? geoMag_->calculateVariance(lla, day, year, variance) : 1;
}

int WorldMagneticModel::calculateMagneticVariance(const Vec3& lla, const TimeStamp& time, double& variance)
{
  // The cast drops the part day: 129600 seconds is 1.5 days and gives day 1.
  const int day = static_cast<int>(time.secondsSinceRefYear().toDouble() / 86400.0);
  return calculateMagneticVariance(lla, day, time.referenceYear(), variance);
}

int WorldMagneticModel::calculateMagneticBearing(const Vec3& lla, const TimeStamp& time, double& bearing)
{
  double variance = 0.0;
  if (calculateMagneticVariance(lla, time, variance) != 0)
    return 1;
  // A bearing of 0.1 with a variance of 0.3 gives -0.2, which wraps to about 6.083. When the
  // variance fails, the bearing is left unchanged.
  bearing = angFix(bearing - variance, EXTENTS_ZERO_TO_TWO_PI);
  return 0;
}

int WorldMagneticModel::calculateTrueBearing(const Vec3& lla, const TimeStamp& time, double& bearing)
{
  double variance = 0.0;
  if (calculateMagneticVariance(lla, time, variance) != 0)
    return 1;
  bearing = angFix(bearing + variance, EXTENTS_ZERO_TO_TWO_PI);
  return 0;
}

}
