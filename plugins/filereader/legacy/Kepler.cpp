/*
 * Carries an epoch state along an unperturbed conic and turns the result into a position, angles
 * and velocities over the earth. SetStateVec stores the state in the inertial frame, the first
 * TwoBody derives the orbit's terms from it, and TwoBody picks one of three solvers by
 * eccentricity and energy. A solver gives only Lagrange coefficients; TwoBody applies them to the
 * epoch state, not to the last result, so errors do not build up from call to call, and ends with
 * ConvertToLLA. The solvers share a_: the semi-major axis for ellipse and hyperbola, but the
 * leading coefficient of Cubic for the parabola.
 */
#include "plugins/filereader/legacy/Kepler.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "core/time/Angle.h"
#include "plugins/filereader/legacy/FrameMath.h"

namespace
{

constexpr double MU = 1.40764438125e16;
// The square root of MU; the two have to change together.
constexpr double ROOT_MU = 118644189.96520647;
constexpr double NEWTON_TOLERANCE = 1e-6;
constexpr double LARGEST_NEWTON_STEP = 0.3;
constexpr double LARGEST_HYPERBOLIC_ARGUMENT = 88.0;
constexpr double FEET_TO_METRES = 0.30479999;
// This and the next four constants describe one ellipsoid and must agree: e2, 1 - e2, its square,
// and the equatorial radius in feet, squared and doubled, the forms that EvtConst needs.
constexpr double EVENT_ECCENTRICITY_SQUARED = 0.006694377124708455;
constexpr double EVENT_ONE_MINUS_E2 = 0.9933056228752916;
constexpr double EVENT_ONE_MINUS_E2_SQUARED = 0.9866560604356709;
constexpr double EVENT_RADIUS_SQUARED = 437882673072703.75;
constexpr double EVENT_TWICE_RADIUS = 41851292.6;
constexpr double PARABOLA_TOLERANCE = 1e-6;
constexpr double PI = 3.141592653589793;
constexpr double THIRD = 0.3333333333333333;
/// Newton passes that may meet the tolerance; one more is made before giving up.
constexpr int NEWTON_PASSES = 20;

// A value that is not a number comes out as `bound`, because std::min keeps its first argument
// when the comparison is false.
double limited(double value, double bound)
{
  return std::max(-bound, std::min(bound, value));
}

/// The cube root of the size of `value`, with its sign.
double signedCubeRoot(double value)
{
  // The sign is put back afterwards because std::pow gives no number for a negative base with a
  // fractional exponent.
  const double root = std::pow(std::fabs(value), THIRD);
  return value < 0.0 ? -root : root;
}

/// Runs Newton passes x += -F/F' (steps limited to 0.3) until a pass starts with |F| <= 1e-6; after twenty passes
/// that do not, one more is made and false returned. `prepare` may limit x at the start of a pass.
template <typename Function, typename Prepare>
bool newton(double& x, Function function, Prepare prepare)
{
  const auto pass = [&] {
    prepare(x);
    double derivative = 0.0;
    const double value = function(x, derivative);
    // x moves even on the pass that meets the tolerance, so the x handed back is one step better
    // than the one tested. The limit keeps a small derivative from throwing x far away: 21 passes
    // add up to 6.3 at most.
    x += limited(-value / derivative, LARGEST_NEWTON_STEP);
    return std::fabs(value) <= NEWTON_TOLERANCE;
  };
  for (int count = 0; count < NEWTON_PASSES; ++count)
    if (pass())
      return true;
  pass();
  return false;
}

}

Kepler::Kepler() = default;

void Kepler::SetStateVec(double epochTime, const double* ecfState, double latitudeDegrees)
{
  EvtConst(latitudeDegrees);
  epochTime_ = epochTime;
  // The two-body equations hold only in a frame that does not turn with the earth, hence the
  // change of frame before anything is derived.
  UTILS::ecf2eci(epochTime, ecfState, epochState_);
}

