/*
 * Moves values both ways between a form's widgets and one osgEarth layer. A derived panel first
 * binds its widgets, then calls showLayer_ to set the layer, then the other show functions. User
 * edits arrive in the private slots, which ask shown_ for the layer and do nothing once it is
 * gone. The show functions write to widgets under a signal blocker where a change would otherwise
 * run back into a slot and rewrite the layer.
 */
#include "extensions/mapeditor/VisibleLayerSettings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <osgEarth/VisibleLayer>
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/SliderSpinBox.h"

namespace Orvane { namespace MapEditor {

VisibleLayerSettings::VisibleLayerSettings(QWidget* parent)
  : QWidget(parent)
{
}

VisibleLayerSettings::~VisibleLayerSettings() = default;

void VisibleLayerSettings::bindVisibleAndName_(QCheckBox* visibleCheck, QLineEdit* nameEdit, const QString& visibleBody,
  const QString& nameBody)
{
  visibleCheck_ = visibleCheck;
  nameEdit_ = nameEdit;
  visibleCheck_->setToolTip(kelQt::formatTooltip(QObject::tr("Visible"), visibleBody));
  nameEdit_->setToolTip(kelQt::formatTooltip(tr("Name"), nameBody));
  connect(visibleCheck_, &QCheckBox::toggled, this, &VisibleLayerSettings::setVisible_);
  // textEdited, unlike textChanged, is not emitted by setText, so showing a name does not count as
  // a rename.
  connect(nameEdit_, &QLineEdit::textEdited, this, &VisibleLayerSettings::setName_);
}

void VisibleLayerSettings::bindSource_(QLineEdit* locationEdit, QLineEdit* driverEdit, const QString& locationBody)
{
  locationEdit_ = locationEdit;
  driverEdit_ = driverEdit;
  locationEdit_->setToolTip(kelQt::formatTooltip(tr("Location"), locationBody));
  driverEdit_->setToolTip(kelQt::formatTooltip(tr("Driver"), tr("The driver type for this layer.")));
}

void VisibleLayerSettings::bindOpacity_(UTILS::SliderSpinBox* opacitySliderSpin, const QString& body)
{
  opacitySliderSpin_ = opacitySliderSpin;
  opacitySliderSpin_->setToolTip(kelQt::formatTooltip(tr("Opacity"), body));
  connect(opacitySliderSpin_, &UTILS::SliderSpinBox::valueChanged, this, &VisibleLayerSettings::setOpacity_);
}

void VisibleLayerSettings::bindRefresh_(QCheckBox* refreshCheck, QSpinBox* refreshIntervalSpin)
{
  refreshCheck_ = refreshCheck;
  refreshIntervalSpin_ = refreshIntervalSpin;
  const QString tip = kelQt::formatTooltip(tr("Refresh Periodically"),
    tr("Periodically invalidate the layer data and fetch it again from the server.<p>Useful for weather layers in particular."));
  refreshCheck_->setToolTip(tip);
  refreshIntervalSpin_->setToolTip(tip);
  // clicked is not emitted by setChecked, so showRefresh_ can set the check box without a blocker.
  connect(refreshCheck_, &QCheckBox::clicked, this, &VisibleLayerSettings::applyPeriodicRefresh_);
  connect(refreshIntervalSpin_, qOverload<int>(&QSpinBox::valueChanged), this, &VisibleLayerSettings::applyPeriodicRefresh_);
}

void VisibleLayerSettings::showRefresh_(const osgEarth::VisibleLayer& layer)
{
  // Stays 0 when the layer has no such option, which shows as unchecked.
  int minutes = 0;
  layer.getConfig().get("refresh", minutes);
  const QSignalBlocker blocker(refreshIntervalSpin_);
  refreshCheck_->setChecked(minutes > 0);
  if (minutes > 0)
    refreshIntervalSpin_->setValue(minutes);
}

void VisibleLayerSettings::applyPeriodicRefresh_()
{
  osgEarth::VisibleLayer* layer = shown_();
  if (!layer)
    return;
  osgEarth::Config refresh;
  // Unchecked writes an explicit 0, which replaces an earlier interval in the merge: 15 minutes
  // checked gives "15", then unchecking gives "0".
  refresh.add("refresh", std::to_string(refreshCheck_->isChecked() ? refreshIntervalSpin_->value() : 0));
  static_cast<osgEarth::Layer*>(layer)->options().merge(osgEarth::ConfigOptions(refresh));
}

void VisibleLayerSettings::showLayer_(osgEarth::VisibleLayer* layer)
{
  // Set before showVisible_, which compares its argument with the observed layer.
  layer_ = layer;
  if (!layer)
    return;
  showVisible_(layer);
  const QSignalBlocker blocker(nameEdit_);
  nameEdit_->setText(QString::fromStdString(layer->getName()));
}

void VisibleLayerSettings::showSource_(const std::string& location)
{
  // Relies on showLayer_ having set the layer; without one the fields are emptied as for an error.
  const osgEarth::VisibleLayer* layer = shown_();
  const bool error = !layer || layer->getStatus().isError();
  locationEdit_->setText(error ? QString() : QString::fromStdString(location));
  driverEdit_->setText(error ? QString() : QString::fromStdString(layer->getConfigKey()));
}

osgEarth::VisibleLayer* VisibleLayerSettings::shown_(const osgEarth::VisibleLayer* layer) const
{
  // The observer pointer yields null once the layer is deleted.
  osgEarth::VisibleLayer* shown = layer_.get();
  return shown && (!layer || layer == shown) ? shown : nullptr;
}

void VisibleLayerSettings::showVisible_(const osgEarth::VisibleLayer* layer)
{
  // A null argument is caught here, since shown_ would take it to mean any layer.
  if (osgEarth::VisibleLayer* shown = layer ? shown_(layer) : nullptr)
  {
    const QSignalBlocker blocker(visibleCheck_);
    visibleCheck_->setChecked(shown->getVisible());
  }
}

void VisibleLayerSettings::showOpacity_(const osgEarth::VisibleLayer* layer)
{
  if (osgEarth::VisibleLayer* shown = layer ? shown_(layer) : nullptr)
  {
    // Unblocked, the slider would send the cut value back through setOpacity_: an opacity of 0.129
    // shows as 12 and would become 0.12.
    const QSignalBlocker blocker(opacitySliderSpin_);
    opacitySliderSpin_->setValue(static_cast<int>(shown->getOpacity() * 100.0f));
  }
}

// Called by setVisible_ only on a real change; a derived panel can override it to do more than
// switch the layer.
void VisibleLayerSettings::applyVisible_(osgEarth::VisibleLayer& layer, bool visible)
{
  layer.setVisible(visible);
}

void VisibleLayerSettings::setVisible_(bool visible)
{
  osgEarth::VisibleLayer* layer = shown_();
  if (layer && layer->getVisible() != visible)
    applyVisible_(*layer, visible);
}

void VisibleLayerSettings::setName_(const QString& name)
{
  osgEarth::VisibleLayer* layer = shown_();
  if (layer && layer->getName() != name.toStdString())
  {
    layer->setName(name.toStdString());
    emit layerNameChanged();
  }
}

void VisibleLayerSettings::setOpacity_(double percent)
{
  osgEarth::VisibleLayer* layer = shown_();
  // 75 percent becomes 0.75, converted to float first so that the comparison is between like
  // values.
  const float opacity = static_cast<float>(percent * 0.01);
  if (layer && layer->getOpacity() != opacity)
    layer->setOpacity(opacity);
}

} }
