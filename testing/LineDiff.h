#pragma once

#include <string>
#include <vector>

namespace kelTest
{

/// The lines of a text, without their line ends.
std::vector<std::string> splitLines(const std::string& text);

/// The lines of a text that start with the keyword followed by a blank, as written scenario files' lines do.
std::vector<std::string> keywordLines(const std::string& text, const std::string& keyword);

/// A line diff ("-" only in the expected text, "+" only in the actual one) over the longest common subsequence.
std::string lineDiff(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

}
