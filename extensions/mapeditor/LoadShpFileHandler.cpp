/*
 * Turns a dropped shape file into an opened feature layer on the scene's current map, answering 0
 * once the layer is added and 1 when it adds nothing.
 */
#include "extensions/mapeditor/LoadShpFileHandler.h"

#include <QUrl>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include "kelUtil/ShapeFileLayerFactory.h"
#include "kelVis/SceneManager.h"

namespace Orvane { namespace MapEditor {

LoadShpFileHandler::LoadShpFileHandler(kelVis::SceneManager* sceneManager)
  : sceneManager_(sceneManager)
{
  addExtension_(QStringLiteral("shp"));
}

bool LoadShpFileHandler::allowMultipleFiles() const
{
  return true;
}

bool LoadShpFileHandler::canAddToMru_() const
{
  return false;
}

int LoadShpFileHandler::accept_(const QUrl& url, Qt::KeyboardModifiers)
{
  // The strong reference keeps the scene manager alive until the drop is done; one already gone
  // gives null and ends in 1.
  const osg::ref_ptr<kelVis::SceneManager> scene = sceneManager_.get();
  osgEarth::MapNode* mapNode = scene ? scene->getMapNode() : nullptr;
  osgEarth::Map* map = mapNode ? mapNode->getMap() : nullptr;
  if (!map)
    return 1;
  const osg::ref_ptr<osgEarth::FeatureModelLayer> layer = kelUtil::ShapeFileLayerFactory().load(url.toLocalFile().toStdString());
  // Opened before it is added, so a file that fails never reaches the map.
  if (!layer || layer->open().isError())
    return 1;
  layer->setName(url.fileName(QUrl::FullyDecoded).toStdString());
  map->addLayer(layer.get());
  return 0;
}

} }
