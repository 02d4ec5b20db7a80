#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "utils/qt/FileSearchNode.h"

namespace UTILS
{

/**
 * Turns a file name into the full path of a readable file. A name is tried, in order: as it stands
 * (a name beginning with ".." also below each temporary search path), next to the given directory, in
 * the trees of the temporary search paths, in the file cache, in the trees of the permanent search
 * paths (a hit is recorded in the file cache) and last in the given directory, which then becomes a
 * temporary search path. All steps after the first look for the bare file name. The file cache, from
 * bare file name to the path last found for it, is carried between runs in a small CSV file. No lock
 * of its own: calls must not overlap.
 */
class FileFinder
{
public:
  using Callback = FileFinderCallback;

  /// The roots of one list of search paths, searched in the order added.
  class FileSearchCache
  {
  public:
    virtual ~FileSearchCache();
    /// Appends a root for the directory (neither its existence nor repetition is checked).
    void addNode(const std::string& directory, const std::string& patterns, bool checkHiddenDirectories,
      uint32_t maximumDepth);
    /// The first path found below the roots; empty when none is found or the callback cancelled.
    std::string findFile(const std::string& name, const std::vector<std::string>& skipPaths, Callback* callback);
    /// Resets every root with the new maximum depth.
    void reset(uint32_t maximumDepth);
    /// Resets the first root whose directory is exactly this one.
    void reset(const std::string& directory);
    /// Drops every root.
    void clear();
    /// The roots' directories in order.
    std::vector<std::string> directories() const;

  private:
    std::vector<Node> roots_;
  };

  /// A finder with one permanent search path.
  FileFinder(const std::string& searchPath, const std::string& patterns, uint32_t maximumDepth);
  /// A finder with the permanent search paths of the list (null adds none).
  FileFinder(const std::vector<std::string>* searchPaths, const std::string& patterns, uint32_t maximumDepth);
  virtual ~FileFinder();
  FileFinder(const FileFinder&) = delete;
  FileFinder& operator=(const FileFinder&) = delete;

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
  void installCallback(Callback* callback);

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
  /// Writes the file cache to `path` when it was modified or `force` is set; the file is replaced as a
  /// whole, so a failed write leaves the earlier file. 1 when it cannot be written, else 0.
  int saveFileCache(const std::string& path, bool force) const;
  /// Replaces the file cache with the entries of the file; 1 (with an empty cache) when the file cannot
  /// be read, is empty or has a foreign header, else 0.
  int loadFileCache(const std::string& path);

private:
  /// The name trimmed of white space in native separators, and its file-name part.
  static void formatForSearch_(const std::string& name, std::string& formatted, std::string& fileName);
  static bool isReadableFile_(const std::string& path);
  /// A cache-file field, quoted where the reader would otherwise split it or take it for a comment.
  static std::string wrapFileString_(const std::string& field);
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
  FileSearchCache permanentCache_;
  FileSearchCache temporaryCache_;
  uint32_t maximumDepth_;
  std::map<std::string, std::string> fileCache_;
  bool fileCacheModified_ = false;
  Callback* callback_ = nullptr;
};

}
