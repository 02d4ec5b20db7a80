#pragma once

#include <iosfwd>
#include <string>
#include <vector>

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
  /// The format version in force for the entry; for a version line, the version it names (or the one in force when it names none).
  int version = 1;
};

/**
 * Walks rule-file text entry by entry. A rule line ending in a backslash goes
 * on over the following lines until one holding "categoryFilters" has been
 * joined, or the text ends. The version starts at 1 and changes at every
 * version line that names a number.
 */
class RuleTextReader
{
public:
  explicit RuleTextReader(std::istream& in);

  /// The next entry; false at the end of the text.
  bool next(RuleTextLine& line);

private:
  std::istream& in_;
  int version_ = 1;
  int lineNumber_ = 0;
};

/// The tokens of a rule line: for versions 3 and higher with escapes and quotes honoured, else words with quoted stretches kept whole.
std::vector<std::string> ruleTokens(const std::string& text, int version);

/// A value text or name pattern as a rule line writes it between its double quotes: backslashes doubled, double quotes and line feeds preceded by a backslash.
std::string escapeRuleText(const std::string& text);

}
