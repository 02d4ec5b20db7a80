#pragma once

#include <osg/MatrixTransform>
#include <osg/ref_ptr>
#include "kelVis/Locator.h"

namespace kelVis {

/// A transform that follows a locator: its matrix is the locator's body-to-world matrix, limited to
/// the components given (a label takes only the position, so that it never turns). It follows every
/// change of the locator or of the locator's chain: a change makes the bound dirty and the matrix
/// due, and the matrix is taken from the locator when it is next read (getMatrix, getInverseMatrix,
/// or the world matrices of a path through the node, as every traversal reads them), so that a
/// locator moved many times between two reads, or one whose node nobody reads, costs at most one
/// matrix. Read the matrix through this class: osg::MatrixTransform::getMatrix() may return the
/// one before the last change. Like the base class's inverse, a read may write the matrix, so reads
/// are not safe from several threads at once.
class LocatorNode : public osg::MatrixTransform
{
public:
  /// Follows the locator (may be null: identity) with the components given.
  explicit LocatorNode(Locator* locator = nullptr, unsigned int components = Locator::COMP_ALL);

  void setLocator(Locator* locator, unsigned int components = Locator::COMP_ALL);
  Locator* getLocator() const { return locator_.get(); }
  unsigned int getComponents() const { return components_; }
  /// Takes the locator's matrix now.
  void syncWithLocator();
  /// Asks for the memory that a change of the locator writes (the bound, made dirty up the parents,
  /// and the matrix's state) and that getComponents() reads ahead of the change, changing nothing.
  void prefetchChange() const;

  /// The locator's matrix, as it is now.
  const osg::Matrixd& getMatrix() const;
  const osg::Matrixd& getInverseMatrix() const;
  bool computeLocalToWorldMatrix(osg::Matrix& matrix, osg::NodeVisitor* nv) const override;
  bool computeWorldToLocalMatrix(osg::Matrix& matrix, osg::NodeVisitor* nv) const override;

protected:
  ~LocatorNode() override;

private:
  class Sync;
  /// Makes the matrix due after a change of the locator.
  void locatorChanged_();
  /// Takes the locator's matrix when it is due.
  void takeMatrixIfDue_() const;

  osg::ref_ptr<Locator> locator_;
  osg::ref_ptr<Sync> sync_;
  unsigned int components_;
  mutable bool matrixDue_ = false;
};

}
