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

namespace {

/// The file system's size: a few pages of memory.
constexpr const char* SIZE_OPTION = "size=64k";
/// The room fill() leaves: one page.
constexpr off_t ROOM = 4096;

}

FullFileSystem::FullFileSystem()
{
  if (path().empty())
  {
    reason_ = "no scratch directory";
    return;
  }
  mounted_ = ::mount("tmpfs", path().c_str(), "tmpfs", 0, SIZE_OPTION) == 0;
  if (!mounted_)
    reason_ = std::string("a small file system cannot be mounted here: ") + std::strerror(errno);
}

FullFileSystem::~FullFileSystem()
{
  if (mounted_)
  {
    EXPECT_EQ(0, ::umount(path().c_str())) << "could not unmount " << path();
  }
}

void FullFileSystem::fill() const
{
  const std::string filler = file(".filler");
  const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0) << filler;
  const std::string block(ROOM, 'f');
  off_t size = 0;
  ssize_t written;
  while ((written = ::write(fd, block.data(), block.size())) > 0)
    size += written;
  EXPECT_EQ(ENOSPC, errno) << filler;
  EXPECT_EQ(0, ::ftruncate(fd, size > ROOM ? size - ROOM : 0)) << filler;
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
  return std::string(8 * ROOM, 'x');
}

std::string readFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

}
