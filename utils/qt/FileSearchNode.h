#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace UTILS
{

/// Hears of every directory that a file search reads and may cancel the search.
class FileFinderCallback
{
public:
  virtual ~FileFinderCallback() = default;
  /// Called with the real path (native separators) of a directory just read; non-zero cancels the search.
  virtual int directoryLoaded(const std::string& realPath) = 0;
};

/**
 * One directory of a file search tree: the bare names of the directory's files whose extensions its
 * patterns hold (or that have none), and one child per sub-directory down to the tree's maximum depth.
 * A node reads its directory the first time a search reaches it and again after a reset or a search
 * for an extension that its patterns do not hold yet. Entries are taken in the order the platform
 * lists them; hidden ones (names beginning with '.') are left out. A directory whose real path is that of one of
 * its ancestors is not descended, so links back up the tree cannot multiply it. A value type: a copy
 * is deep. No lock of its own.
 */
class Node
{
public:
  Node(const std::string& directory, const std::string& patterns, bool checkHiddenDirectories, uint32_t depth,
    uint32_t maximumDepth);
  virtual ~Node();

  /// The directory as given: a root's search path, or a sub-directory's absolute listing path.
  std::string directory() const;
  /// Drops the children and marks the directory for reading again.
  void reset();
  /// As reset(), with a new maximum depth.
  void reset(uint32_t maximumDepth);

  /// Searches this directory's files, then each child's sub-tree in listing order, for the bare `name`;
  /// a hit fills `path` with the directory as given, '/' and the name, else `path` is untouched. True
  /// only when the callback cancelled the search.
  bool findFile(const std::string& name, const std::vector<std::string>& skipPaths, FileFinderCallback* callback,
    std::string& path);

private:
  /// Reads the directory into the file set and the children; true when the directory was listed.
  bool loadNode_(const std::vector<std::string>& skipPaths);

  std::string directory_;
  std::string patterns_;
  bool loaded_ = false;
  bool checkHiddenDirectories_;
  std::set<std::string> files_;
  std::vector<Node> children_;
  bool ignoreCase_ = false;
  uint32_t depth_;
  uint32_t maximumDepth_;
  /// The real path found at the last read; empty when it could not be resolved.
  std::string realPath_;
  /// The real paths of the ancestors, root first.
  std::vector<std::string> ancestors_;
};

}
