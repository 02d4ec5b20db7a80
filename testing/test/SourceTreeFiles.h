#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include "testing/ScratchDirectory.h"

namespace kelTest {

/// Calls `visit` with every file of the source tree under `root`: its full path and its path from
/// the root ("core/time/Clock.h"). Hidden folders, Python's byte-code caches and build trees (top
/// folders named build*, or any folder with a CMakeCache.txt) are no part of the tree.
inline void forEachSourceTreeFile(const std::filesystem::path& root,
  const std::function<void(const std::filesystem::path& path, const std::string& name)>& visit)
{
  namespace fs = std::filesystem;
  for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry)
  {
    const fs::path& path = entry->path();
    if (entry->is_directory())
    {
      const std::string folder = path.filename().string();
      if (folder.front() == '.' || folder == "__pycache__" || (entry.depth() == 0 && folder.compare(0, 5, "build") == 0) ||
          fs::exists(path / "CMakeCache.txt"))
        entry.disable_recursion_pending();
      continue;
    }
    visit(path, path.lexically_relative(root).generic_string());
  }
}

/// Writes `contents` as the file `name` (from the root) of a scratch source tree, with the folders
/// it lies in.
inline void writeSourceTreeFile(const ScratchDirectory& tree, const std::string& name, const std::string& contents)
{
  std::filesystem::create_directories(std::filesystem::path(tree.file(name)).parent_path());
  tree.write(name, contents);
}

}
