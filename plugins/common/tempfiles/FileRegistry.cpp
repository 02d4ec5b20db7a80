#include "plugins/common/tempfiles/FileRegistry.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include "kelNotify/Notify.h"
#include "utils/files/FoxSettingsFile.h"

namespace
{
/// The files and folders that a manager made itself.
const char MADE[] = "Made";
/// The paths that a manager's callers registered.
const char REGISTERED[] = "Registered";
/// The entries of older versions, keyed by the paths unescaped; read as registered.
const char LEGACY[] = "Files";
/// The sections, in the order that a name is looked up in.
const char* const SECTIONS[] = {MADE, REGISTERED, LEGACY};

const char HEX_DIGITS[] = "0123456789ABCDEF";

/// Whether the byte stands for itself in a key: a printable ASCII character that means nothing to the
/// settings reader, and not the escape's own "%".
bool keptInKey(unsigned char c)
{
  return c > ' ' && c < 0x7f && std::strchr("%=[]#;\"\\", c) == nullptr;
}

/// The key that stores the path in an escaped section.
std::string escaped(const FX::FXString& name)
{
  std::string key;
  for (FX::FXint i = 0; i < name.length(); ++i)
  {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (keptInKey(c))
      key += static_cast<char>(c);
    else
      key.append({'%', HEX_DIGITS[c >> 4], HEX_DIGITS[c & 15]});
  }
  return key;
}

/// The path that a key of an escaped section stores; false for a key that `escaped` does not make, which
/// stores no path.
bool unescaped(const std::string& key, FX::FXString& name)
{
  std::string path;
  for (size_t at = 0; at < key.size(); ++at)
  {
    if (key[at] != '%')
    {
      path += key[at];
      continue;
    }
    const char* high = at + 1 < key.size() ? std::strchr(HEX_DIGITS, key[at + 1]) : nullptr;
    const char* low = at + 2 < key.size() ? std::strchr(HEX_DIGITS, key[at + 2]) : nullptr;
    if (high == nullptr || low == nullptr || *high == '\0' || *low == '\0')
      return false;
    path += static_cast<char>((high - HEX_DIGITS) * 16 + (low - HEX_DIGITS));
    at += 2;
  }
  if (path.find('\0') != std::string::npos || escaped(path.c_str()) != key)
    return false;
  name = path.c_str();
  return true;
}

/// The key of the name in the section.
std::string keyOf(const FX::FXString& name, const char* section)
{
  return section == LEGACY ? std::string(name.text()) : escaped(name);
}

/// The section that holds the name; null when none does.
const char* sectionOf(FX::FXSettings& settings, const FX::FXString& name)
{
  for (const char* section : SECTIONS)
    if (settings.existingEntry(section, keyOf(name, section).c_str()))
      return section;
  return nullptr;
}

/// The names that the section stores, each with its key.
std::vector<std::pair<FX::FXString, std::string>> entries(FX::FXSettings& settings, const char* section)
{
  std::vector<std::pair<FX::FXString, std::string>> found;
  FX::FXStringDict* dictionary = settings.find(section);
  if (dictionary == nullptr)
    return found;
  for (FX::FXint pos = dictionary->first(); pos < dictionary->size(); pos = dictionary->next(pos))
  {
    const FX::FXchar* key = dictionary->key(pos);
    FX::FXString name;
    if (key == nullptr || *key == '\0')
      continue;
    if (section == LEGACY)
      found.emplace_back(key, key);
    else if (unescaped(key, name))
      found.emplace_back(name, key);
  }
  return found;
}

/// Whether the name can be stored: not blank, and short enough for the reader's line.
bool storable(const FX::FXString& name)
{
  return !name.empty() && !FX::FXString(name).trim().empty() &&
    escaped(name).size() <= static_cast<size_t>(FileRegistry::PATH_KEY_LIMIT);
}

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

bool FileRegistry::parseFile_(FX::FXSettings& settings) const
{
  return UTILS::readSettingsFile(settings, path_.text());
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
  if (!parseFile_(settings))
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR)
        << "Temporary-file registry left unchanged, as it could not be read: " << path_.text() << "; remove "
        << path_.text() << " so that temporary files are registered and cleaned again" << std::endl;
    return;
  }
  change(settings);
  write_(settings);
}

void FileRegistry::addFile(const FX::FXString& name, unsigned int deleteTime)
{
  if (!storable(name))
    return;
  update_([&](FX::FXSettings& settings) {
    const char* section = sectionOf(settings, name) == MADE ? MADE : REGISTERED;
    settings.deleteEntry(LEGACY, name.text());
    settings.writeUnsignedEntry(section, escaped(name).c_str(), deleteTime);
  });
}

void FileRegistry::addMade(const FX::FXString& name, unsigned int deleteTime)
{
  if (!storable(name))
    return;
  update_([&](FX::FXSettings& settings) {
    settings.deleteEntry(LEGACY, name.text());
    settings.deleteEntry(REGISTERED, escaped(name).c_str());
    settings.writeUnsignedEntry(MADE, escaped(name).c_str(), deleteTime);
  });
}

void FileRegistry::removeFile(const FX::FXString& name)
{
  if (name.empty())
    return;
  update_([&](FX::FXSettings& settings) {
    for (const char* section : SECTIONS)
      settings.deleteEntry(section, keyOf(name, section).c_str());
  });
}

unsigned int FileRegistry::getDeleteTime(const FX::FXString& name) const
{
  if (name.empty())
    return 0;
  const RegistryLock lock(path_, LOCK_SH);
  FX::FXSettings settings;
  parseFile_(settings);
  const char* section = sectionOf(settings, name);
  return section == nullptr ? 0 : settings.readUnsignedEntry(section, keyOf(name, section).c_str(), 0);
}

std::set<FX::FXString> FileRegistry::getExpired(unsigned int now) const
{
  const RegistryLock lock(path_, LOCK_SH);
  FX::FXSettings settings;
  parseFile_(settings);
  std::set<FX::FXString> expired;
  for (const char* section : SECTIONS)
    for (const auto& entry : entries(settings, section))
      if (now > settings.readUnsignedEntry(section, entry.second.c_str(), now))
        expired.insert(entry.first);
  return expired;
}

std::set<FX::FXString> FileRegistry::getFiles() const
{
  const RegistryLock lock(path_, LOCK_SH);
  FX::FXSettings settings;
  parseFile_(settings);
  std::set<FX::FXString> names;
  for (const char* section : SECTIONS)
    for (const auto& entry : entries(settings, section))
      names.insert(entry.first);
  return names;
}

std::set<FX::FXString> FileRegistry::getMade() const
{
  const RegistryLock lock(path_, LOCK_SH);
  FX::FXSettings settings;
  parseFile_(settings);
  std::set<FX::FXString> names;
  for (const auto& entry : entries(settings, MADE))
    names.insert(entry.first);
  return names;
}
