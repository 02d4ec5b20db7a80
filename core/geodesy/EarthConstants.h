#pragma once

namespace kelCore
{

// WGS-84 earth constants, exactly as the geodesy code uses them. The first
// eccentricity squared is 0.0066943799901378, not the 0.0066943799901413 that
// follows from the flattening, and b is the one that follows from the
// flattening: every converted position carries these digits, which makes
// geodetic altitudes about 1.2e-8 m higher than on a consistent ellipsoid.

/// Semi-major axis a (m).
inline constexpr double WGS_A = 6378137.0;
/// Semi-minor axis b (m).
inline constexpr double WGS_B = 6356752.314245179;
/// Flattening f.
inline constexpr double WGS_F = 1.0 / 298.257223563;
/// b / a, that is 1 - 1/298.257223563.
inline constexpr double WGS_B_OVER_A = 0.9966471893352525;
/// a squared (m^2).
inline constexpr double WGS_A2 = 40680631590769.0;
/// b squared (m^2).
inline constexpr double WGS_B2 = 40408299984661.445;
/// First eccentricity squared e^2.
inline constexpr double WGS_E2 = 0.0066943799901378;
/// 1 - e^2.
inline constexpr double WGS_ONE_MINUS_E2 = 0.9933056200098622;
/// sqrt(1 - e^2).
inline constexpr double WGS_EC = 0.9966471893352543;
/// 1.5 e^2.
inline constexpr double WGS_1_5_E2 = 0.010041569985206701;
/// Rotation rate of the earth against the inertial frame (rad/s).
inline constexpr double EARTH_ROTATION_RATE = 7.2921151467e-5;

}
