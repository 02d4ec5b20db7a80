// The staged main program under an X display, with the label content extension staged, labels the
// coastal watch scenario's platforms by the rule file samples/labels.rul: every label runs its
// Python label code in the program, whose output reaches the program's standard output. The
// picture is what the main window shows; it is kept as <build>/test-artifacts/labels.png.
// The label code reads the labels' points through the Python data module, which the trees built
// with the sanitizers leave out, so there the test has nothing to run.

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramDisplay.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;

TEST(LabelScriptStagedTest, PlatformLabelsRunTheirLabelCode)
{
  if (!std::filesystem::exists(ORVANE_BUILD_DIR "/ORVANE/bin/pythonScripts/DOVeri.py"))
    GTEST_SKIP() << "this tree stages no Python data module";
  const startupTest::PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  const startupTest::XClient x(display.name());
  ASSERT_TRUE(x.connected()) << "no client of " << display.name();
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  kelTest::ScratchDirectory home;
  OrvaneProcess process({"--rule", SAMPLES_DIR "/labels.rul", SAMPLES_DIR "/coastal-watch.asi"}, home.path());

  const std::string ran = "label script ran for";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (process.running() && std::chrono::steady_clock::now() < deadline &&
    process.standardOutput().find(ran) == std::string::npos)
    process.wait(std::chrono::milliseconds(500));
  ASSERT_NE(std::string::npos, process.standardOutput().find(ran)) << "standard output:\n" << process.standardOutput()
    << "\nstandard error:\n" << process.standardError();
  // Labels are built as the scene is drawn, which may come before the window shows.
  const Window window = x.waitForWindow(process.pid(), "ORVANE");
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  QImage picture = x.grabView(window);
  while (picture.isNull() && process.running() && std::chrono::steady_clock::now() < deadline)
  {
    process.wait(std::chrono::milliseconds(500));
    picture = x.grabView(window);
  }
  ASSERT_FALSE(picture.isNull()) << "no picture of the main window";
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  picture.save(ORVANE_BUILD_DIR "/test-artifacts/labels.png");
  const std::string errors = process.standardError();
  EXPECT_EQ(std::string::npos, errors.find("Failed to initialize Python scripting subsystem.")) << errors;
  EXPECT_EQ(std::string::npos, errors.find("Failed to import orvane.py")) << errors;
  EXPECT_EQ(std::string::npos, errors.find("Traceback")) << errors;
}
