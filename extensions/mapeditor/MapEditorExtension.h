#pragma once

#include <memory>
#include <utility>
#include <vector>
#include <QObject>
#include <osg/Group>
#include <osg/Node>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgEarth/MapNodeObserver>
#include "pluginapi/Extension.h"

class QAction;
class QColor;
class QLabel;
class QTimer;
namespace kelQt { class BoundBooleanSetting; class BoundColorSetting; class StartupLayoutTask; class TimestampedLayerManager; class WeightedMenuManager; }
namespace kelUtil { class TerrainToggleEffect; }
namespace osgEarth { class Layer; class MapNode; }
namespace Orvane { namespace Extensions { class LayerManager; } }

namespace Orvane { namespace MapEditor {

class AddLayerManager;
class BaseLayerIntegration;
class ElevationLayerIntegration;
class TimedLayerIntegration;
class FilteredActivitiesList;
class MapEditorWindow;
class NetworkTimeouts;
class VisibleLayerIntegration;
class WmsLayerIntegration;
class MapEditorExtension;

/// The translated base of the terrain-loading message in the status bar.
QString terrainLoadingBase();

/**
 * Tells the map editor extension of each map node the scene sets: the scene calls setMapNode on
 * the observers under its "Map Callbacks" attach point.
 */
class MapChangeObserver : public osg::Node, public osgEarth::MapNodeObserver
{
public:
  explicit MapChangeObserver(MapEditorExtension& extension);

  const char* libraryName() const override { return "Orvane::MapEditor"; }
  const char* className() const override { return "MapChangeObserver"; }

  /// Observes the node and passes it to the extension (null once the node is gone).
  void setMapNode(osgEarth::MapNode* mapNode) override;
  osgEarth::MapNode* getMapNode() override;

private:
  MapEditorExtension& extension_;
  osg::observer_ptr<osgEarth::MapNode> mapNode_;
};

/**
 * The map editor extension: declares the map editor's settings, puts "Map Editor..." into the
 * Tools menu and "Show Terrain" into the Display menu and the main tool bar, hides the terrain
 * while "Show Terrain" is off, colours the globe behind the image layers, shows an animated
 * "Terrain Loading" message in the status bar while the map library still has work running, and
 * installs the map serialization through which the host saves the scene's map as an earth file.
 */
class MapEditorExtension : public QObject, public Orvane::Extensions::Extension
{
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "orvaneid.ORVANE10.Extension.MapEditor")
  Q_INTERFACES(Orvane::Extensions::Extension)

public:
  MapEditorExtension();
  ~MapEditorExtension() override;

  void StartUp(Orvane::Extensions::ServiceProvider* services) override;
  void Close() override;
  QString Name() const override;

  /// Adds the terrain effect to the node's terrain engine, gives the node to the layer groups and its map
  /// to the window; called with each new map node (or null).
  void setMapNode(osgEarth::MapNode* node);

private slots:
  /// Shows the map editor window, made on first use; the actions and the start-up layout task call it.
  void showDialog_();
  /// Hides the window the user closed and lets it go; the next showDialog_ makes a new one.
  void closeDialog_();
  /// Colours the globe behind every image layer.
  void setGlobeColor_(const QColor& color);
  /// Shows (true) or hides (false) the image and elevation layers.
  void setTerrainEnabled_(bool enabled);
  /// Shows the terrain-loading message while activities run, with one more dot each second.
  void updateTerrainLoadingLabel_();
  /// Turns the terrain-loading message on or off.
  void showTerrainLoadingMessage_(bool show);
  /// Puts the add-layer actions into the layer manager's menu and builds the web-map, imagery and
  /// elevation groups of the layer tree, replacing earlier ones.
  void initLayerIntegration_(Orvane::Extensions::LayerManager& manager);
  /// Asks for image files and adds them to the map.
  void quickAddImageLayer_();
  /// Asks for elevation files and adds them to the map.
  void quickAddElevationLayer_();
  /// Opens the load-layer dialog for the kind of layer the triggering action carries.
  void addLayer_();
  /// Offers "Map Editor..." in the context menu of a right-clicked layer item.
  void addMapEditorAction_(kelQt::WeightedMenuManager* menu);

private:
  /// Builds the two "Map Editor..." actions, placing the first in the Tools menu.
  void createMapEditorActions_();
  /// Builds the "Show Terrain" action bound to its setting, in the Display menu and the tool bar.
  void createShowTerrainAction_();
  /// The actions of the layer manager's add menu with their weights, made on the first call and the
  /// same on every later one, so that a second layer manager gets the same actions.
  const std::vector<std::pair<int, QAction*>>& addMenuActions_();
  /// Gives the group the map node, the focus manager and its outline group, and connects its context menu.
  void configureIntegration_(BaseLayerIntegration& integration);
  /// Puts the terrain-loading label into the status bar and starts its timer when the message is on.
  void createTerrainLoadingLabel_();

  Orvane::Extensions::ServiceProvider* provider_ = nullptr;
  std::unique_ptr<AddLayerManager> addLayerManager_;
  MapEditorWindow* window_ = nullptr;
  std::vector<std::pair<int, QAction*>> layerMenuActions_;
  std::unique_ptr<kelQt::TimestampedLayerManager> timedLayerManager_;
  std::shared_ptr<kelQt::StartupLayoutTask> startupTask_;
  std::unique_ptr<kelQt::BoundColorSetting> globeColor_;
  std::unique_ptr<kelQt::BoundBooleanSetting> showTerrain_;
  osg::ref_ptr<kelUtil::TerrainToggleEffect> terrainToggle_;
  QLabel* loadingLabel_ = nullptr;
  QTimer* loadingTimer_ = nullptr;
  std::unique_ptr<kelQt::BoundBooleanSetting> showLoadingMessage_;
  std::unique_ptr<NetworkTimeouts> networkTimeouts_;
  osg::ref_ptr<osg::Group> mapCallbacks_;
  osg::ref_ptr<MapChangeObserver> mapChangeObserver_;
  std::unique_ptr<VisibleLayerIntegration> imageryIntegration_;
  std::unique_ptr<ElevationLayerIntegration> elevationIntegration_;
  std::unique_ptr<WmsLayerIntegration> wmsIntegration_;
  std::unique_ptr<TimedLayerIntegration> timedIntegration_;
  std::unique_ptr<FilteredActivitiesList> activities_;
};

} }
