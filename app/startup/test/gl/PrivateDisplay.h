#pragma once

// An X display of a test's own, for the tests that start the staged program or a toolkit's windows where
// those of other tests on a shared display would reach them.

#include <chrono>
#include <csignal>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace startupTest {

/// When the server of a private display resets, dropping what its clients made.
enum class ServerReset
{
  /// Never: a reset when the last client leaves would drop a connection the program or the test is just
  /// opening.
  NEVER,
  /// When its last client leaves, as a virtual frame-buffer server started without options does.
  WHEN_LAST_CLIENT_LEAVES,
  /// Never: the server ends where it would reset, when its last client leaves, so that a client opening a
  /// connection just after the last one left always finds no server, where it would meet a reset only by chance.
  ENDS_INSTEAD
};

/// An X display of the test's own: a virtual frame-buffer server started for it and ended with it.
class PrivateDisplay
{
public:
  explicit PrivateDisplay(ServerReset reset = ServerReset::NEVER)
  {
    int ready[2];
    if (pipe(ready) != 0)
      return;
    pid_ = fork();
    if (pid_ == 0)
    {
      // The server writes its display number to the pipe once it takes connections.
      close(ready[0]);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
        resetOption_(reset), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    std::string number;
    char c = 0;
    while (pid_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
      number += c;
    close(ready[0]);
    if (!number.empty())
      name_ = ":" + number;
  }
  ~PrivateDisplay()
  {
    if (pid_ <= 0)
      return;
    // The server can miss a signal that comes just as it starts to wait for its clients, so it is asked
    // again each second, and killed when it has not ended after ten.
    kill(pid_, SIGTERM);
    for (int waited = 1; waitpid(pid_, nullptr, WNOHANG) == 0; ++waited)
    {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (waited % 10 == 0)
        kill(pid_, waited < 100 ? SIGTERM : SIGKILL);
    }
  }
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  /// The display's name (":99"); empty when the server did not start.
  const std::string& name() const { return name_; }

private:
  /// The server's option for the reset; none for the server's own way.
  static const char* resetOption_(ServerReset reset)
  {
    switch (reset)
    {
    case ServerReset::NEVER:
      return "-noreset";
    case ServerReset::ENDS_INSTEAD:
      return "-terminate";
    case ServerReset::WHEN_LAST_CLIENT_LEAVES:
      break;
    }
    return nullptr;
  }

  pid_t pid_ = -1;
  std::string name_;
};

}
