/*
 * Extracts an archive through a single open handle. unzipAll first lists the names, then walks the
 * same handle again so that each name and its member stay in step; a name that passes the writes
 * test gets its folder and is filled by copyOpenMember. Paths gather in a local list and reach the
 * caller only on success. No lock guards the settings and callbacks that unzipAll reads, so they
 * are settled before an extraction runs.
 */
#include "plugins/common/zip/Unzipper.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include "plugins/common/zip/ZipFileUtils.h"
#include "plugins/common/zip/izipfile.h"
#include "utils/files/FileHelpers.h"

namespace UTILS
{

namespace
{

void setError(std::string* error, const std::string& text)
{
  if (error)
    *error = text;
}

}

Unzipper::Unzipper(const std::string& outputDirectory)
  : outputDirectory_(outputDirectory)
{
}

Unzipper::~Unzipper() = default;

void Unzipper::setOutputDirectory(const std::string& directory)
{
  outputDirectory_ = directory;
}

std::string Unzipper::outputDirectory() const
{
  return outputDirectory_;
}

void Unzipper::setRefuseRootedNames(bool refuse)
{
  refuseRootedNames_ = refuse;
}

// The rooted test counts only when it was asked for: by default "/a" passes and, below an output
// directory "out", becomes "out//a".
bool Unzipper::writes(const std::string& name) const
{
  return !hasParentDirectoryComponent(name) && !hasControlCharacter(name) && !(refuseRootedNames_ && isRootedName(name));
}

int Unzipper::getFilenames(const std::string& archive, std::vector<std::string>& names) const
{
  // Tested apart from the listing, because an empty list alone would not tell a file that is no
  // archive from an archive without members.
  if (!isZipFile(archive))
    return -1;
  names = listFilesInZip(archive);
  return 0;
}

int Unzipper::unzipAll(const std::string& archive, std::vector<std::string>& written, const std::atomic<bool>* cancel,
                       std::string* error) const
{
  // The archive is opened once and walked: opening it and looking each member up by name would cost the whole
  // archive's directory for every member.
  zip::izipfile file(archive);
  if (!file.isOk())
  {
    setError(error, "Zip file \"" + archive + "\" not valid");
    return FAILED;
  }
  if (!fileIsDirectory(outputDirectory_) && makePath(outputDirectory_) != 0)
  {
    setError(error, "Could not create the folder \"" + outputDirectory_ + "\"");
    return FAILED;
  }
  // The listing moves the handle through the members, so the copying walk has to go back to the
  // first one.
  const std::vector<std::string> names = listFilesInZip(file);
  const int total = static_cast<int>(names.size());
  int done = 0;
  std::vector<std::string> paths;
  // A second walk of the handle stands on each listed member in turn; once a step fails, no later member is copied.
  bool walking = unzGoToFirstFile(file.handle()) == UNZ_OK;
  for (const std::string& name : names)
  {
    // Stopping here leaves the files extracted so far on disk, while the caller's list keeps its
    // old content.
    if (cancel && *cancel)
      return CANCELED;
    if (writes(name))
    {
      const std::string path = outputDirectory_ + "/" + name;
      std::string directory = path;
      std::replace(directory.begin(), directory.end(), '\\', '/');
      // The "/" joined in above means that rfind finds one: with "out", the name "a/b.txt" gives
      // "out/a", and "dir/" gives "out/dir".
      directory.erase(directory.rfind('/'));
      if (!fileIsDirectory(directory) && makePath(directory) != 0)
      {
        setError(error, "Could not create the folder \"" + directory + "\" for \"" + name + "\" of zip file \"" + archive + "\"");
        return FAILED;
      }
      // A directory member ("dir/") is its folder, made above.
      if (name.empty() || name.back() != '/')
      {
        // Starts as a failure, so that an output that does not open, a walk that has stopped and a
        // member that does not open all end in the error below.
        ZipCopyResult copied = ZipCopyResult::FAILED;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const bool opened = out.is_open();
        if (opened && walking && file.openCurrentInZip())
          copied = copyOpenMember(file, out, cancel);
        // Closing flushes the last buffered bytes, so a full disk may show only now; the stream is
        // therefore tested after it.
        out.close();
        if (copied == ZipCopyResult::COPIED && !out)
          copied = ZipCopyResult::FAILED;
        // EMPTY passes, since opening the output has already made the empty file.
        if (copied == ZipCopyResult::FAILED || copied == ZipCopyResult::CANCELED)
        {
          // Only a file this run opened is a partial one; what stands at a path
          // that did not open (a folder, say) is not the extraction's to delete.
          if (opened)
            std::remove(path.c_str());
          if (copied == ZipCopyResult::CANCELED)
            return CANCELED;
          setError(error, "Could not extract \"" + name + "\" of zip file \"" + archive + "\" into \"" + path + "\"");
          return FAILED;
        }
      }
      paths.push_back(path);
    }
    // Members left out count too, so done reaches total at the last name.
    fireExtractionUpdate_(++done, total);
    walking = walking && unzGoToNextFile(file.handle()) == UNZ_OK;
  }
  written = paths;
  fireExtractionFinished_();
  return EXTRACTED;
}

void Unzipper::registerProgressCallback(const std::shared_ptr<UnzipProgressCallback>& callback)
{
  if (callback && std::find(callbacks_.begin(), callbacks_.end(), callback) == callbacks_.end())
    callbacks_.push_back(callback);
}

void Unzipper::unregisterProgressCallback(const std::shared_ptr<UnzipProgressCallback>& callback)
{
  callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), callback), callbacks_.end());
}

bool Unzipper::allowCallbacks() const
{
  return allowCallbacks_;
}

void Unzipper::setAllowCallbacks(bool allow)
{
  allowCallbacks_ = allow;
}

void Unzipper::fireExtractionUpdate_(int done, int total) const
{
  // A callback must not register or unregister callbacks from here, as that would change the list
  // under the loop.
  if (allowCallbacks_)
    for (const auto& callback : callbacks_)
      callback->extractionUpdate(done, total);
}

void Unzipper::fireExtractionFinished_() const
{
  if (allowCallbacks_)
    for (const auto& callback : callbacks_)
      callback->extractionFinished();
}

}
