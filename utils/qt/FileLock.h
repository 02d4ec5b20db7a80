#pragma once

#include <memory>
#include <string>
#include <QString>

class QLockFile;

namespace UTILS
{

/**
 * Guards a file that several processes write, in practice the settings
 * file, with a lock file beside it named after the file and a suffix. The
 * lock file holds the owner's process id, host and application name; Qt
 * takes over a lock file whose owner has died. Taking the lock tries once
 * at once, then once more waiting up to a time-out. Results are 0 for
 * success and 1 for failure; nothing throws. The lock excludes other
 * processes, not other threads of this one.
 */
class FileLock
{
public:
  /// The suffix appended to every guarded path; nothing is held.
  explicit FileLock(const QString& suffix);
  /// Releases a held lock.
  virtual ~FileLock();

  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  /// Releases any held lock and takes the lock file path + suffix, making its folder when it is missing, and waiting
  /// up to `timeout` ms after a first try that found it held by another process; 0 when held afterwards, else 1
  /// and an error that names the lock file and why. An empty path returns 1 and keeps what is held.
  int lock(const QString& path, int timeout);
  /// Releases the held lock, deleting its lock file; 1 when nothing was held.
  int unlock();

  /// At start-up: removes the lock file when another owner holds it but its contents cannot be read, then
  /// checks that the lock can be taken (making its folder when it is missing, and waiting up to `timeout` ms
  /// while another process holds it) and releases it again; 0 when it could be taken. Else 1, with a line on
  /// standard error that names the lock file and why, and the reason in `why` when given ("its folder … cannot
  /// be made: Permission denied", "another process holds it", …). The path names the lock file itself.
  static int removeLock(const QString& lockFilePath, int timeout, std::string* why = nullptr);

private:
  /// Whether an existing lock file is sound: held by this object, free, held with readable contents, or not
  /// lockable for a reason other than another owner.
  static bool isValidLock_(QLockFile& lockFile);

  const QString suffix_;
  std::unique_ptr<QLockFile> lock_;
};

}
