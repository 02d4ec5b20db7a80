#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace kelUtilsTest
{

/// A fresh directory under the temporary directory, removed with everything in it when the object goes.
class ScratchDirectory
{
public:
  ScratchDirectory()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelUtilsTest.XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr)
      path_ = pattern;
    EXPECT_FALSE(path_.empty()) << "could not create a scratch directory";
  }

  ~ScratchDirectory()
  {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  /// The directory, without a trailing '/'.
  const std::string& path() const { return path_; }

  /// The path of `name` inside the directory.
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  /// Writes `contents` as the file `name` (bytes as given) and returns its path.
  std::string write(const std::string& name, const std::string& contents) const
  {
    const std::string target = file(name);
    std::ofstream(target, std::ios::binary) << contents;
    return target;
  }

private:
  std::string path_;
};

}
