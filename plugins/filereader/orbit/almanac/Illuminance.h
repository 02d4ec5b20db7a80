#pragma once

// Natural illuminance on a horizontal surface from the Sun and the Moon, after the model of
// Janiczek and DeYoung: a Chebyshev fit of the logarithm of the solar illuminance against the
// Sun's altitude from -20 to 90 degrees, and a lunar illuminance scaled from it by a phase law and
// the Moon's distance. Angles in degrees; illuminance in lux divided by a unit divisor u (u = 1
// gives lux). The fit is built on first use in process-wide state: call from one thread at a time.

namespace SLAC
{

/// The solar illuminance at the Sun's altitude; 1e-16 (not divided by u) outside -20..90 degrees.
double illum_sun(double altitude, unsigned short unitDivisor);

/// The lunar illuminance at the Moon's altitude, elongation and horizontal parallax.
double illum_moon(double altitude, double elongation, double horizontalParallax, unsigned short unitDivisor);

/// The fraction of the Moon's disc illuminated at the phase angle.
double frac_illum(double phaseAngle);

/// The phase angle in degrees from the Sun's and the Moon's distances (one unit) and the elongation.
double phase_angle(double sunDistance, double moonDistance, double elongation);

}
