#include "plugins/common/tempfiles/FUTempFileManager.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <iostream>
#include <unistd.h>
#include "core/time/Calendar.h"
#include "plugins/common/tempfiles/FileRegistry.h"
#include "plugins/common/tempfiles/SafeDelete.h"
#include "utils/files/FileHelpers.h"

namespace UTILS
{

namespace
{
const int LONGEST_LIFETIME_MINUTES = 20160;
const uint32_t FOURTEEN_DAYS = 1209600;
/// How often a taken name is drawn again before giving up.
const int NAME_ATTEMPTS = 100;

uint32_t now32()
{
  return static_cast<uint32_t>(static_cast<int64_t>(kelCore::getSystemTime()));
}

/// Now plus the lifetime (clamped to 0..14 days), as the registry stores it.
uint32_t deleteTime(int minutes)
{
  const int clamped = minutes < 1 ? 0 : (minutes > LONGEST_LIFETIME_MINUTES ? LONGEST_LIFETIME_MINUTES : minutes);
  return static_cast<uint32_t>(static_cast<int64_t>(kelCore::getSystemTime() + clamped * 60.0));
}

/// True when anything stands at the path, a dangling symbolic link included.
bool exists(const FX::FXString& name)
{
  struct stat status;
  return lstat(name.text(), &status) == 0;
}

/// A new entry made by `create` (an exclusive creation that fails with EEXIST when the name is
/// taken) under a fresh name; "" when none could be made.
template <typename Create>
std::string createUnique(const std::string& prefix, Create create)
{
  for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt)
  {
    const std::string name = getTempFileName(prefix, "");
    if (create(name))
      return name;
    if (errno != EEXIST)
      return std::string();
  }
  return std::string();
}

/// A new empty file of mode 0600 that nobody else can have taken.
bool createFile(const std::string& name)
{
  const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  close(fd);
  return true;
}

/// A new directory of mode 0700 that nobody else can have taken.
bool createDirectory(const std::string& name)
{
  return mkdir(name.c_str(), 0700) == 0;
}

/// Whether a clean-up may delete the registered name: a file or folder that a manager made, or an entry
/// below a folder that one made. What else the registry names is never deleted, whatever it says.
bool isOwn(const FX::FXString& name, const std::set<FX::FXString>& made)
{
  if (name.empty() || name[0] != '/')
    return false;
  if (made.count(name) != 0)
    return true;
  for (const FX::FXString& folder : made)
    if (InDirectory(name, folder.text()))
      return true;
  return false;
}
}

FUTempFileManager::FUTempFileManager(bool flushOnDestroy)
  : flushOnDestroy_(flushOnDestroy)
{
  sanityCheck_();
  clean(true);
}

FUTempFileManager::~FUTempFileManager()
{
  if (flushOnDestroy_)
    flushTempFiles();
  clean(true);
}

template <typename Make>
std::string FUTempFileManager::registerNew_(Make make, int minutes)
{
  const uint32_t time = deleteTime(minutes);
  const std::string name = make();
  if (!name.empty())
  {
    FileRegistry().addMade(name.c_str(), time);
    names_.insert(name.c_str());
  }
  return name;
}

std::string FUTempFileManager::getTempName(const std::string& prefix, int minutes)
{
  return registerNew_([&] { return createUnique(prefix, createFile); }, minutes);
}

std::string FUTempFileManager::getTempDirectoryName(const std::string& prefix, int minutes)
{
  return registerNew_([&] { return createUnique(prefix, createDirectory); }, minutes);
}

void FUTempFileManager::registerTempName(const std::string& name, int minutes)
{
  FileRegistry().addFile(name.c_str(), deleteTime(minutes));
  names_.insert(name.c_str());
}

void FUTempFileManager::renewDuration(const FX::FXString& name, int minutes)
{
  if (!InTempDirectory(name))
  {
    std::cout << "Error, temp name not in temp directory\n" << name.text() << std::endl;
    return;
  }
  FileRegistry().addFile(name, deleteTime(minutes));
}

int FUTempFileManager::removeTempFile(const FX::FXString& name)
{
  if (names_.count(name) == 0)
    return 2;
  if (!exists(name))
  {
    FileRegistry().removeFile(name);
    return 2;
  }
  if (!SafeDelete(name))
    return 1;
  names_.erase(name);
  FileRegistry().removeFile(name);
  return 2;
}

void FUTempFileManager::flushTempFiles()
{
  for (const FX::FXString& name : names_)
    if (!exists(name) || SafeDelete(name))
      FileRegistry().removeFile(name);
}

void FUTempFileManager::clean(bool expiredOnly)
{
  FileRegistry registry;
  const std::set<FX::FXString> made = registry.getMade();
  for (const FX::FXString& name : expiredOnly ? registry.getExpired(now32()) : registry.getFiles())
    if (!exists(name) || (isOwn(name, made) && SafeDelete(name)))
      registry.removeFile(name);
}

void FUTempFileManager::sanityCheck_()
{
  FileRegistry registry;
  const std::set<FX::FXString> made = registry.getMade();
  const uint32_t now = now32();
  for (const FX::FXString& name : registry.getFiles())
  {
    const uint32_t time = registry.getDeleteTime(name);
    if (time < now - FOURTEEN_DAYS || time > now + FOURTEEN_DAYS)
    {
      if (isOwn(name, made))
        SafeDelete(name);
      registry.removeFile(name);
    }
  }
}

}
