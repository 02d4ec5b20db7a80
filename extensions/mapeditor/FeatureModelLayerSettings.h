#pragma once

#include "extensions/mapeditor/VisibleLayerSettings.h"

class QComboBox;
class QDoubleSpinBox;
namespace kelQt { class ColorWidget; }
namespace osgEarth { class FeatureModelLayer; class LineSymbol; }
namespace UTILS { class SliderSpinBox; }

namespace Orvane { namespace MapEditor {

/**
 * The details panel of one feature-model layer: besides visibility, name, location and driver, its
 * opacity and the stroke of its lines (colour, width, style). A stroke change makes the layer draw its
 * features again.
 */
class FeatureModelLayerSettings : public VisibleLayerSettings
{
  Q_OBJECT

public:
  explicit FeatureModelLayerSettings(QWidget* parent);
  ~FeatureModelLayerSettings() override;

  /// Shows the layer (observed); a null layer leaves the controls as they are.
  void setLayer(osgEarth::FeatureModelLayer* layer);

public slots:
  /// Shows the layer's visibility, when it is the layer shown.
  void updateVisible(osgEarth::FeatureModelLayer* layer);
  /// Shows the layer's opacity, when it is the layer shown.
  void updateOpacity(osgEarth::FeatureModelLayer* layer);

private slots:
  void setOpacity_(double percent);
  void setLineColor_(const QColor& color);
  void setLineWidth_(double pixels);
  void setLineStyle_(int style);

private:
  osgEarth::FeatureModelLayer* feature_() const;
  /// The stroke of the shown layer's default style, made when it has none; null without a layer.
  osgEarth::LineSymbol* line_() const;

  UTILS::SliderSpinBox* opacitySliderSpin_;
  kelQt::ColorWidget* lineColorWidget_;
  QDoubleSpinBox* lineWidthSpinBox_;
  QComboBox* lineStyleComboBox_;
};

} }
