#pragma once

#include <memory>
#include "extensions/mapeditor/VisibleLayerSettings.h"

class QTimer;
namespace osgEarth { class FeatureModelLayer; class LineSymbol; }

namespace Orvane { namespace MapEditor {

class Ui_FeatureModelLayerSettings;

/**
 * The details panel of one feature-model layer: besides visibility, name, location and driver, its
 * opacity, its rendering options (lighting, backface culling, alpha blending), its cache policy and the
 * stroke of its lines (colour, width, style). An option or stroke change makes the layer draw its
 * features again; the width, which changes with every keystroke, only once it has rested for a second.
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
  void setLighting_(bool on);
  void setBackfaceCulling_(bool on);
  void setAlphaBlending_(bool on);
  void setLineColor_(const QColor& color);
  /// Restarts the wait before the width is applied.
  void updateLineWidth_();
  void setLineWidth_();
  void setLineStyle_(int style);

private:
  osgEarth::FeatureModelLayer* feature_() const;
  /// The stroke of the shown layer's default style, made when it has none; null without a layer.
  osgEarth::LineSymbol* line_() const;
  /// Shows the layer's cache policy and its maximum age.
  void showCache_(const osgEarth::FeatureModelLayer& layer);

  std::unique_ptr<Ui_FeatureModelLayerSettings> ui_;
  QTimer* lineWidthTimer_;
};

} }
