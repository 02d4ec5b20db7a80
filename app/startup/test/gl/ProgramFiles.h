#pragma once

// The files the staged program writes into its home folder, for the tests that start it: found by
// extension, read whole, and its console logs.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace startupTest {

/// The files of the folder whose names end in the extension (dot included).
inline std::vector<std::string> filesWithExtension(const std::string& folder, const std::string& extension)
{
  std::vector<std::string> found;
  if (!std::filesystem::is_directory(folder))
    return found;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == extension)
      found.push_back(entry.path().string());
  return found;
}

/// The whole text of the file; empty when it cannot be read.
inline std::string fileContents(const std::string& path)
{
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// What the program wrote into its console logs under the home folder.
inline std::string consoleLogs(const std::string& home)
{
  std::string text;
  for (const std::string& log : filesWithExtension(home + "/.config/Tarnwick/logs", ".log"))
    text += fileContents(log);
  return text;
}

}
