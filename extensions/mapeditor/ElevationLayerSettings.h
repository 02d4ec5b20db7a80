#pragma once

#include <memory>
#include <QLocale>
#include "extensions/mapeditor/VisibleLayerSettings.h"

namespace osgEarth { class ElevationLayer; }

namespace Orvane { namespace MapEditor {

class Ui_ElevationLayerSettings;

/**
 * The details panel of one elevation layer: besides visibility, name, location and driver, its minimum
 * valid value and its vertical datum, each applied by its own button, as either makes the terrain be
 * built again, its periodic refresh and its driver settings.
 */
class ElevationLayerSettings : public VisibleLayerSettings
{
  Q_OBJECT

public:
  explicit ElevationLayerSettings(QWidget* parent);
  ~ElevationLayerSettings() override;

  /// Shows the layer (observed); a null layer leaves the controls as they are. What the layer throws is
  /// reported at error severity and ends the showing; the controls keep what was shown by then.
  void setLayer(osgEarth::ElevationLayer* layer);

public slots:
  /// Shows the layer's visibility, when it is the layer shown.
  void updateVisible(osgEarth::ElevationLayer* layer);

private slots:
  /// Gives the layer the value entered, or -32000 when the field holds no number.
  void applyMinValidValue_();
  /// Gives the layer the datum chosen; "N/A" clears it.
  void applyVerticalDatum_();

private:
  /// Shows the wait cursor while the terrain takes the change.
  void applyVisible_(osgEarth::VisibleLayer& layer, bool visible) override;
  osgEarth::ElevationLayer* elevation_() const;
  /// Shows what the layer, whose status is not an error, reads from its source: location, driver, minimum
  /// valid value, driver settings and vertical datum.
  void showLayerValues_(const osgEarth::ElevationLayer& layer);
  /// How the minimum valid value is written in its field, shown and read alike: in the field's
  /// locale, without group separators.
  QLocale numberLocale_() const;

  std::unique_ptr<Ui_ElevationLayerSettings> ui_;
};

} }
