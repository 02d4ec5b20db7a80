/*
 * Keeps a transform at the mean position of a group of entities, with the radius that reaches the
 * farthest of them. The entities are held weakly, so deleted ones drop out, and the mean is worked
 * out again at each update before the children are visited.
 */
#include "kelVis/AveragePositionNode.h"

#include <osg/NodeVisitor>
#include "kelVis/EntityNode.h"

namespace kelVis {

AveragePositionNode::AveragePositionNode()
{
  setName("AveragePositionNode");
  setNumChildrenRequiringUpdateTraversal(getNumChildrenRequiringUpdateTraversal() + 1);
}

AveragePositionNode::~AveragePositionNode() = default;

void AveragePositionNode::setNodes(const std::vector<EntityNode*>& nodes)
{
  nodes_.assign(nodes.begin(), nodes.end());
  updateAveragePosition();
}

std::vector<uint64_t> AveragePositionNode::getIds() const
{
  std::vector<uint64_t> ids;
  for (const osg::observer_ptr<EntityNode>& weak : nodes_)
  {
    osg::ref_ptr<EntityNode> node;
    // Locking holds the entity alive while it is used.
    if (weak.lock(node))
      ids.push_back(node->getId());
  }
  return ids;
}

bool AveragePositionNode::isValid() const
{
  for (const osg::observer_ptr<EntityNode>& node : nodes_)
    if (node.valid())
      return true;
  return false;
}

void AveragePositionNode::updateAveragePosition()
{
  std::vector<osg::Vec3d> positions;
  for (const osg::observer_ptr<EntityNode>& weak : nodes_)
  {
    osg::ref_ptr<EntityNode> node;
    osg::Vec3d position;
    if (weak.lock(node) && node->isActive() && node->getPosition(&position) == 0)
      positions.push_back(position);
  }
  // With no usable position the last matrix and radius stay, and the division by the count is
  // avoided.
  if (positions.empty())
    return;
  osg::Vec3d sum;
  for (const osg::Vec3d& position : positions)
    sum += position;
  const osg::Vec3d average = sum / static_cast<double>(positions.size());
  radius_ = 0.0;
  // Needs the finished average, hence a second pass: points at 0, 2 and 10 on a line average 4 and
  // give a radius of 6.
  for (const osg::Vec3d& position : positions)
    radius_ = std::max(radius_, (position - average).length());
  setMatrix(osg::Matrixd::translate(average));
}

void AveragePositionNode::traverse(osg::NodeVisitor& nv)
{
  if (nv.getVisitorType() == osg::NodeVisitor::UPDATE_VISITOR)
    updateAveragePosition();
  osg::MatrixTransform::traverse(nv);
}

}
