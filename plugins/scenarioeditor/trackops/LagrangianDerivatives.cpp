/*
 * Derives motion and attitude from sampled positions by fitting cubics to short stretches of the
 * track. DeriveCPR checks the input, then calls d2y_by_dt2 once per axis for smoothed velocity and
 * acceleration. For each sample, attitude turns these into angles against the local level axes,
 * which DeriveCPR finally converts to angles against the earth-centred axes. The helpers do not
 * repeat the checks, so other callers must meet the same conditions.
 */
#include "plugins/scenarioeditor/trackops/LagrangianDerivatives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/VectorMath.h"
#include "plugins/scenarioeditor/trackops/MatrixUtils.h"

namespace
{

// Leaving out each of five samples in turn gives the five cubics whose coefficients bmerge merges.
constexpr int WINDOW_SAMPLES = 5;

/// v minus its part along the unit vector u.
std::array<double, 3> withoutPartAlong(const double v[3], const double u[3])
{
  // Correct only when u has length one; a zero u leaves v unchanged, which attitude relies on when
  // there is no horizontal direction.
  const double along = UTILS::d3Vdot(v, u);
  return {v[0] - along * u[0], v[1] - along * u[1], v[2] - along * u[2]};
}

/// v divided by its length, or zero when the length is below 1e-12.
std::array<double, 3> unitOrZero(const double v[3])
{
  std::array<double, 3> u{v[0], v[1], v[2]};
  if (UTILS::d3Vunit(u.data()) < 1e-12)
    u.fill(0.0);
  return u;
}

/// Whether two of the times within a window of five samples are equal.
bool hasRepeatedTime(const std::deque<double>& t)
{
  // Each time is compared with the four after it, since only samples that share a window meet in a
  // denominator of cubicCoefficients, where equal times would mean a division by zero.
  for (size_t i = 0; i < t.size(); ++i)
    for (size_t j = i + 1; j < std::min(t.size(), i + WINDOW_SAMPLES); ++j)
      if (t[i] == t[j])
        return true;
  return false;
}

/// The t^3, t^2 and t coefficients of the cubic Lagrange polynomial through four samples.
std::array<double, 3> cubicCoefficients(const std::array<double, 4>& t, const std::array<double, 4>& y)
{
  // Each sample adds y[k] times its Lagrange basis polynomial, expanded into powers of t. The
  // constant term is left out because only derivatives are needed. For times 0, 1, 2, 3 and values
  // 0, 1, 8, 27 the t^3 terms are 0, 0.5, -4 and 4.5, which add up to 1.
  std::array<double, 3> coefficients{0.0, 0.0, 0.0};
  for (int k = 0; k < 4; ++k)
  {
    double denominator = 1.0;
    std::array<double, 3> others{};
    int count = 0;
    for (int m = 0; m < 4; ++m)
      if (m != k)
      {
        denominator *= t[k] - t[m];
        others[count++] = t[m];
      }
    const double sum = others[0] + others[1] + others[2];
    const double pairs = others[0] * others[1] + others[0] * others[2] + others[1] * others[2];
    coefficients[0] += y[k] / denominator;
    coefficients[1] -= y[k] * sum / denominator;
    coefficients[2] += y[k] * pairs / denominator;
  }
  return coefficients;
}

/// The trailing moving average of window values, appended to out.
void movingAverage(const std::vector<double>& values, int window, std::deque<double>* out)
{
  std::deque<double> seen;
  double sum = 0.0;
  for (double value : values)
  {
    // Once the window is full, the oldest value leaves before the new one enters. The first
    // results average the fewer values seen so far: 2, 4, 9 with a window of 2 give 2, 3, 6.5. The
    // window must be at least 1, or front() would be called on an empty queue.
    if (static_cast<int>(seen.size()) == window)
    {
      sum -= seen.front();
      seen.pop_front();
    }
    seen.push_back(value);
    sum += value;
    out->push_back(sum / static_cast<double>(seen.size()));
  }
}

}

