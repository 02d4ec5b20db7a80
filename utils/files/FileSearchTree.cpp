/*
 * Finds a file by its bare name below a list of root directories and remembers the listings, so
 * that repeated searches need not read them again. FileSearchRoots asks its trees in order; a node
 * reads its directory when first reached, looks among its own files and then recurses into its
 * children. Two signals travel back up: true means the callback cancelled, and a non-empty path
 * means a hit. The style object is held by pointer and must outlive the roots and nodes.
 */
#include "utils/files/FileSearchTree.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include "core/text/FileUtils.h"
#include "utils/files/FileNameMatching.h"

namespace UTILS
{

namespace
{

enum class SearchEntryKind
{
  Directory,
  File,
  Other
};

/// What a listed entry is, links followed: a directory, a regular file, or anything else (a broken link,
/// a device, a pipe).
SearchEntryKind searchEntryKind(int directory, const dirent& entry)
{
  if (entry.d_type == DT_DIR)
    return SearchEntryKind::Directory;
  if (entry.d_type == DT_REG)
    return SearchEntryKind::File;
  // Links and entries whose kind the file system does not report need a status call; the rest are
  // settled without one.
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
    return SearchEntryKind::Other;
  struct stat status;
  // Flags of 0 follow links, so a link to a directory counts as a directory and a broken link
  // fails here.
  if (fstatat(directory, entry.d_name, &status, 0) != 0)
    return SearchEntryKind::Other;
  if (S_ISDIR(status.st_mode))
    return SearchEntryKind::Directory;
  return S_ISREG(status.st_mode) ? SearchEntryKind::File : SearchEntryKind::Other;
}

}

bool isReadableFile(const std::string& path)
{
  struct stat status;
  return !path.empty() && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), R_OK) == 0;
}

bool isDirectory(const std::string& path)
{
  struct stat status;
  return !path.empty() && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

FileSearchTreeNode::FileSearchTreeNode(const std::string& directory, const std::string& patterns,
  bool checkHiddenDirectories, uint32_t depth, uint32_t maximumDepth, const FileSearchStyle& style)
  : directory_(directory),
    patterns_(patterns),
    checkHiddenDirectories_(checkHiddenDirectories),
    depth_(depth),
    maximumDepth_(maximumDepth),
    style_(&style)
{
}

FileSearchTreeNode::~FileSearchTreeNode() = default;

std::string FileSearchTreeNode::directory() const
{
  return directory_;
}

void FileSearchTreeNode::reset()
{
  // The widened patterns stay, so extensions learned so far are still covered; the old file set is
  // cleared by the next loadNode_.
  children_.clear();
  loaded_ = false;
}

void FileSearchTreeNode::reset(uint32_t maximumDepth)
{
  reset();
  maximumDepth_ = maximumDepth;
}

bool FileSearchTreeNode::loadNode_(const std::vector<std::string>& skipPaths)
{
  files_.clear();
  children_.clear();
  // Set before the checks, so a directory that is skipped or cannot be read is not tried again
  // until a reset or a new extension.
  loaded_ = true;
  realPath_ = kelCore::realPath(directory_);
  if (realPath_.empty())
    return false;
  for (const std::string& skip : skipPaths)
    if (CompareStrings(realPath_, skip, ignoreCase_))
      return false;
  // If /a/b/up links to /a, its real path /a is among the ancestors /a and /a/b, and the descent
  // stops there.
  if (std::find(ancestors_.begin(), ancestors_.end(), realPath_) != ancestors_.end())
    return false;
  // The directory is listed with the C library, which gives the kind of most entries without a status
  // call of their own; a large tree is read far faster than through one file-information object per
  // entry.
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(directory_.c_str()), closedir);
  if (!listing)
    return false;
  std::string childBase;
  std::vector<std::string> childAncestors;
  while (const dirent* entry = readdir(listing.get()))
  {
    const std::string name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    const bool hidden = name[0] == '.';
    const SearchEntryKind kind = searchEntryKind(dirfd(listing.get()), *entry);
    if (kind == SearchEntryKind::Other || style_->excludes(name, ignoreCase_))
      continue;
    if (kind == SearchEntryKind::Directory)
    {
      // The root has depth 0: with a maximum of 1 its sub-directories are read but theirs are not,
      // and with 0 the search stays in the root itself.
      if ((!hidden || checkHiddenDirectories_) && depth_ < maximumDepth_)
      {
        // Empty means not yet filled: afterwards the list holds at least realPath_, so the base is
        // formed at most once per read.
        if (childAncestors.empty())
        {
          childBase = style_->childBase(realPath_, directory_);
          childAncestors = ancestors_;
          childAncestors.push_back(realPath_);
        }
        children_.emplace_back(childBase + "/" + name, patterns_, checkHiddenDirectories_, depth_ + 1, maximumDepth_,
          *style_);
        // The constructor leaves the ancestors empty; without this line the child could not
        // recognise a link back up.
        children_.back().ancestors_ = childAncestors;
      }
    }
    else if ((!hidden || style_->recordsHiddenFiles()) && style_->records(patterns_, name, ignoreCase_) &&
      faccessat(dirfd(listing.get()), entry->d_name, R_OK, 0) == 0)
      files_.insert(name);
  }
  return true;
}

