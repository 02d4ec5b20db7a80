#pragma once

#include "extensions/mapeditor/VisibleLayerSettings.h"

class QDoubleSpinBox;
namespace osgEarth { class ImageLayer; }
namespace UTILS { class SliderSpinBox; }

namespace Orvane { namespace MapEditor {

/**
 * The details panel of one image layer: besides visibility, name, location and driver, its opacity,
 * altitude and visible range. The update slots mirror changes made elsewhere without writing them back.
 */
class ImageLayerSettings : public VisibleLayerSettings
{
  Q_OBJECT

public:
  explicit ImageLayerSettings(QWidget* parent);
  ~ImageLayerSettings() override;

  /// Shows the layer (observed); a null layer leaves the controls as they are.
  void setLayer(osgEarth::ImageLayer* layer);

public slots:
  /// Shows the layer's visibility, when it is the layer shown.
  void updateVisible(osgEarth::ImageLayer* layer);
  /// Shows the layer's opacity, when it is the layer shown.
  void updateOpacity(osgEarth::ImageLayer* layer);

private slots:
  void setOpacity_(double percent);
  void setAltitude_(double metres);
  void setMinVisRange_(double metres);
  void setMaxVisRange_(double metres);

private:
  /// The image layer shown; null when none is.
  osgEarth::ImageLayer* image_() const;

  UTILS::SliderSpinBox* opacitySliderSpin_;
  QDoubleSpinBox* altitudeSpinBox_;
  QDoubleSpinBox* minRangeSpin_;
  QDoubleSpinBox* maxRangeSpin_;
};

} }
