/*
 * Tests the link between a slider and a clock, which runs both ways: clock changes place the
 * slider in proportion to the clock's span, and moves of the slider set the clock. The binding
 * also hides or disables the slider, depending on its mode, while the clock cannot be controlled
 * or is absent. It belongs to the slider and watches the clock, so the tests also check that it
 * lets go of the clock when unbound or destroyed.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QSlider>
#include "core/time/ClockImpl.h"
#include "qttoolkit/widgets/TimeSliderClockBinding.h"
#include "testing/QtTestApplication.h"

namespace {

using kelCore::Seconds;
using kelCore::TimeStamp;
using kelQt::TimeSliderClockBinding;

const int YEAR = 2020;

// Test times are seconds counted from the same year, so differences between them are plain
// seconds.
TimeStamp clockTime(double seconds)
{
  return TimeStamp(YEAR, Seconds(seconds));
}

/// A data clock whose current time can be placed anywhere, also outside its bounds.
class PlacedClock : public kelCore::ClockImpl
{
public:
  // While nothing is placed, the clock answers with its ordinary time; a placed time is returned
  // unchecked against the bounds.
  TimeStamp currentTime() const override { return placed ? *placed : ClockImpl::currentTime(); }
  std::unique_ptr<TimeStamp> placed;
};

class TimeSliderClockBindingTest : public ::testing::Test
{
protected:
  TimeSliderClockBindingTest()
  {
    // With 10000 steps over 100 seconds, one second is 100 steps: 25 s stands at position 2500.
    slider->setRange(0, 10000);
    slider->setPageStep(100);
    clock.setStartTime(clockTime(0));
    clock.setEndTime(clockTime(100));
  }

  /// The binding is the slider's child and goes with it.
  TimeSliderClockBinding* bind(TimeSliderClockBinding::DisabledMode mode, kelCore::Clock* boundClock)
  {
    return new TimeSliderClockBinding(slider.get(), boundClock, mode);
  }

  // The clocks and the window are declared before the slider, so they are destroyed after it. The
  // binding, deleted with the slider, can therefore still detach from its clock.
  PlacedClock clock;
  kelCore::ClockImpl openClock; // a new clock: its end time is infinite
  QWidget window;                // a child slider counts as shown until it is hidden
  std::unique_ptr<QSlider> slider = std::make_unique<QSlider>(&window);
};

TEST_F(TimeSliderClockBindingTest, MapsClockTimeToPositionAndPositionToClockTime)
{
  bind(TimeSliderClockBinding::HIDE_AND_DISABLE_SLIDER, &clock);
  QSignalSpy moves(slider.get(), &QSlider::valueChanged);

  clock.setTime(clockTime(25));
  EXPECT_EQ(2500, slider->value());
  // Moves that come from the clock are made without valueChanged, otherwise they would be taken
  // for the user's and sent back to the clock.
  EXPECT_EQ(0, moves.count());

  slider->setValue(7500);
  EXPECT_EQ(clockTime(75), clock.ClockImpl::currentTime());
  EXPECT_EQ(7500, slider->value());
  // Only the user's move was announced, not the placement that followed the clock's report.
  EXPECT_EQ(1, moves.count());
}

TEST_F(TimeSliderClockBindingTest, LeavesSliderAloneWhileTheSpanIsOpen)
{
  slider->setValue(1234);
  bind(TimeSliderClockBinding::DISABLE_SLIDER, &openClock);
  // With an infinite end there is no proportion to work out, so the slider keeps the position it
  // had.
  openClock.setTime(openClock.startTime() + Seconds(50.0));
  EXPECT_EQ(1234, slider->value());
}

TEST_F(TimeSliderClockBindingTest, StartEqualToEndMovesNeitherSliderNorClock)
{
  // The span is now zero seconds long, so a position cannot be derived by dividing by it.
  clock.setEndTime(clockTime(0));
  slider->setValue(1234);
  bind(TimeSliderClockBinding::DISABLE_SLIDER, &clock);
  EXPECT_EQ(1234, slider->value());
  slider->setValue(9000);
  EXPECT_EQ(clockTime(0), clock.currentTime());
}

TEST_F(TimeSliderClockBindingTest, SliderWithoutRangeDoesNotMoveTheClock)
{
  slider->setRange(5, 5);
  TimeSliderClockBinding* binding = bind(TimeSliderClockBinding::DISABLE_SLIDER, &clock);
  clock.setTime(clockTime(40));
  // A slider with a single position has no change to announce, so the slot is called by name. It
  // must stay invokable under this name for the test to work.
  ASSERT_TRUE(QMetaObject::invokeMethod(binding, "valueChanged_", Q_ARG(int, 5)));
  EXPECT_EQ(clockTime(40), clock.currentTime());
  EXPECT_EQ(5, slider->value());
}

TEST_F(TimeSliderClockBindingTest, TimesOutsideTheSpanPinTheSliderToItsEnds)
{
  TimeSliderClockBinding* binding = bind(TimeSliderClockBinding::DISABLE_SLIDER, &clock);
  const struct
  {
    // The extreme times lie far outside the span: 1.0e12 s would be position 1.0e14, too large for
    // an int, so the limit has to apply before the conversion.
    double seconds;
    int position;
  } cases[] = {{-25.0, 0}, {-1.0e12, 0}, {1.0e12, 10000}, {50.0, 5000}};
  for (const auto& c : cases)
  {
    clock.placed = std::make_unique<TimeStamp>(clockTime(c.seconds));
    // Placing a time notifies nobody; binding again makes the slider take up the new time.
    binding->bindClock(&clock);
    EXPECT_EQ(c.position, slider->value()) << c.seconds;
  }
}

TEST_F(TimeSliderClockBindingTest, ASpanWidenedByAnAppendedFilePlacesTheSliderAgainAndMapsItsMovesIntoIt)
{
  // The clock spans 20 s to 100 s and stands at 60 s, the slider in the middle; an appended file widens the span
  // before, after, on both sides, or not at all. Its bounds are set as the data API sets them: begin, then end.
  const struct
  {
    const char* name;
    double begin;
    double end;
    int position;
    double movedTo; ///< the clock's time after the slider is moved to three quarters
  } cases[] = {{"before", 0.0, 100.0, 6000, 75.0},
               {"after", 20.0, 180.0, 2500, 140.0},
               {"on both sides", 0.0, 200.0, 3000, 150.0},
               {"inside", 20.0, 100.0, 5000, 80.0}};
  TimeSliderClockBinding* binding = bind(TimeSliderClockBinding::DISABLE_SLIDER, nullptr);
  for (const auto& c : cases)
  {
    // The clock lives for one round of the loop, so it is unbound at the end of the round, before
    // it is destroyed.
    kelCore::ClockImpl read;
    read.setStartTime(clockTime(20));
    read.setEndTime(clockTime(100));
    read.setTime(clockTime(60));
    binding->bindClock(&read);
    // 60 s lies 40 s into a span of 80 s, which is the middle.
    ASSERT_EQ(5000, slider->value()) << c.name;
    read.setStartTime(clockTime(c.begin));
    read.setEndTime(clockTime(c.end));
    // Widening the span moves the slider while the time stays at 60 s: with 20 to 180 s it is 40 /
    // 160, position 2500.
    EXPECT_EQ(c.position, slider->value()) << c.name;
    slider->setValue(7500);
    // The move is mapped through the new bounds: three quarters of 20 to 180 s is 20 + 0.75 * 160
    // = 140 s.
    EXPECT_EQ(clockTime(c.movedTo), read.currentTime()) << c.name;
    binding->unbindClock();
  }
}

TEST_F(TimeSliderClockBindingTest, HidesAndDisablesWhileTheClockIsNotEditable)
{
  TimeSliderClockBinding* binding = bind(TimeSliderClockBinding::HIDE_AND_DISABLE_SLIDER, &clock);
  EXPECT_FALSE(slider->isHidden());
  EXPECT_TRUE(slider->isEnabled());

  clock.setControlsDisabled(true);
  EXPECT_TRUE(slider->isHidden());
  EXPECT_FALSE(slider->isEnabled());

  clock.setControlsDisabled(false);
  EXPECT_FALSE(slider->isHidden());
  EXPECT_TRUE(slider->isEnabled());

  // Editable again while visibility is not allowed: enabled, but still hidden.
  clock.setControlsDisabled(true);
  // Visibility is withdrawn while the slider is already hidden by the clock, so that there are two
  // separate reasons for hiding it.
  binding->setAllowVisible(false);
  clock.setControlsDisabled(false);
  EXPECT_TRUE(slider->isHidden());
  EXPECT_TRUE(slider->isEnabled());
  binding->setAllowVisible(true);
  // Visible again as soon as it is allowed, without another change of the clock.
  EXPECT_FALSE(slider->isHidden());
}

TEST_F(TimeSliderClockBindingTest, EachModeHandlesANullClockAndDisallowedVisibility)
{
  const struct
  {
    TimeSliderClockBinding::DisabledMode mode;
    // What each mode does without a clock, which counts as one that cannot be controlled:
    // HIDE_SLIDER leaves the slider enabled, and DISABLE_SLIDER leaves it visible.
    bool hiddenWithoutClock;
    bool enabledWithoutClock;
  } cases[] = {
    {TimeSliderClockBinding::HIDE_SLIDER, true, true},
    {TimeSliderClockBinding::DISABLE_SLIDER, false, false},
    {TimeSliderClockBinding::HIDE_AND_DISABLE_SLIDER, true, false},
  };
  for (const auto& c : cases)
  {
    // A fresh slider for each mode; replacing the old one also deletes the binding attached to it.
    slider = std::make_unique<QSlider>(&window);
    TimeSliderClockBinding* binding = bind(c.mode, nullptr);
    EXPECT_EQ(c.mode, binding->disabledMode());
    EXPECT_EQ(c.hiddenWithoutClock, slider->isHidden()) << c.mode;
    EXPECT_EQ(c.enabledWithoutClock, slider->isEnabled()) << c.mode;

    binding->bindClock(&clock);
    EXPECT_FALSE(slider->isHidden()) << c.mode;
    EXPECT_TRUE(slider->isEnabled()) << c.mode;
    binding->setAllowVisible(false);
    EXPECT_FALSE(binding->allowVisible());
    // Disallowed visibility hides the slider in all three modes, even the one that otherwise just
    // disables it.
    EXPECT_TRUE(slider->isHidden()) << c.mode;
  }
}

TEST_F(TimeSliderClockBindingTest, StopsFollowingTheClockWhenUnboundOrDestroyed)
{
  TimeSliderClockBinding* binding = bind(TimeSliderClockBinding::HIDE_SLIDER, &clock);
  binding->unbindClock();
  clock.setTime(clockTime(60));
  EXPECT_EQ(0, slider->value());
  clock.setControlsDisabled(true);
  // Unbinding leaves the slider as it was, whereas binding a null clock in this mode would hide
  // it.
  EXPECT_FALSE(slider->isHidden());

  binding->bindClock(&clock);
  // Binding applies the clock's present state at once: its controls were disabled while it was
  // unbound.
  EXPECT_TRUE(slider->isHidden());
  // This deletes the binding as well. The clock calls that follow would reach a destroyed object
  // if it had not detached itself.
  slider.reset();
  clock.setControlsDisabled(false);
  clock.setTime(clockTime(10));
  EXPECT_EQ(clockTime(10), clock.currentTime());
}

}
