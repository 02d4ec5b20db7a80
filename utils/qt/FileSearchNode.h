#pragma once

#include <cstdint>
#include <string>
#include "utils/files/FileSearchTree.h"

namespace UTILS
{

/// The conventions of the file finder's trees: comma-separated patterns ("*.png,*.gog") matched against
/// a name's suffix, sub-directories below their parent's absolute path as listed (links not resolved),
/// and a direct candidate found when its canonical path is a readable file.
const FileSearchStyle& fileFinderSearchStyle();

/**
 * One directory of the file finder's search trees (the walk of FileSearchTreeNode in the conventions of
 * fileFinderSearchStyle): the bare names of the directory's files whose extensions its patterns hold (or
 * that have none), and one child per sub-directory down to the tree's maximum depth.
 */
class Node : public FileSearchTreeNode
{
public:
  Node(const std::string& directory, const std::string& patterns, bool checkHiddenDirectories, uint32_t depth,
    uint32_t maximumDepth);
};

}
