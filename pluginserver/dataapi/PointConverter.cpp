/*
 * Moves platform points between plug-in frames and earth-centred, earth-fixed store updates. An
 * incoming point first makes its own frame current through initialize and then goes to ECEF; an
 * outgoing update is expressed in whichever frame was made current last, so the order of calls
 * decides its frame. When a frame uses a magnetic bearing or another vertical datum, both
 * directions detour through LLA, where bearing and altitude are corrected. The static functions at
 * the end keep no state and work out velocity and orientation from ECEF positions and motion.
 */
#include "pluginserver/dataapi/PointConverter.h"

#include <cfloat>
#include <cmath>
#include "utils/qt/DatumConvertInterface.h"
#include "core/geodesy/CalculateRelAng.h"
#include "core/geodesy/Geodesy.h"
#include "core/geodesy/SurfacePath.h"
#include "core/geodesy/VectorMath.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "pluginserver/dataapi/DataApiValues.h"
#include "pluginserver/dataapi/PluginUtils.h"
#include "core/time/TimeStamp.h"

namespace PIServer
{

namespace
{

constexpr float UNSET_FLOAT = FLT_MAX;

bool allUnset(const DOVeri::PIPoint& p)
{
  // Only an exact match in all three components counts. A point with one component set is not
  // unset, though definedOrZero still turns it into zero.
  return p.x == INVALID && p.y == INVALID && p.z == INVALID;
}

bool isLocal(DOVeri::PICoordSystem_t system)
{
  // These frames are measured from a tangent plane, so only they require the converter's origin to
  // match.
  return system != DOVeri::PI_COORDSYS_LLA && system != DOVeri::PI_COORDSYS_ECEF &&
         system != DOVeri::PI_COORDSYS_ECI;
}

kelCore::Vec3 vec(const DOVeri::PIPoint& p)
{
  return kelCore::Vec3(p.x, p.y, p.z);
}

/// The vector, or zero unless all three components are set and finite.
kelCore::Vec3 definedOrZero(const DOVeri::PIPoint& p)
{
  return DOVeri::isDefined(p) ? vec(p) : kelCore::Vec3();
}

kelCore::VerticalDatum coreDatum(DOVeri::PIVerticalDatum_t datum)
{
  switch (datum)
  {
  case DOVeri::PI_VERTDATA_MSL:
    return kelCore::VERTDATUM_MSL;
  case DOVeri::PI_VERTDATA_USER:
    return kelCore::VERTDATUM_USER;
  default:
    return kelCore::VERTDATUM_WGS84;
  }
}

/// The ECI time of a point: its time less the frame's reference, 0 for a negative time.
double eciTime(double time, const DOVeri::PICoordReferenceFrame& frame)
{
  // Only a negative time is replaced: with a reference of 40, time 100 gives 60 and time 10 gives
  // -30, but time -1 gives 0.
  return time < 0.0 ? 0.0 : time - frame.referenceTimeECI;
}

bool needsDatums(const DOVeri::PICoordReferenceFrame& frame)
{
  return frame.magneticVariance != DOVeri::PI_MAGVAR_TRUE || frame.verticalDatum != DOVeri::PI_VERTDATA_WGS84;
}

bool updateHasOrientation(const kelData::PlatformUpdate& u)
{
  return u.psi() != UNSET_FLOAT && u.theta() != UNSET_FLOAT && u.phi() != UNSET_FLOAT;
}

bool updateHasVelocity(const kelData::PlatformUpdate& u)
{
  return u.vx() != UNSET_FLOAT && u.vy() != UNSET_FLOAT && u.vz() != UNSET_FLOAT;
}

void setOrientation(kelData::PlatformUpdate& u, const kelCore::Vec3& o)
{
  u.set_psi(static_cast<float>(o[0]));
  u.set_theta(static_cast<float>(o[1]));
  u.set_phi(static_cast<float>(o[2]));
}

void setVelocity(kelData::PlatformUpdate& u, const kelCore::Vec3& v)
{
  u.set_vx(static_cast<float>(v[0]));
  u.set_vy(static_cast<float>(v[1]));
  u.set_vz(static_cast<float>(v[2]));
}

}

PointConverter::PointConverter(UTILS::DatumConvertInterface* datumConvert) : datumConvert_(datumConvert) {}

void PointConverter::setOrigin_(const DOVeri::PIPoint& origin)
{
  converter_->setReferenceOrigin(origin.x, origin.y, origin.z);
}

void PointConverter::initialize(const DOVeri::PICoordReferenceFrame& frame)
{
  // An origin with nothing set becomes latitude, longitude and altitude 0, both in the converter
  // and in the frame that currentFrame returns. This branch sets the origin on every call.
  if (allUnset(frame.originLLA))
  {
    if (!converter_)
      converter_ = std::make_unique<kelCore::CoordinateConverter>();
    frame_ = frame;
    frame_.originLLA = DOVeri::PIPoint(0.0, 0.0, 0.0);
    setOrigin_(frame_.originLLA);
  }
  else if (!converter_)
  {
    converter_ = std::make_unique<kelCore::CoordinateConverter>();
    frame_ = frame;
    setOrigin_(frame.originLLA);
  }
  else
  {
    // The frame becomes current before the checks, since the returns below skip only the
    // converter's work: datums, reference time and system may differ even when the origin does
    // not.
    frame_ = frame;
    if (!isLocal(frame.coordSystem))
      return;
    // The tangent plane is compared with the converter's own: an LLA, ECEF or ECI frame in between becomes the
    // current frame without moving the converter.
    if (converter_->referenceLat() != frame.originLLA.x || converter_->referenceLon() != frame.originLLA.y ||
        converter_->referenceAlt() != frame.originLLA.z)
      setOrigin_(frame.originLLA);
    else if (frame.coordSystem != DOVeri::PI_COORDSYS_GTP)
      return;
    else if (converter_->tangentPlaneXOffset() == frame.tpXOffset &&
             converter_->tangentPlaneYOffset() == frame.tpYOffset &&
             converter_->tangentPlaneRotation() == frame.tpAngle)
      return;
    else
      setOrigin_(frame.originLLA);
  }
  // Reached only when the origin was set above. One offset left INVALID keeps all three from being
  // passed on. Offsets that differ in a local frame other than GTP do not get here while the
  // origin is unchanged; a later GTP frame is compared with what the converter really holds.
  if (frame.tpXOffset != INVALID && frame.tpYOffset != INVALID && frame.tpAngle != INVALID)
    converter_->setTangentPlaneOffsets(frame.tpXOffset, frame.tpYOffset, frame.tpAngle);
}

int PointConverter::transformPlatformDataPoint(int referenceYear, const DOVeri::PIPlatformPoint& point,
                                               kelData::PlatformUpdate& update)
{
  // Makes the point's frame current even if the conversion fails afterwards, so it also changes
  // the frame that transformPlatformUpdate uses.
  initialize(point.referenceFrame);
  if (point.referenceFrame.coordSystem == DOVeri::PI_COORDSYS_ECEF)
  {
    // ECEF is the store's own system, so the position is copied without the converter and no datum
    // is applied.
    update.set_time(point.time);
    update.set_x(point.position.x);
    update.set_y(point.position.y);
    update.set_z(point.position.z);
    if (DOVeri::isDefined(point.orientation))
      setOrientation(update, vec(point.orientation));
    setVelocity(update, allUnset(point.velocity) ? kelCore::Vec3() : vec(point.velocity));
    return 0;
  }
  const DOVeri::PICoordReferenceFrame& frame = point.referenceFrame;
  const kelCore::CoordinateSystem system = PluginUtils::convert(frame.coordSystem);
  // Undefined orientation and velocity go in as zero, so that INVALID never enters the
  // calculation. Whether the orientation was defined is asked again before it is stored.
  kelCore::Coordinate input(system, vec(point.position), definedOrZero(point.orientation),
                            definedOrZero(point.velocity));
  const bool inertialOrEarthFixed = system == kelCore::COORD_SYS_ECEF || system == kelCore::COORD_SYS_ECI;
  if (!datumConvert_ || !needsDatums(frame) || inertialOrEarthFixed)
    input.setElapsedEciTime(eciTime(point.time, frame));
  else
  {
    kelCore::Coordinate lla;
    // The datum converter is called with LLA positions, so the point goes there first, its bearing
    // and altitude still in the frame's own references.
    if (converter_->convert(input, lla, kelCore::COORD_SYS_LLA) != 0)
      return 1;
    const kelCore::TimeStamp stamp(referenceYear, kelCore::Seconds(point.time));
    kelCore::Vec3 position = lla.position();
    if (frame.magneticVariance != DOVeri::PI_MAGVAR_TRUE && !allUnset(point.orientation))
    {
      kelCore::Vec3 orientation = lla.orientation();
      // Only the first angle, the bearing, depends on the north reference; the other two pass
      // unchanged.
      orientation[0] = datumConvert_->convertMagneticDatum(position, stamp, orientation[0], kelCore::COORD_SYS_LLA,
                                                           PluginUtils::convertToKelCore(frame.magneticVariance),
                                                           kelCore::MAGVAR_TRUE, frame.userMagVarValue);
      lla.setOrientation(orientation);
    }
    if (frame.verticalDatum != DOVeri::PI_VERTDATA_WGS84)
    {
      position[2] = datumConvert_->convertVerticalDatum(position, stamp, kelCore::COORD_SYS_LLA,
                                                        coreDatum(frame.verticalDatum), kelCore::VERTDATUM_WGS84,
                                                        frame.userVertOffsetValue);
      lla.setPosition(position);
    }
    // From here on the point is on true north and WGS-84, so the final conversion can treat both
    // routes alike.
    input = lla;
  }
  kelCore::Coordinate ecef;
  if (converter_->convert(input, ecef, kelCore::COORD_SYS_ECEF) != 0)
    return 1;
  // Nothing is written before the conversions have succeeded, which keeps the update untouched on
  // a return of 1.
  update.set_time(point.time);
  update.set_x(ecef.position()[0]);
  update.set_y(ecef.position()[1]);
  update.set_z(ecef.position()[2]);
  // A point without an orientation keeps none: the store leaves it unset rather than holding a made-up one.
  if (DOVeri::isDefined(point.orientation))
    setOrientation(update, ecef.orientation());
  // Written in any case, so a point without a velocity is stored as standing still, and
  // transformPlatformUpdate later reports zero for it rather than no velocity.
  setVelocity(update, ecef.velocity());
  return 0;
}

int PointConverter::transformPlatformUpdate(int referenceYear, const kelData::PlatformUpdate& update,
                                            DOVeri::PIPlatformPoint& point) const
{
  // Missing parts enter the conversion as zero but are not copied out, so the point keeps what the
  // caller had in those fields.
  const bool hasOrientation = updateHasOrientation(update);
  const bool hasVelocity = updateHasVelocity(update);
  // Before the first initialize there is no converter, and the stored ECEF values are handed out
  // as they are.
  if (frame_.coordSystem == DOVeri::PI_COORDSYS_ECEF || !converter_)
  {
    point.time = update.time();
    point.referenceFrame = frame_;
    point.position = DOVeri::PIPoint(update.x(), update.y(), update.z());
    if (hasOrientation)
      point.orientation = DOVeri::PIPoint(update.psi(), update.theta(), update.phi());
    if (hasVelocity)
      point.velocity = DOVeri::PIPoint(update.vx(), update.vy(), update.vz());
    return 0;
  }
  kelCore::Coordinate coordinate(
    kelCore::COORD_SYS_ECEF, kelCore::Vec3(update.x(), update.y(), update.z()),
    hasOrientation ? kelCore::Vec3(update.psi(), update.theta(), update.phi()) : kelCore::Vec3(),
    hasVelocity ? kelCore::Vec3(update.vx(), update.vy(), update.vz()) : kelCore::Vec3(),
    eciTime(update.time(), frame_));
  const kelCore::CoordinateSystem system = PluginUtils::convert(frame_.coordSystem);
  // The reverse of the detour in transformPlatformDataPoint: true north and WGS-84 are the source
  // here and the frame's references the target.
  if (datumConvert_ && system != kelCore::COORD_SYS_ECEF && system != kelCore::COORD_SYS_ECI && needsDatums(frame_))
  {
    kelCore::Coordinate lla;
    if (converter_->convert(coordinate, lla, kelCore::COORD_SYS_LLA) != 0)
      return 1;
    const kelCore::TimeStamp stamp(referenceYear, kelCore::Seconds(update.time()));
    kelCore::Vec3 position = lla.position();
    if (frame_.magneticVariance != DOVeri::PI_MAGVAR_TRUE && hasOrientation)
    {
      kelCore::Vec3 orientation = lla.orientation();
      orientation[0] = datumConvert_->convertMagneticDatum(position, stamp, orientation[0], kelCore::COORD_SYS_LLA,
                                                           kelCore::MAGVAR_TRUE,
                                                           PluginUtils::convertToKelCore(frame_.magneticVariance),
                                                           frame_.userMagVarValue);
      lla.setOrientation(orientation);
    }
    if (frame_.verticalDatum != DOVeri::PI_VERTDATA_WGS84)
    {
      position[2] = datumConvert_->convertVerticalDatum(position, stamp, kelCore::COORD_SYS_LLA,
                                                        kelCore::VERTDATUM_WGS84, coreDatum(frame_.verticalDatum),
                                                        frame_.userVertOffsetValue);
      lla.setPosition(position);
    }
    coordinate = lla;
  }
  kelCore::Coordinate output;
  // After the detour an LLA frame already has its result; another system needs a second
  // conversion, from LLA.
  if (coordinate.coordinateSystem() == system)
    output = coordinate;
  else if (converter_->convert(coordinate, output, system) != 0)
    return 1;
  point.time = update.time();
  point.referenceFrame = frame_;
  point.position = DOVeri::PIPoint(output.position()[0], output.position()[1], output.position()[2]);
  if (hasOrientation)
    point.orientation = DOVeri::PIPoint(output.orientation()[0], output.orientation()[1], output.orientation()[2]);
  if (hasVelocity)
    point.velocity = DOVeri::PIPoint(output.velocity()[0], output.velocity()[1], output.velocity()[2]);
  return 0;
}

kelCore::Vec3 PointConverter::legVelocity(double fromTime, const kelCore::Vec3& from, double toTime,
                                          const kelCore::Vec3& to, double f)
{
  const double span = toTime - fromTime;
  if (span == 0.0)
    return kelCore::Vec3();
  kelCore::Vec3 fromLla;
  kelCore::Vec3 toLla;
  if (kelCore::hasUniqueGeodeticPos(from) && kelCore::hasUniqueGeodeticPos(to) &&
      kelCore::CoordinateConverter::convertEcefToGeodeticPos(from, fromLla) == 0 &&
      kelCore::CoordinateConverter::convertEcefToGeodeticPos(to, toLla) == 0)
  {
    const kelCore::SurfacePath path(fromLla, toLla);
    if (path.defined())
      return path.velocityAt(f, span);
  }
  // The straight chord ignores f: from (0, 0, 0) to (100, 0, 0) in 10 seconds gives (10, 0, 0)
  // anywhere on the leg. The check for a zero span above keeps this division defined.
  return (to - from) / span;
}

void PointConverter::fillVelocityData(kelData::PlatformUpdate& update, const kelCore::Vec3& velocity)
{
  setVelocity(update, velocity);
}

void PointConverter::fillOrientationData(kelData::PlatformUpdate& update, const kelCore::Vec3& velocity)
{
  // The position is read from the update, so it must be set before this call.
  const kelCore::Vec3 position(update.x(), update.y(), update.z());
  kelCore::Vec3 lla;
  if (!kelCore::hasUniqueGeodeticPos(position) ||
      kelCore::CoordinateConverter::convertEcefToGeodeticPos(position, lla) != 0)
    return;
  double localToEarth[3][3];
  kelCore::CoordinateConverter::setLocalToEarthMatrix(lla[0], lla[1], kelCore::LOCAL_LEVEL_FRAME_ENU, localToEarth);
  kelCore::Vec3 local;
  // Flight path angles are measured against the local level, so the velocity is first expressed as
  // east, north and up at this position. A level velocity due east gives a heading of 90 degrees
  // and no pitch.
  kelCore::d3Mv3Mult(localToEarth, velocity, local);
  kelCore::Vec3 flightPath;
  kelCore::calculateFlightPathAngles(local, flightPath);
  kelCore::Vec3 orientation;
  // The store holds orientations relative to ECEF, so the local angles are converted before they
  // are written.
  kelCore::CoordinateConverter::convertGeodeticOriToEcef(lla, flightPath, orientation);
  setOrientation(update, orientation);
}

}
