#include "utils/qt/FileSearchNode.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include "core/text/FileUtils.h"
#include "core/text/StringUtils.h"
#include "utils/FileNameMatching.h"

namespace UTILS
{

namespace
{

/// The path with links, "." and ".." resolved, in native separators; empty when it cannot be resolved.
std::string realPath(const std::string& path)
{
  char buffer[PATH_MAX];
  if (realpath(path.c_str(), buffer) == nullptr)
    return std::string();
  return kelCore::toNativeSeparators(buffer);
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
  realPath_ = realPath(directory_);
  if (realPath_.empty())
    return false;
  for (const std::string& skip : skipPaths)
    if (CompareStrings(realPath_, skip, ignoreCase_))
      return false;
  if (std::find(ancestors_.begin(), ancestors_.end(), realPath_) != ancestors_.end())
    return false;
  const QDir directory(QString::fromStdString(directory_));
  if (!directory.exists())
    return false;
  QDir::Filters filter = QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot;
  if (checkHiddenDirectories_)
    filter |= QDir::Hidden;
  std::vector<std::string> childAncestors;
  for (const QFileInfo& entry : directory.entryInfoList(filter, QDir::NoSort))
  {
    const std::string suffix = entry.suffix().toStdString();
    if (ComparePatterns(EXCLUDED_FILE_PATTERNS, suffix, ignoreCase_))
      continue;
    if (entry.isDir())
    {
      if ((checkHiddenDirectories_ || !entry.isHidden()) && depth_ < maximumDepth_)
      {
        if (childAncestors.empty())
        {
          childAncestors = ancestors_;
          childAncestors.push_back(realPath_);
        }
        children_.emplace_back(entry.absoluteFilePath().toStdString(), patterns_, checkHiddenDirectories_, depth_ + 1,
          maximumDepth_);
        children_.back().ancestors_ = childAncestors;
      }
    }
    // Hidden files are never recorded, also where hidden directories are descended.
    else if (!entry.isHidden() && entry.isReadable() &&
      (patterns_.empty() || suffix.empty() || ComparePatterns(patterns_, suffix, ignoreCase_)))
      files_.insert(entry.fileName().toStdString());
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
