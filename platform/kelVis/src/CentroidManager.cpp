/*
 * Holds centroid nodes for groups of entities and, at each update, drops those that nothing else
 * refers to.
 */
#include "kelVis/CentroidManager.h"

#include <osg/NodeVisitor>
#include "kelVis/View.h"

namespace kelVis {

CentroidManager::CentroidManager()
{
  setName("CentroidManager");
  setNumChildrenRequiringUpdateTraversal(getNumChildrenRequiringUpdateTraversal() + 1);
}

CentroidManager::~CentroidManager() = default;

AveragePositionNode* CentroidManager::createCentroid(const std::vector<EntityNode*>& nodes)
{
  osg::ref_ptr<AveragePositionNode> centroid = new AveragePositionNode;
  centroid->setNodes(nodes);
  addChild(centroid);
  // The caller gets a plain pointer and must take a reference before the next update traversal to
  // keep the node.
  return centroid.get();
}

void CentroidManager::centerViewOn(const std::vector<EntityNode*>& nodes, View* view)
{
  if (!view || nodes.empty())
    return;
  view->tetherCamera(createCentroid(nodes));
}

void CentroidManager::removeUnusedCentroids()
{
  // Counts down so that a removal doesn't shift children still to be checked. A count of 1 is this
  // group's own reference.
  for (unsigned int i = getNumChildren(); i-- > 0;)
    if (getChild(i)->referenceCount() == 1)
      removeChild(i);
}

void CentroidManager::traverse(osg::NodeVisitor& nv)
{
  if (nv.getVisitorType() == osg::NodeVisitor::UPDATE_VISITOR)
    removeUnusedCentroids();
  osg::Group::traverse(nv);
}

}
