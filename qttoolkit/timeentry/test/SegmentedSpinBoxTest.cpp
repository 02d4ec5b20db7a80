// The segmented spin box: colours by grade, applies typed times at focus loss with clamping,
// keeps the exact time set, steps and selects parts, and moves between parts with Tab.
#include <gtest/gtest.h>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest/QTest>
#include "qttoolkit/timeentry/SegmentedSpinBox.h"
#include "qttoolkit/timeentry/SegmentedTexts.h"
#include "qttoolkit/timeentry/test/TimeRecorder.h"
#include "qttoolkit/timeentry/test/TimeStampAt.h"
#include "testing/QtTestApplication.h"

namespace {

using kelCore::Seconds;
using kelCore::TimeStamp;
using kelQt::SegmentedSpinBox;

using kelQtTest::at;

// Starts from an hours field that shows 1:00:00.000 in a range from 0 to 7200 s. The recorders are
// attached last, so the setup leaves them empty.
class SegmentedSpinBoxTest : public ::testing::Test
{
protected:
  SegmentedSpinBoxTest()
  {
    box.setLine(new kelQt::HoursTexts);
    box.setApplyInterval(-1);  // applied at focus loss only
    box.setTimeRange(2024, at(0), at(7200));
    box.setTimeStamp(at(3600));
    edited = kelQtTest::recordTimes(box.line(), &kelQt::SegmentedTexts::timeEdited);
    changed = kelQtTest::recordTimes(box.line(), &kelQt::SegmentedTexts::timeChanged);
  }

  QLineEdit* edit() { return box.findChild<QLineEdit*>(); }

  // Sends the event straight to the box, which these tests never show and which therefore has no
  // real focus to lose.
  void loseFocus()
  {
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&box, &event);
  }

  SegmentedSpinBox box;
  kelQtTest::RecordedTimes edited;
  kelQtTest::RecordedTimes changed;
};

TEST_F(SegmentedSpinBoxTest, ColoursTheTextByItsGrade)
{
  edit()->setText("1:30:00.000");
  EXPECT_EQ("", edit()->styleSheet().toStdString());
  // 3:00:00 is 10800 s, past the range end of 7200 s: readable but out of range, hence blue and
  // not red.
  edit()->setText("3:00:00.000");
  EXPECT_EQ("QLineEdit {color: blue }", edit()->styleSheet().toStdString());
  edit()->setText("1:3x");
  EXPECT_EQ("QLineEdit {color: red }", edit()->styleSheet().toStdString());
  EXPECT_EQ("3:00:00.000", box.line()->text().toStdString());  // the texts keep the last readable text

  box.setColorCode(false);
  // Differs from the text before, since QLineEdit signals no change when it is given the text it
  // already has.
  edit()->setText("1:3y");
  EXPECT_EQ("", edit()->styleSheet().toStdString());
}

TEST_F(SegmentedSpinBoxTest, AppliesATypedTimeAtFocusLossOnce)
{
  edit()->setText("1:30:00.000");
  // With the apply interval at -1, typing alone emits nothing.
  EXPECT_EQ(0, edited->size());
  loseFocus();
  ASSERT_EQ(1, edited->size());
  ASSERT_EQ(1, changed->size());
  EXPECT_EQ(at(5400), edited->at(0));
  EXPECT_EQ(at(5400), box.timeStamp());
  loseFocus();
  EXPECT_EQ(1, edited->size());  // nothing new to apply
}

TEST_F(SegmentedSpinBoxTest, ClampsATimeOutsideTheRangeWhenApplied)
{
  // The typed 10800 s is cut to the range end of 7200 s, and the signal carries the clamped time,
  // not the typed one.
  edit()->setText("3:00:00.000");
  loseFocus();
  EXPECT_EQ("2:00:00.000", edit()->text().toStdString());
  ASSERT_EQ(1, edited->size());
  EXPECT_EQ(at(7200), edited->at(0));

  // Only the start is enforced from here on, so the same 10800 s goes through unchanged.
  box.setEnforceLimits(true, false);
  edit()->setText("3:00:00.000");
  loseFocus();
  EXPECT_EQ("3:00:00.000", edit()->text().toStdString());
  EXPECT_EQ(at(10800), box.timeStamp());
}

