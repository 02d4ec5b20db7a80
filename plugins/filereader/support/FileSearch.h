#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class FUFileFinderCallback;

/// The file finder's in-memory image of the directory trees below its search roots. Each root is
/// a Node that lists its directory the first time a search reaches it, keeps the names of the files
/// whose extensions have been searched for, and holds one child per subdirectory down to a maximum
/// depth (0: the root's own files only). A search walks the roots in order, depth first, a
/// directory's own files before its children, and yields the first path found. A listed node does
/// not see later changes on disk until it is reset or re-listed for a new extension. Not thread-safe.
class FileSearch
{
public:
  /// One directory of a search tree.
  class Node
  {
  public:
    Node(const std::string& directory, const std::string& filePatterns, bool searchHidden, uint32_t depth,
      uint32_t maximumDepth);
    virtual ~Node();

    /// The directory's path (a root's as given; a child's below its parent's resolved path).
    std::string directory() const { return directory_; }
    /// Searches this node and its subtree; sets `found` and returns 0 when found, returns non-zero
    /// when the callback stopped the walk, leaves `found` alone when nothing is found.
    int findFile(const std::string& name, const std::vector<std::string>& skipPaths, FUFileFinderCallback* callback,
      std::string& found);
    /// Forgets the listing and the children.
    void reset();
    /// Forgets the listing and the children and takes a new maximum depth.
    void reset(uint32_t maximumDepth);

  private:
    /// True when the last component of the path begins with a dot.
    static bool isHidden_(const std::string& path);
    /// Lists the directory; false when it was skipped, missing or no directory.
    bool loadNode_(const std::vector<std::string>& skipPaths);

    std::string directory_;
    std::string filePatterns_;
    bool loaded_ = false;
    bool searchHidden_ = false;
    std::set<std::string> files_;
    std::vector<Node> children_;
    bool caseInsensitive_ = false;
    uint32_t depth_ = 0;
    uint32_t maximumDepth_ = 0;
  };

  virtual ~FileSearch();

  /// Appends a root (the same directory may stand twice).
  void addNode(const std::string& directory, const std::string& filePatterns, bool searchHidden,
    uint32_t maximumDepth);
  /// The path of the first file called `name` below the roots; empty when none, or when the callback stopped the walk.
  std::string findFile(const std::string& name, const std::vector<std::string>& skipPaths,
    FUFileFinderCallback* callback);
  /// Resets every root with a new maximum depth.
  void reset(uint32_t maximumDepth);
  /// Resets the first root whose directory is exactly `directory`.
  void reset(const std::string& directory);
  /// The roots' directories, in order.
  std::vector<std::string> directories() const;
  /// Removes every root.
  void clear() { nodes_.clear(); }

private:
  std::vector<Node> nodes_;
};
