#include "extensions/mapeditor/ImageLayerSettings.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSignalBlocker>
#include <osgEarth/ImageLayer>
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/SliderSpinBox.h"

namespace Orvane { namespace MapEditor {

namespace {

/// A distance in metres from 0 to 100000000 m in steps of 1000 m.
QDoubleSpinBox* metresSpin(QWidget* parent, const char* name)
{
  auto* spin = new QDoubleSpinBox(parent);
  spin->setObjectName(QLatin1String(name));
  spin->setRange(0.0, 100000000.0);
  spin->setSingleStep(1000.0);
  spin->setDecimals(2);
  spin->setSuffix(QStringLiteral(" m"));
  return spin;
}

}

ImageLayerSettings::ImageLayerSettings(QWidget* parent)
  : VisibleLayerSettings(parent, QStringLiteral("ImageLayerSettings"),
      QObject::tr("Toggles the visibility of the selected image layer."),
      tr("Set the name of the selected image layer.<p>Used to identify the layer in the Map Editor layer list."),
      tr("The filename or URL of the image layer.")),
    opacitySliderSpin_(new UTILS::SliderSpinBox(this)),
    altitudeSpinBox_(metresSpin(this, "altitudeSpinBox")),
    minRangeSpin_(metresSpin(this, "minRangeSpin")),
    maxRangeSpin_(metresSpin(this, "maxRangeSpin"))
{
  opacitySliderSpin_->setObjectName(QStringLiteral("opacitySliderSpin"));
  opacitySliderSpin_->setRange(0.0, 100.0);
  opacitySliderSpin_->setSingleStep(1.0);
  opacitySliderSpin_->setDecimals(0);
  opacitySliderSpin_->setValue(100.0);
  opacitySliderSpin_->setSuffix(QStringLiteral(" %"));
  form_->addRow(tr("Opacity:"), opacitySliderSpin_);
  form_->addRow(tr("Altitude:"), altitudeSpinBox_);
  form_->addRow(tr("Min Visible Range:"), minRangeSpin_);
  form_->addRow(tr("Max Visible Range:"), maxRangeSpin_);

  opacitySliderSpin_->setToolTip(kelQt::formatTooltip(tr("Opacity"), tr("Set the opacity of the selected image layer.<p>A value of 100 is opaque, a value of 0 is transparent.<p>Only certain image formats, such as PNG, support transparency.")));
  altitudeSpinBox_->setToolTip(kelQt::formatTooltip(tr("Altitude"), tr("Set the altitude of the image layer in meters above Mean Sea Level.")));
  minRangeSpin_->setToolTip(kelQt::formatTooltip(tr("Min Visible Range"), tr("Set the minimum eye range in meters at which this layer is visible.")));
  maxRangeSpin_->setToolTip(kelQt::formatTooltip(tr("Max Visible Range"), tr("Set the maximum eye range in meters at which this layer is visible.")));

  connect(opacitySliderSpin_, SIGNAL(valueChanged(double)), this, SLOT(setOpacity_(double)));
  connect(altitudeSpinBox_, SIGNAL(valueChanged(double)), this, SLOT(setAltitude_(double)));
  connect(minRangeSpin_, SIGNAL(valueChanged(double)), this, SLOT(setMinVisRange_(double)));
  connect(maxRangeSpin_, SIGNAL(valueChanged(double)), this, SLOT(setMaxVisRange_(double)));
}

ImageLayerSettings::~ImageLayerSettings() = default;

void ImageLayerSettings::setLayer(osgEarth::ImageLayer* layer)
{
  showLayer_(layer);
  if (!layer)
    return;
  // Showing the layer's values writes nothing back to it.
  const QSignalBlocker opacity(opacitySliderSpin_);
  const QSignalBlocker altitude(altitudeSpinBox_);
  const QSignalBlocker minRange(minRangeSpin_);
  const QSignalBlocker maxRange(maxRangeSpin_);
  opacitySliderSpin_->setValue(layer->getOpacity() * 100.0);
  altitudeSpinBox_->setValue(layer->getAltitude().as(osgEarth::Units::METERS));
  minRangeSpin_->setValue(layer->getMinVisibleRange());
  maxRangeSpin_->setValue(layer->getMaxVisibleRange());
}

osgEarth::ImageLayer* ImageLayerSettings::image_() const
{
  return static_cast<osgEarth::ImageLayer*>(shown_());
}

void ImageLayerSettings::updateVisible(osgEarth::ImageLayer* layer)
{
  showVisible_(layer);
}

void ImageLayerSettings::updateOpacity(osgEarth::ImageLayer* layer)
{
  if (osgEarth::ImageLayer* shown = layer && shown_(layer) ? image_() : nullptr)
  {
    const QSignalBlocker blocker(opacitySliderSpin_);
    opacitySliderSpin_->setValue(shown->getOpacity() * 100.0);
  }
}

void ImageLayerSettings::setOpacity_(double percent)
{
  if (osgEarth::ImageLayer* layer = image_())
    layer->setOpacity(static_cast<float>(percent / 100.0));
}

void ImageLayerSettings::setAltitude_(double metres)
{
  if (osgEarth::ImageLayer* layer = image_())
    layer->setAltitude(osgEarth::Distance(metres, osgEarth::Units::METERS));
}

void ImageLayerSettings::setMinVisRange_(double metres)
{
  if (osgEarth::ImageLayer* layer = image_())
    layer->setMinVisibleRange(static_cast<float>(metres));
}

void ImageLayerSettings::setMaxVisRange_(double metres)
{
  if (osgEarth::ImageLayer* layer = image_())
    layer->setMaxVisibleRange(static_cast<float>(metres));
}

} }
