#include "kelData/LinearInterpolator.h"

#include <limits>
#include <cmath>
#include <optional>
#include <typeinfo>
#include "core/geodesy/CalculateRelAng.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/Geodesy.h"
#include "core/geodesy/Interpolation.h"
#include "core/geodesy/SmoothMotion.h"
#include "core/geodesy/SurfacePath.h"
#include "core/geodesy/VectorMath.h"
#include "core/time/Angle.h"
#include "kelData/DataStoreHelpers.h"

namespace kelData {

namespace {

/// The fraction of the way from prevTime to nextTime at `time`; 0 when the two times are equal.
double fractionAt(double time, double prevTime, double nextTime)
{
  const double span = nextTime - prevTime;
  return span == 0.0 ? 0.0 : (time - prevTime) / span;
}

double lerp(double a, double b, double f)
{
  return a + (b - a) * f;
}

/// A signed angle (radians) from a towards b the short way, in (-pi, pi].
double lerpSignedAngle(double a, double b, double f)
{
  return kelCore::AngleSpan::signedAngle(a, b).at(f);
}

/// How one field of an update kind is interpolated.
enum class Blend { LINEAR, HEADING, SIGNED_ANGLE };

/// One interpolated double field of a message: its accessors and its blend.
template <class Message>
struct DoubleField
{
  bool (Message::*has)() const;
  double (Message::*get)() const;
  void (Message::*set)(double);
  void (Message::*clear)();
  Blend blend;
};

double blend(Blend how, double a, double b, double f)
{
  switch (how)
  {
  case Blend::HEADING:
    return kelCore::linearInterpolateAngle(a, b, f);
  case Blend::SIGNED_ANGLE:
    return lerpSignedAngle(a, b, f);
  case Blend::LINEAR:
    break;
  }
  return lerp(a, b, f);
}

/// Interpolates the listed fields: a field present in both updates is blended, any other is left out.
template <class Message, size_t N>
void blendFields(const DoubleField<Message> (&fields)[N], const Message& prev, const Message& next, double f, Message* result)
{
  for (const DoubleField<Message>& field : fields)
  {
    if ((prev.*field.has)() && (next.*field.has)())
      (result->*field.set)(blend(field.blend, (prev.*field.get)(), (next.*field.get)(), f));
    else
      (result->*field.clear)();
  }
}

/// Starts a result: a copy of the update before, at `time`; the fraction of the way to the next.
template <class Message>
double begin(double time, const Message& prev, const Message& next, Message* result)
{
  result->CopyFrom(prev);
  result->set_time(time);
  return fractionAt(time, prev.time(), next.time());
}

/// An update whose listed fields are blended; false without a result.
template <class Message, size_t N>
bool interpolateFields(const DoubleField<Message> (&fields)[N], double time, const Message& prev, const Message& next, Message* result)
{
  if (result == nullptr)
    return false;
  blendFields(fields, prev, next, begin(time, prev, next, result), result);
  return true;
}

/// A platform component of type V, unset when it holds the largest finite value of V.
template <class V>
struct PlatformComponent
{
  V (PlatformUpdate::*get)() const;
  void (PlatformUpdate::*set)(V);
  Blend blend;
};

template <class V, size_t N>
void blendComponents(const PlatformComponent<V> (&components)[N], const PlatformUpdate& prev, const PlatformUpdate& next, double f, PlatformUpdate* result)
{
  constexpr V UNSET = std::numeric_limits<V>::max();
  for (const PlatformComponent<V>& component : components)
  {
    const V a = (prev.*component.get)();
    const V b = (next.*component.get)();
    const V value = (a == UNSET || b == UNSET) ? UNSET : static_cast<V>(blend(component.blend, a, b, f));
    (result->*component.set)(value);
  }
}

constexpr double UNSET_DOUBLE = std::numeric_limits<double>::max();
constexpr float UNSET_FLOAT = std::numeric_limits<float>::max();

bool hasPosition(const PlatformUpdate& update)
{
  return update.x() != UNSET_DOUBLE && update.y() != UNSET_DOUBLE && update.z() != UNSET_DOUBLE;
}

bool hasVelocity(const PlatformUpdate& update)
{
  return update.vx() != UNSET_FLOAT && update.vy() != UNSET_FLOAT && update.vz() != UNSET_FLOAT;
}

bool hasOrientation(const PlatformUpdate& update)
{
  return update.psi() != UNSET_FLOAT && update.theta() != UNSET_FLOAT && update.phi() != UNSET_FLOAT;
}

kelCore::Vec3 positionOf(const PlatformUpdate& update)
{
  return kelCore::Vec3(update.x(), update.y(), update.z());
}

kelCore::Vec3 velocityOf(const PlatformUpdate& update)
{
  return kelCore::Vec3(update.vx(), update.vy(), update.vz());
}

/// The geodetic position of an earth-centred one; false where it has none or more than one (deep inside the earth).
bool geodeticPosition(const kelCore::Vec3& ecef, kelCore::Vec3* lla)
{
  return kelCore::hasUniqueGeodeticPos(ecef) && kelCore::CoordinateConverter::convertEcefToGeodeticPos(ecef, *lla) == 0;
}

/// The orientation against the local level whose north-east-down axes are `localToEarth` that heads and is
/// pitched along the earth-centred `velocity`, level in roll, as the host works one out.
kelCore::Vec3 alongVelocity(const double localToEarth[][3], const kelCore::Vec3& velocity)
{
  kelCore::Vec3 ned;
  kelCore::d3Mv3Mult(localToEarth, velocity, ned);
  kelCore::Vec3 flightPath;
  kelCore::calculateFlightPathAngles(kelCore::Vec3(ned[1], ned[0], -ned[2]), flightPath);
  return flightPath;
}

/// What two bracketing platform updates share at every time between them: the path their position
/// takes, with what that path needs, and their orientations against the local level.
struct PlatformPair final : public InterpolationState
{
  /// How the position goes from the update before to the update after.
  enum class Path
  {
    STRAIGHT,  ///< a + (b - a) f, component by component
    CUBIC,     ///< the cubic Hermite over both positions and velocities
    SURFACE,   ///< along the surface (kelCore::SurfacePath)
  };

