#pragma once

#include <string>
#include <vector>
#include "utils/files/FileSearchTree.h"

class FUFileFinderCallback;

/// The conventions of the scenario file finder's trees: pattern text of dotted extensions written one
/// after another (".gog.wav"), searched for substrings (FUFileFinderSupport::ComparePatterns);
/// sub-directories below their parent's resolved path; a direct candidate simplified before its test.
const UTILS::FileSearchStyle& fuFileFinderSearchStyle();

/// Follows the walks of a search tree through a scenario file finder's callback.
class FUFileFinderCallbackForwarder : public UTILS::FileFinderCallback
{
public:
  explicit FUFileFinderCallbackForwarder(FUFileFinderCallback* callback = nullptr);
  /// The callback called from now on (not owned).
  void setCallback(FUFileFinderCallback* callback);
  int directoryLoaded(const std::string& realPath) override;

private:
  FUFileFinderCallback* callback_;
};

/// The scenario file finder's in-memory image of the directory trees below its search roots. Each root is
/// a Node that lists its directory the first time a search reaches it, keeps the names of the files
/// whose extensions have been searched for, and holds one child per subdirectory down to a maximum
/// depth (0: the root's own files only). A search walks the roots in order, depth first, a
/// directory's own files before its children, and yields the first path found. A listed node does
/// not see later changes on disk until it is reset or re-listed for a new extension. The walk is that
/// of UTILS::FileSearchRoots in the conventions of fuFileFinderSearchStyle. Not thread-safe.
class FileSearch : public UTILS::FileSearchRoots
{
public:
  /// One directory of a search tree.
  using Node = UTILS::FileSearchTreeNode;

  FileSearch();
  ~FileSearch() override;

  /// The path of the first file called `name` below the roots; empty when none, or when the callback
  /// stopped the walk. (The roots' own form, with a tree callback, is what the finder calls.)
  std::string findFile(const std::string& name, const std::vector<std::string>& skipPaths,
    FUFileFinderCallback* callback);
};
