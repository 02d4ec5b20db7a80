/*
 * Builds the OpenGL window of one scene view and fits the view's camera to it. The constructor
 * hands over to init_(), which installs the key filter, has createGraphicsContext_() settle the
 * widget's format and create the window, and then sets up the camera. With the new context
 * current, it asks the driver about geometry shaders and passes the answers to the Mesa
 * work-around. A null view ends the set-up after the key filter.
 */
#include "qttoolkit/view/ViewWidget.h"

#include <osg/Camera>
#include <osg/DisplaySettings>
#include <osg/GLExtensions>
#include <osgViewer/View>
#include "kelNotify/Notify.h"
#include "qttoolkit/view/AutoRepeatFilter.h"
#include "qttoolkit/view/ExposedSwapGraphicsWindowQt.h"
#include "qttoolkit/view/Gl3FormatGuesser.h"

namespace kelQt {

namespace {

constexpr double FIELD_OF_VIEW_DEGREES = 30.0;
constexpr double NEAR_PLANE = 1.0;
constexpr double FAR_PLANE = 10000.0;

/// Applies the Mesa geometry-shader work-around to the current context with the driver's answers.
void checkGeometryShaderSupport(unsigned int contextID)
{
  // Without a current context glGetString() gives null, and a std::string must not be built from
  // that.
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version)
    return;
  // Passing true creates the extensions object when the context has none yet. OSG keeps one per
  // context, so a flag changed in it holds for later drawing there.
  osg::GLExtensions* extensions = osg::GLExtensions::Get(contextID, true);
  const ViewWidget::GeometryShaderReport report{version,
    osg::isGLExtensionSupported(contextID, "GL_EXT_geometry_shader4"),
    osg::isGLExtensionSupported(contextID, "GL_OES_geometry_shader"),
    osg::isGLExtensionOrVersionSupported(contextID, "GL_ARB_geometry_shader4", 4.1f)};
  ViewWidget::applyMesaGeometryShaderWorkaround(report, *extensions);
}

/// The profile a context profile mask of the traits asks for.
QGLFormat::OpenGLContextProfile profileOf(unsigned int profileMask)
{
  // Core wins when both bits are set; a mask with neither gives NoProfile.
  if (profileMask & GL_CONTEXT_CORE_PROFILE_BIT)
    return QGLFormat::CoreProfile;
  if (profileMask & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT)
    return QGLFormat::CompatibilityProfile;
  return QGLFormat::NoProfile;
}

}

ViewWidget::ViewWidget(osgViewer::View* view)
  : osgQt::GLWidget(Gl3FormatGuesser::getFormat(), nullptr, nullptr, {}, false)
{
  init_(view);
  setMinimumSize(2, 2);
}

ViewWidget::~ViewWidget() = default;

void ViewWidget::setAllowAutoRepeatKeys(bool allow)
{
  autoRepeatFilter_->setEnabled(!allow);
}

bool ViewWidget::allowAutoRepeatKeys() const
{
  return !autoRepeatFilter_->isEnabled();
}

bool ViewWidget::applyMesaGeometryShaderWorkaround(const GeometryShaderReport& report, osg::GLExtensions& extensions)
{
  // One way being offered is enough to leave the extensions alone: a Mesa driver with OpenGL 4.1
  // has arbGeometryShader4OrGl41 set and gets false.
  if (report.glVersion.find("Mesa") == std::string::npos || !extensions.isGeometryShader4Supported ||
    report.extGeometryShader4 || report.oesGeometryShader || report.arbGeometryShader4OrGl41)
    return false;
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_INFO))
    kelNotify::notify(kelNotify::NOTIFY_INFO) << "Applying Mesa work-around for Geometry shader support.\n";
  extensions.isGeometryShader4Supported = false;
  return true;
}

void ViewWidget::init_(osgViewer::View* view)
{
  // Comes before the null check because setAllowAutoRepeatKeys() and allowAutoRepeatKeys() use the
  // filter on a widget without a view too.
  autoRepeatFilter_ = new AutoRepeatFilter(this);
  installEventFilter(autoRepeatFilter_);
  if (!view)
    return;

  const osg::ref_ptr<osgQt::GraphicsWindowQt> window = createGraphicsContext_();
  osg::Camera* camera = view->getCamera();
  if (!camera)
  {
    camera = new osg::Camera;
    view->setCamera(camera);
  }
  camera->setGraphicsContext(window.get());

  const osg::GraphicsContext::Traits* traits = window->getTraits();
  camera->setViewport(0, 0, traits->width, traits->height);
  // Guards the division; the 100 by 100 traits of createGraphicsContext_() give an aspect ratio of
  // 1.
  if (traits->height != 0)
  {
    camera->setProjectionMatrixAsPerspective(FIELD_OF_VIEW_DEGREES,
      static_cast<double>(traits->width) / static_cast<double>(traits->height), NEAR_PLANE, FAR_PLANE);
  }
  const GLenum buffer = traits->doubleBuffer ? GL_BACK : GL_FRONT;
  camera->setDrawBuffer(buffer);
  camera->setReadBuffer(buffer);

  if (window->getState() && window->makeCurrent())
  {
    checkGeometryShaderSupport(window->getState()->getContextID());
    window->releaseContext();
  }
}

osg::ref_ptr<osgQt::GraphicsWindowQt> ViewWidget::createGraphicsContext_()
{
  osg::ref_ptr<osg::GraphicsContext::Traits> traits =
    new osg::GraphicsContext::Traits(osg::DisplaySettings::instance().get());
  traits->readDISPLAY();
  if (traits->displayNum < 0)
    traits->displayNum = 0;
  traits->x = 0;
  traits->y = 0;
  traits->width = 100;
  traits->height = 100;
  traits->windowDecoration = false;
  traits->doubleBuffer = true;
  traits->inheritedWindowData = new osgQt::GraphicsWindowQt::WindowData(this, nullptr);

  QGLFormat format = osgQt::GraphicsWindowQt::traits2qglFormat(traits.get());
  format.setProfile(profileOf(traits->glContextProfileMask));
  unsigned int major = 0;
  unsigned int minor = 0;
  if (traits->getContextVersion(major, minor))
    format.setVersion(static_cast<int>(major), static_cast<int>(minor));
  // The widget needs its final format before the window below is built on it, since setting a
  // format replaces the widget's GL context.
  setFormat(Gl3FormatGuesser::getFormat(format));

  return new ExposedSwapGraphicsWindowQt(traits.get());
}

}
