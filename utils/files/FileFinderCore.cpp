/*
 * Turns a file name into a path by trying a fixed series of sources and stopping at the first that
 * answers: the name as given, the caller's directory, the temporary search roots, the cache of
 * earlier finds, the permanent roots, and last the caller's directory as a new temporary root. The
 * searching itself is done by two FileSearchRoots objects, which get the patterns, the depth and
 * the hidden-directory setting when a path is added. The cache maps bare file names to paths and
 * is filled by finds in the permanent roots or from a saved file. A flag records whether it has
 * changed, which decides if a save is needed.
 */
#include "utils/files/FileFinderCore.h"

#include <algorithm>
#include <iostream>
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileUtils.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "utils/files/FileNameMatching.h"

namespace UTILS
{

namespace
{

std::string trimmedForSearch(const std::string& text)
{
  return kelCore::StringUtils::trim(text, kelCore::STR_WHITE_SPACE_CHARS);
}

}

// Takes ownership of both root sets. The methods use them without a null check, so both have to be
// given.
FileFinderCore::FileFinderCore(std::unique_ptr<FileSearchRoots> permanent, std::unique_ptr<FileSearchRoots> temporary,
  const std::string& patterns, uint32_t maximumDepth)
  : patterns_(patterns),
    permanent_(std::move(permanent)),
    temporary_(std::move(temporary)),
    maximumDepth_(maximumDepth)
{
}

FileFinderCore::~FileFinderCore() = default;

// Adds a permanent root. An empty path, one that is no directory and one already held are passed
// over without a message.
void FileFinderCore::addSearchPath(const std::string& path)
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
  // The root gets the hidden-directory setting and depth of this moment. A later setMaximumDepth()
  // is passed on to it, a later setCheckHiddenDirectories() is not.
  permanent_->addNode(native, patterns_, checkHiddenDirectories_, maximumDepth_);
}

void FileFinderCore::addSearchPath(const std::vector<std::string>* paths)
{
  if (paths != nullptr)
    for (const std::string& path : *paths)
      addSearchPath(path);
}

// True only if the directory was added. Unlike addSearchPath(), it does not look for a path
// already held.
bool FileFinderCore::addTemporarySearchPath(const std::string& path, bool clearFirst)
{
  // Clearing comes before the path is checked, so an empty path with `clearFirst` empties the
  // temporary roots and answers false.
  if (clearFirst)
    temporary_->clear();
  if (path.empty())
    return false;
  const std::string native = kelCore::toNativeSeparators(path);
  if (!isDirectory(native))
    return false;
  temporary_->addNode(native, patterns_, checkHiddenDirectories_, maximumDepth_);
  return true;
}

// Unlike a search path, a path to skip need not exist yet. The list goes along with every
// findFile() call, so a new entry counts from the next search on.
void FileFinderCore::skipSearchPath(const std::string& path)
{
  if (path.empty())
    return;
  const std::string native = kelCore::toNativeSeparators(path);
  for (const std::string& held : skipPaths_)
    if (CompareSubstrings(native, held, ignoreCase_))
      return;
  skipPaths_.push_back(native);
}

void FileFinderCore::skipSearchPath(const std::vector<std::string>* paths)
{
  if (paths != nullptr)
    for (const std::string& path : *paths)
      skipSearchPath(path);
}

// Resets the permanent roots for this directory; the temporary ones and the file cache stay as
// they are.
void FileFinderCore::resetSearchPath(const std::string& path)
{
  if (path.empty())
    return;
  const std::string native = kelCore::toNativeSeparators(path);
  if (isDirectory(native))
    permanent_->reset(native);
}

void FileFinderCore::setMaximumDepth(uint32_t maximumDepth)
{
  // The same depth again returns early, which spares the cache and the roots a needless reset.
  if (maximumDepth == maximumDepth_)
    return;
  maximumDepth_ = maximumDepth;
  permanent_->reset(maximumDepth);
  temporary_->reset(maximumDepth);
  // The cached paths were found under the old depth and might not be found under the new one.
  clearFileCache();
}

uint32_t FileFinderCore::getMaximumDepth() const
{
  return maximumDepth_;
}

void FileFinderCore::setCheckHiddenDirectories(bool check)
{
  checkHiddenDirectories_ = check;
}

bool FileFinderCore::getCheckHiddenDirectories() const
{
  return checkHiddenDirectories_;
}

// The pointer is kept and handed to every later findFile() call, so the callback has to live as
// long as searches are made.
void FileFinderCore::installCallback(FileFinderCallback* callback)
{
  callback_ = callback;
}

const std::map<std::string, std::string>& FileFinderCore::fileCache() const
{
  return fileCache_;
}

void FileFinderCore::clearFileCache()
{
  // The flag is taken before the map is emptied; afterwards the test would give false every time.
  fileCacheModified_ = !fileCache_.empty();
  fileCache_.clear();
}

bool FileFinderCore::fileCacheModified() const
{
  return fileCacheModified_;
}

void FileFinderCore::formatForSearch_(const std::string& name, std::string& formatted, std::string& fileName)
{
  formatted = kelCore::toNativeSeparators(trimmedForSearch(name));
  // "maps/a.dat" gives "a.dat". Without a slash rfind() gives npos, and npos + 1 wraps to 0, so
  // the whole name is taken. A name ending in a slash gives an empty file name, which both find()
  // methods turn away.
  fileName = formatted.substr(formatted.rfind('/') + 1);
}

