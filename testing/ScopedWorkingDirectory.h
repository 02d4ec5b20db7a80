#pragma once

#include <filesystem>
#include <string>

namespace kelTest {

/// Makes the directory the process's working directory while it lives, and goes back to the one before.
class ScopedWorkingDirectory
{
public:
  explicit ScopedWorkingDirectory(const std::string& directory) : previous_(std::filesystem::current_path())
  {
    std::filesystem::current_path(directory);
  }
  ~ScopedWorkingDirectory() { std::filesystem::current_path(previous_); }
  ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
  ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
  std::filesystem::path previous_;
};

}
