/*
 * Converts between float colours and 32-bit values with red in the top byte and alpha in the
 * lowest.
 */
#include "kelVis/ColorUtils.h"

#include <algorithm>
#include <cmath>

namespace kelVis { namespace ColorUtils {

osg::Vec4f RgbaToVec4(uint32_t rgba)
{
  return osg::Vec4f(((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
    (rgba & 0xFF) / 255.0f);
}

uint32_t Vec4ToRgba(const osg::Vec4f& color)
{
  uint32_t rgba = 0;
  for (int i = 0; i < 4; ++i)
    rgba = (rgba << 8) | static_cast<uint32_t>(std::lround(std::clamp(color[i], 0.0f, 1.0f) * 255.0f));
  return rgba;
}

} }
