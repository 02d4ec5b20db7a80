/*
 * Adds altitude, coverage and colour filters to a tile layer and hands out images by tile key.
 * Requests enter through createImage, which checks them before passing them to the implementation
 * method; the one here yields no image, so a source of images has to override it. Options are read
 * from and written back to a Config under the same keys.
 */
#include <osgEarth/ImageLayer>

#include <algorithm>

namespace osgEarth {

ImageLayer::Options::Options(const Config& conf) : TileLayer::Options(conf)
{
  // Layer::create picks the class by this key, so options built from an unnamed Config still lead
  // back to an image layer.
  if (conf_.key().empty())
    conf_.setKey("image");
  Options::readConfig(conf_);
}

void ImageLayer::Options::readConfig(const Config& conf)
{
  TileLayer::Options::readConfig(conf);
  conf.get("altitude", altitude);
  conf.get("coverage", coverage);
}

Config ImageLayer::Options::getConfig() const
{
  Config conf = TileLayer::Options::getConfig();
  conf.set("altitude", altitude);
  conf.set("coverage", coverage);
  return conf;
}

ImageLayer::ImageLayer(const Options& options) : TileLayer(new Options(options)) {}

// Null means the layer is closed, the key is out of range or the implementation had nothing, so
// callers cannot tell these apart.
osg::ref_ptr<osg::Image> ImageLayer::createImage(const TileKey& key) const
{
  if (!isOpen() || !isKeyInLegalRange(key))
    return nullptr;
  return createImageImplementation(key);
}

osg::ref_ptr<osg::Image> ImageLayer::createImageImplementation(const TileKey&) const
{
  return nullptr;
}

void ImageLayer::setAltitude(const Distance& altitude)
{
  mutableOptions().altitude = altitude;
}

void ImageLayer::addColorFilter(ColorFilter* filter)
{
  if (filter)
    colorFilters_.emplace_back(filter);
}

// Drops every entry for the filter, as addColorFilter lets the same one in more than once.
void ImageLayer::removeColorFilter(ColorFilter* filter)
{
  colorFilters_.erase(std::remove(colorFilters_.begin(), colorFilters_.end(), filter), colorFilters_.end());
}

}
