#include "qttoolkit/settings/SettingsWriteFailure.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include "core/text/AtomicFileWriter.h"
#include "core/text/LockFile.h"
#include "core/text/RegularFile.h"
#include "core/text/SettingsFileSize.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/settings/Settings.h"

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

/// The batch of saves that stands on this thread.
thread_local SettingsSaveBatch* standingBatch = nullptr;

/// Takes the lock of the settings file into `lock`: at once where no other process holds it, else waiting for it
/// until the bound; whether it waited.
bool takeLock(std::optional<kelCore::LockFile>& lock, const std::string& file, const QDeadlineTimer& bound)
{
  lock.emplace(file, 0);
  if (lock->held() || !lock->busy() || bound.hasExpired())
    return false;
  lock.reset();
  lock.emplace(file, static_cast<int>(bound.remainingTime()));
  return true;
}

/// The text of the settings file; empty for a file not made yet. False, with `why`, when it could not be read.
bool fileText(const std::string& file, std::string& text, std::string& why)
{
  struct stat status;
  text.clear();
  return (::stat(file.c_str(), &status) != 0 && errno == ENOENT) ||
    kelCore::readRegularFile(file, kelCore::MAX_SETTINGS_FILE_BYTES, text, why);
}

/// The text of a settings file that held `before` after `change`, in `format`, as the settings class writes it: a
/// copy of the text in a private folder is read by a settings object of its own, which takes the change and writes
/// it back; the folder is removed after. False, with `why`, when the change was not made or the copy not written.
bool changedText(const std::string& before, QSettings::Format format, const SettingsChange& change,
  std::string& after, std::string& why)
{
  const QTemporaryDir folder;
  if (!folder.isValid())
  {
    why = folder.errorString().toStdString();
    return false;
  }
  const QString copyName = folder.filePath(QStringLiteral("settings.ini"));
  QFile copyFile(copyName);
  if (!before.empty() && (!copyFile.open(QIODevice::WriteOnly) ||
                           copyFile.write(before.data(), static_cast<qint64>(before.size())) !=
                             static_cast<qint64>(before.size()) || !copyFile.flush()))
  {
    why = copyFile.errorString().toStdString();
    return false;
  }
  copyFile.close();
  {
    QSettings copy(copyName, format);
    if (!change(copy))
      return false;
    copy.sync();
    if (copy.status() == QSettings::AccessError)
    {
      why = std::strerror(EIO);
      return false;
    }
  }
  // A change that leaves no key leaves no copy: the text is then empty.
  after.clear();
  return !QFile::exists(copyName) ||
    kelCore::readRegularFile(QFile::encodeName(copyName).toStdString(), kelCore::MAX_SETTINGS_FILE_BYTES, after, why);
}

}

bool saveSettings(const QSettings& settings, const SettingsChange& change, std::string* why)
{
  const std::string file = QFile::encodeName(settings.fileName()).toStdString();
  const QSettings::Format format = settings.format();
  std::string cause;
  const auto failed = [why, &file, &cause](const std::string& reason) {
    if (why)
      *why = reason.empty() ? kelCore::AtomicFileWriter::causeOf(cause, file) : reason;
    return false;
  };
  // The new text is made before the lock is taken, so that the lock is held for a read and a write of the file alone.
  // Where another process wrote the file in between, the text is made again from what it holds then; once the wait
  // is over, under the lock, so that the save ends.
  SettingsSaveBatch* const batch = SettingsSaveBatch::standing_();
  const QDeadlineTimer bound = batch ? batch->bound_() : QDeadlineTimer(SETTINGS_LOCK_WAIT);
  std::string before;
  std::string after;
  if (!fileText(file, before, cause) || !changedText(before, format, change, after, cause))
    return failed({});
  // A change the file holds already is no write: the file stays as it is, also one the user may not write.
  if (after == before)
    return true;
  // A file the user may not write is left as it is, though its folder would take a new one.
  if (!settings.isWritable())
    return failed(whySettingsNotWritten(settings));
  while (true)
  {
    {
      std::optional<kelCore::LockFile> lock;
      QElapsedTimer taking;
      taking.start();
      if (takeLock(lock, file, bound) && batch)
        batch->waited_(taking.elapsed(), !lock->held());
      if (!lock->held())
        return failed(lock->error());
      std::string now;
      if (!fileText(file, now, cause))
        return failed({});
      if (now != before && bound.hasExpired())
      {
        before = now;
        if (!changedText(before, format, change, after, cause))
          return failed({});
      }
      if (now == before)
        return after == before || kelCore::AtomicFileWriter(*lock).write(file, after, cause) || failed({});
      before = now;
    }
    if (!changedText(before, format, change, after, cause))
      return failed({});
  }
}

bool saveSettingsOrWarn(const QSettings& settings, const SettingsChange& change)
{
  std::string cause;
  if (saveSettings(settings, change, &cause))
    return true;
  const std::string warning =
    "Could not write settings file " + settings.fileName().toStdString() + (cause.empty() ? "" : ": " + cause);
  if (SettingsSaveBatch::standing_())
    std::cerr << warning << std::endl;
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << warning << std::endl;
  return false;
}

bool saveValueOrWarn(const Settings& settings, const QString& name)
{
  const QString file = settings.fileName();
  if (file.isEmpty())
    return true;
  const QVariant value = settings.value(name);
  return saveSettingsOrWarn(QSettings(file, QSettings::IniFormat), [&name, &value](QSettings& stored) {
    stored.setValue(name, value);
    return true;
  });
}

SettingsSaveBatch::SettingsSaveBatch(int waitMilliseconds)
  : left_(waitMilliseconds), outer_(standingBatch)
{
  standingBatch = this;
}

SettingsSaveBatch::~SettingsSaveBatch()
{
  standingBatch = outer_;
}

SettingsSaveBatch* SettingsSaveBatch::standing_()
{
  return standingBatch;
}

QDeadlineTimer SettingsSaveBatch::bound_() const
{
  return QDeadlineTimer(left_);
}

void SettingsSaveBatch::waited_(qint64 milliseconds, bool outlasted)
{
  ++waits_;
  left_ = outlasted ? 0 : std::max<qint64>(0, left_ - milliseconds);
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
