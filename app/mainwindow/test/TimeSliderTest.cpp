// The time slider on its own: over a clock that lets the user edit the time, in a frame of its own,
// standing at the edge and inverted as its settings and context menu say, telling the extension
// signals while the user holds it, and marked while the user replays.

#include <gtest/gtest.h>
#include <QAction>
#include <QPointer>
#include <QBoxLayout>
#include <QSettings>
#include <QSlider>
#include <QWidget>

#include <memory>

#include "app/mainwindow/TimeSlider.h"
#include "core/time/ClockImpl.h"
#include "pluginapi/ExtensionSignals.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

using Orvane::Gui::TimeSlider;

namespace {

// The slider starts as a child of the window, and a test moves it into the frame by placing it.
// Settings live in a scratch file, so each test starts from the defaults and leaves the user's own
// settings alone.
class TimeSliderTest : public ::testing::Test
{
protected:
  TimeSliderTest()
  {
    clock.setStartTime(kelCore::TimeStamp(1970, kelCore::Seconds(0.0)));
    clock.setEndTime(kelCore::TimeStamp(1970, kelCore::Seconds(100.0)));
    // Becomes the frame's layout and belongs to the frame. Placing the slider needs it, since the
    // edge is expressed through the layout's direction.
    new QBoxLayout(QBoxLayout::LeftToRight, &frame);
  }

  // Only for use while the slider exists; the tests that destroy it hold a guarded pointer
  // instead.
  QSlider& slider() const { return *timeSlider->slider(); }
  QBoxLayout& layout() const { return *qobject_cast<QBoxLayout*>(frame.layout()); }

  /// The entry of the slider's context menu with the text; null when there is none.
  QAction* menuAction(const QString& text) const
  {
    // The slider shows its own action list as its context menu, so searching that list is
    // searching the menu.
    for (QAction* action : slider().actions())
    {
      if (action->text() == text)
        return action;
    }
    return nullptr;
  }

  kelTest::ScratchDirectory scratch;
  // Needs the scratch directory before it and the settings model after it, as each is built from
  // the one above.
  QSettings file{QString::fromStdString(scratch.path() + "/settings.ini"), QSettings::IniFormat};
  kelQt::SettingsModel settings{nullptr, file};
  kelCore::ClockImpl clock;
  QWidget window;
  QWidget frame{&window};
  // Declared last, so it is destroyed first, while the clock, the window and the frame it refers
  // to still exist.
  std::unique_ptr<TimeSlider> timeSlider = std::make_unique<TimeSlider>(&window, &clock);
};

}

TEST_F(TimeSliderTest, PlacedInTheFrameItStandsAtTheEdgeOfItsSetting)
{
  timeSlider->placeIn(frame, settings);
  EXPECT_EQ(&frame, slider().parentWidget());
  EXPECT_EQ(Qt::Vertical, slider().orientation()) << "the right edge by default";
  EXPECT_EQ(QBoxLayout::LeftToRight, layout().direction());

  // From the right edge, every other edge changes orientation or direction or both; the last row
  // comes back to the right from the bottom.
  const struct { int edge; Qt::Orientation orientation; QBoxLayout::Direction direction; } edges[] = {
    {TimeSlider::TOP, Qt::Horizontal, QBoxLayout::BottomToTop},
    {TimeSlider::LEFT, Qt::Vertical, QBoxLayout::RightToLeft},
    {TimeSlider::BOTTOM, Qt::Horizontal, QBoxLayout::TopToBottom},
    {TimeSlider::RIGHT, Qt::Vertical, QBoxLayout::LeftToRight},
  };
  for (const auto& edge : edges)
  {
    // Only the setting changes here; the slider was placed once and has to follow by itself.
    settings.setValue("Main Window/Time Slider Position", edge.edge);
    EXPECT_EQ(edge.orientation, slider().orientation()) << edge.edge;
    EXPECT_EQ(edge.direction, layout().direction()) << edge.edge;
    // The policies swap with the orientation: the slider stretches along its length and keeps a
    // fixed thickness. For the top edge the horizontal policy is Expanding and the vertical one
    // Fixed.
    const QSizePolicy::Policy along = edge.orientation == Qt::Horizontal ? slider().sizePolicy().horizontalPolicy()
      : slider().sizePolicy().verticalPolicy();
    const QSizePolicy::Policy across = edge.orientation == Qt::Horizontal ? slider().sizePolicy().verticalPolicy()
      : slider().sizePolicy().horizontalPolicy();
    EXPECT_EQ(QSizePolicy::Expanding, along) << edge.edge;
    EXPECT_EQ(QSizePolicy::Fixed, across) << edge.edge;
  }
}

