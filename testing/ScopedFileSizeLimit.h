#pragma once

#include <csignal>
#include <sys/resource.h>

namespace kelTest
{

/**
 * Limits the size of the files that the process writes for its lifetime, so that a writer's output
 * fails part-way with "File too large" (EFBIG) once it passes the limit, and restores the previous
 * limit. The signal that a process gets at the limit is ignored meanwhile. Only the soft limit is
 * lowered, which needs no rights and fails alike for every user.
 */
class ScopedFileSizeLimit
{
public:
  explicit ScopedFileSizeLimit(rlim_t bytes)
  {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~ScopedFileSizeLimit()
  {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
  rlimit previous_;
  void (*previousHandler_)(int);
};

}
