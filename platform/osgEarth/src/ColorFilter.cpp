/*
 * Base filter that leaves colours unchanged and clones itself by copying.
 */
#include <osgEarth/ColorFilter>

namespace osgEarth {

void ColorFilter::apply(osg::Vec4f&) const
{
}

osg::ref_ptr<ColorFilter> ColorFilter::clone() const
{
  return new ColorFilter(*this);
}

}
