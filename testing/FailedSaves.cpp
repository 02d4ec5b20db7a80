#include "testing/FailedSaves.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "testing/FileCreationMaskWatch.h"
#include "testing/FilesIn.h"
#include "testing/FullFileSystem.h"
#include "testing/ScopedFileCreationMask.h"
#include "testing/ScopedFileSizeLimit.h"
#include "testing/ScratchDirectory.h"

namespace kelTest {

namespace {

namespace fs = std::filesystem;

/// The old contents, long enough to be told from any first bytes of a new file.
const std::string OLD_CONTENTS = "the old contents, which a failed save keeps\n";


/// Watches a folder for new files and records, as each appears, any that the group or others may use, by
/// its name and permissions.
class OpenFileWatch
{
public:
  explicit OpenFileWatch(const std::string& folder)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      events_(::inotify_init1(IN_CLOEXEC))
  {
    ::inotify_add_watch(events_, folder.c_str(), IN_CREATE);
  }
  ~OpenFileWatch()
  {
    ::close(events_);
    ::close(folder_);
  }
  OpenFileWatch(const OpenFileWatch&) = delete;
  OpenFileWatch& operator=(const OpenFileWatch&) = delete;

  /// Looks at the files made until `stop` is set or one is found open to others.
  void run(const std::atomic<bool>& stop)
  {
    alignas(inotify_event) char buffer[64 * 1024];
    while (!stop && found_.empty())
    {
      pollfd ready{events_, POLLIN, 0};
      if (::poll(&ready, 1, 10) <= 0)
        continue;
      const ssize_t size = ::read(events_, buffer, sizeof(buffer));
      for (ssize_t at = 0; at < size;)
      {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0)
          look_(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

  /// The files found open to others, each as its name and its permissions in octal.
  const std::vector<std::string>& found() const { return found_; }

private:
  void look_(const char* name)
  {
    struct stat status;
    if (::fstatat(folder_, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && (status.st_mode & 077) != 0)
    {
      std::ostringstream mode;
      mode << name << " 0" << std::oct << (status.st_mode & 0777);
      found_.push_back(mode.str());
    }
  }

  const int folder_;
  const int events_;
  std::vector<std::string> found_;
};

}

void expectSaveFailingPartWayKeepsTheOldFile(const std::string& name, const Save& save, size_t limit)
{
  ScratchDirectory scratch;
  const std::string path = scratch.write(name, OLD_CONTENTS);
  bool saved = true;
  {
    const ScopedFileSizeLimit sizeLimit(limit);
    saved = save(path);
  }
  EXPECT_FALSE(saved) << "a save that could not write its file reported success";
  EXPECT_EQ(OLD_CONTENTS, readFile(path));
  EXPECT_EQ(std::vector<std::string>{name}, namesIn(scratch.path())) << "a partial new file was left";
}

void expectSaveIntoAClosedFolderKeepsTheOldFile(const std::string& name, const Save& save)
{
  ScratchDirectory scratch;
  const std::string path = scratch.write(name, OLD_CONTENTS);
  ASSERT_EQ(0, ::chmod(scratch.path().c_str(), 0555));
  const bool saved = save(path);
  ::chmod(scratch.path().c_str(), 0755);
  EXPECT_FALSE(saved) << "a save into a closed folder reported success";
  EXPECT_EQ(OLD_CONTENTS, readFile(path));
  EXPECT_EQ(std::vector<std::string>{name}, namesIn(scratch.path()));
}

void expectSavedFilePermissions(const std::string& name, const Save& save)
{
  const struct
  {
    mode_t mask;
    mode_t existing; ///< 0 for a new file
    mode_t expected;
  } cases[] = {
    {022, 0, 0644},
    {077, 0, 0600},
    {002, 0, 0664},
    {0, 0, 0666},
    {022, 0604, 0604},
    {077, 0640, 0640},
    {002, 0640, 0640},
    {002, 0604, 0604},
    {0, 0600, 0600},
    // A special bit, which a writer that keeps only the permission bits (0777) drops. Set-group-ID without
    // group execute is one an owner may set on a file of its own group, and writes do not clear.
    {022, 02640, 02640},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "mask 0" << std::oct << c.mask << ", old file 0" << c.existing);
    ScratchDirectory scratch;
    const std::string path = scratch.file(name);
    if (c.existing != 0)
    {
      scratch.write(name, OLD_CONTENTS);
      // The process's own group, which a folder's set-group-ID bit could have replaced.
      ASSERT_EQ(0, ::chown(path.c_str(), static_cast<uid_t>(-1), ::getegid()));
      ASSERT_EQ(0, ::chmod(path.c_str(), c.existing));
      ASSERT_EQ(c.existing, permissionsOf(path)) << "the old file did not take its mode";
    }
    {
      const ScopedFileCreationMask mask(c.mask);
      const FileCreationMaskWatch watch;
      ASSERT_TRUE(save(path));
      EXPECT_EQ(0, watch.changes()) << "the save changed the file-creation mask";
    }
    EXPECT_NE(OLD_CONTENTS, readFile(path));
    EXPECT_EQ(c.expected, permissionsOf(path)) << std::oct << permissionsOf(path);
  }
}

void expectReplacedPrivateFileNeverOpenToOthers(const std::string& name, const Save& save)
{
  // Enough saves that a new file created open to others is seen many times over.
  const int saves = 2000;
  ScratchDirectory scratch;
  const std::string path = scratch.write(name, OLD_CONTENTS);
  ASSERT_EQ(0, ::chmod(path.c_str(), 0600));
  const ScopedFileCreationMask mask(022);
  OpenFileWatch watch(scratch.path());
  std::atomic<bool> saved{false};
  std::thread watcher([&] { watch.run(saved); });
  int failed = 0;
  for (int i = 0; i < saves; ++i)
    failed += save(path) ? 0 : 1;
  saved = true;
  watcher.join();
  EXPECT_EQ(0, failed);
  EXPECT_EQ(std::vector<std::string>{}, watch.found()) << "a new file was open to others while saved";
  EXPECT_EQ(0600u, permissionsOf(path));
}

}
