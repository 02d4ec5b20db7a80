#pragma once

// The staged program as the tests that start it run it: on an X display of the test's own, with a
// scratch home folder and the environment the test gives, waited on until it reports what the test
// looks for, and closed as a user closes its main window.

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramDisplay.h"
#include "app/startup/test/gl/ProgramFiles.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

namespace startupTest {

/// How many times longer the staged program may take in the tree built with the address sanitizer's checks, under
/// the load of a test run on every core: the budgets of the tests that start it are scaled by it.
#ifdef __SANITIZE_ADDRESS__
constexpr int SANITIZER_SLOWDOWN = 4;
#else
constexpr int SANITIZER_SLOWDOWN = 1;
#endif
/// How long a test waits at most for the program to report what it looks for.
constexpr std::chrono::seconds PROGRAM_TIMEOUT(120 * SANITIZER_SLOWDOWN);
/// How long a test waits at most for the program to end once it was asked to: a close, a signal, a box answered.
constexpr std::chrono::seconds END_TIMEOUT(60 * SANITIZER_SLOWDOWN);

/// Waits while the program runs until the condition holds or the deadline passes; whether it holds.
template <typename Condition>
bool waitUntil(OrvaneProcess& process, std::chrono::steady_clock::time_point deadline, Condition condition,
  std::chrono::milliseconds poll = std::chrono::milliseconds(100))
{
  while (!condition())
  {
    if (!process.running() || std::chrono::steady_clock::now() >= deadline)
      return condition();
    process.wait(poll);
  }
  return true;
}

/// Keeps the picture under the build's test artifacts, named as given; whether it was saved.
inline bool keepPicture(const QImage& picture, const std::string& name)
{
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  return picture.save(QString::fromStdString(ORVANE_BUILD_DIR "/test-artifacts/" + name));
}

/// Whether this tree stages the Python data module that label code imports; the trees built with the
/// sanitizers leave it out, so there label code fails, and the program reports that.
inline bool stagesPythonDataModule()
{
  return std::filesystem::exists(ORVANE_BUILD_DIR "/ORVANE/bin/pythonScripts/DOVeri.py");
}

/// The staged program on a display of its own, with its own home folder.
class StagedProgram
{
public:
  StagedProgram()
    : x_(display_.name().empty() ? nullptr : std::make_unique<XClient>(display_.name()))
  {
    environment_.set("DISPLAY", display_.name());
  }

  /// Whether the display and a client of it are up, saying which is not.
  ::testing::AssertionResult ready() const
  {
    if (!x_)
      return ::testing::AssertionFailure() << "no X display of the test's own";
    if (!x_->connected())
      return ::testing::AssertionFailure() << "no client of " << display_.name();
    return ::testing::AssertionSuccess();
  }

  /// Sets an environment variable of the program (and the test) until the test ends.
  void setEnvironment(const std::string& name, const std::string& value) { environment_.set(name, value); }
  /// Removes an environment variable of the program (and the test) until the test ends.
  void unsetEnvironment(const std::string& name) { environment_.unset(name); }

  /// Starts the program with the arguments, after the run before, if any, has ended.
  OrvaneProcess& start(const std::vector<std::string>& arguments)
  {
    process_ = std::make_unique<OrvaneProcess>(arguments, home_.path());
    return *process_;
  }

  OrvaneProcess& process() { return *process_; }
  const XClient& x() const { return *x_; }
  kelTest::ScratchDirectory& home() { return home_; }

  /// The main window, waited for.
  Window mainWindow() const { return x_->waitForWindow(process_->pid(), "ORVANE"); }

  /// The text of a report the program writes, once it holds the line that ends it, waited for while
  /// the program runs; what it holds when the time is up otherwise.
  std::string waitForReport(const std::string& path, const std::string& last = "done\n",
    std::chrono::seconds timeout = PROGRAM_TIMEOUT)
  {
    std::string text;
    waitUntil(*process_, std::chrono::steady_clock::now() + timeout, [&] {
      text = fileContents(path);
      return text.find(last) != std::string::npos;
    }, std::chrono::milliseconds(300));
    return text;
  }

  /// What the main view shows, grabbed every half second while the program runs until the picture
  /// passes the check or the time is up: the last picture grabbed, null when there was none.
  template <typename Check>
  QImage grabViewUntil(Check check)
  {
    QImage picture;
    waitUntil(*process_, std::chrono::steady_clock::now() + PROGRAM_TIMEOUT, [&] {
      const Window window = x_->findWindow(process_->pid(), "ORVANE");
      if (window != None)
        picture = x_->grabView(window);
      return !picture.isNull() && check(picture);
    }, std::chrono::milliseconds(500));
    return picture;
  }

  /// Closes the main window as a user does and waits for the program to end; whether it ended with
  /// status 0, saying otherwise what happened.
  ::testing::AssertionResult close()
  {
    const Window window = mainWindow();
    if (window == None)
      return ::testing::AssertionFailure() << "no main window; standard error:\n" << process_->standardError();
    x_->requestClose(window);
    if (!process_->wait(END_TIMEOUT))
      return ::testing::AssertionFailure() << "the program did not end after the close request";
    if (process_->exitStatus() != 0)
      return ::testing::AssertionFailure() << "exit status " << process_->exitStatus() << "; standard error:\n"
                                           << process_->standardError();
    return ::testing::AssertionSuccess();
  }

private:
  const PrivateDisplay display_;
  const std::unique_ptr<XClient> x_;
  kelTest::ScratchDirectory home_;
  kelTest::EnvironmentGuard environment_;
  std::unique_ptr<OrvaneProcess> process_;
};

}
