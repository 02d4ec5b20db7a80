#pragma once

#include <osgQt/GraphicsWindowQt>

namespace kelQt {

/// The graphics window of a view widget: it swaps buffers only while the widget's native
/// window is exposed on screen, since a swap to a hidden or covered window has no defined result.
class ExposedSwapGraphicsWindowQt : public osgQt::GraphicsWindowQt
{
public:
  /// A window for the traits, as its base builds one.
  ExposedSwapGraphicsWindowQt(osg::GraphicsContext::Traits* traits, QWidget* parent = nullptr,
    const QGLWidget* shareWidget = nullptr, Qt::WindowFlags f = {});

  /// Does nothing while the widget's native window is not exposed, else swaps as the base does.
  void swapBuffersImplementation() override;

protected:
  ~ExposedSwapGraphicsWindowQt() override;
};

}
