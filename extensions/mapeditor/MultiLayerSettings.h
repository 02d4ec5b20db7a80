#pragma once

#include <memory>
#include <QList>
#include <QWidget>
#include <osg/observer_ptr>

namespace kelQt { class TimestampedLayerManager; }
namespace osgEarth { class Layer; }

namespace Orvane { namespace MapEditor {

class Ui_MultiLayerSettings;

/**
 * The details panel of several selected layers: one tri-state "Visible" check box that sums up their
 * visibility and shows or hides them all. A time-controlled image layer that its time group does not
 * show at present neither counts nor changes: the time control owns its visibility.
 */
class MultiLayerSettings : public QWidget
{
  Q_OBJECT

public:
  MultiLayerSettings(kelQt::TimestampedLayerManager& timedLayers, QWidget* parent);
  ~MultiLayerSettings() override;

  /// Shows the layers (observed, in order; a null one is skipped); none disables the check box.
  void setLayers(const QList<osgEarth::Layer*>& layers);

private slots:
  /// Shows or hides every layer still alive, then shows the box checked or unchecked.
  void setVisible_(bool visible);
  /// Checked when every counted layer is visible, partly when some are, else unchecked.
  void updateVisibleCheck_();

private:
  /// Whether the layer counts as visible; layers of other kinds count as hidden.
  bool layerVisible_(osgEarth::Layer* layer) const;
  /// Whether the layer is a time-controlled image layer that its time group does not show now.
  bool layerIsTimedAndInactive_(osgEarth::Layer* layer) const;
  /// Shows or hides the layer as its kind allows; other kinds are left alone.
  void layerSetVisible_(osgEarth::Layer* layer, bool visible) const;

  std::unique_ptr<Ui_MultiLayerSettings> ui_;
  QList<osg::observer_ptr<osgEarth::Layer>> layers_;
  kelQt::TimestampedLayerManager& timedLayers_;
};

} }
