#pragma once

#include <string>
#include <vector>

namespace kelTest
{

/// The lines of a text, without their line ends.
std::vector<std::string> splitLines(const std::string& text);

/// A line diff ("-" only in the expected text, "+" only in the actual one) over the longest common subsequence.
std::string lineDiff(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

}
