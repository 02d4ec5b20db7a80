// The clock binding over the real playback clock and a memory data store: the widget follows
// the clock's time, bounds, live mode and editability, and user edits move the clock.
#include <gtest/gtest.h>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include "core/time/ClockImpl.h"
#include "kelData/MemoryDataStore.h"
#include "qttoolkit/timeentry/ReferenceYearCache.h"
#include "qttoolkit/timeentry/SegmentedSpinBox.h"
#include "qttoolkit/timeentry/TimeWidget.h"
#include "qttoolkit/timeentry/TimeWidgetClockBinding.h"
#include "qttoolkit/timeentry/test/TimeStampAt.h"
#include "testing/QtTestApplication.h"

namespace {

using kelCore::Seconds;
using kelCore::TimeStamp;
using kelQt::TimeWidget;
using kelQt::TimeWidgetClockBinding;

using kelQtTest::at;

// The change takes hold at the commit. The tests read the widget's year straight after this call,
// so they rely on the store telling its listeners before commit returns.
void setReferenceYear(kelData::DataStore& store, int year)
{
  kelData::DataStore::Transaction txn;
  store.mutable_scenarioProperties(&txn)->set_referenceyear(static_cast<uint32_t>(year));
  txn.commit();
}

class TimeWidgetClockBindingTest : public ::testing::Test
{
protected:
  // The clock gets its bounds and time before anything is bound, so a test can tell what binding
  // itself carries over. The binding is created unbound, which leaves each test to choose the time
  // flag and the order of clock and store. The seconds format keeps the expected texts plain
  // counts.
  TimeWidgetClockBindingTest()
  {
    clock.setStartTime(at(0));
    clock.setEndTime(at(1000));
    clock.setTime(at(100));
    widget.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
    binding = new TimeWidgetClockBinding(&widget);
  }

  kelQt::SegmentedSpinBox* shownBox() const
  {
    for (kelQt::SegmentedSpinBox* box : widget.findChildren<kelQt::SegmentedSpinBox*>())
    {
      // isHidden is asked and not isVisible, because the widget is never shown on screen and a
      // child of an unshown window does not count as visible.
      if (!box->isHidden())
        return box;
    }
    return nullptr;
  }

  std::string shownText() const
  {
    return shownBox()->findChild<QLineEdit*>()->text().toStdString();
  }

  /// Types a text into the shown spin box and leaves it, as a user does.
  void type(const QString& text)
  {
    kelQt::SegmentedSpinBox* box = shownBox();
    box->findChild<QLineEdit*>()->setText(text);
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &leave);
  }

  // Clock and store outlive the widget, which unbinds them as it goes.
  kelCore::ClockImpl clock;
  kelData::MemoryDataStore store;
  TimeWidget widget;
  TimeWidgetClockBinding* binding;  // the widget's child
};

TEST_F(TimeWidgetClockBindingTest, FollowsTheClocksTimeAndBounds)
{
  binding->bindClock(&clock, true);
  EXPECT_EQ(at(0), widget.timeRangeStart());
  EXPECT_EQ(at(1000), widget.timeRangeEnd());
  EXPECT_EQ(at(100), widget.timeStamp());
  EXPECT_TRUE(widget.isEnabled());

  clock.setTime(at(250));
  EXPECT_EQ(at(250), widget.timeStamp());

  // The spy starts after bindClock, so its count covers the change of the end time and nothing
  // from the binding.
  QSignalSpy rangeChanged(&widget, &TimeWidget::timeRangeChanged);
  clock.setEndTime(at(2000));
  EXPECT_EQ(at(2000), widget.timeRangeEnd());
  EXPECT_EQ(1, rangeChanged.count());  // the clock's bounds change reaches the widget's listeners
}

TEST_F(TimeWidgetClockBindingTest, BindingSetsTheRangeWithoutSignals)
{
  // Here the spy is in place before binding, and the end of 1000 checked below proves that the
  // range did move while the count stayed at 0.
  QSignalSpy rangeChanged(&widget, &TimeWidget::timeRangeChanged);
  binding->bindClock(&clock, true);
  EXPECT_EQ(0, rangeChanged.count());
  EXPECT_EQ(at(1000), widget.timeRangeEnd());
}

TEST_F(TimeWidgetClockBindingTest, UserEditsMoveTheClock)
{
  setReferenceYear(store, 2024);  // the seconds count from the start of 2024
  binding->bindClock(&clock, true);
  binding->bindDataStore(&store);
  type("321.000");
  EXPECT_EQ(at(321), clock.currentTime());
  EXPECT_EQ("321.000", shownText());
}

