// The quoted-text escapes shared by every writer and reader of quoted free text.
#include "core/text/StringUtils.h"

#include <algorithm>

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

std::string StringUtils::addEscapeSlashes(std::string text, bool escapeLineFeeds)
{
  const auto escaped = [escapeLineFeeds](char c) { return c == '\\' || c == '"' || (escapeLineFeeds && c == '\n'); };
  // Most texts hold nothing to escape: one scan, and the text as it is.
  const auto first = std::find_if(text.begin(), text.end(), escaped);
  if (first == text.end())
    return text;
  // One pass over the rest: what a replacement inserts is never looked at again,
  // so the back slashes it brings are not doubled.
  std::string result(text.begin(), first);
  for (auto c = first; c != text.end(); ++c)
  {
    if (*c == '\\')
      result += TWO_BACK_SLASHES;
    else if (*c == '"')
      result += ESCAPED_QUOTE;
    else if (escapeLineFeeds && *c == '\n')
      result += ESCAPED_LINE_FEED;
    else
      result += *c;
  }
  return result;
}

std::string StringUtils::removeEscapeSlashes(const std::string& text)
{
  std::string plain = substitute(text, TWO_BACK_SLASHES, BACK_SLASH, true);
  plain = substitute(plain, ESCAPED_QUOTE, QUOTE, true);
  return substitute(plain, ESCAPED_LINE_FEED, LINE_FEED, true);
}

}
