#include "utils/files/FoxSettingsFile.h"

#include <cerrno>
#include <cstring>
#include <fx.h>
#include <sys/mman.h>
#include <unistd.h>
#include "core/text/AtomicFileWriter.h"
#include "core/text/RegularFile.h"
#include "core/text/SettingsFileSize.h"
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
  if (kelCore::isMissing(filename))
    return true;
  // The settings class says nothing of a file it cannot open, and reads any size: the file is read first with the
  // bound, as a regular file, to learn why it cannot be read; the class then reads it by its name, so that its
  // complaints name the file and the line.
  std::string bytes;
  std::string error;
  if (kelCore::readRegularFile(filename, kelCore::MAX_SETTINGS_FILE_BYTES, bytes, error))
  {
    if (settings.parseFile(FX::FXString(filename.c_str()), true))
      return true;
    error = std::strerror(errno);
  }
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Settings file could not be read (" << error << "): " << filename
                                               << std::endl;
  return false;
}

bool writeSettingsFile(FX::FXSettings& settings, const std::string& filename, std::string* cause)
{
  std::string text;
  if (!unparsedText(settings, text))
    return false;
  std::string error;
  if (kelCore::AtomicFileWriter().write(filename, text, error))
    return true;
  if (cause)
    *cause = kelCore::AtomicFileWriter::causeOf(error, filename);
  return false;
}

}
