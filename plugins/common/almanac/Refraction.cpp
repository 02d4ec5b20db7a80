/*
 * Computes how far the atmosphere bends a sight line, by a closed formula or by integrating
 * through a model atmosphere. For the integral, init turns the observer's conditions into
 * coefficients, from which tropo and strato give the refractive index at a radius. ref_zdo
 * integrates refiz through qsimp and trapzd once per layer, and args.layer tells refiz which model
 * applies. ref_zdc inverts ref_zdo by iteration. The counter it lives on between trapzd calls, so
 * two integrations must not interleave.
 */
#include "plugins/common/almanac/Refraction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include "plugins/common/almanac/AlmanacRecords.h"

namespace SLAC
{

namespace
{

constexpr double TROPOPAUSE = 11000.0;
constexpr double UPPER_LIMIT = 80000.0;
constexpr double INTEGRAND_ERROR = 360.0;

/// The number of points the next trapezoidal refinement adds; 2^17 by the 19th refinement, so it
/// needs more than 16 bits.
uint32_t it = 0;

double stratosphereIndex(const fun_args& args, double radius)
{
  double n = 0.0, dndr = 0.0;
  strato(args, radius, n, dndr);
  return n;
}

// ref_zdo already uses 1 for a height out of range, so qsimp's 1 (no convergence) becomes 2 and
// its 2 (integrand error) becomes 3.
short mapIntegralStatus(short status)
{
  return status == 1 ? 2 : status == 2 ? 3 : status;
}

}

short refract_sc(double altitude, double& refraction)
{
  // At the upper limit the lifted angle is 89.891 + 10.3 / 95.001 = 89.9994 degrees; a little
  // higher it would pass 90, where the tangent changes sign and the refraction turns negative.
  if (altitude < -1.2 || altitude > 89.891)
    return 1;
  refraction = 0.017 / std::tan((altitude + 10.3 / (altitude + 5.11)) * DEG2RAD);
  return 0;
}

void init(double zenithDistance, const cond_at_obs& conditions, fun_args& args)
{
  const double sinLat = std::sin(conditions.lat * DEG2RAD);
  const double sin2 = sinLat * sinLat;
  args.s = EARTHR * std::sqrt(1.0 - 2.0 * F * sin2);
  args.ht = TROPOPAUSE;
  args.r0 = args.s + conditions.height;
  args.t0 = conditions.temp;
  args.rt = args.s + TROPOPAUSE;
  args.rs = args.s + UPPER_LIMIT;

  const double g0 = 9.7803267714 * (1.0 + 0.00193185138639 * sin2) / std::sqrt(1.0 - 0.00669437999013 * sin2);
  const double h = conditions.height / args.s;
  const double g = g0 * (1.0 - 2.0 * h + 3.0 * h * h);

  const double p = conditions.pressure;
  const double celsius = conditions.temp - 273.15;
  const double saturation = std::pow(10.0, (0.7859 + 0.03477 * celsius) / (1.0 + 0.00412 * celsius)) *
    (1.0 + p * (4.5e-6 + 6e-10 * celsius * celsius));
  const double rh = conditions.rel_humidity;
  const double vapour = rh * saturation / (1.0 - (1.0 - rh) * saturation / p);

  const double lambda2 = conditions.wavelength * conditions.wavelength;
  const double a = 7.75317e-5 + 4.39089e-7 / lambda2 + 3.666e-9 / (lambda2 * lambda2);

  args.gamal = 28.9644 * g / 8314.472;
  args.alpha = std::fabs(conditions.lapse_rate);
  args.gamma = args.gamal / args.alpha;
  args.delta = 18.36;
  const double w = 0.3780226761127453 * vapour * args.gamma / (18.36 - args.gamma);
  args.c1 = a * (p + w) / args.t0;
  args.c2 = (a * w + 1.12684e-5 * vapour) / args.t0;
  args.c3 = (args.gamma - 1.0) * args.alpha * args.c1 / args.t0;
  args.c4 = 17.36 * args.alpha * args.c2 / args.t0;

  double temperature = 0.0, n0 = 0.0, dndr = 0.0;
  tropo(args, args.r0, temperature, n0, dndr);
  // r n sin z stays constant along the ray, which lets refiz find the radius from the angle alone.
  // The tropo call before it needs r0, t0, alpha, gamma, delta and c1 to c4 already set.
  args.sk0 = args.r0 * n0 * std::sin(zenithDistance * DEG2RAD);
  // tropo writes tt and nt into the record it is reading, which works because it reads neither.
  // strato needs both.
  tropo(args, args.rt, args.tt, args.nt, dndr);
}

void tropo(const fun_args& args, double radius, double& temperature, double& n, double& dndr)
{
  temperature = args.t0 - args.alpha * (radius - args.r0);
  const double q = temperature / args.t0;
  const double qGamma = std::pow(q, args.gamma - 2.0);
  const double qDelta = std::pow(q, args.delta - 2.0);
  n = 1.0 + (args.c1 * qGamma - args.c2 * qDelta) * q;
  dndr = -args.c3 * qGamma + args.c4 * qDelta;
}

void strato(const fun_args& args, double radius, double& n, double& dndr)
{
  const double b = -args.gamal / args.tt;
  const double w = (args.nt - 1.0) * std::exp(b * (radius - args.rt));
  n = 1.0 + w;
  dndr = b * w;
}

double refiz(double zenithAngle, const fun_args& args)
{
  const double target = args.sk0 / std::sin(zenithAngle * DEG2RAD);
  double r = args.r0;
  double n = 0.0, dndr = 0.0;
  for (int step = 1; step <= 21; ++step)
  {
    if (args.layer == 0)
    {
      double temperature = 0.0;
      tropo(args, r, temperature, n, dndr);
    }
    else
      strato(args, r, n, dndr);
    // Newton's step for r n(r) = target, whose derivative in r is n + r dn/dr. After 21 steps the
    // last radius is used even without convergence.
    const double next = r - (r * n - target) / (n + r * dndr);
    const bool converged = std::fabs(next - r) < 1e-6;
    r = next;
    if (converged)
      break;
  }
  if (r < args.s - 0.01)
    return INTEGRAND_ERROR + 1.0;
  // The loop's n and dndr belong to the radius before the last step, so they are evaluated again
  // at the final one.
  if (args.layer == 0)
  {
    double temperature = 0.0;
    tropo(args, r, temperature, n, dndr);
  }
  else
    strato(args, r, n, dndr);
  return r * dndr / (n + r * dndr);
}

short trapzd(RefractionIntegrand integrand, const fun_args& args, double a, double b, int refinement,
  double& estimate)
{
  if (refinement == 1)
  {
    const double fa = integrand(a, args);
    const double fb = integrand(b, args);
    it = 1;
    if (fa > INTEGRAND_ERROR || fb > INTEGRAND_ERROR)
      return 1;
    estimate = 0.5 * (b - a) * (fa + fb);
    return 0;
  }
  // Refinements must be requested in the order 1, 2, 3 and so on, with the previous estimate
  // passed back in: each adds the midpoints of the existing intervals, first 1, then 2, then 4.
  const double spacing = (b - a) / it;
  double x = a + 0.5 * spacing;
  double sum = 0.0;
  for (uint32_t j = 0; j < it; ++j, x += spacing)
  {
    const double value = integrand(x, args);
    if (value > INTEGRAND_ERROR)
      return 1;
    sum += value;
  }
  estimate = 0.5 * (estimate + (b - a) * sum / it);
  it *= 2;
  return 0;
}

short qsimp(RefractionIntegrand integrand, const fun_args& args, double a, double b, double tolerance,
  double& integral)
{
  // The huge start values keep the first two refinements from passing the convergence test at a
  // tolerance below 1, so the earliest result compares the Simpson values of refinements 2 and 3.
  double previousSimpson = -1e30;
  double previousTrapezoid = -1e30;
  double trapezoid = 0.0;
  for (int refinement = 1; refinement <= 19; ++refinement)
  {
    if (trapzd(integrand, args, a, b, refinement, trapezoid) != 0)
      return 2;
    const double simpson = (4.0 * trapezoid - previousTrapezoid) / 3.0;
    if (std::fabs(simpson - previousSimpson) < tolerance * std::fabs(previousSimpson))
    {
      integral = simpson;
      return 0;
    }
    previousSimpson = simpson;
    previousTrapezoid = trapezoid;
  }
  return 1;
}

short ref_zdo(double zenithDistance, const cond_at_obs& conditions, double precision, double& refraction)
{
  refraction = 0.0;
  if (conditions.height < 0.0 || conditions.height >= TROPOPAUSE)
    return 1;
  // A vertical ray is not bent, and refiz would divide by sin 0.
  if (std::fabs(zenithDistance) < 1e-8)
    return 0;
  fun_args args;
  init(zenithDistance, conditions, args);
  const double tolerance = precision / 10000.0;
  // The invariant gives the ray's angle at each boundary. That angle shrinks with height, so the
  // integrals run from a larger to a smaller limit, and the negative integrand yields a positive
  // refraction.
  const double zTropopause = std::asin(args.sk0 / (args.rt * args.nt)) * RAD2DEG;
  const double zTropopauseAbove = std::asin(args.sk0 / (args.rt * stratosphereIndex(args, args.rt))) * RAD2DEG;
  const double zTop = std::asin(args.sk0 / (args.rs * stratosphereIndex(args, args.rs))) * RAD2DEG;

  double troposphere = 0.0;
  args.layer = 0;
  short status = qsimp(refiz, args, zenithDistance, zTropopause, tolerance, troposphere);
  if (status != 0)
    return mapIntegralStatus(status);
  double stratosphere = 0.0;
  args.layer = 1;
  status = qsimp(refiz, args, zTropopauseAbove, zTop, tolerance, stratosphere);
  if (status != 0)
    return mapIntegralStatus(status);
  refraction = troposphere + stratosphere;
  return 0;
}

short ap_dip(const cond_at_obs& conditions, double& dip)
{
  dip = 0.0;
  if (conditions.height >= TROPOPAUSE)
    return 1;
  fun_args args;
  init(90.0, conditions, args);
  double temperature = 0.0, nSurface = 0.0, nObserver = 0.0, dndr = 0.0;
  tropo(args, args.s, temperature, nSurface, dndr);
  tropo(args, args.r0, temperature, nObserver, dndr);
  // A ray grazing the sea has sin z = 1 there, so its invariant is s times nSurface. Its angle at
  // the observer gives the dip, bending included.
  dip = 90.0 - std::asin(args.s * nSurface / (args.r0 * nObserver)) * RAD2DEG;
  return 0;
}

short ref_zdc(double zenithDistance, const cond_at_obs& conditions, double precision, double& refraction)
{
  const double tolerance = precision / 10000.0;
  const auto observed = [&](double z, double& value) -> short {
    const short status = ref_zdo(z, conditions, precision, value);
    // Here 3 means an iteration that does not settle, so a ray leaving the model becomes 4.
    return status == 3 ? 4 : status;
  };
  double z = zenithDistance;
  if (zenithDistance > 90.0)
  {
    double dip = 0.0;
    const short status = ap_dip(conditions, dip);
    if (status != 0)
      return status;
    z = std::min(zenithDistance, 90.0 + dip);
  }
  double value = 0.0;
  short status = observed(z, value);
  refraction = value;
  if (status != 0 || std::fabs(value) <= tolerance)
    return status;

  // z_observed = z_computed - R(z_observed), by successive substitution and, when that starts
  // to oscillate, by bisection.
  double previous = value;
  for (int count = 1;; ++count)
  {
    status = observed(zenithDistance - previous, value);
    refraction = value;
    if (status != 0 || std::fabs(value - previous) <= tolerance)
      return status;
    // Refraction grows with zenith distance, so when the value falls below the previous trial, the
    // trial was too large and the value is too small. The solution lies between them, the bracket
    // bisection starts from.
    if (count > 11 && value < previous)
      break;
    if (count >= 20)
      return 3;
    previous = value;
  }
  double lo = value;
  double hi = previous;
  for (;;)
  {
    const double half = (hi - lo) / 2.0;
    const double middle = lo + half;
    status = observed(zenithDistance - middle, value);
    refraction = value;
    if (status != 0)
      return status;
    if (value < middle)
      hi = middle;
    else
      lo = middle;
    if (half <= tolerance)
      return 0;
  }
}

}
