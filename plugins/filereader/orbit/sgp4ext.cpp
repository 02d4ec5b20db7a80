/*
 * Supplies the vector, orbit-element and calendar arithmetic around the orbit model. rv2coe builds
 * the angular momentum, node and eccentricity vectors, classifies the orbit, and measures its
 * angles between those vectors; newtonnu then turns the true anomaly into the mean anomaly. The
 * date functions chain as well: invjday finds the year and day of year and leaves the split to
 * days2mdhms. The functions keep no state between calls.
 */
#include "plugins/filereader/orbit/sgp4ext.h"

#include <cmath>
#include "core/time/Angle.h"

namespace AIAA
{

namespace
{
constexpr double SMALL = 1.0e-8;
using kelCore::TWO_PI;
}

double sgn(double x)
{
  return x < 0.0 ? -1.0 : 1.0;
}

double mag(double* x)
{
  return std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
}

void cross(double* a, double* b, double* out)
{
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

double dot(double* a, double* b)
{
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double angle(double* a, double* b)
{
  const double magnitudes = mag(a) * mag(b);
  // The limit applies to the product of the lengths, so two vectors of length 1e-8 each already
  // count as having no direction.
  if (magnitudes <= SMALL * SMALL)
    return UNDEFINED_VALUE;
  double cosine = dot(a, b) / magnitudes;
  // Rounding can carry the cosine of parallel vectors just past 1, where acos would give a value
  // that is not a number.
  if (std::fabs(cosine) > 1.0)
    cosine = sgn(cosine);
  return std::acos(cosine);
}

double asinh(double x)
{
  return std::log(x + std::sqrt(x * x + 1.0));
}

void newtonnu(double ecc, double nu, double& e0, double& m)
{
  e0 = INFINITE_VALUE;
  m = INFINITE_VALUE;
  if (std::fabs(ecc) < SMALL)
  {
    // Circular: every anomaly is the same angle.
    e0 = nu;
    m = nu;
  }
  else if (ecc < 1.0 - SMALL)
  {
    const double sine = std::sqrt(1.0 - ecc * ecc) * std::sin(nu) / (1.0 + ecc * std::cos(nu));
    const double cosine = (ecc + std::cos(nu)) / (1.0 + ecc * std::cos(nu));
    e0 = std::atan2(sine, cosine);
    m = e0 - ecc * std::sin(e0);
  }
  else if (ecc > 1.0 + SMALL)
  {
    // A hyperbola reaches only the true anomalies inside its asymptotes.
    if (std::fabs(nu) + 0.00001 < M_PI - std::acos(1.0 / ecc))
    {
      // For e = 2 the asymptote lies at pi - acos(0.5) = 120 degrees, where the divisor 1 + e
      // cos(nu) reaches 0. The margin of 0.00001 rad keeps nu away from it.
      const double sine = std::sqrt(ecc * ecc - 1.0) * std::sin(nu) / (1.0 + ecc * std::cos(nu));
      e0 = AIAA::asinh(sine);
      m = ecc * std::sinh(e0) - e0;
    }
  }
  else if (std::fabs(nu) < 2.9321531433504737)  // 168 degrees
  {
    // Parabolic: Barker's equation.
    e0 = std::tan(nu * 0.5);
    m = e0 + (e0 * e0 * e0) / 3.0;
  }

  if (ecc < 1.0)
  {
    // The mean anomaly is brought into 0 to 2 pi, but the eccentric anomaly keeps its sign. For e
    // = 0.5 and nu = 270 degrees, e0 stays -1.047 while m goes from -0.614 to 5.669.
    m = std::fmod(m, TWO_PI);
    if (m < 0.0)
      m += TWO_PI;
    e0 = std::fmod(e0, TWO_PI);
  }
}

namespace
{
/// acos of a cosine clipped to [-1, 1].
double clippedAcos(double cosine)
{
  if (std::fabs(cosine) > 1.0)
    cosine = sgn(cosine);
  return std::acos(cosine);
}
}

void rv2coe(double* r, double* v, double mu, double& p, double& a, double& ecc, double& incl, double& omega,
  double& argp, double& nu, double& m, double& arglat, double& truelon, double& lonper)
{
  double hbar[3];
  cross(r, v, hbar);
  const double magh = mag(hbar);
  // With r and v parallel there is no orbital plane, and the divisions by magh below would fail.
  if (magh <= SMALL)
  {
    p = a = ecc = incl = omega = argp = nu = m = arglat = truelon = lonper = UNDEFINED_VALUE;
    return;
  }

  const double magr = mag(r);
  const double magv = mag(v);
  double nbar[3] = {-hbar[1], hbar[0], 0.0};
  const double magn = mag(nbar);
  const double c1 = magv * magv - mu / magr;
  const double rdotv = dot(r, v);
  double ebar[3];
  for (int i = 0; i < 3; ++i)
    ebar[i] = (c1 * r[i] - rdotv * v[i]) / mu;
  ecc = mag(ebar);

  const double sme = magv * magv * 0.5 - mu / magr;
  a = std::fabs(sme) > SMALL ? -mu / (2.0 * sme) : INFINITE_VALUE;
  p = magh * magh / mu;
  incl = std::acos(hbar[2] / magh);

  // Orbit type: e(lliptical or other non-circular)/c(ircular), i(nclined)/e(quatorial).
  const bool equatorial = incl < SMALL || std::fabs(incl - M_PI) < SMALL;
  char type[3] = "ei";
  if (ecc < SMALL)
    type[0] = 'c', type[1] = equatorial ? 'e' : 'i';
  else if (equatorial)
    type[1] = 'e';

  if (magn > SMALL)
  {
    // acos covers 0 to pi, so the y component decides the half turn: a node vector along -y gives
    // pi / 2 and then 3 pi / 2. The other angles here are resolved in the same way.
    omega = clippedAcos(nbar[0] / magn);
    if (nbar[1] < 0.0)
      omega = TWO_PI - omega;
  }
  else
    omega = UNDEFINED_VALUE;

  if (type[0] == 'e' && type[1] == 'i')
  {
    argp = angle(nbar, ebar);
    if (ebar[2] < 0.0)
      argp = TWO_PI - argp;
  }
  else
    argp = UNDEFINED_VALUE;

  if (type[0] == 'e')
  {
    nu = angle(ebar, r);
    if (rdotv < 0.0)
      nu = TWO_PI - nu;
  }
  else
    nu = UNDEFINED_VALUE;

  if (type[0] == 'c' && type[1] == 'i')
  {
    arglat = angle(nbar, r);
    if (r[2] < 0.0)
      arglat = TWO_PI - arglat;
    m = arglat;
  }
  else
    arglat = UNDEFINED_VALUE;

  if (ecc > SMALL && type[0] == 'e' && type[1] == 'e')
  {
    lonper = clippedAcos(ebar[0] / ecc);
    if (ebar[1] < 0.0)
      lonper = TWO_PI - lonper;
    if (incl > M_PI * 0.5)
      lonper = TWO_PI - lonper;
  }
  else
    lonper = UNDEFINED_VALUE;

  if (magr > SMALL && type[0] == 'c' && type[1] == 'e')
  {
    truelon = clippedAcos(r[0] / magr);
    if (r[1] < 0.0)
      truelon = TWO_PI - truelon;
    if (incl > M_PI * 0.5)
      truelon = TWO_PI - truelon;
    m = truelon;
  }
  else
    truelon = UNDEFINED_VALUE;

  if (type[0] == 'e')
  {
    double e0 = 0.0;
    newtonnu(ecc, nu, e0, m);
  }
}

void jday(int year, int mon, int day, int hr, int minute, double sec, double& jd)
{
  // For 2000 January 1, 12:00 the sum is 734000 - 3500 + 30 + 1 + 1721013.5 + 0.5 = 2451545.0.
  jd = 367.0 * year - std::floor((7 * (year + std::floor((mon + 9) / 12.0))) * 0.25)
    + std::floor(275 * mon / 9.0) + day + 1721013.5 + ((sec / 60.0 + minute) / 60.0 + hr) / 24.0;
}

void days2mdhms(int year, double days, int& mon, int& day, int& hr, int& minute, double& sec)
{
  int lengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year % 4 == 0)
    lengths[2] = 29;

  const int wholeDay = static_cast<int>(std::floor(days));
  int month = 1;
  int daysBefore = 0;
  while (wholeDay > daysBefore + lengths[month] && month < 12)
  {
    daysBefore += lengths[month];
    ++month;
  }
  mon = month;
  day = wholeDay - daysBefore;

  const double hours = (days - wholeDay) * 24.0;
  hr = static_cast<int>(std::floor(hours));
  const double minutes = (hours - hr) * 60.0;
  minute = static_cast<int>(std::floor(minutes));
  sec = (minutes - minute) * 60.0;
}

void invjday(double jd, int& year, int& mon, int& day, int& hr, int& minute, double& sec)
{
  const double t1900 = jd - 2415019.5;
  year = 1900 + static_cast<int>(std::floor(t1900 / 365.25));
  int leapDays = static_cast<int>(std::floor((year - 1901) * 0.25));
  double days = t1900 - ((year - 1900) * 365.0 + leapDays) + 0.00000000001;
  if (days < 1.0)
  {
    // Dividing by 365.25 can give the next year too early. For 2000 December 31, 12:00, t1900 =
    // 36890.5 gives 2001 and day 0.5; stepping back gives 2000 and day 366.5.
    year = year - 1;
    leapDays = static_cast<int>(std::floor((year - 1901) * 0.25));
    days = t1900 - ((year - 1900) * 365.0 + leapDays);
  }
  days2mdhms(year, days, mon, day, hr, minute, sec);
  sec = sec - 0.00000086400;
}

}
