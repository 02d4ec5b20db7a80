#pragma once

// The files a run wrote into a folder, for the tests and fuzz targets that read them back. Header-only.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kelTest
{

/// The files in the folder and below it, by name.
inline std::vector<std::string> filesIn(const std::string& folder)
{
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

}
