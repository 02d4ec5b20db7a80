#include "extensions/mapeditor/VisibleLayerSettings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <osgEarth/VisibleLayer>
#include "qttoolkit/widgets/FormatTooltip.h"

namespace Orvane { namespace MapEditor {

VisibleLayerSettings::VisibleLayerSettings(QWidget* parent, const QString& objectName, const QString& visibleBody,
  const QString& nameBody, const QString& locationBody)
  : QWidget(parent),
    form_(new QFormLayout),
    visibleCheck_(new QCheckBox(tr("Visible"), this)),
    nameEdit_(new QLineEdit(this)),
    locationEdit_(new QLineEdit(this)),
    driverEdit_(new QLineEdit(this))
{
  setObjectName(objectName);
  visibleCheck_->setObjectName(QStringLiteral("visibleCheck"));
  visibleCheck_->setChecked(true);
  nameEdit_->setObjectName(QStringLiteral("nameEdit"));
  locationEdit_->setObjectName(QStringLiteral("locationEdit"));
  locationEdit_->setReadOnly(true);
  driverEdit_->setObjectName(QStringLiteral("driverEdit"));
  driverEdit_->setReadOnly(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(visibleCheck_);
  form_->addRow(tr("Name:"), nameEdit_);
  form_->addRow(tr("Location:"), locationEdit_);
  form_->addRow(tr("Driver:"), driverEdit_);
  layout->addLayout(form_);
  layout->addStretch();

  visibleCheck_->setToolTip(kelQt::formatTooltip(QObject::tr("Visible"), visibleBody));
  nameEdit_->setToolTip(kelQt::formatTooltip(tr("Name"), nameBody));
  locationEdit_->setToolTip(kelQt::formatTooltip(tr("Location"), locationBody));
  driverEdit_->setToolTip(kelQt::formatTooltip(tr("Driver"), tr("The driver type for this layer.")));
  connect(visibleCheck_, SIGNAL(toggled(bool)), this, SLOT(setVisible_(bool)));
  connect(nameEdit_, SIGNAL(textEdited(QString)), this, SLOT(setName_(QString)));
}

VisibleLayerSettings::~VisibleLayerSettings() = default;

void VisibleLayerSettings::showLayer_(osgEarth::VisibleLayer* layer)
{
  layer_ = layer;
  if (!layer)
    return;
  showVisible_(layer);
  nameEdit_->setText(QString::fromStdString(layer->getName()));
  locationEdit_->setText(QString::fromStdString(layer->getConfig().value("url")));
  driverEdit_->setText(QString::fromStdString(layer->getConfigKey()));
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

void VisibleLayerSettings::setVisible_(bool visible)
{
  if (osgEarth::VisibleLayer* layer = shown_())
    layer->setVisible(visible);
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

} }
