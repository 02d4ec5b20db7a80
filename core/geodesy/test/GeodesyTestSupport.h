#pragma once

#include <charconv>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/geodesy/Vec3.h"
#include "testing/NotifyCapture.h"

namespace kelTest
{

/// A quiet NaN and positive infinity, for the rows that feed non-finite input.
inline const double NaN = std::numeric_limits<double>::quiet_NaN();
inline const double INF = std::numeric_limits<double>::infinity();

/// value printed with the given number of decimals, independent of the locale, so that
/// a test can assert the digits a figure is quoted with ("6335.439").
inline std::string fixedDigits(double value, int decimals)
{
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

/// Each component of actual printed with the given decimals equals the quoted text.
inline void expectDigits(const char* x, const char* y, const char* z, const kelCore::Vec3& actual, int decimals)
{
  EXPECT_EQ(x, fixedDigits(actual[0], decimals));
  EXPECT_EQ(y, fixedDigits(actual[1], decimals));
  EXPECT_EQ(z, fixedDigits(actual[2], decimals));
}

/// Every component of actual within tolerance of expected.
inline void expectNear(const kelCore::Vec3& expected, const kelCore::Vec3& actual, double tolerance)
{
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(expected[i], actual[i], tolerance) << "component " << i;
}

/// The capture holds exactly one error line: text followed by a source line number.
inline void expectRefusal(const NotifyCapture& capture, const std::string& text)
{
  const auto messages = capture.messages();
  ASSERT_EQ(1u, messages.size()) << capture.text();
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, messages[0].severity);
  const std::string& line = messages[0].text;
  ASSERT_GT(line.size(), text.size()) << line;
  EXPECT_EQ(text, line.substr(0, text.size()));
  EXPECT_EQ(std::string::npos, line.find_first_not_of("0123456789", text.size())) << line;
}

}
