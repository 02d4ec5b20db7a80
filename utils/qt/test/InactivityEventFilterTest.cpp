/*
 * Checks how InactivityEventFilter hides the application's cursor after a time without mouse
 * activity and shows it again. The time comes from a setting in seconds, which the filter declares
 * when it is built and follows while it lives. Tests feed it events by calling eventFilter
 * directly and mostly call its timer slot by name, so few of them wait in real time. The override
 * cursor belongs to the whole application, so the fixture clears it after a test.
 */
#include <gtest/gtest.h>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QtTest/QTest>
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "utils/qt/InactivityEventFilter.h"

using UTILS::InactivityEventFilter;

namespace
{

const QString DURATION = "Main Window/Mouse/Hide Cursor Duration";

/// Hides the cursor as the filter's timer does when it fires.
void fireTimer(InactivityEventFilter& filter)
{
  // The slot is called through the meta-object by its name. Filter and caller share a thread, so
  // it has run by the time this returns. A failed assertion leaves this helper but not the calling
  // test.
  ASSERT_TRUE(QMetaObject::invokeMethod(&filter, "hideCursor_"));
}

/// Hands the filter an event of the type and tells whether it let the event go on.
bool deliver(InactivityEventFilter& filter, QEvent::Type type)
{
  QObject watched;
  if (type == QEvent::KeyPress)
  {
    QKeyEvent key(type, Qt::Key_A, Qt::NoModifier);
    // An event filter returns true to stop an event, hence the negation.
    return !filter.eventFilter(&watched, &key);
  }
  QMouseEvent mouse(type, QPointF(3, 4), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  return !filter.eventFilter(&watched, &mouse);
}

/// Whether a freshly started count is the interval, within the 5 % by which Qt aligns coarse timers.
bool isAbout(int remaining, int interval)
{
  // The bounds leave a little more than 5 %: for 5000 ms they are 4700 and 5300. A stopped timer
  // reports -1 and fails the check.
  return remaining >= interval * 94 / 100 && remaining <= interval * 106 / 100;
}

class InactivityEventFilterTest : public testing::Test
{
protected:
  ~InactivityEventFilterTest() override
  {
    // Override cursors form a stack, and a test may leave its own on it. Emptying it lets the next
    // test start with none.
    while (QGuiApplication::overrideCursor())
      QGuiApplication::restoreOverrideCursor();
  }

  kelQt::SettingsModel settings_;
};

}

TEST_F(InactivityEventFilterTest, DeclaresTheDurationSettingAndStartsCounting)
{
  InactivityEventFilter filter(settings_);
  const QMetaObject* meta = filter.metaObject();
  EXPECT_STREQ(meta->className(), "UTILS::InactivityEventFilter");
  // Counts just the methods the class adds to those it inherits.
  ASSERT_EQ(meta->methodCount() - meta->methodOffset(), 2);
  EXPECT_EQ(meta->method(meta->methodOffset()).methodSignature(), "hideCursor_()");
  EXPECT_EQ(meta->method(meta->methodOffset() + 1).methodSignature(), "setDuration_(int)");
  EXPECT_EQ(settings_.value(DURATION), QVariant(5));
  kelQt::Settings::MetaData metaData;
  ASSERT_EQ(settings_.metaData(DURATION, metaData), 0);
  EXPECT_EQ(metaData.type(), kelQt::Settings::INTEGER);
  EXPECT_EQ(metaData.level(), kelQt::Settings::ADVANCED);
  EXPECT_EQ(metaData.minValue(), QVariant(0));
  EXPECT_EQ(metaData.maxValue(), QVariant(150));
  EXPECT_EQ(metaData.toolTip(), kelQt::formatTooltip("Hide Cursor Duration",
    "Set the number of seconds of inactivity required before the cursor is hidden. "
    "Set to 0 to never hide the cursor."));
  // The default of 5 seconds gives a count of 5000 ms, started by the constructor.
  EXPECT_TRUE(isAbout(filter.remainingTime(), 5000));
  EXPECT_FALSE(filter.isCursorHidden());
}

TEST_F(InactivityEventFilterTest, HidesTheCursorWhenTheTimeIsUp)
{
  // Set before the filter exists: declaring the setting afterwards keeps this value instead of
  // putting back the default.
  settings_.setValue(DURATION, 1);
  InactivityEventFilter filter(settings_);
  // Waiting runs the event loop, without which the timer could not fire.
  EXPECT_TRUE(QTest::qWaitFor([&filter] { return filter.isCursorHidden(); }, 3000));
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
  // The count does not start again by itself once the cursor is hidden.
  EXPECT_EQ(filter.remainingTime(), -1);
}

TEST_F(InactivityEventFilterTest, MouseActivityShowsTheCursorAndCountsAgain)
{
  // Lies under the filter's cursor on the stack and has to come back when that one is removed.
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  InactivityEventFilter filter(settings_);
  fireTimer(filter);
  // A second firing must not push a second cursor, or the single restore below would uncover the
  // first one instead of the wait cursor.
  fireTimer(filter);
  EXPECT_TRUE(filter.isCursorHidden());
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);

