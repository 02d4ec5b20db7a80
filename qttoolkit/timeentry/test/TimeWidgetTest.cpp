// The time entry widget: its start state, the format switch carrying the time, the time and
// range signals, label and tool tips, precision and zone, colour coding and the disabled row.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include "qttoolkit/timeentry/SegmentedSpinBox.h"
#include "qttoolkit/timeentry/TimeWidget.h"
#include "qttoolkit/timeentry/test/TimeRecorder.h"
#include "qttoolkit/timeentry/test/TimeStampAt.h"
#include "testing/QtTestApplication.h"
#include "testing/TimeZoneGuard.h"

namespace {

using kelCore::Seconds;
using kelCore::TimeStamp;
using kelQt::TimeWidget;

using kelQtTest::at;

/// The spin box the widget shows, or null.
kelQt::SegmentedSpinBox* shownBox(const TimeWidget& widget)
{
  // The unselected formats keep their boxes as hidden children, so the search is for the one not
  // hidden. isVisible would not do, as the test widget itself is never shown.
  for (kelQt::SegmentedSpinBox* box : widget.findChildren<kelQt::SegmentedSpinBox*>())
  {
    if (!box->isHidden())
      return box;
  }
  return nullptr;
}

// Counts the boxes not hidden, to catch a switch that leaves two formats showing; shownBox stops
// at the first and would miss that.
int shownBoxes(const TimeWidget& widget)
{
  int shown = 0;
  for (const kelQt::SegmentedSpinBox* box : widget.findChildren<kelQt::SegmentedSpinBox*>())
    shown += box->isHidden() ? 0 : 1;
  return shown;
}

// Reads the line edit inside the box, so the result is the text as displayed. It needs a shown box
// and cannot be used while the time is disabled.
std::string shownText(const TimeWidget& widget)
{
  return shownBox(widget)->findChild<QLineEdit*>()->text().toStdString();
}

class TimeWidgetTest : public ::testing::Test
{
protected:
  TimeWidgetTest()
  {
    // 400 days reach past the 366 of 2024 into 2025. Limits are enforced by default, so the times
    // the tests set have to lie within this range to show up in the text.
    widget.setTimeRange(2024, at(0), at(400 * 86400));
  }

