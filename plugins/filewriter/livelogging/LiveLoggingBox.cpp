/*
 * Draws a small translucent red square near the right edge of the view while the adapter is
 * active. Each draw refreshes the four corners if the view width changed, then binds them and
 * draws them as outline and fill. The box geometry must exist before the first draw, because the
 * corners are written into it.
 */
#include "plugins/common/pluginutils/gl/Float4.h"
#include "plugins/common/pluginutils/gl/Geometry.h"
#include "plugins/common/pluginutils/gl/GlFunctions.h"
#include "plugins/filewriter/livelogging/LiveLoggingAdapter.h"

namespace FileWriterLib
{

namespace
{
constexpr PluginUtils::Float4 BOX_COLOR{1.f, 0.f, 0.f, 0.25f};
}

std::unique_ptr<PluginUtils::Geometry> LiveLoggingAdapter::makeBoxGeometry_()
{
  auto geometry = std::make_unique<PluginUtils::Geometry>(4);
  geometry->setColor(BOX_COLOR);
  return geometry;
}

void LiveLoggingAdapter::drawGLLoggingBox(int viewWidth)
{
  if (!active_)
    return;
  updateBoxGeometry_(viewWidth);
  if (!boxGl_)
    boxGl_ = std::make_unique<PluginUtils::GlFunctions>();
  boxGeometry_->activate(*boxGl_);
  // The host's programs take the colour from the current colour, which the box's colours do not set.
  glColor4f(BOX_COLOR.x, BOX_COLOR.y, BOX_COLOR.z, BOX_COLOR.w);
  glEnable(GL_BLEND);
  glDrawArrays(GL_LINE_LOOP, 0, 4);
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  boxGeometry_->deactivate(*boxGl_);
}

void LiveLoggingAdapter::updateBoxGeometry_(int viewWidth)
{
  if (viewWidth == boxWidth_)
    return;
  boxWidth_ = viewWidth;
  const float right = static_cast<float>(viewWidth);
  // The corners run round the perimeter, as both the line loop and the fan need; a width of 800
  // gives x from 790 to 798.
  boxGeometry_->setVertex(0, PluginUtils::Float4{right - 10.f, 10.f, 0.f, 1.f});
  boxGeometry_->setVertex(1, PluginUtils::Float4{right - 10.f, 2.f, 0.f, 1.f});
  boxGeometry_->setVertex(2, PluginUtils::Float4{right - 2.f, 2.f, 0.f, 1.f});
  boxGeometry_->setVertex(3, PluginUtils::Float4{right - 2.f, 10.f, 0.f, 1.f});
}

}
