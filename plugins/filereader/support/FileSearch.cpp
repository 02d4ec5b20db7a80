#include "plugins/filereader/support/FileSearch.h"

#include <climits>
#include <cstdlib>
#include <fox-1.6/fx.h>
#include "core/text/FileUtils.h"
#include "plugins/filereader/support/FileFinderSupport.h"
#include "utils/FileNameMatching.h"

namespace
{
/// The path with links, "." and ".." resolved and '/' separators; empty when it cannot be resolved.
std::string resolved(const std::string& path)
{
  char buffer[PATH_MAX];
  if (realpath(path.c_str(), buffer) == nullptr)
    return std::string();
  return kelCore::toNativeSeparators(buffer);
}
}

FileSearch::Node::Node(const std::string& directory, const std::string& filePatterns, bool searchHidden,
  uint32_t depth, uint32_t maximumDepth)
  : directory_(directory),
    filePatterns_(filePatterns),
    searchHidden_(searchHidden),
    depth_(depth),
    maximumDepth_(maximumDepth)
{
}

FileSearch::Node::~Node() = default;

bool FileSearch::Node::isHidden_(const std::string& path)
{
  const FX::FXString name = FX::FXPath::name(path.c_str());
  return !name.empty() && name[0] == '.';
}

bool FileSearch::Node::loadNode_(const std::vector<std::string>& skipPaths)
{
  files_.clear();
  children_.clear();
  loaded_ = true;
  const std::string directory = resolved(directory_);
  for (const std::string& skip : skipPaths)
    if (UTILS::CompareStrings(skip, directory, caseInsensitive_))
      return false;
  const FX::FXString fxDirectory = directory.c_str();
  if (!FX::FXStat::exists(fxDirectory) || !FX::FXStat::isDirectory(fxDirectory))
    return false;
  FX::FXString* entries = nullptr;
  const FX::FXint count = FX::FXDir::listFiles(entries, fxDirectory, "*", 0);
  for (FX::FXint i = 0; i < count; ++i)
  {
    const std::string name = entries[i].text();
    if (name == "." || name == "..")
      continue;
    const std::string extension = kelCore::getExtension(name, true);
    if (FUFileFinderSupport::ComparePatterns(FUFileFinderSupport::EXCLUDED_FILE_PATTERNS, extension, caseInsensitive_))
      continue;
    const std::string path = directory + "/" + name;
    if (FX::FXStat::isDirectory(path.c_str()))
    {
      if ((!isHidden_(path) || searchHidden_) && depth_ < maximumDepth_)
        children_.emplace_back(path, filePatterns_, searchHidden_, depth_ + 1, maximumDepth_);
    }
    else if (FX::FXStat::isReadable(path.c_str()) &&
      (filePatterns_.empty() || extension.empty() ||
        FUFileFinderSupport::ComparePatterns(filePatterns_, extension, caseInsensitive_)))
      files_.insert(name);
  }
  delete[] entries;
  return true;
}

int FileSearch::Node::findFile(const std::string& name, const std::vector<std::string>& skipPaths,
  FUFileFinderCallback* callback, std::string& found)
{
  if (name.empty())
    return 0;
  // Every new extension costs one re-listing, which teaches the node and its rebuilt children
  // which files to keep.
  const std::string extension = kelCore::getExtension(name, true);
  if (!extension.empty() && !FUFileFinderSupport::ComparePatterns(filePatterns_, extension, caseInsensitive_))
  {
    filePatterns_ += extension;
    loaded_ = false;
  }
  if (!loaded_ && loadNode_(skipPaths) && callback != nullptr && callback->directoryScanned(resolved(directory_)) != 0)
    return 1;
  if (UTILS::FindFileByName(files_, name, caseInsensitive_))
  {
    found = directory_ + "/" + name;
    return 0;
  }
  for (Node& child : children_)
  {
    if (child.findFile(name, skipPaths, callback, found) != 0)
      return 1;
    if (!found.empty())
      return 0;
  }
  return 0;
}

void FileSearch::Node::reset()
{
  children_.clear();
  loaded_ = false;
}

void FileSearch::Node::reset(uint32_t maximumDepth)
{
  reset();
  maximumDepth_ = maximumDepth;
}

FileSearch::~FileSearch() = default;

void FileSearch::addNode(const std::string& directory, const std::string& filePatterns, bool searchHidden,
  uint32_t maximumDepth)
{
  nodes_.emplace_back(directory, filePatterns, searchHidden, 0, maximumDepth);
}

std::string FileSearch::findFile(const std::string& name, const std::vector<std::string>& skipPaths,
  FUFileFinderCallback* callback)
{
  std::string found;
  for (Node& node : nodes_)
    if (node.findFile(name, skipPaths, callback, found) != 0 || !found.empty())
      break;
  return found;
}

void FileSearch::reset(uint32_t maximumDepth)
{
  for (Node& node : nodes_)
    node.reset(maximumDepth);
}

void FileSearch::reset(const std::string& directory)
{
  for (Node& node : nodes_)
  {
    if (node.directory() == directory)
    {
      node.reset();
      return;
    }
  }
}

std::vector<std::string> FileSearch::directories() const
{
  std::vector<std::string> directories;
  for (const Node& node : nodes_)
    directories.push_back(node.directory());
  return directories;
}
