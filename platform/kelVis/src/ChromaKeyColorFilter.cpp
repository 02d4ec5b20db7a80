/*
 * Makes pixels near a key colour fully transparent, measuring nearness as straight-line distance
 * in RGB. The Config stores the colour as three numbers separated by spaces.
 */
#include "kelVis/ChromaKeyColorFilter.h"

#include <sstream>

namespace kelVis {

ChromaKeyColorFilter::ChromaKeyColorFilter() = default;

ChromaKeyColorFilter::ChromaKeyColorFilter(const osgEarth::Config& conf)
  : osgEarth::ColorFilter(conf)
{
  conf.get("enabled", enabled_);
  conf.get("distance", distance_);
  std::istringstream color(conf.value("color"));
  // The classic locale keeps the decimal point a dot, so the text reads back under any user
  // locale.
  color.imbue(std::locale::classic());
  osg::Vec3f rgb;
  // A missing or incomplete colour leaves the default key.
  if (color >> rgb.x() >> rgb.y() >> rgb.z())
    rgb_ = rgb;
}

bool ChromaKeyColorFilter::keys(const osg::Vec3f& rgb) const
{
  // A difference of (0.03, 0.04, 0) is a distance of 0.05.
  return enabled_ && (rgb - rgb_).length() <= distance_;
}

osgEarth::Config ChromaKeyColorFilter::getConfig() const
{
  osgEarth::Config conf("chroma_key");
  conf.set("enabled", enabled_);
  std::ostringstream color;
  color.imbue(std::locale::classic());
  color << rgb_.x() << " " << rgb_.y() << " " << rgb_.z();
  conf.add("color", color.str());
  conf.set("distance", distance_);
  return conf;
}

void ChromaKeyColorFilter::apply(osg::Vec4f& rgba) const
{
  if (keys(osg::Vec3f(rgba.r(), rgba.g(), rgba.b())))
    rgba.a() = 0.0f;
}

osg::ref_ptr<osgEarth::ColorFilter> ChromaKeyColorFilter::clone() const
{
  return new ChromaKeyColorFilter(*this);
}

}
