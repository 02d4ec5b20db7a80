#pragma once

#include <string>
#include <QWidget>
#include <osg/observer_ptr>

class QCheckBox;
class QLineEdit;
class QSpinBox;
namespace osgEarth { class VisibleLayer; }
namespace UTILS { class SliderSpinBox; }

namespace Orvane { namespace MapEditor {

/**
 * What the layers' details panels do alike, on the controls of each panel's own form: the "Visible"
 * check box, the editable name and, where the form has them, the read-only location and driver, the
 * opacity and the periodic refresh. Changes go straight into the live layer, which the panel observes;
 * it keeps no copy of a layer value.
 */
class VisibleLayerSettings : public QWidget
{
  Q_OBJECT

public:
  ~VisibleLayerSettings() override;

signals:
  /// The user renamed the layer.
  void layerNameChanged();

protected:
  explicit VisibleLayerSettings(QWidget* parent);

  /// Ties the form's check box and name field to the layer shown; the tool tips' bodies name the kind of
  /// layer: "image", "elevation", ...
  void bindVisibleAndName_(QCheckBox* visibleCheck, QLineEdit* nameEdit, const QString& visibleBody,
    const QString& nameBody);
  /// Gives the form's read-only location and driver fields their tool tips; `showSource_` fills them.
  void bindSource_(QLineEdit* locationEdit, QLineEdit* driverEdit, const QString& locationBody);
  /// Ties the form's slider, 0 to 100 %, to the shown layer's opacity.
  void bindOpacity_(UTILS::SliderSpinBox* opacitySliderSpin, const QString& body);
  /// Ties the form's check box and interval (minutes) to the shown layer's "refresh" option; 0 when
  /// unchecked. The form itself enables the interval with the check box.
  void bindRefresh_(QCheckBox* refreshCheck, QSpinBox* refreshIntervalSpin);

  /// Observes the layer and shows its visibility and name; null only unbinds.
  void showLayer_(osgEarth::VisibleLayer* layer);
  /// Shows the location and the layer's driver, both empty for a layer whose status is an error.
  void showSource_(const std::string& location);
  /// The layer shown, when it is the argument (or any, for null) and still alive; else null.
  osgEarth::VisibleLayer* shown_(const osgEarth::VisibleLayer* layer = nullptr) const;
  /// Shows the layer's visibility without writing it back, when it is the layer shown.
  void showVisible_(const osgEarth::VisibleLayer* layer);
  /// Shows the layer's opacity in whole percent, cut, without writing it back, when it is the layer shown.
  void showOpacity_(const osgEarth::VisibleLayer* layer);
  /// Shows or hides the layer, whose visibility differs from the wanted one.
  virtual void applyVisible_(osgEarth::VisibleLayer& layer, bool visible);
  /// Shows the layer's "refresh" option: checked with its minutes when above 0, else unchecked with the
  /// interval kept; writes nothing back.
  void showRefresh_(const osgEarth::VisibleLayer& layer);

private slots:
  void setVisible_(bool visible);
  void setName_(const QString& name);
  void setOpacity_(double percent);
  void applyPeriodicRefresh_();

private:
  osg::observer_ptr<osgEarth::VisibleLayer> layer_;
  QCheckBox* visibleCheck_ = nullptr;
  QLineEdit* nameEdit_ = nullptr;
  QLineEdit* locationEdit_ = nullptr;
  QLineEdit* driverEdit_ = nullptr;
  UTILS::SliderSpinBox* opacitySliderSpin_ = nullptr;
  QCheckBox* refreshCheck_ = nullptr;
  QSpinBox* refreshIntervalSpin_ = nullptr;
};

} }
