#pragma once

#include <osg/Image>
#include <osg/ref_ptr>
#include <osgEarth/Bounds>
#include "app/maplayers/AbstractRasterSet.h"

namespace Orvane::Plugin
{

/// An in-memory image over geographic bounds: x is longitude and y latitude in degrees on WGS-84.
class ImageRasterSet : public AbstractRasterSet
{
public:
  /// Shares the image and copies the bounds.
  ImageRasterSet(osg::Image* image, const osgEarth::Bounds& bounds);

  osg::Image* image() const { return image_.get(); }
  osgEarth::Bounds bounds() const { return bounds_; }
  /// Stores new bounds and tells the callbacks; bounds equal in all six components change nothing.
  void setBounds(const osgEarth::Bounds& bounds);

protected:
  ~ImageRasterSet() override = default;

private:
  osg::ref_ptr<osg::Image> image_;
  osgEarth::Bounds bounds_;
};

}
