#include "extensions/prefstool/prefrules/RuleText.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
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
 * The tokenising of a rule line, taken a character at a time. For versions 3
 * and higher escapes and quotes are honoured: a backslash takes the next
 * character as it is (the letter n as a line feed), white space outside
 * quotes ends a token, and a closing quote ends the token it closes. For
 * versions 1 and 2 tokens are the words that kelCore::extractWordWithQuotes
 * takes one after the other, separated by blanks and tabs: a quoted stretch
 * is kept whole, and a word ends after the quote that closes its quoted
 * stretch. `Token` keeps what the caller needs of the tokens: it is given
 * each character added to the token being read (`append`), is told when that
 * token is complete (`complete`), and says whether the token being read holds
 * a character (`started`).
 */
template <class Token>
class RuleTokenizer
{
public:
  explicit RuleTokenizer(bool escapes) : escapes_(escapes) {}

  /// Takes the next characters of the text.
  void add(const std::string& text)
  {
    for (const char c : text)
      escapes_ ? addEscaped_(c) : addWord_(c);
  }

  Token& token() { return token_; }
  const Token& token() const { return token_; }

  /// The state in a few bits, for a Token that gives its own: tokenizers of one code go on alike.
  unsigned code() const
  {
    return token_.code() << 3 | (escapes_ ? 4u : 0u) | (escaped_ ? 2u : 0u) | (quoted_ ? 1u : 0u);
  }

private:
  void addEscaped_(char c)
  {
    if (escaped_)
    {
      token_.append(c == 'n' ? '\n' : c);
      escaped_ = false;
    }
    else if (c == '\\')
      escaped_ = true;
    else if (c == '"')
    {
      token_.append(c);
      quoted_ = !quoted_;
      if (!quoted_)
        token_.complete();
    }
    else if (quoted_ || !kelCore::isWhiteSpaceChar(c))
      token_.append(c);
    else if (token_.started())
      token_.complete();
  }

  void addWord_(char c)
  {
    const bool blank = c == ' ' || c == '\t';
    if (!token_.started())
    {
      if (blank)
        return;
      token_.append(c);
      quoted_ = c == '"';
    }
    else if (quoted_)
    {
      token_.append(c);
      if (c == '"')
      {
        quoted_ = false;
        token_.complete();
      }
    }
    else if (blank)
      token_.complete();
    else
    {
      token_.append(c);
      quoted_ = c == '"';
    }
  }

  bool escapes_;
  bool escaped_ = false;
  bool quoted_ = false;
  Token token_;
};

/// The tokens as texts: every completed one in order, and the one being read.
class TokenTexts
{
public:
  void append(char c) { current_ += c; }
  void complete()
  {
    tokens_.push_back(std::move(current_));
    current_.clear();
  }
  bool started() const { return !current_.empty(); }

  /// Every token, the one being read included.
  std::vector<std::string> finish()
  {
    if (started())
      complete();
    return std::move(tokens_);
  }

private:
  std::vector<std::string> tokens_;
  std::string current_;
};

/**
 * Of the tokens, only whether one starts with the name of the category
 * filter token ("categoryFilters"), the last token the writer puts before a
 * comment: how much of the name the token being read has matched so far.
 * The same word inside a quoted value or pattern does not start a token.
 */
class CategoryTokenStart
{
public:
  void append(char c)
  {
    if (matched_ == MISMATCH)
      return;
    matched_ = c == NAME[matched_] ? matched_ + 1 : MISMATCH;
    if (matched_ == NAME_LENGTH)
    {
      found_ = true;
      matched_ = MISMATCH;
    }
  }
  void complete() { matched_ = 0; }
  bool started() const { return matched_ != 0; }

  /// Whether a token read so far starts with the name.
  bool found() const { return found_; }
  /// The state in a few bits: the characters matched (the mismatch one past the name's length) and the find.
  unsigned code() const { return static_cast<unsigned>(matched_) << 1 | (found_ ? 1u : 0u); }

private:
  static constexpr const char* NAME = PrefRuleFile::KEL_PREF_RULE_CATEGORY;
  static constexpr int NAME_LENGTH = sizeof(PrefRuleFile::KEL_PREF_RULE_CATEGORY) - 1;
  static constexpr int MISMATCH = NAME_LENGTH + 1;
  int matched_ = 0;
  bool found_ = false;
};

/// The search of a continued rule line for its category filter token, in a state small enough to be remembered
/// for each line the search passes.
class CategorySearch : public RuleTokenizer<CategoryTokenStart>
{
public:
  using RuleTokenizer::RuleTokenizer;
  /// Whether the text so far holds the token.
  bool found() const { return token().found(); }
};

