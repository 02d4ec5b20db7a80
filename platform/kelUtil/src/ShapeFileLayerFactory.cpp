/*
 * Makes a feature layer from a file path: load() creates the layer and passes it to
 * configureOptions(), which gives it a feature source and a line style built from the factory's
 * stored settings. A setting changed later reaches an existing layer only if configureOptions() is
 * run on it again.
 */
#include "kelUtil/ShapeFileLayerFactory.h"

#include <filesystem>
#include "kelUtil/LayerFactory.h"

namespace kelUtil
{

void ShapeFileLayerFactory::setStipple(unsigned short pattern, unsigned factor)
{
  stipplePattern_ = pattern;
  stippleFactor_ = factor;
}

void ShapeFileLayerFactory::configureOptions(const std::string& path, osgEarth::FeatureModelLayer* layer) const
{
  if (!layer)
    return;
  osgEarth::FeatureSource::Options source;
  // The path is read as UTF-8 and resolved against the current directory, so "a/../b.shp" in /data
  // becomes "/data/b.shp".
  source.url = std::filesystem::absolute(std::filesystem::u8path(path)).lexically_normal().u8string();
  layer->setFeatureSource(new osgEarth::FeatureSource(source));
  osgEarth::Style style("default");
  osgEarth::LineSymbol* line = style.getOrCreateLineSymbol();
  line->setStrokeColor(lineColor_);
  line->setStrokeWidth(lineWidth_);
  line->setStrokeStipplePattern(stipplePattern_);
  line->setStrokeStippleFactor(stippleFactor_);
  layer->getStyleSheet()->addStyle(style);
  layer->dirty();
}

osg::ref_ptr<osgEarth::FeatureModelLayer> ShapeFileLayerFactory::load(const std::string& path) const
{
  if (path.empty())
    return nullptr;
  osgEarth::Config conf;
  conf.setReferrer(path);
  osg::ref_ptr<osgEarth::FeatureModelLayer> layer = LayerFactory().newFeatureLayer(osgEarth::FeatureModelLayer::Options(conf));
  configureOptions(path, layer.get());
  return layer;
}

}
