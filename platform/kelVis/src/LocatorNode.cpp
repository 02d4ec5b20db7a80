#include "kelVis/LocatorNode.h"


namespace kelVis {

/// Keeps the node's matrix on the locator. The node holds it and lets go of it when it goes.
class LocatorNode::Sync : public Locator::Callback
{
public:
  explicit Sync(LocatorNode* node) : node_(node) {}
  void operator()() override
  {
    if (node_)
      node_->syncWithLocator();
  }
  void release() { node_ = nullptr; }

private:
  LocatorNode* node_;
};

LocatorNode::LocatorNode(Locator* locator, unsigned int components)
  : sync_(new Sync(this)), components_(components)
{
  setLocator(locator, components);
}

LocatorNode::~LocatorNode()
{
  sync_->release();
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
