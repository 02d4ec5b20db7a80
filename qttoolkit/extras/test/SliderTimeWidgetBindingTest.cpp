// The slider binding: slider positions map onto the widget's range and back, without echo.
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QSlider>
#include "qttoolkit/extras/SliderTimeWidgetBinding.h"
#include "qttoolkit/extras/TimeWidget.h"
#include "testing/QtTestApplication.h"

namespace {

using kelCore::Seconds;
using kelCore::TimeStamp;

// Counts seconds within 2024, the same year that the tests pass to setTimeRange().
TimeStamp at(double seconds)
{
  return TimeStamp(2024, Seconds(seconds));
}

class SliderTimeWidgetBindingTest : public ::testing::Test
{
protected:
  SliderTimeWidgetBindingTest()
  {
    widget.setTimeRange(2024, at(0), at(100));
    // With limits enforced, the widget could refuse times such as at(5) in a range of 10 to 20,
    // which the clamping test needs.
    widget.setEnforceLimits(false, false);
  }

  // As fixture members, the slider and the widget outlive the binding that each test creates
  // locally.
  QSlider slider;
  kelQt::TimeWidget widget;
};

TEST_F(SliderTimeWidgetBindingTest, MovesTheWidgetAndTheSliderBackWithoutEcho)
{
  kelQt::SliderTimeWidgetBinding binding(&slider, &widget);
  EXPECT_EQ(0, slider.minimum());
  EXPECT_EQ(10000, slider.maximum());
  QSignalSpy sliderMoves(&slider, &QSlider::valueChanged);
  QSignalSpy widgetChanges(&widget, &kelQt::TimeWidget::timeChanged);

  // Half of 10000 steps is half of the 100 second range, so 50 seconds.
  slider.setValue(5000);
  EXPECT_EQ(at(50), widget.timeStamp());
  EXPECT_EQ(1, widgetChanges.count());
  EXPECT_EQ(5000, slider.value());
  EXPECT_EQ(1, sliderMoves.count());  // the widget's timeChanged placed the slider silently

  widget.setTimeStamp(at(25));
  EXPECT_EQ(2500, slider.value());
  EXPECT_EQ(1, sliderMoves.count());
  EXPECT_EQ(at(25), widget.timeStamp());
}

TEST_F(SliderTimeWidgetBindingTest, ClampsTimesOutsideTheRangeToTheEnds)
{
  kelQt::SliderTimeWidgetBinding binding(&slider, &widget);
  widget.setTimeRange(2024, at(10), at(20));
  widget.setTimeStamp(at(5));
  EXPECT_EQ(0, slider.value());
  widget.setTimeStamp(at(30));
  EXPECT_EQ(10000, slider.value());
  // 2.5 seconds into a 10 second range is a quarter of 10000.
  widget.setTimeStamp(at(12.5));
  EXPECT_EQ(2500, slider.value());
}

TEST_F(SliderTimeWidgetBindingTest, RescalesWhenTheRangeChanges)
{
  // Set before the binding exists, so the binding's constructor has to place the slider.
  widget.setTimeStamp(at(50));
  kelQt::SliderTimeWidgetBinding binding(&slider, &widget);
  EXPECT_EQ(5000, slider.value());
  // The time stays at 50, now a quarter of 200 seconds.
  widget.setTimeRange(2024, at(0), at(200));
  EXPECT_EQ(2500, slider.value());
}

TEST_F(SliderTimeWidgetBindingTest, AnEmptyRangeOrZeroMaximumLeavesBothAlone)
{
  kelQt::SliderTimeWidgetBinding binding(&slider, &widget);
  widget.setTimeStamp(at(40));
  // Start equals end, so no position can be computed: the slider keeps 4000 from 40 of 100
  // seconds, and moving it leaves the time alone.
  widget.setTimeRange(2024, at(100), at(100));
  EXPECT_EQ(4000, slider.value());
  slider.setValue(9000);
  EXPECT_EQ(at(40), widget.timeStamp());

  widget.setTimeRange(2024, at(0), at(100));
  // QSlider itself pulls its value down to 0; with no steps left to scale, the widget must still
  // keep the time it is given.
  slider.setMaximum(0);
  widget.setTimeStamp(at(60));
  EXPECT_EQ(0, slider.value());
  EXPECT_EQ(at(60), widget.timeStamp());
}

}
