#include "time/LineTokenizer.h"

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

bool isQuote(char c)
{
  return c == '\'' || c == '"';
}

/// Writes the token over the list's next string (keeping its buffer), or adds it; the next token's string.
std::string& putToken(std::vector<std::string>& tokens, size_t& count, const std::string& line, size_t start,
                      size_t length)
{
  if (count < tokens.size())
    tokens[count].assign(line, start, length);
  else
    tokens.emplace_back(line, start, length);
  return tokens[count++];
}

}

void tokenizeLine(const std::string& line, std::vector<std::string>& tokens)
{
  // One pass over the line. The strings of the list are written over, so a list used line after line keeps
  // their buffers.
  const size_t size = line.size();
  size_t count = 0;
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
      std::string& token = putToken(tokens, count, line, start, end - start);
      token = removeQuotes(token);
      pos = end;
      continue;
    }
    // Most tokens start without a quote and end at the next white space, unless a comment ends the line first.
    bool comment = false;
    for (; pos < size && !isWhiteSpace(line[pos]); ++pos)
      if (line[pos] == '#' || (line[pos] == '/' && pos + 1 < size && line[pos + 1] == '/'))
      {
        comment = true;
        break;
      }
    if (pos > start)
      putToken(tokens, count, line, start, pos - start);
    if (comment)
      break;
  }
  tokens.resize(count);
}

}
