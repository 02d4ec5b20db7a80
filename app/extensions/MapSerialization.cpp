/*
 * Writes an osgEarth map as earth-file text and reads layers back from such text. Both saveMap
 * overloads end in one routine that suspends time control, takes the temporary layers out, runs
 * the registry's earth writer and then undoes both changes, whether the write succeeded, failed or
 * threw. serializeLayer uses the same routine on a throwaway map, and deserializeLayer narrows the
 * result of deserializeLayers to a single layer.
 */
#include "app/extensions/MapSerialization.h"

#include <sstream>
#include <osgDB/Options>
#include <osgDB/Registry>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include <osgEarth/VisibleLayer>
#include "app/extensions/ExtensionConstants.h"
#include "kelNotify/Notify.h"
#include "kelVis/SceneManager.h"
#include "pluginserver/server/CaughtExceptionReport.h"
#include "qttoolkit/view/TimestampedLayerManager.h"

namespace Orvane { namespace Extensions {

namespace {

// Null when the registry finds no plug-in for the extension, so each caller checks it before use.
osgDB::ReaderWriter* earthReaderWriter()
{
  return osgDB::Registry::instance()->getReaderWriterForExtension("earth");
}

// Both the key and the exact value must match; a layer that carries the key with another value is
// saved like any other.
bool isTemporary(const osgEarth::Layer& layer)
{
  std::string value;
  return layer.getUserValue(MAP_TEMPORARY_LAYER_CONFIG_KEY, value) && value == MAP_TEMPORARY_LAYER_CONFIG_VALUE;
}

void reportError(const std::string& text)
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Map Serialization: " << text << "\n";
}

}

MapSerialization::MapSerialization() = default;

MapSerialization::~MapSerialization() = default;

void MapSerialization::setSceneManager(kelVis::SceneManager* sceneManager)
{
  sceneManager_ = sceneManager;
}

void MapSerialization::setTimedLayerManager(kelQt::TimestampedLayerManager* manager)
{
  timedLayerManager_ = manager;
}

int MapSerialization::saveMap(osgEarth::MapNode* mapNode, std::ostream& out, const Options& options) const
{
  const osg::ref_ptr<osgEarth::Map> map = mapNode ? mapNode->getMap() : nullptr;
  if (!map)
  {
    reportError("Invalid map.");
    return 1;
  }
  osgDB::ReaderWriter* writer = earthReaderWriter();
  if (!writer)
  {
    reportError("No earth file writer found; unable to save map.");
    return 1;
  }

  // A guarded pointer, so that a manager deleted during the write reads as null at the end instead
  // of dangling.
  const QPointer<kelQt::TimestampedLayerManager> timed = timedLayerManager_;
  const bool timingWasActive = timed && timed->timingActive();
  if (timed)
    timed->setTimingActive(false);

  int result = 1;
  std::vector<LayerData> removed;
  try
  {
    const osg::ref_ptr<osgDB::Options> writerOptions = new osgDB::Options;
    const auto relativeTo = options.find(OPT_RELATIVETO);
    if (relativeTo != options.end())
    {
      // The same location goes in twice: as the database path of OSG and as the referrer that
      // osgEarth uses for relative URIs.
      writerOptions->setDatabasePath(relativeTo->second);
      writerOptions->setPluginStringData("osgEarth::URIContext::referrer", relativeTo->second);
    }
    if (options.count(OPT_REWRITE_ABSOLUTE_PATHS))
    {
      writerOptions->setOptionString(OPT_REWRITE_ABSOLUTE_PATHS);
      // setOptionString only stores the text; this splits it into the key and value pairs that
      // plug-ins look up.
      writerOptions->parsePluginStringData(writerOptions->getOptionString(), ' ', '=');
    }
    if (!options.count(OPT_SAVE_TEMPORARY_LAYERS))
      removeTemporaryLayers_(*map, removed);

    const osgDB::ReaderWriter::WriteResult written = writer->writeNode(*mapNode, out, writerOptions.get());
    // Only a written map is a success: a writer that did not handle the map has failed too.
    if (written.success())
      result = 0;
    else
      reportError(written.message().empty() ? std::string("The earth file writer did not write the map.")
                                            : written.message());
  }
  catch (...)
  {
    PIServer::reportCaughtException("saving Earth file");
    result = 1;
  }
  // Must be reached on every path once layers were removed, which is why the catch above does not
  // rethrow: it also closes the map's update batch.
  restoreTemporaryLayers_(*map, removed);

  if (timed)
    timed->setTimingActive(timingWasActive);
  return result;
}

int MapSerialization::saveMap(std::ostream& out, const Options& options) const
{
  const osg::ref_ptr<kelVis::SceneManager> sceneManager = sceneManager_.get();
  if (!sceneManager)
  {
    reportError("Misconfigured scene manager.");
    return 1;
  }
  const osg::ref_ptr<osgEarth::MapNode> mapNode = sceneManager->getMapNode();
  if (!mapNode)
  {
    reportError("Invalid map.");
    return 1;
  }
  return saveMap(mapNode.get(), out, options);
}

void MapSerialization::removeTemporaryLayers_(osgEarth::Map& map, std::vector<LayerData>& removed) const
{
  removed.clear();
  osgEarth::LayerVector layers;
  map.getLayers(layers);
  for (unsigned i = 0; i < layers.size(); ++i)
  {
    if (!isTemporary(*layers[i]))
      continue;
    const auto* visible = dynamic_cast<const osgEarth::VisibleLayer*>(layers[i].get());
    // The index is the position in the full map, before anything is removed; the restore relies on
    // that.
    removed.push_back({layers[i], i, visible ? visible->getVisible() : true});
  }
  if (removed.empty())
    return;
  // Left open on purpose: restoreTemporaryLayers_ ends the batch. Both return early on an empty
  // list, so begin and end stay paired.
  map.beginUpdate();
  for (const LayerData& entry : removed)
  {
    map.removeLayer(entry.layer.get());
    if (auto* visible = dynamic_cast<osgEarth::VisibleLayer*>(entry.layer.get()))
      visible->setVisible(entry.visible);
  }
}

void MapSerialization::restoreTemporaryLayers_(osgEarth::Map& map, const std::vector<LayerData>& removed) const
{
  if (removed.empty())
    return;
  // Ascending order makes each stored index right again. From A, T1, B, T2 the indexes are 1 and
  // 3: A, B becomes A, T1, B and then A, T1, B, T2. In reverse, index 3 would lie beyond the two
  // layers left.
  for (const LayerData& entry : removed)
    map.insertLayer(entry.layer.get(), entry.index);
  map.endUpdate();
}

std::string MapSerialization::serializeLayer(osgEarth::VisibleLayer& layer)
{
  const osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  const osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode(map.get());
  const bool wasVisible = layer.getVisible();
  // Forced on so that the text does not record the caller's current hidden state; the old value is
  // put back after the write.
  layer.setVisible(true);
  map->addLayer(&layer);
  std::ostringstream out;
  MapSerialization().saveMap(mapNode.get(), out, Options());
  layer.setVisible(wasVisible);
  map->clear();
  return out.str();
}

std::vector<osg::ref_ptr<osgEarth::Layer>> MapSerialization::deserializeLayers(const std::string& text)
{
  osgDB::ReaderWriter* reader = earthReaderWriter();
  if (!reader)
    return {};
  std::istringstream in(text);
  osgDB::ReaderWriter::ReadResult read = reader->readNode(in, nullptr);
  if (read.status() == osgDB::ReaderWriter::ReadResult::ERROR_IN_READING_FILE)
    return {};
  // The cast also yields null when the reader returned no node, which covers results other than a
  // read error.
  const auto* mapNode = dynamic_cast<osgEarth::MapNode*>(read.getNode());
  if (!mapNode || !mapNode->getMap())
    return {};
  osgEarth::LayerVector layers;
  mapNode->getMap()->getLayers(layers);
  // The returned references keep the layers alive after the map they were read into is gone.
  return std::vector<osg::ref_ptr<osgEarth::Layer>>(layers.begin(), layers.end());
}

osg::ref_ptr<osgEarth::VisibleLayer> MapSerialization::deserializeLayer(const std::string& text)
{
  const std::vector<osg::ref_ptr<osgEarth::Layer>> layers = deserializeLayers(text);
  // Counts layers of every type, so a visible layer beside one of another type also gives null.
  if (layers.size() != 1)
    return nullptr;
  return dynamic_cast<osgEarth::VisibleLayer*>(layers.front().get());
}

} }
