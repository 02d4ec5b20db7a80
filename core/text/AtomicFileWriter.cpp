#include "core/text/AtomicFileWriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelCore
{

namespace
{

std::string failure(const std::string& path, int error)
{
  return "Could not write " + path + ": " + std::strerror(error);
}

/// The file that writing `path` replaces: the end of a chain of symbolic links, or `path` itself.
std::string replacedFile(const std::string& path)
{
  struct stat status;
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
    return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

/// Opens a file of a new name beside `target`; -1 when none could be made.
int openTemporary(const std::string& target, std::string& temporary)
{
  temporary = target + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0)
    return -1;
  // The new file takes the permissions of the one it replaces, or those a new file gets.
  struct stat status;
  mode_t mode;
  if (::stat(target.c_str(), &status) == 0)
    mode = status.st_mode & 07777;
  else
  {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0)
  {
    const int cause = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = cause;
    return -1;
  }
  return fd;
}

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

/// Writes a target that is no regular file (a device, a pipe) in place: it cannot be replaced by a new file.
bool writeInPlace(const std::string& target, const std::string& contents)
{
  const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool written = writeAll(fd, contents);
  const int cause = errno;
  if (::close(fd) != 0 && written)
    return false;
  errno = cause;
  return written;
}

}

bool AtomicFileWriter::write(const std::string& path, const std::string& contents, std::string& error) const
{
  const std::string target = replacedFile(path);
  struct stat status;
  if (::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
  {
    if (writeInPlace(target, contents))
      return true;
    error = failure(path, errno);
    return false;
  }
  std::string temporary;
  const int fd = openTemporary(target, temporary);
  if (fd < 0)
  {
    error = failure(path, errno);
    return false;
  }
  bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
  int cause = errno;
  if (::close(fd) != 0 && written)
  {
    written = false;
    cause = errno;
  }
  if (written && ::rename(temporary.c_str(), target.c_str()) == 0)
    return true;
  if (written)
    cause = errno;
  ::unlink(temporary.c_str());
  error = failure(path, cause);
  return false;
}

}
