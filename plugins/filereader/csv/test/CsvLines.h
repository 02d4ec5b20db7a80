#pragma once

#include <string>
#include <vector>

// Token vectors of range CSV lines for the reader's tests.

namespace csvTest
{

/// The column lines of SCORE and PMRF files, and the origin lines of each range.
inline const std::string PKL_SCORE = "PKL,a,b,c,d,e,f,Source,TID";
inline const std::string PKL_PMRF = "PKL,a,b,c,d,e,f,VID,x";
inline const std::string SCORE_ORG = "ORG,33.026669,-118.578636,x,12.5";
inline const std::string PMRF_ORG = "ORG,22.119439197,-159.91949881,x,7";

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

/// The tokens joined by commas, as one line of a file.
inline std::string join(const std::vector<std::string>& tokens)
{
  std::string line;
  for (size_t i = 0; i < tokens.size(); ++i)
    line += (i ? "," : "") + tokens[i];
  return line;
}

/// A SCORE legend line (15 tokens) of 1 January 2021 for the source and TID.
inline std::vector<std::string> scoreLeg(const std::string& source, const std::string& tid,
  const std::string& callsign, const std::string& vehicle, const std::string& affinity)
{
  return {"LEG", "2021", "1", "1", "0", "0", "0", source, tid, callsign, vehicle, "d11", affinity, "d13", "d14"};
}

/// A SCORE position line (24 tokens) of 1 January 2021 at the seconds, 10 degrees north and 20
/// east, X 100, Y 200 yards, Z 1000 feet, heading 90, speed 10 knots, squawk 0.
inline std::vector<std::string> scorePos(const std::string& source, const std::string& tid, const std::string& seconds)
{
  std::vector<std::string> tokens = {"POS", "2021", "1", "1", "0", "0", seconds, source, tid, "10", "20", "100",
    "200", "1000", "90", "10"};
  tokens.resize(24);
  tokens[22] = "0";
  return tokens;
}

/// A PMRF position line (13 tokens) of 1 January 2021 at the seconds for the TID: 22 degrees north,
/// -159 east, 500 feet, heading 45, speed 20 knots.
inline std::vector<std::string> pmrfPos(const std::string& tid, const std::string& seconds)
{
  return {"POS", "2021", "1", "1", "0", "0", seconds, tid, "22", "-159", "500", "45", "20"};
}

/// Writes the ten tokens of a platform block from `first`.
inline void setPlatform(std::vector<std::string>& tokens, size_t first, const std::vector<std::string>& block)
{
  for (size_t i = 0; i < block.size(); ++i)
    tokens[first + i] = block[i];
}

}
