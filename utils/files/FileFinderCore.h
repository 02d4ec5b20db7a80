#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "utils/files/FileSearchTree.h"

namespace UTILS
{

/**
 * The search of the file finders: turns a file name into the full path of a readable file. A name is
 * tried, in order: as it stands (a name beginning with ".." also below each temporary search path), next
 * to the given directory, in the trees of the temporary search paths, in the file cache, in the trees of
 * the permanent search paths (a hit is recorded in the file cache) and last in the given directory, which
 * then becomes a temporary search path. All steps after the first look for the bare file name. The file
 * cache maps bare file names to the paths last found for them; each finder keeps it in a file of its own
 * format, written and read through this class. No lock of its own: calls must not overlap.
 */
class FileFinderCore
{
public:
  /// What a save of the file cache did.
  enum class CacheSave
  {
    UNNEEDED,  ///< the cache was not modified and no write was forced
    WRITTEN,
    FAILED     ///< the file could not be written; an earlier file stays as it was
  };
  /// The text of a cache file for the entries.
  using CacheWriter = std::function<std::string(const std::map<std::string, std::string>& entries)>;
  /// Reads a cache file into the (empty) entries; false when the file is refused.
  using CacheReader = std::function<bool(std::istream& in, std::map<std::string, std::string>& entries)>;

  /// A finder over the permanent and the temporary roots given (both empty and of the same style), with
  /// the patterns and the maximum depth that every new root receives.
  FileFinderCore(std::unique_ptr<FileSearchRoots> permanent, std::unique_ptr<FileSearchRoots> temporary,
    const std::string& patterns, uint32_t maximumDepth);
  virtual ~FileFinderCore();
  FileFinderCore(const FileFinderCore&) = delete;
  FileFinderCore& operator=(const FileFinderCore&) = delete;

  /// Adds an existing directory as a permanent search path unless an accepted one occurs in its text.
  void addSearchPath(const std::string& path);
  /// Adds each path of the list (null adds none).
  void addSearchPath(const std::vector<std::string>* paths);
  /// Adds an existing directory as a temporary search path, after dropping every temporary one with
  /// `clearFirst`; false when the path is empty or no directory.
  bool addTemporarySearchPath(const std::string& path, bool clearFirst);
  /// Never reads a directory whose real path is this one, unless a held entry occurs in its text.
  void skipSearchPath(const std::string& path);
  /// Skips each path of the list (null adds none).
  void skipSearchPath(const std::vector<std::string>* paths);
  /// Makes the permanent search path of exactly this directory read again at the next search.
  void resetSearchPath(const std::string& path);
  /// A new depth makes every tree read again and empties the file cache.
  void setMaximumDepth(uint32_t maximumDepth);
  uint32_t getMaximumDepth() const;
  /// Whether roots added from now on list and descend hidden directories; false at construction.
  void setCheckHiddenDirectories(bool check);
  bool getCheckHiddenDirectories() const;
  /// Follows the tree searches through the callback (not owned); null removes it.
  void installCallback(FileFinderCallback* callback);

  /// The full path of the name, searched as above from `directory` (may be empty); empty when not found,
  /// with a line on the standard error stream when `reportFailure`.
  std::string find(const std::string& name, const std::string& directory, bool reportFailure);
  /// The path of the first candidate that the search finds, step by step over all candidates; no
  /// directory step, no messages.
  std::string find(const std::vector<std::string>& names);

  /// Bare file names to the paths last found for them.
  const std::map<std::string, std::string>& fileCache() const;
  /// Empties the file cache; it counts as modified when it held entries.
  void clearFileCache();
  /// True when the file cache changed since construction or the last load.
  bool fileCacheModified() const;
  /// Writes the file cache to `path` in the writer's format when it was modified or `force` is set; the
  /// file is replaced as a whole.
  CacheSave saveFileCache(const std::string& path, bool force, const CacheWriter& writer) const;
  /// Replaces the file cache with the entries that the reader takes from the file; false (with an empty
  /// cache) when the file cannot be opened or the reader refuses it. The cache then counts as unmodified.
  bool loadFileCache(const std::string& path, const CacheReader& reader);

private:
  /// The name trimmed of white space in native separators, and its file-name part.
  static void formatForSearch_(const std::string& name, std::string& formatted, std::string& fileName);
  std::string findAsIs_(const std::string& formatted) const;
  std::string findRelative_(const std::string& fileName, const std::string& directory) const;
  std::string findInSystemCache_(const std::string& fileName);
  std::string findOnDisk_(const std::string& fileName);
  std::string findInProvidedSearchPath_(const std::string& fileName, const std::string& directory);

  std::vector<std::string> skipPaths_;
  std::vector<std::string> searchPaths_;
  std::string patterns_;
  bool ignoreCase_ = false;
  bool checkHiddenDirectories_ = false;
  std::unique_ptr<FileSearchRoots> permanent_;
  std::unique_ptr<FileSearchRoots> temporary_;
  uint32_t maximumDepth_;
  std::map<std::string, std::string> fileCache_;
  bool fileCacheModified_ = false;
  FileFinderCallback* callback_ = nullptr;
};

}
