/*
 * Computes the light that the Sun and the Moon cast on level ground for one observer and time.
 * illuminance takes each body from apparent to topocentric place and then to a refracted altitude,
 * and only then evaluates the light, since the Moon's share needs both geocentric places.
 * illum_moon scales the solar curve of illum_sun, so both rest on the one lazily filled fit.
 */
#include "plugins/common/almanac/Illuminance.h"

#include <cmath>
#include <cstdio>
#include "plugins/common/almanac/AlmanacRecords.h"
#include "plugins/common/almanac/ApparentPlace.h"
#include "plugins/common/almanac/Ephemeris.h"
#include "plugins/common/almanac/MoonPhases.h"
#include "plugins/common/almanac/Refraction.h"

namespace SLAC
{

namespace
{

/// log10 of the solar illuminance in lux over altitudes -20 to 90 degrees.
constexpr double c[25] = {
  2.936506136978837, 3.62732632756649, -2.233214447344062, 1.015115465301055, -0.1898083125016442,
  -0.2620601965183225, 0.3829581829851666, -0.2879683995474197, 0.1134487130232542, 0.03092492471913735,
  -0.09853820413978147, 0.08976982948378892, -0.04151839367722814, -0.005982465090666525,
  0.02913731978265127, -0.02832367750489338, 0.01326901081959582, 0.003365892788214903,
  -0.01123578761200569, 0.009862218049840636, -0.003690281457418281, -0.001338196406378107,
  0.005060420921563732, -0.003079727252974708, 0.002969002584378676,
};

bool first_time = true;
cheby_parms q;

/// Refraction at altitude 0, set on the first call of illuminance.
bool first_call = true;
double ref0 = 0.0;

const cheby_parms& solarFit()
{
  if (first_time)
  {
    q.degree = 24;
    // Centre and half range map -20 degrees to -1 and 90 degrees to 1, the interval of the
    // Chebyshev series.
    q.centre = 35.0;
    q.half_range = 55.0;
    for (int k = 0; k < 25; ++k)
      q.coef[k] = c[k];
    first_time = false;
  }
  return q;
}

}

short illuminance(double jdUT, double deltaT, const obs_pos& observer, unsigned short unitDivisor, double& total,
  aux_data& sunData, aux_data& moonData)
{
  if (unitDivisor < 1 || unitDivisor > 10)
    return 1;
  const double jdTT = jdUT + deltaT / 86400.0;
  const double theta = st(jdTT, deltaT, observer.lon);
  short status = 0;
  cel_pos geocentric[2];
  aux_data* const records[2] = {&sunData, &moonData};
  const short bodies[2] = {BODY_SUN, BODY_MOON};
  const double radii[2] = {SUNR, MOONR};
  for (int i = 0; i < 2; ++i)
  {
    if (applan(jdTT, bodies[i], geocentric[i]) != 0)
      return 4;
    cel_pos topocentric;
    tpplan(jdTT, deltaT, geocentric[i], observer, topocentric);
    const double hourAngle = lha(topocentric.ra, theta);
    double altitude = 90.0 - z_dist(topocentric.dec, hourAngle, observer.lat);
    const double semidiameter = semidi(topocentric.dist, radii[i]);
    if (first_call)
    {
      // On failure first_call stays true, so the next call tries again.
      if (refract_sc(0.0, ref0) != 0)
        return 2;
      first_call = false;
    }
    // The test uses the centre's unrefracted altitude: if ref0 plus semidiameter were 0.8, a
    // centre at -0.7 would be lifted and one at -0.9 left as it is.
    if (altitude >= -(ref0 + semidiameter))
    {
      double refraction = 0.0;
      if (refract_sc(altitude, refraction) == 0)
        altitude += refraction;
      else
        status = 3;
    }
    aux_data& record = *records[i];
    record.jd = jdUT;
    record.geo_ra = geocentric[i].ra;
    record.geo_dec = geocentric[i].dec;
    record.topo_ra = topocentric.ra;
    record.topo_dec = topocentric.dec;
    record.alt = altitude;
    record.az = azimuth(topocentric.dec, hourAngle, observer.lat);
  }

  sunData.illum = illum_sun(sunData.alt, unitDivisor);
  const double elongationDegrees = elongation(geocentric[0], geocentric[1]);
  moonData.illum = illum_moon(moonData.alt, elongationDegrees, eh_par(geocentric[1].dist), unitDivisor);
  total = sunData.illum + moonData.illum + 0.0005 / unitDivisor;

  moonData.fraction = frac_illum(phase_angle(geocentric[0].dist, geocentric[1].dist, elongationDegrees));
  moon_phase(jdTT, moonData.fraction, moonData.phase_text);
  sunData.fraction = 1.0;
  std::snprintf(sunData.phase_text, sizeof sunData.phase_text, "%s", "100%=");
  return status;
}

double illum_sun(double altitude, unsigned short unitDivisor)
{
  const cheby_parms& fit = solarFit();
  // The series has no range check of its own, so this test must precede it. The tiny positive
  // result keeps the logarithm in illum_moon finite.
  if (altitude < -20.0 || altitude > 90.0)
    return 1e-16;
  // The fit yields a base-10 logarithm. At 90 degrees the series is the plain sum of its
  // coefficients, about 5.093, or some 124000 lux.
  return std::pow(10.0, eval_cheby(fit, altitude)) / unitDivisor;
}

double illum_moon(double altitude, double elongation, double horizontalParallax, unsigned short unitDivisor)
{
  const double e = elongation * DEG2RAD;
  // At elongation 180 the exponential tends to 1 and the law to 0.892 + 0.0344 * pi = 1.000; at 0
  // it is 0, and the final power of ten gives 0. Elongation must lie in 0..180, as a negative
  // tangent makes pow return NaN.
  const double phaseLaw =
    0.892 * std::exp(-3.343 / std::pow(std::tan(e / 2.0), 0.632)) + 0.0344 * (std::sin(e) - e * std::cos(e));
  // The divisor passed here is 1 because the last line applies unitDivisor; passing it here too
  // would divide twice.
  const double logIlluminance = std::log10(3.277e-6 * illum_sun(altitude, 1)) + std::log10(phaseLaw) +
    2.0 * std::log10(horizontalParallax / 0.951);
  return std::pow(10.0, logIlluminance) / unitDivisor;
}

double frac_illum(double phaseAngle)
{
  return 0.5 + 0.5 * std::cos(phaseAngle * DEG2RAD);
}

double phase_angle(double sunDistance, double moonDistance, double elongation)
{
  const double e = elongation * DEG2RAD;
  // atan2 keeps the quadrant: elongation 0 with the Sun farther gives 180 degrees, a dark disc,
  // and elongation 180 gives about 0, a full one.
  return std::atan2(sunDistance * std::sin(e), moonDistance - sunDistance * std::cos(e)) * RAD2DEG;
}

}
