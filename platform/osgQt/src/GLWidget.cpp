#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>
#include <osg/Timer>
#include <osgGA/EventQueue>
#include "osgQt/GraphicsWindowQt"
#include "osgQt/GLWidget"

namespace osgQt {

namespace {

using Gui = osgGA::GUIEventAdapter;

/// Qt keys without a character of their own, and the scene graph's codes for them.
struct KeyPair
{
  int qtKey;
  int osgKey;
};

constexpr KeyPair SPECIAL_KEYS[] = {
  {Qt::Key_Escape, Gui::KEY_Escape}, {Qt::Key_Tab, Gui::KEY_Tab}, {Qt::Key_Backtab, Gui::KEY_Tab},
  {Qt::Key_Backspace, Gui::KEY_BackSpace}, {Qt::Key_Return, Gui::KEY_Return}, {Qt::Key_Enter, Gui::KEY_KP_Enter},
  {Qt::Key_Insert, Gui::KEY_Insert}, {Qt::Key_Delete, Gui::KEY_Delete}, {Qt::Key_Pause, Gui::KEY_Pause},
  {Qt::Key_Print, Gui::KEY_Print}, {Qt::Key_SysReq, Gui::KEY_Sys_Req}, {Qt::Key_Clear, Gui::KEY_Clear},
  {Qt::Key_Home, Gui::KEY_Home}, {Qt::Key_End, Gui::KEY_End}, {Qt::Key_Left, Gui::KEY_Left},
  {Qt::Key_Up, Gui::KEY_Up}, {Qt::Key_Right, Gui::KEY_Right}, {Qt::Key_Down, Gui::KEY_Down},
  {Qt::Key_PageUp, Gui::KEY_Page_Up}, {Qt::Key_PageDown, Gui::KEY_Page_Down},
  {Qt::Key_Shift, Gui::KEY_Shift_L}, {Qt::Key_Control, Gui::KEY_Control_L}, {Qt::Key_Meta, Gui::KEY_Meta_L},
  {Qt::Key_Alt, Gui::KEY_Alt_L}, {Qt::Key_AltGr, Gui::KEY_Mode_switch}, {Qt::Key_CapsLock, Gui::KEY_Caps_Lock},
  {Qt::Key_NumLock, Gui::KEY_Num_Lock}, {Qt::Key_ScrollLock, Gui::KEY_Scroll_Lock},
  {Qt::Key_Super_L, Gui::KEY_Super_L}, {Qt::Key_Super_R, Gui::KEY_Super_R}, {Qt::Key_Menu, Gui::KEY_Menu},
  {Qt::Key_Hyper_L, Gui::KEY_Hyper_L}, {Qt::Key_Hyper_R, Gui::KEY_Hyper_R}, {Qt::Key_Help, Gui::KEY_Help},
};

/// Keys of the keypad: Qt reports them with the keypad modifier.
constexpr KeyPair KEYPAD_KEYS[] = {
  {Qt::Key_0, Gui::KEY_KP_0}, {Qt::Key_1, Gui::KEY_KP_1}, {Qt::Key_2, Gui::KEY_KP_2}, {Qt::Key_3, Gui::KEY_KP_3},
  {Qt::Key_4, Gui::KEY_KP_4}, {Qt::Key_5, Gui::KEY_KP_5}, {Qt::Key_6, Gui::KEY_KP_6}, {Qt::Key_7, Gui::KEY_KP_7},
  {Qt::Key_8, Gui::KEY_KP_8}, {Qt::Key_9, Gui::KEY_KP_9}, {Qt::Key_Asterisk, Gui::KEY_KP_Multiply},
  {Qt::Key_Plus, Gui::KEY_KP_Add}, {Qt::Key_Minus, Gui::KEY_KP_Subtract}, {Qt::Key_Period, Gui::KEY_KP_Decimal},
  {Qt::Key_Slash, Gui::KEY_KP_Divide}, {Qt::Key_Equal, Gui::KEY_KP_Equal}, {Qt::Key_Enter, Gui::KEY_KP_Enter},
  {Qt::Key_Comma, Gui::KEY_KP_Separator},
};

template <size_t N>
int lookUp(const KeyPair (&table)[N], int qtKey)
{
  for (const KeyPair& pair : table)
  {
    if (pair.qtKey == qtKey)
      return pair.osgKey;
  }
  return 0;
}

/// The key without modifiers: keypad and special keys by table, letters lower-case,
/// other Latin-1 keys as Qt codes them; 0 for keys the scene graph has no code for.
int unmodifiedKey(const QKeyEvent& event)
{
  const int qtKey = event.key();
  if (event.modifiers().testFlag(Qt::KeypadModifier))
  {
    if (const int key = lookUp(KEYPAD_KEYS, qtKey))
      return key;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
    return Gui::KEY_F1 + (qtKey - Qt::Key_F1);
  if (const int key = lookUp(SPECIAL_KEYS, qtKey))
    return key;
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
    return qtKey - Qt::Key_A + 'a';
  if (qtKey > 0 && qtKey <= 0xff)
    return qtKey;
  return 0;
}

/// The key as typed: the character the event produced (so Shift and Caps Lock count, and Control
/// with a letter gives its control character), else the unmodified key.
int modifiedKey(const QKeyEvent& event, int unmodified)
{
  const bool special = unmodified > 0xff || unmodified == Gui::KEY_Space;
  const QString text = event.text();
  if (!special && text.size() == 1 && text.at(0).unicode() > 0 && text.at(0).unicode() <= 0xff)
    return text.at(0).unicode();
  return unmodified;
}

/// Qt does not tell left from right, so held modifiers count as the left keys, which is also
/// what the event queue sets for the modifier keys (mapped to the left ones) themselves.
unsigned int modifierMask(Qt::KeyboardModifiers modifiers)
{
  unsigned int mask = 0;
  if (modifiers.testFlag(Qt::ShiftModifier))
    mask |= Gui::MODKEY_LEFT_SHIFT;
  if (modifiers.testFlag(Qt::ControlModifier))
    mask |= Gui::MODKEY_LEFT_CTRL;
  if (modifiers.testFlag(Qt::AltModifier))
    mask |= Gui::MODKEY_LEFT_ALT;
  if (modifiers.testFlag(Qt::MetaModifier))
    mask |= Gui::MODKEY_LEFT_META;
  return mask;
}

/// Whether the key is a modifier key, whose own bit the event queue keeps.
bool isModifierKey(int qtKey)
{
  return qtKey == Qt::Key_Shift || qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt || qtKey == Qt::Key_Meta;
}

/// Left 1, middle 2, right 3; 0 for buttons the scene graph does not know.
unsigned int osgButton(Qt::MouseButton button)
{
  switch (button)
  {
  case Qt::LeftButton: return 1;
  case Qt::MiddleButton: return 2;
  case Qt::RightButton: return 3;
  default: return 0;
  }
}

/// Copies the modifier keys of a Qt event into the state of the window's queue.
void setModifiers(GraphicsWindowQt& window, Qt::KeyboardModifiers modifiers)
{
  window.getEventQueue()->getCurrentEventState()->setModKeyMask(modifierMask(modifiers));
}

using KeyCall = Gui* (osgGA::EventQueue::*)(int, int);

/// Queues a key event; keys the scene graph has no code for are left out.
void queueKey(GraphicsWindowQt& window, const QKeyEvent& event, KeyCall call)
{
  const int unmodified = unmodifiedKey(event);
  if (unmodified == 0)
    return;
  // Qt reports a modifier key's own event with that modifier flipped.
  if (!isModifierKey(event.key()))
    setModifiers(window, event.modifiers());
  (window.getEventQueue()->*call)(modifiedKey(event, unmodified), unmodified);
}

using ButtonCall = Gui* (osgGA::EventQueue::*)(float, float, unsigned int);

/// Queues a button event at the pointer's position in device pixels; other buttons are left out.
void queueButton(GraphicsWindowQt& window, const QMouseEvent& event, qreal pixelRatio, ButtonCall call)
{
  const unsigned int button = osgButton(event.button());
  if (button == 0)
    return;
  setModifiers(window, event.modifiers());
  const QPointF at = event.localPos() * pixelRatio;
  (window.getEventQueue()->*call)(at.x(), at.y(), button);
}

}

GLWidget::GLWidget(const QGLFormat& format, QWidget* parent, const QGLWidget* shareWidget, Qt::WindowFlags f,
  bool forwardKeyEvents)
  : QGLWidget(format, parent, shareWidget, f),
    forwardKeyEvents_(forwardKeyEvents)
{
  setAutoBufferSwap(false);
  // Views pick and highlight under the pointer, so moves without a button count too.
  setMouseTracking(true);
  setFocusPolicy(Qt::WheelFocus);
}

GLWidget::~GLWidget()
{
  if (window_)
    window_->close();
}

GraphicsWindowQt* GLWidget::getGraphicsWindow()
{
  return window_;
}

const GraphicsWindowQt* GLWidget::getGraphicsWindow() const
{
  return window_;
}

void GLWidget::setGraphicsWindow(GraphicsWindowQt* window)
{
  window_ = window;
  // The window starts from its traits; the first check of its events gives it the widget's real size.
  resizePending_ = (window != nullptr);
  resizeTick_ = osg::Timer::instance()->tick();
}

bool GLWidget::getForwardKeyEvents() const
{
  return forwardKeyEvents_;
}

void GLWidget::setForwardKeyEvents(bool forward)
{
  forwardKeyEvents_ = forward;
}

void GLWidget::processDeferredEvents()
{
  if (!window_ || !resizePending_)
    return;
  resizePending_ = false;
  const qreal ratio = devicePixelRatioF();
  const QRect area = geometry();
  const int x = qRound(area.x() * ratio);
  const int y = qRound(area.y() * ratio);
  const int width = qRound(area.width() * ratio);
  const int height = qRound(area.height() * ratio);
  window_->resized(x, y, width, height);
  // Stamped with the time of the resize: a viewer takes the events up to the start of its frame only.
  osgGA::EventQueue* queue = window_->getEventQueue();
  const osg::Timer* timer = osg::Timer::instance();
  queue->windowResize(x, y, width, height, queue->getTime() - timer->delta_s(resizeTick_, timer->tick()));
}

void GLWidget::keyPressEvent(QKeyEvent* event)
{
  if (window_)
    queueKey(*window_, *event, &osgGA::EventQueue::keyPress);
  if (forwardKeyEvents_)
    QGLWidget::keyPressEvent(event);
}

void GLWidget::keyReleaseEvent(QKeyEvent* event)
{
  if (window_)
    queueKey(*window_, *event, &osgGA::EventQueue::keyRelease);
  if (forwardKeyEvents_)
    QGLWidget::keyReleaseEvent(event);
}

void GLWidget::mousePressEvent(QMouseEvent* event)
{
  if (window_)
    queueButton(*window_, *event, devicePixelRatioF(), &osgGA::EventQueue::mouseButtonPress);
}

void GLWidget::mouseReleaseEvent(QMouseEvent* event)
{
  if (window_)
    queueButton(*window_, *event, devicePixelRatioF(), &osgGA::EventQueue::mouseButtonRelease);
}

void GLWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (window_)
    queueButton(*window_, *event, devicePixelRatioF(), &osgGA::EventQueue::mouseDoubleButtonPress);
}

void GLWidget::mouseMoveEvent(QMouseEvent* event)
{
  if (!window_)
    return;
  setModifiers(*window_, event->modifiers());
  const QPointF at = event->localPos() * devicePixelRatioF();
  window_->getEventQueue()->mouseMotion(at.x(), at.y());
}

void GLWidget::wheelEvent(QWheelEvent* event)
{
  const QPoint delta = event->angleDelta();
  if (!window_ || delta.isNull())
    return;
  setModifiers(*window_, event->modifiers());
  // A wheel turned away from the user scrolls up; a tilt to the left scrolls left.
  const Gui::ScrollingMotion motion = delta.y() != 0 ? (delta.y() > 0 ? Gui::SCROLL_UP : Gui::SCROLL_DOWN)
                                                     : (delta.x() > 0 ? Gui::SCROLL_LEFT : Gui::SCROLL_RIGHT);
  window_->getEventQueue()->mouseScroll(motion);
}

void GLWidget::resizeEvent(QResizeEvent*)
{
  // Qt's own handling would make the context current and resize its viewport now, in the
  // middle of whatever the viewer is doing; the window takes the size at its next frame.
  resizePending_ = true;
  resizeTick_ = osg::Timer::instance()->tick();
}

void GLWidget::glDraw()
{
}

}
