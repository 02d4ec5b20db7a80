#include "utils/qt/FileFinder.h"

#include <QFileInfo>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include "core/text/AtomicFileWriter.h"
#include "core/text/CsvReader.h"
#include "core/text/FileUtils.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "utils/FileNameMatching.h"

namespace UTILS
{

namespace
{

const char FF_SYSTEM_CACHE_TAG[] = "SystemCache";
const double FF_CACHE_VERSION = 2.0;
/// Characters that make a cache-file field quoted.
const char BAD_CHARACTERS[] = ",\"";

QString qt(const std::string& text)
{
  return QString::fromStdString(text);
}

std::string trimmed(const std::string& text)
{
  return kelCore::StringUtils::trim(text, kelCore::STR_WHITE_SPACE_CHARS);
}

bool isDirectory(const std::string& path)
{
  return QFileInfo(qt(path)).isDir();
}

/// The field without any leading or trailing double quotes.
std::string withoutQuotes(const std::string& field)
{
  const size_t first = field.find_first_not_of('"');
  if (first == std::string::npos)
    return std::string();
  return field.substr(first, field.find_last_not_of('"') - first + 1);
}

}

FileFinder::FileSearchCache::~FileSearchCache() = default;

void FileFinder::FileSearchCache::addNode(const std::string& directory, const std::string& patterns,
  bool checkHiddenDirectories, uint32_t maximumDepth)
{
  roots_.emplace_back(directory, patterns, checkHiddenDirectories, 0, maximumDepth);
}

std::string FileFinder::FileSearchCache::findFile(const std::string& name, const std::vector<std::string>& skipPaths,
  Callback* callback)
{
  std::string path;
  for (Node& root : roots_)
  {
    if (root.findFile(name, skipPaths, callback, path))
      return std::string();
    if (!path.empty())
      break;
  }
  return path;
}

void FileFinder::FileSearchCache::reset(uint32_t maximumDepth)
{
  for (Node& root : roots_)
    root.reset(maximumDepth);
}

void FileFinder::FileSearchCache::reset(const std::string& directory)
{
  for (Node& root : roots_)
  {
    if (root.directory() == directory)
    {
      root.reset();
      return;
    }
  }
}

void FileFinder::FileSearchCache::clear()
{
  roots_.clear();
}

std::vector<std::string> FileFinder::FileSearchCache::directories() const
{
  std::vector<std::string> directories;
  for (const Node& root : roots_)
    directories.push_back(root.directory());
  return directories;
}

FileFinder::FileFinder(const std::string& searchPath, const std::string& patterns, uint32_t maximumDepth)
  : patterns_(patterns),
    maximumDepth_(maximumDepth)
{
  addSearchPath(searchPath);
}

FileFinder::FileFinder(const std::vector<std::string>* searchPaths, const std::string& patterns, uint32_t maximumDepth)
  : patterns_(patterns),
    maximumDepth_(maximumDepth)
{
  addSearchPath(searchPaths);
}

FileFinder::~FileFinder() = default;

void FileFinder::addSearchPath(const std::string& path)
{
  if (path.empty())
    return;
  const std::string native = kelCore::toNativeSeparators(path);
  if (!isDirectory(native))
    return;
  for (const std::string& held : searchPaths_)
    if (CompareSubstrings(native, held, ignoreCase_))
      return;
  searchPaths_.push_back(native);
  permanentCache_.addNode(native, patterns_, checkHiddenDirectories_, maximumDepth_);
}

void FileFinder::addSearchPath(const std::vector<std::string>* paths)
{
  if (paths != nullptr)
    for (const std::string& path : *paths)
      addSearchPath(path);
}

bool FileFinder::addTemporarySearchPath(const std::string& path, bool clearFirst)
{
  if (clearFirst)
    temporaryCache_.clear();
  if (path.empty())
    return false;
  const std::string native = kelCore::toNativeSeparators(path);
  if (!isDirectory(native))
    return false;
  temporaryCache_.addNode(native, patterns_, checkHiddenDirectories_, maximumDepth_);
  return true;
}

void FileFinder::skipSearchPath(const std::string& path)
{
  if (path.empty())
    return;
  const std::string native = kelCore::toNativeSeparators(path);
  for (const std::string& held : skipPaths_)
    if (CompareSubstrings(native, held, ignoreCase_))
      return;
  skipPaths_.push_back(native);
}

void FileFinder::skipSearchPath(const std::vector<std::string>* paths)
{
  if (paths != nullptr)
    for (const std::string& path : *paths)
      skipSearchPath(path);
}

void FileFinder::resetSearchPath(const std::string& path)
{
  if (path.empty())
    return;
  const std::string native = kelCore::toNativeSeparators(path);
  if (isDirectory(native))
    permanentCache_.reset(native);
}

void FileFinder::setMaximumDepth(uint32_t maximumDepth)
{
  if (maximumDepth == maximumDepth_)
    return;
  maximumDepth_ = maximumDepth;
  permanentCache_.reset(maximumDepth);
  temporaryCache_.reset(maximumDepth);
  clearFileCache();
}

uint32_t FileFinder::getMaximumDepth() const
{
  return maximumDepth_;
}

void FileFinder::setCheckHiddenDirectories(bool check)
{
  checkHiddenDirectories_ = check;
}

bool FileFinder::getCheckHiddenDirectories() const
{
  return checkHiddenDirectories_;
}

void FileFinder::installCallback(Callback* callback)
{
  callback_ = callback;
}

const std::map<std::string, std::string>& FileFinder::fileCache() const
{
  return fileCache_;
}

void FileFinder::clearFileCache()
{
  fileCacheModified_ = !fileCache_.empty();
  fileCache_.clear();
}

void FileFinder::formatForSearch_(const std::string& name, std::string& formatted, std::string& fileName)
{
  formatted = kelCore::toNativeSeparators(trimmed(name));
  fileName = QFileInfo(qt(formatted)).fileName().toStdString();
}

bool FileFinder::isReadableFile_(const std::string& path)
{
  if (path.empty())
    return false;
  const QFileInfo info(qt(path));
  return info.isFile() && info.isReadable();
}

std::string FileFinder::findAsIs_(const std::string& formatted) const
{
  const QFileInfo direct(qt(formatted));
  if (isReadableFile_(direct.canonicalFilePath().toStdString()))
    return direct.absoluteFilePath().toStdString();
  if (formatted.size() > 2 && formatted.compare(0, 2, "..") == 0)
  {
    for (const std::string& root : temporaryCache_.directories())
    {
      const QFileInfo candidate(qt(root + "/" + formatted));
      if (isReadableFile_(candidate.canonicalFilePath().toStdString()))
        return candidate.absoluteFilePath().toStdString();
    }
  }
  return std::string();
}

std::string FileFinder::findRelative_(const std::string& fileName, const std::string& directory) const
{
  // Without a directory there is nothing to be relative to; the name is not tried below the root of the
  // file system.
  const std::string base = trimmed(directory);
  if (base.empty())
    return std::string();
  const QFileInfo candidate(qt(kelCore::toNativeSeparators(base + "/" + fileName)));
  return isReadableFile_(candidate.canonicalFilePath().toStdString()) ? candidate.absoluteFilePath().toStdString()
                                                                     : std::string();
}

std::string FileFinder::findInSystemCache_(const std::string& fileName)
{
  const auto entry = fileCache_.find(fileName);
  if (entry == fileCache_.end())
    return std::string();
  if (isReadableFile_(entry->second))
    return entry->second;
  fileCache_.erase(entry);
  fileCacheModified_ = true;
  return std::string();
}

std::string FileFinder::findOnDisk_(const std::string& fileName)
{
  const std::string found = permanentCache_.findFile(fileName, skipPaths_, callback_);
  if (!found.empty())
  {
    fileCache_[fileName] = found;
    fileCacheModified_ = true;
  }
  return found;
}

std::string FileFinder::findInProvidedSearchPath_(const std::string& fileName, const std::string& directory)
{
  if (directory.empty())
    return std::string();
  // A directory already held as a temporary search path was searched by the temporary step; adding it
  // again would only grow the list with every failing lookup.
  const std::vector<std::string> held = temporaryCache_.directories();
  if (std::find(held.begin(), held.end(), kelCore::toNativeSeparators(directory)) != held.end())
    return std::string();
  if (!addTemporarySearchPath(directory, false))
    return std::string();
  return temporaryCache_.findFile(fileName, skipPaths_, callback_);
}

std::string FileFinder::find(const std::string& name, const std::string& directory, bool reportFailure)
{
  std::string formatted;
  std::string fileName;
  formatForSearch_(name, formatted, fileName);
  if (formatted.empty() || fileName.empty())
  {
    if (reportFailure)
      std::cerr << "Cannot find an empty filename.\n";
    return std::string();
  }
  std::string found = findAsIs_(formatted);
  if (found.empty())
    found = findRelative_(fileName, directory);
  if (found.empty())
    found = temporaryCache_.findFile(fileName, skipPaths_, callback_);
  if (found.empty())
    found = findInSystemCache_(fileName);
  if (found.empty())
    found = findOnDisk_(fileName);
  if (found.empty())
    found = findInProvidedSearchPath_(fileName, directory);
  if (found.empty() && reportFailure)
    std::cerr << "Could not find file: " << formatted << std::endl;
  return found;
}

std::string FileFinder::find(const std::vector<std::string>& names)
{
  std::vector<std::string> fileNames;
  for (const std::string& name : names)
  {
    std::string formatted;
    std::string fileName;
    formatForSearch_(name, formatted, fileName);
    if (formatted.empty() || fileName.empty())
      continue;
    if (const std::string found = findAsIs_(formatted); !found.empty())
      return found;
    fileNames.push_back(fileName);
  }
  for (const std::string& fileName : fileNames)
    if (const std::string found = temporaryCache_.findFile(fileName, skipPaths_, callback_); !found.empty())
      return found;
  for (const std::string& fileName : fileNames)
    if (const std::string found = findInSystemCache_(fileName); !found.empty())
      return found;
  for (const std::string& fileName : fileNames)
    if (const std::string found = findOnDisk_(fileName); !found.empty())
      return found;
  return std::string();
}

std::string FileFinder::wrapFileString_(const std::string& field)
{
  // A field that begins with '#' is quoted too, or the reader would take its line for a comment.
  if (field.find_first_of(BAD_CHARACTERS) == std::string::npos && (field.empty() || field[0] != '#'))
    return field;
  std::string wrapped = "\"";
  for (const char c : field)
  {
    if (c == '\\')
      wrapped += "\\\\";
    else if (c == '"')
      wrapped += "\\\"";
    else if (c == '\n')
      wrapped += "\\0xA";
    else
      wrapped += c;
  }
  return wrapped + "\"";
}

int FileFinder::saveFileCache(const std::string& path, bool force) const
{
  if (!fileCacheModified_ && !force)
    return 0;
  std::ostringstream text;
  text << FF_SYSTEM_CACHE_TAG << "," << kelCore::buildString("", FF_CACHE_VERSION, 5, 2, "", false, 1e15, 1e-15) << "\n";
  for (const auto& entry : fileCache_)
    text << wrapFileString_(entry.first) << "," << wrapFileString_(entry.second) << "\n";
  std::string error;
  return kelCore::AtomicFileWriter().write(path, text.str(), error) ? 0 : 1;
}

int FileFinder::loadFileCache(const std::string& path)
{
  fileCache_.clear();
  fileCacheModified_ = false;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return 1;
  kelCore::CsvReader reader(in);
  std::vector<std::string> fields;
  double version = 0.0;
  if (reader.readLineTrimmed(fields, true) != 0 || fields.size() != 2 || fields[0] != FF_SYSTEM_CACHE_TAG ||
    !kelCore::isValidNumber(fields[1], version, true) || version != FF_CACHE_VERSION)
    return 1;
  for (fields.clear(); reader.readLineTrimmed(fields, true) == 0; fields.clear())
  {
    if (fields.size() != 2)
      continue;
    const std::string key = withoutQuotes(fields[0]);
    const std::string value = withoutQuotes(fields[1]);
    if (!key.empty() && !value.empty())
      fileCache_[key] = value;
  }
  return 0;
}

}
