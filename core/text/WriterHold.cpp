/*
 * Holds an exclusive flock on a file for the lifetime of an object, taken without waiting, and
 * probes for such a hold with a brief shared lock.
 */
#include "core/text/WriterHold.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kelCore
{

WriterHold::WriterHold(const std::string& file)
{
  const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0)
  {
    error_ = errno;
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
  {
    // Saved before close, which may change errno.
    error_ = errno;
    ::close(fd);
    return;
  }
  fd_ = fd;
}

WriterHold::~WriterHold()
{
  if (fd_ >= 0)
    ::close(fd_);
}

bool WriterHold::isHeld(const std::string& file)
{
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

}
