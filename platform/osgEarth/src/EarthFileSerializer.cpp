#include <osgEarth/EarthFileSerializer>

#include <osgEarth/URI>

namespace osgEarth {

namespace {

// Rewrites the "url" paths of a layer's Config for a file at the referrer.
void rebaseURLs(Config& conf, const std::string& referrer, bool rewriteAbsolutePaths)
{
  for (Config& child : conf.children())
  {
    if (child.key() != "url" || !child.isLeaf())
    {
      rebaseURLs(child, referrer, rewriteAbsolutePaths);
      continue;
    }
    const std::string location = Util::trim(child.value());
    if (URI::isAbsolute(location))
    {
      if (rewriteAbsolutePaths)
        child.setValue(URI::makeRelative(location, referrer));
    }
    else if (!child.referrer().empty())
    {
      // Relative to the file it was read from: the same file relative to the one written.
      const std::string full = URI(location, URIContext(child.referrer())).full();
      if (URI::isAbsolute(full))
        child.setValue(URI::makeRelative(full, referrer));
    }
  }
}

}

osg::ref_ptr<Map> EarthFileSerializer::deserialize(const Config& conf, bool openLayers) const
{
  Config settings(conf.key());
  settings.setReferrer(conf.referrer());
  ConfigSet layers;
  for (const Config& child : conf.children())
  {
    if (child.key() == "options" || child.isLeaf())
      settings.add(child);
    else
      layers.push_back(child);
  }
  osg::ref_ptr<Map> map = new Map(Map::Options(settings));
  for (const Config& layerConf : layers)
  {
    osg::ref_ptr<Layer> layer = Layer::create(ConfigOptions(layerConf));
    if (openLayers)
      layer->open();
    map->addLayer(layer.get());
  }
  return map;
}

Config EarthFileSerializer::serialize(const Map* map, const std::string& referrer, bool rewriteAbsolutePaths) const
{
  Config conf = map->options().getConfig();
  conf.setKey("map");
  LayerVector layers;
  map->getLayers(layers);
  for (const osg::ref_ptr<Layer>& layer : layers)
  {
    Config layerConf = layer->getConfig();
    if (layerConf.key().empty())
      layerConf.setKey("layer");
    // A layer has children, or it would read back as a setting of the map.
    if (layerConf.isLeaf())
      layerConf.set("name", layer->getName());
    if (!referrer.empty())
      rebaseURLs(layerConf, referrer, rewriteAbsolutePaths);
    conf.children().push_back(layerConf);
  }
  return conf;
}

}
