#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "utils/files/FileFinderCore.h"
#include "utils/qt/FileSearchNode.h"

namespace UTILS
{

/**
 * Turns a file name into the full path of a readable file. A name is tried, in order: as it stands
 * (a name beginning with ".." also below each temporary search path), next to the given directory, in
 * the trees of the temporary search paths, in the file cache, in the trees of the permanent search
 * paths (a hit is recorded in the file cache) and last in the given directory, which then becomes a
 * temporary search path. All steps after the first look for the bare file name. The search is that of
 * FileFinderCore, in the trees of Node; this class adds the file cache's file. The file cache, from bare file name to the path last found for
 * it, is carried between runs in a small CSV file. No lock of its own: calls must not overlap.
 */
class FileFinder : public FileFinderCore
{
public:
  using Callback = FileFinderCallback;

  /// The roots of one list of search paths, searched in the order added, in the trees of Node.
  class FileSearchCache : public FileSearchRoots
  {
  public:
    FileSearchCache();
    ~FileSearchCache() override;
  };

  /// A finder with one permanent search path.
  FileFinder(const std::string& searchPath, const std::string& patterns, uint32_t maximumDepth);
  /// A finder with the permanent search paths of the list (null adds none).
  FileFinder(const std::vector<std::string>* searchPaths, const std::string& patterns, uint32_t maximumDepth);
  ~FileFinder() override;

  // The file cache is always kept in the CSV file below: these two hide the core's forms that take a format.
  /// Writes the file cache to `path` when it was modified or `force` is set; the file is replaced as a
  /// whole, so a failed write leaves the earlier file. 1 when it cannot be written, else 0.
  int saveFileCache(const std::string& path, bool force) const;
  /// Replaces the file cache with the entries of the file; 1 (with an empty cache) when the file cannot
  /// be read, is empty or has a foreign header, else 0.
  int loadFileCache(const std::string& path);
};

}
