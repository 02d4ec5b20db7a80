#pragma once

#include <map>
#include <string>
#include <osg/Group>
#include <osg/ref_ptr>
#include <osgEarth/Color>
#include <osgEarth/MapNode>

namespace kelVis {

class CentroidManager;
class ScenarioManager;

/// The root of the scene that the views show: the map node (the globe), the scenario (one node per
/// entity of the bound data store), the centroid manager and named attach points where other code
/// hangs its nodes. When the map node changes, every osgEarth::MapNodeObserver under the attach points
/// and the scenario is told the new one (null when the map is taken away). The globe colour is kept
/// across map nodes.
class SceneManager : public osg::Group
{
public:
  SceneManager();

  /// Replaces the map node (null: no globe) and tells the observers.
  void setMapNode(osgEarth::MapNode* mapNode);
  osgEarth::MapNode* getMapNode() const { return mapNode_.get(); }

  /// The colour of the globe behind all image layers (where none has data, or all are hidden), given
  /// to the terrain of this map node and of every later one. Mid grey until set.
  void setGlobeColor(const osgEarth::Color& color);
  const osgEarth::Color& getGlobeColor() const { return globeColor_; }

  /// The attach point of that name, created (empty, under the scene) on first use.
  osg::Group* getOrCreateAttachPoint(const std::string& name);

  /// The node that holds the scenario's entities.
  ScenarioManager* getScenario() const { return scenario_.get(); }
  ScenarioManager* getScenarioManager() const { return scenario_.get(); }
  /// The node that keeps centroids of several entity nodes.
  CentroidManager* getCentroidManager() const { return centroids_.get(); }

protected:
  ~SceneManager() override;

private:
  osg::ref_ptr<osg::Group> mapContainer_;
  osg::ref_ptr<osgEarth::MapNode> mapNode_;
  osgEarth::Color globeColor_{0.5f, 0.5f, 0.5f, 1.0f};
  osg::ref_ptr<ScenarioManager> scenario_;
  osg::ref_ptr<CentroidManager> centroids_;
  osg::ref_ptr<osg::Group> attachPoints_;
  std::map<std::string, osg::ref_ptr<osg::Group>> attachPointsByName_;
};

}
