#include <osgEarth/FileReplacement>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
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

/// The permissions of the file that `target` names, or those the file-creation mask gives a new file.
mode_t modeFor(const std::string& target)
{
  struct stat status;
  if (::stat(target.c_str(), &status) == 0)
    return status.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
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
    std::string temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
      cause = errno;
    else
    {
      cause = ::fchmod(fd, modeFor(target)) != 0 ? errno : 0;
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
