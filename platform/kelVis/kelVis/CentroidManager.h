#pragma once

#include <vector>
#include <osg/Group>
#include <osg/ref_ptr>
#include "kelVis/AveragePositionNode.h"

namespace kelVis {

class EntityNode;
class View;

/// Holds the centroid nodes of groups of entities: each is an AveragePositionNode under this node,
/// kept while something (a view's tether) holds it and dropped at the next update once it is unused.
class CentroidManager : public osg::Group
{
public:
  CentroidManager();
  /// A node at the centroid of the entity nodes.
  AveragePositionNode* createCentroid(const std::vector<EntityNode*>& nodes);
  /// Tethers the view's camera to a new centroid of the entity nodes; nothing for a null view or no nodes.
  void centerViewOn(const std::vector<EntityNode*>& nodes, View* view);
  /// Drops the centroid nodes that only this manager still holds.
  void removeUnusedCentroids();

  void traverse(osg::NodeVisitor& nv) override;

protected:
  ~CentroidManager() override;
};

}
