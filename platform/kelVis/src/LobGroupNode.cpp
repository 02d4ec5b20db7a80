#include "kelVis/LobGroupNode.h"

#include <cmath>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/Geodesy.h"
#include "kelVis/ColorUtils.h"
#include "kelVis/EntityGeometry.h"

namespace kelVis {

LobGroupNode::LobGroupNode(kelData::ObjectId id, EntityNode* host, PlatformClamping* clamping)
  : EntityNode(kelData::LOB_GROUP, id, new Locator(host->getLocator(), Locator::COMP_POSITION), host),
    clamping_(clamping),
    locatorNode_(new LocatorNode(getLocator())),
    geode_(new osg::Geode)
{
  setName("LobGroupNode");
  locatorNode_->addChild(geode_);
  addChild(locatorNode_);
}

LobGroupNode::~LobGroupNode() = default;

osg::Vec3 LobGroupNode::clampedEnd_(double azimuth, double elevation, double range, osg::Vec3& start) const
{
  const osg::Vec3d origin = getLocator()->getLocatorPosition();
  const kelCore::Vec3 originEcef(origin.x(), origin.y(), origin.z());
  kelCore::Vec3 lla;
  if (kelCore::CoordinateConverter::convertEcefToGeodeticPos(originEcef, lla) != 0)
    return start = osg::Vec3();
  // Bearings against the host's body turn with its heading.
  const double bearing = azimuth + (relative_ && getHost() ? getHost()->getLocator()->getLocatorOrientation().x() : 0.0);
  kelCore::Vec3 end;
  kelCore::sodanoDirect(lla[0], lla[1], 0.0, range * std::cos(elevation), bearing, &end[0], &end[1], nullptr);
  auto surface = [this](double lat, double lon) {
    return clamping_ ? clamping_->surfaceHeight(lat, lon) : 0.0;
  };
  end[2] = surface(end[0], end[1]);
  start = osg::Vec3(0.0f, 0.0f, static_cast<float>(surface(lla[0], lla[1]) - lla[2]));
  kelCore::Vec3 endEcef;
  kelCore::CoordinateConverter::convertGeodeticPosToEcef(end, endEcef);
  double toLocal[3][3];
  kelCore::CoordinateConverter::setLocalToEarthMatrix(lla[0], lla[1], kelCore::LOCAL_LEVEL_FRAME_ENU, toLocal);
  osg::Vec3 local;
  for (int row = 0; row < 3; ++row)
    local[row] = static_cast<float>(toLocal[row][0] * (endEcef[0] - originEcef[0]) +
                                    toLocal[row][1] * (endEcef[1] - originEcef[1]) +
                                    toLocal[row][2] * (endEcef[2] - originEcef[2]));
  return local;
}

osg::Vec3d LobGroupNode::labelPosition() const
{
  return osg::Vec3d(firstEnd_) * getLocator()->getLocatorMatrix();
}

std::string LobGroupNode::createLabelContent_(LabelContentCallback& content, const kelData::DisplayFields& fields) const
{
  return content.createString(prefs_, update_, fields);
}

void LobGroupNode::rebuild_()
{
  geode_->removeDrawables(0, geode_->getNumDrawables());
  firstEnd_ = osg::Vec3();
  if (points_.empty())
    return;
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  for (const kelData::LobGroupUpdatePoint& point : points_)
  {
    const double range = prefs_.userangeoverride() ? prefs_.rangeoverridevalue() : point.range();
    if (prefs_.lobuseclampalt())
    {
      osg::Vec3 start;
      const osg::Vec3 end = clampedEnd_(point.azimuth(), point.elevation(), range, start);
      vertices->push_back(start);
      vertices->push_back(end);
      continue;
    }
    vertices->push_back(osg::Vec3());
    vertices->push_back(EntityGeometry::direction(point.azimuth(), point.elevation()) * static_cast<float>(range));
  }
  firstEnd_ = (*vertices)[1];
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
    relative_ = properties && properties->azelrelativetohostori();
    // Clamped lines lie in the level frame, whichever way the host is turned.
    getLocator()->setComponentsToInherit(relative_ && !prefs_.lobuseclampalt() ? Locator::COMP_ALL : Locator::COMP_POSITION,
      false);
    getLocator()->setLocalOffsets(EntityGeometry::fromNorthWestUp(prefs_.xyzoffset()), osg::Vec3d());
  }

  // The recent updates, newest first.
  const double now = store.updateTime();
  std::vector<double> times;
  std::vector<kelData::LobGroupUpdatePoint> points;
  const kelData::LobGroupUpdate* newest = nullptr;
  kelData::DataStore::LobGroupUpdateSlice::Iterator it = slice->upper_bound(now);
  while (const kelData::LobGroupUpdate* update = it.previous())
  {
    if ((prefs_.maxdatapoints() > 0 && times.size() >= prefs_.maxdatapoints()) || update->time() < now - prefs_.maxdataseconds())
      break;
    if (!newest)
      newest = update;
    times.push_back(update->time());
    points.insert(points.end(), update->datapoints().begin(), update->datapoints().end());
  }
  // Clamped lines follow the ground under the moving host.
  if (prefsChanged || times != updateTimes_ || prefs_.lobuseclampalt())
  {
    updateTimes_.swap(times);
    points_.swap(points);
    update_ = newest ? *newest : kelData::LobGroupUpdate();
    rebuild_();
  }
  applyVisibility_(!points_.empty(), prefs_.commonprefs());
  updateLabel_(prefsChanged);
}

}
