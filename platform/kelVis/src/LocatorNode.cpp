#include "kelVis/LocatorNode.h"

#include "core/extras/Prefetch.h"

namespace kelVis {

/// Keeps the node's matrix on the locator. The node holds it and lets go of it when it goes.
class LocatorNode::Sync : public Locator::Callback
{
public:
  explicit Sync(LocatorNode* node) : node_(node) {}
  void operator()() override
  {
    if (node_)
      node_->locatorChanged_();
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
  matrixDue_ = false;
  setMatrix(locator_ ? locator_->getLocatorMatrix(components_) : osg::Matrixd::identity());
}

void LocatorNode::prefetchChange() const
{
  kelCore::prefetch(&_boundingSphereComputed);
  kelCore::prefetch(&_parents);
  kelCore::prefetchRange(&locator_, &matrixDue_ + 1);
}

void LocatorNode::locatorChanged_()
{
  matrixDue_ = true;
  dirtyBound();
}

void LocatorNode::takeMatrixIfDue_() const
{
  if (!matrixDue_)
    return;
  matrixDue_ = false;
  // Taken where it is read, from const accessors, as the base class takes its inverse; the bound was
  // made dirty when the locator changed. Nodes are made on the heap and never const, so the write is
  // sound.
  const_cast<osg::Matrixd&>(_matrix) = locator_->getLocatorMatrix(components_);
  _inverseDirty = true;
}

const osg::Matrixd& LocatorNode::getMatrix() const
{
  takeMatrixIfDue_();
  return _matrix;
}

const osg::Matrixd& LocatorNode::getInverseMatrix() const
{
  takeMatrixIfDue_();
  return osg::MatrixTransform::getInverseMatrix();
}

bool LocatorNode::computeLocalToWorldMatrix(osg::Matrix& matrix, osg::NodeVisitor* nv) const
{
  takeMatrixIfDue_();
  return osg::MatrixTransform::computeLocalToWorldMatrix(matrix, nv);
}

bool LocatorNode::computeWorldToLocalMatrix(osg::Matrix& matrix, osg::NodeVisitor* nv) const
{
  takeMatrixIfDue_();
  return osg::MatrixTransform::computeWorldToLocalMatrix(matrix, nv);
}

}
