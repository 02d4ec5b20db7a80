#include "plugins/filewriter/exportoptions/AsiOptionsWidget.h"

#include "core/time/TimeStamp.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/GeoFilterClient.h"
#include "pluginapi/ZADezuriSettings.h"
#include "plugins/common/pluginutils/qt/GeoFilterSelectionDialog.h"
#include "plugins/common/pluginutils/qt/QtPlatformSelectionDialog.h"
#include "ui_AsiExportOptions.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/geofilters/GeoFilterInterface.h"

namespace FileWriterLib
{

namespace
{

const int TIME_FORMATS[] = {kelCore::TIMEFORMAT_SECONDS, kelCore::TIMEFORMAT_MINUTES, kelCore::TIMEFORMAT_HOURS,
  kelCore::TIMEFORMAT_ORDINAL, kelCore::TIMEFORMAT_MONTHDAY, kelCore::TIMEFORMAT_DTG};
const int COORDINATE_SYSTEMS[] = {DOVeri::PI_COORDSYS_NED, DOVeri::PI_COORDSYS_NWU, DOVeri::PI_COORDSYS_ENU,
  DOVeri::PI_COORDSYS_LLA, DOVeri::PI_COORDSYS_ECEF, DOVeri::PI_COORDSYS_XEAST, DOVeri::PI_COORDSYS_GTP,
  DOVeri::PI_COORDSYS_ECI};

/// The number of geo-filters the host's service offers; 0 without the service.
uint64_t hostGeoFilterCount()
{
  PluginUtils::GeoFilterClient client;
  client.bind();
  uint64_t count = 0;
  if (UTILS::GeoFilterInterface* filters = client.getInterface())
    count = filters->getGeoFilters().size();
  client.unbind();
  return count;
}

/// Takes the title bar's help button off a dialog.
void dropHelpButton(QDialog& dialog)
{
  dialog.setWindowFlags(dialog.windowFlags() ^ Qt::WindowContextHelpButtonHint);
}

}

AsiOptionsWidget::AsiOptionsWidget(QWidget* parent, int referenceYear, double startTime, double endTime)
  : QWidget(parent), ui_(new Ui_AsiExportOptions), referenceYear_(referenceYear)
{
  ui_->setupUi(this);
  for (int i = 0; i < ui_->timeFormatCombo->count(); ++i)
    ui_->timeFormatCombo->setItemData(i, TIME_FORMATS[i], Qt::UserRole);
  for (int i = 0; i < ui_->coordSysCombo->count(); ++i)
    ui_->coordSysCombo->setItemData(i, COORDINATE_SYSTEMS[i], Qt::UserRole);

  const auto format = static_cast<kelCore::TimeFormat>(
    ZADezuri::getSettingsValueInt("Units/Global/Time Format", kelCore::TIMEFORMAT_ORDINAL));
  const auto precision = static_cast<unsigned int>(ZADezuri::getSettingsValueInt("Units/Global/Time Precision", 3));
  const kelCore::TimeStamp start(referenceYear, kelCore::Seconds(startTime));
  const kelCore::TimeStamp end(referenceYear, kelCore::Seconds(endTime));
  for (kelQt::TimeWidget* widget : {ui_->startTimeWidget, ui_->endTimeWidget})
  {
    widget->setTimeFormat(format);
    widget->setPrecision(precision);
    widget->setTimeRange(referenceYear, start, end);
  }
  ui_->startTimeWidget->setTimeStamp(start);
  ui_->endTimeWidget->setTimeStamp(end);

  DOVeri::getPlatformList(&selectedPlatforms_);
  numPlatforms_ = selectedPlatforms_.size();
  connect(ui_->selectionPushButton, &QPushButton::clicked, this, &AsiOptionsWidget::displayPlatformSelection_);
  updatePlatformLabel_();

  numGeoFilters_ = hostGeoFilterCount();
  ui_->geoFilterPushButton->setEnabled(numGeoFilters_ != 0);
  connect(ui_->geoFilterPushButton, &QPushButton::clicked, this, &AsiOptionsWidget::displayGeoFilterSelection_);
  updateFilterLabel_();

  ui_->coordSysCombo->setToolTip(kelQt::formatTooltip(tr("Coordinate System"), tr("Coordinate system for saved data.")));
  ui_->timeFormatCombo->setToolTip(kelQt::formatTooltip(tr("Time Format"),
    tr("Time format for saved data.  The \"Second\" format exports and imports the fastest.")));
  ui_->pathCombo->setToolTip(kelQt::formatTooltip(tr("Paths For Files"),
    tr("Specifies the path, if any, for files referenced in the ASI file.")));
  ui_->selectionPushButton->setToolTip(kelQt::formatTooltip(tr("Select Platforms"),
    tr("Display dialog to allow for platform selection.")));
  ui_->geoFilterPushButton->setToolTip(kelQt::formatTooltip(tr("Select Geo-Filters"),
    tr("Export platforms with at least one point in the selected geo-filter(s). Click the \"Select...\" button to "
       "select geo-filters.")));
  ui_->saveExternalsCheck->setToolTip(kelQt::formatTooltip(tr("Save External Files"),
    tr("Save modified external files like View file, Rule File, etc.")));
  ui_->cullCheck->setToolTip(kelQt::formatTooltip(tr("Cull By Angle"),
    tr("Cull exported platform data using an angular tolerance between 0 and 180.  Two composite angles are "
       "compared between 3 successive points.  Angles less than the specified tolerance will cull the middle "
       "point.")));
}

AsiOptionsWidget::~AsiOptionsWidget()
{
  delete ui_;
}

int AsiOptionsWidget::getOptions(FileWriterPreferences& options) const
{
  options.setStartTime(ui_->startTimeWidget->timeStamp().secondsSinceRefYear(referenceYear_).toDouble());
  options.setEndTime(ui_->endTimeWidget->timeStamp().secondsSinceRefYear(referenceYear_).toDouble());
  options.setFilePath(static_cast<PIORVANE::PIFilenameType_t>(ui_->pathCombo->currentIndex()));
  options.setTimeFormat(static_cast<kelCore::TimeFormat>(ui_->timeFormatCombo->currentData(Qt::UserRole).toInt()));
  options.setCull(ui_->cullCheck->isChecked());
  options.setCullAngle(ui_->cullAngleSpinBox->value());
  options.setCoordinateSystem(
    static_cast<DOVeri::PICoordSystem_t>(ui_->coordSysCombo->currentData(Qt::UserRole).toInt()));
  options.setSaveExternalFiles(ui_->saveExternalsCheck->isChecked());
  options.setSelectedPlatforms(selectedPlatforms_);
  options.setSelectedGeoFilters(selectedGeoFilters_);
  return 0;
}

void AsiOptionsWidget::displayPlatformSelection_()
{
  PluginUtils::QtPlatformSelectionDialog dialog(this, true);
  dropHelpButton(dialog);
  if (platformsChosen_)
    dialog.setSelectedPlatforms(selectedPlatforms_);
  dialog.setFilterSettingsKey("Private/FileWriterPlatformSelect");
  if (dialog.exec() != QDialog::Accepted)
    return;
  platformsChosen_ = true;
  dialog.selectedPlatforms(selectedPlatforms_);
  updatePlatformLabel_();
}

void AsiOptionsWidget::displayGeoFilterSelection_()
{
  PluginUtils::GeoFilterSelectionDialog dialog(this);
  dropHelpButton(dialog);
  dialog.setSelectedGeoFilters(selectedGeoFilters_);
  if (dialog.exec() != QDialog::Accepted)
    return;
  dialog.getSelectedGeoFilters(selectedGeoFilters_);
  updateFilterLabel_();
}

void AsiOptionsWidget::updatePlatformLabel_()
{
  ui_->platformLabel->setText(tr("Platforms (%1/%2):").arg(selectedPlatforms_.size()).arg(numPlatforms_));
}

void AsiOptionsWidget::updateFilterLabel_()
{
  ui_->geoFilterLabel->setText(tr("Geo-Filters (%1/%2):").arg(selectedGeoFilters_.size()).arg(numGeoFilters_));
}

}