TEST_F(TimeWidgetClockBindingTest, AClockThatIsNotEditableDisablesTheWidgetAndIgnoresEdits)
{
  binding->bindClock(&clock, true);
  clock.setControlsDisabled(true);
  EXPECT_FALSE(widget.isEnabled());
  // 500 lies inside the clock's bounds, so it is the disabled controls and not the range that keep
  // the clock at 100.
  type("500.000");
  EXPECT_EQ(at(100), clock.currentTime());
  clock.setControlsDisabled(false);
  EXPECT_TRUE(widget.isEnabled());
}

TEST_F(TimeWidgetClockBindingTest, WithoutTimeBindingOnlyTheRangeFollows)
{
  // The widget is disabled first because an enabled one would look the same whether or not the
  // binding had touched it.
  widget.setEnabled(false);
  binding->bindClock(&clock, false);
  EXPECT_FALSE(widget.isEnabled());  // the enabled state is left alone
  EXPECT_EQ(at(1000), widget.timeRangeEnd());
  const TimeStamp shown = widget.timeStamp();
  clock.setTime(at(300));
  EXPECT_EQ(shown, widget.timeStamp());
  // Enabling the widget makes sure that the edit is ignored for want of time binding and not
  // because the widget is disabled.
  widget.setEnabled(true);
  type("400.000");
  EXPECT_EQ(at(300), clock.currentTime());
  clock.setEndTime(at(3000));
  EXPECT_EQ(at(3000), widget.timeRangeEnd());
}

TEST_F(TimeWidgetClockBindingTest, LiveModeOpensTheRangeUnlessItsEndIsRespected)
{
  binding->bindClock(&clock, true);
  clock.setMode(kelCore::Clock::MODE_FREEWHEEL, at(500));
  EXPECT_EQ(at(500), widget.timeRangeEnd());
  EXPECT_FALSE(widget.isEnabled());  // a live clock is not user-editable

  // Both calls take effect at once, without a further change of the clock: the end opens to
  // infinity and then returns to the clock's own end.
  binding->setRespectLiveModeEndTime(false);
  EXPECT_EQ(kelCore::INFINITE_TIME_STAMP, widget.timeRangeEnd());
  binding->setRespectLiveModeEndTime(true);
  EXPECT_EQ(clock.endTime(), widget.timeRangeEnd());
}

TEST_F(TimeWidgetClockBindingTest, TakesTheReferenceYearOfTheDataStore)
{
  setReferenceYear(store, 2023);
  binding->bindClock(&clock, true);
  binding->bindDataStore(&store);
  EXPECT_EQ(2023, widget.scenarioReferenceYear());
  // 2023 has 365 days, so the clock's 100 seconds into 2024 are 365 * 86400 + 100 = 31536100
  // seconds into 2023.
  EXPECT_EQ("31536100.000", shownText());  // the clock's time counted from the store's year

  QSignalSpy rangeChanged(&widget, &TimeWidget::timeRangeChanged);
  // The clock's bounds stay as they are, so a new reference year by itself counts as one range
  // change.
  setReferenceYear(store, 2022);
  EXPECT_EQ(2022, widget.scenarioReferenceYear());
  EXPECT_EQ(1, rangeChanged.count());

  // A reference year of 0 makes the range count from the year of the clock's start.
  setReferenceYear(store, 0);
  EXPECT_EQ(2024, widget.scenarioReferenceYear());

  binding->unbindDataStore();
  // The widget keeps the 2024 it had, since a commit to an unbound store no longer reaches it.
  setReferenceYear(store, 2021);
  EXPECT_EQ(2024, widget.scenarioReferenceYear());
}

TEST_F(TimeWidgetClockBindingTest, UnbindingStopsFollowingTheClock)
{
  binding->bindClock(&clock, true);
  binding->unbindClock();
  // Both directions are checked: the widget stays at the 100 it took while bound, and a typed 800,
  // though within the clock's bounds, leaves the clock at 700.
  clock.setTime(at(700));
  EXPECT_EQ(at(100), widget.timeStamp());
  type("800.000");
  EXPECT_EQ(at(700), clock.currentTime());
}

TEST(ReferenceYearCacheTest, EmitsOnlyForAChangedYear)
{
  kelData::MemoryDataStore store;
  setReferenceYear(store, 2020);
  kelQt::ReferenceYearCache cache(&store);
  EXPECT_EQ(2020, cache.referenceYear());
  QSignalSpy changed(&cache, &kelQt::ReferenceYearCache::referenceYearChanged);
  // The slot is called by hand, once with an unchanged year and once with a null store, and
  // neither may emit. A cache built without a store reports 1970.
  cache.onScenarioPropertiesChange(&store);
  cache.onScenarioPropertiesChange(nullptr);
  EXPECT_EQ(0, changed.count());
  setReferenceYear(store, 2021);
  cache.onScenarioPropertiesChange(&store);
  ASSERT_EQ(1, changed.count());
  EXPECT_EQ(2021, changed.at(0).at(0).toInt());
  EXPECT_EQ(1970, kelQt::ReferenceYearCache().referenceYear());
}

}
