#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "plugins/filereader/support/FileFinderSupport.h"
#include "plugins/filereader/support/FileSearch.h"
#include "utils/files/FileFinderCore.h"

/// Locates a file that a scenario names. Given the name as written (it may hold directories) and the
/// directory of the scenario, it returns the absolute path of a readable file, or "". It tries, in
/// order: the name as it stands, the bare name next to the scenario, the temporary search roots,
/// the cache of earlier finds, the permanent search roots, and last the scenario's directory, which
/// then becomes a temporary root. Walks match the bare file name only; only walks of the permanent
/// roots fill the cache, which can be saved to and loaded from an XML file. The search is that of
/// UTILS::FileFinderCore, in the trees of FileSearch. Single-threaded.
class FUFileFinder
{
public:
  using Callback = FUFileFinderCallback;

  /// A finder with one permanent search root.
  FUFileFinder(const std::string& path, const std::string& filePatterns, uint32_t maximumDepth);
  /// A finder with the permanent search roots of the list (null adds none).
  FUFileFinder(const std::vector<std::string>* paths, const std::string& filePatterns, uint32_t maximumDepth);
  virtual ~FUFileFinder();

  /// Adds a directory as a permanent root, unless a held root occurs in its path.
  void AddSearchPath(const std::string& path);
  /// Adds each directory of the list (null adds none).
  void AddSearchPath(const std::vector<std::string>* paths);
  /// Adds a directory as a temporary root (after removing every temporary root with `clearFirst`); false when it is no directory.
  bool AddTemporarySearchPath(const std::string& path, bool clearFirst);
  /// Never lists a directory whose resolved path equals `path`, unless a held entry occurs in it.
  void SkipSearchPath(const std::string& path);
  /// Adds each entry of the list (null adds none).
  void SkipSearchPath(const std::vector<std::string>* paths);
  /// Makes the permanent root of exactly this path forget its listing.
  void ResetSearchPath(const std::string& path);
  /// A new depth makes every root forget its listing and empties the cache.
  void SetMaximumDepth(uint32_t depth);
  uint32_t GetMaximumDepth() const;
  /// Follows the walks through `callback` (not owned); null removes it.
  void installCallback(Callback* callback);
  /// Bare file names to the locations that walks of the permanent roots found.
  const std::map<std::string, std::string>& fileCache() const;
  /// Empties the cache; marks it modified when it held entries.
  void clearFileCache();
  /// True when the cache changed since construction or the last load.
  bool cacheModified() const;

  /// The absolute path of `name`, searched as above from the scenario `directory`; "" when not found
  /// (with a line on the standard error stream when `verbose`).
  std::string Find(const std::string& name, const std::string& directory, bool verbose);
  /// The first of several candidate names found, step by step over all of them (no scenario directory, no messages).
  std::string Find(const std::vector<std::string>& names);

  /// Writes the cache as XML to `path` when it is modified or `force` is set; false when there was
  /// nothing to do or the file could not be opened.
  bool saveFileCache(const std::string& path, bool force) const;
  /// Replaces the cache with the entries of the XML file; 0 when read, 1 when refused (the cache is then empty).
  int loadFileCache(const std::string& path);

private:
  FUFileFinderCallbackForwarder callbackForwarder_;
  UTILS::FileFinderCore core_;
};
