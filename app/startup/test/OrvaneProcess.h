#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "testing/StagedInstallation.h"

namespace startupTest
{

/// A wait for the program's end that runs this long is told with what the program's threads wait on: the
/// program's own fail-safe ends a shutdown that hangs 30 s into its last stretch, and then nothing of it
/// can be asked any more.
constexpr std::chrono::seconds SLOW_END_REPORT_AFTER(20);

/// What each thread of the process waits on, as the kernel tells it: its number and name, its state, the
/// kernel function it sleeps in, its system call with the call's arguments, and its kernel stack where this
/// process may read it. Empty where the process is gone.
inline std::string threadsReport(pid_t pid)
{
  const auto read = [](const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && text.back() == '\n')
      text.pop_back();
    return text;
  };
  std::error_code error;
  std::vector<std::filesystem::path> threads;
  for (std::filesystem::directory_iterator entry("/proc/" + std::to_string(pid) + "/task", error), last;
       !error && entry != last; entry.increment(error))
    threads.push_back(entry->path());
  std::sort(threads.begin(), threads.end(),
    [](const auto& a, const auto& b) { return std::stol(a.filename().string()) < std::stol(b.filename().string()); });
  std::ostringstream report;
  for (const std::filesystem::path& thread : threads)
  {
    // The state follows the name, which is in parentheses and may hold any character.
    const std::string stat = read(thread / "stat");
    const size_t nameEnd = stat.rfind(") ");
    const std::string state = nameEnd == std::string::npos ? "?" : stat.substr(nameEnd + 2, 1);
    report << thread.filename().string() << " \"" << read(thread / "comm") << "\": state " << state << ", in "
           << read(thread / "wchan") << ", system call " << read(thread / "syscall") << "\n";
    std::istringstream stack(read(thread / "stack"));
    for (std::string line; std::getline(stack, line);)
      report << "    " << line << "\n";
  }
  return report.str();
}

/**
 * The staged main program, run as a child process with its own HOME (so that
 * its settings and home data stay in the test's directory), its standard
 * output and error collected. The executable comes from ORVANE_EXECUTABLE.
 * When the run is over, the running test fails if the staged installation no
 * longer is as the build left it.
 */
class OrvaneProcess
{
public:
  /// Starts the program with the arguments and HOME, without the environment variables named last.
  OrvaneProcess(const std::vector<std::string>& arguments, const std::string& home,
    const std::vector<std::string>& unsetVariables = {})
  {
    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
      return;
    pid_ = fork();
    if (pid_ == 0)
    {
      dup2(out[1], 1);
      dup2(err[1], 2);
      setenv("HOME", home.c_str(), 1);
      unsetenv("ORVANE_DIR");
      unsetenv("ORVANE_HOME");
      unsetenv("ORVANE_TERRAIN");
      for (const std::string& variable : unsetVariables)
        unsetenv(variable.c_str());
      const std::string program = executable();
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(out[1]);
    close(err[1]);
    stdout_ = out[0];
    stderr_ = err[0];
  }

  ~OrvaneProcess()
  {
    if (running())
    {
      kill(pid_, SIGKILL);
      wait(std::chrono::seconds(10));
    }
    if (stdout_ >= 0)
      close(stdout_);
    if (stderr_ >= 0)
      close(stderr_);
    EXPECT_TRUE(kelTest::stagedInstallationAsBuilt());
  }

  OrvaneProcess(const OrvaneProcess&) = delete;
  OrvaneProcess& operator=(const OrvaneProcess&) = delete;

  /// The program the tests run.
  static std::string executable()
  {
    const char* path = std::getenv("ORVANE_EXECUTABLE");
    return path ? path : "";
  }

  /// Whether the child has not ended yet.
  bool running() const { return pid_ > 0 && status_ < 0 && !exited_; }

  /// Waits up to the time-out for the child to end, collecting its output; true when it ended.
  /// A wait that runs longer than SLOW_END_REPORT_AFTER writes, once, what the child's threads wait on to
  /// standard error, where the test's output keeps it.
  bool wait(std::chrono::milliseconds timeout)
  {
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + timeout;
    bool slowEndReported = false;
    while (pid_ > 0 && !exited_)
    {
      drain_(50);
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_)
      {
        exited_ = true;
        status_ = status;
        break;
      }
      const auto now = std::chrono::steady_clock::now();
      if (!slowEndReported && now - start > SLOW_END_REPORT_AFTER)
      {
        slowEndReported = true;
        std::cerr << "The program (process " << pid_ << ") has not ended " << SLOW_END_REPORT_AFTER.count()
                  << " s into the wait for its end. Its threads:\n" << threadsReport(pid_) << std::flush;
      }
      if (now > end)
        return false;
    }
    drain_(0);
    return exited_;
  }

  /// The exit status as a shell sees it; -1 before the child ended normally.
  int exitStatus() const { return exited_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }
  /// What the child wrote on standard output so far.
  const std::string& standardOutput() const { return stdoutText_; }
  /// What the child wrote on standard error so far.
  const std::string& standardError() const { return stderrText_; }
  pid_t pid() const { return pid_; }

private:
  /// Reads what is pending on both pipes, waiting up to the milliseconds for the first bytes.
  void drain_(int milliseconds)
  {
    pollfd fds[2] = {{stdout_, POLLIN, 0}, {stderr_, POLLIN, 0}};
    while (poll(fds, 2, milliseconds) > 0)
    {
      bool read = false;
      read |= readFrom_(fds[0], stdoutText_);
      read |= readFrom_(fds[1], stderrText_);
      if (!read)
        break;
      milliseconds = 0;
    }
  }

  static bool readFrom_(pollfd& fd, std::string& text)
  {
    if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP)))
      return false;
    char buffer[4096];
    const ssize_t count = ::read(fd.fd, buffer, sizeof buffer);
    if (count <= 0)
    {
      fd.fd = -1;
      return false;
    }
    text.append(buffer, static_cast<size_t>(count));
    return true;
  }

  pid_t pid_ = -1;
  int stdout_ = -1;
  int stderr_ = -1;
  int status_ = -1;
  bool exited_ = false;
  std::string stdoutText_;
  std::string stderrText_;
};

}
