#pragma once

#include "kelData/Interpolator.h"

namespace kelData {

/// Interpolates updates linearly in time between the update before and the
/// update after a time, with the fraction f = (time - prev.time) / (next.time -
/// prev.time) (0 when the two times are equal).
///
/// Positions, velocities, ranges, sizes and fields of view: a + (b - a) f,
/// exact to rounding. Angles go the short way round the circle: headings
/// (platform psi, beam, gate and laser azimuth or yaw) through
/// kelCore::linearInterpolateAngle, in [0, 2pi); signed angles (theta, phi,
/// elevation, pitch, roll) as a + d f with d the difference on the circle in
/// (-pi, pi], wrapped into (-pi, pi]. A platform's earth-centred orientation
/// is blended against the local level: the heading, pitch and roll of each
/// update at its own position are blended so, and taken back to earth-centred
/// angles at the blended position, so that a platform level at both updates
/// is level between them. Where that level is not known (a position unset or
/// deep inside the earth) its three angles are blended one by one as above.
/// A platform component that holds the
/// largest finite value of its type is unset: a component unset in either
/// update is unset in the result, never interpolated. For the other kinds a
/// field present in only one of the two updates is left out of the result.
/// The result carries the time; its other fields not named here are those of
/// the update before.
class LinearInterpolator : public Interpolator
{
public:
  bool interpolate(double time, const PlatformUpdate& prev, const PlatformUpdate& next, PlatformUpdate* result) override;
  bool interpolate(double time, const BeamUpdate& prev, const BeamUpdate& next, BeamUpdate* result) override;
  bool interpolate(double time, const GateUpdate& prev, const GateUpdate& next, GateUpdate* result) override;
  bool interpolate(double time, const LaserUpdate& prev, const LaserUpdate& next, LaserUpdate* result) override;
  bool interpolate(double time, const ProjectorUpdate& prev, const ProjectorUpdate& next, ProjectorUpdate* result) override;
};

}
