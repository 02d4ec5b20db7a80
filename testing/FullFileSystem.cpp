/*
 * Mounts a tmpfs of limited size over a scratch directory and uses up its space with filler files,
 * so that a writer meets ENOSPC at a chosen point. The destructor unmounts only what the
 * constructor mounted. fillCompletely() runs fill() first, then takes the remaining room byte by
 * byte.
 */
#include "testing/FullFileSystem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace kelTest {

FullFileSystem::FullFileSystem(size_t size, size_t room)
  : room_(room)
{
  if (path().empty())
  {
    reason_ = "no scratch directory";
    return;
  }
  const std::string sizeOption = "size=" + std::to_string(size);
  mounted_ = ::mount("tmpfs", path().c_str(), "tmpfs", 0, sizeOption.c_str()) == 0;
  if (!mounted_)
    reason_ = std::string("a small file system cannot be mounted here: ") + std::strerror(errno);
}

FullFileSystem::~FullFileSystem()
{
  if (mounted_)
  {
    // The body runs before directory_ is destroyed, so the unmount comes first.
    EXPECT_EQ(0, ::umount(path().c_str())) << "could not unmount " << path();
  }
}

// Needs mounted(): without the mount the filler would grow on the file system that holds the
// scratch directory.
void FullFileSystem::fill() const
{
  const std::string filler = file(".filler");
  const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0) << filler;
  const std::string block(PAGE, 'f');
  const off_t room = static_cast<off_t>(room_);
  off_t size = 0;
  ssize_t written;
  while ((written = ::write(fd, block.data(), block.size())) > 0)
    size += written;
  EXPECT_EQ(ENOSPC, errno) << filler;
  EXPECT_GE(size, room) << filler << ": the file system is smaller than the room it is to leave";
  // If 65536 bytes went in and the room is 4096, the filler is cut to 61440.
  EXPECT_EQ(0, ::ftruncate(fd, size > room ? size - room : 0)) << filler;
  ::close(fd);
}

void FullFileSystem::fillCompletely() const
{
  fill();
  const std::string rest = file(".rest");
  const int fd = ::open(rest.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0) << rest;
  const char byte = 'f';
  while (::write(fd, &byte, 1) == 1)
    continue;
  EXPECT_EQ(ENOSPC, errno) << rest;
  ::close(fd);
}

std::string FullFileSystem::tooLarge()
{
  return std::string(8 * PAGE, 'x');
}

std::string readFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

}
