#include "pluginserver/dataapi/PUCoordConvert.h"

#include "pluginserver/dataapi/DataApiValues.h"
#include "pluginserver/dataapi/PluginUtils.h"

namespace PIServer
{

namespace
{

bool entirelyUnset(const DOVeri::PIPoint& p)
{
  return p.x == INVALID && p.y == INVALID && p.z == INVALID;
}

bool tangentPlaneSet(const DOVeri::PICoordReferenceFrame& frame)
{
  return frame.tpXOffset != INVALID && frame.tpYOffset != INVALID && frame.tpAngle != INVALID;
}

DOVeri::PIPoint point(const kelCore::Vec3& v)
{
  return DOVeri::PIPoint(v[0], v[1], v[2]);
}

}

kelCore::CoordinateSystem PUCoordConvert::convertKelCore(DOVeri::PICoordSystem_t system)
{
  return PluginUtils::convert(system);
}

DOVeri::PICoordSystem_t PUCoordConvert::convertPICoordSystem(kelCore::CoordinateSystem system)
{
  return PluginUtils::convertKelCore(system);
}

kelCore::CoordinateConverter PUCoordConvert::makeCoordConvert(const DOVeri::PICoordReferenceFrame& frame,
                                                              const kelCore::CoordinateConverter* existing)
{
  const DOVeri::PICoordSystem_t system = frame.coordSystem;
  const bool needsNoOrigin =
    system == DOVeri::PI_COORDSYS_LLA || system == DOVeri::PI_COORDSYS_ECEF || system == DOVeri::PI_COORDSYS_ECI;
  if (existing)
  {
    const bool sameOrigin = existing->hasReferenceOrigin() && existing->referenceLat() == frame.originLLA.x &&
                            existing->referenceLon() == frame.originLLA.y &&
                            existing->referenceAlt() == frame.originLLA.z;
    const bool samePlane = existing->tangentPlaneXOffset() == frame.tpXOffset &&
                           existing->tangentPlaneYOffset() == frame.tpYOffset &&
                           existing->tangentPlaneRotation() == frame.tpAngle;
    if (needsNoOrigin || entirelyUnset(frame.originLLA) ||
        (sameOrigin && (system != DOVeri::PI_COORDSYS_GTP || samePlane)))
      return *existing;
  }
  kelCore::CoordinateConverter converter;
  if (entirelyUnset(frame.originLLA))
    converter.setReferenceOrigin(0.0, 0.0, 0.0);
  else
    converter.setReferenceOrigin(frame.originLLA.x, frame.originLLA.y, frame.originLLA.z);
  if (tangentPlaneSet(frame))
    converter.setTangentPlaneOffsets(frame.tpXOffset, frame.tpYOffset, frame.tpAngle);
  return converter;
}

void PUCoordConvert::convertToRefFrame(double time, const kelCore::Coordinate& coordinate,
                                       const DOVeri::PICoordReferenceFrame& frame, DOVeri::PIPlatformPoint& point,
                                       const kelCore::CoordinateConverter& converter)
{
  kelCore::Coordinate converted = coordinate;
  if (frame.coordSystem != DOVeri::PI_COORDSYS_LLA)
    converter.convert(coordinate, converted, convertKelCore(frame.coordSystem));
  point.time = time;
  point.position = PIServer::point(converted.position());
  point.orientation = converted.hasOrientation() ? PIServer::point(converted.orientation()) : DOVeri::PI_INVALID_POINT;
  point.velocity = converted.hasVelocity() ? PIServer::point(converted.velocity()) : DOVeri::PI_INVALID_POINT;
  point.acceleration = DOVeri::PI_INVALID_POINT;
  if (!entirelyUnset(frame.originLLA))
  {
    point.referenceFrame = frame;
    return;
  }
  // The point was converted about the converter's origin and on its plane.
  point.referenceFrame.coordSystem = frame.coordSystem;
  if (converter.hasReferenceOrigin())
    point.referenceFrame.originLLA = PIServer::point(converter.referenceOrigin());
  point.referenceFrame.tpXOffset = converter.tangentPlaneXOffset();
  point.referenceFrame.tpYOffset = converter.tangentPlaneYOffset();
  point.referenceFrame.tpAngle = converter.tangentPlaneRotation();
}

}