TEST_F(TimeSliderTest, AnEdgeOutsideTheFourLeavesTheSliderWhereItIs)
{
  settings.setValue("Main Window/Time Slider Position", TimeSlider::TOP);
  timeSlider->placeIn(frame, settings);
  // The slider stays as TOP left it, horizontal in a BottomToTop layout, instead of falling back
  // to the default right edge.
  settings.setValue("Main Window/Time Slider Position", 3);
  EXPECT_EQ(Qt::Horizontal, slider().orientation());
  EXPECT_EQ(QBoxLayout::BottomToTop, layout().direction());
}

TEST_F(TimeSliderTest, TheStoredEdgeAndInversionApplyWhenPlaced)
{
  // Both values are stored before the slider is placed, so no later change announces them and
  // placing must read them itself.
  settings.setValue("Main Window/Time Slider Position", TimeSlider::BOTTOM);
  settings.setValue("Main Window/Time Slider Inverted", true);
  timeSlider->placeIn(frame, settings);
  EXPECT_EQ(Qt::Horizontal, slider().orientation());
  EXPECT_EQ(QBoxLayout::TopToBottom, layout().direction());
  EXPECT_TRUE(slider().invertedAppearance());
}

TEST_F(TimeSliderTest, InversionFollowsItsSettingAndItsSwitch)
{
  timeSlider->placeIn(frame, settings);
  EXPECT_FALSE(slider().invertedAppearance());
  QAction* invert = menuAction("Invert");
  ASSERT_NE(nullptr, invert);
  EXPECT_FALSE(invert->isChecked());

  // The change has to reach both the slider and the menu's check mark; otherwise the next trigger
  // would toggle from a stale state.
  settings.setValue("Main Window/Time Slider Inverted", true);
  EXPECT_TRUE(slider().invertedAppearance());
  EXPECT_TRUE(invert->isChecked());

  // The other direction: the trigger unchecks the entry, and the stored setting goes back to false
  // along with the appearance.
  invert->trigger();
  EXPECT_FALSE(slider().invertedAppearance());
  EXPECT_FALSE(settings.value("Main Window/Time Slider Inverted").toBool());
  EXPECT_EQ(Qt::Vertical, slider().orientation()) << "inverting leaves the edge";
}

TEST_F(TimeSliderTest, TheContextMenuMovesTheSliderAndStoresTheEdge)
{
  timeSlider->placeIn(frame, settings);
  EXPECT_EQ(Qt::ActionsContextMenu, slider().contextMenuPolicy());
  QStringList texts;
  for (QAction* action : slider().actions())
    texts.append(action->isSeparator() ? "-" : action->text());
  EXPECT_EQ(QStringList({"Invert", "-", "Top", "Bottom", "Left", "Right"}), texts);

  // In this order each choice differs from the edge before it, beginning at the default right
  // edge, so a trigger that did nothing would be noticed.
  const struct { const char* text; int edge; QBoxLayout::Direction direction; } choices[] = {
    {"Top", TimeSlider::TOP, QBoxLayout::BottomToTop},
    {"Left", TimeSlider::LEFT, QBoxLayout::RightToLeft},
    {"Bottom", TimeSlider::BOTTOM, QBoxLayout::TopToBottom},
    {"Right", TimeSlider::RIGHT, QBoxLayout::LeftToRight},
  };
  for (const auto& choice : choices)
  {
    menuAction(choice.text)->trigger();
    EXPECT_EQ(choice.edge, settings.value("Main Window/Time Slider Position").toInt()) << choice.text;
    EXPECT_EQ(choice.direction, layout().direction()) << choice.text;
  }
}

