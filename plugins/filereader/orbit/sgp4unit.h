#pragma once

// The SGP4/SDP4 orbit model for two-line element sets: the gravity models, the initialisation of an
// element record and its propagation to a time, and Greenwich mean sidereal time. Near-earth orbits
// (period below 225 minutes) use SGP4 with its secular gravity, atmospheric drag and periodic terms;
// deep-space orbits add the lunar and solar secular and periodic terms and, for 24-hour and eccentric
// 12-hour orbits, the numerical integration of the geopotential resonance (720-minute steps). The
// model works in earth radii and minutes and returns kilometres and kilometres per second in its
// true-equator, mean-equinox inertial frame. Failures never throw: the propagation returns false and
// leaves its code in the record. The model is the mean-element theory of two-line element sets, not a
// numerical integration. With WGS-72 and operation mode 'i' it reproduces the published verification
// states of the model (33 near-earth, deep-space, resonant and decaying element sets, each over its
// span) to their printed precision: within 5e-9 km and 5e-10 km/s, and 1.2e-7 km at 1.8 million
// minutes from epoch; the sets that cannot be propagated stop at the same time with the same code.

namespace AIAA
{

/// The gravity model of the propagation.
enum gravconsttype
{
  wgs72old = 0,  ///< WGS-72 with the low-precision rate constant
  wgs72 = 1,     ///< WGS-72
  wgs84 = 2      ///< WGS-84, the model the system propagates with
};

/// Everything the model keeps between the initialisation and the propagations of one element set.
struct elsetrec
{
  long satnum = 0;           ///< catalogue number
  int epochyr = 0;           ///< the two digits of the epoch year as read
  int error = 0;             ///< 0, or the code of the last failure (1 to 4, 6)
  char operationmode = 'i';  ///< 'a' for the older handling, anything else for the improved one
  char init = 'n';           ///< 'y' while the initialisation runs
  char method = 'n';         ///< 'n' near earth, 'd' deep space
  int isimp = 0;             ///< 1 when the higher-order drag terms are left out

  // Near-earth drag and secular-rate coefficients, and the time of the last propagation (minutes).
  double aycof = 0, con41 = 0, cc1 = 0, cc4 = 0, cc5 = 0, d2 = 0, d3 = 0, d4 = 0, delmo = 0, eta = 0,
         argpdot = 0, omgcof = 0, sinmao = 0, t = 0, t2cof = 0, t3cof = 0, t4cof = 0, t5cof = 0, x1mth2 = 0,
         x7thm1 = 0, mdot = 0, nodedot = 0, xlcof = 0, xmcof = 0, nodecf = 0;

  int irez = 0;  ///< resonance: 0 none, 1 one-day, 2 half-day

  // Deep-space resonance coefficients, lunar and solar secular rates and periodic coefficients, the
  // sidereal time at epoch (rad), the resonance integrator's state (time in minutes, mean longitude,
  // mean motion).
  double d2201 = 0, d2211 = 0, d3210 = 0, d3222 = 0, d4410 = 0, d4422 = 0, d5220 = 0, d5232 = 0, d5421 = 0,
         d5433 = 0, dedt = 0, del1 = 0, del2 = 0, del3 = 0, didt = 0, dmdt = 0, dnodt = 0, domdt = 0, e3 = 0,
         ee2 = 0, peo = 0, pgho = 0, pho = 0, pinco = 0, plo = 0, se2 = 0, se3 = 0, sgh2 = 0, sgh3 = 0, sgh4 = 0,
         sh2 = 0, sh3 = 0, si2 = 0, si3 = 0, sl2 = 0, sl3 = 0, sl4 = 0, gsto = 0, xfact = 0, xgh2 = 0, xgh3 = 0,
         xgh4 = 0, xh2 = 0, xh3 = 0, xi2 = 0, xi3 = 0, xl2 = 0, xl3 = 0, xl4 = 0, xlamo = 0, zmol = 0, zmos = 0,
         atime = 0, xli = 0, xni = 0;

  double a = 0;           ///< semi-major axis (earth radii) from the mean motion as read
  double altp = 0;        ///< perigee height a(1 - e) - 1 (earth radii)
  double alta = 0;        ///< apogee height a(1 + e) - 1 (earth radii)
  double epochdays = 0;   ///< day of the year with fraction, as read
  double jdsatepoch = 0;  ///< epoch Julian date
  double nddot = 0;       ///< second derivative of the mean motion (rad/min^3)
  double ndot = 0;        ///< first derivative of the mean motion (rad/min^2)
  double bstar = 0;       ///< drag term (per earth radius)
  double inclo = 0;       ///< inclination (rad)
  double nodeo = 0;       ///< right ascension of the ascending node (rad)
  double ecco = 0;        ///< eccentricity
  double argpo = 0;       ///< argument of perigee (rad)
  double mo = 0;          ///< mean anomaly (rad)
  double no = 0;          ///< mean motion (rad/min), un-Kozai once initialised
};

/// The constants of a gravity model: minutes per time unit, gravitational parameter (km^3/s^2), earth
/// radius (km), rate constant (earth radii^1.5 per minute), J2, J3, J4 and J3/J2. An unknown model
/// writes "unknown gravity option (N)" to the standard error and leaves the outputs unchanged.
void getgravconst(gravconsttype whichconst, double& tumin, double& mu, double& radiusearthkm, double& xke,
  double& j2, double& j3, double& j4, double& j3oj2);

/// Initialises the record for an element set (epoch in days since 1949 December 31 00:00, angles in
/// radians, mean motion in radians per minute as read) and propagates it once to its epoch; an
/// element set that cannot be propagated leaves that error code in the record. Always returns true.
bool sgp4init(gravconsttype whichconst, char opsmode, int satn, double epoch, double xbstar, double xecco,
  double xargpo, double xinclo, double xmo, double xno, double xnodeo, elsetrec& satrec);

/// Propagates an initialised record to tsince minutes from its epoch: position r (km) and velocity
/// v (km/s). Returns false with the record's error code set on failure; r and v are written only on
/// success and for a decayed orbit (code 6).
bool sgp4(gravconsttype whichconst, elsetrec& satrec, double tsince, double* r, double* v);

/// Greenwich mean sidereal time (rad, 0 to 2 pi) of a Julian date, by the IAU 1982 expression.
double gstime(double jdut1);

}
