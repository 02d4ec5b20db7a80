#include "plugins/filereader/support/FUFileFinder.h"

#include <fox-1.6/fx.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileUtils.h"
#include "core/text/StringUtils.h"
#include "utils/xml/XmlTreeParser.h"
#include "utils/xml/XmlWriter.h"
#include "utils/FileNameMatching.h"
#include "utils/StringConversion.h"

namespace
{
const char XML_DECLARATION[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char XML_SYSTEM_CACHE[] = "SystemCache";
const char XML_VERSION[] = "Version";
const char XML_FILE_LOCATIONS[] = "FileLocations";
const char XML_ENTRY[] = "Entry";
const char XML_FILE[] = "File";
const char XML_LOCATION[] = "Location";
const char CACHE_VERSION[] = "1.0";

/// The text trimmed of the library's white space, with '/' separators.
std::string formatted(const std::string& text)
{
  return kelCore::toNativeSeparators(kelCore::StringUtils::trim(text, kelCore::STR_WHITE_SPACE_CHARS));
}

std::string simplified(const std::string& path)
{
  return FX::FXPath::simplify(path.c_str()).text();
}

std::string absolute(const std::string& path)
{
  return FX::FXPath::absolute(path.c_str()).text();
}

bool isDirectory(const std::string& path)
{
  return FX::FXStat::isDirectory(path.c_str());
}

std::string childText(const XML::XmlTree& element, const char* name)
{
  const XML::XmlTree* child = element.findChild(name);
  return child == nullptr ? std::string() : child->text();
}
}

FUFileFinder::FUFileFinder(const std::string& path, const std::string& filePatterns, uint32_t maximumDepth)
  : filePatterns_(filePatterns),
    maximumDepth_(maximumDepth)
{
  AddSearchPath(path);
}

FUFileFinder::FUFileFinder(const std::vector<std::string>* paths, const std::string& filePatterns,
  uint32_t maximumDepth)
  : filePatterns_(filePatterns),
    maximumDepth_(maximumDepth)
{
  AddSearchPath(paths);
}

FUFileFinder::~FUFileFinder() = default;

void FUFileFinder::AddSearchPath(const std::string& path)
{
  if (path.empty())
    return;
  const std::string native = kelCore::toNativeSeparators(path);
  if (!isDirectory(native))
    return;
  for (const std::string& held : searchPaths_)
    if (UTILS::CompareSubstrings(native, held, caseInsensitive_))
      return;
  searchPaths_.push_back(native);
  searchTree_.addNode(native, filePatterns_, searchHidden_, maximumDepth_);
}

void FUFileFinder::AddSearchPath(const std::vector<std::string>* paths)
{
  if (paths != nullptr)
    for (const std::string& path : *paths)
      AddSearchPath(path);
}

bool FUFileFinder::AddTemporarySearchPath(const std::string& path, bool clearFirst)
{
  if (clearFirst)
    temporaryTree_.clear();
  if (path.empty())
    return false;
  const std::string native = kelCore::toNativeSeparators(path);
  if (!isDirectory(native))
    return false;
  temporaryTree_.addNode(native, filePatterns_, searchHidden_, maximumDepth_);
  return true;
}

void FUFileFinder::SkipSearchPath(const std::string& path)
{
  if (path.empty())
    return;
  const std::string native = kelCore::toNativeSeparators(path);
  for (const std::string& held : skipPaths_)
    if (UTILS::CompareSubstrings(native, held, caseInsensitive_))
      return;
  skipPaths_.push_back(native);
}

void FUFileFinder::SkipSearchPath(const std::vector<std::string>* paths)
{
  if (paths != nullptr)
    for (const std::string& path : *paths)
      SkipSearchPath(path);
}

void FUFileFinder::ResetSearchPath(const std::string& path)
{
  if (path.empty())
    return;
  const std::string native = kelCore::toNativeSeparators(path);
  if (isDirectory(native))
    searchTree_.reset(native);
}

void FUFileFinder::SetMaximumDepth(uint32_t depth)
{
  if (depth == maximumDepth_)
    return;
  maximumDepth_ = depth;
  temporaryTree_.reset(depth);
  searchTree_.reset(depth);
  clearFileCache();
}

void FUFileFinder::clearFileCache()
{
  cacheModified_ = !fileCache_.empty();
  fileCache_.clear();
}

void FUFileFinder::formatForSearch_(const std::string& name, std::string& formattedName, std::string& baseName)
{
  formattedName = formatted(name);
  baseName = FX::FXPath::name(formattedName.c_str()).text();
}

bool FUFileFinder::isReadableFile_(const std::string& path)
{
  return FX::FXStat::isFile(path.c_str()) && FX::FXStat::isReadable(path.c_str());
}

std::string FUFileFinder::findAsIs_(const std::string& formattedName) const
{
  const std::string candidate = simplified(formattedName);
  if (isReadableFile_(candidate))
    return absolute(candidate);
  if (formattedName.size() > 2 && formattedName.compare(0, 2, "..") == 0)
  {
    for (const std::string& root : temporaryTree_.directories())
    {
      const std::string relative = simplified(root + "/" + formattedName);
      if (isReadableFile_(relative))
        return absolute(relative);
    }
  }
  return std::string();
}

std::string FUFileFinder::findRelative_(const std::string& baseName, const std::string& directory) const
{
  const std::string candidate = simplified(formatted(directory) + "/" + baseName);
  return isReadableFile_(candidate) ? absolute(candidate) : std::string();
}

std::string FUFileFinder::findInSystemCache_(const std::string& baseName)
{
  const auto entry = fileCache_.find(baseName);
  if (entry == fileCache_.end())
    return std::string();
  if (isReadableFile_(entry->second))
    return entry->second;
  fileCache_.erase(entry);
  cacheModified_ = true;
  return std::string();
}

std::string FUFileFinder::findOnDisk_(const std::string& baseName)
{
  const std::string found = searchTree_.findFile(baseName, skipPaths_, callback_);
  if (!found.empty())
  {
    fileCache_[baseName] = found;
    cacheModified_ = true;
  }
  return found;
}

std::string FUFileFinder::findInProvidedSearchPath_(const std::string& baseName, const std::string& directory)
{
  if (directory.empty() || !AddTemporarySearchPath(directory, false))
    return std::string();
  return temporaryTree_.findFile(baseName, skipPaths_, callback_);
}

std::string FUFileFinder::Find(const std::string& name, const std::string& directory, bool verbose)
{
  std::string formattedName;
  std::string baseName;
  formatForSearch_(name, formattedName, baseName);
  if (formattedName.empty() || baseName.empty())
  {
    if (verbose)
      std::cerr << "Cannot find an empty filename.\n";
    return std::string();
  }
  std::string found = findAsIs_(formattedName);
  if (found.empty())
    found = findRelative_(baseName, directory);
  if (found.empty())
    found = temporaryTree_.findFile(baseName, skipPaths_, callback_);
  if (found.empty())
    found = findInSystemCache_(baseName);
  if (found.empty())
    found = findOnDisk_(baseName);
  if (found.empty())
    found = findInProvidedSearchPath_(baseName, directory);
  if (found.empty() && verbose)
    std::cerr << "Could not find file: " << formattedName << std::endl;
  return found;
}

std::string FUFileFinder::Find(const std::vector<std::string>& names)
{
  std::vector<std::string> baseNames;
  for (const std::string& name : names)
  {
    std::string formattedName;
    std::string baseName;
    formatForSearch_(name, formattedName, baseName);
    if (formattedName.empty() || baseName.empty())
      continue;
    const std::string found = findAsIs_(formattedName);
    if (!found.empty())
      return found;
    baseNames.push_back(baseName);
  }
  for (const std::string& baseName : baseNames)
    if (const std::string found = findRelative_(baseName, ""); !found.empty())
      return found;
  for (const std::string& baseName : baseNames)
    if (const std::string found = temporaryTree_.findFile(baseName, skipPaths_, callback_); !found.empty())
      return found;
  for (const std::string& baseName : baseNames)
    if (const std::string found = findInSystemCache_(baseName); !found.empty())
      return found;
  for (const std::string& baseName : baseNames)
    if (const std::string found = findOnDisk_(baseName); !found.empty())
      return found;
  return std::string();
}

void FUFileFinder::writeFileCache_(std::ostream& out) const
{
  out << XML_DECLARATION;
  XML::XmlWriter writer(out);
  writer.startBlock(XML_SYSTEM_CACHE, "", "");
  writer.writeTag(XML_VERSION, CACHE_VERSION, "", "");
  writer.startBlock(XML_FILE_LOCATIONS, "", "");
  for (const auto& entry : fileCache_)
  {
    writer.startBlock(XML_ENTRY, "", "");
    writer.writeTag(XML_FILE, entry.first, "", "");
    writer.writeTag(XML_LOCATION, entry.second, "", "");
    writer.endBlock();
  }
  writer.endBlock();
  writer.endBlock();
}

bool FUFileFinder::saveFileCache(const std::string& path, bool force) const
{
  if (!cacheModified_ && !force)
    return false;
  std::ostringstream text;
  writeFileCache_(text);
  std::string error;
  return kelCore::AtomicFileWriter().write(path, text.str(), error);
}

int FUFileFinder::loadFileCache(const std::string& path)
{
  fileCache_.clear();
  cacheModified_ = false;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return 1;
  XML::XmlTreeParser parser(true);
  if (parser.parse(in, nullptr, nullptr, 0) != 0 || parser.root() == nullptr || parser.root()->name() != XML_SYSTEM_CACHE)
    return 1;
  const XML::XmlTree* version = parser.root()->findChild(XML_VERSION);
  const XML::XmlTree* locations = parser.root()->findChild(XML_FILE_LOCATIONS);
  if (version == nullptr || locations == nullptr)
    return 1;
  // The version is the leading number of its text (0 when there is none).
  if (UTILS::stringConvertToDouble(version->text()) > 1.0)
    return 1;
  for (const auto& entry : locations->children())
  {
    if (entry->name() != XML_ENTRY)
      continue;
    const std::string name = childText(*entry, XML_FILE);
    const std::string location = childText(*entry, XML_LOCATION);
    if (!name.empty() && !location.empty())
      fileCache_[name] = location;
  }
  return 0;
}
