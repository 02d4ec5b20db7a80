#pragma once

#include <osg/Referenced>
#include <osg/ref_ptr>
#include "kelData/ObjectType.h"
#include "kelVis/LabelContentCallback.h"

namespace kelVis {

/// Makes the label content of each entity; the scenario manager asks it for every new entity node.
class LabelContentManager : public osg::Referenced
{
public:
  /// The label content of the entity; null for none.
  virtual osg::ref_ptr<LabelContentCallback> createLabelContentCallback(kelData::ObjectId id) = 0;

protected:
  ~LabelContentManager() override = default;
};

}
