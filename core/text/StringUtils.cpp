/*
 * Compares, searches, splits and formats text byte by byte, independent of the process locale. The
 * two word extractors report where they stopped through `endPos`, so a caller can go on from
 * there. getTerminateForStringPos picks the delimiter that getFirstCharPosAfterString then
 * searches for, and an empty delimiter turns that search into one for white space. Splitting a
 * name=value token relies on removeQuotes for the value.
 */
#include "core/text/StringUtils.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace kelCore
{

namespace
{

char asciiLower(char c)
{
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char asciiUpper(char c)
{
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

void requireStartInText(const std::string& text, size_t start, const char* function)
{
  // A start equal to the size is accepted: it gives an empty word with `endPos` at the end of the
  // text.
  if (start > text.size())
    throw std::out_of_range(std::string(function) + ": start position beyond the end of the text");
}

/// Length of the run of backslashes that ends just before `pos`.
size_t backslashesBefore(const std::string& text, size_t pos)
{
  size_t count = 0;
  // `pos > count` keeps the index from dropping below zero when the run reaches the start of the
  // text.
  while (pos > count && text[pos - count - 1] == '\\')
    ++count;
  return count;
}

}

int caseCompare(std::string_view a, std::string_view b)
{
  if (a.empty())
    return b.empty() ? 0 : -1;
  if (b.empty())
    return 1;
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i)
  {
    // Bytes are compared as unsigned, so those above 0x7F sort after ASCII whether or not char is
    // signed.
    const int diff = static_cast<unsigned char>(asciiLower(a[i])) - static_cast<unsigned char>(asciiLower(b[i]));
    if (diff != 0)
      return diff;
  }
  if (a.size() == b.size())
    return 0;
  // With the common part equal the shorter text sorts first: "ab" against "ABC" gives -1.
  return a.size() < b.size() ? -1 : 1;
}

std::string lowerCase(const std::string& text)
{
  std::string result(text);
  for (char& c : result)
    c = asciiLower(c);
  return result;
}

std::string upperCase(const std::string& text)
{
  std::string result(text);
  for (char& c : result)
    c = asciiUpper(c);
  return result;
}

size_t stringCaseFind(const std::string& text, const std::string& sought)
{
  // Case mapping replaces byte for byte, so a position in the upper-cased copy is also valid in
  // `text`.
  return upperCase(text).find(upperCase(sought));
}


std::string buildString(const std::string& prefix, double value, size_t width, size_t precision,
  const std::string& suffix, bool zeroFill, double upperLimit, double lowerLimit)
{
  std::ostringstream out;
  // The classic locale keeps the decimal point a '.' and adds no digit grouping, whatever the
  // global locale is.
  out.imbue(std::locale::classic());
  out << prefix;
  if (std::isnan(value))
    out << "NaN";
  else if (std::fabs(value) > DBL_MAX)
    out << (value < 0 ? "-inf" : "inf");
  else
  {
    const size_t digits = std::min<size_t>(precision, 16);
    const double upper = std::min(upperLimit, 1e80);
    // Both limits are exclusive and zero stays fixed: with limits 1e6 and 0.001, 1e6 is written
    // fixed and 0.0005 scientific.
    const bool scientific = value > upper || value < -upper ||
      (value != 0.0 && value > -lowerLimit && value < lowerLimit);
    out << (scientific ? std::scientific : std::fixed);
    out.precision(static_cast<std::streamsize>(digits));
    // The width covers the number alone, not the prefix or suffix: -2.5 with width 6, precision 1
    // and zero fill gives "-002.5".
    out.width(static_cast<int32_t>(width));
    if (zeroFill)
    {
      // Zeros go between the sign and the digits so that the text still reads as the number.
      out.fill('0');
      out << std::internal;
    }
    out << value;
  }
  out << suffix;
  return out.str();
}

std::string extractWord(const std::string& text, size_t& endPos, size_t start)
{
  requireStartInText(text, start, "extractWord");
  const size_t blank = text.find_first_of(" \t", start);
  endPos = (blank == std::string::npos) ? text.size() : blank;
  return text.substr(start, endPos - start);
}

std::string extractWordWithQuotes(const std::string& text, size_t& endPos, size_t start)
{
  requireStartInText(text, start, "extractWordWithQuotes");
  const bool startsQuoted = start < text.size() && text[start] == '"';
  if (startsQuoted && start + 1 == text.size())
  {
    endPos = text.size();
    return text.substr(start);
  }

  const size_t found = startsQuoted ? text.find('"', start + 1) : text.find_first_of(" \t\"", start);
  if (found == std::string::npos)
    endPos = text.size();
  else if (text[found] != '"')
    endPos = found;
  else if (startsQuoted)
    endPos = found + 1;
  else
  {
    // A quoted stretch inside the word (name="a b"): the word runs to its closing quote.
    const size_t closing = text.find('"', found + 1);
    // For name="a b" c the first quote is at 5 and the closing one at 9, so `endPos` is 10 and the
    // blank inside stays in the word.
    endPos = (closing == std::string::npos) ? text.size() : closing + 1;
  }
  return text.substr(start, endPos - start);
}

std::string getTerminateForStringPos(const std::string& text, size_t pos)
{
  if (pos >= text.size())
    return "";
  if (text[pos] == '\'')
    return "'";
  if (text[pos] != '"')
    return "";
  // A fourth quote rules out the triple form: """a needs three quotes to close, while """" is
  // taken as opened by a single one.
  const bool triple = text.size() - pos >= 3 && text[pos + 1] == '"' && text[pos + 2] == '"' &&
    !(pos + 3 < text.size() && text[pos + 3] == '"');
  return triple ? "\"\"\"" : "\"";
}

// `start` must lie past the opening quote, or the search finds that quote itself as the
// terminator.
size_t getFirstCharPosAfterString(const std::string& text, size_t start, const std::string& terminator)
{
  if (terminator.empty())
    return text.find_first_of(STR_WHITE_SPACE_CHARS, start);

  size_t found = text.find(terminator, start);
  if (terminator == "\"")
  {
    // Only a lone double quote knows escapes: an odd run of backslashes before it escapes it.
    while (found != std::string::npos && found > 0 && backslashesBefore(text, found) % 2 == 1)
      found = text.find('"', found + 1);
  }
  return (found == std::string::npos) ? std::string::npos : found + terminator.size();
}

std::string removeQuotes(const std::string& text)
{
  if (text.size() < 2 || (text[0] != '"' && text[0] != '\''))
    return text;
  const char quote = text[0];
  size_t begin = 0;
  size_t end = text.size();
  // Two characters must remain, so one quote is never counted as both ends: ""a"" gives a, and """
  // leaves a single quote.
  while (end - begin >= 2 && text[begin] == quote && text[end - 1] == quote)
  {
    ++begin;
    --end;
  }
  return text.substr(begin, end - begin);
}

void removeQuotes(std::vector<std::string>& texts)
{
  for (std::string& text : texts)
    text = removeQuotes(text);
}

std::string getNameAndValueFromToken(const std::string& token, std::string& name, std::string& value)
{
  const size_t equals = token.find('=');
  if (equals == std::string::npos)
    return "(" + token + ") Incorrect Token Format (pattern format: name=value)";
  // Only the first '=' splits, so a="b=c" gives the name a and the value b=c.
  name = token.substr(0, equals);
  value = removeQuotes(token.substr(equals + 1));
  return "";
}

std::string StringUtils::trim(const std::string& text, const std::string& chars)
{
  const size_t first = text.find_first_not_of(chars);
  if (first == std::string::npos)
    return "";
  // A character outside the set is known to exist here, so this search cannot return npos.
  const size_t last = text.find_last_not_of(chars);
  return text.substr(first, last - first + 1);
}

}
