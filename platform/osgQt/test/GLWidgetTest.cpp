/*
 * Sends made-up Qt events straight to a GLWidget and checks what the scene graph gets from them.
 * The first test takes the events from the window's queue itself; the other input tests let the
 * viewer run a frame and look at what its handler received. The last two tests cover the link
 * between widget and window: a resize that waits for the next frame, and a widget destroyed before
 * its window.
 */
#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include "test/WidgetViewerTestSupport.h"
#include "testing/QtTestApplication.h"

namespace {

using Gui = osgGA::GUIEventAdapter;
using osgQtTest::WidgetViewer;

// Delivers the event before it returns, so the event can live on the stack. The button counts as
// held except on release, as Qt reports it.
void sendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  // The widget's move handler reads neither the button nor the held buttons; whether a move is a
  // drag depends on the presses the queue has seen.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, widget.mapToGlobal(at.toPoint()), button, held, modifiers);
  QApplication::sendEvent(&widget, &event);
}

// The text matters as much as the key: modifiedKey takes the typed character from it, while
// unmodifiedKey looks at the key code and the keypad modifier.
void sendKey(QWidget& widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
  QKeyEvent event(type, key, modifiers, text);
  QApplication::sendEvent(&widget, &event);
}

// The first fields describe the Qt event to send, the last three the scene graph event expected
// from it.
struct MouseCase
{
  const char* name;
  QEvent::Type qtType;
  Qt::MouseButton qtButton;
  Qt::KeyboardModifiers modifiers;
  Gui::EventType type;
  int button;
  unsigned int modKeyMask;
};

TEST(GLWidget, QueuesMouseButtonsAtWidgetPositionsWithModifiers)
{
  // The right button is queued as number 3, and the event queue turns that into its own
  // RIGHT_MOUSE_BUTTON value, which is what the event carries.
  const MouseCase cases[] = {
    {"left press", QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, Gui::PUSH, Gui::LEFT_MOUSE_BUTTON, 0},
    {"middle press with shift", QEvent::MouseButtonPress, Qt::MiddleButton, Qt::ShiftModifier, Gui::PUSH,
      Gui::MIDDLE_MOUSE_BUTTON, Gui::MODKEY_LEFT_SHIFT},
    {"right release with ctrl and alt", QEvent::MouseButtonRelease, Qt::RightButton,
      Qt::ControlModifier | Qt::AltModifier, Gui::RELEASE, Gui::RIGHT_MOUSE_BUTTON, Gui::MODKEY_LEFT_CTRL | Gui::MODKEY_LEFT_ALT},
    {"left double click with meta", QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::MetaModifier, Gui::DOUBLECLICK,
      Gui::LEFT_MOUSE_BUTTON, Gui::MODKEY_LEFT_META},
  };
  WidgetViewer view;
  for (const MouseCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The positions expected below hold at a device pixel ratio of 1; at 2, queueButton would
    // queue 24 and 68.
    sendMouse(*view.widget, c.qtType, QPointF(12, 34), c.qtButton, c.modifiers);
    osgGA::EventQueue::Events events;
    // Empties the queue as well, so each case finds just its own event in the viewer they share.
    view.window->getEventQueue()->takeEvents(events);
    ASSERT_EQ(1u, events.size());
    const Gui* event = events.front()->asGUIEventAdapter();
    EXPECT_EQ(c.type, event->getEventType());
    EXPECT_EQ(c.button, event->getButton());
    // Qt's widget positions: from the top left corner, downwards.
    EXPECT_FLOAT_EQ(12.f, event->getX());
    EXPECT_FLOAT_EQ(34.f, event->getY());
    EXPECT_EQ(Gui::Y_INCREASING_DOWNWARDS, event->getMouseYOrientation());
    EXPECT_EQ(c.modKeyMask, event->getModKeyMask());
  }
}

TEST(GLWidget, GivesTheViewMovesAndDragsAndLeavesOutUnknownButtons)
{
  WidgetViewer view;
  sendMouse(*view.widget, QEvent::MouseMove, QPointF(50, 60), Qt::NoButton);
  // osgButton has no number for this button and returns 0, so four events are sent and three
  // arrive.
  sendMouse(*view.widget, QEvent::MouseButtonPress, QPointF(50, 60), Qt::BackButton);
  sendMouse(*view.widget, QEvent::MouseButtonPress, QPointF(50, 60), Qt::LeftButton);
  // The queue remembers the left button from the press before, which makes this move a DRAG where
  // the first was a MOVE.
  sendMouse(*view.widget, QEvent::MouseMove, QPointF(70, 80), Qt::LeftButton);
  view.viewer->frame();

  ASSERT_EQ(3u, view.handler->events.size());
  EXPECT_EQ(Gui::MOVE, view.handler->events[0]->getEventType());
  EXPECT_FLOAT_EQ(50.f, view.handler->events[0]->getX());
  EXPECT_EQ(Gui::PUSH, view.handler->events[1]->getEventType());
  EXPECT_EQ(Gui::DRAG, view.handler->events[2]->getEventType());
  EXPECT_FLOAT_EQ(70.f, view.handler->events[2]->getX());
}

