/*
 * Builds osgEarth maps from configuration files in two forms: a small text form that yields a bare
 * globe, and earth files, which are parsed by the osgDB plug-in for them. Loading picks the form
 * by the file's extension, reads a complete map first, and then either wraps it in a new map node
 * or moves its layers into the map already in use. Appending goes through the same reader and
 * mover but keeps the layers already there. Failures are reported through the notifier and
 * returned as 1 or null.
 */
#include "kelUtil/DbConfigurationFile.h"

#include <osgDB/FileNameUtils>
#include <osgDB/FileUtils>
#include <osgDB/Registry>
#include "core/text/FileUtils.h"
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "kelNotify/Notify.h"

namespace kelUtil
{

namespace
{

// The plug-in data key under which osgEarth looks up the location that relative paths in an earth
// file are resolved against.
const char* const referrerKey = "osgEarth::URIContext::referrer";

// Tests by really opening the file, so one that exists but cannot be read counts as absent. The
// temporary stream closes it again at once.
bool opens(const std::string& path)
{
  return !path.empty() && kelCore::RegularFileStream(path).is_open();
}

/// The first word of a line: the text up to the first blank.
std::string firstWord(const std::string& line)
{
  const size_t blank = line.find(' ');
  return blank == std::string::npos ? line : line.substr(0, blank);
}

/// The map of a text-form file: its first line that is no comment, blank or "version" line must
/// begin with "sphere"; later lines describe nothing this form still reads and are reported.
osg::ref_ptr<osgEarth::Map> readSphereFile(const std::string& fileName)
{
  kelCore::RegularFileStream in(fileName);
  if (!in.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << kelCore::cannotRead(fileName, in.error()) << "\n";
    return nullptr;
  }
  bool sphere = false;
  kelCore::LineReader lines(in);
  std::string line;
  while (lines.nextStripped(line))
  {
    const uint64_t lineNumber = lines.lineNumber();
    const size_t start = line.find_first_not_of(" \t");
    // The npos test has to come first, because the other two index the line at start.
    if (start == std::string::npos || line[start] == '#' || line.compare(start, 2, "//") == 0)
      continue;
    const std::string word = firstWord(line.substr(start));
    // Skipped only ahead of the "sphere" line; after it, a "version" line is reported as ignored
    // like any other.
    if (!sphere && word == "version")
      continue;
    if (!sphere && word != "sphere")
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ", line " << lineNumber
                                                 << ": not a map configuration: it does not begin with \"sphere\"\n";
      return nullptr;
    }
    if (sphere)
      kelNotify::notify(kelNotify::NOTIFY_WARN) << fileName << ", line " << lineNumber
                                                << ": ignored; this form describes only the globe itself\n";
    sphere = true;
  }
  // An overlong line ends the loop just as the end of the file does. It is checked before the
  // missing "sphere" line, so that the message names the actual cause.
  if (lines.tooLong())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": not a map configuration: " << lines.error() << "\n";
    return nullptr;
  }
  if (!sphere)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": not a map configuration: it has no \"sphere\" line\n";
    return nullptr;
  }
  // The map has no layers, only a name without directory and extension: "/maps/globe.txt" gives
  // "globe".
  osgEarth::Map::Options options;
  options.name = osgDB::getStrippedName(fileName);
  return new osgEarth::Map(options);
}

/// The map of an earth file.
osg::ref_ptr<osgEarth::Map> readEarthMap(const std::string& fileName)
{
  kelCore::RegularFileStream in(fileName);
  if (!in.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << kelCore::cannotRead(fileName, in.error()) << "\n";
    return nullptr;
  }
  const osg::ref_ptr<osg::Node> node = DbConfigurationFile::readEarthFile(in, fileName);
  osgEarth::MapNode* mapNode = osgEarth::MapNode::findMapNode(node.get());
  // The map belongs to the node read above, which is released on return. The returned ref_ptr
  // takes its own reference before that happens.
  return mapNode ? mapNode->getMap() : nullptr;
}

