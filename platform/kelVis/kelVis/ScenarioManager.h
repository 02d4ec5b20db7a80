#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <osg/Group>
#include <osg/View>
#include <osg/ref_ptr>
#include <osgEarth/MapNodeObserver>
#include "kelData/DataStore.h"
#include "kelVis/EntityNode.h"
#include "kelVis/LabelContentManager.h"
#include "kelVis/PlatformBatch.h"
#include "kelVis/PlatformClamping.h"
#include "kelVis/ScenarioTool.h"

namespace kelRF { class RFPropagationManager; }

namespace kelVis {

class PlatformNode;

/// The entities of a data store in the scene: one EntityNode per entity, of the kind's class, made
/// when the entity is added to the store and dropped when it is removed. On each time update of the
/// store (and on the scene's update traversal after other changes) every node reads the store's
/// current records and preferences, hosts before what they host, then the tools are told. The
/// platforms' symbols and tracks and every entity's label are drawn together by its platform batch,
/// filled again at every update traversal; the batch is traversed after the children and is not one
/// of them.
/// Nodes are found by id, or by a point on a view's screen. Platforms clamped to the surface take it
/// from the map node the scene tells it of. All calls come from the drawing thread.
class ScenarioManager : public osg::Group, public osgEarth::MapNodeObserver
{
public:
  ScenarioManager();

  /// Shows what the store holds (the store is not owned and must outlive the binding, or be
  /// unbound first); a store already bound is unbound first.
  void bind(kelData::DataStore* store);
  /// Stops showing the store and drops every entity node; `clearAll` also removes the tools.
  void unbind(kelData::DataStore* store, bool clearAll = false);
  kelData::DataStore* getDataStore() const { return store_; }

  /// The node of an entity; null when there is none.
  EntityNode* find(kelData::ObjectId id) const;
  /// The node of an entity as one kind's class; null when there is none or it is another kind.
  template <class T> T* find(kelData::ObjectId id) const { return dynamic_cast<T*>(find(id)); }
  /// The shown entity at the window point (pixels from the lower left) of the view, of the kinds
  /// in `typeMask` (kelData::ObjectType bits): the platform or custom rendering nearest the point
  /// within a few pixels of its position (or picking points), else the nearest entity whose drawing
  /// is under the point; null when none.
  EntityNode* find(osg::View* view, float x, float y, int typeMask = kelData::ALL) const;
  /// The platform an entity sits on (following hosts up); the platform itself for a platform.
  PlatformNode* getHostPlatform(const EntityNode* entity) const;
  /// Fills `nodes` with every entity node, in id order.
  void getAllEntities(std::vector<EntityNode*>* nodes) const;

  /// Installs a tool (once); it hears of every entity from now on.
  void addTool(ScenarioTool* tool);
  void removeTool(ScenarioTool* tool);
  /// Fills `tools` with the installed tools, in the order added.
  void getTools(std::vector<osg::ref_ptr<ScenarioTool>>* tools) const;

  /// Gives every entity node (now and later) the label content the manager makes for it; null
  /// gives none.
  void setLabelContentManager(LabelContentManager* manager);
  LabelContentManager* getLabelContentManager() const { return labelContent_.get(); }

  /// The RF propagation of the beams, read by the range tool's RF measurements, and the coverage the
  /// beams draw (looked at on every update traversal); null for none.
  void setRFPropagationManager(std::shared_ptr<kelRF::RFPropagationManager> manager) { rfPropagation_ = std::move(manager); }
  const std::shared_ptr<kelRF::RFPropagationManager>& rfPropagationManager() const { return rfPropagation_; }
  /// Whether platforms clamped to or above the surface take the terrain's height at the finest
  /// precision the map offers (true, the default) rather than a quicker, coarser one; the platforms
  /// take it at the next update.
  void setUseMaxElevClampPrec(bool useMaxPrecision);
  bool getUseMaxElevClampPrec() const { return clamping_->getUseMaxElevPrec(); }

  /// The surface of platforms clamped to or above it is the terrain of this map node's map; the
  /// platforms take it at the next update. Every projector casts its image on the map node's terrain.
  void setMapNode(osgEarth::MapNode* mapNode) override;
  osgEarth::MapNode* getMapNode() override { return mapNode_.get(); }

  /// What draws the platforms' default symbols and tracks and every entity's label.
  PlatformBatch* getPlatformBatch() const { return batch_.get(); }

  /// Reads the store into every node now.
  void update();

  void traverse(osg::NodeVisitor& nv) override;
  osg::BoundingSphere computeBound() const override;

protected:
  ~ScenarioManager() override;

private:
  class StoreListener;
  friend class StoreListener;

  void addEntity_(kelData::ObjectId id, kelData::ObjectType type);
  void removeEntity_(kelData::ObjectId id);
  void removeAllEntities_();
  /// Makes every platform take its preferences (and so its clamping) again at the next update.
  void replacePlatforms_();
  /// Lets every beam draw its RF propagation coverage as it stands.
  void updateRFCoverage_();
  /// Draws the platforms' tracks after their updates (see PlatformNode::updateTrack).
  void updateTracks_();
  /// The place of a kind in the update order: hosts come first.
  static size_t rank_(kelData::ObjectType type);

  kelData::DataStore* store_ = nullptr;
  std::shared_ptr<StoreListener> listener_;
  std::shared_ptr<kelRF::RFPropagationManager> rfPropagation_;
  std::map<kelData::ObjectId, osg::ref_ptr<EntityNode>> nodes_;
  /// The nodes in update order, one list per kind.
  std::array<std::vector<EntityNode*>, 7> byKind_;
  /// Scratch space: the nodes of every kind but platforms, whose labels the batch draws.
  std::vector<EntityNode*> others_;
  std::set<kelData::ObjectId> prefsChanged_;
  bool dirty_ = false;
  std::vector<osg::ref_ptr<ScenarioTool>> tools_;
  osg::ref_ptr<LabelContentManager> labelContent_;
  osg::ref_ptr<PlatformBatch> batch_;
  osg::ref_ptr<PlatformClamping> clamping_;
  osg::observer_ptr<osgEarth::MapNode> mapNode_;
};

}
