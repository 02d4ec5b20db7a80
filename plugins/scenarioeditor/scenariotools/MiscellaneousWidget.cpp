/*
 * Builds a tab of four labelled buttons and runs a modal dialog for each. The constructor lays the
 * buttons out from a table that ties each one to its slot. A slot creates its dialog on the stack,
 * passes it to run_ and then applies the result, so a replaced runner covers all four. The
 * scenario and time editors write something only when the dialog was accepted, whereas the units
 * and validation dialogs do their closing step however they were closed.
 */
#include "plugins/scenarioeditor/scenariotools/MiscellaneousWidget.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/scenariotools/AdjustScenarioTimes.h"
#include "plugins/scenarioeditor/scenariotools/ScenarioPropertiesDialog.h"
#include "plugins/scenarioeditor/scenariotools/ScenarioTimesDialog.h"
#include "plugins/scenarioeditor/scenariotools/UnitsWidget.h"
#include "plugins/scenarioeditor/scenariotools/ValidateScenarioWidget.h"
#include "plugins/scenarioeditor/shell/UnitSettings.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace QtSep
{

namespace
{

/// A plain modal dialog around one widget, without the context-help button.
void wrap(QDialog& dialog, const QString& title, QWidget* content)
{
  dialog.setWindowTitle(title);
  dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content);
}

}

// An empty runner falls back to the dialog's own exec(), so run_ can be called without a check for
// the rest of the widget's life.
MiscellaneousWidget::MiscellaneousWidget(QWidget* parent, DialogRunner run)
  : TabWidget(parent), run_(run ? std::move(run) : [](QDialog& dialog) { return dialog.exec(); })
{
  auto* frame = new QFrame(this);
  frame->setWindowTitle(tr("Miscellaneous"));
  frame->resize(239, 138);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(frame);
  auto* frameLayout = new QVBoxLayout(frame);
  auto* row = new QHBoxLayout;
  auto* grid = new QGridLayout;
  row->addLayout(grid);
  row->addStretch();
  frameLayout->addLayout(row);
  frameLayout->addStretch();
  // One row of the button grid: its label, the button's object name and text, the two parts of the
  // tooltip, and the slot that a click calls. A further button needs one more entry and its slot,
  // with no change to the layout code.
  struct Entry
  {
    QString label;
    const char* name;
    QString text;
    QString title;
    QString description;
    void (MiscellaneousWidget::*slot)();
  };
  const Entry entries[] = {
    {tr("Edit Scenario"), "editPushButton", tr("Edit..."), tr("Scenario Editor"),
      tr("Displays an editor to adjust most scenario properties."), &MiscellaneousWidget::displayScenarioEditor_},
    {tr("Edit Scenario Times:"), "timesPushButton", tr("Edit Times..."), tr("Time Editor"),
      tr("Displays a time editor to adjust the reference year and/or start time."),
      &MiscellaneousWidget::displayTimesEditor_},
    {tr("Units that apply to all tabs:"), "unitsPushButton", tr("Edit Units..."), tr("Unit Editor"),
      tr("Displays a unit editor."), &MiscellaneousWidget::displayUnitsEditor_},
    {tr("Validate Scenario:"), "validatePushButton", tr("Validate..."), tr("Validate Scenario"),
      tr("Checks the in-memory scenario for common errors."), &MiscellaneousWidget::displayValidationEditor_},
  };
  int line = 0;
  for (const Entry& entry : entries)
  {
    auto* button = new QPushButton(entry.text, frame);
    button->setObjectName(entry.name);
    button->setToolTip(kelQt::formatTooltip(entry.title, entry.description));
    connect(button, &QPushButton::clicked, this, entry.slot);
    grid->addWidget(new QLabel(entry.label, frame), line, 0);
    // The label above uses the same row number, so the count may only go up here, after both cells
    // of the row are filled.
    grid->addWidget(button, line++, 1);
  }
}

// The handlers from here to dirty() have nothing to do, because the tab keeps no values between
// clicks: each dialog is built anew when its button is pressed.
void MiscellaneousWidget::setTabActive(bool) {}

void MiscellaneousWidget::listenToEvents(PIApplicationEvents_t, void*) {}

int MiscellaneousWidget::handleMouseEvent(PIGUI::PIMouseEventType_t, const PIGUI::PIMouseEvent&)
{
  return 0;
}

