/*
 * Converts the GDAL options between configuration text and typed values. Reading and writing share
 * one table of interpolation names, whose positions are the enumeration's values, so the two must
 * change together.
 */
#include <osgEarth/GDAL>

#include <algorithm>
#include <iterator>

namespace osgEarth {

namespace GDAL {

namespace {

// Config texts of the interpolations, in the order of the enumeration.
const char* const interpolationKeys[] = {"average", "nearest", "bilinear", "triangulate", "cubic", "cubicspline"};

}

// Accepts a name in either case or its number: "Cubic" and "4" both give 4, while "7" is refused
// and out stays untouched.
bool parseInterpolation(const std::string& text, RasterInterpolation& out)
{
  const std::string lower = Util::toLower(text);
  unsigned number = 0;
  const auto named = std::find(std::begin(interpolationKeys), std::end(interpolationKeys), lower);
  if (named != std::end(interpolationKeys))
    number = static_cast<unsigned>(named - std::begin(interpolationKeys));
  else if (!parseValue(lower, number) || number >= 6)
    return false;
  out = static_cast<RasterInterpolation>(number);
  return true;
}

std::string interpolationName(RasterInterpolation interpolation)
{
  // The value indexes the table unchecked, so it must be one of the six.
  return interpolationKeys[interpolation];
}

void SourceOptions::readConfig(const Config& conf)
{
  if (conf.hasChild("url"))
    url = URI(conf.value("url"), URIContext(conf.child("url").referrer()));
  conf.get("subdataset", subdataset);
  RasterInterpolation read = INTERP_BILINEAR;
  // Missing or unknown text leaves the interpolation as it was, unset or not.
  if (parseInterpolation(conf.value("interpolation"), read))
    interpolation = read;
  conf.get("format", format);
}

void SourceOptions::writeConfig(Config& conf) const
{
  if (url.isSet())
    conf.set("url", url->base());
  conf.set("subdataset", subdataset);
  if (interpolation.isSet())
    conf.set("interpolation", interpolationName(interpolation.get()));
  conf.set("format", format);
}

}

}