/// Whether the line holds the name of the category filter token: only such a line can end a continued rule line.
bool namesCategory(const std::string& text)
{
  return text.find(PrefRuleFile::KEL_PREF_RULE_CATEGORY) != std::string::npos;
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

/// Writes an error-severity message.
template <typename... Parts>
void reportError(const Parts&... parts)
{
  report(kelNotify::NOTIFY_ERROR, parts...);
}

}

/// Where a search for the end of a continued rule line got from a line in a state, without ending: the line it took
/// last and its state there.
struct RuleTextReader::SearchMemo
{
  struct Reach
  {
    size_t line;
    CategorySearch search;
  };

  /// The key of a line and a state; the keys of a line follow those of the lines before it.
  static uint64_t key(size_t line, unsigned state = 0) { return uint64_t(line) << 16 | state; }

  std::map<uint64_t, Reach> reaches;
};

RuleTextReader::RuleTextReader(std::istream& in) : lines_(in), memo_(std::make_unique<SearchMemo>()) {}

RuleTextReader::~RuleTextReader() = default;

bool RuleTextReader::haveLine_(size_t index)
{
  while (nextIndex_ + ahead_.size() <= index)
  {
    AheadLine line;
    if (!lines_.nextStripped(line.text))
    {
      if (lines_.tooLong())
        error_ = lines_.error();
      return false;
    }
    line.namesCategory = namesCategory(line.text);
    line.start = ahead_.empty() ? 0 : ahead_.back().start + ahead_.back().text.size() + 1;
    ahead_.push_back(std::move(line));
  }
  return true;
}

const RuleTextReader::AheadLine& RuleTextReader::at_(size_t index) const
{
  return ahead_[index - nextIndex_];
}

size_t RuleTextReader::joinedSize_(size_t first, size_t last) const
{
  return at_(last).start + at_(last).text.size() - at_(first).start;
}

bool RuleTextReader::next(RuleTextLine& line)
{
  if (!haveLine_(nextIndex_))
    return false;
  const size_t first = nextIndex_;
  size_t last = first;
  line.text = at_(first).text;
  line.lineNumber = static_cast<int>(first + 1);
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
      last = endOfContinuedLine_(first);
      for (size_t index = first + 1; index <= last; ++index)
        line.text.append(1, '\n').append(at_(index).text);
    }
  }
  line.lastLineNumber = static_cast<int>(last + 1);
  ahead_.erase(ahead_.begin(), ahead_.begin() + static_cast<std::ptrdiff_t>(last + 1 - first));
  nextIndex_ = last + 1;
  line.version = version_;
  return true;
}

size_t RuleTextReader::endOfContinuedLine_(size_t first)
{
  auto& reaches = memo_->reaches;
  reaches.erase(reaches.begin(), reaches.lower_bound(SearchMemo::key(first)));
  CategorySearch search(version_ >= 3);
  search.add(at_(first).text);
  tokenised_ += at_(first).text.size();
  // Only a line that holds the word can bring the token.
  if (at_(first).namesCategory && search.found())
    return first;
  // The joined entry is held to the bound of a line, so that one backslash cannot join a file into it: the search
  // goes on to the line that would pass the bound, or to the end of the text. Where a search before got from a line
  // in the same state without ending, this one goes on alike: it takes up where that one stopped.
  std::vector<uint64_t> passed;
  size_t line = first;
  bool ended = false;
  while (joinedSize_(first, line) <= kelCore::MAX_LINE_LENGTH)
  {
    const uint64_t key = SearchMemo::key(line, search.code());
    passed.push_back(key);
    const auto known = reaches.find(key);
    if (known != reaches.end())
    {
      line = known->second.line;
      search = known->second.search;
      continue;
    }
    if (!haveLine_(line + 1) || joinedSize_(first, line + 1) > kelCore::MAX_LINE_LENGTH)
      break;
    const AheadLine& following = at_(++line);
    search.add("\n");
    search.add(following.text);
    tokenised_ += 1 + following.text.size();
    if (following.namesCategory && search.found())
    {
      ended = true;
      break;
    }
  }
  if (ended)
    return line;
  // Every state passed, and every state whose reach was taken up, now reaches as far as this search got.
  for (const uint64_t key : passed)
  {
    if (key >> 16 != line)
      reaches.insert_or_assign(key, SearchMemo::Reach{line, search});
  }
  // A quote left open would swallow every later rule: as at the end of the text, the line ends where the word first
  // stands, or else at the last line within the bound, and the lines after it are read as entries of their own.
  size_t end = first;
  while (haveLine_(end + 1) && joinedSize_(first, end + 1) <= kelCore::MAX_LINE_LENGTH)
  {
    if (at_(++end).namesCategory)
      break;
  }
  return end;
}

std::vector<std::string> ruleTokens(const std::string& text, int version)
{
  RuleTokenizer<TokenTexts> tokenizer(version >= 3);
  tokenizer.add(text);
  return tokenizer.token().finish();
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
