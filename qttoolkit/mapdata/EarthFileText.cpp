/*
 * Turns a map into earth-file text and back through the reader/writer registered for the "earth"
 * extension. Writing checks the map and the writer first, then takes the temporary layers out,
 * writes the node and puts those layers back, whether the writer succeeded, failed or threw. A
 * single layer is written by wrapping it in a throwaway map that goes through the same path.
 * Reading collects the layers of the map found in the text.
 */
#include "qttoolkit/mapdata/EarthFileText.h"

#include <optional>
#include <sstream>
#include <osgDB/Options>
#include <osgDB/Registry>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include <osgEarth/VisibleLayer>
#include "core/time/CaughtExceptionReport.h"
#include "kelNotify/Notify.h"

namespace kelQt {

namespace {

osgDB::ReaderWriter* earthReaderWriter()
{
  return osgDB::Registry::instance()->getReaderWriterForExtension("earth");
}

bool isTemporary(const osgEarth::Layer& layer)
{
  std::string value;
  // The match is exact, so a layer whose value is "true" counts as an ordinary one.
  return layer.getUserValue(MAP_TEMPORARY_LAYER_CONFIG_KEY, value) && value == MAP_TEMPORARY_LAYER_CONFIG_VALUE;
}

void reportError(const std::string& text)
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Map Serialization: " << text << "\n";
}

/// The temporary layers of a map, taken out while it is written and put back afterwards.
class TemporaryLayers
{
public:
  /// Takes the temporary layers out of the map in one update batch, which stays open until restore.
  explicit TemporaryLayers(osgEarth::Map& map)
    : map_(map)
  {
    osgEarth::LayerVector layers;
    map_.getLayers(layers);
    // All positions are noted before the first removal, so each index refers to the complete layer
    // list. The entries also hold references, which keep the layers alive while the map no longer
    // does.
    for (unsigned i = 0; i < layers.size(); ++i)
    {
      if (!isTemporary(*layers[i]))
        continue;
      const auto* visible = dynamic_cast<const osgEarth::VisibleLayer*>(layers[i].get());
      removed_.push_back({layers[i], i, visible ? visible->getVisible() : true});
    }
    if (removed_.empty())
      return;
    map_.beginUpdate();
    for (const Entry& entry : removed_)
    {
      map_.removeLayer(entry.layer.get());
      // Sets the visibility noted before the removal, so the layer keeps it whatever the removal
      // did to the flag.
      if (auto* visible = dynamic_cast<osgEarth::VisibleLayer*>(entry.layer.get()))
        visible->setVisible(entry.visible);
    }
  }

  /// Puts the layers back at their places and closes the update batch.
  void restore()
  {
    // The same test as in the constructor: without temporary layers no batch was opened, so none
    // may be closed.
    if (removed_.empty())
      return;
    // Ascending order makes the old indices right again. If positions 1 and 3 of four layers were
    // taken out, two remain; inserting at 1 makes three, and only then does index 3 exist as the
    // end.
    for (const Entry& entry : removed_)
      map_.insertLayer(entry.layer.get(), entry.index);
    map_.endUpdate();
  }

private:
  struct Entry
  {
    osg::ref_ptr<osgEarth::Layer> layer;
    unsigned index = 0;
    bool visible = true;
  };

  osgEarth::Map& map_;
  std::vector<Entry> removed_;
};

}

int EarthFileText::write(osgEarth::MapNode* mapNode, std::ostream& out, const Options& options,
  const AroundWriting& around)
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

  // Starts as a failure, so write also returns 1 when around never runs the writing it is given.
  int result = 1;
  const auto writing = [&]
  {
    std::optional<TemporaryLayers> temporary;
    try
    {
      const osg::ref_ptr<osgDB::Options> writerOptions = new osgDB::Options;
      const auto relativeTo = options.find(OPT_RELATIVETO);
      if (relativeTo != options.end())
      {
        writerOptions->setDatabasePath(relativeTo->second);
        writerOptions->setPluginStringData("osgEarth::URIContext::referrer", relativeTo->second);
      }
      if (options.count(OPT_REWRITE_ABSOLUTE_PATHS))
      {
        writerOptions->setOptionString(OPT_REWRITE_ABSOLUTE_PATHS);
        // setOptionString keeps the word as plain text only; parsing it also files it as plugin
        // string data, which can be looked up by key.
        writerOptions->parsePluginStringData(writerOptions->getOptionString(), ' ', '=');
      }
      if (!options.count(OPT_SAVE_TEMPORARY_LAYERS))
        temporary.emplace(*map);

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
      kelCore::reportCaughtException("saving Earth file");
      result = 1;
    }
    if (temporary)
      temporary->restore();
  };
  if (around)
    around(writing);
  else
    writing();
  return result;
}

std::string EarthFileText::serializeLayer(osgEarth::VisibleLayer& layer)
{
  const osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  const osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode(map.get());
  const bool wasVisible = layer.getVisible();
  // The layer is shown only for the writing and gets its own visibility back afterwards. The
  // caller must hold a reference to it, because the throwaway map takes one and drops it on clear.
  layer.setVisible(true);
  map->addLayer(&layer);
  std::ostringstream out;
  write(mapNode.get(), out, Options());
  layer.setVisible(wasVisible);
  map->clear();
  return out.str();
}

std::vector<osg::ref_ptr<osgEarth::Layer>> EarthFileText::deserializeLayers(const std::string& text)
{
  osgDB::ReaderWriter* reader = earthReaderWriter();
  if (!reader)
    return {};
  std::istringstream in(text);
  osgDB::ReaderWriter::ReadResult read = reader->readNode(in, nullptr);
  if (read.status() == osgDB::ReaderWriter::ReadResult::ERROR_IN_READING_FILE)
    return {};
  const auto* mapNode = dynamic_cast<osgEarth::MapNode*>(read.getNode());
  // Also catches a read that reported no error but gave no node, since the cast of a null pointer
  // is null.
  if (!mapNode || !mapNode->getMap())
    return {};
  osgEarth::LayerVector layers;
  mapNode->getMap()->getLayers(layers);
  return std::vector<osg::ref_ptr<osgEarth::Layer>>(layers.begin(), layers.end());
}

osg::ref_ptr<osgEarth::VisibleLayer> EarthFileText::deserializeLayer(const std::string& text)
{
  const std::vector<osg::ref_ptr<osgEarth::Layer>> layers = deserializeLayers(text);
  // Layers of every type count here, so one visible layer next to one that is not visible-typed
  // gives null.
  if (layers.size() != 1)
    return nullptr;
  return dynamic_cast<osgEarth::VisibleLayer*>(layers.front().get());
}

}
