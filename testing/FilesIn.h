#pragma once

// The files a run or a save wrote into a folder, for the tests and fuzz targets that read them back. Header-only.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kelTest
{

/// The names of the entries in the folder itself, sorted.
inline std::vector<std::string> namesIn(const std::string& folder)
{
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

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
