#pragma once

#include "kelVis/LabelContentManager.h"

namespace kelVis {

/// Gives no entity any label content: labels show the name only.
class NullLabelContentManager : public LabelContentManager
{
public:
  osg::ref_ptr<LabelContentCallback> createLabelContentCallback(kelData::ObjectId id) override;

protected:
  ~NullLabelContentManager() override = default;
};

}