/// Moves every layer of `from` to the end of `to`, in order, in one batch.
void moveLayers(osgEarth::Map* from, osgEarth::Map* to)
{
  // The vector holds a reference to each layer, which keeps the layers alive between leaving one
  // map and joining the other. The source is cleared first, so no layer is in both maps at once.
  osgEarth::LayerVector layers;
  from->getLayers(layers);
  from->clear();
  to->beginUpdate();
  for (const osg::ref_ptr<osgEarth::Layer>& layer : layers)
    to->addLayer(layer.get());
  to->endUpdate();
}

}

// Expands environment variables, then tries the path as it is and, if it is relative, below the
// ORVANE_TERRAIN directory. With that set to "/data/terrain", a "world.earth" not found from the
// working directory becomes "/data/terrain/world.earth" if that opens. The argument changes only
// on success (0); on failure (1) the caller still has the original text.
int DbConfigurationFile::resolveFilePath(std::string& fileName)
{
  const std::string expanded = kelCore::expandEnv(fileName);
  if (opens(expanded))
  {
    fileName = expanded;
    return 0;
  }
  const std::string terrain = kelCore::getEnvVar("ORVANE_TERRAIN");
  if (!expanded.empty() && !osgDB::isAbsolutePath(expanded) && !terrain.empty())
  {
    const std::string candidate = osgDB::concatPaths(terrain, expanded);
    if (opens(candidate))
    {
      fileName = candidate;
      return 0;
    }
  }
  return 1;
}

// The file is read in full before anything is changed, so a failure returns 1 and leaves the
// caller's node and map as they were. Refilling the existing map, rather than replacing it, keeps
// pointers to the node and its map valid.
int DbConfigurationFile::load(osg::ref_ptr<osgEarth::MapNode>& mapNode, const std::string& fileName, bool newMapNode)
{
  const osg::ref_ptr<osgEarth::Map> map =
    kelCore::getExtension(fileName) == ".txt" ? readSphereFile(fileName) : readEarthMap(fileName);
  if (!map)
    return 1;
  if (newMapNode || !mapNode || !mapNode->getMap())
  {
    mapNode = new osgEarth::MapNode(map.get());
    return 0;
  }
  osgEarth::Map* current = mapNode->getMap();
  current->beginUpdate();
  current->clear();
  moveLayers(map.get(), current);
  current->endUpdate();
  return 0;
}

osg::ref_ptr<osg::Node> DbConfigurationFile::readEarthFile(std::istream& in, const std::string& relativeTo)
{
  osgDB::ReaderWriter* reader = osgDB::Registry::instance()->getReaderWriterForExtension("earth");
  if (!reader)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to read earth files: the earth file reader is not installed\n";
    return nullptr;
  }
  osg::ref_ptr<osgDB::Options> options = new osgDB::Options;
  if (!relativeTo.empty())
  {
    // A directory refers to the files in it.
    const bool directory = osgDB::fileType(relativeTo) == osgDB::DIRECTORY && relativeTo.back() != '/';
    // A relative path replaces whatever follows the last slash of the referrer. For the directory
    // "/data/maps", "a.tif" becomes "/data/maps/a.tif" only with the slash added; without it, it
    // would be looked for in "/data".
    options->setPluginStringData(referrerKey, directory ? relativeTo + "/" : relativeTo);
  }
  osgDB::ReaderWriter::ReadResult result = reader->readNode(in, options.get());
  // Success alone is not enough, as the result may still carry no node.
  if (!result.success() || !result.getNode())
  {
    // The reader's message begins with the name of what it read.
    const std::string why = !result.message().empty() ? result.message()
      : relativeTo.empty()                          ? std::string("no map was read")
                                                    : relativeTo + ": no map was read";
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to read earth file: " << why << "\n";
    return nullptr;
  }
  return result.getNode();
}

// Adds the file's layers after those already in the map. A null map is refused before the stream
// is read, and a failed read leaves the map untouched.
int DbConfigurationFile::appendEarthFile(std::istream& in, const std::string& path, osgEarth::Map* map)
{
  if (!map)
    return 1;
  const osg::ref_ptr<osg::Node> node = readEarthFile(in, path);
  osgEarth::MapNode* mapNode = osgEarth::MapNode::findMapNode(node.get());
  if (!mapNode || !mapNode->getMap())
    return 1;
  moveLayers(mapNode->getMap(), map);
  return 0;
}

}
