// The time-slice dialog: sliders and entries in step, the duration fitted into the scenario's span, and OK
// only for a slice that ends after it starts.

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>
#include "core/time/TimeStamp.h"
#include "plugins/scenarioeditor/scenariotools/TimeSliceDialog.h"
#include "qttoolkit/timeentry/TimeWidget.h"
#include "testing/QtTestApplication.h"

namespace
{

constexpr int YEAR = 2020;

// The dialog is a member, so each test starts with a new one whose scenario span and slice are not
// yet set. Tests set the scenario range before the slice, because slider positions are shares of
// that range.
class TimeSliceDialogTest : public ::testing::Test
{
protected:
  QSlider* slider(const char* name) { return dialog.findChild<QSlider*>(name); }
  kelQt::TimeWidget* entry(const char* name) { return dialog.findChild<kelQt::TimeWidget*>(name); }
  // Reads the entry as seconds from the start of YEAR, so expectations do not depend on the
  // display format.
  double shown(const char* name) { return entry(name)->timeStamp().secondsSinceRefYear(YEAR).toDouble(); }
  // Looks the button box up by type alone, which relies on the dialog holding just one.
  bool okEnabled() { return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled(); }
  std::pair<double, double> slice()
  {
    double start = 0.0;
    double end = 0.0;
    dialog.getTimeSliceRange(start, end);
    return {start, end};
  }

  QtSep::TimeSliceDialog dialog{YEAR, nullptr};
};

TEST_F(TimeSliceDialogTest, SlidersStandAtTheSlicesShareOfTheScenario)
{
  EXPECT_EQ("Time Slice Dialog", dialog.objectName());
  EXPECT_EQ("Time Slice Editor", dialog.windowTitle());
  dialog.setTimeSliceRange(900.0, 2700.0);
  EXPECT_EQ(0, slider("startSlider")->value()) << "an empty scenario span maps everything to 0";
  dialog.setScenarioTimeRange(0.0, 3600.0);
  dialog.setTimeSliceRange(900.0, 2700.0);
  // Sliders run from 0 to 10000 over the scenario: 900 / 3600 gives 2500, 2700 / 3600 gives 7500,
  // and the duration of 1800 s gives 5000.
  EXPECT_EQ(2500, slider("startSlider")->value());
  EXPECT_EQ(7500, slider("endSlider")->value());
  EXPECT_EQ(5000, slider("durationSlider")->value());
  EXPECT_TRUE(okEnabled());
  EXPECT_EQ((std::pair<double, double>{900.0, 2700.0}), slice());

  // Moving the start to the far right puts it at 3600, past the slice's end at 2700. The duration
  // then shows 0 and not -900.
  emit slider("startSlider")->sliderMoved(10000);
  EXPECT_EQ(3600.0, shown("startTimeWidget"));
  EXPECT_EQ(0.0, shown("durationTimeWidget"));
  EXPECT_EQ(0, slider("durationSlider")->value());
  EXPECT_FALSE(okEnabled()) << "the end is not after the start";
}

TEST(TimeSliceDialogPositionTest, ATimeAtOrPastEitherLimitStandsAtThatEndAndAnEmptySpanAtZero)
{
  // Inside the span the position is (time - low) / (high - low) * 10000, so 100.25 in 100 to 100.5
  // gives 5000. The rows with 3.0e7 would scale to 3.0e11, beyond a 32-bit int, so limiting has to
  // come before the conversion to int. A span whose high is not above its low gives 0 whatever the
  // time.
  const struct
  {
    double time, low, high;
    int position;
  } cases[] = {
    {100.0, 100.0, 10100.0, 0},
    {101.0, 100.0, 10100.0, 1},
    {10099.0, 100.0, 10100.0, 9999},
    {10100.0, 100.0, 10100.0, 10000},
    {100.25, 100.0, 100.5, 5000},
    {100.5, 100.0, 100.5, 10000},
    {100.0, 100.0, 100.0, 0},
    {150.0, 100.0, 100.0, 0},
    {150.0, 200.0, 100.0, 0},
    {3.0e7, 0.0, 1.0, 10000},
    {-3.0e7, 0.0, 1.0, 0},
    {1.5, 0.0, 1.0, 10000},
    {-0.5, 0.0, 1.0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.position, QtSep::TimeSliceDialog::position(c.time, c.low, c.high))
      << c.time << " in " << c.low << " to " << c.high;
}

TEST_F(TimeSliceDialogTest, ADurationThatDoesNotFitPushesTheStartEarlier)
{
  dialog.setScenarioTimeRange(0.0, 3600.0);
  dialog.setTimeSliceRange(3000.0, 3300.0);
  // From 3000 a duration of 1200 would end at 4200, past the scenario's end. The end therefore
  // stops at 3600 and the start moves back to 3600 - 1200 = 2400.
  emit entry("durationTimeWidget")->timeEdited(kelCore::TimeStamp(YEAR, 1200.0));
  EXPECT_EQ((std::pair<double, double>{2400.0, 3600.0}), slice());
  EXPECT_EQ(10000, slider("endSlider")->value());
  // The full duration slider means all 3600 s, which fits only with the start at 0.
  emit slider("durationSlider")->sliderMoved(10000);
  EXPECT_EQ((std::pair<double, double>{0.0, 3600.0}), slice());
  EXPECT_EQ(0, slider("startSlider")->value());
  dialog.setTimeSliceRange(1000.0, 1500.0);
  emit entry("durationTimeWidget")->timeEdited(kelCore::TimeStamp(YEAR, 600.0));
  EXPECT_EQ((std::pair<double, double>{1000.0, 1600.0}), slice()) << "a fitting duration moves the end alone";
}

TEST_F(TimeSliceDialogTest, TheScenarioLabelsAlwaysShowThreeDecimals)
{
  dialog.setScenarioTimeRange(0.0, 3600.0);
  // One precision below three and one above it show that neither format setter reaches the
  // scenario labels.
  for (int precision : {0, 6})
  {
    dialog.setTimeFormat(kelCore::TIMEFORMAT_SECONDS, precision);
    dialog.setDurationFormat(kelCore::TIMEFORMAT_SECONDS, precision);
    EXPECT_EQ("3600.000", dialog.findChild<QLabel*>("endScenarioLabel")->text()) << precision;
    EXPECT_EQ("3600.000", dialog.findChild<QLabel*>("durationScenarioLabel")->text()) << precision;
  }
}

}
