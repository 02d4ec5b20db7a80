#pragma once

#include <memory>
#include <string>
#include <QObject>
#include <QString>
#include <osg/Referenced>
#include <osg/StateSet>
#include <osg/observer_ptr>
#include <osg/ref_ptr>

namespace kelVis
{
class FocusManager;
}
namespace osgEarth
{
class ImageLayer;
class ImageOverlay;
class MapNode;
class TerrainEngineNode;
class TileLayer;
namespace Contrib
{
class DecalImageLayer;
}
}

namespace Orvane::Plugin
{

class AbstractRasterSet;

/**
 * One map layer under the id the terrain manager gave it, in one of three
 * forms: a tile layer of the map (image or elevation), an image overlay under
 * the map node (an in-memory image as it first comes onto the map), or a
 * decal image layer of the map, into which an overlay turns the first time it
 * is given an altitude other than 0. Name, visibility, opacity, altitude and
 * the layer manager's options are read and changed here whatever the form,
 * and every change is announced. An overlay or decal follows the bounds of its
 * image raster set. Reference counted; owners hold osg::ref_ptr. GUI thread only.
 */
class LayerWrapper : public QObject, public osg::Referenced
{
  Q_OBJECT

public:
  /// The id of the one decal of a decal layer.
  static const std::string DECAL_IMAGE_ID;

  /// A wrapper of the tile layer (which may be null).
  LayerWrapper(int layerId, osgEarth::TileLayer* layer);
  /// A wrapper of the image overlay, which follows the bounds of the image raster set it is later given.
  LayerWrapper(int layerId, osgEarth::ImageOverlay* overlay);

  int layerId() const { return layerId_; }
  /// Whether the wrapper holds a layer or an overlay.
  bool valid() const;
  /// The layer (a decal layer after conversion); null for an overlay.
  osgEarth::TileLayer* asTileLayer() const;
  /// The layer when it is an image layer; else null.
  osgEarth::ImageLayer* asImageLayer() const;

  /// The raster set the layer was made from, while it lives.
  AbstractRasterSet* rasterSet() const;
  /// Keeps the raster set weakly; an overlay wrapper starts following an image raster set's bounds.
  void setRasterSet(AbstractRasterSet* rasterSet);
  void setTerrainEngine(osgEarth::TerrainEngineNode* engine);
  void setFocusManager(kelVis::FocusManager* focusManager);
  /// The state set of the overlay or the layer; null when the wrapper holds neither.
  osg::StateSet* getOrCreateStateSet();

  /// The layer's name, else the overlay's, else empty.
  std::string getName() const;
  /// Renames the layer (or overlay) and announces it; the same name changes nothing.
  void setName(const std::string& name);
  /// The layer's "url", else its "filename"; for an overlay the file name of its image; else empty.
  std::string getFilenameOrUrl() const;

  /// The layer's visibility; for an overlay whether its node mask is set; false when neither is held.
  bool getVisible() const;
  /// The overlay's alpha, else the image layer's opacity, else -1.
  double getOpacity() const;

  /// Whether the layer can be raised: true for an overlay and an image layer.
  bool supportsAltitude() const;
  /// The image layer's altitude (m); 0 otherwise.
  double altitude() const;
  /// Raises the image layer; an overlay turns into a decal layer first unless the value is 0. 0, or 1 when
  /// there is no image layer (an overlay asked for 0, an elevation layer, or an overlay whose map node is gone).
  int setAltitude(double metres);

  void setSupportsLayerManager(bool supports) { supportsLayerManager_ = supports; }
  bool supportsLayerManager() const { return supportsLayerManager_; }
  /// Whether the layer manager may toggle the visibility; announced when it changes.
  void setLayerManagerVisibilitySupport(bool supports);
  bool layerManagerVisibilitySupport() const { return layerManagerVisibilitySupport_; }
  /// Whether the layer manager may change the opacity; announced when it changes.
  void setLayerManagerOpacitySupport(bool supports);
  bool layerManagerOpacitySupport() const { return layerManagerOpacitySupport_; }
  /// Stores the tool tip; announced when it changes.
  void setToolTip(const QString& toolTip);
  const QString& toolTip() const { return toolTip_; }
  /// Whether the terrain manager moves the layer to a new map node.
  void setAutoReload(bool autoReload) { autoReload_ = autoReload; }
  bool autoReload() const { return autoReload_; }

  /// Makes the layer anew on the map node (a copy of its configuration, its state set merged in); 0, or 1 when
  /// the wrapper holds nothing or a tile layer cannot be made anew (one made at run time is then let go).
  int moveToMap(osgEarth::MapNode& mapNode);
  /// Takes the layer off the node's map, or the overlay off the node; 0, or 1 when there was nothing to take.
  int removeLayer(osgEarth::MapNode& mapNode);

public slots:
  /// Shows or hides the layer (a hidden tile layer is closed) and announces it; the current value changes nothing.
  void setVisible(bool visible);
  /// Changes the overlay's alpha or the image layer's opacity (not clamped) and announces it; 0, or 1 when
  /// the wrapper holds neither (an elevation layer). The current value changes nothing and gives 0.
  int setOpacity(double opacity);
  /// Points the focused view at the layer's extents.
  void recenterView();

signals:
  void nameChanged(QString name);
  void visibilityChanged(bool visible);
  void opacityChanged(double opacity);
  void layerManagerVisibilitySupportChanged(bool supports);
  void layerManagerOpacitySupportChanged(bool supports);
  void toolTipChanged(QString toolTip);

protected:
  ~LayerWrapper() override;

private:
  class ImageBoundsUpdater;

  void convertToDecalLayer_();
  void reseatImageInDecal_();
  /// A new decal layer with the name, opacity and visibility given, marked as made at run time.
  osg::ref_ptr<osgEarth::Contrib::DecalImageLayer> newDecalLayer_(const std::string& name, float opacity,
    bool visible) const;

  const int layerId_;
  osg::ref_ptr<osgEarth::TileLayer> layer_;
  osg::ref_ptr<osgEarth::ImageOverlay> imageOverlay_;
  osg::ref_ptr<osgEarth::Contrib::DecalImageLayer> decalLayer_;
  osg::observer_ptr<osgEarth::TerrainEngineNode> terrainEngine_;
  osg::observer_ptr<kelVis::FocusManager> focusManager_;
  osg::observer_ptr<AbstractRasterSet> rasterSet_;
  bool autoReload_ = false;
  std::shared_ptr<ImageBoundsUpdater> boundsUpdater_;
  bool supportsLayerManager_ = true;
  bool layerManagerVisibilitySupport_ = true;
  bool layerManagerOpacitySupport_ = true;
  QString toolTip_;
};

}
