#pragma once

#include <memory>
#include <osg/observer_ptr>
#include "extensions/mapeditor/VisibleLayerSettings.h"

namespace kelQt { class TimestampedLayerManager; }
namespace kelVis { class AlphaColorFilter; class BrightnessContrastColorFilter; class ChromaKeyColorFilter; }
namespace osgEarth { class ColorFilter; class ImageLayer; class Map; }

namespace Orvane { namespace MapEditor {

class Ui_ImageLayerSettings;

/**
 * The details panel of one image layer: besides visibility, name, location and driver, its opacity,
 * brightness, contrast, altitude, visible range, chroma key, periodic refresh and alpha colour filter,
 * and its driver settings. The update slots mirror changes made elsewhere without writing them back.
 * A time-controlled layer can be shown or hidden only while it is the one its time group shows.
 */
class ImageLayerSettings : public VisibleLayerSettings
{
  Q_OBJECT

public:
  ImageLayerSettings(kelQt::TimestampedLayerManager& timedLayers, QWidget* parent);
  ~ImageLayerSettings() override;

  /// Shows the layer (observed) of the map (observed, for adding filters); a null layer leaves the
  /// controls as they are.
  void setLayer(osgEarth::ImageLayer* layer, osgEarth::Map* map);

  /// The layer's first alpha colour filter; null for none or a null layer.
  static kelVis::AlphaColorFilter* getAlphaColorFilter(const osgEarth::ImageLayer* layer);

public slots:
  /// Each shows its value of the layer, when it is the layer shown.
  void updateVisible(osgEarth::ImageLayer* layer);
  void updateOpacity(osgEarth::ImageLayer* layer);
  void updateBrightness(osgEarth::ImageLayer* layer);
  void updateChromaFilter(osgEarth::ImageLayer* layer);
  void updateContrast(osgEarth::ImageLayer* layer);
  void updateVisibleRange(osgEarth::ImageLayer* layer);
  void updateAltitude(osgEarth::ImageLayer* layer);

private slots:
  void setBrightness_(double percent);
  void setChromaFilterActive_(bool active);
  void setChromaFilterColor_(const QColor& color);
  void setChromaFilterDistance_(double percent);
  void setContrast_(double percent);
  void setAltitude_(double metres);
  void setMinVisRange_(double metres);
  void setMaxVisRange_(double metres);
  void setAlphaColorFilter_(bool enabled);
  void setAlphaColorFilterClear_(double percent);
  void setAlphaColorFilterOpaque_(double percent);
  /// Enables "Visible" unless the shown layer is timed and not the current layer of its group.
  void updateVisibleEnabled_(const osgEarth::ImageLayer* current);

private:
  void applyVisible_(osgEarth::VisibleLayer& layer, bool visible) override;
  /// The image layer shown; null when none is.
  osgEarth::ImageLayer* image_() const;
  /// The layer's place among the held map's layers; -1 when the map does not hold it.
  int indexOfLayer_(const osgEarth::ImageLayer* layer) const;
  /// The layer's filter of the kind, made and added when it has none (the layer leaves the map and comes
  /// back at its place, so that the terrain takes the filter); null without a layer.
  kelVis::AlphaColorFilter* getOrCreateAlphaColorFilter_();
  kelVis::BrightnessContrastColorFilter* getOrCreateBrightnessContrastFilter_();
  /// Puts the new filter on the layer, taking the layer out of the map and back for it.
  void addFilterInPlace_(osgEarth::ImageLayer& layer, osgEarth::ColorFilter* filter);
  static kelVis::BrightnessContrastColorFilter* getBrightnessContrastFilter_(const osgEarth::ImageLayer* layer);
  static kelVis::ChromaKeyColorFilter* getChromaFilter_(const osgEarth::ImageLayer* layer);
  /// Whole percent; 100 without a filter.
  static int getBrightness_(const osgEarth::ImageLayer* layer);
  static int getContrast_(const osgEarth::ImageLayer* layer);
  /// Shows the alpha colour filter's state (thresholds 0 and 1, off, when the layer has none).
  void showAlphaColorFilter_(const osgEarth::ImageLayer& layer);

  std::unique_ptr<Ui_ImageLayerSettings> ui_;
  kelQt::TimestampedLayerManager& timedLayers_;
  osg::observer_ptr<osgEarth::Map> map_;
};

} }