int DeriveCPR(const std::deque<double>& t, const std::deque<double>& x, const std::deque<double>& y,
  const std::deque<double>& z, std::deque<DOUBLE3>* orientations, std::deque<DOUBLE3>* velocities,
  std::deque<DOUBLE3>* accelerations, int window)
{
  const size_t n = t.size();
  if (window < 1 || static_cast<size_t>(window) > n)
    return 1;
  if (x.size() != n || y.size() != n || z.size() != n)
    return 1;
  if (!orientations && !velocities && !accelerations)
    return 1;
  // The last of the checks, all made before anything is appended, so a refused call leaves the
  // outputs as they were. d2y_by_dt2 depends on this one for its window count and its
  // denominators.
  if (n < WINDOW_SAMPLES || hasRepeatedTime(t))
    return 1;

  std::deque<double> vx, ax, vy, ay, vz, az;
  d2y_by_dt2(t, x, &vx, &ax, window);
  d2y_by_dt2(t, y, &vy, &ay, window);
  d2y_by_dt2(t, z, &vz, &az, window);

  for (size_t i = 0; i < n; ++i)
  {
    kelCore::Vec3 lla;
    // The geodetic latitude and longitude are needed to set up the local level axes at this
    // sample.
    kelCore::CoordinateConverter::convertEcefToGeodeticPos(kelCore::Vec3(x[i], y[i], z[i]), lla);
    const double v[3] = {vx[i], vy[i], vz[i]};
    const double a[3] = {ax[i], ay[i], az[i]};
    const double speed = std::sqrt(UTILS::d3Vdot(v, v));
    double heading = 0.0;
    double pitch = 0.0;
    double roll = 0.0;
    double fraction = 0.0;
    attitude(lla.x(), lla.y(), v, a, speed, &heading, &pitch, &roll, &fraction);

    // The rows of this matrix are the north, east and down axes in earth-centred coordinates, so
    // it takes an earth-centred vector into the local frame.
    double localToEarth[3][3];
    kelCore::CoordinateConverter::setLocalToEarthMatrix(lla.x(), lla.y(), kelCore::LOCAL_LEVEL_FRAME_NED,
      localToEarth);
    double body[3][3];
    double bodyFromEarth[3][3];
    kelCore::d3EulertoDCM(kelCore::Vec3(heading, pitch, roll), body);
    // The order matters: the right-hand matrix goes from earth to local axes, the left-hand one
    // from local to body axes.
    kelCore::d3MMmult(body, localToEarth, bodyFromEarth);
    kelCore::Vec3 earthOrientation;
    kelCore::d3DCMtoEuler(bodyFromEarth, earthOrientation);

    if (orientations)
      orientations->push_back({earthOrientation.x(), earthOrientation.y(), earthOrientation.z()});
    if (velocities)
      velocities->push_back({v[0], v[1], v[2]});
    if (accelerations)
      accelerations->push_back({a[0], a[1], a[2]});
  }
  return 0;
}

int d2y_by_dt2(const std::deque<double>& t, const std::deque<double>& y, std::deque<double>* firstDerivatives,
  std::deque<double>* secondDerivatives, int window)
{
  const size_t n = t.size();
  // One window starts at each sample that has four more after it, so 7 samples give 3 windows.
  // With fewer than five samples the unsigned subtraction would wrap to a huge count.
  const size_t windows = n - (WINDOW_SAMPLES - 1);
  std::vector<double> cubicA(windows), cubicB(windows), cubicC(windows);
  for (size_t s = 0; s < windows; ++s)
  {
    double a[WINDOW_SAMPLES], b[WINDOW_SAMPLES], c[WINDOW_SAMPLES];
    // The five subsets of four samples, leaving out s+4 first and s last.
    for (int left = 0; left < WINDOW_SAMPLES; ++left)
    {
      // The order decides which cubic bmerge finds at index 2: the one that leaves out the middle
      // sample of the window.
      const size_t leftOut = s + WINDOW_SAMPLES - 1 - left;
      std::array<double, 4> ts{}, ys{};
      int count = 0;
      for (size_t k = s; k < s + WINDOW_SAMPLES; ++k)
        if (k != leftOut)
        {
          ts[count] = t[k];
          ys[count++] = y[k];
        }
      const std::array<double, 3> coefficients = cubicCoefficients(ts, ys);
      a[left] = coefficients[0];
      b[left] = coefficients[1];
      c[left] = coefficients[2];
    }
    // bmerge takes the count by reference, so it needs a variable; the value is not changed there.
    int count = WINDOW_SAMPLES;
    bmerge(a, count, &cubicA[s]);
    bmerge(b, count, &cubicB[s]);
    bmerge(c, count, &cubicC[s]);
  }

  std::vector<double> first(n), second(n);
  for (size_t k = 0; k < n; ++k)
  {
    // Uses the window centred on the sample, or the nearest one at the ends of the track. For 7
    // samples the windows are 0, 0, 0, 1, 2, 2, 2.
    const size_t w = k < 2 ? 0 : std::min(k - 2, windows - 1);
    const double tk = t[k];
    // First and second derivative of a*t^3 + b*t^2 + c*t, taken at the sample's own time.
    first[k] = 3.0 * cubicA[w] * tk * tk + 2.0 * cubicB[w] * tk + cubicC[w];
    second[k] = 6.0 * cubicA[w] * tk + 2.0 * cubicB[w];
  }
  movingAverage(first, window, firstDerivatives);
  movingAverage(second, window, secondDerivatives);
  return 0;
}

