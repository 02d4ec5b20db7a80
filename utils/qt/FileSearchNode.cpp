#include "utils/qt/FileSearchNode.h"

#include <QFileInfo>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include "core/text/FileUtils.h"
#include "core/text/StringUtils.h"
#include "utils/FileNameMatching.h"

namespace UTILS
{

namespace
{

enum class EntryKind
{
  Directory,
  File,
  Other
};

/// What a listed entry is, links followed: a directory, a regular file, or anything else (a broken link,
/// a device, a pipe).
EntryKind entryKind(int directory, const dirent& entry)
{
  if (entry.d_type == DT_DIR)
    return EntryKind::Directory;
  if (entry.d_type == DT_REG)
    return EntryKind::File;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
    return EntryKind::Other;
  struct stat status;
  if (fstatat(directory, entry.d_name, &status, 0) != 0)
    return EntryKind::Other;
  return S_ISDIR(status.st_mode) ? EntryKind::Directory : (S_ISREG(status.st_mode) ? EntryKind::File : EntryKind::Other);
}

}

Node::Node(const std::string& directory, const std::string& patterns, bool checkHiddenDirectories, uint32_t depth,
  uint32_t maximumDepth)
  : directory_(directory),
    patterns_(patterns),
    checkHiddenDirectories_(checkHiddenDirectories),
    depth_(depth),
    maximumDepth_(maximumDepth)
{
}

Node::~Node() = default;

std::string Node::directory() const
{
  return directory_;
}

void Node::reset()
{
  children_.clear();
  loaded_ = false;
}

void Node::reset(uint32_t maximumDepth)
{
  reset();
  maximumDepth_ = maximumDepth;
}

bool Node::loadNode_(const std::vector<std::string>& skipPaths)
{
  files_.clear();
  children_.clear();
  loaded_ = true;
  realPath_ = kelCore::realPath(directory_);
  if (realPath_.empty())
    return false;
  for (const std::string& skip : skipPaths)
    if (CompareStrings(realPath_, skip, ignoreCase_))
      return false;
  if (std::find(ancestors_.begin(), ancestors_.end(), realPath_) != ancestors_.end())
    return false;
  // The directory is listed with the C library, which gives the kind of most entries without a status
  // call of their own; a large tree is read far faster than through one file-information object per
  // entry.
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(directory_.c_str()), closedir);
  if (!listing)
    return false;
  const std::string base = QFileInfo(QString::fromStdString(directory_)).absoluteFilePath().toStdString();
  std::vector<std::string> childAncestors;
  while (const dirent* entry = readdir(listing.get()))
  {
    const std::string name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    const bool hidden = name[0] == '.';
    if (hidden && !checkHiddenDirectories_)
      continue;
    const EntryKind kind = entryKind(dirfd(listing.get()), *entry);
    if (kind == EntryKind::Other)
      continue;
    const size_t dot = name.rfind('.');
    const std::string suffix = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    if (ComparePatterns(EXCLUDED_FILE_PATTERNS, suffix, ignoreCase_))
      continue;
    if (kind == EntryKind::Directory)
    {
      if (depth_ < maximumDepth_)
      {
        if (childAncestors.empty())
        {
          childAncestors = ancestors_;
          childAncestors.push_back(realPath_);
        }
        children_.emplace_back(base + "/" + name, patterns_, checkHiddenDirectories_, depth_ + 1, maximumDepth_);
        children_.back().ancestors_ = childAncestors;
      }
    }
    // Hidden files are never recorded, also where hidden directories are descended.
    else if (!hidden && (patterns_.empty() || suffix.empty() || ComparePatterns(patterns_, suffix, ignoreCase_)) &&
      faccessat(dirfd(listing.get()), entry->d_name, R_OK, 0) == 0)
      files_.insert(name);
  }
  return true;
}

bool Node::findFile(const std::string& name, const std::vector<std::string>& skipPaths, FileFinderCallback* callback,
  std::string& path)
{
  if (name.empty())
    return false;
  // A new extension costs one more read, which teaches this node and the children it rebuilds which
  // files to keep.
  const std::string extension = kelCore::getExtension(name, false);
  if (!extension.empty() && !ComparePatterns(patterns_, extension, ignoreCase_))
  {
    patterns_ += ",*" + (ignoreCase_ ? kelCore::lowerCase(extension) : extension);
    loaded_ = false;
  }
  if (!loaded_ && loadNode_(skipPaths) && callback != nullptr && callback->directoryLoaded(realPath_) != 0)
    return true;
  if (FindFileByName(files_, name, ignoreCase_))
  {
    path = directory_ + "/" + name;
    return false;
  }
  for (Node& child : children_)
  {
    if (child.findFile(name, skipPaths, callback, path))
      return true;
    if (!path.empty())
      return false;
  }
  return false;
}

}
