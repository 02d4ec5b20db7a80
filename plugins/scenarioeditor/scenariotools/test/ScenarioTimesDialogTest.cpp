// The scenario times dialog over the host's real scenario: the current values, the year and start to choose,
// the preview of the new end and when OK may be pressed.

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>
#include "core/time/TimeStamp.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "plugins/scenarioeditor/scenariotools/ScenarioTimesDialog.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "qttoolkit/timeentry/TimeWidget.h"
#include "testing/QtTestApplication.h"

namespace
{

// The editor member is constructed before the constructor body runs, so the host exists by the
// time the year and clock are set. The dialogs are created inside the tests, after that. The
// scenario starts at 86400 s, one full day into 2020, and lasts 90000 - 86400 = 3600 s.
class ScenarioTimesDialogTest : public ::testing::Test
{
protected:
  ScenarioTimesDialogTest()
  {
    DOVeri::setReferenceYear(2020);
    DOVeri::clockSetBegin(86400.0);
    DOVeri::clockSetEnd(90000.0);
  }

  // The controls are found by object name, and the result is used without a null check, so
  // renaming one in the dialog crashes these tests instead of failing an expectation.
  bool okEnabled(QtSep::ScenarioTimesDialog& dialog)
  {
    return dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->isEnabled();
  }
  static QString label(QtSep::ScenarioTimesDialog& dialog, const char* name)
  {
    return dialog.findChild<QLabel*>(name)->text();
  }

  ShellTest::EditorHost editor;
};

TEST_F(ScenarioTimesDialogTest, AChangedYearKeepsTheStartsOffsetAndEnablesOk)
{
  QtSep::ScenarioTimesDialog dialog(nullptr);
  dialog.setTimeFormat(kelCore::TIMEFORMAT_SECONDS, 1);
  dialog.setDurationFormat(kelCore::TIMEFORMAT_SECONDS, 2);
  EXPECT_EQ("Scenario Times Dialog", dialog.objectName());
  EXPECT_EQ("2020", label(dialog, "referenceYearLabel"));
  EXPECT_EQ("86400.0", label(dialog, "startTimeLabel"));
  EXPECT_EQ("90000.0", label(dialog, "endTimeLabel"));
  EXPECT_EQ("3600.00", label(dialog, "durationLabel"));
  EXPECT_EQ("90000.0", label(dialog, "newEndTimeLabel"));
  EXPECT_FALSE(okEnabled(dialog));

  auto* year = dialog.findChild<QSpinBox*>("referenceYearSpinBox");
  year->setValue(2021);
  EXPECT_TRUE(okEnabled(dialog));
  EXPECT_EQ(2021, dialog.getReferenceYear());
  EXPECT_EQ(86400.0, dialog.getStartTime()) << "2 January of the new year";
  // Returning to the scenario's own year disables OK again, so the button follows the difference
  // from the current values and not the mere fact of an edit.
  year->setValue(2020);
  EXPECT_FALSE(okEnabled(dialog));
  // Years outside 1970 to 2038 are pulled to the nearer limit.
  year->setValue(1960);
  EXPECT_EQ(1970, year->value());
  year->setValue(2050);
  EXPECT_EQ(2038, year->value());
}

TEST_F(ScenarioTimesDialogTest, AnEditedStartMovesThePreviewedEnd)
{
  QtSep::ScenarioTimesDialog dialog(nullptr);
  dialog.setTimeFormat(kelCore::TIMEFORMAT_SECONDS, 0);
  auto* start = dialog.findChild<kelQt::TimeWidget*>("startTimeWidget");
  start->setTimeStamp(kelCore::TimeStamp(2020, 87000.0));
  // The signal is emitted by hand to stand in for a user's edit, which is what the dialog reacts
  // to.
  emit start->timeEdited(start->timeStamp());
  // The scenario's duration is kept: 87000 + 3600 = 90600, without decimals because the precision
  // is 0.
  EXPECT_EQ("90600", label(dialog, "newEndTimeLabel"));
  EXPECT_TRUE(okEnabled(dialog));
  EXPECT_EQ(87000.0, dialog.getStartTime());
}

}
