#include "extensions/prefstool/prefrules/RuleText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <istream>
#include <sstream>
#include "core/text/LineReader.h"
#include "core/text/StringUtils.h"
#include "plugins/common/prefsdictionary/PrefRuleFile.h"
#include "extensions/prefstool/prefrules/Report.h"
#include "kelData/CategoryFilter.h"
#include "kelData/DataStoreHelpers.h"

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

/// Whether the rule line of the version holds a token named for the category filter, the last token the writer
/// puts before a comment. The same word inside a quoted value or pattern does not count.
bool holdsCategoryToken(const std::string& text, int version)
{
  const std::string name = PrefRuleFile::KEL_PREF_RULE_CATEGORY;
  if (text.find(name) == std::string::npos)
    return false;
  const std::vector<std::string> tokens = ruleTokens(text, version);
  return std::any_of(tokens.begin(), tokens.end(), [&name](const std::string& token) { return token.rfind(name, 0) == 0; });
}

/**
 * A trailing comment as a rule line carries it: from its first character
 * that is no white space to its last, with back slashes and double quotes
 * escaped and every white space escaped but a lone blank between two words
 * (a line feed as a backslash and the letter n), then one blank. The
 * reader's tokens of that text, each followed by one blank, give the same
 * text again.
 */
std::string escapeRuleComment(const std::string& comments)
{
  const size_t first = comments.find_first_not_of(kelCore::STR_WHITE_SPACE_CHARS);
  if (first == std::string::npos)
    return std::string();
  const size_t last = comments.find_last_not_of(kelCore::STR_WHITE_SPACE_CHARS);
  std::string escaped;
  for (size_t index = first; index <= last; ++index)
  {
    // White space stands between the first and the last character, which are no white space.
    const char c = comments[index];
    const bool loneBlank =
      c == ' ' && !kelCore::isWhiteSpaceChar(comments[index - 1]) && !kelCore::isWhiteSpaceChar(comments[index + 1]);
    if (c == '\\' || c == '"' || (kelCore::isWhiteSpaceChar(c) && !loneBlank))
      escaped += '\\';
    escaped += c == '\n' ? 'n' : c;
  }
  return escaped + ' ';
}

/// Whether a token begins the trailing comment of a rule line.
bool startsComment(const std::string& token)
{
  return token.empty() || token[0] == '#' || token.compare(0, 2, "//") == 0;
}

/// The reason given for a continued rule line that, joined with the lines that continue it, passes the bound.
std::string continuedTooLong(int lineNumber)
{
  return "Line " + std::to_string(lineNumber) + " and the lines that continue it are longer than " +
         std::to_string(kelCore::MAX_LINE_LENGTH) + " bytes";
}

/// Writes an error-severity message.
template <typename... Parts>
void reportError(const Parts&... parts)
{
  report(kelNotify::NOTIFY_ERROR, parts...);
}

}

RuleTextReader::RuleTextReader(std::istream& in) : lines_(in) {}

bool RuleTextReader::readLine_(std::string& text)
{
  if (pending_.empty())
  {
    if (lines_.nextStripped(text))
      return true;
    if (lines_.tooLong())
      error_ = lines_.error();
    return false;
  }
  text = pending_.front();
  pending_.pop_front();
  return true;
}

