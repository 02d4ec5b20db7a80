/*
 * Gives drawing supplied from outside a place in the scene, with the name, colour, visibility and
 * label of an ordinary entity. An optional callback is told of each data store update, and an
 * optional picker supplies the picking points.
 */
#include "kelVis/CustomRenderingNode.h"

#include "kelVis/EntityGeometry.h"

namespace kelVis {

CustomRenderingNode::CustomRenderingNode(kelData::ObjectId id, EntityNode* host)
  : EntityNode(kelData::CUSTOM_RENDERING, id, new Locator(host ? host->getLocator() : nullptr), host),
    locatorNode_(new LocatorNode(getLocator())),
    color_(new OverrideColor(locatorNode_->getOrCreateStateSet()))
{
  setName("CustomRenderingNode");
  color_->setCombineMode(OverrideColor::MULTIPLY_COLOR);
  addChild(locatorNode_);
}

CustomRenderingNode::~CustomRenderingNode() = default;

void CustomRenderingNode::getPickingPoints(std::vector<osg::Vec3d>& points) const
{
  // A picker replaces the default, which is the locator's position alone.
  if (pointPicker_)
  {
    pointPicker_->getPickingPoints(points);
    return;
  }
  points.assign(1, getLocator()->getLocatorPosition());
}

std::string CustomRenderingNode::createLabelContent_(LabelContentCallback& content,
  const kelData::DisplayFields& fields) const
{
  return content.createString(prefs_, fields);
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
    color_->setColor(EntityGeometry::colorOf(prefs_.commonprefs()));
  }
  // Called even when preferences are unchanged, and before the visibility is applied, so a change
  // it makes to customActive_ counts in the same pass.
  if (updateCallback_)
    updateCallback_->update(store.customRenderingCommandSlice(getId()), prefsChanged);
  applyVisibility_(customActive_, prefs_.commonprefs());
  updateLabel_(prefsChanged);
}

}
