#pragma once

#include <QWidget>
#include <osg/observer_ptr>

class QCheckBox;
class QFormLayout;
class QLineEdit;
namespace osgEarth { class VisibleLayer; }

namespace Orvane { namespace MapEditor {

/**
 * What every layer's details panel shows first: the "Visible" check box, then a form with the layer's
 * name (editable), location and driver. Changes go straight into the live layer, which the panel
 * observes; it keeps no copy of a layer value. Subclasses add their rows to the form.
 */
class VisibleLayerSettings : public QWidget
{
  Q_OBJECT

public:
  /// The tool tips name the kind of layer: "image", "elevation", ...
  VisibleLayerSettings(QWidget* parent, const QString& objectName, const QString& visibleBody, const QString& nameBody,
    const QString& locationBody);
  ~VisibleLayerSettings() override;

signals:
  /// The user renamed the layer.
  void layerNameChanged();

protected:
  /// Observes the layer and shows its visibility, name, location and driver; null only unbinds.
  void showLayer_(osgEarth::VisibleLayer* layer);
  /// The layer shown, when it is the argument (or any, for null) and still alive; else null.
  osgEarth::VisibleLayer* shown_(const osgEarth::VisibleLayer* layer = nullptr) const;
  /// Shows the layer's visibility without writing it back, when it is the layer shown.
  void showVisible_(const osgEarth::VisibleLayer* layer);

  QFormLayout* form_;

private slots:
  void setVisible_(bool visible);
  void setName_(const QString& name);

private:
  osg::observer_ptr<osgEarth::VisibleLayer> layer_;
  QCheckBox* visibleCheck_;
  QLineEdit* nameEdit_;
  QLineEdit* locationEdit_;
  QLineEdit* driverEdit_;
};

} }
