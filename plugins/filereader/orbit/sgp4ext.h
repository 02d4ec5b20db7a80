#pragma once

// Vector, orbit-element and calendar utilities of the SGP4/SDP4 orbit model: three-vector
// arithmetic, the conversion of a position and velocity into classical orbital elements, and
// conversions between calendar dates and Julian dates. Vectors are arrays of three doubles and
// angles are in radians. Results that cannot be formed are marked by UNDEFINED_VALUE, results that
// are infinite by INFINITE_VALUE. The calendar conversions count every year divisible by 4 as a leap
// year, which holds from 1901 to 2099.

namespace AIAA
{

/// Marks an element that is undefined for the orbit (a node of an equatorial orbit, for example).
inline constexpr double UNDEFINED_VALUE = 999999.1;
/// Marks an element that is infinite or cannot be formed (an anomaly beyond a hyperbola's asymptote).
inline constexpr double INFINITE_VALUE = 999999.9;

/// -1.0 for a negative value, else 1.0 (also for 0).
double sgn(double x);
/// The length of a vector.
double mag(double* x);
/// out = a x b; out may not be a or b.
void cross(double* a, double* b, double* out);
/// a . b
double dot(double* a, double* b);
/// The angle between two vectors (0 to pi), or UNDEFINED_VALUE when either is (nearly) zero.
double angle(double* a, double* b);
/// The inverse hyperbolic sine log(x + sqrt(x^2 + 1)).
double asinh(double x);

/// The eccentric anomaly (parabolic or hyperbolic anomaly for e = 1 or e > 1) and the mean anomaly of
/// the true anomaly nu; both are INFINITE_VALUE where the orbit does not reach nu.
void newtonnu(double ecc, double nu, double& e0, double& m);

/// The classical elements of position r and velocity v under gravitational parameter mu (lengths and
/// times in the units of the inputs): semi-latus rectum, semi-major axis, eccentricity, inclination,
/// node, argument of perigee, true anomaly, mean anomaly, argument of latitude, true longitude and
/// longitude of perigee. Elements the orbit type leaves undefined are UNDEFINED_VALUE; for a
/// circular orbit that none of the cases reaches, m is left as it was.
void rv2coe(double* r, double* v, double mu, double& p, double& a, double& ecc, double& incl, double& omega,
  double& argp, double& nu, double& m, double& arglat, double& truelon, double& lonper);

/// The Julian date of a calendar date and time of day (month 1 to 12).
void jday(int year, int mon, int day, int hr, int minute, double sec, double& jd);

/// The month (1 to 12), day, hour, minute and second of a day of the year with fraction (1.0 is
/// 1 January 00:00); days beyond the year's end stay in December.
void days2mdhms(int year, double days, int& mon, int& day, int& hr, int& minute, double& sec);

/// The calendar date and time of day of a Julian date.
void invjday(double jd, int& year, int& mon, int& day, int& hr, int& minute, double& sec);

}
