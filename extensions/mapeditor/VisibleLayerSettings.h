#pragma once

#include <memory>
#include <string>
#include <QWidget>
#include <osg/observer_ptr>

class QCheckBox;
class QFormLayout;
class QSpinBox;
class QTextEdit;
namespace osgEarth { class VisibleLayer; }
namespace UTILS { class SliderSpinBox; }

namespace Orvane { namespace MapEditor {

class Ui_VisibleLayerSettings;

/**
 * What every layer's details panel shows first: the "Visible" check box, then a form with the layer's
 * name (editable) and, for layers read from a file or a server, their location and driver. Changes go
 * straight into the live layer, which the panel observes; it keeps no copy of a layer value.
 * Subclasses add their rows to the form.
 */
class VisibleLayerSettings : public QWidget
{
  Q_OBJECT

public:
  /// The tool tips name the kind of layer: "image", "elevation", ...; without a location body the
  /// panel has no location and driver rows.
  VisibleLayerSettings(QWidget* parent, const QString& objectName, const QString& visibleBody, const QString& nameBody,
    const QString& locationBody = QString());
  ~VisibleLayerSettings() override;

signals:
  /// The user renamed the layer.
  void layerNameChanged();

protected:
  /// Observes the layer and shows its visibility and name; null only unbinds.
  void showLayer_(osgEarth::VisibleLayer* layer);
  /// Shows the location and the layer's driver, both empty for a layer whose status is an error.
  void showSource_(const std::string& location);
  /// The layer shown, when it is the argument (or any, for null) and still alive; else null.
  osgEarth::VisibleLayer* shown_(const osgEarth::VisibleLayer* layer = nullptr) const;
  /// Shows the layer's visibility without writing it back, when it is the layer shown.
  void showVisible_(const osgEarth::VisibleLayer* layer);
  /// Adds the "Opacity:" row, 0 to 100 %, which sets the shown layer's opacity.
  UTILS::SliderSpinBox* addOpacityRow_(const QString& body);
  /// Shows the layer's opacity in whole percent, cut, without writing it back, when it is the layer shown.
  void showOpacity_(const osgEarth::VisibleLayer* layer);
  /// Shows or hides the layer, whose visibility differs from the wanted one.
  virtual void applyVisible_(osgEarth::VisibleLayer& layer, bool visible);
  /// Adds the "Refresh Periodically" row, whose interval (1 to 99 minutes) goes into the shown layer's
  /// "refresh" option; 0 when unchecked.
  void addRefreshRow_();
  /// Shows the layer's "refresh" option: checked with its minutes when above 0, else unchecked with the
  /// interval kept; writes nothing back.
  void showRefresh_(const osgEarth::VisibleLayer& layer);
  /// Adds a section below the form.
  void addSection_(QWidget* section);
  /// Adds the "Driver Settings" section: a read-only rich-text box of the given name.
  QTextEdit* addDriverSettings_(const char* name, const QString& title, const QString& body);

  /// The form's rows and its check box, to which subclasses add and which they adjust.
  QFormLayout* form_;
  QCheckBox* visibleCheck_;

private slots:
  void setVisible_(bool visible);
  void setName_(const QString& name);
  void setOpacity_(double percent);
  void applyPeriodicRefresh_();

private:
  std::unique_ptr<Ui_VisibleLayerSettings> ui_;
  osg::observer_ptr<osgEarth::VisibleLayer> layer_;
  UTILS::SliderSpinBox* opacitySliderSpin_ = nullptr;
  QCheckBox* refreshCheck_ = nullptr;
  QSpinBox* refreshIntervalSpin_ = nullptr;
};

} }
