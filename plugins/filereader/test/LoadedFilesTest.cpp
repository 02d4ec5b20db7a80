#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "plugins/filereader/LoadedFiles.h"
#include "testing/ScratchDirectory.h"

namespace {

using FileReaderPlugin::LoadedFiles;

/// Gives the file its time of change, in seconds and nanoseconds.
void setChanged(const std::string& path, time_t seconds, long nanoseconds = 0)
{
  const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  ASSERT_EQ(0, ::utimensat(AT_FDCWD, path.c_str(), times, 0));
}

/// Writes the file anew where it stands: the inode stays.
void rewrite(const std::string& path, const std::string& contents)
{
  FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(nullptr, file);
  std::fputs(contents.c_str(), file);
  std::fclose(file);
}

// A file read is known by another name and after a rename; a file at its inode of another size or time of change,
// as a new file that took the number of a removed one, is not, even where it was written within the second of the
// one read.
TEST(LoadedFilesTest, AFileIsKnownByItsInodeSizeAndTimeOfChange)
{
  const struct
  {
    const char* what;
    std::function<void(const std::string& read, std::string& asked)> change;
    bool known;
  } cases[] = {
    {"the file read", [](const std::string&, std::string&) {}, true},
    {"a link to it", [](const std::string& read, std::string& asked) {
       asked = read + ".link";
       ASSERT_EQ(0, ::link(read.c_str(), asked.c_str()));
     }, true},
    {"the file renamed", [](const std::string& read, std::string& asked) {
       asked = read + ".renamed";
       ASSERT_EQ(0, ::rename(read.c_str(), asked.c_str()));
     }, true},
    {"other contents of another size at its inode, of the same time", [](const std::string& read, std::string&) {
       rewrite(read, "Version 9\nPlatform 2\n");
       setChanged(read, 1000000);
     }, false},
    {"other contents of its size at its inode, of another time", [](const std::string& read, std::string&) {
       rewrite(read, "Version 8\n");
       setChanged(read, 2000000);
     }, false},
    {"other contents of its size at its inode, within the same second", [](const std::string& read, std::string&) {
       rewrite(read, "Version 8\n");
       setChanged(read, 1000000, 250000000);
     }, false},
    {"no file at the name", [](const std::string& read, std::string&) { ASSERT_EQ(0, ::unlink(read.c_str())); },
     false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const kelTest::ScratchDirectory scratch;
    const std::string read = scratch.write("track-a.asi", "Version 9\n");
    setChanged(read, 1000000);
    LoadedFiles files;
    files.add(read);
    std::string asked = read;
    c.change(read, asked);
    EXPECT_EQ(c.known, files.contains(asked));
    files.clear();
    EXPECT_FALSE(files.contains(asked)) << "once cleared";
  }
}

}
