#pragma once

#include <cstdint>
#include <vector>
#include <osg/MatrixTransform>
#include <osg/observer_ptr>

namespace kelVis {

class EntityNode;

/// A transform that stands at the average of the world positions of some entity nodes, kept there
/// on every update traversal; nodes that go away or are not active are left out. Cameras can tether
/// to it to follow a group.
class AveragePositionNode : public osg::MatrixTransform
{
public:
  AveragePositionNode();
  /// The nodes whose positions are averaged (replacing the previous ones).
  void setNodes(const std::vector<EntityNode*>& nodes);
  /// The ids of the entities whose nodes are still there, in the order they were given.
  std::vector<uint64_t> getIds() const;
  /// Whether it has a node to stand on.
  bool isValid() const;
  /// The bounding radius of the nodes' positions about their average, in metres.
  double getRadius() const { return radius_; }
  /// Moves to the current average.
  void updateAveragePosition();

  void traverse(osg::NodeVisitor& nv) override;

protected:
  ~AveragePositionNode() override;

private:
  std::vector<osg::observer_ptr<EntityNode>> nodes_;
  double radius_ = 0.0;
};

}
