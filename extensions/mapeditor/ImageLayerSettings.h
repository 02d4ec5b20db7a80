#pragma once

#include <QWidget>
#include <osg/observer_ptr>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
namespace osgEarth { class ImageLayer; }
namespace UTILS { class SliderSpinBox; }

namespace Orvane { namespace MapEditor {

/**
 * The details panel of one image layer: its name, location and driver, and its visibility, opacity,
 * altitude and visible range. Every change goes straight into the live layer; the panel keeps no copy of
 * a layer value, and its update slots mirror changes made elsewhere without writing them back.
 */
class ImageLayerSettings : public QWidget
{
  Q_OBJECT

public:
  explicit ImageLayerSettings(QWidget* parent);
  ~ImageLayerSettings() override;

  /// Shows the layer (observed); a null layer leaves the controls as they are.
  void setLayer(osgEarth::ImageLayer* layer);

signals:
  /// The user renamed the layer.
  void layerNameChanged();

public slots:
  /// Shows the layer's visibility, when it is the layer shown.
  void updateVisible(osgEarth::ImageLayer* layer);
  /// Shows the layer's opacity, when it is the layer shown.
  void updateOpacity(osgEarth::ImageLayer* layer);

private slots:
  void setVisible_(bool visible);
  void setName_(const QString& name);
  void setOpacity_(double percent);
  void setAltitude_(double metres);
  void setMinVisRange_(double metres);
  void setMaxVisRange_(double metres);

private:
  /// The layer shown, when it is the argument (or any, for null) and still alive; else null.
  osgEarth::ImageLayer* shown_(const osgEarth::ImageLayer* layer = nullptr) const;

  osg::observer_ptr<osgEarth::ImageLayer> layer_;
  QCheckBox* visibleCheck_;
  QLineEdit* nameEdit_;
  QLineEdit* locationEdit_;
  QLineEdit* driverEdit_;
  UTILS::SliderSpinBox* opacitySliderSpin_;
  QDoubleSpinBox* altitudeSpinBox_;
  QDoubleSpinBox* minRangeSpin_;
  QDoubleSpinBox* maxRangeSpin_;
};

} }
