#pragma once

#include <memory>
#include "extensions/mapeditor/VisibleLayerSettings.h"

namespace Orvane { namespace MapEditor {

class Ui_OtherLayerSettings;

/// The details panel of one visible layer of another kind than image, elevation or feature model (an
/// ocean, ...): its visibility, name and opacity.
class OtherLayerSettings : public VisibleLayerSettings
{
  Q_OBJECT

public:
  explicit OtherLayerSettings(QWidget* parent);
  ~OtherLayerSettings() override;

  /// Shows the layer (observed); a null layer leaves the controls as they are.
  void setLayer(osgEarth::VisibleLayer* layer);

public slots:
  /// Shows the layer's visibility, when it is the layer shown.
  void updateVisible(osgEarth::VisibleLayer* layer);
  /// Shows the layer's opacity, when it is the layer shown.
  void updateOpacity(osgEarth::VisibleLayer* layer);

private:
  std::unique_ptr<Ui_OtherLayerSettings> ui_;
};

} }
