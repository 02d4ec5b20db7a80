#include "time/LineTokenizer.h"

#include <algorithm>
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

/// The first position at or after pos whose character is (white) or is not (!white) white space; npos when none.
size_t findWhiteSpace(const std::string& line, size_t pos, bool white)
{
  for (; pos < line.size(); ++pos)
    if (isWhiteSpace(line[pos]) == white)
      return pos;
  return std::string::npos;
}

bool isQuote(char c)
{
  return c == '\'' || c == '"';
}

bool startsWithQuote(const std::string& token)
{
  return !token.empty() && isQuote(token[0]);
}

/// Cuts the tokens at the first comment: a "#" or "//" in a token that does not start with a quote.
void removeComment(std::vector<std::string>& tokens)
{
  for (size_t i = 0; i < tokens.size(); ++i)
  {
    std::string& token = tokens[i];
    if (startsWithQuote(token))
      continue;
    const size_t comment = std::min(token.find('#'), token.find("//"));
    if (comment == std::string::npos)
      continue;
    if (comment == 0)
    {
      tokens.resize(i);
    }
    else
    {
      token.erase(comment);
      tokens.resize(i + 1);
    }
    return;
  }
}

}

void tokenizeLine(const std::string& line, std::vector<std::string>& tokens)
{
  tokens.clear();
  size_t start = findWhiteSpace(line, 0, false);
  while (start != std::string::npos)
  {
    // Most tokens start without a quote and end at the next white space.
    size_t end = isQuote(line[start])
                   ? getFirstCharPosAfterString(line, start + 1, getTerminateForStringPos(line, start))
                   : findWhiteSpace(line, start, true);
    if (end == std::string::npos)
      end = line.size();
    tokens.emplace_back(line, start, end - start);
    start = findWhiteSpace(line, end, false);
  }
  // A comment needs a '#' or a '/'; most lines hold neither.
  if (std::any_of(line.begin(), line.end(), [](char c) { return c == '#' || c == '/'; }))
    removeComment(tokens);
  // Only a token that starts with a quote has quotes to lose.
  for (std::string& token : tokens)
    if (startsWithQuote(token))
      token = removeQuotes(token);
}

}
