#pragma once

// Geometric ecliptic coordinates of the Sun and the Moon for a Julian date in Terrestrial Time,
// referred to the mean ecliptic and equinox of date, each with a small fixed longitude correction.
// The Sun comes from the 50-term solar series of Bretagnon and Simon (Planetary Programs and Tables
// from -4000 to +2800, about 0.0006 degrees over that span); the Moon from the ELP 2000-82B solution
// of Chapront-Touze and Chapront truncated to its terms of at least 0.01" in longitude and latitude
// and 0.02 km in distance (LunarSeriesTerms.h): within 1" and 1 km of the complete solution from
// 1800 to 2200. Also the Chebyshev-series evaluator used by the solar illuminance fit. Pure
// functions, safe from any thread.

#include "plugins/common/almanac/AlmanacRecords.h"

namespace SLAC
{

/// The Sun (body 10): ra holds the ecliptic longitude in radians in [0, 2pi), dec 0, dist in AU.
cel_pos sun(double jdTT);

/// The Moon (body 11): ra holds the ecliptic longitude in radians in [0, 2pi), dec the ecliptic
/// latitude in radians, dist the distance in kilometres.
cel_pos moon(double jdTT);

/// The Moon by the truncated lunar solution, T in Julian centuries from J2000 (TT): longitude on
/// the mean ecliptic of date from the fixed equinox of J2000 (arcseconds, without the precession),
/// latitude (arcseconds) and distance (km); the sum of elp_m and elp_p.
void elp_calu(double t, double& longitude, double& latitude, double& distance);

/// The main problem of the lunar solution; the longitude includes the mean longitude W1 reduced
/// into one turn.
void elp_m(double t, double& longitude, double& latitude, double& distance);

/// The perturbations of the lunar solution by the planets, the figures of the Earth and the
/// Moon, the tides and relativity.
void elp_p(double t, double& longitude, double& latitude, double& distance);

/// The longitude correction in radians for body 10 or 11, T in Julian centuries from J2000 (TT);
/// 0 for any other body.
double long_corr(short body, double t);

/// The value of the Chebyshev series at x (Clenshaw recurrence; no range check).
double eval_cheby(const cheby_parms& series, double x);

}
