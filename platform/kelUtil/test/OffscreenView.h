#pragma once

#include <gtest/gtest.h>
#include <osg/Camera>
#include <osg/Image>
#include <osgViewer/Viewer>
#include "testing/Picture.h"

namespace kelUtilTest
{

/// A viewer drawing into an undecorated window on the display, with each frame's colour buffer read
/// back into an image (origin at the lower left). Header-only, for the drawing tests.
class OffscreenView
{
public:
  OffscreenView(int width, int height) : viewer_(new osgViewer::Viewer), grabber_(new kelTest::Grabber)
  {
    osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
    traits->readDISPLAY();
    traits->setUndefinedScreenDetailsToDefaultScreen();
    traits->width = width;
    traits->height = height;
    traits->windowDecoration = false;
    traits->doubleBuffer = true;
    context_ = osg::GraphicsContext::createGraphicsContext(traits.get());
    if (!context_)
      return;
    osg::Camera* camera = viewer_->getCamera();
    camera->setGraphicsContext(context_.get());
    camera->setViewport(0, 0, width, height);
    camera->setClearColor(osg::Vec4(0.f, 0.f, 0.f, 1.f));
    camera->setDrawBuffer(GL_BACK);
    camera->setReadBuffer(GL_BACK);
    grabber_->image->allocateImage(width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    camera->setFinalDrawCallback(grabber_.get());
    viewer_->setThreadingModel(osgViewer::Viewer::SingleThreaded);
    viewer_->setCameraManipulator(nullptr);
  }

  ~OffscreenView()
  {
    viewer_ = nullptr;
  }

  /// Whether a window could be made on the display.
  bool valid() const { return context_.valid(); }
  osgViewer::Viewer* viewer() const { return viewer_.get(); }

  /// Draws one frame and reads it back.
  void frame() { viewer_->frame(); }

  /// The colour at a pixel of the last frame.
  osg::Vec4ub pixel(int x, int y) const { return kelTest::pixelAt(*grabber_->image, x, y); }

  /// The smallest box (left, bottom, right, top) holding every pixel brighter than the threshold
  /// in any channel; left > right when there is none.
  osg::Vec4i litBox(int threshold = 100) const
  {
    const osg::Image& image = *grabber_->image;
    osg::Vec4i box(image.s(), image.t(), -1, -1);
    for (int y = 0; y < image.t(); ++y)
      for (int x = 0; x < image.s(); ++x)
      {
        const osg::Vec4ub p = pixel(x, y);
        if (p.r() > threshold || p.g() > threshold || p.b() > threshold)
        {
          box[0] = std::min(box[0], x);
          box[1] = std::min(box[1], y);
          box[2] = std::max(box[2], x);
          box[3] = std::max(box[3], y);
        }
      }
    return box;
  }

private:
  osg::ref_ptr<osg::GraphicsContext> context_;
  osg::ref_ptr<osgViewer::Viewer> viewer_;
  osg::ref_ptr<kelTest::Grabber> grabber_; ///< reads the frame after everything, nested cameras included, was drawn
};

}
