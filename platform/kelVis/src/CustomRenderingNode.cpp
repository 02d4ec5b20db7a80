#include "kelVis/CustomRenderingNode.h"

namespace kelVis {

CustomRenderingNode::CustomRenderingNode(kelData::ObjectId id, EntityNode* host)
  : EntityNode(kelData::CUSTOM_RENDERING, id, new Locator(host ? host->getLocator() : nullptr), host),
    locatorNode_(new LocatorNode(getLocator()))
{
  setName("CustomRenderingNode");
  addChild(locatorNode_);
}

CustomRenderingNode::~CustomRenderingNode() = default;

void CustomRenderingNode::getPickingPoints(std::vector<osg::Vec3d>& points) const
{
  if (pointPicker_)
  {
    pointPicker_->getPickingPoints(points);
    return;
  }
  points.assign(1, getLocator()->getLocatorPosition());
}

void CustomRenderingNode::updateFromDataStore(const kelData::DataStore& store, bool prefsChanged)
{
  kelData::DataStore::Transaction txn;
  const kelData::CustomRenderingPrefs* prefs = store.customRenderingPrefs(getId(), &txn);
  if (!prefs)
    return;
  if (prefsChanged)
  {
    prefs_ = *prefs;
    applyName_(prefs_.commonprefs());
  }
  if (updateCallback_)
    updateCallback_->update(store.customRenderingCommandSlice(getId()), prefsChanged);
  applyVisibility_(customActive_, prefs_.commonprefs());
}

}
