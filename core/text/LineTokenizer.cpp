#include "core/text/LineTokenizer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include "core/text/PlainTokens.h"
#include "core/text/StringUtils.h"

namespace kelCore
{

namespace
{

/// The characters that end a token without a quote or may begin a comment: white space, '#' and '/'.
constexpr std::array<bool, 256> PLAIN_TOKEN_STOPS = [] {
  std::array<bool, 256> stops{};
  for (const unsigned char c : {' ', '\n', '\r', '\t', '#', '/'})
    stops[c] = true;
  return stops;
}();

bool isPlainTokenStop(char c)
{
  return PLAIN_TOKEN_STOPS[static_cast<unsigned char>(c)];
}

bool isQuote(char c)
{
  return c == '\'' || c == '"';
}

/// The end of the quoted token that starts at `start` (just past its closing quote, or the line's end when
/// none closes it): a single quote closes at the next one, three double quotes (not four) at the next three,
/// a double quote at the next one that an odd run of backslashes does not escape.
size_t quotedTokenEnd(std::string_view line, size_t start)
{
  if (line[start] == '\'')
  {
    const size_t found = line.find('\'', start + 1);
    return found == std::string_view::npos ? line.size() : found + 1;
  }
  const bool triple = line.size() - start >= 3 && line[start + 1] == '"' && line[start + 2] == '"' &&
    !(start + 3 < line.size() && line[start + 3] == '"');
  if (triple)
  {
    const size_t found = line.find("\"\"\"", start + 1);
    return found == std::string_view::npos ? line.size() : found + 3;
  }
  for (size_t found = line.find('"', start + 1); found != std::string_view::npos; found = line.find('"', found + 1))
  {
    size_t backslashes = 0;
    while (line[found - backslashes - 1] == '\\')
      ++backslashes;
    if (backslashes % 2 == 0)
      return found + 1;
  }
  return line.size();
}

/// The text without its outer quotes: layers of the first character (' or ") are removed while both ends carry it.
std::string_view withoutQuotes(std::string_view text)
{
  if (text.size() < 2 || !isQuote(text[0]))
    return text;
  const char quote = text[0];
  while (text.size() >= 2 && text.front() == quote && text.back() == quote)
    text = text.substr(1, text.size() - 2);
  return text;
}

/// The text of a quoted token without its outer quotes. A double-quoted token whose text ends in back slashes
/// has them doubled by its writer, so that they do not escape the closing quote: half of that even run is kept.
std::string_view quotedToken(std::string_view quoted)
{
  std::string_view text = withoutQuotes(quoted);
  const bool closedByOneQuote = quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"' &&
    text.data() == quoted.data() + 1 && text.size() == quoted.size() - 2;
  if (!closedByOneQuote)
    return text;
  const size_t kept = text.find_last_not_of('\\');
  const size_t backslashes = text.size() - (kept == std::string_view::npos ? 0 : kept + 1);
  // An odd run ends a token whose last quote it escapes, one that runs to the end of the line: it stays whole.
  if (backslashes % 2 == 0)
    text.remove_suffix(backslashes / 2);
  return text;
}

/// Bytes looked at in one step of the plain split.
constexpr size_t PLAIN_STEP = PlainTokenSplitter::STEP;

/// Bytes sorted at once.
constexpr size_t CHUNK = ChunkMasks::BYTES;

/// The masks of the last bytes of the line, from `offset`, fewer than a chunk: read as the chunk that ends with them,
/// shifted down, so that only the line's text is read (bytes read again are bytes of the line), or from a
/// blank-padded copy of a line shorter than a chunk.
ChunkMasks lastChunkMasks(std::string_view line, size_t offset)
{
  const size_t rest = line.size() - offset;
  if (line.size() < CHUNK)
  {
    char padded[CHUNK];
    std::memset(padded, ' ', sizeof(padded));
    std::memcpy(padded, line.data() + offset, rest);
    return chunkMasks(padded);
  }
  const ChunkMasks last = chunkMasks(line.data() + line.size() - CHUNK);
  const unsigned shift = static_cast<unsigned>(CHUNK - rest);
  return {last.white >> shift, last.feeds >> shift, last.special >> shift, last.stops >> shift};
}

/// The white-space bytes of the step of the line at `base`, one bit per byte; bits past the line's end are set,
/// so that its last token ends there. The special bytes of the step are gathered in `special`.
uint64_t stepWhiteSpace(std::string_view line, size_t base, uint32_t& special)
{
  const char* const data = line.data();
  const size_t inStep = std::min(line.size() - base, PLAIN_STEP);
  uint64_t white = inStep == PLAIN_STEP ? 0 : ~uint64_t(0) << inStep;
  size_t offset = 0;
  for (; offset + CHUNK <= inStep; offset += CHUNK)
  {
    const ChunkMasks masks = chunkMasks(data + base + offset);
    special |= masks.special;
    white |= uint64_t(masks.white) << offset;
  }
  if (offset == inStep)
    return white;
  const ChunkMasks last = lastChunkMasks(line, base + offset);
  special |= last.special;
  return white | uint64_t(last.white) << offset;
}

/**
 * Splits a line that holds no quote, '#' or '/' at runs of white space, 64
 * bytes a step (PlainTokenSplitter). False, with the list's entries left for
 * the general pass to replace, when the line holds any of those.
 */
bool splitPlainLine(std::string_view line, std::vector<std::string_view>& tokens)
{
  PlainTokenSplitter splitter(tokens);
  for (size_t base = 0; base < line.size(); base += PLAIN_STEP)
  {
    uint32_t special = 0;
    const uint64_t white = stepWhiteSpace(line, base, special);
    if (special != 0)
      return false;
    splitter.split(line.data() + base, white);
  }
  splitter.finish(line.data() + line.size());
  return true;
}

}

void tokenizeLine(std::string_view line, std::vector<std::string_view>& tokens)
{
  // Most lines hold neither quotes nor comments.
  if (splitPlainLine(line, tokens))
    return;
  tokens.clear();
  // One pass over the line.
  const size_t size = line.size();
  size_t pos = 0;
  while (true)
  {
    while (pos < size && isWhiteSpaceChar(line[pos]))
      ++pos;
    if (pos == size)
      break;
    const size_t start = pos;
    if (isQuote(line[start]))
    {
      pos = quotedTokenEnd(line, start);
      tokens.push_back(quotedToken(line.substr(start, pos - start)));
      continue;
    }
    // Most tokens start without a quote and end at the next white space, unless a "#" or "//" begins a comment
    // first, which ends the line.
    bool comment = false;
    while (true)
    {
      while (pos < size && !isPlainTokenStop(line[pos]))
        ++pos;
      if (pos == size || isWhiteSpaceChar(line[pos]))
        break;
      if (line[pos] == '#' || (pos + 1 < size && line[pos + 1] == '/'))
      {
        comment = true;
        break;
      }
      ++pos;
    }
    if (pos > start)
      tokens.push_back(line.substr(start, pos - start));
    if (comment)
      break;
  }
}

void tokenizeLine(const std::string& line, std::vector<std::string>& tokens)
{
  thread_local std::vector<std::string_view> views;
  tokenizeLine(std::string_view(line), views);
  tokens.assign(views.begin(), views.end());
}

}
