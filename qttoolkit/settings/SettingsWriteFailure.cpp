#include "qttoolkit/settings/SettingsWriteFailure.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include "core/text/AtomicFileWriter.h"
#include "core/text/RegularFile.h"
#include "core/text/SettingsFileSize.h"

namespace kelQt
{

namespace
{

/// About the bytes the settings take in their file: each key and its value as text, on a line of its own.
size_t writtenSize(const QSettings& settings)
{
  size_t size = 0;
  for (const QString& key : settings.allKeys())
    size += static_cast<size_t>(key.toUtf8().size() + settings.value(key).toString().toUtf8().size()) + 2;
  return size;
}

/// The text that the settings class writes for the settings, in their format: it is had by letting the class write
/// a copy of them into a private folder of its own, which is removed after. False, with `why`, when it could not.
bool settingsText(const QSettings& settings, std::string& text, std::string& why)
{
  const QTemporaryDir folder;
  if (!folder.isValid())
  {
    why = folder.errorString().toStdString();
    return false;
  }
  const QString file = folder.filePath(QStringLiteral("settings.ini"));
  {
    QSettings copy(file, QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
      copy.setValue(key, settings.value(key));
    copy.sync();
    if (copy.status() != QSettings::NoError)
    {
      why = std::strerror(EIO);
      return false;
    }
  }
  // No key at all leaves no copy: the text is then empty.
  if (!QFile::exists(file))
  {
    text.clear();
    return true;
  }
  return kelCore::readRegularFile(QFile::encodeName(file).toStdString(), kelCore::MAX_SETTINGS_FILE_BYTES, text, why);
}

}

bool syncSettings(QSettings& settings, std::string* why)
{
  settings.sync();
  if (settings.status() != QSettings::AccessError)
    return settings.status() == QSettings::NoError;
  const std::string file = QFile::encodeName(settings.fileName()).toStdString();
  std::string text;
  std::string cause;
  if (settingsText(settings, text, cause) && kelCore::AtomicFileWriter().write(file, text, cause))
    return true;
  if (why)
    *why = kelCore::AtomicFileWriter::causeOf(cause, file);
  return false;
}

std::string whySettingsNotWritten(const QSettings& settings)
{
  const std::string file = QFile::encodeName(settings.fileName()).toStdString();
  // Opened without being cut, and without waiting for a reader where it is a pipe.
  const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0)
    ::close(fd);
  else if (errno != ENOENT)
    return std::strerror(errno);
  return kelCore::AtomicFileWriter::whyNotWritableBeside(file, writtenSize(settings));
}

}
