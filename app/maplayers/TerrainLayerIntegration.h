#pragma once

#include <string>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
namespace kelQt { class WeightedMenuManager; }
namespace osg { class Image; }
namespace osgEarth { class Bounds; }
namespace Orvane::Extensions
{
class AbstractLayerItem;
class LayerManager;
}

namespace Orvane::Plugin
{

class LayerWrapper;
class TerrainManager;

/**
 * Shows the in-memory image layers of the terrain manager in the host's layer tree, in the group
 * "In-Memory Map Layers" under "Imagery", and keeps each item and its layer in step both ways: visibility,
 * opacity, name, tool tip and what the layer offers to the tree. A double click centres the view on the
 * layer; the item's pop-up menu exports the image with its bounds as a GeoTIFF file. Items stay in the tree
 * when the integration goes. GUI thread only.
 */
class TerrainLayerIntegration : public QObject
{
  Q_OBJECT

public:
  TerrainLayerIntegration(Extensions::LayerManager& layerManager, QObject* parent);
  ~TerrainLayerIntegration() override;

  /// The parent of the GeoTIFF file dialog.
  void setPopupParent(QWidget* parent);
  /// Shows the manager's acceptable layers at once, in id order, and later ones as they come.
  void setTerrainManager(TerrainManager* terrainManager);

private slots:
  void addLayerIfAcceptable_(Orvane::Plugin::LayerWrapper* wrapper);
  void removeLayer_(Orvane::Plugin::LayerWrapper* wrapper);
  void addGeoTiffExport_(kelQt::WeightedMenuManager* menu, Orvane::Extensions::AbstractLayerItem* item);

private:
  /// Whether the wrapper holds a live in-memory image raster set and offers itself to the layer tree.
  static bool isAcceptable_(const LayerWrapper& wrapper);
  /// The group item, made anew when the layer tree has none.
  Extensions::AbstractLayerItem* getOrCreateRoot_();
  /// The item's tool tip: its text as title and the description, or a default one when that is empty.
  static void setToolTip_(Extensions::AbstractLayerItem& item, const QString& description);
  /// Sets the check state from the wrapper's visibility.
  static void setCheckState_(Extensions::AbstractLayerItem& item, const LayerWrapper& wrapper);
  /// Asks for a file name and writes the image there; a failure is shown in a box that names the file and why.
  void runExport_(const osg::Image& image, const osgEarth::Bounds& bounds);
  /// Replaces the file with the GeoTIFF of the image, whole or not at all: empty, or why it was not written
  /// (an old file then stays as it was).
  static std::string exportGeoTiff_(const osg::Image& image, const osgEarth::Bounds& bounds,
    const std::string& fileName);


  Extensions::LayerManager& layerManager_;
  QPointer<Extensions::AbstractLayerItem> root_;
  QPointer<TerrainManager> terrainManager_;
  QPointer<QWidget> popupParent_;
};

}
