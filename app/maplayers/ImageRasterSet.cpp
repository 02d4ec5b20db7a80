/*
 * Pairs an image with its bounds and, when these change, stores them before firing callbacks,
 * which thus read the new ones.
 */
#include "app/maplayers/ImageRasterSet.h"

namespace Orvane::Plugin
{

ImageRasterSet::ImageRasterSet(osg::Image* image, const osgEarth::Bounds& bounds)
  : image_(image),
    bounds_(bounds)
{
}

void ImageRasterSet::setBounds(const osgEarth::Bounds& bounds)
{
  if (bounds._min == bounds_._min && bounds._max == bounds_._max)
    return;
  bounds_ = bounds;
  fireCallbacks_();
}

}