void MiscellaneousWidget::applyUnitsChange() {}

bool MiscellaneousWidget::dirty() const
{
  return false;
}

void MiscellaneousWidget::displayScenarioEditor_()
{
  ScenarioPropertiesDialog dialog(false, this);
  if (run_(dialog) != QDialog::Accepted)
    return;
  // Only what the user changed is written: an untouched field gives back the stored value unrounded.
  double latitude = 0.0;
  double longitude = 0.0;
  double altitude = 0.0;
  dialog.referenceOrigin(latitude, longitude, altitude);
  // The origin is set as a whole, so a change of one coordinate writes all three. With nothing
  // changed the call is left out altogether.
  if (latitude != DOVeri::getLatitudeOrigin() || longitude != DOVeri::getLongitudeOrigin() ||
      altitude != DOVeri::getAltitudeOrigin())
    DOVeri::setOriginLLA(latitude, longitude, altitude);
  double x = 0.0;
  double y = 0.0;
  double angle = 0.0;
  dialog.tangentPlaneOffsets(x, y, angle);
  if (x != DOVeri::getTangentPlaneOffsetX() || y != DOVeri::getTangentPlaneOffsetY() ||
      angle != DOVeri::getTangentPlaneAngle())
    DOVeri::setTangentPlaneOffsets(x, y, angle);
  // The text is turned into UTF-8 before the comparison, so that it is compared in the same form
  // in which it would be stored.
  const std::string description = dialog.description().toUtf8().toStdString();
  if (description != DOVeri::getDescription())
    DOVeri::setDescription(description);
  const std::string classification = dialog.classification().toUtf8().toStdString();
  if (classification != DOVeri::getClassification())
    DOVeri::setClassification(classification);
  if (dialog.classificationColor() != DOVeri::getClassificationColor())
    DOVeri::setClassificationColor(dialog.classificationColor());
  if (dialog.windSpeed() != DOVeri::getWindSpeed())
    DOVeri::setWindSpeed(dialog.windSpeed());
  if (dialog.windDirection() != DOVeri::getWindDirection())
    DOVeri::setWindDirection(dialog.windDirection());
}

void MiscellaneousWidget::displayTimesEditor_()
{
  ScenarioTimesDialog dialog(this);
  // The stored user settings decide how the dialog shows times and durations. The durations have a
  // format and a precision of their own.
  dialog.setTimeFormat(static_cast<kelCore::TimeFormat>(PURegistry::loadReg(TIME_FORMAT_DEFAULT, TIME_FORMAT_KEY)),
    PURegistry::loadReg(TIME_PRECISION_DEFAULT, TIME_PRECISION_KEY));
  dialog.setDurationFormat(
    static_cast<kelCore::TimeFormat>(PURegistry::loadReg(DURATION_FORMAT_DEFAULT, DURATION_FORMAT_KEY)),
    PURegistry::loadReg(DURATION_PRECISION_DEFAULT, DURATION_PRECISION_KEY));
  // Year and start time go to AdjustScenarioTimes together, so that one call handles a change of
  // either or both.
  if (run_(dialog) == QDialog::Accepted)
    AdjustScenarioTimes().execute(dialog.getReferenceYear(), dialog.getStartTime());
}

void MiscellaneousWidget::displayUnitsEditor_()
{
  QDialog dialog(this);
  // The dialog is the parent of the widget, and both live until the slot returns. That is why the
  // settings can still be read from it after the dialog has closed.
  auto* units = new UnitsWidget(&dialog);
  units->loadSettings();
  wrap(dialog, tr("Units Editor"), units);
  run_(dialog);
  // The dialog's result is not looked at, so closing the window in any way saves the settings. The
  // signal goes out only if saveSettings() returns true.
  if (units->saveSettings())
    emit unitsChanged();
}

void MiscellaneousWidget::displayValidationEditor_()
{
  QDialog dialog(this);
  auto* validation = new ValidateScenarioWidget(&dialog);
  // The check runs before the dialog opens, so the user sees its findings at once.
  validation->validate();
  wrap(dialog, tr("Validate Scenario"), validation);
  run_(dialog);
  // The clock's begin and end are worked out again after the dialog closes, whatever its result
  // was.
  DOVeri::clockAutoConfigureBeginEnd();
}

}
