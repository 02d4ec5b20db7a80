/*
 * Splits text into lines and compares two lists of lines. The text helpers share one splitter, and
 * the diff works on lists already split.
 */
#include "testing/LineDiff.h"

#include <algorithm>
#include <sstream>

namespace kelTest
{

std::vector<std::string> splitLines(const std::string& text)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::vector<std::string> keywordLines(const std::string& text, const std::string& keyword)
{
  std::vector<std::string> lines;
  for (const std::string& line : splitLines(text))
    if (line.rfind(keyword + " ", 0) == 0)
      lines.push_back(line);
  return lines;
}

std::string lineDiff(const std::vector<std::string>& expected, const std::vector<std::string>& actual)
{
  const size_t n = expected.size();
  const size_t m = actual.size();
  // common[i][j] is the length of the longest common subsequence from expected[i] and actual[j]
  // onwards. The extra row and column stay 0 for an exhausted list, and filling backwards has the
  // entries each cell needs ready.
  std::vector<std::vector<size_t>> common(n + 1, std::vector<size_t>(m + 1, 0));
  for (size_t i = n; i-- > 0;)
    for (size_t j = m; j-- > 0;)
      common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
  std::string diff;
  size_t i = 0;
  size_t j = 0;
  // For {a, b} against {b, c}, common[1][0] = 1 beats common[0][1] = 0, giving "-a", then b
  // matches and "+c" follows. Ties remove before they add.
  while (i < n || j < m)
  {
    if (i < n && j < m && expected[i] == actual[j])
    {
      ++i;
      ++j;
    }
    else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1]))
      diff += "-" + expected[i++] + "\n";
    else
      diff += "+" + actual[j++] + "\n";
  }
  return diff;
}

}
