#pragma once

// Natural illuminance on a horizontal surface from the Sun and the Moon, after the model of
// Janiczek and DeYoung: a Chebyshev fit of the logarithm of the solar illuminance against the
// Sun's altitude from -20 to 90 degrees, and a lunar illuminance scaled from it by a phase law and
// the Moon's distance, plus 0.0005 lux of night sky. Altitudes are topocentric and lifted by the
// simple refraction while the upper limb is at or above the refracted horizon. Angles in degrees;
// illuminance in lux divided by a unit divisor u in 1..10 (u = 1 gives lux). The fit and the
// horizon refraction are set up on first use in process-wide state: call from one thread at a time.

#include "plugins/common/almanac/AlmanacRecords.h"

namespace SLAC
{

/// What illuminance finds of one body.
struct aux_data
{
  double jd = 0.0;        ///< the UT Julian date asked for
  double geo_ra = 0.0;    ///< geocentric apparent right ascension, hours
  double geo_dec = 0.0;   ///< geocentric apparent declination, degrees
  double topo_ra = 0.0;   ///< topocentric right ascension, hours
  double topo_dec = 0.0;  ///< topocentric declination, degrees
  double alt = 0.0;       ///< altitude of the centre, refracted near and above the horizon
  double az = 0.0;        ///< azimuth from north through east
  double illum = 0.0;     ///< illuminance from this body, lux / u
  double fraction = 0.0;  ///< fraction of the disc illuminated (1 for the Sun)
  char phase_text[8] = {};  ///< "100%=" for the Sun, the text of moon_phase for the Moon
};

/// Illuminance on a horizontal surface at the observer, total and per body; 0, 1 u outside 1..10
/// (nothing written), 2 no horizon refraction, 3 a body above the refraction's limit of 89.891
/// degrees (results still filled), 4 no apparent place.
short illuminance(double jdUT, double deltaT, const obs_pos& observer, unsigned short unitDivisor, double& total,
  aux_data& sunData, aux_data& moonData);

/// The solar illuminance at the Sun's altitude; 1e-16 (not divided by u) outside -20..90 degrees.
double illum_sun(double altitude, unsigned short unitDivisor);

/// The lunar illuminance at the Moon's altitude, elongation and horizontal parallax.
double illum_moon(double altitude, double elongation, double horizontalParallax, unsigned short unitDivisor);

/// The fraction of the Moon's disc illuminated at the phase angle.
double frac_illum(double phaseAngle);

/// The phase angle in degrees from the Sun's and the Moon's distances (one unit) and the elongation.
double phase_angle(double sunDistance, double moonDistance, double elongation);

}
