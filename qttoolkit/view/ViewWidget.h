#pragma once

#include <string>
#include <osg/ref_ptr>
#include <osgQt/GLWidget>

namespace osg { class GLExtensions; }
namespace osgQt { class GraphicsWindowQt; }
namespace osgViewer { class View; }

namespace kelQt {

class AutoRepeatFilter;

/**
 * The widget that shows one scene view. It picks an OpenGL format that gives GLSL
 * 3.3 or later, builds the graphics window for the view's camera (creating the
 * camera when the view has none) and sets the camera's viewport, projection and
 * buffers. The graphics window and camera belong to the view; frames are drawn by
 * whatever viewer drives the view, on the GUI thread (single-threaded). On Mesa
 * drivers that claim geometry shaders without offering the extensions they are
 * used through, geometry shaders are switched off for the widget's context.
 * Auto-repeated key presses are dropped unless allowed.
 */
class ViewWidget : public osgQt::GLWidget
{
  Q_OBJECT

public:
  /// A widget showing the view; without a view (null) it is a plain OpenGL widget.
  explicit ViewWidget(osgViewer::View* view);
  ~ViewWidget() override;

  /// Whether auto-repeated key presses reach the view (false by default).
  void setAllowAutoRepeatKeys(bool allow);
  /// Whether auto-repeated key presses reach the view.
  bool allowAutoRepeatKeys() const;

  /// What the driver of one context answers about the ways geometry shaders are offered.
  struct GeometryShaderReport
  {
    std::string glVersion;                 ///< The GL_VERSION text
    bool extGeometryShader4 = false;       ///< "GL_EXT_geometry_shader4" is supported
    bool oesGeometryShader = false;        ///< "GL_OES_geometry_shader" is supported
    bool arbGeometryShader4OrGl41 = false; ///< "GL_ARB_geometry_shader4" or OpenGL 4.1 is supported
  };
  /// Switches geometry shaders off in the extensions when they claim them on a Mesa driver
  /// that offers none of the ways in the report, and says so at the info severity; true when it did.
  static bool applyMesaGeometryShaderWorkaround(const GeometryShaderReport& report, osg::GLExtensions& extensions);

private:
  void init_(osgViewer::View* view);
  osg::ref_ptr<osgQt::GraphicsWindowQt> createGraphicsContext_();

  AutoRepeatFilter* autoRepeatFilter_ = nullptr;
};

}
