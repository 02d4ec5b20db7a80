#include "core/text/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelCore
{

std::string largerThan(std::size_t maxBytes)
{
  return "Larger than " + std::to_string(maxBytes) + " bytes";
}

namespace
{

/// The reason given for a file that is no regular file.
const char* const NOT_A_REGULAR_FILE = "Not a regular file";

}

std::string cannotRead(const std::string& path, const std::string& error)
{
  if (error == NOT_A_REGULAR_FILE)
    return path + " is not a regular file.";
  return "Cannot read file " + path + ": " + error + ".";
}

bool isMissing(const std::string& path)
{
  struct stat status;
  return ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

namespace
{

/// The descriptor of the named file opened for reading, with the file's size, when it is a regular file;
/// -1 with the reason in error otherwise. The path is looked at first, so that what is no regular file is
/// never opened (opening a device can act on it); the open file is looked at again, for a file put in the
/// path's place in between. The open does not wait, so a FIFO put there without a writer is refused as
/// promptly; reads of the regular file then wait for the disk as usual.
int openRegularFile(const std::string& path, off_t& size, std::string& error)
{
  struct stat status;
  if (::stat(path.c_str(), &status) != 0)
  {
    error = std::strerror(errno);
    return -1;
  }
  if (!S_ISREG(status.st_mode))
  {
    error = NOT_A_REGULAR_FILE;
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
  {
    error = std::strerror(errno);
    return -1;
  }
  if (::fstat(fd, &status) != 0)
    error = std::strerror(errno);
  else if (!S_ISREG(status.st_mode))
    error = NOT_A_REGULAR_FILE;
  else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    error = std::strerror(errno);
  else
  {
    size = status.st_size;
    return fd;
  }
  ::close(fd);
  return -1;
}

/// Hands the descriptor's bytes to take as readRegularFile does, and closes it.
bool readBlocks(int fd, const std::function<bool(const char*, std::size_t)>& take, std::string& error)
{
  char block[65536];
  ssize_t count = 0;
  while ((count = ::read(fd, block, sizeof block)) != 0)
  {
    if (count < 0 && errno == EINTR)
      continue;
    if (count < 0)
    {
      error = std::strerror(errno);
      break;
    }
    if (!take(block, static_cast<std::size_t>(count)))
    {
      count = 0;
      break;
    }
  }
  ::close(fd);
  return count == 0;
}

}

std::string refusalOfPresentFile(const std::string& path)
{
  off_t size = 0;
  std::string error;
  const int fd = openRegularFile(path, size, error);
  if (fd >= 0)
  {
    ::close(fd);
    return std::string();
  }
  return isMissing(path) ? std::string() : cannotRead(path, error);
}

bool readRegularFile(const std::string& path, const std::function<bool(const char*, std::size_t)>& take,
  std::string& error)
{
  off_t size = 0;
  const int fd = openRegularFile(path, size, error);
  return fd >= 0 && readBlocks(fd, take, error);
}

bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error)
{
  bytes.clear();
  off_t size = 0;
  const int fd = openRegularFile(path, size, error);
  if (fd < 0)
    return false;
  if (static_cast<std::size_t>(size) > maxBytes)
  {
    ::close(fd);
    error = largerThan(maxBytes);
    return false;
  }
  // A file that grows while it is read is read no further than one block past the bound.
  bool grew = false;
  const bool read = readBlocks(fd, [&](const char* block, std::size_t count) {
    bytes.append(block, count);
    grew = bytes.size() > maxBytes;
    return !grew;
  }, error);
  if (grew)
    error = largerThan(maxBytes);
  if (!read || grew)
    bytes.clear();
  return read && !grew;
}

bool readStream(std::istream& in, std::size_t maxBytes, std::string& bytes, std::string& error)
{
  bytes.clear();
  char block[65536];
  // The byte after the bound is asked for too, which tells a stream of the bound from a larger one.
  while (bytes.size() <= maxBytes)
  {
    const std::size_t wanted = std::min(sizeof block, maxBytes + 1 - bytes.size());
    in.read(block, static_cast<std::streamsize>(wanted));
    bytes.append(block, static_cast<std::size_t>(in.gcount()));
    if (static_cast<std::size_t>(in.gcount()) < wanted)
      break;
  }
  if (in.bad())
    error = "Read failed";
  else if (bytes.size() > maxBytes)
    error = largerThan(maxBytes);
  else
    return true;
  bytes.clear();
  return false;
}

RegularFileStream::RegularFileStream(const std::string& path) : std::istream(nullptr)
{
  off_t size = 0;
  const int fd = openRegularFile(path, size, error_);
  if (fd >= 0)
  {
    // The buffer owns the descriptor once it has opened a stream over it, and closes it then.
    auto buffer = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fd, std::ios::in);
    if (buffer->is_open())
    {
      buffer_ = std::move(buffer);
      rdbuf(buffer_.get());
      return;
    }
    error_ = std::strerror(errno);
    ::close(fd);
  }
  setstate(std::ios::failbit);
}

RegularFileStream::~RegularFileStream() = default;

bool RegularFileStream::is_open() const
{
  return buffer_ != nullptr;
}

const std::string& RegularFileStream::error() const
{
  return error_;
}

}
