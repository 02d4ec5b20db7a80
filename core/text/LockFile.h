#pragma once

#include <string>

namespace kelCore
{

/**
 * A lock on a file that several processes write, taken as Qt's settings writers take theirs, so that each excludes
 * the other: a lock file named after the file with ".lock" added, made new by the process that takes the lock, holding
 * its process id, its program's name and its host's name on a line each, and removed when the lock is released. A
 * lock file whose owner on this host has ended, or whose process id now runs another program, is stale and is taken
 * over; so is one whose contents cannot be read once it is older than half a minute. Taking the lock waits while
 * another process holds it, up to a bound. The lock excludes other threads of this process as well.
 */
class LockFile
{
public:
  /// Takes the lock of `path`, waiting up to `waitMilliseconds` while another holds it.
  LockFile(const std::string& path, int waitMilliseconds);
  /// Releases the lock, removing the lock file, when it is held.
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  /// Whether the lock is held.
  bool held() const { return error_.empty(); }
  /// Why the lock is not held: the system's text of why the lock file could not be made, or that another process
  /// held it for the whole wait; empty while it is held.
  const std::string& error() const { return error_; }
  /// The name of the lock file.
  const std::string& fileName() const { return fileName_; }

private:
  /// Makes the lock file new with the owner's lines; 0, or the cause (EEXIST while another holds it).
  int create_() const;
  /// Whether the existing lock file's owner can no longer hold it.
  bool isStale_() const;

  const std::string fileName_;
  std::string error_;
};

}
