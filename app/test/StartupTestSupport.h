#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

extern char** environ;

namespace startupTest
{

/// Restores the whole process environment, as it was at construction, when destroyed.
class ScopedEnvironment
{
public:
  ScopedEnvironment()
  {
    for (char** entry = environ; *entry; ++entry)
    {
      const std::string text = *entry;
      const size_t equals = text.find('=');
      if (equals != std::string::npos)
        saved_[text.substr(0, equals)] = text.substr(equals + 1);
    }
  }
  ~ScopedEnvironment()
  {
    clearenv();
    for (const auto& [name, value] : saved_)
      setenv(name.c_str(), value.c_str(), 1);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
  std::map<std::string, std::string> saved_;
};

/// A fresh directory under the temporary directory, removed with its content when destroyed.
class TemporaryDirectory
{
public:
  TemporaryDirectory()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvaneAppTest.XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TemporaryDirectory()
  {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  /// The directory's path, without a trailing slash.
  const std::string& path() const { return path_; }

private:
  std::string path_;
};

/// Creates the file, and its missing parent directories, with the given content.
inline void writeFile(const std::string& path, const std::string& content)
{
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

/// The whole content of a file; empty when it cannot be read.
inline std::string readFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Whether the process runs as root, which ignores file permissions.
inline bool runsAsRoot()
{
  return geteuid() == 0;
}

}
