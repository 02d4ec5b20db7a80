#pragma once

#include <string>

namespace kelCore
{

/**
 * A lock on a file that several processes write, taken as Qt's settings writers take theirs, so that each excludes
 * the other: a lock file named after the file with ".lock" added, made new by the process that takes the lock and
 * removed when the lock is released. It holds, a line each, the owner's process id, its program's name, its host's
 * name, the machine's and the machine's start's identifiers, in the order Qt's lock files hold them, and then the
 * time the owner started, which tells a new process under the id of one that ended (a program restarted in a
 * container gets the same id and name). A lock file is stale, and taken over, where its owner on this machine has
 * ended, started at another time, runs another program or ran before the machine started again; a lock file of
 * another host, or whose contents cannot be read, is stale once its time is half a minute away from now, as its owner
 * cannot be asked. Lock files without the later lines, as earlier versions wrote them, are read as well. A stale lock
 * file is removed under a lock of its own (the name with ".rmlock" added, as Qt's), asked again whether it is stale,
 * so that of two processes that found it stale the second cannot remove the lock the first made since. Taking the
 * lock waits while another process holds it, up to a bound. The lock excludes other threads of this process as well.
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
  /// Whether the lock is not held because another process held it for the whole wait.
  bool busy() const { return busy_; }
  /// The name of the lock file.
  const std::string& fileName() const { return fileName_; }

private:
  /// The name of a lock file, as the lock of a stale lock file's removal is named.
  struct Named
  {
    std::string fileName;
  };

  /// Takes the lock whose lock file is `lockFile`, waiting up to `waitMilliseconds` while another holds it.
  LockFile(Named lockFile, int waitMilliseconds);
  /// Makes the lock file new with the owner's lines; 0, or the cause (EEXIST while another holds it).
  int create_() const;
  /// Whether the existing lock file's owner can no longer hold it.
  bool isStale_() const;
  /// Removes the lock file found stale under the lock of its removal, where it is still stale; whether it did.
  bool removeStale_() const;

  const std::string fileName_;
  std::string error_;
  bool busy_ = false;
};

}
