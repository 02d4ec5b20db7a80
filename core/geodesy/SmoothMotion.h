#pragma once

#include "core/geodesy/Vec3.h"
#include "core/time/Angle.h"

namespace kelCore
{

/// Whether two fixes' earth-fixed velocities agree with their displacement as those of a smooth motion do, so
/// that the motion between them is the cubic Hermite over their positions and velocities. The data store
/// interpolates a platform's position on that cubic where they agree; what cuts a track into pieces of it asks the
/// same of each piece, so that a piece read back is drawn on the same cubic.
///
/// For a motion of acceleration a and jerk j the mean of the two velocities misses the rate (b - a) / dt by
/// dt^2 |j| / 12, the trapezoid rule's error, while the two differ by about |a| dt: the miss is 0 for a constant
/// acceleration in any direction, whose path the cubic is, and t / 12 to t / 6 of the difference for a turn by t
/// radians, with or without a change of speed. The velocities agree where:
/// - they are not a rest's noise: both within VELOCITY_NOISE, 0.1 m/s, of rest, what a receiver at rest
///   reports, or both within REST_SPEED, 0.35 m/s, the most a receiver's noise at rest shows whatever the time
///   between its fixes, while the cubic over them would swing off the chord by more than the chord's length. The
///   cubic swings by up to a quarter of the span times their departure from the rate: a rest reported 2 m apart
///   600 s later at 0.05, 0.11 or 0.2 m/s either way along the two points would be drawn 8.5, 17.5 or 31 m from
///   where it stands, and one reported twice at one place at 0.3 m/s one way and the other 45 m (over an hour,
///   270 m), motions the points, that close together, do not show; the surface path stays on the line between
///   them. A take-off from or a stop to a rest reported so is followed, as the other velocity is not noise; so is
///   a reversal through a stop beyond REST_SPEED over any span, and a slow turn whose swing stays within its chord
///   (0.5 m/s turning 90 degrees over 600 s).
/// - their mean misses the rate by no more than CHANGE_AGREEMENT, a third, of their difference plus
///   VELOCITY_AGREEMENT, 1e-5, of the rate (for the rounding of single-precision velocities). This takes turns at
///   a constant speed up to the half turn (a miss of 1 / pi of the difference), 90 degrees while the speed
///   doubles, an orbit at 60 s (a miss of 0.5 % of the difference), and a reversal through a stop at a constant
///   acceleration in any direction (no miss), which goes on past a point and comes back to it. Velocities derived
///   from the previous point miss by exactly half their difference, so they pass only where they differ by under
///   3.3e-5 of the rate, a track along the ground in legs of under 200 m, where their cubic stays within 2 mm of
///   the surface path; velocities in other units or another frame miss by about their error, which near a
///   straight track is far more than their difference.
/// - the part of their difference across the line of the motion is at most VELOCITY_SPREAD, pi, times the rate,
///   beside VELOCITY_AGREEMENT of the difference: a turn by t at a constant speed gives t, a half turn pi. The
///   cubic then swings off the chord by at most pi / 8 of its length, and velocities across the track at
///   thousands of metres a second, opposite ways, are refused though their mean agrees. The line of the motion
///   is that of the displacement, but that of their difference, along which a platform reverses through a stop,
///   where the two positions lie within POSITION_RESOLUTION of each other, or where the cubic swings off the chord
///   by at least the chord's length while the velocities' mean misses the rate by no more than VELOCITY_NOISE,
///   as a reversal's velocities carry its drift: its displacement, small beside the swing, is a drift or a
///   file's rounding in any direction, and says nothing of that line. So a tide's or a drifter's reversal is
///   followed over any span (3 m/s either way over an hour, drifting 0.01 m/s across, which swings 2.7 km out;
///   0.78 m/s either way over 600 s drifting 0.05 m/s across, 117 m; 1.2 m/s either way over 1200 s back 11 cm,
///   a sixth decimal of a degree, from its start, 360 m), while velocities of 2000 m/s opposite ways across a
///   chord of 100 km, whose mean carries none of it, and a symmetric reversal drifting across by more than a
///   quarter of its speed, whose chord is longer than its swing, are refused until their difference across the
///   chord is within pi times the rate.
class SmoothMotion
{
public:
  /// How far the mean of two fixes' velocities may lie from the rate of their displacement, as a fraction of
  /// their difference, beside VELOCITY_AGREEMENT.
  static constexpr double CHANGE_AGREEMENT = 1.0 / 3.0;
  /// How far the mean of two fixes' velocities may lie from the rate of their displacement, as a fraction of
  /// that rate, beside CHANGE_AGREEMENT.
  static constexpr double VELOCITY_AGREEMENT = 1e-5;
  /// The speed (m/s) up to which a velocity is a rest's noise: where both are, the velocities do not agree; and
  /// the most the mean of a reversal's velocities misses the rate of its displacement.
  static constexpr double VELOCITY_NOISE = 0.1;
  /// The speed (m/s) up to which a velocity may be a rest's noise, whatever the span, as a receiver's noise at
  /// rest does not grow with the time between its fixes: velocities within it whose cubic swings off the chord
  /// by more than the chord's length are a rest's noise, and do not agree.
  static constexpr double REST_SPEED = 0.35;
  /// The distance (m) within which two earth-fixed positions are one place: a file's positions written to the
  /// millimetre, and the store's doubles taken into another system and back, part one place by less. Two fixes
  /// at one place have a displacement that gives no line of motion.
  static constexpr double POSITION_RESOLUTION = 0.01;
  /// How far the parts of two fixes' velocities across their displacement may lie from each other, as a
  /// fraction of the rate of that displacement.
  static constexpr double VELOCITY_SPREAD = PI;

  /// Whether the velocities of two fixes `span` seconds apart (earth-fixed, m and m/s) agree with their
  /// displacement as those of a smooth motion do; never for a span that is not positive.
  static bool velocitiesAgree(const Vec3& fromPosition, const Vec3& fromVelocity, const Vec3& toPosition,
                              const Vec3& toVelocity, double span);
};

}
