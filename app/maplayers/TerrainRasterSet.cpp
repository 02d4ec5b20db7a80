/*
 * Turns a file or URL into an open, named map layer: a derived class supplies the unopened layer,
 * and the code here opens it, names it and hands it to the map. A null layer, an open error and a
 * standard exception all give null with text on the error stream. The map is touched only after a
 * successful open.
 */
#include "app/maplayers/TerrainRasterSet.h"

#include <exception>
#include <QFileInfo>
#include <QString>
#include <osgEarth/ElevationLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>

namespace Orvane::Plugin
{

TerrainRasterSet::TerrainRasterSet(const std::string& url)
  : url_(url)
{
}

std::string TerrainRasterSet::finalLayerName_(const std::string& name) const
{
  if (!name.empty())
    return name;
  // completeBaseName cuts only the last suffix: "/data/dem.v2.tif" gives "dem.v2".
  return QFileInfo(QString::fromStdString(url_)).completeBaseName().toStdString();
}

osgEarth::TileLayer* TerrainRasterSet::createLayer(bool elevation, const std::string& name, osgEarth::Map& map,
  std::ostream& errors) const
{
  if (url_.empty())
  {
    errors << "No URL provided.\n";
    return nullptr;
  }
  const std::string layerName = finalLayerName_(name);
  try
  {
    osg::ref_ptr<osgEarth::TileLayer> layer;
    if (elevation)
      layer = newElevationLayer_();
    else
      layer = newImageLayer_();
    if (layer.valid() && !layer->open().isError())
    {
      if (elevation)
        layer->setNoDataValue(0.0f);
      layer->setName(layerName);
      map.addLayer(layer.get());
      // The map holds a reference by now, so the layer outlives the local ref_ptr.
      return layer.get();
    }
  }
  catch (const std::exception& e)
  {
    errors << "Exception during processing of '" << url_ << "'." << std::endl;
    errors << "'" << e.what() << "'." << std::endl;
    return nullptr;
  }
  errors << "Unable to construct layer from '" << url_ << "'." << std::endl;
  return nullptr;
}

}
