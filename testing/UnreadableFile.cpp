/*
 * Builds on disk the states in which a settings file is refused or just accepted, and checks
 * afterwards that they were left alone. Each constant row is plain data that put turns into a
 * file, folder or symbolic link. The bytes put returns must go back into leftAsPut, which compares
 * them with what stands there. A row whose mode denies the owner reading needs openToOwner before
 * that comparison.
 */
#include "testing/UnreadableFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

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
const UnreadableFile UnreadableFile::LINK_TO_ITSELF{"a link to itself", 0, false, 0600,
  "Too many levels of symbolic links", ""};
const UnreadableFile UnreadableFile::BELOW_A_REGULAR_FILE{"a name below a regular file", 0, false, 0600,
  "Not a directory", "/proc/self/exe/settings"};
const UnreadableFile UnreadableFile::NAME_TOO_LONG{"a name too long", 0, false, 0600, "File name too long",
  "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
  "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
  "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"};

bool UnreadableFile::needsModeRefusal() const
{
  // Only the owner's read bit counts: 0200 & 0400 is 0, so true; 0600 gives false.
  return (mode & S_IRUSR) == 0;
}

namespace {

/// What the row's link leads to, at `path`.
std::string targetOf(const char* link, const std::string& path)
{
  return *link == '\0' ? path : link;
}

}

std::string UnreadableFile::put(const std::string& path, const std::string& content) const
{
  namespace fs = std::filesystem;
  fs::remove_all(path);
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty())
    fs::create_directories(parent);
  std::string bytes;
  if (link)
  {
    EXPECT_EQ(0, ::symlink(targetOf(link, path).c_str(), path.c_str())) << path;
    // Returns before chmod, which would follow the link rather than change it.
    return bytes;
  }
  if (folder)
  {
    EXPECT_TRUE(fs::create_directory(path)) << path;
  }
  else
  {
    bytes = content;
    // Ten bytes of content under a size of 4194304 gain 4194294 line feeds. Size 0 or longer
    // content skips this, as the unsigned difference would wrap.
    if (size > bytes.size())
      bytes.append(size - bytes.size(), '\n');
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Closing flushes, so a late write error shows in the check below.
    out.close();
    EXPECT_TRUE(out) << "could not write " << path;
  }
  ::chmod(path.c_str(), mode);
  return bytes;
}

bool UnreadableFile::leftAsPut(const std::string& path, const std::string& bytes) const
{
  namespace fs = std::filesystem;
  std::error_code error;
  // symlink_status looks at the link itself; following it would fail for these targets.
  if (link)
    return fs::is_symlink(fs::symlink_status(path, error)) && fs::read_symlink(path, error) == targetOf(link, path);
  if (folder)
    return fs::is_directory(fs::symlink_status(path, error));
  std::ifstream in(path, std::ios::binary);
  const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An unopened file also yields no characters, so is_open keeps it from matching empty bytes.
  return in.is_open() && held == bytes;
}

void UnreadableFile::openToOwner(const std::string& path)
{
  ::chmod(path.c_str(), 0700);
}

}
