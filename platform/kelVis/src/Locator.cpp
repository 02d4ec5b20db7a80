/*
 * Works out where something stands and how it is turned, in a tree of locators. Each locator uses
 * its own coordinate or inherits chosen components from its parent, then applies its local
 * offsets. The combined result is not stored: frame_ walks up the chain on each read, so setters
 * only change their own fields. notifyListeners then tells the callbacks and the locators below
 * that what they derived is out of date. A setter called without notification leaves that duty to
 * its caller.
 */
#include "kelVis/Locator.h"

#include <algorithm>
#include <cmath>
#include "core/extras/Prefetch.h"
#include "core/geodesy/CoordinateConverter.h"
#include "kelVis/Math.h"

namespace kelVis {

namespace {

/// The rotation from the local east-north-up frame at the position to ECEF.
osg::Quat localRotation(const osg::Vec3d& ecef)
{
  return Math::localToWorld(ecef).getRotate();
}

}

Locator::Locator(Locator* parent, unsigned int components)
  : components_(components)
{
  // Going through the setter also enters this locator in the parent's list of children. There is
  // nobody to notify yet.
  setParentLocator(parent, components, false);
}

Locator::~Locator()
{
  // Children hold their parent, so none is left when a locator goes.
  if (parent_)
    parent_->removeChild_(this);
}

void Locator::setParentLocator(Locator* parent, unsigned int components, bool notify)
{
  // A locator never sits on itself, directly or through its chain.
  for (Locator* above = parent; above; above = above->parent_.get())
    if (above == this)
      return;
  // An unchanged parent is skipped because addChild_ does not look for duplicates, and a child
  // listed twice would be notified twice.
  if (parent_ != parent)
  {
    // Must come before the assignment, which drops the reference to the old parent and may delete
    // it.
    if (parent_)
      parent_->removeChild_(this);
    parent_ = parent;
    if (parent)
      parent->addChild_(this);
  }
  // Set for an unchanged parent too, so the call can serve to change the components alone.
  components_ = components;
  if (notify)
    notifyListeners();
}

void Locator::setComponentsToInherit(unsigned int components, bool notify)
{
  components_ = components;
  if (notify)
    notifyListeners();
}

void Locator::setCoordinate(const kelCore::Coordinate& coordinate, double timestamp, double eciRefTime, bool notify)
{
  const kelCore::Vec3& p = coordinate.position();
  if (coordinate.coordinateSystem() == kelCore::COORD_SYS_LLA)
  {
    kelCore::Vec3 ecef;
    kelCore::CoordinateConverter::convertGeodeticPosToEcef(p, ecef);
    own_.position.set(ecef[0], ecef[1], ecef[2]);
    // Kept as given, which spares converting the ECEF position back.
    own_.latitude = p[0];
    own_.longitude = p[1];
    const kelCore::Vec3& local = coordinate.orientation();
    own_.orientation = coordinate.hasOrientation() ? osg::Vec3d(local[0], local[1], local[2]) : osg::Vec3d();
    // Drops a conversion still due from an earlier ECEF coordinate; otherwise ownFrame_ would
    // overwrite the values just set.
    geodeticDue_ = false;
  }
  else
  {
    // Every finite position has a geodetic one (the converter refuses only others): what is derived
    // from it is left until it is read.
    if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2]))
      return;
    own_.position.set(p[0], p[1], p[2]);
    // Cleared so that a coordinate without orientation does not keep the previous angles.
    // ownFrame_ fills them in later if there is an orientation to convert.
    own_.orientation = osg::Vec3d();
    geodeticDue_ = true;
    hasEcefOrientation_ = coordinate.hasOrientation();
    ecefOrientation_ = coordinate.orientation();
  }
  // Marks latitude and longitude as usable. This holds even while they are due, since ownFrame_
  // works them out before handing the frame on.
  own_.geodetic = true;
  hasCoordinate_ = true;
  time_ = timestamp;
  eciRefTime_ = eciRefTime;
  if (notify)
    notifyListeners();
}

void Locator::resetCoordinate(bool notify)
{
  // Only the flag changes. With a parent the locator inherits again; without one, frame_ still
  // answers from the last coordinate.
  hasCoordinate_ = false;
  if (notify)
    notifyListeners();
}

