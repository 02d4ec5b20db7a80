/*
 * Checks that runGuarded returns true when the work ends normally, and returns false and reports
 * the exception when the work throws. Each kind of exception has its own heading and is compared
 * line by line at a fixed system time.
 */
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/Exception.h"
#include "qttoolkit/console/GuardedBlock.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedSystemTime.h"

using kelQt::runGuarded;

namespace {

/// The first lines captured, as text.
std::vector<std::string> firstLines(const kelTest::NotifyCapture& capture, size_t count)
{
  // Copies at most count texts, and checks the severity of just those. Lines reported after them
  // are not compared, whereas too few lines make the comparison fail by length.
  std::vector<std::string> lines;
  for (const kelTest::NotifyCapture::Message& message : capture.messages())
  {
    if (lines.size() == count)
      break;
    EXPECT_EQ(message.severity, kelNotify::NOTIFY_ERROR);
    lines.push_back(message.text);
  }
  return lines;
}

}

TEST(GuardedBlock, RunsTheWorkAndReportsNothingWhenNothingIsThrown)
{
  kelTest::NotifyCapture capture;
  int runs = 0;
  EXPECT_TRUE(runGuarded("doing nothing wrong", [&]() { ++runs; }));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(capture.messages().empty());
}

TEST(GuardedBlock, ReportsEachKindOfExceptionAtTheErrorSeverityAndGoesOn)
{
  // 1700000000.25 is 14 November 2023, 22:13:20.25 UTC. That is day 318 of the year, which gives
  // "318 2023 22:13:20.25" in the headings.
  kelTest::ScopedSystemTime clock(1700000000.25);
  // Taking the text from an equal exception keeps the test independent of how what() is laid out.
  const std::string coreText = kelCore::Exception("Test", "broken", 42).what();
  const struct
  {
    const char* action;
    void (*work)();
    std::vector<std::string> lines;
  } cases[] = {
    {"testing core", []() { throw kelCore::Exception("Test", "broken", 42); },
      {"", "< KELCORE EXC > 318 2023 22:13:20.25 The following exception was raised testing core:",
        "\t " + coreText + " (42)"}},
    {"testing std", []() { throw std::runtime_error("bad thing"); },
      {"", "< STD EXC > 318 2023 22:13:20.25 The following std exception was raised testing std:", "\t bad thing"}},
    {"testing other", []() { throw 7; },
      {"", "< UNKNOWN EXC > 318 2023 22:13:20.25 An unexpected exception was raised testing other."}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.action);
    kelTest::NotifyCapture capture;
    EXPECT_FALSE(runGuarded(c.action, c.work));
    EXPECT_EQ(firstLines(capture, c.lines.size()), c.lines);
  }
}
