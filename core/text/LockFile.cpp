#include "core/text/LockFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"

namespace kelCore
{

namespace
{

/// How old a lock file whose contents cannot be read must be to count as stale, in seconds, as Qt's lock files.
constexpr time_t UNREADABLE_STALE_AFTER = 30;
/// The longest pause between two tries to take a held lock, in milliseconds.
constexpr int LONGEST_PAUSE = 20;

/// The host's name; empty when the system gives none.
std::string hostName()
{
  char name[HOST_NAME_MAX + 1] = {};
  return ::gethostname(name, sizeof(name) - 1) == 0 ? std::string(name) : std::string();
}

/// The file name of the program that the process runs, as the lock file names its owner; empty when unknown.
std::string programOf(const std::string& process)
{
  char target[PATH_MAX];
  const ssize_t length = ::readlink(("/proc/" + process + "/exe").c_str(), target, sizeof(target) - 1);
  if (length <= 0)
    return {};
  const std::string path(target, static_cast<size_t>(length));
  return path.substr(path.rfind('/') + 1);
}

bool writeAll(int fd, const std::string& text)
{
  for (size_t done = 0; done < text.size();)
  {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

}

LockFile::LockFile(const std::string& path, int waitMilliseconds)
  : fileName_(path + ".lock")
{
  int waited = 0;
  for (int pause = 1;; pause = std::min(2 * pause, LONGEST_PAUSE))
  {
    const int cause = create_();
    if (cause == 0)
      return;
    if (cause != EEXIST)
    {
      error_ = std::strerror(cause);
      return;
    }
    // A stale lock file is removed and the lock taken at the next try.
    if (isStale_())
    {
      ::unlink(fileName_.c_str());
      continue;
    }
    if (waited >= waitMilliseconds)
    {
      error_ = "another process holds its lock file " + fileName_;
      return;
    }
    const timespec interval{0, static_cast<long>(pause) * 1000000L};
    ::nanosleep(&interval, nullptr);
    waited += pause;
  }
}

LockFile::~LockFile()
{
  if (held())
    ::unlink(fileName_.c_str());
}

int LockFile::create_() const
{
  const int fd = ::open(fileName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0)
    return errno;
  const std::string lines =
    std::to_string(::getpid()) + "\n" + programOf(std::to_string(::getpid())) + "\n" + hostName() + "\n";
  int cause = writeAll(fd, lines) ? 0 : (errno != 0 ? errno : ENOSPC);
  if (::close(fd) != 0 && cause == 0)
    cause = errno;
  if (cause != 0)
    ::unlink(fileName_.c_str());
  return cause;
}

bool LockFile::isStale_() const
{
  // The owner's process id, program and host, a line each; a lock file of other lines is unreadable.
  std::string lines[3];
  bool readable = true;
  {
    RegularFileStream in(fileName_);
    // A lock file removed since the try is no lock: the next try takes it.
    if (!in.is_open())
      return false;
    for (std::string& line : lines)
      readable = readable && readLine(in, line, PATH_MAX) == LineRead::LINE;
  }
  const std::string& process = lines[0];
  readable = readable && !process.empty() && process.size() < 10 &&
    process.find_first_not_of("0123456789") == std::string::npos;
  if (!readable)
  {
    // A lock file is written right after it is made: one that stays unreadable was left by an owner that ended.
    struct stat status;
    return ::stat(fileName_.c_str(), &status) == 0 && std::time(nullptr) - status.st_mtime > UNREADABLE_STALE_AFTER;
  }
  const std::string& host = lines[2];
  if (!host.empty() && host != hostName())
    return false;
  if (::kill(static_cast<pid_t>(std::stol(process)), 0) != 0 && errno == ESRCH)
    return true;
  const std::string& program = lines[1];
  const std::string running = programOf(process);
  return !running.empty() && running != program.substr(program.rfind('/') + 1);
}

}
