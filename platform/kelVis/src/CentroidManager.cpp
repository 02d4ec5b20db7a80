#include "kelVis/CentroidManager.h"

#include <osg/NodeVisitor>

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
  return centroid.get();
}

void CentroidManager::removeUnusedCentroids()
{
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
