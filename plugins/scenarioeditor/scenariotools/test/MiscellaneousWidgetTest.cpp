// The Miscellaneous tab and the scenario properties dialog over the host's real scenario: the defaults and
// stored values shown, only edited properties written back, the time shift on accepted times, the units
// editor's change signal and the clock after validation.

#include <cmath>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "core/time/Calendar.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "plugins/scenarioeditor/scenariotools/MiscellaneousWidget.h"
#include "plugins/scenarioeditor/scenariotools/ScenarioPropertiesDialog.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

// Each test gets its own editor host, and the tab is handed a function in place of running its
// dialogs, so a test edits a dialog's fields through their object names and returns the result
// code a user's choice would give. The outcome is then read back from DOVeri or from the tab's
// signal. The host must exist before a tab or dialog is made, because these work on its scenario.
class MiscellaneousWidgetTest : public ::testing::Test
{
protected:
  /// The tab whose dialogs are answered by the given function.
  std::unique_ptr<QtSep::MiscellaneousWidget> tab(std::function<int(QDialog&)> answer)
  {
    // The answer is copied into the callback, so a temporary lambda may be passed. The callback
    // also holds the fixture for the count, so a tab must not outlive the test.
    return std::make_unique<QtSep::MiscellaneousWidget>(nullptr, [this, answer](QDialog& dialog) {
      ++shown;
      return answer(dialog);
    });
  }

  // The name must be the object name of a push button somewhere below the widget, since the result
  // of the search is used at once.
  static void click(QWidget& widget, const char* name) { widget.findChild<QPushButton*>(name)->click(); }

  ShellTest::EditorHost editor;
  // Dialogs answered so far, added up over all tabs of one test.
  int shown = 0;
};

TEST_F(MiscellaneousWidgetTest, ThePropertiesShowTheStoredValuesAndOnlyEditedOnesAreWritten)
{
  // The longitude has more digits than its field shows: 0.1234567891 rad is about 7.07355 degrees,
  // shown as 7.07. Writing the field back would therefore change the stored value, which the exact
  // comparisons below would notice.
  DOVeri::setOriginLLA(M_PI / 6.0, 0.1234567891, -50.0);
  DOVeri::setTangentPlaneOffsets(10.0, -2500.0, 0.0);
  DOVeri::setDescription("survey");
  {
    // The flag is false for editing the present scenario and true for a new one. The inner scope
    // ends this dialog before the tab opens its own.
    QtSep::ScenarioPropertiesDialog dialog(false, nullptr);
    EXPECT_EQ("Edit Scenario", dialog.windowTitle());
    EXPECT_FALSE(dialog.findChild<QSpinBox*>("referenceYearSpinBox")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QLineEdit*>("sourceLineEdit")->isEnabled());
    EXPECT_EQ("", dialog.source());
    EXPECT_DOUBLE_EQ(30.0, dialog.findChild<QDoubleSpinBox*>("originLatSpin")->value());
    EXPECT_EQ(-50.0, dialog.findChild<QDoubleSpinBox*>("originAltSpin")->value()) << "shown as stored, not clamped";
    EXPECT_EQ(-2500.0, dialog.findChild<QDoubleSpinBox*>("yOffsetSpinBox")->value());
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
    dialog.referenceOrigin(latitude, longitude, altitude);
    EXPECT_EQ(M_PI / 6.0, latitude);
    EXPECT_EQ(0.1234567891, longitude) << "an untouched field is not rounded to two decimals";
  }

  // Two fields are edited and the rest left alone, so the origin set above shows whether untouched
  // properties are written. 359.99 fits two decimals and so passes through the field without
  // rounding.
  auto misc = tab([](QDialog& dialog) {
    dialog.findChild<QLineEdit*>("descriptionLineEdit")->setText("edited");
    dialog.findChild<QDoubleSpinBox*>("windDirectionSpinBox")->setValue(359.99);
    return QDialog::Accepted;
  });
  click(*misc, "editPushButton");
  EXPECT_EQ("edited", DOVeri::getDescription());
  EXPECT_DOUBLE_EQ(359.99 * kelCore::DEG2RAD, DOVeri::getWindDirection());
  EXPECT_EQ(0.1234567891, DOVeri::getLongitudeOrigin());
  EXPECT_EQ(-50.0, DOVeri::getAltitudeOrigin()) << "the origin was not edited and keeps its exact values";

  // The text is changed before the rejection, so a write made while editing would show up in the
  // description.
  auto cancelled = tab([](QDialog& dialog) {
    dialog.findChild<QLineEdit*>("descriptionLineEdit")->setText("dropped");
    return QDialog::Rejected;
  });
  click(*cancelled, "editPushButton");
  EXPECT_EQ("edited", DOVeri::getDescription());
}

