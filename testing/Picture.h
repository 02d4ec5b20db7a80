#pragma once

// Reading back what a camera drew, counting its pixels of a colour and keeping it as a test artifact.
// Header-only; needs the scene graph, which every program that draws links already. Keeping
// artifacts needs the build folder (ORVANE_BUILD_DIR, given by orvaneDefaultMap among others).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <osg/Camera>
#include <osg/Image>
#include <osg/Vec2d>
#include <osg/Vec3d>
#include <osg/Vec4ub>
#include <osgDB/FileUtils>
#include <osgDB/WriteFile>

namespace kelTest
{

/// Reads its camera's picture after each frame: every pixel its viewport covers, even in part. A
/// viewer with a draw thread returns from its frame before the frame is drawn: waitForFrames() waits
/// for the reading.
class Grabber : public osg::Camera::DrawCallback
{
public:
  void operator()(osg::RenderInfo& renderInfo) const override
  {
    const osg::Viewport* viewport = renderInfo.getCurrentCamera()->getViewport();
    const int x = int(std::floor(viewport->x())), y = int(std::floor(viewport->y()));
    std::lock_guard<std::mutex> lock(mutex_);
    image->readPixels(x, y, int(std::ceil(viewport->x() + viewport->width())) - x,
      int(std::ceil(viewport->y() + viewport->height())) - y, GL_RGBA, GL_UNSIGNED_BYTE);
    ++frames_;
    read_.notify_all();
  }

  /// Waits until `count` pictures in all have been read (a minute at most, so that a draw thread that
  /// stopped fails the test rather than hanging it); false when they were not.
  bool waitForFrames(unsigned int count) const
  {
    std::unique_lock<std::mutex> lock(mutex_);
    return read_.wait_for(lock, std::chrono::minutes(1), [&] { return frames_ >= count; });
  }

  osg::ref_ptr<osg::Image> image = new osg::Image;

private:
  mutable std::mutex mutex_;
  mutable std::condition_variable read_;
  mutable unsigned int frames_ = 0;
};

/// How many pixels of the box [x0, x1) x [y0, y1) (lower-left origin) are within the tolerance of the
/// colour (0xRRGGBBAA) in each of red, green and blue.
inline int pixelsOfColor(const osg::Image& image, int x0, int y0, int x1, int y1, uint32_t rgba, int tolerance = 60)
{
  const int r = (rgba >> 24) & 0xFF, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF;
  int count = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, image.t()); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, image.s()); ++x)
    {
      const unsigned char* p = image.data(x, y);
      if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance)
        ++count;
    }
  return count;
}

/// Where the world point shows in the camera's picture: x and y in pixels from the lower left, z the depth.
inline osg::Vec3d windowPosition(const osg::Camera& camera, const osg::Vec3d& world)
{
  return world * camera.getViewMatrix() * camera.getProjectionMatrix() * camera.getViewport()->computeWindowMatrix();
}

/// The colour of a pixel (lower-left origin).
inline osg::Vec4ub pixelAt(const osg::Image& image, int x, int y)
{
  const unsigned char* p = image.data(x, y);
  return osg::Vec4ub(p[0], p[1], p[2], p[3]);
}

/// Whether the pixel (lower-left origin) is within the tolerance of the colour (0xRRGGBBAA) in each of
/// red, green and blue; false outside the picture.
inline bool pixelIsNear(const osg::Image& image, int x, int y, uint32_t rgba, int tolerance)
{
  return pixelsOfColor(image, x, y, x + 1, y + 1, rgba, tolerance) == 1;
}

/// How many pixels of the square within the radius of the point (its coordinates cut to whole pixels)
/// are within the tolerance of the colour (0xRRGGBBAA) in each of red, green and blue.
inline int pixelsOfColorAround(const osg::Image& image, const osg::Vec2d& at, int radius, uint32_t rgba,
  int tolerance = 60)
{
  const int x = int(at.x()), y = int(at.y());
  return pixelsOfColor(image, x - radius, y - radius, x + radius + 1, y + radius + 1, rgba, tolerance);
}

#ifdef ORVANE_BUILD_DIR
/// Keeps the picture as <build>/test-artifacts/<name>; false when it could not be written.
inline bool saveArtifact(const osg::Image& image, const std::string& name)
{
  const std::string folder = ORVANE_BUILD_DIR "/test-artifacts";
  return osgDB::makeDirectory(folder) && osgDB::writeImageFile(image, folder + "/" + name);
}
#endif

}
