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

/**
 * The tokens of a rule line, taken a piece of text at a time, so that a rule
 * line that grows by its continuation lines is tokenised once, however many
 * lines it has. For versions 3 and higher escapes and quotes are honoured: a
 * backslash takes the next character as it is (the letter n as a line feed),
 * white space outside quotes ends a token, and a closing quote ends the token
 * it closes. For versions 1 and 2 tokens are the words that
 * kelCore::extractWordWithQuotes takes one after the other, separated by
 * blanks and tabs: a quoted stretch is kept whole, and a word ends after the
 * quote that closes its quoted stretch.
 */
class RuleTokenizer
{
public:
  explicit RuleTokenizer(int version) : escapes_(version >= 3) {}

  /// Takes the next characters of the text.
  void add(const std::string& text)
  {
    for (const char c : text)
      escapes_ ? addEscaped_(c) : addWord_(c);
  }

  /// The tokens the text so far has completed, in order.
  const std::vector<std::string>& tokens() const { return tokens_; }
  /// The token the text so far ends in, not yet completed; empty where it ends between tokens.
  const std::string& current() const { return token_; }

  /// Every token of the text, the one it ends in included.
  std::vector<std::string> finish()
  {
    if (!token_.empty())
      complete_();
    return std::move(tokens_);
  }

private:
  void complete_()
  {
    tokens_.push_back(std::move(token_));
    token_.clear();
  }

  void addEscaped_(char c)
  {
    if (escaped_)
    {
      token_ += c == 'n' ? '\n' : c;
      escaped_ = false;
    }
    else if (c == '\\')
      escaped_ = true;
    else if (c == '"')
    {
      token_ += c;
      quoted_ = !quoted_;
      if (!quoted_)
        complete_();
    }
    else if (quoted_ || !kelCore::isWhiteSpaceChar(c))
      token_ += c;
    else if (!token_.empty())
      complete_();
  }

  void addWord_(char c)
  {
    const bool blank = c == ' ' || c == '\t';
    if (token_.empty())
    {
      if (blank)
        return;
      token_ += c;
      quoted_ = c == '"';
    }
    else if (quoted_)
    {
      token_ += c;
      if (c == '"')
      {
        quoted_ = false;
        complete_();
      }
    }
    else if (blank)
      complete_();
    else
    {
      token_ += c;
      quoted_ = c == '"';
    }
  }

  const bool escapes_;
  bool escaped_ = false;
  bool quoted_ = false;
  std::string token_;
  std::vector<std::string> tokens_;
};

/**
 * Whether a rule line holds a token named for the category filter, the last
 * token the writer puts before a comment, as the line grows by its
 * continuation lines. The same word inside a quoted value or pattern does
 * not count. Each piece is tokenised once.
 */
class CategoryTokenSearch
{
public:
  explicit CategoryTokenSearch(int version) : tokenizer_(version) {}

  /// Takes the next piece of the rule line.
  void add(const std::string& piece)
  {
    tokenizer_.add(piece);
    const std::vector<std::string>& tokens = tokenizer_.tokens();
    for (; checked_ < tokens.size() && !found_; ++checked_)
      found_ = namedForCategory_(tokens[checked_]);
  }

  /// Whether the rule line so far holds the token.
  bool found() const { return found_ || namedForCategory_(tokenizer_.current()); }

private:
  static bool namedForCategory_(const std::string& token)
  {
    return token.rfind(PrefRuleFile::KEL_PREF_RULE_CATEGORY, 0) == 0;
  }

  RuleTokenizer tokenizer_;
  /// The completed tokens looked at.
  size_t checked_ = 0;
  bool found_ = false;
};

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
      joinContinuationLines_(line);
  }
  line.version = version_;
  return true;
}

void RuleTextReader::joinContinuationLines_(RuleTextLine& line)
{
  const auto namesCategory = [](const std::string& text) {
    return text.find(PrefRuleFile::KEL_PREF_RULE_CATEGORY) != std::string::npos;
  };
  CategoryTokenSearch search(version_);
  const auto take = [this, &search](const std::string& piece) {
    search.add(piece);
    tokenised_ += piece.size();
  };
  const std::string first = line.text;
  take(first);
  // Only a line that holds the word can bring the token.
  bool ended = namesCategory(first) && search.found();
  std::vector<std::string> following;
  std::string next;
  while (!ended && readLine_(next))
  {
    // The joined entry is held to the bound of a line, so that one backslash cannot join a file into it: the line
    // that would pass the bound is read again as the line after the entry, as if the text had ended before it.
    if (line.text.size() + 1 + next.size() > kelCore::MAX_LINE_LENGTH)
    {
      pending_.push_front(std::move(next));
      break;
    }
    take("\n");
    take(next);
    line.text += '\n';
    line.text += next;
    ended = namesCategory(next) && search.found();
    following.push_back(std::move(next));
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

std::vector<std::string> ruleTokens(const std::string& text, int version)
{
  RuleTokenizer tokenizer(version);
  tokenizer.add(text);
  return tokenizer.finish();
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