// Vertical turns are decided by the sign of y; the sign of x counts only when y is 0, as in the
// last two cases.
TEST(GLWidget, GivesTheViewWheelTurnsAsScrolls)
{
  const struct
  {
    QPoint angleDelta;
    Gui::ScrollingMotion motion;
  } cases[] = {
    {{0, 120}, Gui::SCROLL_UP}, {{0, -120}, Gui::SCROLL_DOWN}, {{120, 0}, Gui::SCROLL_LEFT}, {{-120, 0}, Gui::SCROLL_RIGHT},
  };
  WidgetViewer view;
  for (const auto& c : cases)
  {
    // The pixel delta stays empty because wheelEvent reads the angle delta alone.
    QWheelEvent event(QPointF(5, 5), view.widget->mapToGlobal(QPoint(5, 5)), QPoint(), c.angleDelta, Qt::NoButton,
      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.widget.get(), &event);
  }
  view.viewer->frame();

  const auto scrolls = view.handler->ofType(Gui::SCROLL);
  // Stops the test on a wrong count, since the loop pairs each scroll with the case at the same
  // index.
  ASSERT_EQ(std::size(cases), scrolls.size());
  for (size_t i = 0; i < scrolls.size(); ++i)
  {
    EXPECT_EQ(cases[i].motion, scrolls[i]->getScrollingMotion()) << i;
    EXPECT_EQ(static_cast<unsigned>(Gui::MODKEY_LEFT_CTRL), scrolls[i]->getModKeyMask()) << i;
  }
}

// Here key is the code with the typed character applied and unmodifiedKey the one without: Shift
// with A gives 'A' and 'a'.
struct KeyCase
{
  const char* name;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  int key;
  int unmodifiedKey;
  unsigned int modKeyMask;
};

TEST(GLWidget, GivesTheViewKeysTranslatedToSceneGraphCodes)
{
  // Control with C carries the text "\x03", so its key is 3 and its unmodified key 'c'. Escape and
  // Return carry text too, but their scene graph codes lie above 0xff, so modifiedKey ignores the
  // text and both values stay the same.
  const KeyCase cases[] = {
    {"letter", Qt::Key_A, Qt::NoModifier, "a", 'a', 'a', 0},
    {"shifted letter", Qt::Key_A, Qt::ShiftModifier, "A", 'A', 'a', Gui::MODKEY_LEFT_SHIFT},
    {"control letter", Qt::Key_C, Qt::ControlModifier, "\x03", 3, 'c', Gui::MODKEY_LEFT_CTRL},
    {"digit", Qt::Key_7, Qt::NoModifier, "7", '7', '7', 0},
    {"space", Qt::Key_Space, Qt::NoModifier, " ", Gui::KEY_Space, Gui::KEY_Space, 0},
    {"function key", Qt::Key_F5, Qt::NoModifier, "", Gui::KEY_F5, Gui::KEY_F5, 0},
    {"arrow", Qt::Key_Left, Qt::NoModifier, "", Gui::KEY_Left, Gui::KEY_Left, 0},
    {"escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", Gui::KEY_Escape, Gui::KEY_Escape, 0},
    {"return", Qt::Key_Return, Qt::NoModifier, "\r", Gui::KEY_Return, Gui::KEY_Return, 0},
    {"keypad digit", Qt::Key_5, Qt::KeypadModifier, "5", Gui::KEY_KP_5, Gui::KEY_KP_5, 0},
  };
  WidgetViewer view;
  for (const KeyCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The handler collects events across frames, so those of the previous case must go before the
    // count below is checked.
    view.handler->events.clear();
    sendKey(*view.widget, QEvent::KeyPress, c.qtKey, c.modifiers, QString::fromLatin1(c.text));
    sendKey(*view.widget, QEvent::KeyRelease, c.qtKey, c.modifiers, QString::fromLatin1(c.text));
    view.viewer->frame();
    ASSERT_EQ(2u, view.handler->events.size());
    EXPECT_EQ(Gui::KEYDOWN, view.handler->events[0]->getEventType());
    EXPECT_EQ(Gui::KEYUP, view.handler->events[1]->getEventType());
    for (const auto& event : view.handler->events)
    {
      EXPECT_EQ(c.key, event->getKey());
      EXPECT_EQ(c.unmodifiedKey, event->getUnmodifiedKey());
      EXPECT_EQ(c.modKeyMask, event->getModKeyMask());
    }
  }
}

