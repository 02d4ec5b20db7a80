#include "extensions/prefstool/prefrules/RuleText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <istream>
#include "core/text/StringUtils.h"
#include "extensions/prefstool/dictionary/PrefRuleFile.h"

namespace Orvane::PrefRules
{

namespace
{

constexpr char BLANKS[] = " \t";

bool isBlankLine(const std::string& line)
{
  return line.find_first_not_of(BLANKS) == std::string::npos;
}

bool isCommentLine(const std::string& line)
{
  const size_t start = line.find_first_not_of(BLANKS);
  return start != std::string::npos && (line[start] == '#' || line.compare(start, 2, "//") == 0);
}

/// Whether the line is a version line; `version` then holds its number, or stays when it names none.
bool readVersionLine(const std::string& line, int& version)
{
  const size_t start = line.find_first_not_of(BLANKS);
  const size_t end = std::min(line.find_first_of(BLANKS, start), line.size());
  if (kelCore::lowerCase(line.substr(start, end - start)) !=
      kelCore::lowerCase(PrefRuleFile::RULE_FORMAT_VERSION_KEYWORD))
    return false;
  const size_t numberStart = line.find_first_not_of(BLANKS, end);
  if (numberStart == std::string::npos)
    return true;
  const char* digits = line.c_str() + numberStart;
  char* after = nullptr;
  const long number = std::strtol(digits, &after, 10);
  if (after != digits)
    version = static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
  return true;
}

/// The tokens of version 3 and higher: escapes and quotes are honoured.
std::vector<std::string> scanTokens(const std::string& text)
{
  std::vector<std::string> tokens;
  std::string token;
  bool escaped = false;
  bool quoted = false;
  for (const char c : text)
  {
    if (escaped)
    {
      token += c == 'n' ? '\n' : c;
      escaped = false;
    }
    else if (c == '\\')
      escaped = true;
    else if (c == '"')
    {
      token += c;
      quoted = !quoted;
      if (!quoted)
      {
        tokens.push_back(token);
        token.clear();
      }
    }
    else if (quoted || !kelCore::isWhiteSpaceChar(c))
      token += c;
    else if (!token.empty())
    {
      tokens.push_back(token);
      token.clear();
    }
  }
  if (!token.empty())
    tokens.push_back(token);
  return tokens;
}

/// The words of versions 1 and 2: separated by blanks and tabs, quoted stretches kept whole.
std::vector<std::string> extractWords(const std::string& text)
{
  std::vector<std::string> words;
  size_t position = text.find_first_not_of(BLANKS);
  while (position != std::string::npos && position < text.size())
  {
    size_t end = position;
    words.push_back(kelCore::extractWordWithQuotes(text, end, position));
    position = text.find_first_not_of(BLANKS, std::max(end, position + 1));
  }
  return words;
}

}

RuleTextReader::RuleTextReader(std::istream& in) : in_(in) {}

bool RuleTextReader::next(RuleTextLine& line)
{
  if (!kelCore::getStrippedLine(in_, line.text))
    return false;
  line.lineNumber = ++lineNumber_;
  if (isBlankLine(line.text))
    line.kind = RuleTextLine::BLANK;
  else if (isCommentLine(line.text))
    line.kind = RuleTextLine::COMMENT;
  else if (readVersionLine(line.text, version_))
    line.kind = RuleTextLine::VERSION;
  else
  {
    line.kind = RuleTextLine::RULE;
    if (line.text.back() == '\\')
    {
      std::string next;
      while (line.text.find(PrefRuleFile::KEL_PREF_RULE_CATEGORY) == std::string::npos &&
             kelCore::getStrippedLine(in_, next))
      {
        ++lineNumber_;
        line.text += "\n" + next;
      }
    }
  }
  line.version = version_;
  return true;
}

std::vector<std::string> ruleTokens(const std::string& text, int version)
{
  return version >= 3 ? scanTokens(text) : extractWords(text);
}

std::string escapeRuleText(const std::string& text)
{
  std::string escaped;
  for (const char c : kelCore::StringUtils::addEscapeSlashes(text, false))
  {
    if (c == '\n')
      escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}
