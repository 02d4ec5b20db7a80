#pragma once

// Geometric ecliptic coordinates of the Sun and the Moon for a Julian date in Terrestrial Time,
// referred to the mean ecliptic and equinox of date, each with a small fixed longitude correction.
// The Sun comes from the 50-term solar series of Bretagnon and Simon (Planetary Programs and Tables
// from -4000 to +2800, about 0.0006 degrees over that span); the Moon from the mean longitude of
// the ELP 2000-82 solution with the precession in longitude, and the principal periodic terms of
// that solution (60 in longitude and distance, 60 in latitude, with the factor for the decreasing
// eccentricity of the Earth's orbit): about 10" in longitude, 4" in latitude and 10 km in distance
// near the present. Also the Chebyshev-series evaluator used by the solar illuminance fit. Pure
// functions, safe from any thread.

#include "plugins/common/almanac/AlmanacRecords.h"

namespace SLAC
{

/// The Sun (body 10): ra holds the ecliptic longitude in radians in [0, 2pi), dec 0, dist in AU.
cel_pos sun(double jdTT);

/// The Moon (body 11): ra holds the ecliptic longitude in radians in [0, 2pi), dec the ecliptic
/// latitude in radians, dist the distance in kilometres.
cel_pos moon(double jdTT);

/// The longitude correction in radians for body 10 or 11, T in Julian centuries from J2000 (TT);
/// 0 for any other body.
double long_corr(short body, double t);

/// The value of the Chebyshev series at x (Clenshaw recurrence; no range check).
double eval_cheby(const cheby_parms& series, double x);

}
