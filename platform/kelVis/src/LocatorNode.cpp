#include "kelVis/LocatorNode.h"


namespace kelVis {

/// Keeps the node's matrix on the locator; holds the node weakly, since the node holds it.
class LocatorNode::Sync : public Locator::Callback
{
public:
  explicit Sync(LocatorNode* node) : node_(node) {}
  void operator()() override
  {
    osg::ref_ptr<LocatorNode> node;
    if (node_.lock(node))
      node->syncWithLocator();
  }

private:
  osg::observer_ptr<LocatorNode> node_;
};

LocatorNode::LocatorNode(Locator* locator, unsigned int components)
  : sync_(new Sync(this)), components_(components)
{
  setLocator(locator, components);
}

LocatorNode::~LocatorNode()
{
  if (locator_)
    locator_->removeCallback(sync_);
}

void LocatorNode::setLocator(Locator* locator, unsigned int components)
{
  if (locator_)
    locator_->removeCallback(sync_);
  locator_ = locator;
  components_ = components;
  if (locator_)
    locator_->addCallback(sync_);
  syncWithLocator();
}

void LocatorNode::syncWithLocator()
{
  if (!locator_)
  {
    setMatrix(osg::Matrixd::identity());
    return;
  }
  setMatrix(locator_->getLocatorMatrix(components_));
}

}
