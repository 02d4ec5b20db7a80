#pragma once

#include <memory>
#include <string>
#include <osg/Group>
#include <osg/ref_ptr>
#include "qttoolkit/widgets/DockWidget.h"
#include "utils/qt/DialogRunnerApi.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QModelIndex;
namespace kelQt { class Action; class BoundBooleanSetting; class MapDataModel; class TimestampedLayerManager; }
namespace osgEarth { class ImageLayer; class Map; }
namespace UTILS { class FileFailureBox; }
namespace Orvane { namespace Extensions { class ServiceProvider; } }

namespace Orvane { namespace MapEditor {

class AddLayerManager;
class ElevationLayerSettings;
class EmptyGroupFilter;
class FeatureModelLayerSettings;
class ImageLayerSettings;
class MapSettings;
class LayerOutlines;
class MultiLayerSettings;
class OtherLayerSettings;
class Ui_MapEditor;

/**
 * The map editor's dockable window: the current map's layers in a tree (the map, one group per layer
 * kind that has layers, then the layers in map order), a details pane for the selected rows, and tool
 * buttons that open, save and reset the map configuration and add, remove and reorder layers. Every change goes straight to the map; the tree follows
 * the map. Selected layers are outlined on the globe, and a double click moves the eye over a layer.
 */
class MapEditorWindow : public kelQt::DockWidget
{
  Q_OBJECT

public:
  /// Builds the window over the host's main window, bound to the scene's current map.
  MapEditorWindow(Orvane::Extensions::ServiceProvider& provider, kelQt::TimestampedLayerManager& timedLayerManager);
  ~MapEditorWindow() override;

  /// The manager behind the add-layer menu (not owned); until it is set the menu's entries do nothing.
  void setAddLayerManager(AddLayerManager* manager);
  /// Shows the layers of the map (null for none), clearing the selection first.
  void setMap(osgEarth::Map* map);
  /// Runs the box of a failed save through the runner; Qt's own runs it by default.
  void setDialogRunner(std::shared_ptr<UTILS::DialogRunnerApi> runner);

signals:
  /// The user renamed a layer in a settings panel.
  void layerNameChanged();

protected:
  /// Takes drags of local map configuration, raster and shape files.
  void dragEnterEvent(QDragEnterEvent* event) override;
  /// One configuration file replaces the map (with Ctrl an earth file adds its layers); rasters become
  /// image or elevation layers as the user answers for each; shape files become feature layers.
  void dropEvent(QDropEvent* event) override;

private slots:
  /// Asks for a map configuration file and has the host load it as the scene's map.
  void loadConfiguration_();
  /// Writes the current map to an earth file the user names and makes it the terrain configuration.
  void saveConfiguration_();
  /// Has the host load the default map configuration.
  void reloadDefaultConfiguration_();
  /// Opens the load-layer dialog for the kind of layer the triggering action carries.
  void addLayer_();
  /// Asks for image files and adds them.
  void addImageFileLayer_();
  /// Asks for elevation files and adds them.
  void addElevationFileLayer_();
  /// Removes the selected layers from the map, temporary layers excepted, image layers first.
  void removeSelectedLayers_();
  /// Moves the one selected layer above the layer of its kind above it.
  void promoteSelectedLayers_();
  /// Moves the one selected layer below the layer of its kind below it.
  void demoteSelectedLayers_();
  /// Sets the buttons and the details pane after a selection change.
  void setStackedWidgetOnSelect_();
  /// Outlines the selected layers on the globe, when the outline setting is on.
  void redrawOutlines_();
  /// Moves the eye over the double-clicked layer; a map or group row expands the tree instead.
  void centerOnLayer_(const QModelIndex& index);
  /// Sizes the details pane to its current page.
  void resizeStackedWidget_();
  /// Opens the user manual at the map editor.
  void showHelp_();
  /// Offers "Quick-Add Country Borders" once the host's country-borders action exists.
  void showCountryBordersButton_(kelQt::Action* action);
  /// Turns the country borders on.
  void addCountryBorders_();
  /// Adds a layer that outlines the terrain's tiles to the map, or takes it away.
  void toggleDebugLayer_(bool on);

private:
  /// Has the host load the configuration file as the scene's map; when it did not load whole, a box names the
  /// file and quotes the error lines of the load.
  void loadConfiguration_(const QString& path);
  /// Adds the layers of the earth file to the current map; without a map, loads it as the configuration.
  void appendEarthFile_(const QString& path);
  /// Adds each shape file as a feature layer of the scene's map; the files that failed (1 without a map).
  int addShapeFiles_(const QStringList& files);
  /// Loads the configuration under the map editor's name; the host's result.
  int loadTerrainConfiguration_(const std::string& path);
  /// Shows the short notice, when the host has a toast.
  void toast_(const QString& text) const;
  /// Tells of a save that failed: the cause on the console (none when the failing step told it there), the
  /// notice, and the box of the failure.
  void reportSaveFailure_(const UTILS::FileFailureBox& failure, const QString& path, const QString& cause,
    const QString& notice);
  /// Moves the one selected layer to its neighbour's place, one row up (-1) or down (+1).
  void moveSelectedLayer_(int step);
  /// Builds the add-layer menu of the add button.
  void createAddLayerMenu_();

  std::unique_ptr<Ui_MapEditor> ui_;
  std::shared_ptr<UTILS::DialogRunnerApi> dialogRunner_;
  std::unique_ptr<kelQt::BoundBooleanSetting> detailsPaneSetting_;
  std::unique_ptr<kelQt::BoundBooleanSetting> drawOutlineSetting_;
  Orvane::Extensions::ServiceProvider& provider_;
  AddLayerManager* addLayerManager_ = nullptr;
  MapSettings* mapSettings_ = nullptr;
  ImageLayerSettings* imageLayerSettings_ = nullptr;
  ElevationLayerSettings* elevationLayerSettings_ = nullptr;
  FeatureModelLayerSettings* featureModelLayerSettings_ = nullptr;
  MultiLayerSettings* multiLayerSettings_ = nullptr;
  OtherLayerSettings* otherLayerSettings_ = nullptr;
  kelQt::MapDataModel* mapDataModel_ = nullptr;
  std::unique_ptr<EmptyGroupFilter> emptyGroupFilter_;
  kelQt::Action* countryBordersAction_ = nullptr;
  QAction* addCountryBordersAction_ = nullptr;
  QAction* debugLayerAction_ = nullptr;
  osg::ref_ptr<osgEarth::ImageLayer> debugLayer_;
  osg::ref_ptr<osg::Group> mapCallbacksGroup_;
  osg::ref_ptr<LayerOutlines> layerOutlines_;
  kelQt::TimestampedLayerManager& timestampedLayerManager_;
};

} }
