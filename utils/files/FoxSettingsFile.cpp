#include "utils/files/FoxSettingsFile.h"

#include <cerrno>
#include <fx.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include "core/text/AtomicFileWriter.h"
#include "kelNotify/Notify.h"

namespace UTILS
{

namespace
{

/// The text the settings class writes for the marked entries. It is written into a file held in
/// memory, as the class does not check its own writes; the disk is written by the atomic writer.
bool unparsedText(FX::FXSettings& settings, std::string& text)
{
  const int fd = ::memfd_create("settings", MFD_CLOEXEC);
  if (fd < 0)
    return false;
  const std::string name = "/proc/self/fd/" + std::to_string(fd);
  bool read = settings.unparseFile(FX::FXString(name.c_str())) && ::lseek(fd, 0, SEEK_SET) == 0;
  text.clear();
  char buffer[4096];
  ssize_t got = 0;
  while (read && (got = ::read(fd, buffer, sizeof(buffer))) > 0)
    text.append(buffer, static_cast<size_t>(got));
  ::close(fd);
  return read && got == 0;
}

}

bool isSettingsKey(const std::string& key)
{
  return !key.empty();
}

bool readSettingsFile(FX::FXSettings& settings, const std::string& filename)
{
  struct stat status;
  if (stat(filename.c_str(), &status) != 0)
    return errno == ENOENT;
  if (!S_ISREG(status.st_mode))
    return false;
  if (static_cast<uintmax_t>(status.st_size) > MAX_SETTINGS_FILE_SIZE)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR)
        << "Settings file too large to read (" << status.st_size << " bytes, at most " << MAX_SETTINGS_FILE_SIZE
        << "): " << filename << std::endl;
    return false;
  }
  return settings.parseFile(FX::FXString(filename.c_str()), true);
}

bool writeSettingsFile(FX::FXSettings& settings, const std::string& filename)
{
  std::string text;
  std::string error;
  return unparsedText(settings, text) && kelCore::AtomicFileWriter().write(filename, text, error);
}

}