// The squared geocentric radius at altitude h is eventC_ + eventB_ h + h^2, with w from the
// ellipsoid's radius of curvature. At latitude 0, s = 0 and w = 1, so the terms are R^2 and 2R and
// the radius is R + h.
void Kepler::EvtConst(double latitudeDegrees)
{
  const double phi = latitudeDegrees * kelCore::DEG2RAD;
  const double s = std::sin(phi);
  const double c = std::cos(phi);
  const double w = 1.0 - EVENT_ECCENTRICITY_SQUARED * s * s;
  eventC_ = (EVENT_ONE_MINUS_E2_SQUARED * s * s + c * c) * EVENT_RADIUS_SQUARED / w;
  eventB_ = (c * c + EVENT_ONE_MINUS_E2 * s * s) * EVENT_TWICE_RADIUS / std::sqrt(w);
}

void Kepler::computeOrbit_()
{
  const double* r = epochState_;
  const double* v = epochState_ + 3;
  r0Squared_ = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
  sigma0_ = (r[0] * v[0] + r[1] * v[1] + r[2] * v[2]) / ROOT_MU;
  vSquared_ = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
  vSquaredOverMu_ = vSquared_ / MU;
  r0_ = std::sqrt(r0Squared_);
  // The reciprocal of the semi-major axis: positive for an ellipse, 0 at escape speed, negative
  // above it. On a circular orbit v^2 = mu / r0, so alpha_ is 1 / r0 and, with sigma0_ 0,
  // eSquared_ comes out as 0.
  alpha_ = 2.0 / r0_ - vSquaredOverMu_;
  sigma0Squared_ = sigma0_ * sigma0_;
  eSquared_ = (1.0 - alpha_ * r0_) * (1.0 - alpha_ * r0_) + alpha_ * sigma0Squared_;
  e_ = std::sqrt(eSquared_);
  p_ = (2.0 - alpha_ * r0_) * r0_ - sigma0Squared_;
  twoR0MinusSigma0Squared_ = 2.0 * r0_ - sigma0Squared_;
  ellipseReady_ = 0;
  // SetStateVec does not clear this flag, so the terms stay those of the epoch state present at
  // the first propagation.
  orbitReady_ = true;
}

// The parabola is tested first because near eccentricity 1 alpha_ goes to 0 and the 1 / alpha_ of
// the other two solvers would grow without bound.
bool Kepler::TwoBody(double time, int mode)
{
  if (!orbitReady_)
    computeOrbit_();

  Lagrange lagrange{};
  bool done = false;
  if (std::fabs(eSquared_ - 1.0) <= PARABOLA_TOLERANCE)
    done = parabola_(time, mode, lagrange);
  else if (alpha_ < 0.0)
    done = hyperbola_(time, mode, lagrange);
  else
    done = ellipse_(time, mode, lagrange);
  if (!done)
  {
    // ConvertToLLA takes an inertial x of 0 as the mark of a failed propagation. The other outputs
    // keep the values of the last success.
    state_[0] = 0.0;
    return false;
  }

  for (int i = 0; i < 3; ++i)
  {
    // Two-body motion stays in the plane of the epoch position and velocity, so four scalars are
    // enough to give the new state.
    state_[i] = lagrange.f * epochState_[i] + lagrange.g * epochState_[i + 3];
    state_[i + 3] = lagrange.fDot * epochState_[i] + lagrange.gDot * epochState_[i + 3];
  }
  stateTime_ = lagrange.targetTime;
  ConvertToLLA(time);
  return true;
}

