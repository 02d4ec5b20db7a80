/*
 * Caps the process's address space at its present size plus an allowance.
 */
#include "testing/LittleAddressSpace.h"

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace kelTest {

void limitAddressSpace(std::size_t moreBytes)
{
  std::ifstream statm("/proc/self/statm");
  unsigned long pages = 0;
  statm >> pages;
  const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + moreBytes;
  // Lowering the hard limit too keeps an unprivileged process from raising it again.
  const rlimit addressSpace{limit, limit};
  setrlimit(RLIMIT_AS, &addressSpace);
}

}
