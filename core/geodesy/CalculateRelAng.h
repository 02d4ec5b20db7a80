#pragma once

#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/NumericalSearch.h"
#include "core/geodesy/Vec3.h"

namespace kelCore
{

class CoordinateConverter;

// One entity as seen from another: true and relative azimuth and elevation,
// slant range, down and cross range (straight and along the geodesic),
// closing velocity, velocity difference, range rate, bearing rate, aspect
// angle, body axes and the angles derived from them, flight-path angles,
// velocity and orientation from successive positions, angle of attack and
// sideslip, the closest point of a segment, and gates.
//
// Positions are geodetic (latitude, longitude in radians, altitude in metres);
// azimuths run from north towards east; local vectors are (east, north, up);
// orientations are (yaw, pitch, roll) against north-east-down. The line of
// sight is built in the frame of the earth model: the tangent plane (XEAST)
// at the first position for WGS_84 and TANGENT_PLANE, east-north-up at the
// converter's origin for FLAT_EARTH, or the spherical earth's tangent plane.
// Angles follow from it in closed form, exact to rounding in that frame.
// The geodesic down and cross range search the foot point along the geodesic
// with a bisection (25 steps) followed by a secant search (50 steps) on the
// Sodano solutions of Geodesy.h, until the angle at the foot point is within
// 1e-6 rad of a right angle; they carry those solutions' errors (up to 3e-7 of
// the distances) and agree with a constructed foot point to 1 cm at 250 km.
// The search always ends within 75 steps; a foot point closer to the start
// than the minimum distance ends it stuck at that bound.
//
// Calculations that need a tangent plane at the first position use the
// caller's converter when it is centred there and otherwise a per-thread
// fallback converter. A calculation that cannot be served by its earth model
// writes 0 to its wanted outputs (or returns 0) and logs a warning; a wrong use
// (all outputs null) logs an error and writes nothing. A non-finite input
// gives non-finite results or the documented failure, never a hang.

/// True azimuth in [0, 2pi), elevation and the angle between the line of sight and north, from `fromLla` to `toLla`; each wanted output 0 with a warning when the model cannot be served; error when all three are null.
void calculateAbsAzEl(const Vec3& fromLla, const Vec3& toLla, double* azimuth, double* elevation, double* cmpAngle,
  EarthModelCalculations model, const CoordinateConverter* cc);

/// Straight-line distance between two geodetic positions in the earth model's frame; 0 with a warning when the model cannot be served.
double calculateSlant(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc);

/// Horizontal range ahead of `yaw` (down range), to its right (cross range), and the height of `toLla` above `fromLla` along the line of sight (down value); error when all three are null.
void calculateDRCRDownValue(const Vec3& fromLla, double yaw, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc, double* downRng, double* crossRng, double* downValue);

/// Down range along the geodesic leaving `fromLla` at `yaw` (negative behind) and the geodesic cross range from that foot point to `toLla` (positive to the right). Targets closer than minDist, or within crossTolerance of the yaw line, are answered directly. Returns SEARCH_FOUND, or SEARCH_STUCK / SEARCH_OUT_OF_STEPS with an error and the last estimate; SEARCH_STUCK with an error when both outputs are null or an input is not finite.
NumericalSearchType calculateGeodesicDRCR(const Vec3& fromLla, double yaw, const Vec3& toLla, double* downRng,
  double* crossRng, double minDist, double crossTolerance);

/// Speed at which the two entities approach each other (positive when closing); 0 with an error when the positions cannot be converted.
double calculateClosingVelocity(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc, const Vec3& fromVel, const Vec3& toVel);

/// Magnitude of the velocity difference in the earth model's frame; 0 with an error when the positions cannot be converted.
double calculateVelocityDelta(const Vec3& fromLla, const Vec3& toLla, EarthModelCalculations model,
  const CoordinateConverter* cc, const Vec3& fromVel, const Vec3& toVel);

/// Rate at which the range shrinks (positive when closing), each entity moving along its yaw at the speed of its velocity; 0 with an error when the positions cannot be converted.
double calculateRangeRate(const Vec3& fromLla, const Vec3& fromOri, const Vec3& toLla, const Vec3& toOri,
  EarthModelCalculations model, const CoordinateConverter* cc, const Vec3& fromVel, const Vec3& toVel);

/// Rate of change (rad/s) of the true bearing from `fromLla` to `toLla`, each entity moving along its yaw at the speed of its velocity; 0 at zero ground distance; 0 with an error when the positions cannot be converted.
double calculateBearingRate(const Vec3& fromLla, const Vec3& fromOri, const Vec3& toLla, const Vec3& toOri,
  EarthModelCalculations model, const CoordinateConverter* cc, const Vec3& fromVel, const Vec3& toVel);

/// Angle between the target's nose and the direction from the target to the observer: 0 when `toLla` points at `fromLla`.
double calculateAspectAngle(const Vec3& fromLla, const Vec3& toLla, const Vec3& toOri);

/// Body X axis (north, east, down) of a yaw and pitch.
void calculateBodyUnitX(double yaw, double pitch, Vec3& vecX);
/// Body Y axis (north, east, down) of a yaw, pitch and roll.
void calculateBodyUnitY(double yaw, double pitch, double roll, Vec3& vecY);
/// Body Z axis (north, east, down) of a yaw, pitch and roll.
void calculateBodyUnitZ(double yaw, double pitch, double roll, Vec3& vecZ);

/// Yaw (not reduced) and pitch of a body X unit vector (north, east, down); straight down or up gives yaw 0 and pitch -pi/2 or pi/2.
void calculateYawPitchFromBodyUnitX(const Vec3& vecX, double& yaw, double& pitch);

/// Azimuth and elevation of an (east, north, up) line of sight relative to an orientation, and its angle from the body X axis; error when all three are null.
void calculateRelAng(const Vec3& enuLos, const Vec3& ori, double* azimuth, double* elevation, double* cmpAngle);

/// calculateRelAng of the line of sight given by a true azimuth and elevation.
void calculateRelAngToTrueAzEl(double trueAzimuth, double trueElevation, const Vec3& ori, double* azimuth,
  double* elevation, double* cmpAngle);

/// Azimuth, elevation and composite angle of `toLla` relative to the orientation of the entity at `fromLla`; wanted outputs 0 with a warning when the model cannot be served (SPHERICAL_EARTH included); error when all three are null.
void calculateRelAzEl(const Vec3& fromLla, const Vec3& fromOri, const Vec3& toLla, double* azimuth, double* elevation,
  double* cmpAngle, EarthModelCalculations model, const CoordinateConverter* cc);

/// The orientation against north-east-down of a relative orientation given in a host's body frame.
void calculateGeodeticOriFromRelOri(const Vec3& hostOri, const Vec3& relOri, Vec3& ori);

/// Heading in [0, 2pi) and pitch of an (east, north, up) velocity, roll 0; (0, 0, 0) when every component is below 1e-6; nothing when `fpa` is `velocity`.
void calculateFlightPathAngles(const Vec3& velocity, Vec3& fpa);

/// Velocity and flight-path orientation, in system `sysOut`, of an entity that moved from `prevPos` to `currPos` (both in `sysIn`) in deltaTime seconds; `refLla` is the origin of the local systems. A |deltaTime| below 1e-6 gives zero velocity. False, nothing written, for input ECI or GTP, an output system other than NED, NWU, ENU, LLA, XEAST or ECEF, or a refused conversion.
bool calculateVelOriFromPos(const Vec3& currPos, const Vec3& prevPos, double deltaTime, CoordinateSystem sysIn,
  Vec3& velOut, Vec3& oriOut, const Vec3& refLla, CoordinateSystem sysOut);

/// (east, north, up) velocity of a speed along a heading and pitch.
void calculateVelocity(double speed, double heading, double pitch, Vec3& velVec);

/// Angle of attack (positive when the velocity passes below the nose), sideslip (positive when it passes left) and total angle of attack of an (east, north, up) velocity for an orientation, with or without its roll; all 0 for a zero velocity.
void calculateAoaSideslipTotalAoa(const Vec3& enuVel, const Vec3& ori, bool useRoll, double* aoa, double* sideslip,
  double* totalAoa);

/// Distance from `toLla` to the closest point of the straight segment from `startLla` to `endLla`, that point written to `closestLla`; 0 with `closestLla` untouched when the segment is shorter than 1e-6 m or cannot be converted.
double getClosestPoint(const Vec3& startLla, const Vec3& endLla, const Vec3& toLla, Vec3& closestLla);

/// True when `posLla`, seen from `hostLla`, lies in the gate: slant range within [minRange, maxRange], true azimuth within width/2 of the gate azimuth on the circle, and elevation within height/2 of the gate elevation (bounds inclusive).
bool positionInGate(const Vec3& hostLla, const Vec3& posLla, double gateAzimuth, double gateElevation,
  double gateWidth, double gateHeight, double minRange, double maxRange, EarthModelCalculations model,
  const CoordinateConverter& cc);

/// True when the laser origin and numPoints - 1 further samples along the beam, spaced laserRange / numPoints apart, all lie in the gate; with numPoints 0 or less only the origin is tested.
bool laserInGate(const Vec3& gateHostLla, const Vec3& laserOriginLla, double gateAzimuth, double gateElevation,
  double gateWidth, double gateHeight, double minRange, double maxRange, double laserAzimuth, double laserElevation,
  double laserRange, EarthModelCalculations model, const CoordinateConverter& cc, int numPoints);

}
