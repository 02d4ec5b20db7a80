/*
 * Presents a Qt OpenGL widget to the scene graph's viewer as one of its graphics windows.
 * Construction adopts the widget named in the traits, or creates one and then owns it, and links
 * the two both ways: the widget queues its input in this window, and the viewer's calls to
 * realize, make current, swap and close end at the widget. Either side may be destroyed first, so
 * calls arriving later test widget_ before they use it. The context serves only the thread it
 * belongs to, and calls from another thread are refused.
 */
#include <iterator>
#include <QCursor>
#include <QOpenGLContext>
#include <QThread>
#include <osg/Notify>
#include <osg/State>
#include "osgQt/GraphicsWindowQt"

namespace osgQt {

namespace {

/// Qt's cursor shape for each of the scene graph's cursors, in the order of its enumeration
/// (InheritCursor is handled apart).
constexpr Qt::CursorShape CURSOR_SHAPES[] = {
  Qt::ArrowCursor,      // InheritCursor
  Qt::BlankCursor,      // NoCursor
  Qt::ArrowCursor,      // RightArrowCursor
  Qt::ArrowCursor,      // LeftArrowCursor
  Qt::WhatsThisCursor,  // InfoCursor
  Qt::ForbiddenCursor,  // DestroyCursor
  Qt::WhatsThisCursor,  // HelpCursor
  Qt::BusyCursor,       // CycleCursor
  Qt::CrossCursor,      // SprayCursor
  Qt::WaitCursor,       // WaitCursor
  Qt::IBeamCursor,      // TextCursor
  Qt::CrossCursor,      // CrosshairCursor
  Qt::PointingHandCursor, // HandCursor
  Qt::SizeVerCursor,    // UpDownCursor
  Qt::SizeHorCursor,    // LeftRightCursor
  Qt::SizeVerCursor,    // TopSideCursor
  Qt::SizeVerCursor,    // BottomSideCursor
  Qt::SizeHorCursor,    // LeftSideCursor
  Qt::SizeHorCursor,    // RightSideCursor
  Qt::SizeFDiagCursor,  // TopLeftCorner
  Qt::SizeBDiagCursor,  // TopRightCorner
  Qt::SizeFDiagCursor,  // BottomRightCorner
  Qt::SizeBDiagCursor,  // BottomLeftCorner
};
// setCursor uses the cursor's value as the index, so the table must reach exactly to the last
// cursor. This catches a missing or extra entry, not two entries in the wrong order.
static_assert(std::size(CURSOR_SHAPES) == osgViewer::GraphicsWindow::BottomLeftCorner + 1);

}

GraphicsWindowQt::WindowData::WindowData(GLWidget* widget, QWidget* parent)
  : widget(widget),
    parent(parent)
{
}

GraphicsWindowQt::WindowData::~WindowData() = default;

GraphicsWindowQt::GraphicsWindowQt(osg::GraphicsContext::Traits* traits, QWidget* parent,
  const QGLWidget* shareWidget, Qt::WindowFlags f)
{
  _traits = traits;
  init_(parent, shareWidget, f);
}

GraphicsWindowQt::~GraphicsWindowQt()
{
  // Must run here: once this destructor is done, a close from the base class would no longer reach
  // closeImplementation below.
  close();
  if (!widget_)
    return;
  // The widget's destructor closes the window it still knows, so the link is cut before the
  // delete; otherwise it would call back into this half-destroyed window. A widget that lives on
  // stops queueing events here.
  widget_->setGraphicsWindow(nullptr);
  if (ownsWidget_)
    delete widget_.data();
}

void GraphicsWindowQt::init_(QWidget* parent, const QGLWidget* shareWidget, Qt::WindowFlags f)
{
  const auto* data = dynamic_cast<const WindowData*>(_traits->inheritedWindowData.get());
  auto* sharedWindow = dynamic_cast<GraphicsWindowQt*>(_traits->sharedContext.get());
  // An adopted widget keeps the format, sharing and geometry it already has; only a widget created
  // here follows the traits.
  widget_ = data ? data->widget : nullptr;
  ownsWidget_ = !widget_;
  if (ownsWidget_)
  {
    // A shared window of this kind takes precedence over the widget passed to the constructor.
    if (sharedWindow && sharedWindow->getGLWidget())
      shareWidget = sharedWindow->getGLWidget();
    if (!_traits->windowDecoration)
      f |= Qt::FramelessWindowHint;
    widget_ = new GLWidget(traits2qglFormat(_traits.get()), data && data->parent ? data->parent : parent,
      shareWidget, f);
    widget_->setWindowTitle(QString::fromStdString(_traits->windowName));
    setWindowRectangleImplementation(_traits->x, _traits->y, _traits->width, _traits->height);
    // Shown when the window is realized, also when it is a child of a widget shown before.
    widget_->hide();
  }
  // Also marks a resize as pending, so the first checkEvents replaces the traits' rectangle with
  // the widget's real one.
  widget_->setGraphicsWindow(this);
  if (!_traits->useCursor)
    setCursor(NoCursor);

  setState(new osg::State);
  getState()->setGraphicsContext(this);
  // Objects compiled for a shared window may be used here only when the two contexts really share.
  if (sharedWindow && sharedWindow->getState() && widget_->isSharing())
  {
    getState()->setContextID(sharedWindow->getState()->getContextID());
    // Counted so that the ID is not given up by one window while the other still uses it; a new ID
    // comes with its first use already counted.
    incrementContextIDUsageCount(getState()->getContextID());
  }
  else
  {
    getState()->setContextID(osg::GraphicsContext::createNewContextID());
  }
  getEventQueue()->syncWindowRectangleWithGraphicsContext();
}

bool GraphicsWindowQt::isSameKindAs(const osg::Object* object) const
{
  return dynamic_cast<const GraphicsWindowQt*>(object) != nullptr;
}

const char* GraphicsWindowQt::libraryName() const
{
  return "osgQt";
}

const char* GraphicsWindowQt::className() const
{
  return "GraphicsWindowQt";
}

QGLFormat GraphicsWindowQt::traits2qglFormat(const osg::GraphicsContext::Traits* traits)
{
  QGLFormat format(QGLFormat::defaultFormat());
  format.setRedBufferSize(traits->red);
  format.setGreenBufferSize(traits->green);
  format.setBlueBufferSize(traits->blue);
  format.setAlphaBufferSize(traits->alpha);
  format.setDepthBufferSize(traits->depth);
  format.setStencilBufferSize(traits->stencil);
  // With a count of 0 the default format's count stays, which leaves the choice to Qt if sample
  // buffers are wanted.
  if (traits->samples > 0)
    format.setSamples(traits->samples);
  // After the sample count, which switches sample buffers on by itself.
  format.setSampleBuffers(traits->sampleBuffers != 0);
  format.setDoubleBuffer(traits->doubleBuffer);
  format.setStereo(traits->quadBufferStereo);
  format.setSwapInterval(traits->vsync ? 1 : 0);
  return format;
}

GLWidget* GraphicsWindowQt::getGLWidget()
{
  return widget_;
}

const GLWidget* GraphicsWindowQt::getGLWidget() const
{
  return widget_;
}

bool GraphicsWindowQt::setWindowRectangleImplementation(int x, int y, int width, int height)
{
  if (!widget_)
    return false;
  // The viewer counts in device pixels, Qt in logical ones; processDeferredEvents converts back.
  // Rounding can shift a size by a pixel: at a ratio of 1.5 a width of 100 becomes 67, which comes
  // back as 101.
  const qreal ratio = widget_->devicePixelRatioF();
  widget_->setGeometry(qRound(x / ratio), qRound(y / ratio), qRound(width / ratio), qRound(height / ratio));
  return true;
}

void GraphicsWindowQt::setWindowName(const std::string& name)
{
  if (_traits.valid())
    _traits->windowName = name;
  if (widget_)
    widget_->setWindowTitle(QString::fromStdString(name));
}

void GraphicsWindowQt::grabFocus()
{
  if (widget_)
    widget_->setFocus(Qt::ActiveWindowFocusReason);
}

void GraphicsWindowQt::grabFocusIfPointerInWindow()
{
  if (widget_ && widget_->underMouse())
    widget_->setFocus(Qt::ActiveWindowFocusReason);
}

void GraphicsWindowQt::setCursor(MouseCursor cursor)
{
  if (!widget_ || cursor < InheritCursor || cursor > BottomLeftCorner)
    return;
  // Inheriting means having no cursor of its own, so the parent's shows; the table's first entry
  // only keeps the later indexes in step.
  if (cursor == InheritCursor)
    widget_->unsetCursor();
  else
    widget_->setCursor(CURSOR_SHAPES[cursor]);
}

bool GraphicsWindowQt::checkEvents()
{
  // Comes first so that a pending resize is already in the queue when the base class reports
  // whether there are events.
  if (widget_)
    widget_->processDeferredEvents();
  return osgViewer::GraphicsWindow::checkEvents();
}

bool GraphicsWindowQt::valid() const
{
  return widget_ && widget_->isValid();
}

bool GraphicsWindowQt::realizeImplementation()
{
  if (!valid())
    return false;
  // A widget that was handed in is shown and hidden by its owner alone.
  if (ownsWidget_ && !widget_->isVisible())
    widget_->show();
  realized_ = true;
  return true;
}

bool GraphicsWindowQt::isRealizedImplementation() const
{
  return realized_;
}

void GraphicsWindowQt::closeImplementation()
{
  if (widget_ && ownsWidget_)
    widget_->hide();
  realized_ = false;
}

bool GraphicsWindowQt::makeCurrentImplementation()
{
  if (!usableInThisThread_())
    return false;
  widget_->makeCurrent();
  // QGLWidget::makeCurrent returns nothing, so success is read from the context that is current
  // afterwards.
  return QGLContext::currentContext() == widget_->context();
}

bool GraphicsWindowQt::makeContextCurrentImplementation(osg::GraphicsContext*)
{
  return makeCurrentImplementation();
}

bool GraphicsWindowQt::releaseContextImplementation()
{
  if (!usableInThisThread_())
    return false;
  widget_->doneCurrent();
  return true;
}

void GraphicsWindowQt::swapBuffersImplementation()
{
  // GLWidget switches Qt's automatic swap off, so a frame is presented by this call.
  if (usableInThisThread_())
    widget_->swapBuffers();
}

bool GraphicsWindowQt::usableInThisThread_() const
{
  if (!widget_ || !widget_->context()->contextHandle())
    return false;
  // Qt ends the program when a context is made current in a thread it does not belong to.
  if (widget_->context()->contextHandle()->thread() == QThread::currentThread())
    return true;
  // The exchange returns the earlier value, so the warning appears once per window, even when
  // several threads get here together.
  if (!threadWarned_.exchange(true))
  {
    OSG_WARN << "GraphicsWindowQt: the OpenGL context of a Qt widget can be used only in the GUI thread; "
                "run the viewer single-threaded." << std::endl;
  }
  return false;
}

}
