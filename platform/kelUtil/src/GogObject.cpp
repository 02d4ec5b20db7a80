/*
 * Holds the shapes of one file under a switch and passes visibility, colours and host movement on
 * to their nodes. A nonzero host id makes the relative shapes follow the host, and followHost then
 * gives them a new frame at each call. The orientation settings are only stored, and take effect
 * at the next followHost.
 */
#include "kelUtil/GogObject.h"

#include <osgEarth/HorizonClip>
#include "kelVis/Math.h"

namespace kelUtil
{

GogObject::GogObject(const std::string& fileName, uint64_t hostId, const std::vector<GogShape>& shapes)
  : fileName_(fileName), hostId_(hostId), node_(new osg::Switch)
{
  node_->setName(fileName);
  osgEarth::HorizonClip::apply(node_->getOrCreateStateSet());
  for (const GogShape& shape : shapes)
  {
    // With host id 0 a relative shape stays at its own reference point. Absolute shapes do not
    // follow a host in either case.
    shapes_.push_back(std::make_shared<kelVis::GOG::GogNodeInterface>(shape, hostId_ != 0 && shape.relative));
    node_->addChild(shapes_.back()->osgNode(), true);
  }
}

void GogObject::followHost(const osg::Vec3d& ecef, const osg::Vec3d& orientation)
{
  double angles[3];
  // The orientation is in radians and the offsets are in degrees. With an offset of 90, a followed
  // angle of 0.5 becomes about 2.07, and one not followed stays at about 1.57 however the host
  // turns.
  for (int i = 0; i < 3; ++i)
    angles[i] = (follow_[i] ? orientation[i] : 0.0) + osg::DegreesToRadians(offsets_[i]);
  // The rotation stands first so that the shape turns about its own origin before it is moved to
  // the host.
  const osg::Matrixd frame =
    osg::Matrixd::rotate(kelVis::Math::eulerRadToQuat(angles[0], angles[1], angles[2])) * kelVis::Math::localToWorld(ecef);
  for (const std::shared_ptr<kelVis::GOG::GogNodeInterface>& shape : shapes_)
    shape->setHostFrame(frame);
}

GogObject::~GogObject() = default;

void GogObject::setVisible(bool visible)
{
  if (visible)
    node_->setAllChildrenOn();
  else
    node_->setAllChildrenOff();
}

bool GogObject::isVisible() const
{
  // The children are switched together, so the first speaks for the rest. An empty switch has no
  // child to ask, but its default follows the last setAllChildrenOn or setAllChildrenOff.
  return node_->getNumChildren() == 0 ? node_->getNewChildDefaultValue() : node_->getValue(0);
}

void GogObject::setLineColor(const osg::Vec4f& color)
{
  for (const std::shared_ptr<kelVis::GOG::GogNodeInterface>& shape : shapes_)
    shape->setLineColor(color);
}

void GogObject::setFillColor(const osg::Vec4f& color)
{
  for (const std::shared_ptr<kelVis::GOG::GogNodeInterface>& shape : shapes_)
    shape->setFillColor(color);
}

int GogObject::setOrientationOffsets(bool followYaw, bool followPitch, bool followRoll, const osg::Vec3d& offsets)
{
  follow_[0] = followYaw;
  follow_[1] = followPitch;
  follow_[2] = followRoll;
  offsets_ = offsets;
  return 0;
}

int GogObject::getOrientationOffsets(bool& followYaw, bool& followPitch, bool& followRoll, osg::Vec3d& offsets) const
{
  followYaw = follow_[0];
  followPitch = follow_[1];
  followRoll = follow_[2];
  offsets = offsets_;
  return 0;
}

void GogObject::serialize(std::ostream& out) const
{
  for (const std::shared_ptr<kelVis::GOG::GogNodeInterface>& shape : shapes_)
    shape->shape().write(out);
}

}
