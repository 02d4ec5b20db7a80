/*
 * Drives a toast over a widget through its whole life, and checks the signals of the clickable
 * label it is drawn with. The fixture takes the toast's timer and two animations by object name
 * and moves them on by hand, so the tests need not wait for real time. The life runs in a chain:
 * showText starts the rise, the end of the rise starts the timer, softCloseToast_ starts the slide
 * away, and the end of that hides the label. The label is a child of the widget, while timer and
 * animations belong to the toast, which matters when the widget goes first.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>
#include <QPropertyAnimation>
#include <QTest>
#include <QTimer>
#include "qttoolkit/widgets/ClickableLabel.h"
#include "qttoolkit/widgets/ToastOnWidget.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace {

using kelQt::Toast;

class ToastOnWidgetTest : public ::testing::Test
{
protected:
  // The size gives the tests their numbers: 400 for centring and wrapping, and 300 for the y at
  // which a toast starts, just below the widget's lower edge.
  ToastOnWidgetTest()
  {
    widget.resize(400, 300);
    label = widget.findChild<kelQt::ClickableLabel*>();
    timer = toast.findChild<QTimer*>("toastTimer");
    rise = toast.findChild<QPropertyAnimation*>("toastShowAnimation");
    sink = toast.findChild<QPropertyAnimation*>("toastHideAnimation");
  }

  // A fatal failure in SetUp keeps the test body from running, so a renamed timer or animation
  // shows up here and not as a null pointer used in a test.
  void SetUp() override
  {
    ASSERT_NE(nullptr, label);
    ASSERT_NE(nullptr, timer);
    ASSERT_NE(nullptr, rise);
    ASSERT_NE(nullptr, sink);
  }

  /// Jumps the animation to its end, as if its 300 ms had passed.
  static void finish(QPropertyAnimation* animation) { animation->setCurrentTime(animation->duration()); }

  // sendEvent delivers directly, without an event loop, so the label has already reacted when this
  // returns.
  void sendToLabel(QEvent::Type type)
  {
    QEvent event(type);
    QApplication::sendEvent(label, &event);
  }

  // The order of these members counts: the toast takes the widget's address, so the widget is
  // built before it and destroyed after it.
  QWidget widget;
  kelQt::ToastOnWidget toast{&widget};
  kelQt::ClickableLabel* label = nullptr;
  QTimer* timer = nullptr;
  QPropertyAnimation* rise = nullptr;
  QPropertyAnimation* sink = nullptr;
};

TEST_F(ToastOnWidgetTest, ToastOverNullWidgetShowsNothing)
{
  kelQt::ToastOnWidget nothing(nullptr);
  nothing.showText("Saved", Toast::DURATION_LONG);
  EXPECT_TRUE(nothing.children().isEmpty());
}

TEST_F(ToastOnWidgetTest, RisesFromBelowTheWidgetCentred)
{
  toast.showText("Scenario saved", Toast::DURATION_SHORT);
  // isHidden tells only whether the label itself was hidden. isVisible would be false here even
  // for a toast that is up, because the widget around it is not shown.
  EXPECT_FALSE(label->isHidden());
  EXPECT_EQ(300, rise->duration());
  EXPECT_EQ(QEasingCurve::InOutQuad, rise->easingCurve().type());
  const QRect start = rise->startValue().toRect();
  EXPECT_EQ((400 - label->width()) / 2, start.x());
  EXPECT_EQ(300, start.y());
  EXPECT_EQ(label->size(), start.size());
  // The rise is 1.3 label heights, cut to whole pixels: a label 25 high rises by 32 (32.5 cut),
  // from y 300 to 268, which leaves a gap of 7 pixels below it.
  EXPECT_EQ(start.translated(0, -static_cast<int>(label->height() * 1.3)), rise->endValue().toRect());
  EXPECT_EQ(rise->endValue(), sink->startValue());
  EXPECT_EQ(rise->startValue(), sink->endValue());
  EXPECT_EQ(QAbstractAnimation::Running, rise->state());
  // The time to stay up must not run during the rise, or the toast would be readable for less than
  // its duration.
  EXPECT_FALSE(timer->isActive());
}

TEST_F(ToastOnWidgetTest, ATextWiderThanTheWidgetWrapsWithinItAndAShortOneAfterItStaysOnOneLine)
{
  QStringList files;
  for (int i = 0; i < 12; ++i)
    files << QString("/data/exercise/run-%1.asi").arg(i);
  toast.showText("Opened files with errors: " + files.join(", "), Toast::DURATION_LONG);
  const QRect wide = rise->startValue().toRect();
  EXPECT_EQ(0, wide.x());
  EXPECT_EQ(400, wide.width());
  EXPECT_TRUE(label->wordWrap());
  EXPECT_GT(wide.height(), 2 * label->fontMetrics().height());

  toast.showText("Scenario saved", Toast::DURATION_SHORT);
  const QRect shortOne = rise->startValue().toRect();
  // The wrapping that the long text switched on must be switched off again, since the same label
  // serves each text.
  EXPECT_FALSE(label->wordWrap());
  EXPECT_LT(shortOne.width(), 400);
  EXPECT_EQ((400 - shortOne.width()) / 2, shortOne.x());

  // A text just as wide as the widget fits it on one line.
  widget.resize(shortOne.width(), 300);
  toast.showText("Scenario saved", Toast::DURATION_SHORT);
  EXPECT_FALSE(label->wordWrap());
  // In a widget of the text's own width the toast starts at x 0. Moving it by the earlier x makes
  // the two rectangles comparable, so equality means that size and y did not change.
  EXPECT_EQ(shortOne, rise->startValue().toRect().translated(shortOne.x(), 0));
}

TEST_F(ToastOnWidgetTest, StaysUpForItsDurationAfterRising)
{
  // The value 7 is no named duration; it gets the long stay of 4000 ms.
  const struct
  {
    Toast::Duration duration;
    int stayMs;
  } cases[] = {{Toast::DURATION_SHORT, 2000}, {Toast::DURATION_LONG, 4000}, {static_cast<Toast::Duration>(7), 4000}};
  for (const auto& c : cases)
  {
    toast.showText("Up", c.duration);
    // Reaching its end time stops the animation, which in turn starts the timer. From the second
    // case on, showText also meets a timer still active from the case before.
    finish(rise);
    EXPECT_TRUE(timer->isActive()) << c.duration;
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(c.stayMs, timer->interval()) << c.duration;
  }
}

TEST_F(ToastOnWidgetTest, LinksGetTheLinkColourHead)
{
  toast.showText("Plain text", Toast::DURATION_SHORT);
  EXPECT_EQ("Plain text", label->text());
  toast.showText("See <a href=\"file:///tmp\">the log</a>", Toast::DURATION_SHORT);
  // The head is put in front only of a text with a link; the plain text above reaches the label
  // unchanged.
  EXPECT_EQ("<head><style>a { color: #8080ff; }\n</style></head>See <a href=\"file:///tmp\">the log</a>", label->text());
  EXPECT_TRUE(label->openExternalLinks());
  EXPECT_EQ("border: 0.1em solid rgb(128, 128, 128);\ncolor: rgb(255, 255, 255);\nfont-size: 12pt;\n"
            "padding: 0.25em 0.4em;\nbackground-color: rgb(0, 0, 64);",
    label->styleSheet());
}

TEST_F(ToastOnWidgetTest, SlidesAwayWhenTimeIsUpUnlessTheMouseRestsOnIt)
{
  toast.showText("Away", Toast::DURATION_SHORT);
  finish(rise);
  // Calling the slot by name stands in for the timer running out. invokeMethod returns false when
  // there is no such method, so the assertion catches a renamed slot.
  ASSERT_TRUE(QMetaObject::invokeMethod(&toast, "softCloseToast_"));
  EXPECT_EQ(QAbstractAnimation::Running, sink->state());
  finish(sink);
  EXPECT_TRUE(label->isHidden());

  toast.showText("Wait for me", Toast::DURATION_SHORT);
  finish(rise);
  // With the mouse inside, the close request is kept but not carried out; the Leave event further
  // down then starts the slide without a second request.
  sendToLabel(QEvent::Enter);
  EXPECT_TRUE(label->isMouseInside());
  ASSERT_TRUE(QMetaObject::invokeMethod(&toast, "softCloseToast_"));
  EXPECT_EQ(QAbstractAnimation::Stopped, sink->state());
  EXPECT_FALSE(label->isHidden());
  sendToLabel(QEvent::Leave);
  EXPECT_EQ(QAbstractAnimation::Running, sink->state());
  EXPECT_EQ(300, sink->duration());
}

TEST_F(ToastOnWidgetTest, NewTextRestartsTheRiseAndForgetsAWaitingSlideAway)
{
  toast.showText("First", Toast::DURATION_LONG);
  finish(rise);
  sendToLabel(QEvent::Enter);
  // This leaves a close request waiting for the mouse to leave, which the next showText has to
  // drop.
  ASSERT_TRUE(QMetaObject::invokeMethod(&toast, "softCloseToast_"));

  toast.showText("Second", Toast::DURATION_SHORT);
  EXPECT_EQ("Second", label->text());
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(QAbstractAnimation::Running, rise->state());
  EXPECT_EQ(300, label->y());
  // Had the old request survived, this Leave would send the second toast away while it is still
  // rising.
  sendToLabel(QEvent::Leave);
  EXPECT_EQ(QAbstractAnimation::Stopped, sink->state());
}

TEST_F(ToastOnWidgetTest, ClickHidesTheToastAtOnce)
{
  widget.show();
  // The click is tried both during the rise, with the timer not yet started, and after it, with
  // the timer running; each time everything that could move or close the toast later must have
  // stopped.
  for (bool risen : {false, true})
  {
    toast.showText("Click me", Toast::DURATION_LONG);
    if (risen)
      finish(rise);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(label->isHidden()) << risen;
    EXPECT_FALSE(timer->isActive()) << risen;
    EXPECT_EQ(QAbstractAnimation::Stopped, rise->state()) << risen;
    EXPECT_EQ(QAbstractAnimation::Stopped, sink->state()) << risen;
  }
}

TEST(ToastOnWidgetLifetimeTest, ToastThatOutlivesItsWidgetShowsNothingMoreAndEndsCleanly)
{
  // Holders of the toast may keep it after the widget it shows on, and the label, its child, is gone.
  auto widget = std::make_unique<QWidget>();
  widget->resize(400, 300);
  auto toast = std::make_unique<kelQt::ToastOnWidget>(widget.get());
  toast->showText("Saved", Toast::DURATION_SHORT);
  // The timer is fetched from the toast, so the pointer stays good after the widget is destroyed.
  QTimer* timer = toast->findChild<QTimer*>("toastTimer");
  ASSERT_NE(nullptr, timer);
  widget.reset();

  toast->showText("Saved again", Toast::DURATION_LONG);
  // Sets off the timeout by hand, to show that whatever is connected to it copes with a label that
  // no longer exists.
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_FALSE(timer->isActive());
  // Destroys the toast within the test, after its widget, the reverse of the order in the fixture.
  toast.reset();
}

TEST(ClickableLabelTest, ReportsPressClickEnterAndLeave)
{
  kelQt::ClickableLabel label(nullptr);
  QStringList heard;
  QObject::connect(&label, &kelQt::ClickableLabel::pressed, [&] { heard << "pressed"; });
  QObject::connect(&label, &kelQt::ClickableLabel::clicked, [&] { heard << "clicked"; });
  QObject::connect(&label, &kelQt::ClickableLabel::mouseEntered, [&] { heard << "entered"; });
  QObject::connect(&label, &kelQt::ClickableLabel::mouseLeft, [&] { heard << "left"; });
  EXPECT_FALSE(label.isMouseInside());

  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(&label, &enter);
  EXPECT_TRUE(label.isMouseInside());
  // One simulated click is a press followed by a release, which gives "pressed" and then
  // "clicked". The right button is used to show that the label does not insist on the left one.
  QTest::mouseClick(&label, Qt::RightButton);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&label, &leave);
  EXPECT_FALSE(label.isMouseInside());
  EXPECT_EQ(QStringList({"entered", "pressed", "clicked", "left"}), heard);
}

}
