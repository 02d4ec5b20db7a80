// The quoted-text escapes shared by every writer and reader of quoted free text.
#include "core/text/StringUtils.h"

namespace kelCore
{

namespace
{
const std::string BACK_SLASH = "\\";
const std::string TWO_BACK_SLASHES = "\\\\";
const std::string QUOTE = "\"";
const std::string ESCAPED_QUOTE = "\\\"";
const std::string LINE_FEED = "\n";
const std::string ESCAPED_LINE_FEED = "\\0xA";
}

std::string StringUtils::substitute(std::string text, const std::string& pattern, const std::string& replacement,
  bool replaceAll)
{
  if (pattern.empty())
    return text;
  size_t pos = text.find(pattern);
  while (pos != std::string::npos)
  {
    text.replace(pos, pattern.size(), replacement);
    if (!replaceAll)
      break;
    pos = text.find(pattern, pos + replacement.size());
  }
  return text;
}

std::string StringUtils::addEscapeSlashes(const std::string& text, bool escapeLineFeeds)
{
  // Most texts hold nothing to escape: one scan, and the text as it is.
  if (text.find_first_of(escapeLineFeeds ? "\\\"\n" : "\\\"") == std::string::npos)
    return text;
  // Back slashes first, so that the ones the later passes insert are not doubled again.
  std::string escaped = substitute(text, BACK_SLASH, TWO_BACK_SLASHES, true);
  escaped = substitute(escaped, QUOTE, ESCAPED_QUOTE, true);
  if (escapeLineFeeds)
    escaped = substitute(escaped, LINE_FEED, ESCAPED_LINE_FEED, true);
  return escaped;
}

std::string StringUtils::removeEscapeSlashes(const std::string& text)
{
  std::string plain = substitute(text, TWO_BACK_SLASHES, BACK_SLASH, true);
  plain = substitute(plain, ESCAPED_QUOTE, QUOTE, true);
  return substitute(plain, ESCAPED_LINE_FEED, LINE_FEED, true);
}

}
