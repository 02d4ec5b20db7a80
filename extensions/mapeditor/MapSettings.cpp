#include "extensions/mapeditor/MapSettings.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <osgEarth/Map>
#include <osgEarth/SpatialReference>
#include "extensions/mapeditor/NetworkTimeouts.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace Orvane { namespace MapEditor {

namespace {

QLineEdit* readOnlyEdit(QWidget* parent, const char* name)
{
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setReadOnly(true);
  return edit;
}

QSpinBox* secondsSpin(QWidget* parent, const char* name)
{
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QLatin1String(name));
  spin->setSuffix(QStringLiteral(" sec"));
  spin->setMaximum(600);
  return spin;
}

}

MapSettings::MapSettings(QWidget* parent, kelQt::Settings& settings)
  : QWidget(parent),
    timeouts_(std::make_unique<NetworkTimeouts>(settings)),
    nameEdit_(new QLineEdit(this)),
    connectTimeoutSpin_(secondsSpin(this, "connectTimeoutSpin")),
    dataTimeoutSpin_(secondsSpin(this, "dataTimeoutSpin")),
    cachePathLabel_(readOnlyEdit(this, "cachePathLabel")),
    srsEdit_(readOnlyEdit(this, "srsEdit"))
{
  setObjectName(QStringLiteral("MapSettings"));
  nameEdit_->setObjectName(QStringLiteral("nameEdit"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QFormLayout;
  top->addRow(tr("Name:"), nameEdit_);
  layout->addLayout(top);
  const auto group = [this, layout](const QString& title) {
    auto* box = new QGroupBox(title, this);
    auto* form = new QFormLayout(box);
    layout->addWidget(box);
    return form;
  };
  QFormLayout* network = group(tr("Network Timeouts"));
  network->addRow(tr("Connect Timeout:"), connectTimeoutSpin_);
  network->addRow(tr("Data Timeout:"), dataTimeoutSpin_);
  group(tr("Cache Options"))->addRow(tr("Location:"), cachePathLabel_);
  group(tr("Profile Options"))->addRow(tr("SRS:"), srsEdit_);
  layout->addStretch();

  connect(nameEdit_, SIGNAL(textEdited(QString)), this, SLOT(setName_(QString)));
  timeouts_->bindTo(connectTimeoutSpin_, dataTimeoutSpin_);

  nameEdit_->setToolTip(kelQt::formatTooltip(tr("Name"), tr("Set the name of the map.<p>Used to identify the map when saved to an output file.")));
  connectTimeoutSpin_->setToolTip(kelQt::formatTooltip(tr("Connect Timeout"), tr("Set the maximum connection timeout in seconds for connecting to a server.")));
  dataTimeoutSpin_->setToolTip(kelQt::formatTooltip(tr("Data Timeout"), tr("Set the maximum timeout in seconds to transfer data from a server.<p>Use 0 for no timeout.")));
  cachePathLabel_->setToolTip(kelQt::formatTooltip(tr("Location"), tr("Set the directory location of the map cache.")));
  srsEdit_->setToolTip(kelQt::formatTooltip(tr("SRS"), tr("Set the Spatial Reference System (SRS) of the map.")));
}

MapSettings::~MapSettings() = default;

void MapSettings::setMap(osgEarth::Map* map)
{
  map_ = map;
  if (!map)
    return;
  nameEdit_->setText(QString::fromStdString(map->getMapName()));
  const osgEarth::SpatialReference* srs = map->getSRS();
  srsEdit_->setText(srs ? QString::fromStdString(srs->getName()) : QString());
  // The map library keeps no cache here.
  cachePathLabel_->setText(QStringLiteral("caching disabled"));
}

void MapSettings::setName_(const QString& name)
{
  const osg::ref_ptr<osgEarth::Map> map = map_.get();
  if (map && map->getMapName() != name.toStdString())
    map->setMapName(name.toStdString());
}

} }