  PlatformPair(const PlatformUpdate& before, const PlatformUpdate& after);

  // What every frame reads comes first, then what only the cubic reads, then what only the other paths read.
  const PlatformUpdate* prev;
  const PlatformUpdate* next;
  /// The result this pair last filled, which holds the fields copied from the update before: a frame
  /// between the same two updates into the same result sets only what it interpolates.
  const PlatformUpdate* filled = nullptr;
  /// The times of both updates, and the seconds from one to the other.
  double prevTime;
  double nextTime;
  double span;
  Path path = Path::STRAIGHT;
  /// The heading, pitch and roll against north-east-down from the update before to the update after,
  /// each at its own position; `levelKnown` when both are known.
  bool levelKnown = false;
  kelCore::AngleSpan level[3];
  /// Both positions, and both velocities times the span, for the cubic.
  kelCore::Vec3 prevPosition;
  kelCore::Vec3 nextPosition;
  kelCore::Vec3 prevTangent;
  kelCore::Vec3 nextTangent;
  /// The surface path, where the position takes it.
  std::optional<kelCore::SurfacePath> surface;
  /// The velocities of both updates, read once for every frame between them that blends them linearly;
  /// a component unset in either is not `velocitySet`.
  double prevVelocity[3];
  double nextVelocity[3];
  bool velocitySet[3];
  /// Whether the velocity is that of the path other than the cubic, the surface path's or the chord's: where both
  /// positions are set over a span.
  bool pathVelocity = false;
  /// Whether the leg is drawn on its chord into an orientation worked out from the positions, that of the leg
  /// arriving at the update after: it then keeps that orientation, the leg's own, and where it goes from one place
  /// to another (`orientationAlongPath`) heads and is pitched along its path's velocity, unless the update after was
  /// given a velocity of zero, which says that the platform stands there.
  bool legOrientation = false;
  bool orientationAlongPath = false;
};

/// Whether both updates' velocities were worked out from their positions, over a span they can be had over.
bool velocitiesOfTheLeg(const PlatformUpdate& prev, const PlatformUpdate& next, double span)
{
  return prev.velocitycalculated() && next.velocitycalculated() && span > 0.0 && hasPosition(prev) && hasPosition(next);
}

/// Whether the two updates' velocities agree with their displacement over the span as those of a smooth motion
/// do (kelCore::SmoothMotion).
bool velocitiesAgree(const PlatformUpdate& prev, const PlatformUpdate& next, double span)
{
  return hasVelocity(prev) && hasVelocity(next) &&
    kelCore::SmoothMotion::velocitiesAgree(positionOf(prev), velocityOf(prev), positionOf(next), velocityOf(next), span);
}

PlatformPair::PlatformPair(const PlatformUpdate& before, const PlatformUpdate& after)
  : prev(&before), next(&after), prevTime(before.time()), nextTime(after.time()), span(after.time() - before.time()),
    prevPosition(positionOf(before)), nextPosition(positionOf(after)),
    prevVelocity{before.vx(), before.vy(), before.vz()},
    nextVelocity{after.vx(), after.vy(), after.vz()},
    velocitySet{before.vx() != UNSET_FLOAT && after.vx() != UNSET_FLOAT,
                before.vy() != UNSET_FLOAT && after.vy() != UNSET_FLOAT,
                before.vz() != UNSET_FLOAT && after.vz() != UNSET_FLOAT}
{
  if (!hasPosition(before) || !hasPosition(after))
    return;
  // Velocities worked out from the positions are those of the legs arriving at them: the leg between two such
  // updates is drawn along the surface (or straight), not curved with the velocities of the legs before and after
  // it. A leg not on the cubic moves with the velocity of the path it is drawn on, whatever the updates hold.
  const bool cubic = !velocitiesOfTheLeg(before, after, span) && velocitiesAgree(before, after, span);
  pathVelocity = !cubic && span > 0.0;
  // Orientations worked out from the positions are those of the legs arriving at them too: a leg drawn on its
  // chord keeps the orientation of the update after, where the host worked it out, the leg's own, along the path
  // where it moves; from one the host worked out where the platform moves on to a given one it turns from the leg's
  // own heading where it starts.
  const bool moves = kelCore::v3Length(nextPosition - prevPosition) > kelCore::SmoothMotion::POSITION_RESOLUTION;
  legOrientation = pathVelocity && after.orientationcalculated();
  orientationAlongPath = legOrientation && moves && !DataStoreHelpers::restsByItsVelocity(after);
  const bool fromTheLegsOwn = pathVelocity && moves && before.orientationcalculated() &&
    !DataStoreHelpers::restsByItsVelocity(before) && !after.orientationcalculated();
  kelCore::Vec3 prevLla;
  kelCore::Vec3 nextLla;
  const bool geodetic = geodeticPosition(prevPosition, &prevLla) && geodeticPosition(nextPosition, &nextLla);
  if (cubic)
  {
    path = Path::CUBIC;
    prevTangent = velocityOf(before) * span;
    nextTangent = velocityOf(after) * span;
  }
  else if (geodetic)
  {
    surface.emplace(prevLla, nextLla);
    if (surface->defined())
      path = Path::SURFACE;
  }
  if (!geodetic || !hasOrientation(before) || !hasOrientation(after))
    return;
  levelKnown = true;
  kelCore::Vec3 prevLevel;
  kelCore::Vec3 nextLevel;
  kelCore::CoordinateConverter::convertEcefToGeodeticOri(
    prevLla, kelCore::Vec3(before.psi(), before.theta(), before.phi()), prevLevel);
  kelCore::CoordinateConverter::convertEcefToGeodeticOri(
    nextLla, kelCore::Vec3(after.psi(), after.theta(), after.phi()), nextLevel);
  if (legOrientation)
    prevLevel = nextLevel;
  else if (fromTheLegsOwn)
  {
    double localToEarth[3][3];
    if (path == Path::SURFACE)
      kelCore::CoordinateConverter::setLocalToEarthMatrix(surface->normalAt(0.0), kelCore::LOCAL_LEVEL_FRAME_NED,
                                                          localToEarth);
    else
      kelCore::CoordinateConverter::setLocalToEarthMatrixAtEcef(prevPosition, kelCore::LOCAL_LEVEL_FRAME_NED,
                                                                localToEarth);
    prevLevel = alongVelocity(localToEarth, path == Path::SURFACE ? surface->velocityAt(0.0, span)
                                                                   : (nextPosition - prevPosition) / span);
  }
  level[0] = kelCore::AngleSpan::heading(prevLevel[0], nextLevel[0]);
  level[1] = kelCore::AngleSpan::signedAngle(prevLevel[1], nextLevel[1]);
  level[2] = kelCore::AngleSpan::signedAngle(prevLevel[2], nextLevel[2]);
}

/// The position and velocity at fraction f of the span along the cubic Hermite over both updates'
/// positions and velocities.
void blendCubic(const PlatformPair& pair, double f, PlatformUpdate* result)
{
  const double f2 = f * f;
  const double f3 = f2 * f;
  const kelCore::Vec3& a = pair.prevPosition;
  const kelCore::Vec3& b = pair.nextPosition;
  const kelCore::Vec3& va = pair.prevTangent;
  const kelCore::Vec3& vb = pair.nextTangent;
  const kelCore::Vec3 position =
    a * (2.0 * f3 - 3.0 * f2 + 1.0) + va * (f3 - 2.0 * f2 + f) + b * (3.0 * f2 - 2.0 * f3) + vb * (f3 - f2);
  const kelCore::Vec3 velocity =
    ((b - a) * (6.0 * (f - f2)) + va * (3.0 * f2 - 4.0 * f + 1.0) + vb * (3.0 * f2 - 2.0 * f)) / pair.span;
  result->set_x(position[0]);
  result->set_y(position[1]);
  result->set_z(position[2]);
  result->set_vx(static_cast<float>(velocity[0]));
  result->set_vy(static_cast<float>(velocity[1]));
  result->set_vz(static_cast<float>(velocity[2]));
}

/// Sets the result's velocity, component by component where both updates have one: the path's `velocity` where
/// the pair moves with it, else blended linearly at fraction f of the span.
void setVelocity(const PlatformPair& pair, const kelCore::Vec3& velocity, double f, PlatformUpdate* result)
{
  float components[3];
  for (int i = 0; i < 3; ++i)
  {
    const double value = pair.pathVelocity ? velocity[i] : lerp(pair.prevVelocity[i], pair.nextVelocity[i], f);
    components[i] = pair.velocitySet[i] ? static_cast<float>(value) : UNSET_FLOAT;
  }
  result->set_vx(components[0]);
  result->set_vy(components[1]);
  result->set_vz(components[2]);
}

/// The orientation against the local level blended: the heading, pitch and roll of each update at its own
/// position blended (the heading the short way). The earth-centred angles of a level platform change together as
/// its heading turns, so blending them one by one would tilt it between two level points.
kelCore::Vec3 blendedLevel(const PlatformPair& pair, double f)
{
  return kelCore::Vec3(pair.level[0].at(f), pair.level[1].at(f), pair.level[2].at(f));
}

/// Sets the result's orientation from one against the local level at its position, whose north-east-down axes are
/// `localToEarth`.
void setLevelOrientation(const double localToEarth[][3], const kelCore::Vec3& level, PlatformUpdate* result)
{
  kelCore::Vec3 ecef;
  kelCore::CoordinateConverter::convertGeodeticOriToEcef(localToEarth, level, ecef);
  result->set_psi(static_cast<float>(ecef[0]));
  result->set_theta(static_cast<float>(ecef[1]));
  result->set_phi(static_cast<float>(ecef[2]));
}

}

bool LinearInterpolator::interpolate(double time, const PlatformUpdate& prev, const PlatformUpdate& next, PlatformUpdate* result)
{
  std::unique_ptr<InterpolationState> kept;
  return interpolateKeeping(time, prev, next, result, kept);
}

bool LinearInterpolator::interpolateKeeping(double time, const PlatformUpdate& prev, const PlatformUpdate& next,
                                            PlatformUpdate* result, std::unique_ptr<InterpolationState>& kept)
{
  if (result == nullptr)
    return false;
  static const PlatformComponent<double> POSITION[] = {
    { &PlatformUpdate::x, &PlatformUpdate::set_x, Blend::LINEAR },
    { &PlatformUpdate::y, &PlatformUpdate::set_y, Blend::LINEAR },
    { &PlatformUpdate::z, &PlatformUpdate::set_z, Blend::LINEAR },
  };
  static const PlatformComponent<float> ORIENTATION[] = {
    { &PlatformUpdate::psi, &PlatformUpdate::set_psi, Blend::HEADING },
    { &PlatformUpdate::theta, &PlatformUpdate::set_theta, Blend::SIGNED_ANGLE },
    { &PlatformUpdate::phi, &PlatformUpdate::set_phi, Blend::SIGNED_ANGLE },
  };
  // What is kept is this interpolator's own pair, or something else it replaces.
  auto* const held = kept.get();
  auto* pair = held && typeid(*held) == typeid(PlatformPair) ? static_cast<PlatformPair*>(held) : nullptr;
  if (pair == nullptr)
  {
    kept = std::make_unique<PlatformPair>(prev, next);
    pair = static_cast<PlatformPair*>(kept.get());
  }
  else if (pair->prev != &prev || pair->next != &next)
    *pair = PlatformPair(prev, next);
  double f;
  if (pair->filled == result)
  {
    result->set_time(time);
    f = fractionAt(time, pair->prevTime, pair->nextTime);
  }
  else
  {
    f = begin(time, prev, next, result);
    pair->filled = result;
  }

  // The north-east-down axes at the result's position, where the path gives them or the position has them.
  double localToEarth[3][3];
  bool levelAxesKnown = false;
  kelCore::Vec3 velocity;
  switch (pair->path)
  {
  case PlatformPair::Path::CUBIC:
    blendCubic(*pair, f, result);
    break;
  case PlatformPair::Path::SURFACE:
  {
    const kelCore::Vec3 position = pair->surface->positionAt(f);
    result->set_x(position[0]);
    result->set_y(position[1]);
    result->set_z(position[2]);
    velocity = pair->surface->velocityAt(f, pair->span);
    setVelocity(*pair, velocity, f, result);
    if (pair->levelKnown)
    {
      kelCore::CoordinateConverter::setLocalToEarthMatrix(pair->surface->normalAt(f), kelCore::LOCAL_LEVEL_FRAME_NED,
                                                          localToEarth);
      levelAxesKnown = true;
    }
    break;
  }
  case PlatformPair::Path::STRAIGHT:
    blendComponents(POSITION, prev, next, f, result);
    if (pair->pathVelocity)
      velocity = (pair->nextPosition - pair->prevPosition) / pair->span;
    setVelocity(*pair, velocity, f, result);
    break;
  }
  if (pair->levelKnown && !levelAxesKnown)
  {
    const kelCore::Vec3 position = positionOf(*result);
    levelAxesKnown = kelCore::hasUniqueGeodeticPos(position) &&
      kelCore::CoordinateConverter::setLocalToEarthMatrixAtEcef(position, kelCore::LOCAL_LEVEL_FRAME_NED, localToEarth) == 0;
  }
  if (levelAxesKnown)
    setLevelOrientation(localToEarth, pair->orientationAlongPath ? alongVelocity(localToEarth, velocity)
                                                                 : blendedLevel(*pair, f), result);
  else
    blendComponents(ORIENTATION, pair->legOrientation ? next : prev, next, f, result);
  return true;
}

bool LinearInterpolator::interpolate(double time, const BeamUpdate& prev, const BeamUpdate& next, BeamUpdate* result)
{
  static const DoubleField<BeamUpdate> FIELDS[] = {
    { &BeamUpdate::has_azimuth, &BeamUpdate::azimuth, &BeamUpdate::set_azimuth, &BeamUpdate::clear_azimuth, Blend::HEADING },
    { &BeamUpdate::has_elevation, &BeamUpdate::elevation, &BeamUpdate::set_elevation, &BeamUpdate::clear_elevation, Blend::SIGNED_ANGLE },
    { &BeamUpdate::has_range, &BeamUpdate::range, &BeamUpdate::set_range, &BeamUpdate::clear_range, Blend::LINEAR },
  };
  return interpolateFields(FIELDS, time, prev, next, result);
}

bool LinearInterpolator::interpolate(double time, const GateUpdate& prev, const GateUpdate& next, GateUpdate* result)
{
  static const DoubleField<GateUpdate> FIELDS[] = {
    { &GateUpdate::has_azimuth, &GateUpdate::azimuth, &GateUpdate::set_azimuth, &GateUpdate::clear_azimuth, Blend::HEADING },
    { &GateUpdate::has_elevation, &GateUpdate::elevation, &GateUpdate::set_elevation, &GateUpdate::clear_elevation, Blend::SIGNED_ANGLE },
    { &GateUpdate::has_width, &GateUpdate::width, &GateUpdate::set_width, &GateUpdate::clear_width, Blend::LINEAR },
    { &GateUpdate::has_height, &GateUpdate::height, &GateUpdate::set_height, &GateUpdate::clear_height, Blend::LINEAR },
    { &GateUpdate::has_minrange, &GateUpdate::minrange, &GateUpdate::set_minrange, &GateUpdate::clear_minrange, Blend::LINEAR },
    { &GateUpdate::has_maxrange, &GateUpdate::maxrange, &GateUpdate::set_maxrange, &GateUpdate::clear_maxrange, Blend::LINEAR },
    { &GateUpdate::has_centroid, &GateUpdate::centroid, &GateUpdate::set_centroid, &GateUpdate::clear_centroid, Blend::LINEAR },
  };
  return interpolateFields(FIELDS, time, prev, next, result);
}

bool LinearInterpolator::interpolate(double time, const LaserUpdate& prev, const LaserUpdate& next, LaserUpdate* result)
{
  if (result == nullptr)
    return false;
  static const DoubleField<BodyOrientation> FIELDS[] = {
    { &BodyOrientation::has_yaw, &BodyOrientation::yaw, &BodyOrientation::set_yaw, &BodyOrientation::clear_yaw, Blend::HEADING },
    { &BodyOrientation::has_pitch, &BodyOrientation::pitch, &BodyOrientation::set_pitch, &BodyOrientation::clear_pitch, Blend::SIGNED_ANGLE },
    { &BodyOrientation::has_roll, &BodyOrientation::roll, &BodyOrientation::set_roll, &BodyOrientation::clear_roll, Blend::SIGNED_ANGLE },
  };
  const double f = begin(time, prev, next, result);
  if (prev.has_orientation() && next.has_orientation())
    blendFields(FIELDS, prev.orientation(), next.orientation(), f, result->mutable_orientation());
  else
    result->clear_orientation();
  return true;
}

bool LinearInterpolator::interpolate(double time, const ProjectorUpdate& prev, const ProjectorUpdate& next, ProjectorUpdate* result)
{
  static const DoubleField<ProjectorUpdate> FIELDS[] = {
    { &ProjectorUpdate::has_fov, &ProjectorUpdate::fov, &ProjectorUpdate::set_fov, &ProjectorUpdate::clear_fov, Blend::LINEAR },
  };
  return interpolateFields(FIELDS, time, prev, next, result);
}

}
