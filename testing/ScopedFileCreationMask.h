#pragma once

#include <string>
#include <sys/stat.h>

namespace kelTest
{

/**
 * Sets the process's file-creation mask (umask) for its lifetime and restores the previous one, so that
 * a test sees the permissions a saver gives a new file under a common mask (022 gives 0644, 077 0600).
 */
class ScopedFileCreationMask
{
public:
  explicit ScopedFileCreationMask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedFileCreationMask() { ::umask(previous_); }

  ScopedFileCreationMask(const ScopedFileCreationMask&) = delete;
  ScopedFileCreationMask& operator=(const ScopedFileCreationMask&) = delete;

private:
  mode_t previous_;
};

/// The permission bits of the file (07777 of its mode), or 0 when it does not exist.
inline mode_t permissionsOf(const std::string& path)
{
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

}
