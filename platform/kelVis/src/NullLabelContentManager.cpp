/*
 * Supplies no label content: the callback returned is null for any object id.
 */
#include "kelVis/NullLabelContentManager.h"

namespace kelVis {

osg::ref_ptr<LabelContentCallback> NullLabelContentManager::createLabelContentCallback(kelData::ObjectId)
{
  return nullptr;
}

}
