#include "time/LineTokenizer.h"

#include <array>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include "time/StringUtils.h"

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

#if defined(__SSE2__)

/// Bytes looked at in one step of the plain split.
constexpr size_t PLAIN_STEP = 64;

/// The white-space bytes of one 16-byte chunk, one bit per byte; the bytes that the general pass handles
/// (quotes, '#' and '/') are marked in `special`, byte for byte. The comparisons of each kind are joined
/// before any mask is taken.
uint64_t classify(__m128i chunk, __m128i& special)
{
  const auto equal = [chunk](char c) { return _mm_cmpeq_epi8(chunk, _mm_set1_epi8(c)); };
  const __m128i marked = _mm_or_si128(_mm_or_si128(equal('"'), equal('\'')), _mm_or_si128(equal('#'), equal('/')));
  special = _mm_or_si128(special, marked);
  const __m128i white = _mm_or_si128(_mm_or_si128(equal(' '), equal('\t')), _mm_or_si128(equal('\r'), equal('\n')));
  return static_cast<uint16_t>(_mm_movemask_epi8(white));
}

/**
 * Splits a line that holds no quote, '#' or '/' at runs of white space, 64
 * bytes a step: the white space of a step is one bit mask, and each token is
 * cut where the mask changes, with no test per character. False, with the
 * list left for the general pass, when the line holds any of those.
 */
bool splitPlainLine(std::string_view line, std::vector<std::string_view>& tokens)
{
  const char* const data = line.data();
  const size_t size = line.size();
  // Whether the byte before the step is white space; the line's start counts as such.
  uint64_t whiteBefore = 1;
  size_t tokenStart = 0;
  for (size_t base = 0; base < size; base += PLAIN_STEP)
  {
    uint64_t white = 0;
    // The special bytes of the step: the last chunk may be read again in part, but only bytes of the line are.
    __m128i special = _mm_setzero_si128();
    for (size_t chunk = 0; chunk < PLAIN_STEP / 16; ++chunk)
    {
      const size_t offset = base + 16 * chunk;
      if (offset == size)
      {
        // The line ended with the chunk before: the rest counts as white space.
        white |= ~uint64_t(0) << (16 * chunk);
        break;
      }
      // A whole chunk is read in place. The last bytes of the line are read as the 16 bytes that end with them,
      // shifted down (the line's text only is read), or from a blank-padded copy of a line shorter than that;
      // beyond the line's end counts as white space, so the last token ends there.
      const size_t remaining = size - offset;
      const bool last = remaining < 16;
      __m128i v;
      size_t shift = 0;
      char padded[16];
      if (!last)
        v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + offset));
      else if (size >= 16)
      {
        v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + size - 16));
        shift = 16 - remaining;
      }
      else
      {
        std::memset(padded, ' ', sizeof(padded));
        std::memcpy(padded, data + offset, remaining);
        v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(padded));
      }
      const uint64_t inLine = last ? (uint64_t(1) << remaining) - 1 : 0xFFFF;
      white |= ((classify(v, special) >> shift) & inLine) << (16 * chunk);
      if (!last)
        continue;
      white |= ~uint64_t(0) << (16 * chunk + remaining);
      break;
    }
    if (_mm_movemask_epi8(special) != 0)
      return false;
    const uint64_t previous = (white << 1) | whiteBefore;
    // A token starts at a byte that is not white space after one that is, and ends at white space after one that
    // is not; a token still open from the step before ends at this step's first end, if it has one.
    uint64_t starts = ~white & previous;
    uint64_t ends = white & ~previous;
    if (whiteBefore == 0 && ends != 0)
    {
      tokens.emplace_back(data + tokenStart, base + static_cast<size_t>(__builtin_ctzll(ends)) - tokenStart);
      ends &= ends - 1;
    }
    for (; starts != 0; starts &= starts - 1)
    {
      const size_t start = base + static_cast<size_t>(__builtin_ctzll(starts));
      if (ends == 0)
      {
        // The token runs into the next step.
        tokenStart = start;
        break;
      }
      tokens.emplace_back(data + start, base + static_cast<size_t>(__builtin_ctzll(ends)) - start);
      ends &= ends - 1;
    }
    whiteBefore = white >> (PLAIN_STEP - 1);
  }
  // A token that runs to a step's last byte ends at the next step or at the line's end: both count as white space.
  if (whiteBefore == 0)
    tokens.emplace_back(data + tokenStart, size - tokenStart);
  return true;
}

#endif

}

void tokenizeLine(std::string_view line, std::vector<std::string_view>& tokens)
{
  tokens.clear();
#if defined(__SSE2__)
  // Most lines hold neither quotes nor comments.
  if (splitPlainLine(line, tokens))
    return;
  tokens.clear();
#endif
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
      tokens.push_back(withoutQuotes(line.substr(start, pos - start)));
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
