// A legacy plug-in with Qt dialogs opens the Qt application proxy when it starts in the staged
// program: the proxy keeps the program's application and finds its main window. The program builds
// its windowing applications first, so the run needs an X display (Xvfb in CI).

#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "app/startup/test/OrvaneProcess.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;

namespace {

TEST(ApplicationProxyTest, APlugInsProxyFindsTheProgramsMainWindow)
{
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "the program needs an X display: run under xvfb-run";
  kelTest::ScratchDirectory home;
  const std::string report = home.file("proxy.txt");
  setenv("ORVANE_APPLICATION_PROXY_REPORT", report.c_str(), 1);
  OrvaneProcess process({"--plugin", APPLICATION_PROXY_PLUGIN}, home.path());
  unsetenv("ORVANE_APPLICATION_PROXY_REPORT");

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (process.running() && std::chrono::steady_clock::now() < deadline && !std::ifstream(report).is_open())
    process.wait(std::chrono::milliseconds(300));
  std::ifstream in(report);
  ASSERT_TRUE(in.is_open()) << "no report from the plug-in; standard error:\n" << process.standardError();
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content.substr(0, content.find('\n')), "the host's application");
  EXPECT_NE(content.find("MainWindow"), std::string::npos) << content;
  EXPECT_TRUE(process.running()) << "the program ended; standard error:\n" << process.standardError();
}

}
