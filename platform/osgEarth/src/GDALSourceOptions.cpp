#include <osgEarth/GDAL>

namespace osgEarth {

namespace GDAL {

namespace {

// Config texts of the interpolations, in the order of the enumeration.
const char* const interpolationKeys[] = {"average", "nearest", "bilinear", "triangulate", "cubic", "cubicspline"};

}

void SourceOptions::readConfig(const Config& conf)
{
  if (conf.hasChild("url"))
    url = URI(conf.value("url"), URIContext(conf.child("url").referrer()));
  conf.get("subdataset", subdataset);
  const std::string interpolationText = Util::toLower(conf.value("interpolation"));
  unsigned number = 0;
  for (unsigned i = 0; i < 6; ++i)
    if (interpolationText == interpolationKeys[i])
      interpolation = static_cast<RasterInterpolation>(i);
  if (parseValue(interpolationText, number) && number < 6)
    interpolation = static_cast<RasterInterpolation>(number);
  conf.get("format", format);
}

void SourceOptions::writeConfig(Config& conf) const
{
  if (url.isSet())
    conf.set("url", url->base());
  conf.set("subdataset", subdataset);
  if (interpolation.isSet())
    conf.set("interpolation", std::string(interpolationKeys[interpolation.get()]));
  conf.set("format", format);
}

}

}
