// Two legacy plug-ins in the staged program share a named service: one provides it, the other
// binds to it by name, recovers the service's interface from what the host's registry hands over
// and calls it. Both are built as every legacy plug-in is, each with its own hidden copy of the
// client library and of the interface's type information, so the recovery works across them or
// the client reports that it did not. The program builds its windowing applications first, so
// these runs need an X display (Xvfb in CI).

#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "app/startup/test/OrvaneProcess.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;

namespace {

/// The order in which the command line names the two plug-ins, which is the order they start in.
struct LoadOrder
{
  const char* name;
  std::vector<std::string> plugins;
};

void PrintTo(const LoadOrder& order, std::ostream* out)
{
  *out << order.name;
}

class NamedServiceTest : public ::testing::TestWithParam<LoadOrder>
{
protected:
  void SetUp() override
  {
    if (!std::getenv("DISPLAY"))
      GTEST_SKIP() << "the program needs an X display: run under xvfb-run";
  }
};

TEST_P(NamedServiceTest, TheClientCallsTheProviderThroughItsInterface)
{
  kelTest::ScratchDirectory home;
  const std::string report = home.file("answer.txt");
  std::vector<std::string> arguments;
  for (const std::string& plugin : GetParam().plugins)
    arguments.insert(arguments.end(), {"--plugin", plugin});
  setenv("ORVANE_ANSWER_REPORT", report.c_str(), 1);
  OrvaneProcess process(arguments, home.path());
  unsetenv("ORVANE_ANSWER_REPORT");

  // The client writes its report when the provider connects, whichever of the two starts first.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (process.running() && std::chrono::steady_clock::now() < deadline && !std::ifstream(report).is_open())
    process.wait(std::chrono::milliseconds(300));
  std::ifstream in(report);
  ASSERT_TRUE(in.is_open()) << "no report from the client plug-in; standard error:\n" << process.standardError();
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ("answer: the provider heard \"who provides the answers?\"\n", content);
  EXPECT_TRUE(process.running()) << "the program ended; standard error:\n" << process.standardError();
}

INSTANTIATE_TEST_SUITE_P(LoadOrders, NamedServiceTest,
  ::testing::Values(LoadOrder{"ProviderFirst", {ANSWER_SERVICE_PLUGIN, ANSWER_CLIENT_PLUGIN}},
                    LoadOrder{"ClientFirst", {ANSWER_CLIENT_PLUGIN, ANSWER_SERVICE_PLUGIN}}),
  [](const ::testing::TestParamInfo<LoadOrder>& info) { return std::string(info.param.name); });

}
