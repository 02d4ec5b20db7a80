#include "core/text/LockFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/time/Calendar.h"

namespace kelCore
{

namespace
{

/// How far the time of a lock file whose owner cannot be asked (its contents cannot be read, or it runs on another
/// host) must lie from now for the lock file to count as stale, in seconds, as Qt's lock files. Either way: a host
/// whose clock runs ahead dates its lock files in this host's future.
constexpr double UNASKED_STALE_AFTER = 30;
/// The longest pause between two tries to take a held lock, in milliseconds.
constexpr int LONGEST_PAUSE = 20;
/// The longest line read from a file of the system that describes a process or the machine, in bytes.
constexpr size_t SYSTEM_LINE = 4096;

/// The host's name; empty when the system gives none.
std::string hostName()
{
  char name[HOST_NAME_MAX + 1] = {};
  return ::gethostname(name, sizeof(name) - 1) == 0 ? std::string(name) : std::string();
}

/// The first line of a file of the system; empty when it cannot be read.
std::string firstLine(const std::string& path)
{
  RegularFileStream in(path);
  std::string line;
  return in.is_open() && readStrippedLine(in, line, SYSTEM_LINE) == LineRead::LINE ? line : std::string();
}

/// The machine's identifier, as Qt's lock files hold it; empty when the system keeps none.
std::string machineId()
{
  const std::string id = firstLine("/etc/machine-id");
  return id.empty() ? firstLine("/var/lib/dbus/machine-id") : id;
}

/// The identifier of the machine's start, which changes when the machine starts again; empty when unknown.
std::string bootId()
{
  return firstLine("/proc/sys/kernel/random/boot_id");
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

/// When the process started, in clock ticks after the machine's start, as the system tells it; empty when unknown.
std::string startOf(const std::string& process)
{
  // The program's name in parentheses may hold blanks and parentheses: the fields are counted after the last ')',
  // where the start is the twentieth.
  const std::string status = firstLine("/proc/" + process + "/stat");
  const size_t name = status.rfind(')');
  if (name == std::string::npos)
    return {};
  size_t field = name + 1;
  for (int skipped = 0; skipped < 20 && field != std::string::npos; ++skipped)
    field = status.find_first_not_of(' ', status.find(' ', field));
  if (field == std::string::npos)
    return {};
  return status.substr(field, status.find(' ', field) - field);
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

/// Whether the two identifiers are both known and differ.
bool differ(const std::string& one, const std::string& other)
{
  return !one.empty() && !other.empty() && one != other;
}

}

LockFile::LockFile(const std::string& path, int waitMilliseconds)
  : LockFile(Named{path + ".lock"}, waitMilliseconds)
{
}

LockFile::LockFile(Named lockFile, int waitMilliseconds)
  : fileName_(std::move(lockFile.fileName))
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
    // A stale lock file removed is taken at the next try.
    if (isStale_() && removeStale_())
      continue;
    if (waited >= waitMilliseconds)
    {
      error_ = "another process holds its lock file " + fileName_;
      busy_ = true;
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
  const std::string self = std::to_string(::getpid());
  const std::string lines = self + "\n" + programOf(self) + "\n" + hostName() + "\n" + machineId() + "\n" + bootId() +
    "\n" + startOf(self) + "\n";
  int cause = writeAll(fd, lines) ? 0 : (errno != 0 ? errno : ENOSPC);
  if (::close(fd) != 0 && cause == 0)
    cause = errno;
  if (cause != 0)
    ::unlink(fileName_.c_str());
  return cause;
}

bool LockFile::isStale_() const
{
  // The owner's process id, program and host, and where given the machine, its start and the owner's start, a line
  // each; a lock file without the first three is unreadable.
  enum Line { PROCESS, PROGRAM, HOST, MACHINE, BOOT, START, LINES };
  std::string lines[LINES];
  int read = PROCESS;
  {
    RegularFileStream in(fileName_);
    // A lock file removed since the try is no lock: the next try takes it.
    if (!in.is_open())
      return false;
    while (read < LINES && readLine(in, lines[read], PATH_MAX) == LineRead::LINE)
      ++read;
  }
  const std::string& process = lines[PROCESS];
  const bool readable = read > HOST && !process.empty() && process.size() < 10 &&
    process.find_first_not_of("0123456789") == std::string::npos;
  const std::string& host = lines[HOST];
  if (!readable || (!host.empty() && host != hostName()) || differ(lines[MACHINE], machineId()))
  {
    // A lock file is written right after it is made, and a writer holds it for one write: one that stays unreadable,
    // or of another host, for long was left by an owner that ended.
    struct stat status;
    if (::stat(fileName_.c_str(), &status) != 0)
      return false;
    const double written = static_cast<double>(status.st_mtim.tv_sec) + status.st_mtim.tv_nsec * 1e-9;
    return std::abs(getSystemTime() - written) > UNASKED_STALE_AFTER;
  }
  if (differ(lines[BOOT], bootId()))
    return true;
  if (::kill(static_cast<pid_t>(std::stol(process)), 0) != 0 && errno == ESRCH)
    return true;
  if (differ(lines[START], startOf(process)))
    return true;
  const std::string& program = lines[PROGRAM];
  const std::string running = programOf(process);
  return !running.empty() && running != program.substr(program.rfind('/') + 1);
}

bool LockFile::removeStale_() const
{
  // Of two processes that found the lock file stale, the first removes it and makes its own lock file, which the
  // second, under the removal's lock after it, finds held.
  const LockFile removal(Named{fileName_ + ".rmlock"}, 0);
  return removal.held() && isStale_() && ::unlink(fileName_.c_str()) == 0;
}

}