TEST_F(SegmentedSpinBoxTest, KeepsTheExactTimeSetUntilTheTextChanges)
{
  // The second argument counts nanoseconds: the text shows three digits, .123, while the box still
  // returns all nine.
  box.setTimeStamp(at(3600, 123456789));
  EXPECT_EQ("1:00:00.123", edit()->text().toStdString());
  EXPECT_EQ(at(3600, 123456789), box.timeStamp());
  edit()->setText("1:00:00.124");
  // The edited text is now the source, so the digits it does not show are gone: .124 is exactly
  // 124000000 ns.
  EXPECT_EQ(at(3600, 124000000), box.timeStamp());
  EXPECT_EQ(0, changed->size());  // setting a time emits nothing
}

TEST_F(SegmentedSpinBoxTest, RecoloursWhenANewRangeChangesTheGrade)
{
  edit()->setText("3:00:00.000");
  EXPECT_EQ("QLineEdit {color: blue }", edit()->styleSheet().toStdString());
  // The end moves to 14400 s, past the typed 10800 s, so the colour has to go without any change
  // of the text.
  box.setTimeRange(2024, at(0), at(14400));
  EXPECT_EQ("", edit()->styleSheet().toStdString());
}

TEST_F(SegmentedSpinBoxTest, StepsThePartUnderTheCursorAndSelectsIt)
{
  box.setTimeStamp(at(3659));  // "1:00:59.000"
  // Position 6 lies within the seconds, characters 5 and 6. One second more than 59 carries into
  // the minutes: 3659 s becomes 3660 s.
  edit()->setCursorPosition(6);
  box.stepBy(1);
  EXPECT_EQ("1:01:00.000", edit()->text().toStdString());
  EXPECT_EQ("00", edit()->selectedText().toStdString());
  EXPECT_EQ(5, edit()->selectionStart());

  // The separator before the fraction steps the seconds before it.
  edit()->setCursorPosition(7);
  box.stepBy(-1);
  EXPECT_EQ("1:00:59.000", edit()->text().toStdString());
  loseFocus();
  EXPECT_EQ(at(3659), box.timeStamp());
}

TEST_F(SegmentedSpinBoxTest, TabMovesBetweenTheEditableParts)
{
  // In "1:00:00.000" the minutes start at character 2 and the seconds at 5. Tab reaches them in
  // turn from the hours, and Shift+Tab goes back one part.
  edit()->setCursorPosition(0);
  QTest::keyClick(&box, Qt::Key_Tab);
  EXPECT_EQ(2, edit()->selectionStart());
  EXPECT_EQ("00", edit()->selectedText().toStdString());
  QTest::keyClick(&box, Qt::Key_Tab);
  EXPECT_EQ(5, edit()->selectionStart());
  QTest::keyClick(&box, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(2, edit()->selectionStart());
}

TEST_F(SegmentedSpinBoxTest, AMouseReleaseSelectsThePartUnderTheCursor)
{
  // The positions refer to the fixture's text "1:00:00.000", in which the fraction begins at
  // character 8.
  const struct
  {
    int cursor;
    int selectionStart;
    const char* selected;
  } cases[] = {
    {3, 2, "00"},   // inside the minutes
    {4, 2, "00"},   // the colon behind the minutes: the tab stop before it
    {9, 8, "000"},  // the fraction
  };
  for (const auto& each : cases)
  {
    edit()->setCursorPosition(each.cursor);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(edit(), &release));
    EXPECT_EQ(each.selectionStart, edit()->selectionStart()) << each.cursor;
    EXPECT_EQ(each.selected, edit()->selectedText().toStdString()) << each.cursor;
  }
}

TEST_F(SegmentedSpinBoxTest, ShowsTheWidestTextForTheSizeHintAndReadsEveryTextAsTheMiddle)
{
  // The using declarations make both conversion methods public for the calls below.
  struct Exposed : SegmentedSpinBox
  {
    using SegmentedSpinBox::textFromValue;
    using SegmentedSpinBox::valueFromText;
  };
  Exposed exposed;
  exposed.setLine(new kelQt::HoursTexts);
  EXPECT_EQ(5000, exposed.valueFromText("anything"));
  // The value -9999 yields a sample text that is wide enough for the size hint. Another value,
  // such as 12, is not converted but gives the text shown, here zero because no time was set.
  EXPECT_EQ("Jan 31 1970 00:00:00.000000", exposed.textFromValue(-9999).toStdString());
  EXPECT_EQ("0:00:00.000", exposed.textFromValue(12).toStdString());
}

}
