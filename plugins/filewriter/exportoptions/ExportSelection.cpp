/*
 * Runs the span, platform and geo-filter controls that a page hands over, and keeps the choices
 * made in the two dialogs. Construction sets up the time widgets, takes the host's platforms and
 * geo-filter count, and connects the buttons; an accepted dialog then replaces a stored list and
 * refreshes its label. The span is not stored: it is read from the time widgets at each call, so
 * checkSpan judges what the page would export at that moment.
 */
#include "plugins/filewriter/exportoptions/ExportSelection.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include "core/time/TimeStamp.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/GeoFilterClient.h"
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/ZADezuriSettings.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"
#include "plugins/common/pluginutils/qt/GeoFilterSelectionDialog.h"
#include "plugins/common/pluginutils/qt/QtPlatformSelectionDialog.h"
#include "qttoolkit/timeentry/TimeWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/geofilters/GeoFilterInterface.h"

namespace FileWriterLib
{

namespace
{

/// The number of geo-filters the host's service offers; 0 without the service.
uint64_t hostGeoFilterCount()
{
  PluginUtils::GeoFilterClient client;
  client.bind();
  uint64_t count = 0;
  if (UTILS::GeoFilterInterface* filters = client.getInterface())
    count = filters->getGeoFilters().size();
  // Only the number outlives the binding; the interface pointer is not used after this call.
  client.unbind();
  return count;
}

/// Takes the title bar's help button off a dialog.
void dropHelpButton(QDialog& dialog)
{
  // The exclusive or flips the flag, so this suits a dialog that still has the button, and a
  // second call on the same dialog would bring it back.
  dialog.setWindowFlags(dialog.windowFlags() ^ Qt::WindowContextHelpButtonHint);
}

}

// The page becomes the Qt parent and deletes this object, so pages hold a plain pointer. The
// context is kept as a pointer, not copied, and must outlive the selection; the pages pass string
// literals.
ExportSelection::ExportSelection(QWidget* page, const char* context, const Controls& controls, int referenceYear,
  double startTime, double endTime)
  : QObject(page), page_(page), context_(context), controls_(controls), referenceYear_(referenceYear)
{
  const auto format = static_cast<kelCore::TimeFormat>(
    ZADezuri::getSettingsValueInt("Units/Global/Time Format", kelCore::TIMEFORMAT_ORDINAL));
  const auto precision = static_cast<unsigned int>(ZADezuri::getSettingsValueInt("Units/Global/Time Precision", 3));
  const kelCore::TimeStamp start(referenceYear, kelCore::Seconds(startTime));
  const kelCore::TimeStamp end(referenceYear, kelCore::Seconds(endTime));
  // A time typed past the scenario's end stays as typed: clamped to the end, a span typed wholly after it, or one
  // that ends before it starts, would become the one point at the end, where checkSpan refuses it as shown.
  for (kelQt::TimeWidget* widget : {controls_.startTime, controls_.endTime})
  {
    widget->setTimeFormat(format);
    widget->setPrecision(precision);
    widget->setTimeRange(referenceYear, start, end);
    // The lower limit is enforced and the upper one is not.
    widget->setEnforceLimits(true, false);
  }
  controls_.startTime->setTimeStamp(start);
  controls_.endTime->setTimeStamp(end);

  DOVeri::getPlatformList(&selectedPlatforms_);
  // The list still holds every platform here, so its size is the total for the label. Later
  // choices change the list but not this number.
  numPlatforms_ = selectedPlatforms_.size();
  connect(controls_.platformButton, &QPushButton::clicked, this, &ExportSelection::displayPlatformSelection_);
  updatePlatformLabel_();

  // Counted once: a filter the host gains while the page is open changes neither the total nor the
  // button's state.
  numGeoFilters_ = hostGeoFilterCount();
  controls_.geoFilterButton->setEnabled(numGeoFilters_ != 0);
  connect(controls_.geoFilterButton, &QPushButton::clicked, this, &ExportSelection::displayGeoFilterSelection_);
  updateFilterLabel_();

  // tr() would look the texts up under this class; the explicit context finds them under the
  // page's class instead.
  const auto text = [context](const char* source) { return QCoreApplication::translate(context, source); };
  controls_.platformButton->setToolTip(
    kelQt::formatTooltip(text("Select Platforms"), text("Display dialog to allow for platform selection.")));
  controls_.geoFilterButton->setToolTip(kelQt::formatTooltip(text("Select Geo-Filters"),
    text("Export platforms with at least one point in the selected geo-filter(s). Click the \"Select...\" button "
         "to select geo-filters.")));
  controls_.cullCheck->setToolTip(kelQt::formatTooltip(text("Cull By Angle"),
    text("Cull exported platform data using an angular tolerance between 0 and 180.  Two composite angles are "
         "compared between 3 successive points.  Angles less than the specified tolerance will cull the middle "
         "point.")));
}

double ExportSelection::startTime() const
{
  // The widget holds a time stamp, which is turned back into seconds against the same reference
  // year the constructor used; another year would shift the span.
  return controls_.startTime->timeStamp().secondsSinceRefYear(referenceYear_).toDouble();
}

double ExportSelection::endTime() const
{
  return controls_.endTime->timeStamp().secondsSinceRefYear(referenceYear_).toDouble();
}

int ExportSelection::checkSpan() const
{
  // An empty reason means the span is taken. A reversed span is recognised by its untranslated
  // sentence, so the comparison has to come before the translation; other reasons are shown as
  // they come.
  const std::string refusal = FileWriterLib::spanRefusal(startTime(), endTime());
  if (refusal.empty())
    return 0;
  // The page's own sentence is translated in its context.
  ZADezuri::notify((refusal == FileWriterLib::REVERSED_SPAN_REASON
                       ? QCoreApplication::translate(context_, FileWriterLib::REVERSED_SPAN_REASON).toStdString()
                       : refusal) + "\n",
    ZADezuri::NOTIFY_ERROR);
  return 1;
}

void ExportSelection::displayPlatformSelection_()
{
  PluginUtils::QtPlatformSelectionDialog dialog(page_, true);
  dropHelpButton(dialog);
  // Until a choice has been accepted, the dialog opens with its own initial selection. The flag,
  // rather than an empty list, marks that state, so an accepted choice of no platforms is handed
  // back as such.
  if (platformsChosen_)
    dialog.setSelectedPlatforms(selectedPlatforms_);
  // Both export pages keep the dialog's entity filters under this key.
  dialog.setFilterSettingsKey("Private/FileWriterPlatformSelect");
  if (dialog.exec() != QDialog::Accepted)
    return;
  // Reached only after acceptance: a cancelled dialog leaves the flag, the list and the label as
  // they were.
  platformsChosen_ = true;
  dialog.selectedPlatforms(selectedPlatforms_);
  updatePlatformLabel_();
}

void ExportSelection::displayGeoFilterSelection_()
{
  PluginUtils::GeoFilterSelectionDialog dialog(page_);
  dropHelpButton(dialog);
  dialog.setSelectedGeoFilters(selectedGeoFilters_);
  if (dialog.exec() != QDialog::Accepted)
    return;
  dialog.getSelectedGeoFilters(selectedGeoFilters_);
  updateFilterLabel_();
}

void ExportSelection::updatePlatformLabel_()
{
  // The first arg() fills %1 and the second %2: two chosen out of three reads "Platforms (2/3):".
  controls_.platformLabel->setText(QCoreApplication::translate(context_, "Platforms (%1/%2):")
                                     .arg(selectedPlatforms_.size())
                                     .arg(numPlatforms_));
}

void ExportSelection::updateFilterLabel_()
{
  controls_.geoFilterLabel->setText(QCoreApplication::translate(context_, "Geo-Filters (%1/%2):")
                                      .arg(selectedGeoFilters_.size())
                                      .arg(numGeoFilters_));
}

}