  TimeWidget widget;
};

TEST(TimeWidgetStartTest, StartsInTheOrdinalFormatWithColourCodingAndLimits)
{
  // A widget of its own, since the fixture would already have set a range and the start state
  // would be gone.
  TimeWidget widget;
  EXPECT_EQ(kelCore::TIMEFORMAT_ORDINAL, widget.timeFormat());
  EXPECT_EQ("Time:", widget.label().toStdString());
  EXPECT_TRUE(widget.colorCodeText());
  bool limitBeforeStart = false;
  bool limitAfterEnd = false;
  widget.getEnforceLimits(limitBeforeStart, limitAfterEnd);
  EXPECT_TRUE(limitBeforeStart);
  EXPECT_TRUE(limitAfterEnd);
  EXPECT_EQ(3u, widget.precision());
  EXPECT_EQ(1970, widget.scenarioReferenceYear());
  EXPECT_TRUE(widget.labelToolTip().isEmpty());

  // Until a range is set the text ignores every other time; the widget still reports it.
  const std::string before = shownText(widget);
  auto changed = kelQtTest::recordTimes(&widget, &TimeWidget::timeChanged);
  const TimeStamp later = TimeStamp() + Seconds(100, 0);
  widget.setTimeStamp(later);
  EXPECT_EQ(before, shownText(widget));
  ASSERT_EQ(1u, changed->size());
  EXPECT_EQ(later, changed->at(0));
  EXPECT_EQ(later, widget.timeStamp());
}

TEST_F(TimeWidgetTest, SwitchingTheFormatCarriesTheTime)
{
  // 31 whole days after 1 January is day 32, which is 1 February, and 3723 seconds are 1 hour, 2
  // minutes and 3 seconds.
  widget.setTimeStamp(at(31 * 86400 + 3723));
  EXPECT_EQ("032 2024 01:02:03.000", shownText(widget));
  QSignalSpy changed(&widget, &TimeWidget::timeChanged);
  struct Case
  {
    kelCore::TimeFormat format;
    // The format asked for and the one shown differ for DTG and for the value 0, which both end up
    // as month and day.
    kelCore::TimeFormat shown;
    const char* text;
  };
  // The elapsed formats count on past a day: 31 * 86400 + 3723 = 2682123 seconds, 44702 minutes
  // and 3 seconds, or 31 * 24 + 1 = 745 hours. The rows run in order on one widget, so each switch
  // starts from the format the row before it left, and the last returns to the ordinal format.
  const Case cases[] = {
    {kelCore::TIMEFORMAT_SECONDS, kelCore::TIMEFORMAT_SECONDS, "2682123.000"},
    {kelCore::TIMEFORMAT_MINUTES, kelCore::TIMEFORMAT_MINUTES, "44702:03.000"},
    {kelCore::TIMEFORMAT_HOURS, kelCore::TIMEFORMAT_HOURS, "745:02:03.000"},
    {kelCore::TIMEFORMAT_MONTHDAY, kelCore::TIMEFORMAT_MONTHDAY, "Feb 1 2024 01:02:03.000"},
    {kelCore::TIMEFORMAT_DTG, kelCore::TIMEFORMAT_MONTHDAY, "Feb 1 2024 01:02:03.000"},
    {static_cast<kelCore::TimeFormat>(0), kelCore::TIMEFORMAT_MONTHDAY, "Feb 1 2024 01:02:03.000"},
    {kelCore::TIMEFORMAT_ORDINAL, kelCore::TIMEFORMAT_ORDINAL, "032 2024 01:02:03.000"},
  };
  for (const Case& each : cases)
  {
    SCOPED_TRACE(each.text);
    widget.setTimeFormat(each.format);
    EXPECT_EQ(each.shown, widget.timeFormat());
    EXPECT_EQ(each.text, shownText(widget));
    EXPECT_EQ(at(31 * 86400 + 3723), widget.timeStamp());
    EXPECT_EQ(1, shownBoxes(widget));
  }
  EXPECT_EQ(0, changed.count());  // a switch emits nothing
}

TEST_F(TimeWidgetTest, SwitchingCarriesATypedTime)
{
  widget.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  // The text is put in without leaving the field, so the switch itself has to pick up the pending
  // 90.5 seconds, which read 1 minute and 30.5 seconds in the hours format.
  shownBox(widget)->findChild<QLineEdit*>()->setText("90.5");
  widget.setTimeFormat(kelCore::TIMEFORMAT_HOURS);
  EXPECT_EQ("0:01:30.500", shownText(widget));
  EXPECT_EQ(at(90, 500000000), widget.timeStamp());
}

TEST_F(TimeWidgetTest, EmitsTimeChangedOnlyForANewTime)
{
  auto changed = kelQtTest::recordTimes(&widget, &TimeWidget::timeChanged);
  widget.setTimeStamp(at(100));
  // The second call repeats the time and must stay silent; one recorded time proves it.
  widget.setTimeStamp(at(100));
  ASSERT_EQ(1u, changed->size());
  EXPECT_EQ(at(100), changed->at(0));
}

TEST_F(TimeWidgetTest, EmitsTimeRangeChangedOnlyForANewRange)
{
  QSignalSpy rangeChanged(&widget, &TimeWidget::timeRangeChanged);
  // These are the very values the fixture set, so nothing is emitted.
  widget.setTimeRange(2024, at(0), at(400 * 86400));
  EXPECT_EQ(0, rangeChanged.count());
  widget.setTimeRange(2024, at(0), at(500 * 86400));
  EXPECT_EQ(1, rangeChanged.count());
  EXPECT_EQ(at(500 * 86400), widget.timeRangeEnd());
  // Start and end are unchanged here; a different reference year is enough to make it a new range.
  widget.setTimeRange(2023, at(0), at(500 * 86400));
  EXPECT_EQ(2, rangeChanged.count());
  EXPECT_EQ(2023, widget.scenarioReferenceYear());
}

TEST_F(TimeWidgetTest, LabelAndLabelToolTip)
{
  // An empty label hides the QLabel, and a later text brings it back.
  widget.setLabel(QString());
  EXPECT_TRUE(widget.findChild<QLabel*>()->isHidden());
  widget.setLabel("Start:");
  EXPECT_FALSE(widget.findChild<QLabel*>()->isHidden());

  widget.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  // With no tool tip of its own, the widget supplies one whose first sentence depends on the
  // format. The whole text is compared, so any change to its wording or markup has to be made here
  // as well.
  EXPECT_EQ("<strong>Time<hotkey /></strong><div style=\"margin-left: 1em; margin-right: 1em;\"><p>Set the time in "
    "seconds since beginning of reference year.<p>To edit, mouse click into a field and then type new value or use the "
    "up and down arrows. Move between fields via Tab or Shift+Tab.<p>Use the right mouse click to toggle color coding."
    "  The text is blue if the time is outside the range of the existing scenario.  The text is red if the format is "
    "invalid.</p></div>", widget.labelToolTip().toStdString());

  // A tool tip set by the caller survives a format switch. Setting an empty one gives the
  // generated text back, and it then follows the format again.
  widget.setLabelToolTip("Start of the run");
  widget.setTimeFormat(kelCore::TIMEFORMAT_HOURS);
  EXPECT_EQ("Start of the run", widget.labelToolTip().toStdString());
  widget.setLabelToolTip(QString());
  widget.setTimeFormat(kelCore::TIMEFORMAT_ORDINAL);
  EXPECT_TRUE(widget.labelToolTip().startsWith("<strong>Time<hotkey /></strong>"));
  EXPECT_TRUE(widget.labelToolTip().contains("Set the time in Ordinal format."));
}

TEST_F(TimeWidgetTest, PrecisionAndZoneReachEveryFormatAndRebuildTheText)
{
  // The local texts below depend on the process's time zone, so it is pinned to New York. In
  // January that is five hours behind UTC, which turns 01:02:03 on day 1 of 2024 into 20:02:03 on
  // day 365 of 2023.
  const kelTest::TimeZoneGuard zone("America/New_York");
  widget.setTimeStamp(at(3723, 123456789));
  widget.setPrecision(6);
  // The ninth-digit time .123456789 is rounded and not cut, hence .123457.
  EXPECT_EQ("001 2024 01:02:03.123457", shownText(widget));
  widget.setTimeZone(kelCore::TIMEZONE_LOCAL);
  EXPECT_EQ(kelCore::TIMEZONE_LOCAL, widget.timeZone());
  EXPECT_EQ("365 2023 20:02:03.123457", shownText(widget));
  widget.setTimeFormat(kelCore::TIMEFORMAT_MONTHDAY);
  EXPECT_EQ("Dec 31 2023 20:02:03.123457", shownText(widget));
  widget.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  EXPECT_EQ(6u, widget.precision());
  EXPECT_EQ(kelCore::TIMEZONE_UTC, widget.timeZone());  // elapsed times have no zone
  EXPECT_EQ("3723.123457", shownText(widget));
  // At precision 0 the decimal point goes together with the fraction.
  widget.setPrecision(0);
  EXPECT_EQ("3723", shownText(widget));
}

TEST_F(TimeWidgetTest, ColourCodingFollowsTheToggleInEveryFormat)
{
  for (kelCore::TimeFormat format : {kelCore::TIMEFORMAT_SECONDS, kelCore::TIMEFORMAT_MONTHDAY})
  {
    widget.setTimeFormat(format);
    // The first pass ends with colour coding on, so switching it off is a real change in the
    // second format too.
    widget.setColorCodeText(false);
    EXPECT_FALSE(widget.colorCodeText());
    // An unreadable text is not coloured while colour coding is off.
    QLineEdit* edit = shownBox(widget)->findChild<QLineEdit*>();
    edit->setText("x");
    EXPECT_EQ("", edit->styleSheet().toStdString());
    widget.setColorCodeText(true);
    // A different letter is needed because QLineEdit reports textChanged only when the text
    // differs, and setting "x" again would not prompt a new grading.
    edit->setText("y");
    EXPECT_EQ("QLineEdit {color: red }", edit->styleSheet().toStdString());
  }
}

TEST_F(TimeWidgetTest, DisablingShowsARowOfHyphens)
{
  widget.setTimeStamp(at(100));
  widget.setTimeEnabled(false);
  EXPECT_FALSE(widget.timeEnabled());
  EXPECT_EQ(nullptr, shownBox(widget));
  QLineEdit* placeholder = nullptr;
  // The search stops at direct children because every spin box has a line edit inside it, and
  // those would be found as well.
  for (QLineEdit* edit : widget.findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
    placeholder = edit;
  ASSERT_NE(nullptr, placeholder);
  EXPECT_EQ(std::string(38, '-'), placeholder->text().toStdString());
  EXPECT_FALSE(placeholder->isEnabled());
  EXPECT_EQ(175, placeholder->minimumWidth());

  // A switch while disabled keeps the row; enabling brings back the current format.
  widget.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  EXPECT_EQ(nullptr, shownBox(widget));
  widget.setTimeEnabled(true);
  EXPECT_TRUE(placeholder->isHidden());
  EXPECT_EQ("100.000", shownText(widget));
}

}
