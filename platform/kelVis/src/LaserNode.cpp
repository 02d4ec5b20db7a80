/*
 * Draws a laser as one straight line along the local Y axis of a locator that hangs from the
 * host's locator. updateFromDataStore takes in the preferences first and the current update
 * second. The preferences set the line's length, colour and width and so rebuild the geometry,
 * while an update only turns the locator and leaves the line itself as it is.
 */
#include "kelVis/LaserNode.h"

#include <algorithm>
#include <cmath>
#include <osg/Geode>
#include "kelVis/EntityGeometry.h"

namespace kelVis {

LaserNode::LaserNode(kelData::ObjectId id, EntityNode* host)
  : EntityNode(kelData::LASER, id, new Locator(host->getLocator(), Locator::COMP_POSITION), host),
    locatorNode_(new LocatorNode(getLocator()))
{
  setName("LaserNode");
  addChild(locatorNode_);
}

LaserNode::~LaserNode() = default;

// An unset, infinite or NaN range gives the default length, and a negative range such as -5 gives
// zero.
double LaserNode::length() const
{
  if (!prefs_.has_maxrange() || !std::isfinite(prefs_.maxrange()))
    return kDefaultLength;
  return std::max(0.0, prefs_.maxrange());
}

// Returns 0 on success. While the laser is inactive or the pointer is null it returns 1 and writes
// nothing.
int LaserNode::getEndPosition(osg::Vec3d* ecef) const
{
  if (!isActive() || !ecef)
    return 1;
  *ecef = osg::Vec3d(0.0, length(), 0.0) * getLocator()->getLocatorMatrix();
  return 0;
}

osg::Vec3d LaserNode::labelPosition() const
{
  osg::Vec3d ecef;
  // The result code can be ignored: for an inactive laser the vector keeps the zeros it was
  // constructed with.
  getEndPosition(&ecef);
  return ecef;
}

std::string LaserNode::createLabelContent_(LabelContentCallback& content, const kelData::DisplayFields& fields) const
{
  return content.createString(prefs_, update_, fields);
}

void LaserNode::rebuild_()
{
  // The old line has to go first, since each rebuild adds a new geode.
  locatorNode_->removeChildren(0, locatorNode_->getNumChildren());
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  vertices->push_back(osg::Vec3());
  vertices->push_back(osg::Vec3(0.0f, static_cast<float>(length()), 0.0f));
  line_ = EntityGeometry::lines(vertices, EntityGeometry::colorOf(prefs_.commonprefs()),
    static_cast<float>(std::max(1, prefs_.laserwidth())));
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(line_);
  locatorNode_->addChild(geode);
}

void LaserNode::updateFromDataStore(const kelData::DataStore& store, bool prefsChanged)
{
  kelData::DataStore::Transaction txn;
  const kelData::LaserPrefs* prefs = store.laserPrefs(getId(), &txn);
  const kelData::DataStore::LaserUpdateSlice* slice = store.laserUpdateSlice(getId());
  if (!prefs || !slice)
    return;
  if (prefsChanged)
  {
    prefs_ = *prefs;
    applyName_(prefs_.commonprefs());
    const kelData::LaserProperties* properties = store.laserProperties(getId(), &txn);
    const bool relative = properties && properties->azelrelativetohostori();
    // With relative angles the host's heading, pitch and roll are inherited and the laser's own
    // turn on top of them. Otherwise only the position comes from the host. Listeners are not told
    // here because the node is brought up to date further down, with or without a current update.
    getLocator()->setComponentsToInherit(relative ? Locator::COMP_ALL : Locator::COMP_POSITION, false);
    rebuild_();
  }
  const kelData::LaserUpdate* current = slice->current();
  // A preference change passes even with an unchanged update, since the position offset comes from
  // the preferences.
  if (current && (prefsChanged || current->SerializeAsString() != update_.SerializeAsString()))
  {
    update_ = *current;
    const kelData::BodyOrientation& o = current->orientation();
    getLocator()->setLocalOffsets(EntityGeometry::fromNorthWestUp(prefs_.laserxyzoffset()),
      osg::Vec3d(o.yaw(), o.pitch(), o.roll()), current->time());
  }
  else if (prefsChanged)
    locatorNode_->syncWithLocator();
  applyVisibility_(current != nullptr, prefs_.commonprefs());
  updateLabel_(prefsChanged);
}

}
