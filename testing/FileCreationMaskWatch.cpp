#include "testing/FileCreationMaskWatch.h"

#include <atomic>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{

std::atomic<bool> watching{false};
std::atomic<int> calls{0};

}

// The test program's own umask(), which the code it links (and the shared libraries it loads) call instead of
// the C library's: it counts the call while a watch lives and sets the mask through the system call, as the C
// library does.
extern "C" mode_t umask(mode_t mask) noexcept
{
  if (watching)
    ++calls;
  return static_cast<mode_t>(::syscall(SYS_umask, mask));
}

namespace kelTest
{

FileCreationMaskWatch::FileCreationMaskWatch()
{
  calls = 0;
  watching = true;
}

FileCreationMaskWatch::~FileCreationMaskWatch()
{
  watching = false;
}

int FileCreationMaskWatch::changes() const
{
  return calls;
}

}
