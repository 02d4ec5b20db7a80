/*
 * Builds view widgets round osgViewer views and checks the window and camera they set up, the key
 * events they pass on, the frames they show and their check of the driver for geometry shaders.
 * Most tests take a viewer from makeViewer, give it to a ViewWidget and find the graphics window
 * again through the view's camera. Drawing happens only when a test calls frame(), on the test's
 * own thread. A message capture must exist before the widget if it is to see what is reported
 * while the widget is built.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <iostream>
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QtTest/QTest>
#include <osg/GLExtensions>
#include <osg/Group>
#include <osgGA/GUIEventHandler>
#include <osgViewer/CompositeViewer>
#include <osgViewer/Viewer>
#include "qttoolkit/view/ExposedSwapGraphicsWindowQt.h"
#include "qttoolkit/view/ViewWidget.h"
#include "testing/QtMessageCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/NotifyCapture.h"
#include "platform/osgQt/test/WindowContentsTestSupport.h"

namespace {

using Gui = osgGA::GUIEventAdapter;
using kelQt::ViewWidget;

// The tests compare whole messages with this text, so it has to match the widget's wording
// exactly.
const std::string WORKAROUND_MESSAGE = "Applying Mesa work-around for Geometry shader support.";

/// Counts the key events the view gets.
class KeyCounter : public osgGA::GUIEventHandler
{
public:
  // Each comparison adds 0 or 1. Returning false leaves the event unhandled, so other handlers
  // still get it.
  bool handle(const Gui& event, osgGA::GUIActionAdapter&) override
  {
    presses += event.getEventType() == Gui::KEYDOWN;
    releases += event.getEventType() == Gui::KEYUP;
    return false;
  }

  int presses = 0;
  int releases = 0;
};

/// A single-threaded viewer drawing a clear colour into a view widget.
osg::ref_ptr<osgViewer::Viewer> makeViewer()
{
  osg::ref_ptr<osgViewer::Viewer> viewer = new osgViewer::Viewer;
  // Keeps drawing on the calling thread, so a test can look at the result as soon as frame()
  // returns.
  viewer->setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
  // Key 0 switches off the viewer's quit key, which is Escape by default.
  viewer->setKeyEventSetsDone(0);
  viewer->setSceneData(new osg::Group);
  return viewer;
}

// Gives null when the camera has no graphics context or one of another kind. The view must have a
// camera, as it is not checked here.
osgQt::GraphicsWindowQt* windowOf(osgViewer::View& view)
{
  return dynamic_cast<osgQt::GraphicsWindowQt*>(view.getCamera()->getGraphicsContext());
}

TEST(ViewWidget, BuildsTheGraphicsWindowAndCameraOfTheView)
{
  osg::ref_ptr<osgViewer::Viewer> viewer = makeViewer();
  ViewWidget widget(viewer.get());

  osg::Camera* camera = viewer->getCamera();
  auto* window = dynamic_cast<kelQt::ExposedSwapGraphicsWindowQt*>(camera->getGraphicsContext());
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(&widget, window->getGLWidget());
  EXPECT_EQ(window, widget.getGraphicsWindow());
  const osg::GraphicsContext::Traits* traits = window->getTraits();
  EXPECT_EQ(0, traits->x);
  EXPECT_EQ(0, traits->y);
  // The window starts at 100 × 100, whatever size the widget gets later; the aspect ratio of 1
  // checked below comes from 100 / 100.
  EXPECT_EQ(100, traits->width);
  EXPECT_EQ(100, traits->height);
  EXPECT_FALSE(traits->windowDecoration);
  EXPECT_TRUE(traits->doubleBuffer);
  EXPECT_GE(traits->displayNum, 0);

  EXPECT_EQ(0., camera->getViewport()->x());
  EXPECT_EQ(100., camera->getViewport()->width());
  EXPECT_EQ(100., camera->getViewport()->height());
  double fovy = 0.;
  double aspect = 0.;
  double zNear = 0.;
  double zFar = 0.;
  // The four values mean something only if the matrix is a perspective one, hence the assertion
  // before they are read.
  ASSERT_TRUE(camera->getProjectionMatrixAsPerspective(fovy, aspect, zNear, zFar));
  EXPECT_NEAR(30., fovy, 1e-9);
  EXPECT_NEAR(1., aspect, 1e-12);
  EXPECT_NEAR(1., zNear, 1e-9);
  EXPECT_NEAR(10000., zFar, 1e-6);
  EXPECT_EQ(static_cast<GLenum>(GL_BACK), camera->getDrawBuffer());
  EXPECT_EQ(static_cast<GLenum>(GL_BACK), camera->getReadBuffer());
  EXPECT_EQ(QSize(2, 2), widget.minimumSize());
  EXPECT_TRUE(window->valid());
}

TEST(ViewWidget, GivesAViewWithoutCameraANewOne)
{
  osg::ref_ptr<osgViewer::View> view = new osgViewer::View;
  view->setCamera(nullptr);
  ViewWidget widget(view.get());
  // Stops the test here if there is no camera, because windowOf would go through a null pointer.
  ASSERT_NE(nullptr, view->getCamera());
  EXPECT_NE(nullptr, windowOf(*view));
}

TEST(ViewWidget, LeavesTheViewAClosedWindowWhenDestroyed)
{
  osg::ref_ptr<osgViewer::Viewer> viewer = makeViewer();
  auto widget = std::make_unique<ViewWidget>(viewer.get());
  // Drawing once realizes the window, so the checks after the widget's end see a real change of
  // state.
  viewer->frame();
  // Holds the window itself, so it can still be examined after the widget is destroyed.
  osg::ref_ptr<osgQt::GraphicsWindowQt> window = windowOf(*viewer);

  widget.reset();

  EXPECT_EQ(window.get(), viewer->getCamera()->getGraphicsContext());
  EXPECT_FALSE(window->valid());
  EXPECT_FALSE(window->isRealized());
  // The camera still refers to the closed window, and drawing with it must not reach for the
  // destroyed widget.
  viewer->frame();
}

TEST(ViewWidget, IsAPlainOpenGLWidgetWithoutView)
{
  const QMetaObject& meta = ViewWidget::staticMetaObject;
  EXPECT_STREQ("kelQt::ViewWidget", meta.className());
  // Offsets equal to the counts mean that the class adds no signals, slots, invokable methods or
  // properties to those it inherits.
  EXPECT_EQ(meta.methodOffset(), meta.methodCount());
  EXPECT_EQ(meta.propertyOffset(), meta.propertyCount());

  ViewWidget widget(nullptr);
  EXPECT_TRUE(widget.isValid());
  EXPECT_EQ(nullptr, widget.getGraphicsWindow());
  EXPECT_FALSE(widget.allowAutoRepeatKeys());
  widget.setAllowAutoRepeatKeys(true);
  EXPECT_TRUE(widget.allowAutoRepeatKeys());
}

TEST(ViewWidget, GivesTheViewAHeldKeyOnceUnlessAutoRepeatIsAllowed)
{
  for (const bool allow : {false, true})
  {
    SCOPED_TRACE(allow);
    osg::ref_ptr<osgViewer::Viewer> viewer = makeViewer();
    osg::ref_ptr<KeyCounter> counter = new KeyCounter;
    viewer->addEventHandler(counter.get());
    ViewWidget widget(viewer.get());
    widget.setAllowAutoRepeatKeys(allow);
    // The viewer's clock starts when it is realized; it takes events queued after that.
    viewer->realize();

    // Holding a key: one press, then pairs of auto-repeated release and press, then the release.
    const auto send = [&widget](QEvent::Type type, bool autoRepeat) {
      QKeyEvent event(type, Qt::Key_W, Qt::NoModifier, "w", autoRepeat);
      // sendEvent delivers before it returns, so the event can live on the stack. The counter sees
      // the keys only when the frame below hands out the viewer's queue.
      QApplication::sendEvent(&widget, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 3; ++i)
    {
      send(QEvent::KeyRelease, true);
      send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    viewer->frame();

    // Four presses are sent: the first and three repeated ones. Without auto-repeat only the first
    // arrives. Releases are not held back, so the three repeated ones and the last make 4 in both
    // cases.
    EXPECT_EQ(allow ? 4 : 1, counter->presses);
    EXPECT_EQ(4, counter->releases);
  }
}

TEST(ViewWidget, ShowsTheFramesOfAViewerOrOfACompositeViewersView)
{
  // Mesa shows nothing of the first frame drawn into a context that was current before its
  // window was mapped (the widget checks its driver while being built), so each case draws two.
  const std::function<void(osgViewer::Viewer&)> drivers[] = {
    [](osgViewer::Viewer& viewer) {
      viewer.frame();
      viewer.frame();
    },
    [](osgViewer::Viewer& viewer) {
      osg::ref_ptr<osgViewer::CompositeViewer> composite = new osgViewer::CompositeViewer;
      composite->setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
      composite->addView(&viewer);
      composite->frame();
      composite->frame();
      // Takes the view out again before the composite viewer goes at the end of this block, as the
      // caller goes on to use the view. The caller's reference keeps it alive throughout.
      composite->removeView(&viewer);
    },
  };
  for (size_t i = 0; i < std::size(drivers); ++i)
  {
    SCOPED_TRACE(i == 0 ? "viewer" : "composite viewer");
    osg::ref_ptr<osgViewer::Viewer> viewer = makeViewer();
    viewer->getCamera()->setClearColor(osg::Vec4(0.2f, 0.4f, 0.6f, 1.f));
    ViewWidget widget(viewer.get());
    widget.resize(160, 120);
    widget.show();
    // Buffers are swapped only while the window is exposed, so a frame drawn earlier would not be
    // shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    osgQtTest::keepContentsWhenCovered(widget);

    drivers[i](*viewer);

    // The widget's resize must have reached the camera, whose viewport began at 100 × 100.
    EXPECT_EQ(160., viewer->getCamera()->getViewport()->width());
    EXPECT_EQ(120., viewer->getCamera()->getViewport()->height());
    // The clear colour in 8 bits: 0.2 × 255 = 51, 0.4 × 255 = 102 and 0.6 × 255 = 153.
    EXPECT_EQ(QColor(51, 102, 153), osgQtTest::colourShownAtCentre(widget));
  }
}

TEST(ViewWidget, SwapsNoBuffersWhileItsWindowIsNotExposed)
{
  const QString nonExposedSwap = "QOpenGLContext::swapBuffers() called with non-exposed window, behavior is undefined";
  kelTest::QtMessageCapture capture;
  osg::ref_ptr<osgViewer::Viewer> viewer = makeViewer();
  // Never shown, so its window is not exposed when the frame is drawn.
  ViewWidget hidden(viewer.get());
  viewer->frame();
  EXPECT_FALSE(capture.messages().contains(nonExposedSwap)) << capture.messages().join('\n').toStdString();

  // A plain window does swap into the same kind of hidden widget, and Qt warns about it.
  osgQt::GLWidget plainWidget(QGLFormat::defaultFormat());
  osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
  traits->inheritedWindowData = new osgQt::GraphicsWindowQt::WindowData(&plainWidget);
  osg::ref_ptr<osgQt::GraphicsWindowQt> plain = new osgQt::GraphicsWindowQt(traits.get());
  ASSERT_TRUE(plain->makeCurrent());
  plain->swapBuffers();
  EXPECT_TRUE(capture.messages().contains(nonExposedSwap));
}

TEST(ViewWidget, ChecksTheDriverForGeometryShadersWhenBuilt)
{
  kelTest::NotifyCapture capture;
  osg::ref_ptr<osgViewer::Viewer> viewer = makeViewer();
  ViewWidget widget(viewer.get());
  osgQt::GraphicsWindowQt* window = windowOf(*viewer);
  // The strings below can be read only with the context current, and a null result would be
  // invalid for std::string.
  ASSERT_TRUE(window->makeCurrent());
  const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const std::string glsl = reinterpret_cast<const char*>(glGetString(GL_SHADING_LANGUAGE_VERSION));
  window->releaseContext();
  // With false, Get does not create a missing entry, so a non-null result shows that building the
  // widget had already set the extensions up for this context.
  const osg::GLExtensions* extensions = osg::GLExtensions::Get(window->getState()->getContextID(), false);
  ASSERT_NE(nullptr, extensions);

  std::cout << "OpenGL " << version << ", GLSL " << glsl << ", geometry shaders "
            << (extensions->isGeometryShader4Supported ? "on" : "off") << ", work-around "
            << (capture.text().find(WORKAROUND_MESSAGE) != std::string::npos ? "applied" : "not applied") << "\n";
  EXPECT_GE(osg::findAsciiToFloat(glsl.c_str()), 3.3f);
  // Applied at most once, and then geometry shaders are off.
  const auto messages = capture.messages();
  const auto applied = std::count_if(messages.begin(), messages.end(),
    [](const kelTest::NotifyCapture::Message& message) { return message.text == WORKAROUND_MESSAGE; });
  EXPECT_LE(applied, 1);
  // The work-around and the support flag exclude each other. Neither has to hold, so the test
  // passes on drivers that need no work-around.
  EXPECT_FALSE(applied == 1 && extensions->isGeometryShader4Supported);
}

TEST(ViewWidget, TurnsGeometryShadersOffOnlyForAMesaDriverOfferingNoWayToUseThem)
{
  const std::string mesa = "4.0 (Compatibility Profile) Mesa 22.3.6";
  const struct
  {
    const char* name;
    // The cases fill in the version text and then three flags, one for each way to use geometry
    // shaders: EXT, OES, and ARB or OpenGL 4.1. One flag set is enough to prevent the work-around.
    ViewWidget::GeometryShaderReport report;
    // What the extensions object says about support before the call. If it is already false, there
    // is nothing to switch off.
    bool claimed;
    bool applied;
  } cases[] = {
    {"Mesa without any way", {mesa, false, false, false}, true, true},
    {"not claimed", {mesa, false, false, false}, false, false},
    {"other driver", {"4.0.0 Vendor 1.2", false, false, false}, true, false},
    {"EXT extension", {mesa, true, false, false}, true, false},
    {"OES extension", {mesa, false, true, false}, true, false},
    {"ARB extension or OpenGL 4.1", {mesa, false, false, true}, true, false},
  };
  osg::ref_ptr<osgViewer::Viewer> viewer = makeViewer();
  ViewWidget widget(viewer.get());
  osg::GLExtensions* extensions = osg::GLExtensions::Get(windowOf(*viewer)->getState()->getContextID(), false);
  ASSERT_NE(nullptr, extensions);
  // The cases overwrite this flag in the object that belongs to the widget's live context, so the
  // driver's own answer is kept and put back at the end.
  const bool driverAnswer = extensions->isGeometryShader4Supported;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new capture for each case starts its count at 0 and leaves out what was reported while the
    // widget was built.
    kelTest::NotifyCapture capture;
    extensions->isGeometryShader4Supported = c.claimed;

    EXPECT_EQ(c.applied, ViewWidget::applyMesaGeometryShaderWorkaround(c.report, *extensions));
    // Support remains only where it was claimed and not switched off: true for the other driver,
    // false for Mesa without any way and for the case that claims nothing.
    EXPECT_EQ(c.claimed && !c.applied, extensions->isGeometryShader4Supported);
    // Asserted, because the checks below read the first message.
    ASSERT_EQ(c.applied ? 1u : 0u, capture.messages().size());
    if (c.applied)
    {
      EXPECT_EQ(kelNotify::NOTIFY_INFO, capture.messages()[0].severity);
      EXPECT_EQ(WORKAROUND_MESSAGE, capture.messages()[0].text);
      // Switched off, so a second check of the same context says nothing.
      EXPECT_FALSE(ViewWidget::applyMesaGeometryShaderWorkaround(c.report, *extensions));
      EXPECT_EQ(1u, capture.messages().size());
    }
  }
  extensions->isGeometryShader4Supported = driverAnswer;
}

}
