#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace kelCore
{

/// The library's white-space set: space, newline, carriage return and tab (no vertical tab, no form feed).
inline constexpr char STR_WHITE_SPACE_CHARS[] = " \n\r\t";

// Text is handled as bytes. Case mapping and character classes are those of the
// "C" locale (only the ASCII letters change case), whatever the process locale is.

/// True for the white space of the "C" locale: space, tab, newline, vertical tab, form feed, carriage return.
bool isCSpace(char c);

/// Case-insensitive comparison: 0 when equal ignoring case, negative or positive otherwise; an empty text sorts first.
int caseCompare(const std::string& a, const std::string& b);

/// Returns a copy with the ASCII letters lower-cased.
std::string lowerCase(const std::string& text);

/// Returns a copy with the ASCII letters upper-cased.
std::string upperCase(const std::string& text);

/// Position of the first case-insensitive occurrence of `sought` in `text` (0 for an empty `sought`), or npos.
size_t stringCaseFind(const std::string& text, const std::string& sought);

/// Reads one line (newline consumed, not stored) and strips trailing blanks, carriage returns and tabs; false when nothing could be read.
bool getStrippedLine(std::istream& in, std::string& line);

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

/// Splits `text` at any of the characters of `separators` and appends the tokens to `out` (emptied first with `clearFirst`); `skipSeparators` skips runs of separators so no token is empty.
template <typename Container>
void stringTokenizer(Container& out, const std::string& text, const std::string& separators,
  bool clearFirst, bool skipSeparators)
{
  if (clearFirst)
    out.clear();
  if (!skipSeparators)
  {
    size_t begin = 0;
    while (true)
    {
      const size_t sep = text.find_first_of(separators, begin);
      if (sep == std::string::npos)
      {
        out.insert(out.end(), text.substr(begin));
        return;
      }
      out.insert(out.end(), text.substr(begin, sep - begin));
      begin = sep + 1;
    }
  }
  size_t begin = text.find_first_not_of(separators);
  while (begin != std::string::npos)
  {
    const size_t sep = text.find_first_of(separators, begin);
    out.insert(out.end(), text.substr(begin, sep == std::string::npos ? std::string::npos : sep - begin));
    if (sep == std::string::npos)
      return;
    begin = text.find_first_not_of(separators, sep);
  }
}

/// A class of static string functions.
class StringUtils
{
public:
  /// The text without leading and trailing characters of `chars` ("" when every character is in the set).
  static std::string trim(const std::string& text, const std::string& chars);
};

}
