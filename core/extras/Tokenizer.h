#pragma once

#include <istream>
#include <string>
#include "core/text/LineReader.h"
#include "core/text/StringUtils.h"

namespace kelCore
{

/// Reads one line of at most MAX_LINE_LENGTH bytes from `in` (the line feed consumed, not kept),
/// trims the library's white space from its end and appends its tokens, split at any byte of
/// `delimiters` with runs of delimiters counting as one, to `tokens` (emptied first when
/// `clearFirst` is set). Quotes, escapes and comments mean nothing here. Returns false, leaving
/// `tokens` as it was, when no line could be read (the stream is left failed, and not at its end
/// when the line was too long); otherwise whether `tokens` now holds at least `minTokens` entries
/// (tokens kept from before included). Callers that must tell a short line from the end of input
/// test the stream.
template <typename Container>
bool getTokens(std::istream& in, Container& tokens, unsigned int minTokens, const std::string& delimiters,
  bool clearFirst)
{
  std::string line;
  if (readLine(in, line) != LineRead::LINE)
    return false;
  const size_t last = line.find_last_not_of(STR_WHITE_SPACE_CHARS);
  line.erase(last == std::string::npos ? 0 : last + 1);
  stringTokenizer(tokens, line, delimiters, clearFirst, true);
  return tokens.size() >= minTokens;
}

}