bool Kepler::ellipse_(double time, int mode, Lagrange& lagrange)
{
  if (ellipseReady_ == 0)
  {
    // These terms depend on the epoch state alone and are kept for later calls.
    a_ = 1.0 / alpha_;
    eCosE0_ = 1.0 - alpha_ * r0_;
    rootA_ = std::sqrt(a_);
    eSinE0_ = sigma0_ / rootA_;
    meanMotion_ = ROOT_MU / (rootA_ * a_);
    ellipseReady_ = 1;
  }

  double target = time;
  if (mode > 1)
  {
    double radius = 0.0;
    if (mode == 4)
    {
      const double apogee = a_ * (1.0 - eSquared_) / (1.0 - e_);
      // The positive root of h^2 + eventB_ h + eventC_ = apogee^2, which is the altitude whose
      // geocentric radius is the apogee's.
      eventAltitude_ = (std::sqrt(eventB_ * eventB_ - 4.0 * (eventC_ - apogee * apogee)) - eventB_) / 2.0;
    }
    target = TrajectoryTime(&radius, mode);
    if (target == 0.0)
      return false;
  }

  // Kepler's equation in half the change of eccentric anomaly x: x + e sinE0 sin^2 x - e cosE0 sin x cos x = T.
  const double halfMeanAnomaly = (target - epochTime_) * meanMotion_ / 2.0;
  // A near start: the solution differs from the mean value by no more than the eccentricity, so
  // less than 1 rad on an ellipse.
  double x = halfMeanAnomaly;
  const bool converged = newton(
    x,
    [&](double value, double& derivative) {
      const double s = std::sin(value);
      const double c = std::cos(value);
      // Equal to 1 - e cos E at the new anomaly E, hence at least 1 - e and not 0 on an ellipse.
      derivative = 1.0 + 2.0 * eSinE0_ * s * c - eCosE0_ * (1.0 - 2.0 * s * s);
      return value + eSinE0_ * s * s - eCosE0_ * s * c - halfMeanAnomaly;
    },
    [](double&) {});
  // An iterate that has not converged lies on the orbit at another time: the propagation fails.
  if (!converged)
  {
    std::cerr << "Convergence Failure for Time = " << time << std::endl;
    return false;
  }

  const double dE = 2.0 * x;
  const double sinDE = std::sin(dE);
  // For half a turn of a circular orbit, dE = pi gives l = 2a, f = gDot = -1 and g = fDot = 0 but
  // for rounding: the epoch state reversed. With dE = 0 the epoch state comes back unchanged.
  const double l = a_ * (1.0 - std::cos(dE));
  const double r = (1.0 - r0_ / a_) * l + r0_ + sigma0_ * rootA_ * sinDE;
  lagrange.f = 1.0 - l / r0_;
  lagrange.g = (rootA_ * sinDE * r0_ + l * sigma0_) / ROOT_MU;
  lagrange.fDot = -ROOT_MU * rootA_ * sinDE / (r0_ * r);
  lagrange.gDot = 1.0 - l / r;
  lagrange.targetTime = target;
  return true;
}

bool Kepler::hyperbola_(double time, int mode, Lagrange& lagrange)
{
  if (mode > 1)
  {
    std::cerr << "Hyperbolic Algorithm Not Set Up to Determine Altitude Events" << std::endl;
    return false;
  }
  a_ = 1.0 / alpha_;
  // a_ is negative on a hyperbola, so the sign is turned before the root and in the mean motion
  // below.
  rootA_ = std::sqrt(-a_);
  const double k = 1.0 - r0_ / a_;
  const double q = sigma0_ / rootA_;
  const double halfMeanAnomaly = ROOT_MU * (time - epochTime_) / 2.0 / (-a_ * rootA_);

  // The hyperbolic Kepler equation in half the change of hyperbolic anomaly x: q sinh^2 x + k cosh x sinh x - x = T;
  // x stays within +-88 so that sinh and cosh stay finite.
  double x = halfMeanAnomaly;
  const bool converged = newton(
    x,
    [&](double value, double& derivative) {
      const double s = std::sinh(value);
      const double c = std::cosh(value);
      // Equal to e cosh H - 1 at the new anomaly H, which is positive for an eccentricity above 1.
      derivative = 2.0 * q * c * s + k * (2.0 * s * s + 1.0) - 1.0;
      return q * s * s + k * c * s - value - halfMeanAnomaly;
    },
    [](double& value) { value = limited(value, LARGEST_HYPERBOLIC_ARGUMENT); });
  if (!converged)
  {
    std::cerr << "Convergence Failure for time = " << time << std::endl;
    return false;
  }

  const double dH = limited(2.0 * x, LARGEST_HYPERBOLIC_ARGUMENT);
  const double sinhDH = std::sinh(dH);
  const double l = -a_ * (std::cosh(dH) - 1.0);
  const double r = k * l + r0_ + sigma0_ * rootA_ * sinhDH;
  lagrange.f = 1.0 - l / r0_;
  lagrange.g = (rootA_ * sinhDH * r0_ + l * sigma0_) / ROOT_MU;
  lagrange.fDot = -ROOT_MU * rootA_ * sinhDH / (r0_ * r);
  lagrange.gDot = 1.0 - l / r;
  lagrange.targetTime = time;
  return true;
}

