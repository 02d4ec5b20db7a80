#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace UTILS
{

/// True when the path names a regular file, links followed, that can be read.
bool isReadableFile(const std::string& path);
/// True when the path names a directory, links followed.
bool isDirectory(const std::string& path);

/// Hears of every directory that a file search reads and may cancel the search.
class FileFinderCallback
{
public:
  virtual ~FileFinderCallback() = default;
  /// Called with the real path (native separators) of a directory just read; non-zero cancels the search.
  virtual int directoryLoaded(const std::string& realPath) = 0;
};

/**
 * The conventions of one file finder's search trees: how its pattern text names extensions, which
 * entries a directory read leaves out and records, and how the paths of sub-directories and of direct
 * candidates are formed. The walk, its order and the file cache are the same for every finder.
 */
class FileSearchStyle
{
public:
  virtual ~FileSearchStyle() = default;
  /// True when an entry of this name is neither recorded nor descended.
  virtual bool excludes(const std::string& name, bool ignoreCase) const = 0;
  /// True when a file of this name is recorded by a node with these patterns.
  virtual bool records(const std::string& patterns, const std::string& name, bool ignoreCase) const = 0;
  /// Widens the patterns to cover the extension of the name sought; false when they already do.
  virtual bool widen(std::string& patterns, const std::string& name, bool ignoreCase) const = 0;
  /// The directory below which the nodes of a directory's sub-directories stand, from its real path and
  /// its directory as given; a child's directory is this, '/' and the entry's name.
  virtual std::string childBase(const std::string& realPath, const std::string& directory) const = 0;
  /// The absolute path of a direct candidate (a name as it stands, or a name below a directory) when
  /// it names a readable file (isReadableFile); empty otherwise.
  virtual std::string directFile(const std::string& candidate) const = 0;
  /// True when files whose names begin with '.' are recorded like any other file.
  virtual bool recordsHiddenFiles() const = 0;
};

/**
 * One directory of a file search tree: the bare names of the directory's files that the style records,
 * and one child per sub-directory down to the tree's maximum depth. A node reads its directory the first
 * time a search reaches it and again after a reset or a search for an extension that its patterns do not
 * cover yet. Entries are taken in the order the platform lists them; hidden ones (names beginning with
 * '.') are not descended unless hidden directories are checked, and hidden files are recorded only where the style
 * says so. A
 * directory whose real path is that of one of its ancestors is not descended, so links back up the tree
 * cannot multiply it. A value type: a copy is deep. No lock of its own.
 */
class FileSearchTreeNode
{
public:
  FileSearchTreeNode(const std::string& directory, const std::string& patterns, bool checkHiddenDirectories,
    uint32_t depth, uint32_t maximumDepth, const FileSearchStyle& style);
  virtual ~FileSearchTreeNode();

  /// The directory as given: a root's search path, or a sub-directory's path as the style forms it.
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
  std::vector<FileSearchTreeNode> children_;
  bool ignoreCase_ = false;
  uint32_t depth_;
  uint32_t maximumDepth_;
  /// The real path found at the last read; empty when it could not be resolved.
  std::string realPath_;
  /// The real paths of the ancestors, root first.
  std::vector<std::string> ancestors_;
  const FileSearchStyle* style_;
};

/// The roots of one list of search paths, searched in the order added, each the top of a tree.
class FileSearchRoots
{
public:
  explicit FileSearchRoots(const FileSearchStyle& style);
  virtual ~FileSearchRoots();

  /// Appends a root for the directory (neither its existence nor repetition is checked).
  void addNode(const std::string& directory, const std::string& patterns, bool checkHiddenDirectories,
    uint32_t maximumDepth);
  /// The first path found below the roots; empty when none is found or the callback cancelled.
  std::string findFile(const std::string& name, const std::vector<std::string>& skipPaths,
    FileFinderCallback* callback);
  /// Resets every root with the new maximum depth.
  void reset(uint32_t maximumDepth);
  /// Resets the first root whose directory is exactly this one.
  void reset(const std::string& directory);
  /// Drops every root.
  void clear();
  /// The roots' directories in order.
  std::vector<std::string> directories() const;
  /// The conventions of the roots' trees.
  const FileSearchStyle& style() const;

private:
  std::vector<FileSearchTreeNode> roots_;
  const FileSearchStyle* style_;
};

}