TEST_F(MiscellaneousWidgetTest, TheTimesEditorShiftsTheScenarioOnlyWhenAccepted)
{
  const uint64_t plane = MergeTest::track("plane", {100.0, 200.0});
  DOVeri::clockAutoConfigureBeginEnd();
  auto rejecting = tab([](QDialog&) { return QDialog::Rejected; });
  click(*rejecting, "timesPushButton");
  EXPECT_EQ((std::vector<double>{100.0, 200.0}), MergeTest::pointTimes(plane));
  // Only the year is raised. The start keeps its place within the year, so the points, held in
  // seconds from the reference year, keep 100 and 200 while their calendar dates move by a year.
  auto accepting = tab([](QDialog& dialog) {
    auto* year = dialog.findChild<QSpinBox*>("referenceYearSpinBox");
    year->setValue(year->value() + 1);
    return QDialog::Accepted;
  });
  // Read before the click, which changes it.
  const int before = DOVeri::getReferenceYear();
  click(*accepting, "timesPushButton");
  EXPECT_EQ(before + 1, DOVeri::getReferenceYear());
  EXPECT_EQ((std::vector<double>{100.0, 200.0}), MergeTest::pointTimes(plane)) << "the start keeps its offset";
}

TEST_F(MiscellaneousWidgetTest, TheUnitsEditorSignalsOnlyAChangeAndValidationResetsTheClock)
{
  // Captured by reference, so one tab can answer its dialogs differently from click to click.
  bool changeUnits = false;
  auto misc = tab([&](QDialog& dialog) {
    if (changeUnits)
    {
      auto* distance = dialog.findChild<QComboBox*>("distanceCombo");
      distance->setCurrentIndex(distance->findText("Kilometers"));
    }
    return QDialog::Accepted;
  });
  // The spy counts from its construction on and is never cleared: 0 after accepting unchanged
  // units, then 1 after the change.
  QSignalSpy changes(misc.get(), &QtSep::MiscellaneousWidget::unitsChanged);
  click(*misc, "unitsPushButton");
  EXPECT_EQ(0, changes.count());
  changeUnits = true;
  click(*misc, "unitsPushButton");
  EXPECT_EQ(1, changes.count());

  // Turned off again so that the answer to the validation dialog does not look for the distance
  // field.
  changeUnits = false;
  MergeTest::track("plane", {100.0, 200.0});
  // The clock is set wider than the data, 0 to 5000 against points at 100 and 200, so the reset to
  // the data's span can be seen.
  DOVeri::clockSetBegin(0.0);
  DOVeri::clockSetEnd(5000.0);
  click(*misc, "validatePushButton");
  // Two dialogs came from the units editor and the third from the validation, which is shown
  // through the same function.
  EXPECT_EQ(3, shown);
  EXPECT_EQ(100.0, DOVeri::clockGetBegin());
  EXPECT_EQ(200.0, DOVeri::clockGetEnd());
}

TEST(ScenarioPropertiesDialogTest, ANewScenarioStartsFromTheDefaults)
{
  // This test stands outside the fixture and so makes its own host, before the dialog that reads
  // from it.
  ShellTest::EditorHost editor;
  editor.host.scenario.mode = 0;
  QtSep::ScenarioPropertiesDialog dialog(true, nullptr);
  EXPECT_EQ("New Scenario", dialog.windowTitle());
  EXPECT_EQ(kelCore::currentYear(), dialog.referenceYear());
  EXPECT_EQ("Scenario Editor Plug-in", dialog.source());
  EXPECT_EQ("Manually entered scenario data", dialog.description());
  EXPECT_EQ("UNCLASSIFIED", dialog.classification());
  EXPECT_EQ(0x00FF00FFu, dialog.classificationColor());
  EXPECT_EQ(0.0, dialog.windSpeed());
}

}
