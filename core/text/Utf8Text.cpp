/*
 * Decodes and checks UTF-8 one sequence at a time, and scans a stream in blocks for the first line
 * that fails the check.
 */
#include "core/text/Utf8Text.h"

#include <string>

namespace kelCore
{

namespace
{

/// The most bytes of one UTF-8 sequence.
constexpr size_t LONGEST_SEQUENCE = 4;

}

size_t utf8SequenceLength(std::string_view text, size_t pos)
{
  // `pos` must be below the size of the text, as this byte is read unchecked.
  const unsigned char lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80)
    return 1;
  const size_t length =
    lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
  if (length == 0 || pos + length > text.size())
    return 0;
  // The shift leaves the payload bits of the lead byte: 0xC3 0xA9 gives 3, then 3 * 64 + 0x29 =
  // 0xE9.
  uint32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i)
  {
    const unsigned char next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80)
      return 0;
    code = (code << 6) | (next & 0x3F);
  }
  const uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return 0;
  return length;
}

uint64_t firstLineNotUtf8(std::istream& in)
{
  uint64_t line = 1;
  std::string text;
  char block[1 << 16];
  for (bool last = false; !last;)
  {
    in.read(block, sizeof(block));
    // A short final read also sets the fail state, but gcount still tells how many bytes arrived,
    // so they are checked before the loop ends.
    last = !in;
    text.append(block, static_cast<size_t>(in.gcount()));
    size_t pos = 0;
    while (pos < text.size())
    {
      const size_t length = utf8SequenceLength(text, pos);
      if (length == 0)
      {
        // A sequence that the block's end may have cut is read again with the next block.
        if (!last && text.size() - pos < LONGEST_SEQUENCE)
          break;
        return line;
      }
      if (text[pos] == '\n')
        ++line;
      pos += length;
    }
    text.erase(0, pos);
  }
  return 0;
}

}
