// The slider binding: slider positions map onto the widget's range and back, without echo.
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QSlider>
#include "qttoolkit/timeentry/SliderTimeWidgetBinding.h"
#include "qttoolkit/timeentry/TimeWidget.h"
#include "testing/QtTestApplication.h"

namespace {

using kelCore::Seconds;
using kelCore::TimeStamp;

TimeStamp atSeconds(double seconds)
{
  // The argument is a double so that a test can name a half second, such as the 12.5 of the
  // clamping test.
  return TimeStamp(2024, Seconds(seconds));
}

class SliderTimeWidgetBindingTest : public ::testing::Test
{
protected:
  SliderTimeWidgetBindingTest()
  {
    // The range of 100 seconds makes one second worth 100 slider steps. Limits are off so that a
    // time outside the range still reaches the widget, which the clamping test depends on.
    widget.setTimeRange(2024, atSeconds(0), atSeconds(100));
    widget.setEnforceLimits(false, false);
  }

  QSlider slider;
  kelQt::TimeWidget widget;
};

TEST_F(SliderTimeWidgetBindingTest, MovesTheWidgetAndTheSliderBackWithoutEcho)
{
  // The binding is a local of the test, so it goes before the fixture's slider and widget, to
  // which it holds pointers.
  kelQt::SliderTimeWidgetBinding binding(&slider, &widget);
  EXPECT_EQ(0, slider.minimum());
  EXPECT_EQ(10000, slider.maximum());
  QSignalSpy sliderMoves(&slider, &QSlider::valueChanged);
  QSignalSpy widgetChanges(&widget, &kelQt::TimeWidget::timeChanged);

  // Position 5000 of 10000 is half of the 100 seconds, hence 50.
  slider.setValue(5000);
  EXPECT_EQ(atSeconds(50), widget.timeStamp());
  EXPECT_EQ(1, widgetChanges.count());
  EXPECT_EQ(5000, slider.value());
  EXPECT_EQ(1, sliderMoves.count());  // the widget's timeChanged placed the slider silently

  widget.setTimeStamp(atSeconds(25));
  EXPECT_EQ(2500, slider.value());
  EXPECT_EQ(1, sliderMoves.count());
  EXPECT_EQ(atSeconds(25), widget.timeStamp());
}

TEST_F(SliderTimeWidgetBindingTest, ClampsTimesOutsideTheRangeToTheEnds)
{
  kelQt::SliderTimeWidgetBinding binding(&slider, &widget);
  widget.setTimeRange(2024, atSeconds(10), atSeconds(20));
  widget.setTimeStamp(atSeconds(5));
  EXPECT_EQ(0, slider.value());
  widget.setTimeStamp(atSeconds(30));
  EXPECT_EQ(10000, slider.value());
  // The position counts from the range's start: (12.5 - 10) / (20 - 10) of 10000 steps is 2500.
  widget.setTimeStamp(atSeconds(12.5));
  EXPECT_EQ(2500, slider.value());
}

TEST_F(SliderTimeWidgetBindingTest, RescalesWhenTheRangeChanges)
{
  // The time is set before the binding exists, so the 5000 below shows that construction alone
  // places the slider. Doubling the range then halves the position, although the time stays at 50.
  widget.setTimeStamp(atSeconds(50));
  kelQt::SliderTimeWidgetBinding binding(&slider, &widget);
  EXPECT_EQ(5000, slider.value());
  widget.setTimeRange(2024, atSeconds(0), atSeconds(200));
  EXPECT_EQ(2500, slider.value());
}

TEST_F(SliderTimeWidgetBindingTest, AnEmptyRangeOrZeroMaximumLeavesBothAlone)
{
  kelQt::SliderTimeWidgetBinding binding(&slider, &widget);
  widget.setTimeStamp(atSeconds(40));
  // Start equals end, so there is no span to map onto. The slider keeps the 4000 it had for 40
  // seconds, and moving it leaves the time alone.
  widget.setTimeRange(2024, atSeconds(100), atSeconds(100));
  EXPECT_EQ(4000, slider.value());
  slider.setValue(9000);
  EXPECT_EQ(atSeconds(40), widget.timeStamp());

  widget.setTimeRange(2024, atSeconds(0), atSeconds(100));
  // QSlider pulls its own value down to a lowered maximum, so the slider sits at 0 before the next
  // time is set.
  slider.setMaximum(0);
  widget.setTimeStamp(atSeconds(60));
  EXPECT_EQ(0, slider.value());
  EXPECT_EQ(atSeconds(60), widget.timeStamp());
}

}
