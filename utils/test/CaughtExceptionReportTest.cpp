#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "testing/NotifyCapture.h"
#include "testing/ScopedSystemTime.h"
#include "time/Exception.h"
#include "utils/CaughtExceptionReport.h"

namespace
{

TEST(CaughtExceptionReportTest, EachKindHasItsFormAtTheErrorSeverity)
{
  kelTest::ScopedSystemTime clock(1700000000.25);
  const std::string coreText = kelCore::Exception("Test", "broken", 42).what();
  const struct
  {
    const char* action;
    void (*raise)();
    std::vector<std::string> lines;
  } cases[] = {
    {"while testing core", []() { throw kelCore::Exception("Test", "broken", 42); },
      {"", "< KELCORE EXC > 318 2023 22:13:20.25 The following exception was raised while testing core:",
        "\t " + coreText + " (42)"}},
    {"while testing std", []() { throw std::runtime_error("bad thing"); },
      {"", "< STD EXC > 318 2023 22:13:20.25 The following std exception was raised while testing std:",
        "\t bad thing"}},
    {"while testing other", []() { throw 7; },
      {"", "< UNKNOWN EXC > 318 2023 22:13:20.25 An unexpected exception was raised while testing other."}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.action);
    kelTest::NotifyCapture capture;
    try
    {
      c.raise();
    }
    catch (...)
    {
      UTILS::reportCaughtException(c.action);
    }
    std::vector<std::string> lines;
    for (const kelTest::NotifyCapture::Message& message : capture.messages())
    {
      if (lines.size() == c.lines.size())
        break;
      EXPECT_EQ(kelNotify::NOTIFY_ERROR, message.severity);
      lines.push_back(message.text);
    }
    EXPECT_EQ(c.lines, lines);
  }
}

}
