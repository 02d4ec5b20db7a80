#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "testing/Eventually.h"

namespace kelTest
{

/// Where a child's work waits for its kill, with whatever it opened still open: it is handed whether the work did
/// what it was to do.
using HoldUntilKilled = std::function<void(bool worked)>;

/**
 * The temporary directory (TMPDIR) of a child of inChildProcess: a fresh folder in the test's, removed with what the
 * child left in it once the child has ended. A killed child removes none of its own scratch folders (a host's scratch
 * home with its plug-in registry among them); here they go with the child's folder. Header-only, as the fuzz targets
 * that start children link no test library; where the folder cannot be made the child keeps the test's.
 */
class ChildTemporaryDirectory
{
public:
  ChildTemporaryDirectory()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvaneChild.XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr)
      path_ = pattern;
  }
  ~ChildTemporaryDirectory()
  {
    std::error_code ignored;
    if (!path_.empty())
      std::filesystem::remove_all(path_, ignored);
  }
  ChildTemporaryDirectory(const ChildTemporaryDirectory&) = delete;
  ChildTemporaryDirectory& operator=(const ChildTemporaryDirectory&) = delete;

  /// Makes the folder the temporary directory of the calling process, the child.
  void use() const
  {
    if (!path_.empty())
      ::setenv("TMPDIR", path_.c_str(), 1);
  }

private:
  std::string path_;
};

/// How a child that ran a test's work ended: killed at its hold, or on its own.
struct KilledChild
{
  /// Whether the child reached its hold before the test took it as hung (kelTest::HUNG).
  bool held = false;
  /// What the work told at its hold.
  bool worked = false;
  /// The child's wait status; -1 where no child was started.
  int status = -1;
};

/**
 * Runs `work` in a child process and tells how the child ended. Work that reaches its hold is killed there (SIGKILL, as
 * a crash or a power cut ends a program) while it still holds everything it opened: what a killed writer leaves behind
 * is then what the test reads. Work that returns ends the child through exit() with the work's result as its code, as
 * a program ends, so that what runs at a program's end (a leak check too) runs there. A child that neither reaches its
 * hold nor ends in time (kelTest::HUNG) is killed and told as not held. The child's temporary directory is a folder of
 * its own (ChildTemporaryDirectory), removed once the child has ended.
 */
inline KilledChild inChildProcess(const std::function<int(const HoldUntilKilled&)>& work)
{
  const ChildTemporaryDirectory childTemporary;
  int told[2];
  int kept[2];
  KilledChild killed;
  if (pipe(told) != 0)
    return killed;
  if (pipe(kept) != 0)
  {
    close(told[0]);
    close(told[1]);
    return killed;
  }
  // What the test printed so far is not printed again as the child's exit() flushes its copy.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0)
  {
    close(told[0]);
    close(kept[1]);
    childTemporary.use();
    std::exit(work([&](bool worked) {
      const char outcome = worked ? 1 : 0;
      // The child waits until it is killed, or until the test's end closes the pipe.
      if (write(told[1], &outcome, 1) == 1)
      {
        char ignored;
        while (read(kept[0], &ignored, 1) > 0)
        {
        }
      }
    }));
  }
  close(told[1]);
  close(kept[0]);
  if (child > 0)
  {
    // The pipe is ready once the child tells its hold, or closed once it ends.
    pollfd ready{told[0], POLLIN, 0};
    const int milliseconds = static_cast<int>(std::chrono::milliseconds(HUNG).count());
    char outcome = 0;
    killed.held = poll(&ready, 1, milliseconds) == 1 && read(told[0], &outcome, 1) == 1;
    killed.worked = outcome == 1;
    kill(child, SIGKILL);
    waitpid(child, &killed.status, 0);
  }
  close(told[0]);
  close(kept[1]);
  return killed;
}

/// Bounds the size of the files the process writes: a write past `bytes` ends it by SIGXFSZ, as a program killed at that
/// moment of its write, without a core dump. For a child's work (inChildProcess).
inline void endAtFileSize(rlim_t bytes)
{
  std::signal(SIGXFSZ, SIG_DFL);
  const rlimit noCore = {0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  rlimit bound = {};
  ::getrlimit(RLIMIT_FSIZE, &bound);
  bound.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &bound);
}

/// How a child ended, for a failure's message.
inline std::string childEnd(int status)
{
  if (WIFEXITED(status))
    return "the child ended with code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status))
    return "the child ended on signal " + std::to_string(WTERMSIG(status));
  return "the child ended with status " + std::to_string(status);
}

}
