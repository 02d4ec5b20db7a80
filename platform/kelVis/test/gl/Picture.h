#pragma once

// Reading back what a view drew, and counting its pixels of a colour.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <osg/Camera>
#include <osg/Image>

namespace kelVisTest {

/// Reads its camera's picture after each frame.
class Grabber : public osg::Camera::DrawCallback
{
public:
  void operator()(osg::RenderInfo& renderInfo) const override
  {
    const osg::Viewport* viewport = renderInfo.getCurrentCamera()->getViewport();
    image->readPixels(int(viewport->x()), int(viewport->y()), int(viewport->width()), int(viewport->height()), GL_RGBA,
      GL_UNSIGNED_BYTE);
  }
  osg::ref_ptr<osg::Image> image = new osg::Image;
};

/// How many pixels of the box [x0, x1) x [y0, y1) are within 60 of the colour (0xRRGGBBAA) in each
/// component.
inline int pixelsOfColor(const osg::Image& image, int x0, int y0, int x1, int y1, uint32_t rgba)
{
  const int r = (rgba >> 24) & 0xFF, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF;
  int count = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, image.t()); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, image.s()); ++x)
    {
      const unsigned char* p = image.data(x, y);
      if (std::abs(p[0] - r) <= 60 && std::abs(p[1] - g) <= 60 && std::abs(p[2] - b) <= 60)
        ++count;
    }
  return count;
}

}
