#include "plugins/common/tempfiles/FileRegistry.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include "kelNotify/Notify.h"
#include "utils/files/FoxSettingsFile.h"

namespace
{
const char SECTION[] = "Files";

/// Holds a lock on a file beside the registry for as long as it lives; without a lock file
/// (an unwritable home) it holds nothing, and writes fail anyway.
class RegistryLock
{
public:
  RegistryLock(const FX::FXString& registry, int operation)
    : fd_(open((registry + ".lock").text(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
  {
    if (fd_ >= 0)
      flock(fd_, operation);
  }
  ~RegistryLock()
  {
    if (fd_ >= 0)
      close(fd_);
  }
  RegistryLock(const RegistryLock&) = delete;
  RegistryLock& operator=(const RegistryLock&) = delete;

private:
  int fd_;
};

std::set<FX::FXString> keys(FX::FXSettings& settings)
{
  std::set<FX::FXString> names;
  FX::FXStringDict* section = settings.find(SECTION);
  if (section == nullptr)
    return names;
  for (FX::FXint pos = section->first(); pos < section->size(); pos = section->next(pos))
  {
    const FX::FXchar* key = section->key(pos);
    if (key != nullptr && *key != '\0')
      names.insert(key);
  }
  return names;
}
}

FileRegistry::FileRegistry()
{
  const char* home = std::getenv("ORVANE_HOME");
  path_ = home == nullptr ? "" : home;
  struct stat status;
  if (!path_.empty() && stat(path_.text(), &status) != 0)
    mkdir(path_.text(), 0777);
  path_ += "/.tempfileregistry";
}

void FileRegistry::parseFile_(FX::FXSettings& settings) const
{
  UTILS::readSettingsFile(settings, path_.text());
}

void FileRegistry::write_(FX::FXSettings& settings) const
{
  if (!UTILS::writeSettingsFile(settings, path_.text()) && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to write file: " << path_.text() << std::endl;
}

template <typename Change>
void FileRegistry::update_(Change change)
{
  const RegistryLock lock(path_, LOCK_EX);
  FX::FXSettings settings;
  parseFile_(settings);
  change(settings);
  write_(settings);
}

void FileRegistry::addFile(const FX::FXString& name, unsigned int deleteTime)
{
  if (name.empty() || FX::FXString(name).trim().empty())
    return;
  update_([&](FX::FXSettings& settings) { settings.writeUnsignedEntry(SECTION, name.text(), deleteTime); });
}

void FileRegistry::removeFile(const FX::FXString& name)
{
  if (name.empty())
    return;
  update_([&](FX::FXSettings& settings) { settings.deleteEntry(SECTION, name.text()); });
}

unsigned int FileRegistry::getDeleteTime(const FX::FXString& name) const
{
  if (name.empty())
    return 0;
  const RegistryLock lock(path_, LOCK_SH);
  FX::FXSettings settings;
  parseFile_(settings);
  return settings.readUnsignedEntry(SECTION, name.text(), 0);
}

std::set<FX::FXString> FileRegistry::getExpired(unsigned int now) const
{
  const RegistryLock lock(path_, LOCK_SH);
  FX::FXSettings settings;
  parseFile_(settings);
  std::set<FX::FXString> expired;
  for (const FX::FXString& name : keys(settings))
    if (now > settings.readUnsignedEntry(SECTION, name.text(), now))
      expired.insert(name);
  return expired;
}

std::set<FX::FXString> FileRegistry::getFiles() const
{
  const RegistryLock lock(path_, LOCK_SH);
  FX::FXSettings settings;
  parseFile_(settings);
  return keys(settings);
}
