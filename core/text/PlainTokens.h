#pragma once

#include <cstdint>
#include <string_view>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelCore
{

/**
 * The bytes of 16 bytes of text that the token rules (tokenizeLine) tell
 * apart, one bit per byte (bit i for byte i): white space (blank, line feed,
 * carriage return, tab), line feeds alone, the bytes that only the
 * general pass handles (quotes, '#' and '/'), and those two together: where
 * a run of plain text within a line stops. Inline, with the splitter below:
 * the reader thread sorts every byte of a file this way.
 */
struct ChunkMasks
{
  /// The bytes sorted at once.
  static constexpr unsigned BYTES = 16;

  uint32_t white;
  uint32_t feeds;
  uint32_t special;
  uint32_t stops;
};

#if defined(__SSE2__)

namespace plain_tokens_detail
{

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
inline __m128i eitherOf(__m128i chunk, char a, char b)
{
  return _mm_cmpeq_epi8(_mm_or_si128(chunk, _mm_set1_epi8(static_cast<char>(a ^ b))),
    _mm_set1_epi8(static_cast<char>(a | b)));
}

}

/// The masks of the 16 bytes at `text`.
inline ChunkMasks chunkMasks(const char* text)
{
  using plain_tokens_detail::eitherOf;
  const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
  const __m128i feeds = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'));
  const __m128i white =
    _mm_or_si128(_mm_or_si128(eitherOf(chunk, '\t', '\r'), _mm_cmpeq_epi8(chunk, _mm_set1_epi8(' '))), feeds);
  const __m128i special = _mm_or_si128(eitherOf(chunk, '"', '#'), eitherOf(chunk, '\'', '/'));
  return {static_cast<uint32_t>(_mm_movemask_epi8(white)), static_cast<uint32_t>(_mm_movemask_epi8(feeds)),
    static_cast<uint32_t>(_mm_movemask_epi8(special)),
    static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(feeds, special)))};
}

#else

/// The masks of the 16 bytes at `text`.
inline ChunkMasks chunkMasks(const char* text)
{
  ChunkMasks masks{0, 0, 0, 0};
  for (unsigned i = 0; i < ChunkMasks::BYTES; ++i)
  {
    const char c = text[i];
    masks.white |= uint32_t(c == ' ' || c == '\n' || c == '\r' || c == '\t') << i;
    masks.feeds |= uint32_t(c == '\n') << i;
    masks.special |= uint32_t(c == '"' || c == '\'' || c == '#' || c == '/') << i;
  }
  masks.stops = masks.feeds | masks.special;
  return masks;
}

#endif

/**
 * Splits text that holds no quote, '#' or '/' at runs of white space, 64
 * bytes a step: the caller gives the white space of each step as one bit
 * mask, and each token is cut where the mask changes, with no test per
 * character. The tokens are written over the list's entries, which it gains
 * only when it has too few, and finish cuts the list to them.
 */
class PlainTokenSplitter
{
public:
  /// The bytes of one step, one bit each in a mask.
  static constexpr unsigned STEP = 64;

  explicit PlainTokenSplitter(std::vector<std::string_view>& tokens)
    : tokens_(tokens), next_(tokens.data()), end_(next_ + tokens.size())
  {
  }

  /// Cuts the tokens of the step of text at `step`, whose white-space bytes are the set bits of `white`; the steps
  /// follow each other, and the text before the first one counts as white space.
  void split(const char* step, uint64_t white)
  {
    // A token starts at a byte that is not white space after one that is, and ends at white space after one that is
    // not. A token still open from the step before ends at this step's first end, if it has one; then each further
    // end closes the next start, and a start left over opens a token that runs into the next step.
    const uint64_t previous = (white << 1) | whiteBefore_;
    uint64_t starts = ~white & previous;
    uint64_t ends = white & ~previous;
    if (whiteBefore_ == 0 && ends != 0)
    {
      put_(open_, static_cast<size_t>(step + lowestBit_(ends) - open_));
      ends &= ends - 1;
    }
    for (; ends != 0; ends &= ends - 1, starts &= starts - 1)
    {
      const unsigned start = lowestBit_(starts);
      put_(step + start, lowestBit_(ends) - start);
    }
    if (starts != 0)
      open_ = step + lowestBit_(starts);
    whiteBefore_ = white >> (STEP - 1);
  }

  /// Ends a token still open at `end`, where the text ends, and cuts the list to the tokens.
  void finish(const char* end)
  {
    if (whiteBefore_ == 0)
      put_(open_, static_cast<size_t>(end - open_));
    tokens_.erase(tokens_.begin() + (next_ - tokens_.data()), tokens_.end());
  }

private:
  /// The place of the lowest set bit of a mask that has one. Unsigned, not size_t: the compiler then adds it to a
  /// pointer as it is, where a size_t made from the builtin's int costs a sign extension per token.
  static unsigned lowestBit_(uint64_t mask) { return static_cast<unsigned>(__builtin_ctzll(mask)); }

  void put_(const char* text, size_t size)
  {
    if (next_ == end_)
    {
      next_ = grow_(tokens_);
      end_ = next_ + 1;
    }
    *next_++ = std::string_view(text, size);
  }
  /// Gives the list one entry more, at its end, and returns it; a call of its own that is given the list alone, so
  /// that the splitter's state stays in registers.
  static std::string_view* grow_(std::vector<std::string_view>& tokens);

  std::vector<std::string_view>& tokens_;
  /// The next entry to write and the end of the list's entries.
  std::string_view* next_;
  std::string_view* end_;
  /// Whether the byte before the step is white space; the text's start counts as such.
  uint64_t whiteBefore_ = 1;
  /// The start of the token that runs into the next step.
  const char* open_ = nullptr;
};

}
