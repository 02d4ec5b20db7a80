/*
 * Connects the archive form's controls to an ExportSelection and copies the page into a
 * FileWriterPreferences record. The selection needs the widgets that setupUi creates, and its span
 * check comes before the first copy, so a refused span changes nothing in the record.
 */
#include "plugins/filewriter/exportoptions/ZipOptionsWidget.h"

#include "plugins/filewriter/exportoptions/ExportSelection.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_ZipExportOptions.h"

namespace FileWriterLib
{

ZipOptionsWidget::ZipOptionsWidget(QWidget* parent, int referenceYear, double startTime, double endTime)
  : QWidget(parent), ui_(new Ui_ZipExportOptions)
{
  ui_->setupUi(this);
  // The braces fill ExportSelection::Controls by position. Swapping the two time widgets or the
  // two labels would still compile, so keep the order of the struct's fields.
  selection_ = new ExportSelection(this, "FileWriterLib::ZipOptionsWidget",
    {ui_->startTimeWidget, ui_->endTimeWidget, ui_->selectionPushButton, ui_->platformLabel, ui_->geoFilterPushButton,
      ui_->geoFilterLabel, ui_->cullCheck},
    referenceYear, startTime, endTime);
  ui_->includeModelsCheck->setToolTip(
    kelQt::formatTooltip(tr("Include Models"), tr("Save model files to the ZIP file.")));
}

ZipOptionsWidget::~ZipOptionsWidget() = default;

int ZipOptionsWidget::getOptions(FileWriterPreferences& options) const
{
  if (selection_->checkSpan() != 0)
    return 1;
  options.setStartTime(selection_->startTime());
  options.setEndTime(selection_->endTime());
  options.setIncludeModels(ui_->includeModelsCheck->isChecked());
  options.setSelectedPlatforms(selection_->platforms());
  options.setSelectedGeoFilters(selection_->geoFilters());
  options.setCull(ui_->cullCheck->isChecked());
  // Copied whether or not culling is on; the flag set just before tells the two cases apart.
  options.setCullAngle(ui_->cullAngleSpinBox->value());
  return 0;
}

}
