#include "time/LineTokenizer.h"

#include <array>
#include "time/StringUtils.h"

namespace kelCore
{

namespace
{

/// One of the library's white-space characters (STR_WHITE_SPACE_CHARS).
bool isWhiteSpace(char c)
{
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

/// The characters that end a token without a quote or may begin a comment: white space, '#' and '/'.
constexpr std::array<bool, 256> PLAIN_TOKEN_STOPS = [] {
  std::array<bool, 256> stops{};
  for (const unsigned char c : {' ', '\n', '\r', '\t', '#', '/'})
    stops[c] = true;
  return stops;
}();

bool isPlainTokenStop(char c)
{
  return PLAIN_TOKEN_STOPS[static_cast<unsigned char>(c)];
}

bool isQuote(char c)
{
  return c == '\'' || c == '"';
}

}

void tokenizeLine(const std::string& line, std::vector<std::string>& tokens)
{
  // One pass over the line.
  tokens.clear();
  const size_t size = line.size();
  size_t pos = 0;
  while (true)
  {
    while (pos < size && isWhiteSpace(line[pos]))
      ++pos;
    if (pos == size)
      break;
    const size_t start = pos;
    if (isQuote(line[start]))
    {
      size_t end = getFirstCharPosAfterString(line, start + 1, getTerminateForStringPos(line, start));
      if (end == std::string::npos)
        end = size;
      std::string& token = tokens.emplace_back(line, start, end - start);
      token = removeQuotes(token);
      pos = end;
      continue;
    }
    // Most tokens start without a quote and end at the next white space, unless a "#" or "//" begins a comment
    // first, which ends the line.
    bool comment = false;
    while (true)
    {
      while (pos < size && !isPlainTokenStop(line[pos]))
        ++pos;
      if (pos == size || isWhiteSpace(line[pos]))
        break;
      if (line[pos] == '#' || (pos + 1 < size && line[pos + 1] == '/'))
      {
        comment = true;
        break;
      }
      ++pos;
    }
    if (pos > start)
      tokens.emplace_back(line, start, pos - start);
    if (comment)
      break;
  }
}

}
