#include "utils/qt/FileLock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <unistd.h>
#include <QFile>
#include <QLockFile>
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileUtils.h"
#include "kelNotify/Notify.h"

namespace UTILS
{

namespace
{

/// About the size of a lock file: a line each for the owner's process id, program name and host name.
constexpr size_t LOCK_FILE_BYTES = 256;

/// The lock file's name as messages show it.
std::string messageName(const QString& lockFileName)
{
  return kelCore::toNativeSeparators(lockFileName.toUtf8().toStdString());
}

/// The folder that holds the lock file; empty for a bare name, which lies in the working folder.
std::string folderOf(const QString& lockFileName)
{
  return std::filesystem::path(QFile::encodeName(lockFileName).toStdString()).parent_path().string();
}

/// Makes the lock file's folder when it is missing, as the settings file's writer would; empty when the folder
/// stands, else why it cannot be made, with the system's reason.
std::string makeFolder(const QString& lockFileName)
{
  const std::string folder = folderOf(lockFileName);
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error) ||
    std::filesystem::create_directories(folder, error))
    return std::string();
  return "its folder " + kelCore::toNativeSeparators(folder) + " cannot be made: " + error.message();
}

/// Why the lock file could not be taken: another process holds it, or the system's reason it cannot be made. The lock
/// class tells no reason, so a file of the lock file's size is tried beside it (a full disk, a quota).
std::string whyNotTaken(const QLockFile& lock, const QString& lockFileName)
{
  if (lock.error() == QLockFile::LockFailedError)
    return "another process holds it";
  const std::string folder = folderOf(lockFileName);
  if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0)
    return "its folder " + kelCore::toNativeSeparators(folder) + " may not be written: " + std::strerror(errno);
  const std::string cause =
    kelCore::AtomicFileWriter::whyNotWritableBeside(QFile::encodeName(lockFileName).toStdString(), LOCK_FILE_BYTES);
  return cause.empty() ? "it cannot be made" : "it cannot be made: " + cause;
}

}

FileLock::FileLock(const QString& suffix)
  : suffix_(suffix)
{
}

FileLock::~FileLock()
{
  unlock();
}

int FileLock::lock(const QString& path, int timeout)
{
  if (path.isEmpty())
    return 1;
  unlock();

  const QString lockFileName = path + suffix_;
  std::string why = makeFolder(lockFileName);
  lock_ = std::make_unique<QLockFile>(lockFileName);
  if (why.empty() && lock_->tryLock(0))
    return 0;
  // Only a lock that another process holds is worth waiting for.
  if (why.empty() && lock_->error() == QLockFile::LockFailedError)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Waiting on locking file " << messageName(lockFileName) << " ...\n";
    if (lock_->tryLock(timeout))
      return 0;
  }
  if (why.empty())
    why = whyNotTaken(*lock_, lockFileName);

  // An owner that holds it is alive (Qt takes over the files of dead owners by itself), so its lock file stays.
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to acquire file lock " << messageName(lockFileName) << ": "
                                               << why << ".\n";
  lock_.reset();
  return 1;
}

int FileLock::unlock()
{
  if (!lock_)
    return 1;
  lock_.reset();
  return 0;
}

int FileLock::removeLock(const QString& lockFilePath, int timeout, std::string* why)
{
  const std::string name = messageName(lockFilePath);
  const auto fail = [&name, why](const std::string& reason) {
    std::cerr << "Unable to acquire settings file lock " << name << ": " << reason << ".\n";
    if (why)
      *why = reason;
    return 1;
  };
  const std::string noFolder = makeFolder(lockFilePath);
  if (!noFolder.empty())
    return fail(noFolder);
  QLockFile lockFile(lockFilePath);
  if (!isValidLock_(lockFile))
  {
    // Qt removes the file only when no process holds it open under its native lock.
    if (!lockFile.removeStaleLockFile())
      return fail("its contents cannot be read, and another process holds it open");
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Removed invalid lock file " << name << "\n";
  }
  if (lockFile.tryLock(0))
    return 0;
  // Only a lock that another process holds is worth waiting for.
  if (lockFile.error() == QLockFile::LockFailedError)
  {
    std::cerr << "Waiting on lock file " << name << " ...\n";
    if (lockFile.tryLock(timeout))
      return 0;
  }
  return fail(whyNotTaken(lockFile, lockFilePath));
}

bool FileLock::isValidLock_(QLockFile& lockFile)
{
  if (lockFile.isLocked())
    return true;
  if (lockFile.tryLock(0))
  {
    lockFile.unlock();
    return true;
  }
  if (lockFile.error() == QLockFile::LockFailedError)
  {
    qint64 pid = 0;
    QString hostName;
    QString appName;
    return lockFile.getLockInfo(&pid, &hostName, &appName);
  }
  return true;
}

}
