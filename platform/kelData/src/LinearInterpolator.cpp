#include "kelData/LinearInterpolator.h"

#include <limits>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/Interpolation.h"
#include "core/time/Angle.h"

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
  return kelCore::angFix(a + kelCore::angleDifference(a, b) * f, kelCore::EXTENTS_MINUS_PI_TO_PI);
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

/// The geodetic position of an update's earth-centred position; false when a component is unset
/// or the position has no geodetic solution (deep inside the earth).
bool geodeticPosition(const PlatformUpdate& update, kelCore::Vec3* lla)
{
  constexpr double UNSET = std::numeric_limits<double>::max();
  if (update.x() == UNSET || update.y() == UNSET || update.z() == UNSET)
    return false;
  return kelCore::CoordinateConverter::convertEcefToGeodeticPos(kelCore::Vec3(update.x(), update.y(), update.z()), *lla) == 0;
}

/// The orientation of an update against north-east-down at `lla`; false when an angle is unset.
bool levelOrientation(const PlatformUpdate& update, const kelCore::Vec3& lla, kelCore::Vec3* orientation)
{
  constexpr float UNSET = std::numeric_limits<float>::max();
  if (update.psi() == UNSET || update.theta() == UNSET || update.phi() == UNSET)
    return false;
  kelCore::CoordinateConverter::convertEcefToGeodeticOri(lla, kelCore::Vec3(update.psi(), update.theta(), update.phi()),
                                                         *orientation);
  return true;
}

/// Blends the orientation against the local level: each update's earth-centred angles are taken
/// to heading, pitch and roll at its own position, those are blended (the heading the short way)
/// and the blend is taken back to earth-centred angles at the blended position in `result`. The
/// earth-centred angles of a level platform change together as its heading turns, so blending
/// them one by one would tilt it between two level points. False, `result` untouched, when an
/// angle or a position is unset or a position has no local level.
bool blendLevelOrientation(const PlatformUpdate& prev, const PlatformUpdate& next, double f, PlatformUpdate* result)
{
  kelCore::Vec3 prevLla;
  kelCore::Vec3 nextLla;
  kelCore::Vec3 lla;
  kelCore::Vec3 prevOrientation;
  kelCore::Vec3 nextOrientation;
  if (!geodeticPosition(prev, &prevLla) || !geodeticPosition(next, &nextLla) || !geodeticPosition(*result, &lla) ||
      !levelOrientation(prev, prevLla, &prevOrientation) || !levelOrientation(next, nextLla, &nextOrientation))
    return false;
  const kelCore::Vec3 level(blend(Blend::HEADING, prevOrientation[0], nextOrientation[0], f),
                            blend(Blend::SIGNED_ANGLE, prevOrientation[1], nextOrientation[1], f),
                            blend(Blend::SIGNED_ANGLE, prevOrientation[2], nextOrientation[2], f));
  kelCore::Vec3 ecef;
  kelCore::CoordinateConverter::convertGeodeticOriToEcef(lla, level, ecef);
  result->set_psi(static_cast<float>(ecef[0]));
  result->set_theta(static_cast<float>(ecef[1]));
  result->set_phi(static_cast<float>(ecef[2]));
  return true;
}

}

bool LinearInterpolator::interpolate(double time, const PlatformUpdate& prev, const PlatformUpdate& next, PlatformUpdate* result)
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
  static const PlatformComponent<float> VELOCITY[] = {
    { &PlatformUpdate::vx, &PlatformUpdate::set_vx, Blend::LINEAR },
    { &PlatformUpdate::vy, &PlatformUpdate::set_vy, Blend::LINEAR },
    { &PlatformUpdate::vz, &PlatformUpdate::set_vz, Blend::LINEAR },
  };
  const double f = begin(time, prev, next, result);
  blendComponents(POSITION, prev, next, f, result);
  if (!blendLevelOrientation(prev, next, f, result))
    blendComponents(ORIENTATION, prev, next, f, result);
  blendComponents(VELOCITY, prev, next, f, result);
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
