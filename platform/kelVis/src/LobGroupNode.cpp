#include "kelVis/LobGroupNode.h"

#include "kelVis/ColorUtils.h"
#include "kelVis/EntityGeometry.h"

namespace kelVis {

LobGroupNode::LobGroupNode(kelData::ObjectId id, EntityNode* host)
  : EntityNode(kelData::LOB_GROUP, id, new Locator(host->getLocator(), Locator::COMP_POSITION), host),
    locatorNode_(new LocatorNode(getLocator())),
    geode_(new osg::Geode)
{
  setName("LobGroupNode");
  locatorNode_->addChild(geode_);
  addChild(locatorNode_);
}

LobGroupNode::~LobGroupNode() = default;

void LobGroupNode::rebuild_()
{
  geode_->removeDrawables(0, geode_->getNumDrawables());
  if (points_.empty())
    return;
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  for (const kelData::LobGroupUpdatePoint& point : points_)
  {
    const double range = prefs_.userangeoverride() ? prefs_.rangeoverridevalue() : point.range();
    vertices->push_back(osg::Vec3());
    vertices->push_back(EntityGeometry::direction(point.azimuth(), point.elevation()) * static_cast<float>(range));
  }
  geode_->addDrawable(EntityGeometry::lines(vertices, kelVis::ColorUtils::RgbaToVec4(prefs_.color1()),
    static_cast<float>(std::max(1, prefs_.lobwidth()))));
}

void LobGroupNode::updateFromDataStore(const kelData::DataStore& store, bool prefsChanged)
{
  kelData::DataStore::Transaction txn;
  const kelData::LobGroupPrefs* prefs = store.lobGroupPrefs(getId(), &txn);
  const kelData::DataStore::LobGroupUpdateSlice* slice = store.lobGroupUpdateSlice(getId());
  if (!prefs || !slice)
    return;
  if (prefsChanged)
  {
    prefs_ = *prefs;
    applyName_(prefs_.commonprefs());
    const kelData::LobGroupProperties* properties = store.lobGroupProperties(getId(), &txn);
    const bool relative = properties && properties->azelrelativetohostori();
    getLocator()->setComponentsToInherit(relative ? Locator::COMP_ALL : Locator::COMP_POSITION, false);
    getLocator()->setLocalOffsets(EntityGeometry::fromNorthWestUp(prefs_.xyzoffset()), osg::Vec3d());
  }

  // The recent updates, newest first.
  const double now = store.updateTime();
  std::vector<double> times;
  std::vector<kelData::LobGroupUpdatePoint> points;
  kelData::DataStore::LobGroupUpdateSlice::Iterator it = slice->upper_bound(now);
  while (const kelData::LobGroupUpdate* update = it.previous())
  {
    if ((prefs_.maxdatapoints() > 0 && times.size() >= prefs_.maxdatapoints()) || update->time() < now - prefs_.maxdataseconds())
      break;
    times.push_back(update->time());
    points.insert(points.end(), update->datapoints().begin(), update->datapoints().end());
  }
  if (prefsChanged || times != updateTimes_)
  {
    updateTimes_.swap(times);
    points_.swap(points);
    rebuild_();
  }
  applyVisibility_(!points_.empty(), prefs_.commonprefs());
}

}