bool Kepler::parabola_(double time, int mode, Lagrange& lagrange)
{
  if (mode > 1)
  {
    std::cerr << "Parabolic Algorithm Not Set Up to Determine Altitude Events" << std::endl;
    return false;
  }
  // The universal Kepler equation at zero energy: chi^3 / 6 + (sigma0 / 2) chi^2 + r0 chi = root(mu) (t - epoch).
  const double s = sigma0_;
  // Cubic reads its leading coefficient from a_, so the 1/6 of chi^3 goes there before the call;
  // it is no axis here.
  a_ = 1.0 / 6.0;
  double roots[3];
  Cubic(s / 2.0, r0_, -ROOT_MU * (time - epochTime_), roots);
  // The cubic's slope is the radius r, positive unless the path is radial, so there is one real
  // root and Cubic puts it first.
  const double chi = roots[0];
  const double h = chi * chi / 2.0;
  const double r = s * chi + r0_ + h;
  lagrange.f = 1.0 - h / r0_;
  lagrange.g = (chi * r0_ + h * s) / ROOT_MU;
  lagrange.fDot = -ROOT_MU * chi / (r0_ * r);
  lagrange.gDot = 1.0 - h / r;
  lagrange.targetTime = time;
  return true;
}

// Needs the terms that ellipse_ derives, and `radius` must not be null: it is written even when
// the altitude turns out to be unreachable.
double Kepler::TrajectoryTime(double* radius, int mode)
{
  const double h = eventAltitude_;
  const double r = std::sqrt(eventC_ + eventB_ * h + h * h);
  *radius = r;
  const double e0 = std::atan2(eSinE0_, eCosE0_);
  double e1 = PI;
  double e2 = -PI;
  if (mode != 4)
  {
    // The cosine of the eccentric anomaly where r = a (1 - e cos E). Outside -1 to 1 the altitude
    // lies below perigee or above apogee.
    const double x = (a_ - r) / (a_ * e_);
    if (x < -1.0 || x > 1.0)
      return 0.0;
    // From 0 to pi the radius grows, so e1 is the rising crossing and its mirror e2 the falling
    // one.
    e1 = std::acos(x);
    e2 = -e1;
  }
  const auto eventTime = [&](double ek) {
    // 2 sin^2(d/2) stands for 1 - cos d, which would lose digits for a small change d.
    const double half = std::sin((ek - e0) / 2.0);
    return epochTime_ + (2.0 * eSinE0_ * half * half + (ek - e0) - eCosE0_ * std::sin(ek - e0)) / meanMotion_;
  };
  double t1 = eventTime(e1);
  double t2 = eventTime(e2);
  if (mode == 4)
    return std::fabs(t1) < std::fabs(t2) ? std::fabs(t1) : std::fabs(t2);
  const double period = 2.0 * PI / meanMotion_;
  if (t1 < 0.0)
    t1 += period;
  if (t2 < 0.0)
    t2 += period;
  return mode == 3 ? t2 : t1;
}

