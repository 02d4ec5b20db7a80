#pragma once

#include <deque>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "core/text/LineReader.h"
#include "kelData/ObjectType.h"

namespace kelData
{
class CategoryFilter;
class RegExpFilterFactory;
}

namespace Orvane::PrefRules
{

/// One entry of rule-file text.
struct RuleTextLine
{
  enum Kind
  {
    BLANK,    ///< empty, or only blanks and tabs
    COMMENT,  ///< starts, after blanks and tabs, with "#" or "//"
    VERSION,  ///< first word "version" in any case
    RULE      ///< any other line, joined with its continuation lines
  };

  Kind kind = BLANK;
  /// The line without its trailing blanks, tabs and carriage returns; a continued rule line joined by line feeds.
  std::string text;
  /// The physical line the entry starts on, counted from 1.
  int lineNumber = 0;
  /// The physical line the entry ends on: the last line a continued rule line joins, else the line it starts on.
  int lastLineNumber = 0;
  /// The format version in force for the entry; for a version line, the version it names (or the one in force when it names none).
  int version = 1;
};

/**
 * Walks rule-file text entry by entry. A rule line ending in a backslash goes
 * on over the following lines until the joined text holds a token that
 * starts with "categoryFilters" (the word inside a quoted value does not
 * count). When the text ends without such a token (a quote left open), the
 * rule line ends at the first following line that holds the word, and the
 * lines after that one are read as entries of their own. The joined text is
 * held to kelCore::MAX_LINE_LENGTH: where the next line would pass it, the
 * text is taken to end before that line, which is then read as the entry
 * after. The version starts at 1 and changes at every version line that
 * names a number.
 */
class RuleTextReader
{
public:
  explicit RuleTextReader(std::istream& in);
  ~RuleTextReader();

  /// The next entry; false at the end of the text, or at a line longer than kelCore::MAX_LINE_LENGTH.
  bool next(RuleTextLine& line);
  /// Why the text ended before its end ("Line N is longer than M bytes"); empty while it did not.
  const std::string& error() const { return error_; }
  /// The characters tokenised so far to find where continued rule lines end: a few times the text's size at most,
  /// since a search that meets a line in a state an earlier search left it in takes up where that one stopped.
  size_t tokenised() const { return tokenised_; }

private:
  /// A line read from the text and not yet handed out.
  struct AheadLine
  {
    std::string text;
    /// Whether it holds the name of the category filter token.
    bool namesCategory = false;
    /// Where it starts in the text of the lines read ahead, each followed by a line feed.
    size_t start = 0;
  };
  struct SearchMemo;

  /// Reads ahead up to the line of the index (counted from 0 in the text); false where the text ends before it.
  bool haveLine_(size_t index);
  /// The line of the index, read ahead.
  const AheadLine& at_(size_t index) const;
  /// The size of the lines from first to last joined by line feeds.
  size_t joinedSize_(size_t first, size_t last) const;
  /// The index of the last line of the continued rule line that starts on the line of the index.
  size_t endOfContinuedLine_(size_t first);

  kelCore::LineReader lines_;
  /// The lines read ahead, the first of them the next to hand out.
  std::deque<AheadLine> ahead_;
  /// The index of the next line to hand out.
  size_t nextIndex_ = 0;
  int version_ = 1;
  std::string error_;
  size_t tokenised_ = 0;
  std::unique_ptr<SearchMemo> memo_;
};

/// The tokens of a rule line: for versions 3 and higher with escapes and quotes honoured, else words with quoted stretches kept whole.
std::vector<std::string> ruleTokens(const std::string& text, int version);

/// The parts of one rule line.
struct RuleLineParts
{
  std::string keyword;
  std::string valueText;
  std::string pattern;
  std::set<kelData::ObjectType> entityTypes;
  /// The trailing comment's tokens, each followed by one blank.
  std::string comments;
};

/**
 * Splits a rule line of the version into its parts; the category filter text
 * is read into `categoryFilter`, its expressions built by `factory`. 1 when
 * the line fails, after an error-severity message that says why.
 */
int parseRuleLine(const std::string& ruleText, int version, kelData::RegExpFilterFactory* factory,
  kelData::CategoryFilter& categoryFilter, RuleLineParts& parts);

/**
 * One rule line as the writer produces it, ending in a line feed: the keyword,
 * the value text and the name pattern (".*" when empty), both escaped, the
 * entity type codes, the category filter text and the comment when it is not
 * blank, escaped so that its tokens read back into the same text.
 */
std::string writeRuleLine(const std::string& keyword, const std::string& valueText, const std::string& pattern,
  const std::set<kelData::ObjectType>& entityTypes, const std::string& categoryFilterText,
  const std::string& comments);

/// A value text or name pattern as a rule line writes it between its double quotes: backslashes doubled, double quotes and line feeds preceded by a backslash.
std::string escapeRuleText(const std::string& text);

}