void Locator::setLocalOffsets(const osg::Vec3d& position, const osg::Vec3d& orientation, double timestamp, bool notify)
{
  positionOffset_ = position;
  orientationOffset_ = orientation;
  // Offsets never turn the time back: at time 20, offsets stamped 15 leave it at 20. A new
  // coordinate, in contrast, replaces the time outright.
  time_ = std::max(time_, timestamp);
  if (notify)
    notifyListeners();
}

double Locator::getTime() const
{
  // While inheriting, the later of the own and the parent's time counts, all the way up the chain.
  // An own coordinate shuts the parent out.
  return parent_ && !hasCoordinate_ ? std::max(time_, parent_->getTime()) : time_;
}

// Completes an ECEF coordinate on first read and keeps the result, so later reads cost nothing.
// The position is converted first because the local angles depend on the latitude and longitude.
const Locator::Frame& Locator::ownFrame_() const
{
  if (geodeticDue_)
  {
    kelCore::Vec3 lla;
    kelCore::CoordinateConverter::convertEcefToGeodeticPos(
      kelCore::Vec3(own_.position.x(), own_.position.y(), own_.position.z()), lla);
    own_.latitude = lla[0];
    own_.longitude = lla[1];
    if (hasEcefOrientation_)
    {
      kelCore::Vec3 local;
      kelCore::CoordinateConverter::convertEcefToGeodeticOri(lla, ecefOrientation_, local);
      own_.orientation.set(local[0], local[1], local[2]);
    }
    geodeticDue_ = false;
  }
  return own_;
}

Locator::Frame Locator::frame_() const
{
  // The frame the offsets apply in: the own coordinate, or what is inherited from the parent.
  Frame frame;
  if (hasCoordinate_ || !parent_)
    frame = ownFrame_();
  else
  {
    const Frame above = parent_->frame_();
    if (components_ & COMP_POSITION)
      frame = above;
    // Overwrites the angles that came with the parent's frame, so that unselected ones are zero. A
    // parent at (1.0, 0.2, 0.1) with only position and heading inherited gives (1.0, 0, 0).
    frame.orientation.set(components_ & COMP_HEADING ? above.orientation.x() : 0.0,
      components_ & COMP_PITCH ? above.orientation.y() : 0.0, components_ & COMP_ROLL ? above.orientation.z() : 0.0);
  }
  // Besides saving the rotations, returning here keeps the frame's latitude and longitude, which
  // still fit the position.
  if (positionOffset_ == osg::Vec3d() && orientationOffset_ == osg::Vec3d())
    return frame;
  const osg::Vec3d& position = frame.position;
  const osg::Vec3d& orientation = frame.orientation;

  // Leads from the turned body through the local level frame to ECEF, so the position offset is
  // measured along the body's axes and not along east and north.
  const osg::Quat base = Math::eulerRadToQuat(orientation.x(), orientation.y(), orientation.z()) * localRotation(position);
  const osg::Vec3d moved = position + base * positionOffset_;
  // The orientation offset is composed with the base as a rotation. Adding the angles would give a
  // different result once pitch or roll is involved.
  const osg::Quat world =
    Math::eulerRadToQuat(orientationOffset_.x(), orientationOffset_.y(), orientationOffset_.z()) * base;
  // A new frame, since the old latitude and longitude belong to the position before the move.
  Frame offset;
  offset.position = moved;
  // East, north and up differ slightly at the moved position, so the angles are taken against the
  // level frame there.
  offset.orientation = Math::quatToEulerRad(world * localRotation(moved).inverse());
  return offset;
}

// Turns the body first and then places it in the world. The components only choose which angles
// count; the position goes in regardless.
osg::Matrixd Locator::getLocatorMatrix(unsigned int components) const
{
  const Frame frame = frame_();
  const double yaw = components & COMP_HEADING ? frame.orientation.x() : 0.0;
  const double pitch = components & COMP_PITCH ? frame.orientation.y() : 0.0;
  const double roll = components & COMP_ROLL ? frame.orientation.z() : 0.0;
  return osg::Matrixd::rotate(Math::eulerRadToQuat(yaw, pitch, roll)) *
         (frame.geodetic ? Math::localToWorld(frame.position, frame.latitude, frame.longitude)
                         : Math::localToWorld(frame.position));
}

