/*
 * Holds what entity nodes have in common: activity, visibility, name, label and projector surface.
 * Activity and visibility pass down from the host and are read when applyVisibility_() runs, so a
 * host must be brought up to date before the entities on it. A kind such as GateNode calls
 * applyVisibility_() and then updateLabel_(), which does nothing while the entity is not visible.
 */
#include "kelVis/EntityNode.h"

#include "core/extras/Prefetch.h"
#include "kelVis/Constants.h"
#include "kelVis/ProjectorNode.h"

namespace kelVis {

EntityNode::EntityNode(kelData::ObjectType type, kelData::ObjectId id, Locator* locator, EntityNode* host)
  : type_(type), id_(id), locator_(locator), host_(host), label_(new EntityLabelNode)
{
  setNodeMask(DISPLAY_MASK_NONE);
}

EntityNode::~EntityNode() = default;

// Returns 0 on success. When the entity is inactive or the pointer is null it returns 1 and writes
// nothing.
int EntityNode::getPosition(osg::Vec3d* ecef) const
{
  if (!active_ || !ecef)
    return 1;
  *ecef = locator_->getLocatorPosition();
  return 0;
}

void EntityNode::prefetchNode() const
{
  // A kind's own members start with the pointers to its parts: a cache line past the common ones.
  kelCore::prefetchBytes(this, sizeof(EntityNode) + 64);
}

void EntityNode::prefetchState() const
{
  kelCore::prefetchRange(&_nodeMask, reinterpret_cast<const char*>(this) + sizeof(EntityNode) + 64);
}

void EntityNode::setLabelContentCallback(LabelContentCallback* callback)
{
  labelContent_ = callback;
}

void EntityNode::labelUpdate(bool prefsChanged)
{
  const kelData::CommonPrefs& prefs = commonPrefs_();
  std::string text = name_;
  if (labelContent_)
  {
    // The added text starts on its own line under the name; empty text adds no line.
    const std::string more = createLabelContent_(*labelContent_, prefs.labelprefs().displayfields());
    if (!more.empty())
      text += "\n" + more;
  }
  label_->update(prefs, text, prefsChanged);
}

void EntityNode::updateLabel_(bool prefsChanged)
{
  // A preference change that comes while the entity is hidden stays in labelDirty_ until the label
  // is next updated. With a content callback the label is updated on each call, as its text can
  // change without the preferences.
  labelDirty_ = labelDirty_ || prefsChanged;
  if (!visible_ || !(labelDirty_ || labelContent_))
    return;
  labelUpdate(labelDirty_);
  labelDirty_ = false;
}

osg::Vec3d EntityNode::labelPosition() const
{
  return locator_->getLocatorPosition();
}

std::string EntityNode::hoverText() const
{
  return labelContent_ ? createLabelContent_(*labelContent_, commonPrefs_().labelprefs().hoverdisplayfields())
                       : std::string();
}

void EntityNode::acceptProjector(ProjectorNode* projector)
{
  if (projector)
    projector->castOn(projectorSurface());
}

void EntityNode::removeProjector(ProjectorNode* projector)
{
  if (projector)
    projector->stopCastingOn(projectorSurface());
}

EntityNode* EntityNode::findAncestor(osg::Node* node)
{
  while (node)
  {
    if (auto* entity = dynamic_cast<EntityNode*>(node))
      return entity;
    // Only the first parent is followed, so for a node with several parents the answer depends on
    // their order.
    node = node->getNumParents() > 0 ? node->getParent(0) : nullptr;
  }
  return nullptr;
}

void EntityNode::applyVisibility_(bool active, const kelData::CommonPrefs& prefs)
{
  applyVisibility_(active, drawnBy_(prefs));
}

void EntityNode::applyVisibility_(bool active, bool drawn)
{
  const EntityNode* host = host_.get();
  // active_ is set first because visible_ builds on it. A host that is active but not drawn leaves
  // this entity active and hidden.
  active_ = active && (!host || host->isActive());
  visible_ = active_ && drawn && (!host || host->isVisible());
  setNodeMask(visible_ ? static_cast<osg::Node::NodeMask>(type_) : DISPLAY_MASK_NONE);
}

void EntityNode::applyName_(const kelData::CommonPrefs& prefs)
{
  name_ = prefs.usealias() && !prefs.alias().empty() ? prefs.alias() : prefs.name();
}

}
