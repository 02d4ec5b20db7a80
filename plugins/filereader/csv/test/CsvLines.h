#pragma once

#include <string>
#include <vector>

// Token vectors of range CSV lines for the reader's tests.

namespace csvTest
{

/// A SCORE event line of `count` tokens: 2 January 2021 01:02:03.5, source LTS, TID 12, at 10
/// degrees north and 20 east, X 100, Y 200 yards, Z 1000 feet, course 90, speed 10 knots, call
/// sign "ALPHA", serial "S1", the kind word, mode "M", flag 7.9; further tokens are empty.
inline std::vector<std::string> scoreEvent(const std::string& kind, size_t count)
{
  std::vector<std::string> tokens = {"EVT", "2021", "1", "2", "1", "2", "3.5", "LTS", "12", "10", "20", "100",
    "200", "1000", "90", "10", "ALPHA", "S1", kind, "M", "7.9"};
  tokens.resize(count);
  return tokens;
}

/// A PMRF event line of `count` tokens: 2 January 2021 01:02:03.5, TID 33, the kind word at token
/// 12, call sign "BRAVO", serial "P9"; further tokens are empty.
inline std::vector<std::string> pmrfEvent(const std::string& kind, size_t count)
{
  std::vector<std::string> tokens = {"EVT", "2021", "1", "2", "1", "2", "3.5", "33", "", "", "", "", kind,
    "BRAVO", "P9"};
  tokens.resize(count);
  return tokens;
}

/// Writes the ten tokens of a platform block from `first`.
inline void setPlatform(std::vector<std::string>& tokens, size_t first, const std::vector<std::string>& block)
{
  for (size_t i = 0; i < block.size(); ++i)
    tokens[first + i] = block[i];
}

}
