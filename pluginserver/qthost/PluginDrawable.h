#pragma once

#include <QPointer>
#include <osg/Drawable>
#include <osg/observer_ptr>

namespace osg
{
class State;
class Texture2D;
}
namespace osgViewer
{
class View;
}

namespace PIServer
{

class PluginServerQt;

/**
 * The drawable in the main view's HUD through which plug-ins draw with their
 * own OpenGL calls: each draw sets a pixel-aligned 2-D projection over the
 * viewport it renders into (under a camera without a viewport of its own, as
 * the HUD's, that of the camera it is nested in), turns depth testing, face
 * culling and user clip planes off, sends the draw-on-refresh call to every
 * plug-in and then marks all OpenGL state dirty, so that what the plug-ins
 * changed does not reach the next drawable.
 * Plug-ins start drawing with a white texture on unit 0 and the map library's
 * generated program of vertex colour times that texture in force, so their
 * colours, and their own textures bound on unit 0, come out as drawn.
 * Draws nothing without a live plug-in server.
 */
class PluginDrawable : public osg::Drawable
{
public:
  PluginDrawable();

  void setPluginServer(PluginServerQt* server) { pluginServer_ = server; }
  PluginServerQt* pluginServer() const { return pluginServer_.data(); }
  /// The view whose statistics record the plug-ins' drawing time; null clears it.
  void setStatsTimerView(osgViewer::View* view);

  void drawImplementation(osg::RenderInfo& renderInfo) const override;

  const char* className() const override { return "PluginDrawable"; }
  const char* libraryName() const override { return "PIServer"; }

private:
  ~PluginDrawable() override;
  /// Turns face culling, depth testing and the user clip planes off through the state.
  void disableFeatures_(osg::State& state) const;
  /// A 1 x 1 opaque white texture.
  osg::Texture2D* createDefaultTexture_() const;

  QPointer<PluginServerQt> pluginServer_;
  osg::observer_ptr<osgViewer::View> statsTimerView_;
};

}
