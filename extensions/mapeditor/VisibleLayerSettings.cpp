#include "extensions/mapeditor/VisibleLayerSettings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <osgEarth/VisibleLayer>
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/SliderSpinBox.h"
#include "ui_VisibleLayerSettings.h"

namespace Orvane { namespace MapEditor {

VisibleLayerSettings::VisibleLayerSettings(QWidget* parent, const QString& objectName, const QString& visibleBody,
  const QString& nameBody, const QString& locationBody)
  : QWidget(parent),
    ui_(std::make_unique<Ui_VisibleLayerSettings>())
{
  setObjectName(objectName);
  ui_->setupUi(this);
  form_ = ui_->formLayout;
  visibleCheck_ = ui_->visibleCheck;
  if (locationBody.isEmpty())
  {
    // A layer read from no file or server has no location and driver rows; removing a row deletes
    // its label and field.
    form_->removeRow(ui_->locationEdit);
    form_->removeRow(ui_->driverEdit);
    ui_->locationLabel = ui_->driverLabel = nullptr;
    ui_->locationEdit = ui_->driverEdit = nullptr;
  }
  else
  {
    ui_->locationEdit->setToolTip(kelQt::formatTooltip(tr("Location"), locationBody));
    ui_->driverEdit->setToolTip(kelQt::formatTooltip(tr("Driver"), tr("The driver type for this layer.")));
  }

  visibleCheck_->setToolTip(kelQt::formatTooltip(QObject::tr("Visible"), visibleBody));
  ui_->nameEdit->setToolTip(kelQt::formatTooltip(tr("Name"), nameBody));
  connect(visibleCheck_, &QCheckBox::toggled, this, &VisibleLayerSettings::setVisible_);
  connect(ui_->nameEdit, &QLineEdit::textEdited, this, &VisibleLayerSettings::setName_);
}

VisibleLayerSettings::~VisibleLayerSettings() = default;

UTILS::SliderSpinBox* VisibleLayerSettings::addOpacityRow_(const QString& body)
{
  opacitySliderSpin_ = new UTILS::SliderSpinBox(this);
  opacitySliderSpin_->setObjectName(QStringLiteral("opacitySliderSpin"));
  opacitySliderSpin_->setRange(0.0, 100.0);
  opacitySliderSpin_->setSingleStep(1.0);
  opacitySliderSpin_->setDecimals(0);
  opacitySliderSpin_->setValue(100.0);
  opacitySliderSpin_->setSuffix(QStringLiteral(" %"));
  opacitySliderSpin_->setToolTip(kelQt::formatTooltip(tr("Opacity"), body));
  form_->addRow(tr("Opacity:"), opacitySliderSpin_);
  connect(opacitySliderSpin_, &UTILS::SliderSpinBox::valueChanged, this, &VisibleLayerSettings::setOpacity_);
  return opacitySliderSpin_;
}

void VisibleLayerSettings::addRefreshRow_()
{
  refreshCheck_ = new QCheckBox(tr("Refresh Periodically"), this);
  refreshCheck_->setObjectName(QStringLiteral("refreshCheck"));
  refreshIntervalSpin_ = new QSpinBox(this);
  refreshIntervalSpin_->setObjectName(QStringLiteral("refreshIntervalSpin"));
  refreshIntervalSpin_->setRange(1, 99);
  refreshIntervalSpin_->setValue(15);
  refreshIntervalSpin_->setSuffix(tr(" minute(s)"));
  refreshIntervalSpin_->setEnabled(false);
  form_->addRow(refreshCheck_, refreshIntervalSpin_);
  const QString tip = kelQt::formatTooltip(tr("Refresh Periodically"),
    tr("Periodically invalidate the layer data and fetch it again from the server.<p>Useful for weather layers in particular."));
  refreshCheck_->setToolTip(tip);
  refreshIntervalSpin_->setToolTip(tip);
  connect(refreshCheck_, &QCheckBox::toggled, refreshIntervalSpin_, &QSpinBox::setEnabled);
  connect(refreshCheck_, &QCheckBox::clicked, this, &VisibleLayerSettings::applyPeriodicRefresh_);
  connect(refreshIntervalSpin_, qOverload<int>(&QSpinBox::valueChanged), this, &VisibleLayerSettings::applyPeriodicRefresh_);
}

void VisibleLayerSettings::showRefresh_(const osgEarth::VisibleLayer& layer)
{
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
  refresh.add("refresh", std::to_string(refreshCheck_->isChecked() ? refreshIntervalSpin_->value() : 0));
  static_cast<osgEarth::Layer*>(layer)->options().merge(osgEarth::ConfigOptions(refresh));
}

void VisibleLayerSettings::addSection_(QWidget* section)
{
  ui_->verticalLayout->insertWidget(ui_->verticalLayout->indexOf(ui_->verticalSpacer), section);
}

QTextEdit* VisibleLayerSettings::addDriverSettings_(const char* name, const QString& title, const QString& body)
{
  auto* group = new QGroupBox(tr("Driver Settings"), this);
  group->setObjectName(QStringLiteral("profileGroup"));
  group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto* text = new QTextEdit(group);
  text->setObjectName(QLatin1String(name));
  text->setReadOnly(true);
  text->setMinimumHeight(120);
  text->setLineWrapMode(QTextEdit::NoWrap);
  text->setUndoRedoEnabled(false);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text->setToolTip(kelQt::formatTooltip(title, body));
  (new QVBoxLayout(group))->addWidget(text);
  addSection_(group);
  return text;
}

void VisibleLayerSettings::showLayer_(osgEarth::VisibleLayer* layer)
{
  layer_ = layer;
  if (!layer)
    return;
  showVisible_(layer);
  const QSignalBlocker blocker(ui_->nameEdit);
  ui_->nameEdit->setText(QString::fromStdString(layer->getName()));
}

void VisibleLayerSettings::showSource_(const std::string& location)
{
  const osgEarth::VisibleLayer* layer = shown_();
  const bool error = !layer || layer->getStatus().isError();
  ui_->locationEdit->setText(error ? QString() : QString::fromStdString(location));
  ui_->driverEdit->setText(error ? QString() : QString::fromStdString(layer->getConfigKey()));
}

osgEarth::VisibleLayer* VisibleLayerSettings::shown_(const osgEarth::VisibleLayer* layer) const
{
  osgEarth::VisibleLayer* shown = layer_.get();
  return shown && (!layer || layer == shown) ? shown : nullptr;
}

void VisibleLayerSettings::showVisible_(const osgEarth::VisibleLayer* layer)
{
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
    const QSignalBlocker blocker(opacitySliderSpin_);
    opacitySliderSpin_->setValue(static_cast<int>(shown->getOpacity() * 100.0f));
  }
}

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
  const float opacity = static_cast<float>(percent * 0.01);
  if (layer && layer->getOpacity() != opacity)
    layer->setOpacity(opacity);
}

} }
