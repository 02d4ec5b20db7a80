/*
 * Carries the vertical datum between an elevation layer's options and its configuration, and
 * guards the making of height fields. A request passes the open and key range checks before it
 * reaches the implementation, whose version here yields null, so callers must expect a null
 * result.
 */
#include <osgEarth/ElevationLayer>

namespace osgEarth {

ElevationLayer::Options::Options(const Config& conf) : TileLayer::Options(conf)
{
  if (conf_.key().empty())
    conf_.setKey("elevation");
  // This class's members do not exist yet while the base constructor runs, so the datum has to be
  // read here.
  Options::readConfig(conf_);
}

void ElevationLayer::Options::readConfig(const Config& conf)
{
  TileLayer::Options::readConfig(conf);
  conf.get("vdatum", verticalDatum);
}

Config ElevationLayer::Options::getConfig() const
{
  Config conf = TileLayer::Options::getConfig();
  conf.set("vdatum", verticalDatum);
  return conf;
}

ElevationLayer::ElevationLayer(const Options& options) : TileLayer(new Options(options)) {}

osg::ref_ptr<osg::HeightField> ElevationLayer::createHeightField(const TileKey& key) const
{
  if (!isOpen() || !isKeyInLegalRange(key))
    return nullptr;
  return createHeightFieldImplementation(key);
}

osg::ref_ptr<osg::HeightField> ElevationLayer::createHeightFieldImplementation(const TileKey&) const
{
  return nullptr;
}

void ElevationLayer::setVerticalDatum(const std::string& datum)
{
  mutableOptions().verticalDatum = datum;
}

}
