/*
 * Checks the window side of the pairing with GLWidget: drawing, the requested format, cursors,
 * focus, context sharing and threads. Tests that need frames or a ready-made pair use the viewer
 * fixture; the others build a window straight from traits. Ownership is the recurring theme: a
 * window given a widget through traitsFor must leave it alone, while a window without one creates
 * its widget and later deletes it.
 */
#include <thread>
#include <gtest/gtest.h>
#include <QWidget>
#include "test/WidgetViewerTestSupport.h"
#include "testing/QtTestApplication.h"
#include "test/WindowContentsTestSupport.h"

namespace {

using osgQt::GraphicsWindowQt;

TEST(GraphicsWindowQt, DrawsTheViewersFramesIntoTheWidget)
{
  osgQtTest::WidgetViewer view;
  ASSERT_TRUE(view.exposed);
  osgQtTest::keepContentsWhenCovered(*view.widget);
  view.viewer->getCamera()->setClearColor(osg::Vec4(0.2f, 0.4f, 0.6f, 1.f));
  view.viewer->frame();
  // Each channel is the clear colour times 255: 0.2 gives 51, 0.4 gives 102 and 0.6 gives 153. The
  // second frame swaps red and blue, so neither a stale picture nor mixed-up channels can pass.
  EXPECT_EQ(QColor(51, 102, 153), osgQtTest::colourShownAtCentre(*view.widget));
  view.viewer->getCamera()->setClearColor(osg::Vec4(0.6f, 0.4f, 0.2f, 1.f));
  view.viewer->frame();
  EXPECT_EQ(QColor(153, 102, 51), osgQtTest::colourShownAtCentre(*view.widget));
}

// Traits that make a window adopt the widget without owning it. The tests declare the widget
// before the window, so the window goes first.
osg::ref_ptr<osg::GraphicsContext::Traits> traitsFor(osgQt::GLWidget* widget)
{
  osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
  traits->inheritedWindowData = new GraphicsWindowQt::WindowData(widget);
  return traits;
}

// The two sets of traits differ in each value the conversion reads, so a trait that is ignored
// cannot match both expectations.
TEST(GraphicsWindowQt, AsksQtForTheFormatTheTraitsDescribe)
{
  osg::ref_ptr<osg::GraphicsContext::Traits> plain = new osg::GraphicsContext::Traits;
  plain->red = plain->green = plain->blue = 8;
  plain->alpha = 0;
  plain->depth = 24;
  plain->stencil = 0;
  plain->sampleBuffers = 0;
  plain->samples = 0;
  plain->doubleBuffer = true;
  plain->quadBufferStereo = false;
  plain->vsync = true;
  osg::ref_ptr<osg::GraphicsContext::Traits> rich = new osg::GraphicsContext::Traits(*plain);
  rich->red = rich->green = rich->blue = 10;
  rich->alpha = 8;
  rich->depth = 16;
  rich->stencil = 8;
  rich->sampleBuffers = 1;
  rich->samples = 4;
  rich->doubleBuffer = false;
  rich->quadBufferStereo = true;
  rich->vsync = false;

  const QGLFormat fromPlain = GraphicsWindowQt::traits2qglFormat(plain.get());
  EXPECT_EQ(8, fromPlain.redBufferSize());
  // A size of 0 switches the buffer off altogether; it is not a request for a small one.
  EXPECT_FALSE(fromPlain.alpha());
  EXPECT_TRUE(fromPlain.depth());
  EXPECT_EQ(24, fromPlain.depthBufferSize());
  EXPECT_FALSE(fromPlain.stencil());
  EXPECT_FALSE(fromPlain.sampleBuffers());
  EXPECT_TRUE(fromPlain.doubleBuffer());
  EXPECT_FALSE(fromPlain.stereo());
  EXPECT_EQ(1, fromPlain.swapInterval());

  const QGLFormat fromRich = GraphicsWindowQt::traits2qglFormat(rich.get());
  EXPECT_EQ(10, fromRich.redBufferSize());
  EXPECT_EQ(10, fromRich.greenBufferSize());
  EXPECT_EQ(10, fromRich.blueBufferSize());
  EXPECT_TRUE(fromRich.alpha());
  EXPECT_EQ(8, fromRich.alphaBufferSize());
  EXPECT_EQ(16, fromRich.depthBufferSize());
  EXPECT_TRUE(fromRich.stencil());
  EXPECT_EQ(8, fromRich.stencilBufferSize());
  EXPECT_TRUE(fromRich.sampleBuffers());
  EXPECT_EQ(4, fromRich.samples());
  EXPECT_FALSE(fromRich.doubleBuffer());
  EXPECT_TRUE(fromRich.stereo());
  EXPECT_EQ(0, fromRich.swapInterval());

  // Sample buffers asked for without a count: Qt picks the count.
  rich->samples = 0;
  EXPECT_TRUE(GraphicsWindowQt::traits2qglFormat(rich.get()).sampleBuffers());
}

TEST(GraphicsWindowQt, CreatesAndOwnsAWidgetWhenTheTraitsNameNone)
{
  QWidget parent;
  osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
  traits->x = 30;
  traits->y = 40;
  traits->width = 120;
  traits->height = 90;
  traits->windowName = "Scene view";
  traits->windowDecoration = false;
  traits->useCursor = false;
  // The data names a parent but no widget, so the window has to create one, under this parent
  // rather than under the constructor's own argument.
  traits->inheritedWindowData = new GraphicsWindowQt::WindowData(nullptr, &parent);
  osg::ref_ptr<GraphicsWindowQt> window = new GraphicsWindowQt(traits.get());

  // A QPointer turns null when its object is deleted, which lets the end of the test see the
  // widget go.
  QPointer<osgQt::GLWidget> widget = window->getGLWidget();
  ASSERT_NE(nullptr, widget.data());
  EXPECT_EQ(window.get(), widget->getGraphicsWindow());
  EXPECT_EQ(&parent, widget->parentWidget());
  // Equal to the traits' rectangle only at a device pixel ratio of 1, because the window divides
  // by the ratio.
  EXPECT_EQ(QRect(30, 40, 120, 90), widget->geometry());
  EXPECT_EQ("Scene view", widget->windowTitle());
  EXPECT_TRUE(widget->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(Qt::BlankCursor, widget->cursor().shape());
  EXPECT_TRUE(window->valid());
  // The parent is never shown, so isVisible would be false throughout; isVisibleTo tells whether
  // the widget would appear along with its parent.
  EXPECT_FALSE(widget->isVisibleTo(&parent));

  ASSERT_TRUE(window->realize());
  EXPECT_TRUE(window->isRealized());
  EXPECT_TRUE(widget->isVisibleTo(&parent));
  // Closing only hides the widget; it is deleted with the window, when the last reference is
  // dropped below.
  window->close();
  EXPECT_FALSE(window->isRealized());
  EXPECT_FALSE(widget->isVisibleTo(&parent));

  window = nullptr;
  EXPECT_TRUE(widget.isNull());
}

TEST(GraphicsWindowQt, LeavesAGivenWidgetToItsOwner)
{
  osgQt::GLWidget widget(QGLFormat::defaultFormat());
  osg::ref_ptr<GraphicsWindowQt> window = new GraphicsWindowQt(traitsFor(&widget).get());
  EXPECT_EQ(&widget, window->getGLWidget());
  ASSERT_TRUE(window->realize());
  // The window counts as realized although its widget is hidden, since showing a given widget is
  // up to its owner.
  EXPECT_FALSE(widget.isVisible());

  window = nullptr;
  // The destructor cuts the link, so the surviving widget holds no pointer to a window that is
  // gone.
  EXPECT_EQ(nullptr, widget.getGraphicsWindow());
}

TEST(GraphicsWindowQt, MovesNamesAndFocusesItsWidget)
{
  osgQtTest::WidgetViewer view;
  // The traits follow at once, without a frame: the implementation reports success, and the base
  // class then records the new rectangle.
  view.window->setWindowRectangle(10, 20, 150, 80);
  EXPECT_EQ(QRect(10, 20, 150, 80), view.widget->geometry());
  EXPECT_EQ(150, view.window->getTraits()->width);
  EXPECT_EQ(80, view.window->getTraits()->height);

  view.window->setWindowName("Globe");
  EXPECT_EQ("Globe", view.widget->windowTitle());
  EXPECT_EQ("Globe", view.window->getWindowName());

  // The widget takes the keyboard focus whenever its window is active (other test programs may hold it now).
  view.widget->clearFocus();
  // focusWidget remembers which widget asked for the focus even while the window is inactive, when
  // hasFocus would stay false.
  ASSERT_EQ(nullptr, view.widget->focusWidget());
  view.window->grabFocus();
  EXPECT_EQ(view.widget.get(), view.widget->focusWidget());
}

TEST(GraphicsWindowQt, ShowsTheCursorShapesOverItsWidget)
{
  const struct
  {
    osgViewer::GraphicsWindow::MouseCursor cursor;
    Qt::CursorShape shape;
  } cases[] = {
    {osgViewer::GraphicsWindow::NoCursor, Qt::BlankCursor},
    {osgViewer::GraphicsWindow::HandCursor, Qt::PointingHandCursor},
    {osgViewer::GraphicsWindow::WaitCursor, Qt::WaitCursor},
    {osgViewer::GraphicsWindow::TextCursor, Qt::IBeamCursor},
    {osgViewer::GraphicsWindow::LeftRightCursor, Qt::SizeHorCursor},
    {osgViewer::GraphicsWindow::TopLeftCorner, Qt::SizeFDiagCursor},
  };
  QWidget parent;
  osgQt::GLWidget widget(QGLFormat::defaultFormat(), &parent);
  osg::ref_ptr<GraphicsWindowQt> window = new GraphicsWindowQt(traitsFor(&widget).get());
  for (const auto& c : cases)
  {
    window->setCursor(c.cursor);
    EXPECT_EQ(c.shape, widget.cursor().shape()) << c.cursor;
  }
  // Inherited from the parent: the widget has no cursor of its own.
  window->useCursor(true);
  // Turning the cursor on selects InheritCursor, which unsets the widget's cursor; this attribute
  // tells whether it has one of its own. Turning it off selects NoCursor, hence the blank shape.
  EXPECT_FALSE(widget.testAttribute(Qt::WA_SetCursor));
  window->useCursor(false);
  EXPECT_EQ(Qt::BlankCursor, widget.cursor().shape());
}

TEST(GraphicsWindowQt, SharesObjectsWithASharedWindowOfItsKind)
{
  osgQt::GLWidget first(QGLFormat::defaultFormat());
  osg::ref_ptr<GraphicsWindowQt> firstWindow = new GraphicsWindowQt(traitsFor(&first).get());
  // These traits name no widget, so the second window creates its own and passes the first
  // window's widget to Qt as the one to share with.
  osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
  traits->sharedContext = firstWindow.get();
  osg::ref_ptr<GraphicsWindowQt> second = new GraphicsWindowQt(traits.get());
  osg::ref_ptr<GraphicsWindowQt> apart = new GraphicsWindowQt(new osg::GraphicsContext::Traits);

  // The IDs may match only if Qt really shares the contexts; otherwise init_ would have taken a
  // new ID, as it does for the window set apart.
  EXPECT_TRUE(second->getGLWidget()->isSharing());
  EXPECT_EQ(firstWindow->getState()->getContextID(), second->getState()->getContextID());
  EXPECT_NE(firstWindow->getState()->getContextID(), apart->getState()->getContextID());
}

TEST(GraphicsWindowQt, RefusesItsContextToOtherThreads)
{
  osgQt::GLWidget widget(QGLFormat::defaultFormat());
  osg::ref_ptr<GraphicsWindowQt> window = new GraphicsWindowQt(traitsFor(&widget).get());
  // Starts as true, so the false expected below can only come from the call in the thread.
  bool madeCurrent = true;
  // The context belongs to the thread that created the widget, so the call returns false before it
  // touches the context.
  std::thread drawThread([&] { madeCurrent = window->makeCurrentImplementation(); });
  // Joined before the result is read, so that the thread has finished writing it.
  drawThread.join();
  EXPECT_FALSE(madeCurrent);
  // The refusal leaves the window usable: its own thread can still make the context current.
  EXPECT_TRUE(window->makeCurrent());
  window->releaseContext();
}

}
