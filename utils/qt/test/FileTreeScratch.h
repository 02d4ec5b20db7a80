#pragma once

#include <filesystem>
#include <string>
#include "testing/ScratchDirectory.h"

namespace kelTest {

/// A scratch directory in which tests build trees of files, directories and links by relative path.
class FileTreeScratch
{
public:
  /// The scratch directory's real path, without a trailing '/'.
  std::string root() const { return std::filesystem::canonical(scratch_.path()).string(); }
  /// The real path of `relative` below the root.
  std::string path(const std::string& relative) const { return root() + "/" + relative; }

  /// Creates the file with the directories it needs and returns its path.
  std::string file(const std::string& relative, const std::string& contents = "x") const
  {
    std::filesystem::create_directories(std::filesystem::path(path(relative)).parent_path());
    return scratch_.write(relative, contents), path(relative);
  }
  /// Creates the directory with its parents and returns its path.
  std::string directory(const std::string& relative) const
  {
    std::filesystem::create_directories(path(relative));
    return path(relative);
  }
  /// Creates the symbolic link `relative` to `target` (an absolute path) and returns the link's path.
  std::string link(const std::string& relative, const std::string& target) const
  {
    std::filesystem::create_directories(std::filesystem::path(path(relative)).parent_path());
    std::filesystem::create_directory_symlink(target, path(relative));
    return path(relative);
  }

private:
  ScratchDirectory scratch_;
};

}
