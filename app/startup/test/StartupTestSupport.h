#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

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

}
