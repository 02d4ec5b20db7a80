#include "pluginserver/dataapi/AnnouncePrefsOnUpdate.h"

#include <osg/ref_ptr>
#include "pluginserver/dataapi/PrefsUpdateAnnouncer.h"

namespace PIServer
{

AnnouncePrefsOnUpdate::~AnnouncePrefsOnUpdate() = default;

bool AnnouncePrefsOnUpdate::run(osg::Object* object, osg::Object* data)
{
  if (announcer_)
    announcer_->fireEntityPrefsChange();
  return traverse(object, data);
}

void AnnouncePrefsOnUpdate::attach(osg::Node* node)
{
  osg::ref_ptr<osg::Node> current;
  node_.lock(current);
  if (current.get() == node && node)
    return;
  // The node's own removal hands the hook's nested call-back back to the node, or cuts the hook out of the chain.
  osg::ref_ptr<AnnouncePrefsOnUpdate> keep(this);
  if (current && current->getUpdateCallback())
    current->removeUpdateCallback(this);
  node_ = node;
  if (node)
    node->addUpdateCallback(this);
}

osg::Node* AnnouncePrefsOnUpdate::node() const
{
  osg::ref_ptr<osg::Node> current;
  node_.lock(current);
  return current.get();
}

}
