// The quoted-text escapes shared by every writer and reader of quoted free text.
#include "core/text/StringUtils.h"

#include <algorithm>

namespace kelCore
{

namespace
{
const std::string TWO_BACK_SLASHES = "\\\\";
const std::string ESCAPED_QUOTE = "\\\"";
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
  // One pass, left to right, the exact inverse of addEscapeSlashes: what an escape gives is never read
  // again, so the back slash that an escaped back slash gives starts no escape of its own. A back slash
  // that starts none of the three escapes is kept as it is.
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] == '\\')
    {
      if (text.compare(i, ESCAPED_LINE_FEED.size(), ESCAPED_LINE_FEED) == 0)
      {
        plain += '\n';
        i += ESCAPED_LINE_FEED.size() - 1;
        continue;
      }
      if (text.compare(i, TWO_BACK_SLASHES.size(), TWO_BACK_SLASHES) == 0 ||
          text.compare(i, ESCAPED_QUOTE.size(), ESCAPED_QUOTE) == 0)
        ++i;
    }
    plain += text[i];
  }
  return plain;
}

}