bool FileSearchTreeNode::findFile(const std::string& name, const std::vector<std::string>& skipPaths,
  FileFinderCallback* callback, std::string& path)
{
  if (name.empty())
    return false;
  // A new extension costs one more read, which teaches this node and the children it rebuilds which
  // files to keep.
  if (style_->widen(patterns_, name, ignoreCase_))
    loaded_ = false;
  // The callback hears of a directory only when this call has just listed it. A cancel leaves the
  // node loaded, so a later search uses its files without reporting it again.
  if (!loaded_ && loadNode_(skipPaths) && callback != nullptr && callback->directoryLoaded(realPath_) != 0)
    return true;
  if (FindFileByName(files_, name, ignoreCase_))
  {
    path = directory_ + "/" + name;
    return false;
  }
  for (FileSearchTreeNode& child : children_)
  {
    if (child.findFile(name, skipPaths, callback, path))
      return true;
    // A hit is recognised by the path alone, so callers must pass it in empty.
    if (!path.empty())
      return false;
  }
  return false;
}

FileSearchRoots::FileSearchRoots(const FileSearchStyle& style)
  : style_(&style)
{
}

FileSearchRoots::~FileSearchRoots() = default;

void FileSearchRoots::addNode(const std::string& directory, const std::string& patterns, bool checkHiddenDirectories,
  uint32_t maximumDepth)
{
  roots_.emplace_back(directory, patterns, checkHiddenDirectories, 0, maximumDepth, *style_);
}

std::string FileSearchRoots::findFile(const std::string& name, const std::vector<std::string>& skipPaths,
  FileFinderCallback* callback)
{
  std::string path;
  for (FileSearchTreeNode& root : roots_)
  {
    if (root.findFile(name, skipPaths, callback, path))
      return std::string();
    if (!path.empty())
      break;
  }
  return path;
}

void FileSearchRoots::reset(uint32_t maximumDepth)
{
  for (FileSearchTreeNode& root : roots_)
    root.reset(maximumDepth);
}

void FileSearchRoots::reset(const std::string& directory)
{
  for (FileSearchTreeNode& root : roots_)
  {
    // The texts are compared as given, so "/data" and "/data/" are different roots.
    if (root.directory() == directory)
    {
      root.reset();
      return;
    }
  }
}

void FileSearchRoots::clear()
{
  roots_.clear();
}

std::vector<std::string> FileSearchRoots::directories() const
{
  std::vector<std::string> directories;
  for (const FileSearchTreeNode& root : roots_)
    directories.push_back(root.directory());
  return directories;
}

const FileSearchStyle& FileSearchRoots::style() const
{
  return *style_;
}

}
