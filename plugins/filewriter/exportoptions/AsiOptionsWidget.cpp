/*
 * Fills the form's combos with the enum values their entries stand for and copies the controls
 * into a FileWriterPreferences record on request. The time span, platforms and geo-filters are
 * left to an ExportSelection working on the form's own widgets, so setupUi has to run before it is
 * built. Reading the page starts with that object's span check, and nothing is copied when the
 * check refuses.
 */
#include "plugins/filewriter/exportoptions/AsiOptionsWidget.h"

#include "plugins/filewriter/exportoptions/ExportSelection.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_AsiExportOptions.h"

namespace FileWriterLib
{

namespace
{

// One value per combo entry, in the form's order: the constructor indexes the table by combo
// position, so an entry added to the form needs its value here at the same place.
const int TIME_FORMATS[] = {kelCore::TIMEFORMAT_SECONDS, kelCore::TIMEFORMAT_MINUTES, kelCore::TIMEFORMAT_HOURS,
  kelCore::TIMEFORMAT_ORDINAL, kelCore::TIMEFORMAT_MONTHDAY, kelCore::TIMEFORMAT_DTG};
// Position and value part at the seventh entry: index 6 is PI_COORDSYS_GTP, whose value is 8, so
// the index cannot serve as the value.
const int COORDINATE_SYSTEMS[] = {DOVeri::PI_COORDSYS_NED, DOVeri::PI_COORDSYS_NWU, DOVeri::PI_COORDSYS_ENU,
  DOVeri::PI_COORDSYS_LLA, DOVeri::PI_COORDSYS_ECEF, DOVeri::PI_COORDSYS_XEAST, DOVeri::PI_COORDSYS_GTP,
  DOVeri::PI_COORDSYS_ECI};

}

AsiOptionsWidget::AsiOptionsWidget(QWidget* parent, int referenceYear, double startTime, double endTime)
  : QWidget(parent), ui_(new Ui_AsiExportOptions)
{
  ui_->setupUi(this);
  for (int i = 0; i < ui_->timeFormatCombo->count(); ++i)
    ui_->timeFormatCombo->setItemData(i, TIME_FORMATS[i], Qt::UserRole);
  for (int i = 0; i < ui_->coordSysCombo->count(); ++i)
    ui_->coordSysCombo->setItemData(i, COORDINATE_SYSTEMS[i], Qt::UserRole);

  selection_ = new ExportSelection(this, "FileWriterLib::AsiOptionsWidget",
    {ui_->startTimeWidget, ui_->endTimeWidget, ui_->selectionPushButton, ui_->platformLabel, ui_->geoFilterPushButton,
      ui_->geoFilterLabel, ui_->cullCheck},
    referenceYear, startTime, endTime);

  ui_->coordSysCombo->setToolTip(kelQt::formatTooltip(tr("Coordinate System"), tr("Coordinate system for saved data.")));
  ui_->timeFormatCombo->setToolTip(kelQt::formatTooltip(tr("Time Format"),
    tr("Time format for saved data.  The \"Second\" format exports and imports the fastest.")));
  ui_->pathCombo->setToolTip(kelQt::formatTooltip(tr("Paths For Files"),
    tr("Specifies the path, if any, for files referenced in the ASI file.")));
  ui_->saveExternalsCheck->setToolTip(kelQt::formatTooltip(tr("Save External Files"),
    tr("Save modified external files like View file, Rule File, etc.")));
}

// Defined here, where Ui_AsiExportOptions is complete; the header only declares it, and the
// unique_ptr needs the full type to delete it.
AsiOptionsWidget::~AsiOptionsWidget() = default;

int AsiOptionsWidget::getOptions(FileWriterPreferences& options) const
{
  if (selection_->checkSpan() != 0)
    return 1;
  options.setStartTime(selection_->startTime());
  options.setEndTime(selection_->endTime());
  // The path combo carries no item data: its index is the enum value, so the form's entries must
  // keep the order of PIFilenameType_t.
  options.setFilePath(static_cast<PIORVANE::PIFilenameType_t>(ui_->pathCombo->currentIndex()));
  options.setTimeFormat(static_cast<kelCore::TimeFormat>(ui_->timeFormatCombo->currentData(Qt::UserRole).toInt()));
  options.setCull(ui_->cullCheck->isChecked());
  options.setCullAngle(ui_->cullAngleSpinBox->value());
  options.setCoordinateSystem(
    static_cast<DOVeri::PICoordSystem_t>(ui_->coordSysCombo->currentData(Qt::UserRole).toInt()));
  options.setSaveExternalFiles(ui_->saveExternalsCheck->isChecked());
  options.setSelectedPlatforms(selection_->platforms());
  options.setSelectedGeoFilters(selection_->geoFilters());
  return 0;
}

}
