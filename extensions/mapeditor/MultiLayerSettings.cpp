/*
 * Sums up the visibility of a set of layers in one check box and applies a click on it to them.
 * setLayers stores observers, and both the summary and the click lock each one first, so a layer
 * deleted meanwhile is passed over. The summary is recomputed when the layers are replaced and
 * when the time control switches its current layer.
 */
#include "extensions/mapeditor/MultiLayerSettings.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <osgEarth/ElevationLayer>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/SimpleOceanLayer>
#include <osgEarthTriton/TritonLayer>
#include "qttoolkit/view/TimestampedLayerManager.h"
#include "ui_MultiLayerSettings.h"

namespace Orvane { namespace MapEditor {

namespace {

bool isOcean(const osgEarth::Layer* layer)
{
  return dynamic_cast<const osgEarth::SimpleOceanLayer*>(layer) || dynamic_cast<const osgEarth::Triton::TritonLayer*>(layer);
}

}

MultiLayerSettings::MultiLayerSettings(kelQt::TimestampedLayerManager& timedLayers, QWidget* parent)
  : QWidget(parent),
    ui_(std::make_unique<Ui_MultiLayerSettings>()),
    timedLayers_(timedLayers)
{
  ui_->setupUi(this);
  // clicked comes from the user alone, not from setCheckState or setChecked, so updating the box
  // does not show or hide layers.
  connect(ui_->visibleCheck, &QCheckBox::clicked, this, &MultiLayerSettings::setVisible_);
  connect(&timedLayers_, &kelQt::TimestampedLayerManager::currentTimedLayerChanged,
    this, &MultiLayerSettings::updateVisibleCheck_);
}

MultiLayerSettings::~MultiLayerSettings() = default;

void MultiLayerSettings::setLayers(const QList<osgEarth::Layer*>& layers)
{
  layers_.clear();
  for (osgEarth::Layer* layer : layers)
    layers_.append(osg::observer_ptr<osgEarth::Layer>(layer));
  updateVisibleCheck_();
}

bool MultiLayerSettings::layerIsTimedAndInactive_(osgEarth::Layer* layer) const
{
  const auto* image = dynamic_cast<const osgEarth::ImageLayer*>(layer);
  // Without a time group the layer is never inactive; with one, it is inactive unless it is the
  // group's current layer.
  return image && timedLayers_.layerIsTimed(image)
    && timedLayers_.getCurrentTimedLayer(timedLayers_.getLayerTimeGroup(image)) != image;
}

bool MultiLayerSettings::layerVisible_(osgEarth::Layer* layer) const
{
  const bool counted = dynamic_cast<osgEarth::FeatureModelLayer*>(layer) || dynamic_cast<osgEarth::TileLayer*>(layer)
    || isOcean(layer);
  // The cast is unchecked and relies on the type tests above, which short-circuit it for other
  // kinds.
  return counted && static_cast<osgEarth::VisibleLayer*>(layer)->getVisible();
}

void MultiLayerSettings::layerSetVisible_(osgEarth::Layer* layer, bool visible) const
{
  if (isOcean(layer))
    static_cast<osgEarth::VisibleLayer*>(layer)->setVisible(visible);
  else if (auto* image = dynamic_cast<osgEarth::ImageLayer*>(layer))
  {
    if (image->getVisible() == visible || layerIsTimedAndInactive_(image))
      return;
    // A hidden image layer is closed, so it has to be opened again before it is shown.
    if (visible && !image->isOpen())
      image->open();
    else if (!visible)
      image->close();
    image->setVisible(visible);
  }
  else if (dynamic_cast<osgEarth::FeatureModelLayer*>(layer) || dynamic_cast<osgEarth::ElevationLayer*>(layer))
  {
    auto* shown = static_cast<osgEarth::VisibleLayer*>(layer);
    if (shown->getVisible() != visible)
      shown->setVisible(visible);
  }
}

void MultiLayerSettings::updateVisibleCheck_()
{
  // One visible and one hidden layer leave allVisible false and anyVisible true, hence partly
  // checked. Skipped layers touch neither flag, so if all are skipped the box ends up checked.
  bool allVisible = true;
  bool anyVisible = false;
  for (const osg::observer_ptr<osgEarth::Layer>& entry : layers_)
  {
    osg::ref_ptr<osgEarth::Layer> layer;
    if (!entry.lock(layer) || layerIsTimedAndInactive_(layer.get()))
      continue;
    if (layerVisible_(layer.get()))
      anyVisible = true;
    else
      allVisible = false;
  }
  const QSignalBlocker blocker(ui_->visibleCheck);
  ui_->visibleCheck->setEnabled(!layers_.isEmpty());
  if (!layers_.isEmpty())
    ui_->visibleCheck->setCheckState(allVisible ? Qt::Checked : anyVisible ? Qt::PartiallyChecked : Qt::Unchecked);
}

void MultiLayerSettings::setVisible_(bool visible)
{
  for (const osg::observer_ptr<osgEarth::Layer>& entry : layers_)
  {
    osg::ref_ptr<osgEarth::Layer> layer;
    if (entry.lock(layer))
      layerSetVisible_(layer.get(), visible);
  }
  // Once the box has been partly checked, Qt lets clicks cycle through three states, so a click on
  // an unchecked box lands on partly checked; setChecked(true) makes that fully checked.
  const QSignalBlocker blocker(ui_->visibleCheck);
  ui_->visibleCheck->setChecked(visible);
}

} }
