#include "extensions/mapeditor/MapSettings.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <osgEarth/GDAL>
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

/// The name of the map library's elevation interpolation value.
QString interpolationText(int interpolation)
{
  switch (interpolation)
  {
  case osgEarth::GDAL::INTERP_AVERAGE: return MapSettings::tr("Average");
  case osgEarth::GDAL::INTERP_NEAREST: return MapSettings::tr("Nearest Neighbor");
  case osgEarth::GDAL::INTERP_BILINEAR: return MapSettings::tr("Bilinear Interpolation");
  case osgEarth::GDAL::INTERP_TRIANGULATE: return MapSettings::tr("Triangle Slope");
  default: return MapSettings::tr("[Unknown]");
  }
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
    srsEdit_(readOnlyEdit(this, "srsEdit")),
    vsrsEdit_(readOnlyEdit(this, "vsrsEdit")),
    namedProfile_(readOnlyEdit(this, "namedProfile")),
    elevationInterpolation_(readOnlyEdit(this, "elevationInterpolation")),
    coordSysType_(readOnlyEdit(this, "coordSysType"))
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
  QFormLayout* profile = group(tr("Profile Options"));
  profile->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  profile->addRow(tr("SRS:"), srsEdit_);
  profile->addRow(tr("Vertical SRS:"), vsrsEdit_);
  profile->addRow(tr("Named Profile:"), namedProfile_);
  QFormLayout* mapOptions = group(tr("Map Options"));
  mapOptions->addRow(tr("Elevation Interpolation:"), elevationInterpolation_);
  mapOptions->addRow(tr("Coordinate System Type:"), coordSysType_);
  layout->addStretch();

  connect(nameEdit_, &QLineEdit::textEdited, this, &MapSettings::setName_);
  timeouts_->bindTo(connectTimeoutSpin_, dataTimeoutSpin_);

  nameEdit_->setToolTip(kelQt::formatTooltip(tr("Name"), tr("Set the name of the map.<p>Used to identify the map when saved to an output file.")));
  connectTimeoutSpin_->setToolTip(kelQt::formatTooltip(tr("Connect Timeout"), tr("Set the maximum connection timeout in seconds for connecting to a server.")));
  dataTimeoutSpin_->setToolTip(kelQt::formatTooltip(tr("Data Timeout"), tr("Set the maximum timeout in seconds to transfer data from a server.<p>Use 0 for no timeout.")));
  cachePathLabel_->setToolTip(kelQt::formatTooltip(tr("Location"), tr("Set the directory location of the map cache.")));
  srsEdit_->setToolTip(kelQt::formatTooltip(tr("SRS"), tr("Set the Spatial Reference System (SRS) of the map.")));
  vsrsEdit_->setToolTip(kelQt::formatTooltip(tr("Vertical SRS"), tr("Set the Vertical Spatial Reference System (SRS) of the map.")));
  namedProfile_->setToolTip(kelQt::formatTooltip(tr("Named Profile"), tr("Set the optional name of the map.")));
  elevationInterpolation_->setToolTip(kelQt::formatTooltip(tr("Elevation Interpolation"),
    tr("Set the interpolation method to use when sampling height fields.")));
  coordSysType_->setToolTip(kelQt::formatTooltip(tr("Coordinate System Type"), tr("Set the coordinate system type of the map.")));
}

MapSettings::~MapSettings() = default;

void MapSettings::setMap(osgEarth::Map* map)
{
  map_ = map;
  if (!map)
    return;
  nameEdit_->setText(QString::fromStdString(map->getMapName()));
  const osgEarth::Map::Options& options = map->options();
  elevationInterpolation_->setText(
    options.elevationInterpolation.isSet() ? interpolationText(options.elevationInterpolation.get()) : QString());
  const osgEarth::SpatialReference* srs = map->getSRS();
  srsEdit_->setText(srs ? QString::fromStdString(srs->getName()) : QString());
  vsrsEdit_->setText(srs ? QString::fromStdString(srs->getVertInitString()) : QString());
  namedProfile_->setText(options.profile.isSet() ? QString::fromStdString(options.profile.get()) : QString());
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
