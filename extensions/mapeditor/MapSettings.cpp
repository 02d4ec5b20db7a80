/*
 * Fills the form of one map and carries name edits back to it. setMap copies the name, options and
 * reference system into the fields and keeps only an observer, so the panel does not extend the
 * map's life. The time-outs bypass the map: NetworkTimeouts binds them to two spin boxes of the
 * form. No signal of the map is connected, so a change made elsewhere appears only at the next
 * setMap call.
 */
#include "extensions/mapeditor/MapSettings.h"

#include <QLineEdit>
#include <QSpinBox>
#include <osgEarth/GDAL>
#include <osgEarth/Map>
#include <osgEarth/SpatialReference>
#include "extensions/mapeditor/NetworkTimeouts.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_MapSettings.h"

namespace Orvane { namespace MapEditor {

namespace {

/// The name of the map library's elevation interpolation value.
QString interpolationText(int interpolation)
{
  switch (interpolation)
  {
  case osgEarth::GDAL::INTERP_AVERAGE: return MapSettings::tr("Average");
  case osgEarth::GDAL::INTERP_NEAREST: return MapSettings::tr("Nearest Neighbor");
  case osgEarth::GDAL::INTERP_BILINEAR: return MapSettings::tr("Bilinear Interpolation");
  case osgEarth::GDAL::INTERP_TRIANGULATE: return MapSettings::tr("Triangle Slope");
  // Taken for a set value without a case above; an unset option does not get here, because setMap
  // shows an empty field for it.
  default: return MapSettings::tr("[Unknown]");
  }
}

}

MapSettings::MapSettings(QWidget* parent, kelQt::Settings& settings)
  : QWidget(parent),
    ui_(std::make_unique<Ui_MapSettings>()),
    timeouts_(std::make_unique<NetworkTimeouts>(settings))
{
  // Creates the widgets that the connection, the time-out binding and the tool tips below
  // dereference, so it has to come first.
  ui_->setupUi(this);
  // textEdited fires for the user's typing but not for setText, so filling the field in setMap
  // does not write the name back to the map.
  connect(ui_->nameEdit, &QLineEdit::textEdited, this, &MapSettings::setName_);
  timeouts_->bindTo(ui_->connectTimeoutSpin, ui_->dataTimeoutSpin);

  ui_->nameEdit->setToolTip(kelQt::formatTooltip(tr("Name"), tr("Set the name of the map.<p>Used to identify the map when saved to an output file.")));
  ui_->connectTimeoutSpin->setToolTip(kelQt::formatTooltip(tr("Connect Timeout"), tr("Set the maximum connection timeout in seconds for connecting to a server.")));
  ui_->dataTimeoutSpin->setToolTip(kelQt::formatTooltip(tr("Data Timeout"), tr("Set the maximum timeout in seconds to transfer data from a server.<p>Use 0 for no timeout.")));
  ui_->cachePathLabel->setToolTip(kelQt::formatTooltip(tr("Location"), tr("Set the directory location of the map cache.")));
  ui_->srsEdit->setToolTip(kelQt::formatTooltip(tr("SRS"), tr("Set the Spatial Reference System (SRS) of the map.")));
  ui_->vsrsEdit->setToolTip(kelQt::formatTooltip(tr("Vertical SRS"), tr("Set the Vertical Spatial Reference System (SRS) of the map.")));
  ui_->namedProfile->setToolTip(kelQt::formatTooltip(tr("Named Profile"), tr("Set the optional name of the map.")));
  ui_->elevationInterpolation->setToolTip(kelQt::formatTooltip(tr("Elevation Interpolation"),
    tr("Set the interpolation method to use when sampling height fields.")));
  ui_->coordSysType->setToolTip(kelQt::formatTooltip(tr("Coordinate System Type"), tr("Set the coordinate system type of the map.")));
}

MapSettings::~MapSettings() = default;

void MapSettings::setMap(osgEarth::Map* map)
{
  // Stored before the null check: after a null map the old name stays in the field, but edits to
  // it no longer reach the old map.
  map_ = map;
  if (!map)
    return;
  ui_->nameEdit->setText(QString::fromStdString(map->getMapName()));
  const osgEarth::Map::Options& options = map->options();
  ui_->elevationInterpolation->setText(
    options.elevationInterpolation.isSet() ? interpolationText(options.elevationInterpolation.get()) : QString());
  const osgEarth::SpatialReference* srs = map->getSRS();
  ui_->srsEdit->setText(srs ? QString::fromStdString(srs->getName()) : QString());
  ui_->vsrsEdit->setText(srs ? QString::fromStdString(srs->getVertInitString()) : QString());
  ui_->namedProfile->setText(options.profile.isSet() ? QString::fromStdString(options.profile.get()) : QString());
  // The map library keeps no cache here.
  ui_->cachePathLabel->setText(QStringLiteral("caching disabled"));
}

void MapSettings::setName_(const QString& name)
{
  // The observer gives null once the map is destroyed, and the edit is then dropped; the reference
  // keeps the map alive through the calls below.
  const osg::ref_ptr<osgEarth::Map> map = map_.get();
  if (map && map->getMapName() != name.toStdString())
    map->setMapName(name.toStdString());
}

} }
