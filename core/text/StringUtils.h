#pragma once

#include <algorithm>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace kelCore
{

/// The library's white-space set: space, newline, carriage return and tab (no vertical tab, no form feed).
inline constexpr char STR_WHITE_SPACE_CHARS[] = " \n\r\t";
/// True for a character of the library's white-space set (STR_WHITE_SPACE_CHARS).
inline bool isWhiteSpaceChar(char c)
{
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}
/// The degree sign in Latin-1 (the single byte 0xB0) and in UTF-8 (the bytes 0xC2 0xB0).
inline const std::string STR_DEGREE_SYMBOL_ASCII = "\xB0";
inline const std::string STR_DEGREE_SYMBOL_UNICODE = "\xC2\xB0";
inline const std::string STR_DEGREE_SYMBOL_UTF8 = "\xC2\xB0";

// Text is handled as bytes. Case mapping and character classes are those of the
// "C" locale (only the ASCII letters change case), whatever the process locale is.

/// True for the white space of the "C" locale: space, tab, newline, vertical tab, form feed, carriage return.
inline bool isCSpace(char c)
{
  return c == ' ' || (c >= '\t' && c <= '\r');
}

/// Case-insensitive comparison: 0 when equal ignoring case, negative or positive otherwise; an empty text sorts first.
int caseCompare(std::string_view a, std::string_view b);

/// Returns a copy with the ASCII letters lower-cased.
std::string lowerCase(const std::string& text);

/// Returns a copy with the ASCII letters upper-cased.
std::string upperCase(const std::string& text);

/// Position of the first case-insensitive occurrence of `sought` in `text` (0 for an empty `sought`), or npos.
size_t stringCaseFind(const std::string& text, const std::string& sought);

/// Prefix, the value (fixed or scientific by the limits; "NaN", "inf", "-inf" for non-finite values) and the suffix; precision is capped at 16, the upper limit at 1e80.
std::string buildString(const std::string& prefix, double value, size_t width, size_t precision,
  const std::string& suffix, bool zeroFill, double upperLimit, double lowerLimit);

/// The text from `start` up to the next blank or tab (exclusive); `endPos` receives that position. Throws std::out_of_range when start > size.
std::string extractWord(const std::string& text, size_t& endPos, size_t start);

/// As extractWord, but a double-quoted stretch (at the start or inside the word) is kept whole with its quotes. Throws std::out_of_range when start > size.
std::string extractWordWithQuotes(const std::string& text, size_t& endPos, size_t start);

/// The closing delimiter needed by a token starting at `pos`: "'", "\"", "\"\"\"" or "" when no quote stands there.
std::string getTerminateForStringPos(const std::string& text, size_t pos);

/// Position just past `terminator` found from `start` (a single double quote honours backslash escapes); with an empty terminator the first white space at or after `start`; npos when none.
size_t getFirstCharPosAfterString(const std::string& text, size_t start, const std::string& terminator);

/// Returns the text without its outer quotes: layers of the first character (' or ") are removed while both ends carry it.
std::string removeQuotes(const std::string& text);

/// Replaces every element by its removeQuotes form.
void removeQuotes(std::vector<std::string>& texts);

/// Splits "name=value" at the first '=' (value unquoted, nothing trimmed); returns "" on success, else an error text and leaves the outputs untouched.
std::string getNameAndValueFromToken(const std::string& token, std::string& name, std::string& value);

/// Calls `visit` with every token of `text` (a std::string_view into it), split at any of the characters of
/// `separators`; `skipSeparators` skips runs of separators so no token is empty, otherwise every separator
/// ends a token (an empty text is one empty token).
template <typename Visitor>
void forEachToken(std::string_view text, std::string_view separators, bool skipSeparators, Visitor&& visit)
{
  // A single separator, the usual case, is searched for as one character rather than as a set, by a
  // plain scan: tokens are short, and a call of the library's memchr per token costs more.
  const bool single = separators.size() == 1;
  const auto separatorFrom = [&](size_t pos) {
    if (!single)
      return text.find_first_of(separators, pos);
    const auto found = std::find(text.begin() + pos, text.end(), separators[0]);
    return found == text.end() ? std::string_view::npos : static_cast<size_t>(found - text.begin());
  };
  const auto tokenFrom = [&](size_t pos) {
    return single ? text.find_first_not_of(separators[0], pos) : text.find_first_not_of(separators, pos);
  };
  size_t begin = skipSeparators ? tokenFrom(0) : 0;
  while (begin != std::string_view::npos)
  {
    const size_t sep = separatorFrom(begin);
    visit(text.substr(begin, sep == std::string_view::npos ? std::string_view::npos : sep - begin));
    if (sep == std::string_view::npos)
      return;
    begin = skipSeparators ? tokenFrom(sep) : sep + 1;
  }
}

/// Splits `text` at any of the characters of `separators` and appends the tokens to `out` (emptied first with `clearFirst`); `skipSeparators` skips runs of separators so no token is empty.
template <typename Container>
void stringTokenizer(Container& out, const std::string& text, const std::string& separators,
  bool clearFirst, bool skipSeparators)
{
  if (clearFirst)
    out.clear();
  forEachToken(text, separators, skipSeparators,
    [&out](std::string_view token) { out.insert(out.end(), std::string(token)); });
}

/// A class of static string functions.
class StringUtils
{
public:
  /// The text without leading and trailing characters of `chars` ("" when every character is in the set).
  static std::string trim(const std::string& text, const std::string& chars);

  /// The text with `pattern` replaced by `replacement` (every occurrence with `replaceAll`, else the
  /// first); the search resumes after each inserted replacement, so it is never searched again. An
  /// empty pattern leaves the text unchanged.
  static std::string substitute(std::string text, const std::string& pattern, const std::string& replacement,
    bool replaceAll);
  /// The text made safe for one quoted line: back slashes doubled, quotation marks preceded by a
  /// back slash and, with `escapeLineFeeds`, each line feed written as the four characters "\0xA".
  static std::string addEscapeSlashes(std::string text, bool escapeLineFeeds);
  /// Undoes addEscapeSlashes in one pass from left to right: "\\" gives "\", "\\\"" gives "\"" and "\0xA" gives
  /// a line feed, and what an escape gives starts no other, so every text reads back as it was before
  /// addEscapeSlashes (with or without line feeds escaped). Any other back slash is kept.
  static std::string removeEscapeSlashes(const std::string& text);
};

}