std::string FileFinderCore::findAsIs_(const std::string& formatted) const
{
  const FileSearchStyle& style = permanent_->style();
  if (const std::string found = style.directFile(formatted); !found.empty())
    return found;
  // A name such as "../a.dat" is also tried from each temporary root: with the root "/data/x" as
  // "/data/x/../a.dat". The permanent roots are not tried this way, and ".." alone is too short.
  if (formatted.size() > 2 && formatted.compare(0, 2, "..") == 0)
  {
    for (const std::string& root : temporary_->directories())
      if (const std::string found = style.directFile(root + "/" + formatted); !found.empty())
        return found;
  }
  return std::string();
}

std::string FileFinderCore::findRelative_(const std::string& fileName, const std::string& directory) const
{
  // Without a directory there is nothing to be relative to; the name is not tried below the root of the
  // file system.
  const std::string base = trimmedForSearch(directory);
  if (base.empty())
    return std::string();
  // Only the bare file name is joined to the directory: "maps/a.dat" with "/d" is looked for as
  // "/d/a.dat".
  return permanent_->style().directFile(kelCore::toNativeSeparators(base + "/" + fileName));
}

std::string FileFinderCore::findInSystemCache_(const std::string& fileName)
{
  const auto entry = fileCache_.find(fileName);
  if (entry == fileCache_.end())
    return std::string();
  if (isReadableFile(entry->second))
    return entry->second;
  // The file is gone or unreadable, so the entry is dropped and marked as a change; the caller
  // then goes on to the disk, which may enter a new path under the same name.
  fileCache_.erase(entry);
  fileCacheModified_ = true;
  return std::string();
}

std::string FileFinderCore::findOnDisk_(const std::string& fileName)
{
  const std::string found = permanent_->findFile(fileName, skipPaths_, callback_);
  if (!found.empty())
  {
    // The key is the bare file name, so later lookups of "maps/a.dat" and "old/a.dat" share this
    // one entry. Finds in temporary roots are not entered, as those roots may be cleared.
    fileCache_[fileName] = found;
    fileCacheModified_ = true;
  }
  return found;
}

std::string FileFinderCore::findInProvidedSearchPath_(const std::string& fileName, const std::string& directory)
{
  if (directory.empty())
    return std::string();
  // A directory already held as a temporary search path was searched by the temporary step; adding it
  // again would only grow the list with every failing lookup.
  const std::vector<std::string> held = temporary_->directories();
  if (std::find(held.begin(), held.end(), kelCore::toNativeSeparators(directory)) != held.end())
    return std::string();
  // The directory is added without clearing and stays, so later lookups search it in their
  // temporary step already.
  if (!addTemporarySearchPath(directory, false))
    return std::string();
  return temporary_->findFile(fileName, skipPaths_, callback_);
}

std::string FileFinderCore::find(const std::string& name, const std::string& directory, bool reportFailure)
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
  // The temporary roots come before the cache, so a file in one of them wins over an earlier find
  // of the same name elsewhere.
  if (found.empty())
    found = temporary_->findFile(fileName, skipPaths_, callback_);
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

// Takes each source for all names before going to the next source. With "a" only on disk and "b"
// in a temporary root, "b" is found although "a" comes first; within one source the order of the
// names decides. Blank names are passed over, and a failure gives an empty string without a
// message.
std::string FileFinderCore::find(const std::vector<std::string>& names)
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
    if (const std::string found = temporary_->findFile(fileName, skipPaths_, callback_); !found.empty())
      return found;
  for (const std::string& fileName : fileNames)
    if (const std::string found = findInSystemCache_(fileName); !found.empty())
      return found;
  for (const std::string& fileName : fileNames)
    if (const std::string found = findOnDisk_(fileName); !found.empty())
      return found;
  return std::string();
}

FileFinderCore::CacheSave FileFinderCore::saveFileCache(const std::string& path, bool force,
  const CacheWriter& writer) const
{
  // An unchanged cache is not written unless forced. The flag is left as it is by a save, so a
  // later call writes again.
  if (!fileCacheModified_ && !force)
    return CacheSave::UNNEEDED;
  std::string error;
  // The writer's error text goes no further; the caller learns only that the save failed.
  return kelCore::AtomicFileWriter().write(path, writer(fileCache_), error) ? CacheSave::WRITTEN : CacheSave::FAILED;
}

bool FileFinderCore::loadFileCache(const std::string& path, const CacheReader& reader)
{
  fileCache_.clear();
  // What is loaded matches the file, so it counts as unmodified until a search or a clearing
  // changes it.
  fileCacheModified_ = false;
  // The cache is a file of the home; what is no regular file there (a FIFO would hold the start) is no cache.
  kelCore::RegularFileStream in(path);
  if (in && reader(in, fileCache_))
    return true;
  // A reader that fails halfway may already have put entries in; they are dropped so that no
  // partial cache is used. Paths that were loaded are checked only when findInSystemCache_() looks
  // them up.
  fileCache_.clear();
  return false;
}

}
