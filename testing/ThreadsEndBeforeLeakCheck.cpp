// Linked into the OpenGL tests of the sanitizer build only.
//
// Qt's X11 event thread and its D-Bus connection thread are told to end as the
// application and Qt's globals go, and Qt joins them with QThread::wait(),
// which returns before the ending thread has run its thread-local clean-up:
// that clean-up frees Qt's record of the thread. The leak check runs right
// after the program's last exit-time destructor, so on a loaded machine it
// could find the record not yet freed and report it as leaked. The object
// below is made as the program starts, before Qt makes those threads and the
// globals that end them, so its destructor runs after theirs: it waits until
// the program's other threads are gone.

#include <chrono>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <thread>

namespace {

/// The threads of this process, counted in the kernel's list of them.
long threadCount()
{
  std::error_code error;
  const std::filesystem::directory_iterator tasks("/proc/self/task", error);
  return error ? 0 : std::distance(tasks, std::filesystem::directory_iterator());
}

struct OtherThreadsEndBeforeExit
{
  OtherThreadsEndBeforeExit() = default;
  OtherThreadsEndBeforeExit(const OtherThreadsEndBeforeExit&) = delete;
  OtherThreadsEndBeforeExit& operator=(const OtherThreadsEndBeforeExit&) = delete;

  ~OtherThreadsEndBeforeExit()
  {
    // A thread that is never told to end holds the exit up no longer than this.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (threadCount() > 1 && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

const OtherThreadsEndBeforeExit OTHER_THREADS_END_BEFORE_EXIT;

}
