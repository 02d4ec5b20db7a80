#include "utils/qt/FileLock.h"

#include <iostream>
#include <QLockFile>
#include "core/text/FileUtils.h"
#include "kelNotify/Notify.h"

namespace UTILS
{

namespace
{

/// The lock file's name as messages show it.
std::string messageName(const QString& lockFileName)
{
  return kelCore::toNativeSeparators(lockFileName.toUtf8().toStdString());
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
  lock_ = std::make_unique<QLockFile>(lockFileName);
  if (lock_->tryLock(0))
    return 0;
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Waiting on locking file " << messageName(lockFileName) << " ...\n";
  if (lock_->tryLock(timeout))
    return 0;

  // The owner is alive (Qt takes over the files of dead owners by itself), so its lock file stays.
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to acquire file lock.\n";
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

int FileLock::removeLock(const QString& lockFilePath, int timeout)
{
  const std::string name = messageName(lockFilePath);
  QLockFile lockFile(lockFilePath);
  if (!isValidLock_(lockFile))
  {
    // Qt removes the file only when no process holds it open under its native lock.
    if (!lockFile.removeStaleLockFile())
      return 1;
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Removed invalid lock file " << name << "\n";
  }
  if (lockFile.tryLock(0))
    return 0;
  std::cerr << "Waiting on lock file " << name << " ...\n";
  if (lockFile.tryLock(timeout))
    return 0;
  std::cerr << "Unable to acquire settings file lock.\n";
  return 1;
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
