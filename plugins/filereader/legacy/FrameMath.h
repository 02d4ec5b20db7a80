#pragma once

namespace UTILS
{

/// Frame and attitude math of the Kepler propagator: inertial <-> earth-fixed states, geodetic <-> earth-fixed
/// positions on the propagator's ellipsoid, north-east-down matrices and velocities, axis rotations, quaternions and
/// pointing angles.
///
/// Vectors are three doubles and states six (position, then velocity); a matrix is 3 x 3 in row order. Wherever the
/// ellipsoid is involved lengths are feet (equatorial radius 20925646.3 ft, squared eccentricity 0.0066943799901378);
/// the other functions take any consistent unit. Angles are radians. The inertial frame is the earth-fixed frame
/// turned about z by minus the earth's rotation angle (7.292115e-05 rad/s times the time in seconds), so the two
/// coincide at time 0; no precession, nutation or polar motion is modelled.
///
/// Earth-fixed to geodetic iterates the shift of z along the normal to 1e-8 absolute plus 1e-8 relative (of a shift
/// of up to 1.4e5 ft); round trips from geodetic (heights -1e4 to 1e8 ft, 200 000 random points) come back within
/// 2e-3 ft in height and position and 3e-11 rad in latitude and longitude.
///
/// The functions keep no state, allocate nothing and report nothing; input and output arrays must differ.

/// Inertial state (ft, ft/s) at `time` (s) to the earth-fixed state; the velocity becomes relative to the earth.
void eci2ecf(double time, const double* eciState, double* ecfState);
/// Earth-fixed state at `time` (s) to the inertial state; undoes eci2ecf.
void ecf2eci(double time, const double* ecfState, double* eciState);

/// Mode 1: the geodetic triple (height ft, longitude, latitude) to the earth-fixed position (ft); returns 1.
/// Any other mode: the earth-fixed position to the geodetic triple; returns 1 when the iteration converged within
/// 24 passes, else 0. A point within 0.209256463 ft^2 (x^2 + y^2) of the polar axis gives longitude 0, latitude
/// plus or minus a quarter turn (minus for z = 0), height |z| minus the polar radius, and 0.
int rllxyz(int mode, double* ecf, double* geodetic);

/// The matrix whose columns are the north, east and down unit vectors at (latitude, longitude) in earth-fixed axes:
/// it turns a north-east-down vector into an earth-fixed one.
void tran_g2e(double latitude, double longitude, double (*matrix)[3]);

/// Mode 1: (c1, c2, c3) are latitude, longitude and height (ft); any other mode: earth-fixed x, y, z. The point
/// relative to the earth-fixed origin in the frame whose axes are the matrix's columns.
void llh2xtp(int mode, double c1, double c2, double c3, const double* origin, const double (*matrix)[3],
  double* out);

/// Earth-fixed velocity to north-east-down through the matrix of tran_g2e, with speed, flight-path angle
/// (positive up) and heading (from north towards east) in `speedPathHeading`.
void vel_e2g(const double* ecfVelocity, const double (*matrix)[3], double* ned, double* speedPathHeading);

/// out = in times the right-handed rotation by `angle` about `axis` (0 x, 1 y, 2 z).
void rotaxs(const double (*in)[3], int axis, double angle, double (*out)[3]);

/// Direction cosine matrix (row order) and yaw, pitch, roll of the z-y-x sequence from a quaternion whose
/// scalar part is last.
void BodyLLfromQuaternion(const double* quaternion, double* dcm, double* yaw, double* pitch, double* roll);

/// Quaternion (scalar part first, scalar not negative, unit length) of a direction cosine matrix by Shepperd's
/// method; `formula` is 1 for the trace branch and 2, 3 or 4 for the branch of the x, y or z diagonal element.
void DCM2Quaternion(const double* dcm, double* quaternion, int* formula);

/// Yaw, pitch, roll against the earth-fixed axes to yaw, pitch, roll against north-east-down at
/// (latitude, longitude).
void Euler_ECF_to_Loc(double yaw, double pitch, double roll, double latitude, double longitude, double* localYaw,
  double* localPitch, double* localRoll);

/// Azimuth and elevation (positive up, body axes) of an earth-fixed point seen from an earth-fixed origin by a body
/// at (latitude, longitude) with yaw, pitch, roll against north-east-down; both 0 for the point at the origin.
void boresight(const double* origin, const double* point, double latitude, double longitude, double yaw, double pitch,
  double roll, double* azimuth, double* elevation);

/// Angle of attack, sideslip, total angle of attack and the roll of the velocity about the body x axis of a body at
/// (latitude, longitude) with yaw, pitch, roll moving with an earth-fixed velocity; four zeros for no velocity.
void alphat(double latitude, double longitude, const double* ecfVelocity, double yaw, double pitch, double roll,
  double* attack, double* sideslip, double* totalAttack, double* velocityRoll);

}
