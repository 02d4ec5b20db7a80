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

/// Creates a file of a new name beside `target` ("<target>.XXXXXX"); -1, with errno set, when none could be
/// made. The kernel gives the new file the permissions that the file-creation mask leaves of 0666, so that the
/// mask is applied without the process having to learn it, which it could only do by changing it.
int createBeside(const std::string& target, std::string& created)
{
  static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 names{std::random_device()()};
  std::uniform_int_distribution<size_t> letter(0, sizeof(LETTERS) - 2);
  for (int attempt = 0; attempt < 100; ++attempt)
  {
    created = target + '.';
    for (int i = 0; i < 6; ++i)
      created += LETTERS[letter(names)];
    const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  return -1;
}

/// Gives the new file the permissions of the file that `target` names, when there is one: 0, or the cause.
int keepPermissions(int fd, const std::string& target)
{
  struct stat status;
  if (::stat(target.c_str(), &status) != 0)
    return 0;
  return ::fchmod(fd, status.st_mode & 07777) != 0 ? errno : 0;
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
  if (::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
  {
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    cause = fd < 0 ? errno : writeAndClose(fd, contents, false);
  }
  else
  {
    std::string temporary;
    const int fd = createBeside(target, temporary);
    if (fd < 0)
      cause = errno;
    else
    {
      cause = keepPermissions(fd, target);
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
