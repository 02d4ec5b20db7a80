#include "testing/UnreadableFile.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/text/SettingsFileSize.h"

namespace kelTest {

const UnreadableFile UnreadableFile::OF_THE_BOUND{"of exactly the bound", kelCore::MAX_SETTINGS_FILE_BYTES, false, 0600,
  ""};
const UnreadableFile UnreadableFile::OVER_THE_BOUND{"one byte over the bound", kelCore::MAX_SETTINGS_FILE_BYTES + 1,
  false, 0600, "Larger than 4194304 bytes"};
const UnreadableFile UnreadableFile::CLOSED_TO_EVERY_READER{"closed to every reader", 0, false, 0000,
  "Permission denied"};
const UnreadableFile UnreadableFile::OPEN_ONLY_FOR_WRITING{"open only for writing", 0, false, 0200,
  "Permission denied"};
const UnreadableFile UnreadableFile::NO_REGULAR_FILE{"no regular file", 0, true, 0700, "Not a regular file"};

bool UnreadableFile::needsModeRefusal() const
{
  return (mode & S_IRUSR) == 0;
}

std::string UnreadableFile::put(const std::string& path, const std::string& content) const
{
  namespace fs = std::filesystem;
  fs::remove_all(path);
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty())
    fs::create_directories(parent);
  std::string bytes;
  if (folder)
  {
    EXPECT_TRUE(fs::create_directory(path)) << path;
  }
  else
  {
    bytes = content;
    if (size > bytes.size())
      bytes.append(size - bytes.size(), '\n');
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    out.close();
    EXPECT_TRUE(out) << "could not write " << path;
  }
  ::chmod(path.c_str(), mode);
  return bytes;
}

void UnreadableFile::openToOwner(const std::string& path)
{
  ::chmod(path.c_str(), 0700);
}

}