int bmerge(const double* values, int& count, double* result)
{
  // Dropping both extremes keeps one badly fitting cubic from pulling the result: 1, 2, 3, 4, 100
  // give 3.
  int smallest = 0;
  int largest = 0;
  for (int i = 1; i < count; ++i)
  {
    if (values[i] < values[smallest])
      smallest = i;
    if (values[i] > values[largest])
      largest = i;
  }
  // The comparisons are strict, so both indices remain 0 when all values are equal. The case is
  // handled apart because only one value would be skipped below, while the division by 3 expects
  // two to be.
  if (smallest == largest)
  {
    *result = values[2];
    return 0;
  }
  double sum = 0.0;
  for (int i = 0; i < count; ++i)
    if (i != smallest && i != largest)
      sum += values[i];
  *result = sum / 3.0;
  return 0;
}

int attitude(double latitude, double longitude, const double v[3], const double a[3], double speed, double* heading,
  double* pitch, double* roll, double* fraction)
{
  double enu[3][3];
  kelCore::CoordinateConverter::setLocalToEarthMatrix(latitude, longitude, kelCore::LOCAL_LEVEL_FRAME_ENU, enu);
  // The rows are the local axes as unit vectors in earth-centred coordinates, so a dot product
  // with one gives the component along it.
  const double* east = enu[0];
  const double* north = enu[1];
  const double* up = enu[2];

  const std::array<double, 3> direction = unitOrZero(v);
  const std::array<double, 3> level = withoutPartAlong(direction.data(), up);
  // For purely vertical motion this is zero, which makes the pitch a quarter turn. The clamps
  // below keep rounding from taking acos out of its domain, which would give NaN.
  const std::array<double, 3> horizontal = unitOrZero(level.data());

  *pitch = std::acos(std::clamp(UTILS::d3Vdot(direction.data(), horizontal.data()), -1.0, 1.0));
  // acos cannot tell climbing from descending, so the sign comes from the vertical component.
  if (UTILS::d3Vdot(direction.data(), up) < 0.0)
    *pitch = -*pitch;
  *heading = std::acos(std::clamp(UTILS::d3Vdot(north, horizontal.data()), -1.0, 1.0));
  // acos covers only half the circle, so a westward heading is mirrored: due west gives pi/2,
  // which becomes 3pi/2.
  if (UTILS::d3Vdot(east, horizontal.data()) < 0.0)
    *heading = 2.0 * M_PI - *heading;

  const std::array<double, 3> vh = withoutPartAlong(v, up);
  const std::array<double, 3> ah = withoutPartAlong(a, up);
  std::array<double, 3> vhUnit = vh;
  if (UTILS::d3Vunit(vhUnit.data()) == 0.0)
    vhUnit.fill(0.0);
  // Only acceleration across the horizontal track bends it; the part along the track merely
  // changes the speed.
  const std::array<double, 3> across = withoutPartAlong(ah.data(), vhUnit.data());
  const double vE = UTILS::d3Vdot(east, vh.data());
  const double vN = UTILS::d3Vdot(north, vh.data());
  const double aE = UTILS::d3Vdot(east, across.data());
  const double aN = UTILS::d3Vdot(north, across.data());
  // The cube of the horizontal speed, the denominator of the curvature. Moving north at 200 m/s
  // with 10 m/s^2 towards east gives 1852 * 2000 / 8000000 = 0.463, a turn of 4000 m radius.
  const double d = std::pow(vE * vE + vN * vN, 1.5);
  // Curvature per nautical mile; a clockwise turn seen from above is positive.
  const double curvature = std::fabs(d) >= 1e-12 ? -1852.0 * (aN * vE - aE * vN) / d : -0.0;
  // Without motion the share is set to 0 instead of dividing by zero.
  const double speedSquared = UTILS::d3Vdot(v, v);
  *fraction = speedSquared > 0.0 ? UTILS::d3Vdot(vh.data(), vh.data()) / speedSquared : 0.0;
  const double levelSpeed = *fraction * speed;
  *roll = std::atan(levelSpeed * levelSpeed * curvature / 68416.0);
  return 0;
}
