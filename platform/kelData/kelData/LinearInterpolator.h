#pragma once

#include "kelData/Interpolator.h"

namespace kelData {

/// Interpolates updates in time between the update before and the update after
/// a time, with the fraction f = (time - prev.time) / (next.time - prev.time)
/// (0 when the two times are equal).
///
/// A platform's earth-centred position takes one of three paths between two
/// updates. Where both carry velocities that agree with their displacement
/// (the mean of the two lies within VELOCITY_AGREEMENT, 0.2 %, of the rate
/// (b - a) / dt, neither goes against the displacement, and their parts across
/// it lie within VELOCITY_SPREAD, 0.16 of that rate, of each other), it follows
/// the cubic Hermite over both positions and earth-fixed velocities, and the
/// result's velocity is the cubic's derivative. Their difference along the
/// displacement is a change of speed, which bends nothing: for a constant
/// acceleration along a line the cubic is the path itself, and it stays within
/// 2e-5 m of the true position and 2e-5 m/s of the true velocity (from rest
/// to 80 m/s over 30 s, 10 to 290 m/s over 10 s, 10 m/s to a stop over 60 s,
/// 100 to 130 m/s over 10 s), where the surface path's linear timing is 300,
/// 350, 75 and 37.5 m off. True velocities of a track that turns by an angle t between two
/// points miss the rate by about t^2 / 12 on average (3.7e-4 for an orbit at
/// 60 s) and lie t apart across it (0.065): the mean admits turns up to about
/// sqrt(12 * 0.002) = 0.155, and the spread refuses none of those. Velocities
/// in other units or another frame miss it by far more, and those derived from
/// the previous point lag by t / 2, so that they pass only for points less
/// than about 25 km apart on the ground, where their cubic swings by under
/// 5 m. With a mean that agrees, the cubic swings off the chord by dt / 8
/// times the across part of va - vb at most, so the spread keeps it within 2 %
/// of the chord's length of it, as far as the arc of the largest turn the mean
/// admits sags: velocities that agree only on average, such as the rate plus
/// and minus 0.45 of it across the chord, would swing it 11 % of the chord to
/// the side (52 km on an orbit's 60 s step, whose arc sags 3.7 km). Velocities
/// that agree only on average along the chord, such as three times the rate at
/// one point and its reverse at the other, would run it 12.5 % of the chord
/// past the second point and back; a velocity against the displacement is
/// refused, and one of 0 (from rest, or stopping) is taken.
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
/// difference on the circle in (-pi, pi], wrapped into (-pi, pi]. A platform
/// component that holds the largest finite value of its type is unset: a
/// component unset in either update is unset in the result, never
/// interpolated. For the other kinds a field present in only one of the two
/// updates is left out of the result. The result carries the time; its other
/// fields not named here are those of the update before.
class LinearInterpolator : public Interpolator
{
public:
  /// How far the mean of two updates' velocities may lie from the rate of their displacement, as a
  /// fraction of that rate, for the position to follow the cubic over the velocities.
  static constexpr double VELOCITY_AGREEMENT = 0.002;
  /// How far the parts of two updates' velocities across their displacement may lie from each other, as
  /// a fraction of the rate of that displacement, for the position to follow the cubic over the velocities.
  static constexpr double VELOCITY_SPREAD = 0.16;

  bool interpolate(double time, const PlatformUpdate& prev, const PlatformUpdate& next, PlatformUpdate* result) override;
  bool interpolateKeeping(double time, const PlatformUpdate& prev, const PlatformUpdate& next, PlatformUpdate* result,
                          std::unique_ptr<InterpolationState>& kept) override;
  bool interpolate(double time, const BeamUpdate& prev, const BeamUpdate& next, BeamUpdate* result) override;
  bool interpolate(double time, const GateUpdate& prev, const GateUpdate& next, GateUpdate* result) override;
  bool interpolate(double time, const LaserUpdate& prev, const LaserUpdate& next, LaserUpdate* result) override;
  bool interpolate(double time, const ProjectorUpdate& prev, const ProjectorUpdate& next, ProjectorUpdate* result) override;
};

}