// For a modifier key queueKey does not copy Qt's modifiers; the mask comes from the event queue,
// which sets the bit on the press and clears it on the release.
TEST(GLWidget, GivesTheViewModifierKeysThemselves)
{
  WidgetViewer view;
  sendKey(*view.widget, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, QString());
  sendKey(*view.widget, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, QString());
  view.viewer->frame();

  ASSERT_EQ(2u, view.handler->events.size());
  EXPECT_EQ(Gui::KEY_Shift_L, view.handler->events[0]->getKey());
  EXPECT_EQ(static_cast<unsigned>(Gui::MODKEY_LEFT_SHIFT), view.handler->events[0]->getModKeyMask());
  EXPECT_EQ(Gui::KEYUP, view.handler->events[1]->getEventType());
  EXPECT_EQ(0u, view.handler->events[1]->getModKeyMask());
}

TEST(GLWidget, LeavesOutKeysWithoutSceneGraphCode)
{
  WidgetViewer view;
  // This key is in neither table and lies beyond the Latin-1 range, so unmodifiedKey returns 0 and
  // queueKey drops the event.
  sendKey(*view.widget, QEvent::KeyPress, Qt::Key_VolumeUp, Qt::NoModifier, QString());
  view.viewer->frame();
  EXPECT_TRUE(view.handler->ofType(Gui::KEYDOWN).empty());
}

// Key events start out accepted, which ends their way at the widget. Forwarding calls the base
// handler, which ignores the event, and Qt then offers it to the parent.
TEST(GLWidget, ForwardsKeyEventsToTheParentOnlyWhenAsked)
{
  for (const bool forward : {false, true})
  {
    SCOPED_TRACE(forward);
    QWidget parent;
    int parentKeys = 0;
    struct Counter : QObject
    {
      explicit Counter(int& count) : count(count) {}
      bool eventFilter(QObject*, QEvent* event) override
      {
        count += event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        // False lets the event go on to the parent; the filter only counts.
        return false;
      }
      int& count;
    } counter(parentKeys);
    parent.installEventFilter(&counter);
    auto widget = std::make_unique<osgQt::GLWidget>(QGLFormat::defaultFormat(), &parent, nullptr, Qt::WindowFlags(), forward);
    EXPECT_EQ(forward, widget->getForwardKeyEvents());
    osgQt::GLWidget* child = widget.get();
    WidgetViewer view(std::move(widget));

    sendKey(*child, QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
    sendKey(*child, QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b");
    view.viewer->frame();

    EXPECT_EQ(1u, view.handler->ofType(Gui::KEYDOWN).size());
    // One press and one release make 2. The view gets its key event in both passes, since
    // forwarding does not replace queueing.
    EXPECT_EQ(forward ? 2 : 0, parentKeys);
    // The viewer goes while the widget still exists. The parent was declared before the view, so
    // it outlives it and deletes the widget at the end of the pass.
    view.viewer = nullptr;
    view.widget.release(); // owned by the parent
  }
}

TEST(GLWidget, ResizesTheWindowAndItsCameraAtTheNextFrame)
{
  WidgetViewer view;
  // Qt holds back the resize event of a widget that has not been shown, and without that event
  // nothing would be pending.
  ASSERT_TRUE(view.exposed);
  view.widget->resize(300, 150);
  // Still the old width: resizeEvent only notes that a resize is due, and processDeferredEvents
  // carries it out during the frame.
  EXPECT_EQ(200, view.window->getTraits()->width);

  view.viewer->frame();

  const auto resizes = view.handler->ofType(Gui::RESIZE);
  ASSERT_EQ(1u, resizes.size());
  EXPECT_EQ(300, resizes[0]->getWindowWidth());
  EXPECT_EQ(150, resizes[0]->getWindowHeight());
  EXPECT_EQ(300, view.window->getTraits()->width);
  EXPECT_EQ(150, view.window->getTraits()->height);
  // The window's resized call adapts the camera's viewport together with the traits.
  EXPECT_EQ(300., view.viewer->getCamera()->getViewport()->width());
  EXPECT_EQ(150., view.viewer->getCamera()->getViewport()->height());
}

TEST(GLWidget, ClosesItsWindowWhenDestroyedFirst)
{
  WidgetViewer view;
  ASSERT_TRUE(view.window->valid());
  ASSERT_TRUE(view.window->isRealized());

  // The widget's destructor closes the window, and the window's pointer to it becomes null
  // afterwards.
  view.widget.reset();

  EXPECT_EQ(nullptr, view.window->getGLWidget());
  EXPECT_FALSE(view.window->valid());
  EXPECT_FALSE(view.window->isRealized());
  EXPECT_FALSE(view.window->makeCurrent());
  // Nothing is checked after this: the frame just has to get through with a window that has lost
  // its widget.
  view.viewer->frame();
}

}
