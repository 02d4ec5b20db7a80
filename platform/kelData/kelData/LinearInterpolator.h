#pragma once

#include "core/time/Angle.h"
#include "kelData/Interpolator.h"

namespace kelData {

/// Interpolates updates in time between the update before and the update after
/// a time, with the fraction f = (time - prev.time) / (next.time - prev.time)
/// (0 when the two times are equal).
///
/// A platform's earth-centred position takes one of three paths between two
/// updates. Where both carry velocities that agree with their displacement as
/// those of a smooth motion do, it follows the cubic Hermite over both
/// positions and earth-fixed velocities, and the result's velocity is the
/// cubic's derivative. For a motion of acceleration a and jerk j the mean of
/// the two velocities misses the rate (b - a) / dt by dt^2 |j| / 12, the
/// trapezoid rule's error, while the two differ by about |a| dt: the miss is 0
/// for a constant acceleration in any direction, whose path the cubic is, and
/// t / 12 to t / 6 of the difference for a turn by t radians, with or without a
/// change of speed. The velocities agree where:
/// - they are not a rest's noise: both within VELOCITY_NOISE, 0.1 m/s, of rest,
///   what a receiver at rest reports, or both within REST_SPEED, 0.35 m/s,
///   the most a receiver's noise at rest shows whatever the time between its
///   fixes, while the cubic over them would swing off the chord by more than
///   the chord's length. The cubic swings by up to a quarter of the span times
///   their departure from the rate: a rest reported 2 m apart 600 s later at
///   0.05, 0.11 or 0.2 m/s either way along the two points would be drawn 8.5,
///   17.5 or 31 m from where it stands, and one reported twice at one place at
///   0.3 m/s one way and the other 45 m, motions the points, that close
///   together, do not show; the surface path stays on the line between them.
///   A take-off from or a stop to a rest reported so is followed, as the other
///   velocity is not noise; so is a reversal through a stop beyond REST_SPEED
///   over any span (3 m/s either way an hour apart at one place, a tide's or a
///   drifter's, which swings 2.7 km out; 1.2 m/s over 1200 s, 360 m; 0.39 m/s
///   over 300 s, 29 m), and a slow turn whose swing stays within its chord
///   (0.5 m/s turning 90 degrees over 600 s).
/// - their mean misses the rate by no more than CHANGE_AGREEMENT, a third, of
///   their difference plus VELOCITY_AGREEMENT, 1e-5, of the rate (for the
///   rounding of single-precision velocities). This takes turns at a constant
///   speed up to the half turn (a miss of 1 / pi of the difference), 90 degrees
///   while the speed doubles, an orbit at 60 s (a miss of 0.5 % of the
///   difference), and a reversal through a stop at a constant acceleration in
///   any direction (no miss), which goes on past a point and comes back to it.
///   Velocities derived from the previous point miss by exactly half their
///   difference, so they pass only where they differ by under 3.3e-5 of the
///   rate, a track along the ground in legs of under 200 m, where their cubic
///   stays within 2 mm of the surface path; velocities in other units or
///   another frame miss by about their error, which near a straight track is
///   far more than their difference.
/// - the part of their difference across the line of the motion (that of the
///   displacement, or where the two positions lie within POSITION_RESOLUTION,
///   1 cm, of each other that of their difference, along which a platform
///   reverses through a stop to where it was: a file's rounding of positions,
///   up to a millimetre, parts such points in any direction) is at most
///   VELOCITY_SPREAD, pi, times the rate, beside VELOCITY_AGREEMENT of the
///   difference: a turn by t at a constant speed gives t, a half turn pi. The
///   cubic then swings off the chord by at most pi / 8 of its length, and
///   velocities across the track at thousands of metres a second, opposite
///   ways, are refused though their mean agrees.
/// Against closed-form motions sampled at every second the cubic stays within
/// 2e-5 m of the true position and 2e-5 m/s of the true velocity for a constant
/// acceleration (from rest to 80 m/s over 30 s, 10 to 290 m/s over 10 s, across
/// the velocity), within 0.03 m for a 5 degree turn speeding up from 200 to
/// 250 m/s over 10 s and 0.42 m for a climbing turn, and within 0.22 m and
/// 0.44 m of a take-off from and a stop to a rest reported as -0.05 m/s, where
/// the surface path's linear timing is 300, 350, 62, 67, 86, 300 and 75 m off.
/// A steady 30 degree turn slowing from 250 to 150 m/s over 20 s is followed
/// within 4.5 m, the cubic's own error dt^4 |d4x/dt4| / 384, where the surface
/// path is 358 m off; turns of 150 and 180 degrees at 5 m/s over 60 s within
/// 12.5 and 20.5 m, where it is 85 and 95 m off. A ship reversing through a stop
/// at a constant acceleration (5 m/s ahead to 5 or 3 m/s astern over 60 s) is
/// followed within 3e-6 m, where the surface path is 75 and 60 m off.
/// Otherwise the position turns along the great circle of the two ellipsoid
/// normals with the height above the ellipsoid linear, and the velocity is
/// blended linearly. Only where a position is unset or has no one geodetic
/// solution (deep inside the earth, kelCore::hasUniqueGeodeticPos), or the two
/// normals are opposite, does it take the
/// straight line a + (b - a) f. Against the project's SGP4 propagation at
/// every second between points 60 s apart over 100 minutes, the cubic stays
/// within 0.36 m of the space station's track and 0.32 m of a sun-synchronous
/// one (velocity within 0.04 m/s), where the surface path is 0.39 and 0.49 km
/// off as the earth turns beneath the orbit and the straight line sags by 3.68
/// and 3.61 km. A ship at 0 m between points 100 km apart stays within 3e-8 m
/// of 0 m on the surface path (the geodetic conversion's own accuracy), where
/// the straight line passes 196 m under the sea.
///
/// The platform's earth-centred orientation is blended against the local
/// level: the heading, pitch and roll of each update at its own position are
/// blended and taken back to earth-centred angles at the blended position, so
/// that a platform level at both updates is level between them. Where that
/// level is not known (a position or an angle unset, a position deep inside the
/// earth) its three angles are blended one by one. What two updates share (the
/// path, their geodetic positions and level orientations) is worked out once a
/// pair through interpolateKeeping, so that a frame between the same two
/// updates converts only the result.
///
/// Ranges, sizes and fields of view: a + (b - a) f, exact to rounding. Angles
/// go the short way round the circle: headings (platform psi, beam, gate and
/// laser azimuth or yaw) through kelCore::linearInterpolateAngle, in [0, 2pi);
/// signed angles (theta, phi, elevation, pitch, roll) as a + d f with d the
/// difference on the circle in (-pi, pi], wrapped into (-pi, pi]; angles half a
/// turn apart go the way that does not cross 0 (headings) or of increasing
/// angle (signed angles), however many turns either carries. A platform
/// component that holds the largest finite value of its type is unset: a
/// component unset in either update is unset in the result, never
/// interpolated. For the other kinds a field present in only one of the two
/// updates is left out of the result. The result carries the time; its other
/// fields not named here are those of the update before.
class LinearInterpolator : public Interpolator
{
public:
  /// How far the mean of two updates' velocities may lie from the rate of their displacement, as a
  /// fraction of their difference, beside VELOCITY_AGREEMENT, for the position to follow the cubic.
  static constexpr double CHANGE_AGREEMENT = 1.0 / 3.0;
  /// How far the mean of two updates' velocities may lie from the rate of their displacement, as a
  /// fraction of that rate, beside CHANGE_AGREEMENT, for the position to follow the cubic.
  static constexpr double VELOCITY_AGREEMENT = 1e-5;
  /// The speed (m/s) up to which a velocity is a rest's noise: where both are, the position does not
  /// follow the cubic.
  static constexpr double VELOCITY_NOISE = 0.1;
  /// The speed (m/s) up to which a velocity may be a rest's noise, whatever the span, as a receiver's noise
  /// at rest does not grow with the time between its fixes: velocities within it whose cubic swings off the
  /// chord by more than the chord's length are a rest's noise, and the position does not follow the cubic.
  static constexpr double REST_SPEED = 0.35;
  /// The distance (m) within which two updates' positions are one place, whose displacement gives no line of
  /// motion: a file's rounding of positions parts them by up to a millimetre.
  static constexpr double POSITION_RESOLUTION = 0.01;
  /// How far the parts of two updates' velocities across their displacement may lie from each other, as
  /// a fraction of the rate of that displacement, for the position to follow the cubic.
  static constexpr double VELOCITY_SPREAD = kelCore::PI;

  bool interpolate(double time, const PlatformUpdate& prev, const PlatformUpdate& next, PlatformUpdate* result) override;
  bool interpolateKeeping(double time, const PlatformUpdate& prev, const PlatformUpdate& next, PlatformUpdate* result,
                          std::unique_ptr<InterpolationState>& kept) override;
  bool interpolate(double time, const BeamUpdate& prev, const BeamUpdate& next, BeamUpdate* result) override;
  bool interpolate(double time, const GateUpdate& prev, const GateUpdate& next, GateUpdate* result) override;
  bool interpolate(double time, const LaserUpdate& prev, const LaserUpdate& next, LaserUpdate* result) override;
  bool interpolate(double time, const ProjectorUpdate& prev, const ProjectorUpdate& next, ProjectorUpdate* result) override;
};

}
