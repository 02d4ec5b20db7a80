/*
 * Stores a changed map node before calling the change hook; an unchanged one does nothing.
 */
#include <osgEarth/AnnotationNode>

#include <osgEarth/MapNode>

namespace osgEarth {

void AnnotationNode::setMapNode(MapNode* mapNode)
{
  if (mapNode_.get() == mapNode)
    return;
  mapNode_ = mapNode;
  mapNodeChanged_();
}

}