TEST_F(TimeSliderTest, HoldsAreToldForAsLongAsTheSignalsLive)
{
  // Held by pointer so that it can be destroyed while the slider lives on.
  auto hostSignals = std::make_unique<Orvane::Extensions::ExtensionSignals>();
  QStringList fired;
  QObject::connect(hostSignals.get(), &Orvane::Extensions::ExtensionSignals::signalFired,
    [&fired](const QString& name, const QVariant& value) { fired.append(name + " " + value.toString()); });
  // Emitting the slider's signals directly stands in for a user pressing and releasing the handle.
  emit slider().sliderPressed();
  EXPECT_TRUE(fired.isEmpty()) << "nothing is told before the signals are given";

  timeSlider->announceHolds(*hostSignals);
  emit slider().sliderPressed();
  emit slider().sliderReleased();
  EXPECT_EQ(QStringList({"Time Slider Active true", "Time Slider Active false"}), fired);

  // The slider still emits after this, but there is nobody left to tell, so the count stays at the
  // two lines of the hold above.
  hostSignals.reset();
  emit slider().sliderPressed();
  emit slider().sliderReleased();
  EXPECT_EQ(2, fired.size());
}

TEST_F(TimeSliderTest, TheUserMayHideTheSliderOverAnEditableClock)
{
  EXPECT_TRUE(timeSlider->allowVisible());
  // Asks isHidden and not isVisible, because the window is never shown and isVisible would be
  // false in either case.
  EXPECT_FALSE(slider().isHidden());
  timeSlider->setAllowVisible(false);
  EXPECT_FALSE(timeSlider->allowVisible());
  EXPECT_TRUE(slider().isHidden());
  timeSlider->setAllowVisible(true);
  EXPECT_FALSE(slider().isHidden());
}

TEST_F(TimeSliderTest, ReplayingPaintsTheUprightHandleGreenUntilItEnds)
{
  timeSlider->showReplaying(true);
  // The rule names the vertical handle alone, so a horizontal slider is not coloured by it.
  EXPECT_EQ("QSlider::handle:vertical { background: green; }", slider().styleSheet());
  timeSlider->showReplaying(false);
  EXPECT_TRUE(slider().styleSheet().isEmpty());
}

TEST_F(TimeSliderTest, TheSliderGoesWithItsOwnerEvenOnceItLivesInTheFrame)
{
  timeSlider->placeIn(frame, settings);
  // Becomes null when the slider is deleted. Once placed, the slider is the frame's child, yet its
  // owner must still delete it and not leave it to the frame.
  QPointer<QSlider> placed = &slider();
  timeSlider.reset();
  EXPECT_TRUE(placed.isNull());
  // Deleting the slider also takes its item out of the frame's layout.
  EXPECT_EQ(0, frame.layout()->count());
}

TEST_F(TimeSliderTest, AParentFreedFirstTakesTheSliderAndTheTimeSliderStillEnds)
{
  auto parent = std::make_unique<QWidget>();
  // Uses a parent of its own, so that the parent can go before the time slider.
  auto own = std::make_unique<TimeSlider>(parent.get(), &clock);
  QPointer<QSlider> made = own->slider();
  parent.reset();
  EXPECT_TRUE(made.isNull());
  EXPECT_EQ(nullptr, own->slider()) << "the time slider knows its slider is gone";
  // Must not delete the slider a second time, as its parent has done so already.
  own.reset();
}
