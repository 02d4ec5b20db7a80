/*
 * Skips the buffer swap of an osgQt window while its native window is unexposed.
 */
#include "qttoolkit/view/ExposedSwapGraphicsWindowQt.h"

#include <QWindow>

namespace kelQt {

ExposedSwapGraphicsWindowQt::ExposedSwapGraphicsWindowQt(osg::GraphicsContext::Traits* traits, QWidget* parent,
  const QGLWidget* shareWidget, Qt::WindowFlags f)
  : osgQt::GraphicsWindowQt(traits, parent, shareWidget, f)
{
}

ExposedSwapGraphicsWindowQt::~ExposedSwapGraphicsWindowQt() = default;

void ExposedSwapGraphicsWindowQt::swapBuffersImplementation()
{
  const osgQt::GLWidget* widget = getGLWidget();
  // Without a widget or a native window handle there is no exposure state to ask, so the swap goes
  // ahead.
  const QWindow* handle = widget ? widget->windowHandle() : nullptr;
  if (handle && !handle->isExposed())
    return;
  osgQt::GraphicsWindowQt::swapBuffersImplementation();
}

}