// Gets both from one walk up the chain. Both pointers are written to unconditionally, so neither
// may be null.
void Locator::getLocatorPositionOrientation(osg::Vec3d* position, osg::Vec3d* orientation) const
{
  const Frame frame = frame_();
  *position = frame.position;
  *orientation = frame.orientation;
}

osg::Vec3d Locator::getLocatorPosition() const
{
  // Without a position offset the position is the one stood at or inherited: no orientation is needed.
  if (positionOffset_ != osg::Vec3d())
    return frame_().position;
  // The stored position can be read directly, as it is valid even while the geodetic values are
  // still due.
  if (hasCoordinate_ || !parent_)
    return own_.position;
  return components_ & COMP_POSITION ? parent_->getLocatorPosition() : osg::Vec3d();
}

osg::Vec3d Locator::getLocatorOrientation() const
{
  return frame_().orientation;
}

// Supports LLA and ECEF only. On any failure it returns false and leaves the output untouched.
bool Locator::getCoordinate(kelCore::Coordinate* out, kelCore::CoordinateSystem system) const
{
  if (!out || (system != kelCore::COORD_SYS_LLA && system != kelCore::COORD_SYS_ECEF))
    return false;
  const Frame frame = frame_();
  const kelCore::Vec3 ecef(frame.position.x(), frame.position.y(), frame.position.z());
  const kelCore::Vec3 local(frame.orientation.x(), frame.orientation.y(), frame.orientation.z());
  kelCore::Vec3 lla;
  // Needed for ECEF output as well, because the local angles can only be converted at a known
  // latitude and longitude.
  if (kelCore::CoordinateConverter::convertEcefToGeodeticPos(ecef, lla) != 0)
    return false;
  if (system == kelCore::COORD_SYS_LLA)
  {
    *out = kelCore::Coordinate(kelCore::COORD_SYS_LLA, lla, local);
    return true;
  }
  kelCore::Vec3 ecefOrientation;
  kelCore::CoordinateConverter::convertGeodeticOriToEcef(lla, local, ecefOrientation);
  *out = kelCore::Coordinate(kelCore::COORD_SYS_ECEF, ecef, ecefOrientation);
  return true;
}

void Locator::addCallback(Callback* callback)
{
  // Null is ignored, and so is a callback already listed, which would otherwise be told twice for
  // each change.
  if (callback && std::find(callbacks_.begin(), callbacks_.end(), callback) == callbacks_.end())
    callbacks_.push_back(callback);
}

void Locator::removeCallback(Callback* callback)
{
  callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), callback), callbacks_.end());
}

void Locator::notifyListeners()
{
  // Told from copies, since a callback may add or remove callbacks or locators; a single callback
  // (the common case) is only held while told.
  if (callbacks_.size() == 1)
  {
    const osg::ref_ptr<Callback> callback = callbacks_.front();
    (*callback)();
  }
  else if (!callbacks_.empty())
  {
    const std::vector<osg::ref_ptr<Callback>> callbacks = callbacks_;
    for (const osg::ref_ptr<Callback>& callback : callbacks)
      (*callback)();
  }
  if (children_.empty())
    return;
  const std::vector<Locator*> children = children_;
  // Children come after the own callbacks and pass the news on to theirs. Those with a coordinate
  // of their own are told as well, although they may not be affected.
  for (Locator* child : children)
    child->notifyListeners();
}

void Locator::prefetchCallbacks() const
{
  for (const osg::ref_ptr<Callback>& callback : callbacks_)
    kelCore::prefetch(callback.get());
}

void Locator::prefetchPosition() const
{
  // Covers the members from the parent up to the own position, so it depends on the order in which
  // the class declares them.
  kelCore::prefetchRange(&parent_, &own_.position + 1);
}

void Locator::addChild_(Locator* child)
{
  // A plain pointer, not a counted reference: children already hold their parent, and holding them
  // in return would keep both alive for good. The child takes itself off the list in its
  // destructor.
  children_.push_back(child);
}

void Locator::removeChild_(Locator* child)
{
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}
