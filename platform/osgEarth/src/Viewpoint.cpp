/*
 * Describes a view by a focal point or a node, together with heading, pitch and range.
 */
#include <osgEarth/Viewpoint>

namespace osgEarth {

Viewpoint::Viewpoint(const std::string& name, double longitude, double latitude, double height, double heading,
                     double pitch, double range)
{
  name_ = name;
  // The height is taken as absolute rather than relative to the terrain.
  focalPoint_ = GeoPoint(SpatialReference::create("wgs84"), longitude, latitude, height, ALTMODE_ABSOLUTE);
  heading_ = Angle(heading, Units::DEGREES);
  pitch_ = Angle(pitch, Units::DEGREES);
  range_ = Distance(range, Units::METERS);
}

void Viewpoint::setNode(osg::Node* node)
{
  node_ = node;
  nodeIsSet_ = node != nullptr;
}

bool Viewpoint::isValid() const
{
  // A usable focal point or a node is enough; without either the viewpoint is invalid.
  return (focalPoint_.isSet() && focalPoint_->isValid()) || node_.valid();
}

bool Viewpoint::operator==(const Viewpoint& rhs) const
{
  return name_ == rhs.name_ && focalPoint_ == rhs.focalPoint_ && heading_ == rhs.heading_ &&
         pitch_ == rhs.pitch_ && range_ == rhs.range_ && positionOffset_ == rhs.positionOffset_ &&
         node_ == rhs.node_ && nodeIsSet_ == rhs.nodeIsSet_;
}

}