void Kepler::Cubic(double a2, double a1, double a0, double* roots)
{
  const double a3 = a_;
  if (a3 == 0.0)
  {
    // For x^2 - 3x + 2, b = -3 and d = 1 give the roots 2 and 1. a2 must not be 0.
    const double b = a1 / a2;
    const double d = b * b - 4.0 * a0 / a2;
    roots[0] = (std::sqrt(d) - b) / 2.0;
    roots[1] = (-b - std::sqrt(d)) / 2.0;
    roots[2] = 0.0;
    return;
  }
  const double k2 = a2 / a3;
  const double k1 = a1 / a3;
  const double k0 = a0 / a3;
  // Putting x = y - k2 / 3 removes the square term and leaves y^3 + p y + q = 0; the sign of d
  // then tells the number of real roots.
  const double p = (3.0 * k1 - k2 * k2) / 3.0;
  const double q = (2.0 * k2 * k2 * k2 - 9.0 * k2 * k1 + 27.0 * k0) / 27.0;
  const double d = p * p * p / 27.0 + q * q / 4.0;
  if (d < 0.0)
  {
    const double m = 2.0 * std::sqrt(-p / 3.0);
    // Three real roots by cosines: x^3 - x has p = -1 and q = 0, so phi is pi/2 and the roots are
    // 1, -1 and 0.
    const double z = -q / (2.0 * std::sqrt(-p * p * p / 27.0));
    const double phi = std::atan2(std::sqrt(1.0 - z * z), z);
    roots[0] = m * std::cos(phi / 3.0);
    roots[1] = m * std::cos(phi / 3.0 + 2.0943951023931953);
    roots[2] = m * std::cos(phi / 3.0 + 4.1887902047863905);
  }
  else if (d == 0.0)
  {
    // A repeated root: x^3 - 3x + 2 has q = 2, so w = 1 and the roots are -2, 1 and 1.
    const double w = signedCubeRoot(q / 2.0);
    roots[0] = -2.0 * w;
    roots[1] = w;
    roots[2] = w;
  }
  else
  {
    const double rootD = std::sqrt(d);
    // One real root: x^3 - 8 has q = -8 and rootD = 4, giving 2 + 0. The other two entries are
    // fillers, which the shift below moves as well.
    roots[0] = signedCubeRoot(-q / 2.0 + rootD) + signedCubeRoot(-q / 2.0 - rootD);
    roots[1] = 0.0;
    roots[2] = 0.0;
  }
  for (int i = 0; i < 3; ++i)
    roots[i] -= k2 / 3.0;
}

void Kepler::ConvertToLLA(double time)
{
  if (state_[0] == 0.0)
  {
    std::cerr << "Failure to compute position, error with output ECI vector" << std::endl;
    return;
  }
  double ecf[6];
  UTILS::eci2ecf(time, state_, ecf);
  double geodetic[3];
  UTILS::rllxyz(2, ecf, geodetic);
  double matrix[3][3];
  // The local axes depend on the latitude and longitude just found, so the position is converted
  // before the velocity.
  UTILS::tran_g2e(geodetic[2], geodetic[1], matrix);
  double ned[3];
  double speedPathHeading[3];
  UTILS::vel_e2g(ecf + 3, matrix, ned, speedPathHeading);

  latitude_ = geodetic[2];
  longitude_ = geodetic[1];
  altitude_ = geodetic[0] * FEET_TO_METRES;
  heading_ = speedPathHeading[2];
  flightPathAngle_ = speedPathHeading[1];
  roll_ = 0.0;
  eastVelocity_ = ned[1] * FEET_TO_METRES;
  northVelocity_ = ned[0] * FEET_TO_METRES;
  // The third local component points down, hence the sign.
  upVelocity_ = -ned[2] * FEET_TO_METRES;
}
