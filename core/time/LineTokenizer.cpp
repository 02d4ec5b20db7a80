#include "time/LineTokenizer.h"

#include <array>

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

/// The end of the quoted token that starts at `start` (just past its closing quote, or the line's end when
/// none closes it): a single quote closes at the next one, three double quotes (not four) at the next three,
/// a double quote at the next one that an odd run of backslashes does not escape.
size_t quotedTokenEnd(std::string_view line, size_t start)
{
  if (line[start] == '\'')
  {
    const size_t found = line.find('\'', start + 1);
    return found == std::string_view::npos ? line.size() : found + 1;
  }
  const bool triple = line.size() - start >= 3 && line[start + 1] == '"' && line[start + 2] == '"' &&
    !(start + 3 < line.size() && line[start + 3] == '"');
  if (triple)
  {
    const size_t found = line.find("\"\"\"", start + 1);
    return found == std::string_view::npos ? line.size() : found + 3;
  }
  for (size_t found = line.find('"', start + 1); found != std::string_view::npos; found = line.find('"', found + 1))
  {
    size_t backslashes = 0;
    while (line[found - backslashes - 1] == '\\')
      ++backslashes;
    if (backslashes % 2 == 0)
      return found + 1;
  }
  return line.size();
}

/// The text without its outer quotes: layers of the first character (' or ") are removed while both ends carry it.
std::string_view withoutQuotes(std::string_view text)
{
  if (text.size() < 2 || !isQuote(text[0]))
    return text;
  const char quote = text[0];
  while (text.size() >= 2 && text.front() == quote && text.back() == quote)
    text = text.substr(1, text.size() - 2);
  return text;
}

}

void tokenizeLine(std::string_view line, std::vector<std::string_view>& tokens)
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
      pos = quotedTokenEnd(line, start);
      tokens.push_back(withoutQuotes(line.substr(start, pos - start)));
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
      tokens.push_back(line.substr(start, pos - start));
    if (comment)
      break;
  }
}

void tokenizeLine(const std::string& line, std::vector<std::string>& tokens)
{
  std::vector<std::string_view> views;
  tokenizeLine(std::string_view(line), views);
  tokens.assign(views.begin(), views.end());
}

}
