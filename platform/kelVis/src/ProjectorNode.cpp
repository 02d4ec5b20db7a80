#include "kelVis/ProjectorNode.h"

#include <cmath>
#include "kelVis/EntityGeometry.h"

namespace kelVis {

ProjectorNode::ProjectorNode(kelData::ObjectId id, EntityNode* host)
  : EntityNode(kelData::PROJECTOR, id, new Locator(host->getLocator(), Locator::COMP_ALL), host),
    locatorNode_(new LocatorNode(getLocator())),
    geode_(new osg::Geode)
{
  setName("ProjectorNode");
  locatorNode_->addChild(geode_);
  addChild(locatorNode_);
}

ProjectorNode::~ProjectorNode() = default;

double ProjectorNode::getFov() const
{
  if (prefs_.overridefov())
    return prefs_.overridefovangle();
  return hasUpdate_ ? update_.fov() : 0.0;
}

void ProjectorNode::rebuild_()
{
  geode_->removeDrawables(0, geode_->getNumDrawables());
  drawnFov_ = getFov();
  if (!prefs_.showfrustum() || drawnFov_ <= 0.0)
    return;
  // The four edges from the apex and the square at the far end.
  const float reach = static_cast<float>(kFrustumLength), side = static_cast<float>(kFrustumLength * std::tan(drawnFov_ / 2.0));
  const osg::Vec3 corners[] = {{-side, reach, -side}, {side, reach, -side}, {side, reach, side}, {-side, reach, side}};
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  for (int i = 0; i < 4; ++i)
  {
    vertices->push_back(osg::Vec3());
    vertices->push_back(corners[i]);
    vertices->push_back(corners[i]);
    vertices->push_back(corners[(i + 1) % 4]);
  }
  geode_->addDrawable(EntityGeometry::lines(vertices, EntityGeometry::colorOf(prefs_.commonprefs()), 1.0f));
}

void ProjectorNode::updateFromDataStore(const kelData::DataStore& store, bool prefsChanged)
{
  kelData::DataStore::Transaction txn;
  const kelData::ProjectorPrefs* prefs = store.projectorPrefs(getId(), &txn);
  const kelData::DataStore::ProjectorUpdateSlice* slice = store.projectorUpdateSlice(getId());
  if (!prefs || !slice)
    return;
  if (prefsChanged)
  {
    prefs_ = *prefs;
    applyName_(prefs_.commonprefs());
  }
  const kelData::ProjectorUpdate* current = slice->current();
  hasUpdate_ = current != nullptr;
  if (current)
    update_ = *current;
  if (prefsChanged || getFov() != drawnFov_)
    rebuild_();
  applyVisibility_(hasUpdate_, prefs_.commonprefs());
}

}