  // One activity event restores the cursor in effect before the hide, however often the timer fired.
  EXPECT_TRUE(deliver(filter, QEvent::MouseMove));
  EXPECT_FALSE(filter.isCursorHidden());
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_TRUE(isAbout(filter.remainingTime(), 5000));
}

TEST_F(InactivityEventFilterTest, OnlyPressesReleasesMovesAndWheelTurnsCountAsActivity)
{
  const struct
  {
    QEvent::Type type;
    bool activity;
  } cases[] = {{QEvent::MouseButtonPress, true}, {QEvent::MouseButtonRelease, true}, {QEvent::MouseMove, true},
    {QEvent::MouseButtonDblClick, false}, {QEvent::KeyPress, false}};
  for (const auto& c : cases)
  {
    // A new filter for each case: the previous one puts the cursor back as it is destroyed, so no
    // case starts from the last one's state.
    InactivityEventFilter filter(settings_);
    fireTimer(filter);
    // The event goes on to its receiver whether or not it counts as activity.
    EXPECT_TRUE(deliver(filter, c.type));
    EXPECT_EQ(filter.isCursorHidden(), !c.activity) << c.type;
  }
  InactivityEventFilter filter(settings_);
  fireTimer(filter);
  QObject watched;
  // Built here because deliver makes key and mouse events only. The angle of 120 is one notch of a
  // usual wheel.
  QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
    Qt::NoScrollPhase, false);
  EXPECT_FALSE(filter.eventFilter(&watched, &wheel));
  EXPECT_FALSE(filter.isCursorHidden());
}

TEST_F(InactivityEventFilterTest, KeyPressesDoNotRestartTheCount)
{
  settings_.setValue(DURATION, 1);
  InactivityEventFilter filter(settings_);
  QTest::qWait(300);
  deliver(filter, QEvent::KeyPress);
  // About 700 ms are left after the wait of 300. A restart by the key press would give about 1000
  // and fail the limit.
  EXPECT_LT(filter.remainingTime(), 800);
  deliver(filter, QEvent::MouseButtonPress);
  EXPECT_TRUE(isAbout(filter.remainingTime(), 1000));
}

TEST_F(InactivityEventFilterTest, ADurationOfZeroShowsTheCursorAndStopsCounting)
{
  InactivityEventFilter filter(settings_);
  fireTimer(filter);
  // The change takes effect within this call, as the checks that follow run no event loop.
  settings_.setValue(DURATION, 0);
  EXPECT_FALSE(filter.isCursorHidden());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(filter.remainingTime(), -1);
  // With a duration of zero, activity must not start the count either.
  deliver(filter, QEvent::MouseMove);
  EXPECT_EQ(filter.remainingTime(), -1);

  // The same filter counts again once the duration is above zero.
  settings_.setValue(DURATION, 2);
  EXPECT_TRUE(isAbout(filter.remainingTime(), 2000));
}

TEST_F(InactivityEventFilterTest, ANewDurationRestartsTheCountAtOnce)
{
  InactivityEventFilter filter(settings_);
  settings_.setValue(DURATION, 10);
  EXPECT_TRUE(isAbout(filter.remainingTime(), 10000));
}

TEST_F(InactivityEventFilterTest, KeepsHandEditedDurationsWithinTheDeclaredRange)
{
  // 100000000 seconds in milliseconds overflows 32 bits; the duration is taken as 150 seconds.
  settings_.setValue(DURATION, 100000000);
  InactivityEventFilter filter(settings_);
  EXPECT_TRUE(isAbout(filter.remainingTime(), 150000));
  // The limit also holds for a change made while the filter is running. The value fits an int, but
  // a thousand times it does not, so it has to be limited before it is turned into milliseconds.
  settings_.setValue(DURATION, 2000000000);
  EXPECT_TRUE(isAbout(filter.remainingTime(), 150000));
  // A negative duration is raised to 0, which stops the count.
  settings_.setValue(DURATION, -7);
  EXPECT_EQ(filter.remainingTime(), -1);
}

TEST_F(InactivityEventFilterTest, DestructionShowsAHiddenCursor)
{
  {
    InactivityEventFilter filter(settings_);
    fireTimer(filter);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  }
  // Without this restore the application would be left with an invisible cursor and no filter to
  // bring it back.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
