#pragma once

#include <osg/MatrixTransform>
#include <osg/ref_ptr>
#include "kelVis/Locator.h"

namespace kelVis {

/// A transform that follows a locator: its matrix is the locator's body-to-world matrix, limited to
/// the components given (a label takes only the position, so that it never turns). It follows every
/// change of the locator or of the locator's chain.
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

protected:
  ~LocatorNode() override;

private:
  class Sync;
  osg::ref_ptr<Locator> locator_;
  osg::ref_ptr<Sync> sync_;
  unsigned int components_;
};

}
