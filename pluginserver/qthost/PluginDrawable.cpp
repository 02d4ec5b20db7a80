#include "pluginserver/qthost/PluginDrawable.h"

#include <osg/Camera>
#include <osg/GL>
#include <osg/Image>
#include <osg/State>
#include <osg/Texture2D>
#include <osg/Viewport>
#include <osgEarth/Registry>
#include <osgEarth/ShaderGenerator>
#include <osgViewer/View>
#include "kelVis/ScopedStatsTimerToken.h"
#include "pluginserver/qthost/PluginServerQt.h"

namespace PIServer
{

namespace
{

/// The render bin that draws after the ordinary ones.
constexpr int RENDER_BIN = 30000;
/// The modes the plug-ins start their drawing without.
constexpr GLenum DISABLED_MODES[] = {GL_CULL_FACE, GL_DEPTH_TEST, 0x3000, 0x3001, 0x3002, 0x3003, 0x3004, 0x3005};

/// Marks every vertex array, attribute and mode of the state dirty when it goes, however the
/// plug-ins' drawing ends, so that the next drawable applies all of them again.
class StateDirtier
{
public:
  explicit StateDirtier(osg::State& state) : state_(state) {}
  ~StateDirtier()
  {
    state_.dirtyAllVertexArrays();
    state_.dirtyAllAttributes();
    state_.dirtyAllModes();
  }
  StateDirtier(const StateDirtier&) = delete;
  StateDirtier& operator=(const StateDirtier&) = delete;

private:
  osg::State& state_;
};

/// The viewport the drawing camera renders into: that of the innermost camera on the stack that has
/// one, as a camera without a viewport of its own (the HUD camera nested in the main view's) renders
/// into that of the camera it is nested in.
const osg::Viewport* viewportInForce(osg::RenderInfo& renderInfo)
{
  const osg::RenderInfo::CameraStack& cameras = renderInfo.getCameraStack();
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera)
    if ((*camera)->getViewport())
      return (*camera)->getViewport();
  return nullptr;
}

}

PluginDrawable::PluginDrawable()
{
  setUseDisplayList(false);
  setUseVertexArrayObject(false);
  setDataVariance(osg::Object::DYNAMIC);
  osg::StateSet* state = getOrCreateStateSet();
  state->setRenderBinDetails(RENDER_BIN, "RenderBin", osg::StateSet::USE_RENDERBIN_DETAILS);
  state->setTextureAttributeAndModes(0, createDefaultTexture_(), osg::StateAttribute::ON);
  osgEarth::Registry::instance()->getShaderGenerator()->run(this, "ShaderGenerator");
}

PluginDrawable::~PluginDrawable() = default;

void PluginDrawable::setStatsTimerView(osgViewer::View* view)
{
  statsTimerView_ = view;
}

osg::Texture2D* PluginDrawable::createDefaultTexture_() const
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  unsigned char* pixel = image->data();
  pixel[0] = pixel[1] = pixel[2] = pixel[3] = 255;
  auto* texture = new osg::Texture2D(image.get());
  texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::NEAREST);
  texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::NEAREST);
  return texture;
}

void PluginDrawable::disableFeatures_(osg::State& state) const
{
  for (const GLenum mode : DISABLED_MODES)
    state.applyMode(mode, false);
}

void PluginDrawable::drawImplementation(osg::RenderInfo& renderInfo) const
{
  PluginServerQt* server = pluginServer_.data();
  if (!server)
    return;
  const osg::Viewport* viewport = viewportInForce(renderInfo);
  osg::State* state = renderInfo.getState();
  if (!viewport || !state)
    return;
  osg::ref_ptr<osgViewer::View> statsView;
  statsTimerView_.lock(statsView);
  const kelVis::ScopedStatsTimerToken timing(statsView.get(), "PluginDrawable drawImplementation");

  const int width = static_cast<int>(viewport->width());
  const int height = static_cast<int>(viewport->height());
  state->applyModelViewMatrix(osg::Matrix::identity());
  state->applyProjectionMatrix(new osg::RefMatrix(osg::Matrix::ortho(0, width, 0, height, -1, 1)));
  state->applyModelViewAndProjectionUniformsIfRequired();
  disableFeatures_(*state);
  {
    const StateDirtier dirtier(*state);
    server->drawOnRefresh(nullptr, width, height);
  }
  state->setModeValidity(GL_LIGHTING, false);
  state->setLastAppliedProgramObject(nullptr);
}

}
