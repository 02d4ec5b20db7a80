#include <gtest/gtest.h>
#include <cstdio>
#include <ctime>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "plugins/filereader/LoadedFiles.h"
#include "testing/ScratchDirectory.h"

namespace {

using FileReaderPlugin::LoadedFiles;

/// Gives the file its time of modification, in seconds and nanoseconds, as a copy or an archive sets it.
void setModified(const std::string& path, time_t seconds, long nanoseconds = 0)
{
  const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  ASSERT_EQ(0, ::utimensat(AT_FDCWD, path.c_str(), times, 0));
}

/// Writes the file anew where it stands: the inode stays. The write comes after the system's coarse clock has passed
/// the file's last change of status, so that the time of its status change moves with it, as it does for a write
/// a moment after a read.
void rewrite(const std::string& path, const std::string& contents)
{
  struct stat status {};
  ASSERT_EQ(0, ::stat(path.c_str(), &status));
  for (timespec now {}; ::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0 &&
       (now.tv_sec < status.st_ctim.tv_sec || (now.tv_sec == status.st_ctim.tv_sec && now.tv_nsec <= status.st_ctim.tv_nsec));)
  {
    const timespec pause{0, 1000000};
    ::nanosleep(&pause, nullptr);
  }
  FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(nullptr, file);
  std::fputs(contents.c_str(), file);
  std::fclose(file);
}

// A file read is known by another name and by a link made before the read; a file at its inode of another size or
// another time of status change, as a new file that took the number of a removed one, or one written anew at its
// size with its time of modification set back to that of the read, is not; nor is the file once renamed, which
// changes its status.
TEST(LoadedFilesTest, AFileIsKnownByItsInodeSizeAndTimeOfStatusChange)
{
  using Step = std::function<void(const std::string& read, std::string& asked)>;
  const Step none = [](const std::string&, std::string&) {};
  const struct
  {
    const char* what;
    /// Before the read: the name the file is asked under afterwards.
    Step named;
    /// After the read.
    Step change;
    bool known;
  } cases[] = {
    {"the file read", none, none, true},
    {"a link to it made before the read", [](const std::string& read, std::string& asked) {
       asked = read + ".link";
       ASSERT_EQ(0, ::link(read.c_str(), asked.c_str()));
     }, none, true},
    {"a symbolic link to it made after the read", none, [](const std::string& read, std::string& asked) {
       asked = read + ".symlink";
       ASSERT_EQ(0, ::symlink(read.c_str(), asked.c_str()));
     }, true},
    {"the file renamed after the read", none, [](const std::string& read, std::string& asked) {
       asked = read + ".renamed";
       ASSERT_EQ(0, ::rename(read.c_str(), asked.c_str()));
     }, false},
    {"other contents of another size at its inode, of the same time", none, [](const std::string& read, std::string&) {
       rewrite(read, "Version 9\nPlatform 2\n");
       setModified(read, 1000000);
     }, false},
    {"other contents of its size at its inode, of another time", none, [](const std::string& read, std::string&) {
       rewrite(read, "Version 8\n");
       setModified(read, 2000000);
     }, false},
    {"other contents of its size at its inode, within the same second", none, [](const std::string& read, std::string&) {
       rewrite(read, "Version 8\n");
       setModified(read, 1000000, 250000000);
     }, false},
    {"other contents of its size at its inode, its time of modification set back", none,
     [](const std::string& read, std::string&) {
       rewrite(read, "Version 8\n");
       setModified(read, 1000000);
     }, false},
    {"no file at the name", none, [](const std::string& read, std::string&) { ASSERT_EQ(0, ::unlink(read.c_str())); },
     false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const kelTest::ScratchDirectory scratch;
    const std::string read = scratch.write("track-a.asi", "Version 9\n");
    setModified(read, 1000000);
    std::string asked = read;
    c.named(read, asked);
    LoadedFiles files;
    files.add(read);
    c.change(read, asked);
    EXPECT_EQ(c.known, files.contains(asked));
    files.clear();
    EXPECT_FALSE(files.contains(asked)) << "once cleared";
  }
}

}
