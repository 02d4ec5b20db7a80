/*
 * Puts the search core behind this class's interface: the methods pass their arguments to core_,
 * which holds the search paths and the cache of found files. What this code adds is the XML form
 * of that cache, a writer and a reader handed to the core as functions when a cache is saved or
 * loaded. Both rely on the same tag names, so a saved cache can be read back. Callbacks reach the
 * core through a forwarder member.
 */
#include "plugins/filereader/support/FUFileFinder.h"

#include <istream>
#include <memory>
#include <sstream>
#include "utils/xml/XmlTreeParser.h"
#include "utils/xml/XmlWriter.h"
#include "utils/text/StringConversion.h"

namespace
{
// Put out as plain text ahead of the writer's first block, since a declaration must be the very
// start of an XML document.
const char XML_DECLARATION[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char XML_SYSTEM_CACHE[] = "SystemCache";
const char XML_VERSION[] = "Version";
const char XML_FILE_LOCATIONS[] = "FileLocations";
const char XML_ENTRY[] = "Entry";
const char XML_FILE[] = "File";
const char XML_LOCATION[] = "Location";
// Also the highest version readXmlFileCache accepts; raising it here means raising the limit
// there, or new files would be refused.
const char CACHE_VERSION[] = "1.0";

// A missing child and an empty one both give "", so the caller needs a single test for the two.
std::string childText(const XML::XmlTree& element, const char* name)
{
  const XML::XmlTree* child = element.findChild(name);
  return child == nullptr ? std::string() : child->text();
}

std::string xmlFileCache(const std::map<std::string, std::string>& entries)
{
  std::ostringstream out;
  out << XML_DECLARATION;
  XML::XmlWriter writer(out);
  writer.startBlock(XML_SYSTEM_CACHE, "", "");
  writer.writeTag(XML_VERSION, CACHE_VERSION, "", "");
  writer.startBlock(XML_FILE_LOCATIONS, "", "");
  // The map is sorted by name, so equal caches give equal text.
  for (const auto& entry : entries)
  {
    writer.startBlock(XML_ENTRY, "", "");
    writer.writeTag(XML_FILE, entry.first, "", "");
    writer.writeTag(XML_LOCATION, entry.second, "", "");
    writer.endBlock();
  }
  // Closes the file locations, then the root.
  writer.endBlock();
  writer.endBlock();
  return out.str();
}

bool readXmlFileCache(std::istream& in, std::map<std::string, std::string>& entries)
{
  XML::XmlTreeParser parser(true);
  // The order matters: the root is looked at only after a successful parse and a null check. The
  // refusals here and below all come before the first entry is stored, so they leave the caller's
  // map unchanged.
  if (parser.parse(in, nullptr, nullptr, 0) != 0 || parser.root() == nullptr || parser.root()->name() != XML_SYSTEM_CACHE)
    return false;
  const XML::XmlTree* version = parser.root()->findChild(XML_VERSION);
  const XML::XmlTree* locations = parser.root()->findChild(XML_FILE_LOCATIONS);
  // Both elements are required. As to the version, "1.0" passes and "1.5" is refused, while text
  // without a number counts as 0 and passes.
  if (version == nullptr || locations == nullptr)
    return false;
  // The version is the leading number of its text (0 when there is none).
  if (UTILS::stringConvertToDouble(version->text()) > 1.0)
    return false;
  for (const auto& entry : locations->children())
  {
    // Other elements among the locations are passed over, not treated as errors.
    if (entry->name() != XML_ENTRY)
      continue;
    const std::string name = childText(*entry, XML_FILE);
    const std::string location = childText(*entry, XML_LOCATION);
    // An entry lacking its name or its location is skipped. A repeated name takes the last
    // location, also over one already in the map.
    if (!name.empty() && !location.empty())
      entries[name] = location;
  }
  // Reached with an empty list of locations too: a cache without entries is a valid one.
  return true;
}
}

FUFileFinder::FUFileFinder(const std::string& path, const std::string& filePatterns, uint32_t maximumDepth)
  : core_(std::make_unique<FileSearch>(), std::make_unique<FileSearch>(), filePatterns, maximumDepth)
{
  // Goes through the same call as paths added later, so both are treated alike.
  AddSearchPath(path);
}

FUFileFinder::FUFileFinder(const std::vector<std::string>* paths, const std::string& filePatterns,
  uint32_t maximumDepth)
  : core_(std::make_unique<FileSearch>(), std::make_unique<FileSearch>(), filePatterns, maximumDepth)
{
  AddSearchPath(paths);
}

FUFileFinder::~FUFileFinder() = default;

void FUFileFinder::AddSearchPath(const std::string& path)
{
  core_.addSearchPath(path);
}

void FUFileFinder::AddSearchPath(const std::vector<std::string>* paths)
{
  core_.addSearchPath(paths);
}

bool FUFileFinder::AddTemporarySearchPath(const std::string& path, bool clearFirst)
{
  return core_.addTemporarySearchPath(path, clearFirst);
}

void FUFileFinder::SkipSearchPath(const std::string& path)
{
  core_.skipSearchPath(path);
}

void FUFileFinder::SkipSearchPath(const std::vector<std::string>* paths)
{
  core_.skipSearchPath(paths);
}

void FUFileFinder::ResetSearchPath(const std::string& path)
{
  core_.resetSearchPath(path);
}

void FUFileFinder::SetMaximumDepth(uint32_t depth)
{
  core_.setMaximumDepth(depth);
}

uint32_t FUFileFinder::GetMaximumDepth() const
{
  return core_.getMaximumDepth();
}

void FUFileFinder::installCallback(Callback* callback)
{
  // The forwarder gets its target before the core can call it. For null the core is given null
  // itself, not a forwarder with nothing behind it.
  callbackForwarder_.setCallback(callback);
  core_.installCallback(callback == nullptr ? nullptr : &callbackForwarder_);
}

const std::map<std::string, std::string>& FUFileFinder::fileCache() const
{
  // The caller gets a reference into this object, so it must not outlive the finder; copy the map
  // to keep a fixed state.
  return core_.fileCache();
}

void FUFileFinder::clearFileCache()
{
  core_.clearFileCache();
}

bool FUFileFinder::cacheModified() const
{
  return core_.fileCacheModified();
}

std::string FUFileFinder::Find(const std::string& name, const std::string& directory, bool verbose)
{
  return core_.find(name, directory, verbose);
}

std::string FUFileFinder::Find(const std::vector<std::string>& names)
{
  return core_.find(names);
}

bool FUFileFinder::saveFileCache(const std::string& path, bool force) const
{
  // Any outcome other than a written file gives false.
  return core_.saveFileCache(path, force, xmlFileCache) == UTILS::FileFinderCore::CacheSave::WRITTEN;
}

int FUFileFinder::loadFileCache(const std::string& path)
{
  // Turns the core's bool into a status code: 0 is success and 1 failure, the reverse of the sense
  // of saveFileCache.
  return core_.loadFileCache(path, readXmlFileCache) ? 0 : 1;
}
