#include <osgEarth/FileReplacement>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace osgEarth {

namespace Util {

namespace {

/// The file that writing `path` replaces: the end of a chain of symbolic links, or `path` itself.
std::string replacedFile(const std::string& path)
{
  struct stat status;
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
    return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

/// Creates a file of a new name beside `target` ("<target>.XXXXXX") with the permissions `mode` leaves under the
/// file-creation mask; -1, with errno set, when none could be made.
int createBeside(const std::string& target, mode_t mode, std::string& created)
{
  static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 names{std::random_device()()};
  std::uniform_int_distribution<size_t> letter(0, sizeof(LETTERS) - 2);
  for (int attempt = 0; attempt < 100; ++attempt)
  {
    created = target + '.';
    for (int i = 0; i < 6; ++i)
      created += LETTERS[letter(names)];
    const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  return -1;
}

/// Writes the contents whole; false with errno set when a write fails.
bool writeAll(int fd, const std::string& contents)
{
  const char* next = contents.data();
  size_t left = contents.size();
  while (left > 0)
  {
    const ssize_t written = ::write(fd, next, left);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
    {
      if (written == 0)
        errno = ENOSPC;
      return false;
    }
    next += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

/// Writes into the open file, syncs it when asked and closes it: 0, or the first cause of failure.
int writeAndClose(int fd, const std::string& contents, bool sync)
{
  int cause = 0;
  if (!writeAll(fd, contents) || (sync && ::fsync(fd) != 0))
    cause = errno;
  if (::close(fd) != 0 && cause == 0)
    cause = errno;
  return cause;
}

}

bool replaceFile(const std::string& path, const std::string& contents, std::string& error)
{
  const std::string target = replacedFile(path);
  struct stat status;
  int cause = 0;
  const bool exists = ::stat(target.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
  {
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    cause = fd < 0 ? errno : writeAndClose(fd, contents, false);
  }
  else
  {
    // A replacement is created readable by its owner only and given the old file's permissions after, so that
    // no one whom the old file keeps out can open the new one in between. A new file is created 0666 and the
    // kernel applies the file-creation mask, which the process could only learn by changing it.
    std::string temporary;
    const int fd = createBeside(target, exists ? 0600 : 0666, temporary);
    if (fd < 0)
      cause = errno;
    else
    {
      if (exists && ::fchmod(fd, status.st_mode & 07777) != 0)
        cause = errno;
      if (cause != 0)
        ::close(fd);
      else
        cause = writeAndClose(fd, contents, true);
      if (cause == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        cause = errno;
      if (cause != 0)
        ::unlink(temporary.c_str());
    }
  }
  if (cause == 0)
    return true;
  error = std::strerror(cause);
  return false;
}

}

}
