#pragma once

#include <cstddef>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

/// Resident memory of this process in bytes, after handing freed memory back to the system, so that an
/// earlier run's leftovers do not hide this run's growth.
inline size_t residentBytes()
{
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  size_t resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}