bool RuleTextReader::next(RuleTextLine& line)
{
  if (!readLine_(line.text))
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
      const std::string first = line.text;
      const auto namesCategory = [](const std::string& text) {
        return text.find(PrefRuleFile::KEL_PREF_RULE_CATEGORY) != std::string::npos;
      };
      std::vector<std::string> following;
      std::string next;
      // Only a line that holds the word can bring the token: the tokens before it stay as they were.
      bool ended = holdsCategoryToken(line.text, version_);
      while (!ended && readLine_(next))
      {
        // The joined entry is held to the bound of a line, so that one backslash cannot join a file into it.
        if (line.text.size() + 1 + next.size() > kelCore::MAX_LINE_LENGTH)
        {
          error_ = continuedTooLong(line.lineNumber);
          return false;
        }
        following.push_back(next);
        line.text += "\n" + next;
        ended = namesCategory(next) && holdsCategoryToken(line.text, version_);
      }
      if (!ended)
      {
        // A quote left open would swallow every later rule: the line ends where the word first stands instead.
        const auto end = std::find_if(following.begin(), following.end(), namesCategory);
        if (end != following.end())
        {
          pending_.insert(pending_.begin(), end + 1, following.end());
          following.erase(end + 1, following.end());
          line.text = first;
          for (const std::string& text : following)
            line.text += "\n" + text;
        }
      }
      lineNumber_ += static_cast<int>(following.size());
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

int parseRuleLine(const std::string& ruleText, int version, kelData::RegExpFilterFactory* factory,
  kelData::CategoryFilter& categoryFilter, RuleLineParts& parts)
{
  std::vector<std::string> tokens = ruleTokens(ruleText, version);
  const auto commentStart = std::find_if(tokens.begin(), tokens.end(), startsComment);
  for (auto token = commentStart; token != tokens.end(); ++token)
    parts.comments += *token + " ";
  tokens.erase(commentStart, tokens.end());
  if (tokens.size() < 4)
  {
    reportError("Error parsing pref rule, found wrong number of tokens in rule");
    return 1;
  }
  std::string name;
  std::string error = kelCore::getNameAndValueFromToken(tokens[0], name, parts.keyword);
  if (!error.empty())
  {
    reportError(error);
    return 1;
  }
  if (name != PrefRuleFile::KEL_PREF_RULE_NAME)
  {
    reportError(PrefRuleFile::KEL_PREF_RULE_NAME, " token not found");
    return 1;
  }
  bool hasValue = false;
  bool hasPattern = false;
  bool hasTypes = false;
  bool hasCategory = false;
  const size_t last = tokens.size() == 5 ? 5 : 4;
  for (size_t index = 1; index < last; ++index)
  {
    std::string value;
    error = kelCore::getNameAndValueFromToken(tokens[index], name, value);
    if (!error.empty())
    {
      reportError(error);
      return 1;
    }
    if (name == PrefRuleFile::KEL_PREF_RULE_VALUE)
    {
      parts.valueText = value;
      hasValue = true;
    }
    else if (name == PrefRuleFile::KEL_PREF_RULE_NAME_EXPRESSION)
    {
      parts.pattern = value;
      hasPattern = true;
    }
    else if (name == PrefRuleFile::KEL_PREF_RULE_ENTITYTYPE)
    {
      for (const char code : value)
      {
        if (const kelData::ObjectType type = kelData::DataStoreHelpers::typeFromChar(code))
          parts.entityTypes.insert(type);
      }
      hasTypes = true;
    }
    else if (name == PrefRuleFile::KEL_PREF_RULE_CATEGORY)
    {
      if (!categoryFilter.deserialize(value, factory))
      {
        reportError("Error parsing pref rule category filter");
        return 1;
      }
      hasCategory = true;
    }
    else
    {
      reportError("Error parsing pref rule, unknown token \"", name, "\" detected");
      return 1;
    }
  }
  const std::pair<bool, const char*> required[] = {{hasValue, PrefRuleFile::KEL_PREF_RULE_VALUE},
    {hasPattern, PrefRuleFile::KEL_PREF_RULE_NAME_EXPRESSION}, {hasCategory, PrefRuleFile::KEL_PREF_RULE_CATEGORY},
    {hasTypes || tokens.size() != 5, PrefRuleFile::KEL_PREF_RULE_ENTITYTYPE}};
  for (const auto& [found, token] : required)
  {
    if (!found)
    {
      reportError("Error parsing pref rule, ", token, " token not found");
      return 1;
    }
  }
  return 0;
}

std::string writeRuleLine(const std::string& keyword, const std::string& valueText, const std::string& pattern,
  const std::set<kelData::ObjectType>& entityTypes, const std::string& categoryFilterText,
  const std::string& comments)
{
  std::string typeCodes;
  for (const kelData::ObjectType type : entityTypes)
    typeCodes += kelData::DataStoreHelpers::typeToString(type);
  std::ostringstream line;
  line << PrefRuleFile::KEL_PREF_RULE_NAME << '=' << keyword << ' ' << PrefRuleFile::KEL_PREF_RULE_VALUE << "=\""
       << escapeRuleText(valueText) << "\"  " << PrefRuleFile::KEL_PREF_RULE_NAME_EXPRESSION << "=\""
       << escapeRuleText(pattern.empty() ? ".*" : pattern) << "\"  " << PrefRuleFile::KEL_PREF_RULE_ENTITYTYPE << '='
       << typeCodes << "  " << PrefRuleFile::KEL_PREF_RULE_CATEGORY << "=\"" << categoryFilterText << '"';
  const std::string comment = escapeRuleComment(comments);
  if (!comment.empty())
    line << "  " << comment;
  line << '\n';
  return line.str();
}

}
