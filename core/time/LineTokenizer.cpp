#include "time/LineTokenizer.h"

#include <algorithm>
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

/// Bytes looked at in one step of the plain split: one bit each in a mask.
constexpr size_t PLAIN_STEP = 64;

/// Bytes compared at once.
constexpr size_t CHUNK = 16;

/// Whether two characters differ in one bit only: then one test finds both (see eitherOf).
constexpr bool oneBitApart(char a, char b)
{
  const unsigned bits = static_cast<unsigned char>(a ^ b);
  return bits != 0 && (bits & (bits - 1)) == 0;
}
static_assert(oneBitApart('"', '#') && oneBitApart('\'', '/') && oneBitApart('\t', '\r'),
  "each pair of characters found by one test differs in one bit");

/// The bytes of `chunk` that are `a` or `b`, two characters that differ in one bit: with that bit set in every
/// byte, exactly those two become a | b.
__m128i eitherOf(__m128i chunk, char a, char b)
{
  return _mm_cmpeq_epi8(_mm_or_si128(chunk, _mm_set1_epi8(static_cast<char>(a ^ b))),
    _mm_set1_epi8(static_cast<char>(a | b)));
}

/// The white-space bytes of one 16-byte chunk, one bit per byte; the bytes that the general pass handles
/// (quotes, '#' and '/') are marked in `special`, byte for byte.
inline uint32_t chunkWhiteSpace(__m128i chunk, __m128i& special)
{
  special = _mm_or_si128(special, _mm_or_si128(eitherOf(chunk, '"', '#'), eitherOf(chunk, '\'', '/')));
  const __m128i white = _mm_or_si128(eitherOf(chunk, '\t', '\r'),
    _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))));
  return static_cast<uint32_t>(_mm_movemask_epi8(white));
}

/// The white-space bytes of the step of the line at `base`, one bit per byte; bits past the line's end are set,
/// so that its last token ends there. The special bytes of the step are gathered in `special`.
uint64_t stepWhiteSpace(std::string_view line, size_t base, __m128i& special)
{
  const char* const data = line.data();
  const size_t inStep = std::min(line.size() - base, PLAIN_STEP);
  uint64_t white = inStep == PLAIN_STEP ? 0 : ~uint64_t(0) << inStep;
  size_t offset = 0;
  for (; offset + CHUNK <= inStep; offset += CHUNK)
    white |= uint64_t(chunkWhiteSpace(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + base + offset)),
      special)) << offset;
  const size_t rest = inStep - offset;
  if (rest == 0)
    return white;
  // The last bytes of the line are read as the 16 bytes that end with them, shifted down, so that only the line's
  // text is read (bytes read again are bytes of the line), or from a blank-padded copy of a line shorter than that.
  uint32_t last;
  if (line.size() >= CHUNK)
    last = chunkWhiteSpace(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + line.size() - CHUNK)), special) >>
      (CHUNK - rest);
  else
  {
    char padded[CHUNK];
    std::memset(padded, ' ', sizeof(padded));
    std::memcpy(padded, data + base + offset, rest);
    last = chunkWhiteSpace(_mm_loadu_si128(reinterpret_cast<const __m128i*>(padded)), special);
  }
  return white | uint64_t(last) << offset;
}

/// The place of the lowest set bit of a mask that has one. Unsigned, not size_t: the compiler then adds it to a
/// pointer as it is, where a size_t made from the builtin's int costs a sign extension per token.
unsigned lowestBit(uint64_t mask)
{
  return static_cast<unsigned>(__builtin_ctzll(mask));
}

/**
 * Splits a line that holds no quote, '#' or '/' at runs of white space, 64
 * bytes a step: the white space of a step is one bit mask, and each token is
 * cut where the mask changes, with no test per character. The tokens are
 * written over the list's entries, which it gains only when it has too few,
 * and the list is cut to them at the end. False, with the list's entries
 * left for the general pass to replace, when the line holds any of those.
 */
bool splitPlainLine(std::string_view line, std::vector<std::string_view>& tokens)
{
  const char* const data = line.data();
  // The next entry to write and the end of the list's entries.
  std::string_view* next = tokens.data();
  std::string_view* end = next + tokens.size();
  const auto put = [&](const char* text, size_t size) {
    if (next == end)
    {
      const size_t count = tokens.size();
      tokens.emplace_back();
      next = tokens.data() + count;
      end = next + 1;
    }
    *next++ = std::string_view(text, size);
  };
  // Whether the byte before the step is white space; the line's start counts as such.
  uint64_t whiteBefore = 1;
  const char* open = data;
  for (size_t base = 0; base < line.size(); base += PLAIN_STEP)
  {
    __m128i special = _mm_setzero_si128();
    const uint64_t white = stepWhiteSpace(line, base, special);
    if (_mm_movemask_epi8(special) != 0)
      return false;
    // A token starts at a byte that is not white space after one that is, and ends at white space after one that
    // is not. A token still open from the step before ends at this step's first end, if it has one; then each
    // further end closes the next start, and a start left over opens a token that runs into the next step.
    const char* const step = data + base;
    const uint64_t previous = (white << 1) | whiteBefore;
    uint64_t starts = ~white & previous;
    uint64_t ends = white & ~previous;
    if (whiteBefore == 0 && ends != 0)
    {
      put(open, static_cast<size_t>(step + lowestBit(ends) - open));
      ends &= ends - 1;
    }
    for (; ends != 0; ends &= ends - 1, starts &= starts - 1)
    {
      const unsigned start = lowestBit(starts);
      put(step + start, lowestBit(ends) - start);
    }
    if (starts != 0)
      open = step + lowestBit(starts);
    whiteBefore = white >> (PLAIN_STEP - 1);
  }
  // Only a line that ends with a whole step can leave a token open: the line's end closes it.
  if (whiteBefore == 0)
    put(open, static_cast<size_t>(data + line.size() - open));
  tokens.erase(tokens.begin() + (next - tokens.data()), tokens.end());
  return true;
}

#endif

}

void tokenizeLine(std::string_view line, std::vector<std::string_view>& tokens)
{
#if defined(__SSE2__)
  // Most lines hold neither quotes nor comments.
  if (splitPlainLine(line, tokens))
    return;
#endif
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
