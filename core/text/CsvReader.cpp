#include "core/text/CsvReader.h"

#include <string_view>
#include "core/text/ByteOrderMark.h"
#include "core/text/LineReader.h"
#include "core/text/StringUtils.h"

namespace kelCore
{

namespace
{
/// What follows the backslash of the older escape of a line feed.
constexpr std::string_view OLD_LINE_FEED = "0xA";
}

CsvReader::CsvReader(std::istream& stream)
  : stream_(stream)
{
}

CsvReader::~CsvReader() = default;

uint64_t CsvReader::lineNumber() const
{
  return lineNumber_;
}

void CsvReader::setParseQuotes(bool parseQuotes)
{
  parseQuotes_ = parseQuotes;
}

void CsvReader::setCommentChar(char commentChar)
{
  commentChar_ = commentChar;
}

int CsvReader::readLine(std::vector<std::string>& tokens, bool skipBlankLines)
{
  tokens.clear();
  std::string line;
  if (lineNumber_ == 0)
    skipByteOrderMark(stream_);
  while (readStrippedLine(stream_, line) == LineRead::LINE)
  {
    ++lineNumber_;
    if (line.empty())
    {
      if (skipBlankLines)
        continue;
      return 0;
    }
    if (line[0] == commentChar_)
      continue;
    getTokens_(tokens, line);
    return 0;
  }
  return 1;
}

int CsvReader::readLineTrimmed(std::vector<std::string>& tokens, bool skipBlankLines)
{
  const int rv = readLine(tokens, skipBlankLines);
  if (rv != 0)
    return rv;
  for (std::string& token : tokens)
    token = StringUtils::trim(token, STR_WHITE_SPACE_CHARS);
  return 0;
}

std::string CsvReader::writtenField(const std::string& text)
{
  // Bare, a field must not hold a separator, a quote or an escape (any of them makes the line one whose
  // escapes count), nor a line feed, white space that trimming takes off, or a comment character first.
  const bool bare = text.find_first_of(",\"'\\\n") == std::string::npos &&
    (text.empty() || (text.front() != '#' && !isWhiteSpaceChar(text.front()) && !isWhiteSpaceChar(text.back())));
  if (bare)
    return text;
  return "\"" + StringUtils::substitute(StringUtils::addEscapeSlashes(text, false), "\n", "\\n", true) + "\"";
}

std::string CsvReader::readField(const std::string& field)
{
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
    return field.substr(1, field.size() - 2);
  return field;
}

void CsvReader::getTokens_(std::vector<std::string>& tokens, const std::string& line) const
{
  if (line.find(',') == std::string::npos)
  {
    tokens.push_back(line);
    return;
  }
  tokens.clear();
  if (!parseQuotes_ || line.find_first_of("'\"") == std::string::npos)
  {
    // Backslashes are ordinary characters here: escapes count only in lines with quotes.
    stringTokenizer(tokens, line, ",", false, false);
    return;
  }

  bool escape = false;
  bool inSingle = false;
  bool inDouble = false;
  std::string field;
  for (size_t at = 0; at < line.size(); ++at)
  {
    const char c = line[at];
    if (escape)
    {
      escape = false;
      // "\0xA" is the older escape of a line feed, which files written before "\n" still hold.
      if (line.compare(at, OLD_LINE_FEED.size(), OLD_LINE_FEED) == 0)
      {
        field += '\n';
        at += OLD_LINE_FEED.size() - 1;
      }
      else
        field += (c == 'n') ? '\n' : c;
    }
    else if (c == '\\')
      escape = true;
    else if (c == '"' || c == '\'')
    {
      // A quote closes its own kind, or opens it unless the other kind is open.
      field += c;
      bool& own = (c == '"') ? inDouble : inSingle;
      const bool other = (c == '"') ? inSingle : inDouble;
      if (own)
        own = false;
      else if (!other)
        own = true;
    }
    else if (c == ',' && !inSingle && !inDouble)
    {
      tokens.push_back(field);
      field.clear();
    }
    else
      field += c;
  }
  // A pending escape at the end of the line is dropped.
  tokens.push_back(field);
}

}
