/*
 * Gives the file finder its CSV cache format, while the search itself and the file handling lie
 * with FileFinderCore. Both constructors hand the core two fresh caches and then add the search
 * paths. Saving passes the core a function that turns entries into text, loading one that parses
 * them back; tag and version must agree between the two.
 */
#include "utils/qt/FileFinder.h"

#include <istream>
#include <memory>
#include <sstream>
#include "core/text/CsvReader.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"

namespace UTILS
{

namespace
{

const char FF_SYSTEM_CACHE_TAG[] = "SystemCache";
const double FF_CACHE_VERSION = 2.0;
/// Reads the CSV cache file: a header line "SystemCache,2.00", then one line per entry.
bool readCsvFileCache(std::istream& in, std::map<std::string, std::string>& entries)
{
  kelCore::CsvReader reader(in);
  std::vector<std::string> fields;
  double version = 0.0;
  // The header must hold exactly the tag and a number equal to 2; 2.0 is exact in binary, so
  // comparing with != is reliable. A mismatch returns before entries is touched.
  if (reader.readLineTrimmed(fields, true) != 0 || fields.size() != 2 || fields[0] != FF_SYSTEM_CACHE_TAG ||
    !kelCore::isValidNumber(fields[1], version, true) || version != FF_CACHE_VERSION)
    return false;
  for (fields.clear(); reader.readLineTrimmed(fields, true) == 0; fields.clear())
  {
    // A line without exactly two fields is skipped rather than failing the load.
    if (fields.size() != 2)
      continue;
    const std::string key = kelCore::CsvReader::readField(fields[0]);
    const std::string value = kelCore::CsvReader::readField(fields[1]);
    // A repeated key keeps its last value.
    if (!key.empty() && !value.empty())
      entries[key] = value;
  }
  return true;
}

}

FileFinder::FileSearchCache::FileSearchCache()
  : FileSearchRoots(fileFinderSearchStyle())
{
}

FileFinder::FileSearchCache::~FileSearchCache() = default;

FileFinder::FileFinder(const std::string& searchPath, const std::string& patterns, uint32_t maximumDepth)
  : FileFinderCore(std::make_unique<FileSearchCache>(), std::make_unique<FileSearchCache>(), patterns, maximumDepth)
{
  addSearchPath(searchPath);
}

FileFinder::FileFinder(const std::vector<std::string>* searchPaths, const std::string& patterns, uint32_t maximumDepth)
  : FileFinderCore(std::make_unique<FileSearchCache>(), std::make_unique<FileSearchCache>(), patterns, maximumDepth)
{
  addSearchPath(searchPaths);
}

FileFinder::~FileFinder() = default;

int FileFinder::saveFileCache(const std::string& path, bool force) const
{
  const auto csvText = [](const std::map<std::string, std::string>& entries) {
    std::ostringstream text;
    text << FF_SYSTEM_CACHE_TAG << "," << kelCore::buildString("", FF_CACHE_VERSION, 5, 2, "", false, 1e15, 1e-15)
         << "\n";
    for (const auto& entry : entries)
      text << kelCore::CsvReader::writtenField(entry.first) << "," << kelCore::CsvReader::writtenField(entry.second)
           << "\n";
    return text.str();
  };
  // Only FAILED becomes 1; any other outcome of the core's save counts as success.
  return FileFinderCore::saveFileCache(path, force, csvText) == CacheSave::FAILED ? 1 : 0;
}

int FileFinder::loadFileCache(const std::string& path)
{
  return FileFinderCore::loadFileCache(path, readCsvFileCache) ? 0 : 1;
}

}
