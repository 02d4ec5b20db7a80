#pragma once

#include "kelData/Interpolator.h"

namespace kelData {

/// Interpolates updates in time between the update before and the update after
/// a time, with the fraction f = (time - prev.time) / (next.time - prev.time)
/// (0 when the two times are equal).
///
/// A platform's earth-centred position takes one of three paths between two
/// updates. Where both carry velocities that agree with their displacement as
/// those of a smooth motion do (kelCore::SmoothMotion, which says when they
/// agree and why), it follows the cubic Hermite over both positions and
/// earth-fixed velocities, and the result's velocity is the cubic's derivative.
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
/// Otherwise, and always between two velocities worked out from the positions
/// (those of the legs arriving at them), the position takes the surface path
/// (kelCore::SurfacePath: along the great circle of the two ellipsoid normals,
/// the height above the ellipsoid linear), and the velocity is that path's,
/// whatever velocities the updates hold: level with the surface but for the
/// height's linear rate. Only where a position is unset or has no one geodetic
/// solution (deep inside the earth, kelCore::hasUniqueGeodeticPos), or the two
/// normals are opposite, does it take the straight line a + (b - a) f, with
/// the line's velocity (b - a) / dt, blended linearly where a position is
/// unset. An update's own velocity stands at its time. Against the project's
/// SGP4 propagation at every second between points 60 s apart over 100
/// minutes, the cubic stays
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
/// earth) its three angles are blended one by one. Between two orientations
/// worked out from the positions (those of the legs arriving at them) a leg not
/// on the cubic heads and is pitched along its path's velocity, level in roll
/// as the host works one out, and keeps the orientation of the update after where its
/// two positions are one place (kelCore::SmoothMotion::POSITION_RESOLUTION) or
/// no local level is known. What two updates share (the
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
  bool interpolate(double time, const PlatformUpdate& prev, const PlatformUpdate& next, PlatformUpdate* result) override;
  bool interpolateKeeping(double time, const PlatformUpdate& prev, const PlatformUpdate& next, PlatformUpdate* result,
                          std::unique_ptr<InterpolationState>& kept) override;
  bool interpolate(double time, const BeamUpdate& prev, const BeamUpdate& next, BeamUpdate* result) override;
  bool interpolate(double time, const GateUpdate& prev, const GateUpdate& next, GateUpdate* result) override;
  bool interpolate(double time, const LaserUpdate& prev, const LaserUpdate& next, LaserUpdate* result) override;
  bool interpolate(double time, const ProjectorUpdate& prev, const ProjectorUpdate& next, ProjectorUpdate* result) override;
};

}
