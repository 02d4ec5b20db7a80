/*
 * Measures a PNG in memory by hopping from chunk header to chunk header, skipping data and CRC
 * unread, so a nonzero result vouches for the framing only.
 */
#include "pluginapi/PngContentsLength.h"

#include <algorithm>
#include <cstring>

namespace PIGUI
{

namespace
{

constexpr unsigned char PNG_SIGNATURE[8] = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr size_t CHUNK_OVERHEAD = 12; // length, type and CRC
constexpr uint32_t LARGEST_CHUNK = 0x7FFFFFFFu;

uint32_t bigEndian32(const unsigned char* bytes)
{
  return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
}

bool isLetter(unsigned char c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}

size_t pngContentsLength(const unsigned char* contents, size_t available)
{
  const size_t bound = std::min(available, PNG_CONTENTS_LIMIT);
  if (!contents || bound < sizeof PNG_SIGNATURE || std::memcmp(contents, PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0)
    return 0;
  size_t offset = sizeof PNG_SIGNATURE;
  // Keeping offset + 12 within bound keeps the header reads inside it and stops the subtraction
  // below from wrapping.
  while (offset + CHUNK_OVERHEAD <= bound)
  {
    const unsigned char* chunk = contents + offset;
    const uint32_t length = bigEndian32(chunk);
    const unsigned char* type = chunk + 4;
    if (length > LARGEST_CHUNK || !isLetter(type[0]) || !isLetter(type[1]) || !isLetter(type[2]) ||
        !isLetter(type[3]))
      return 0;
    // Checked before the chunk's data is passed, so the walk never leaves the bound.
    if (length > bound - offset - CHUNK_OVERHEAD)
      return 0;
    // An empty chunk advances by 12: a file of the signature, a 13-byte chunk and IEND ends at 8 +
    // 25 + 12 = 45.
    offset += CHUNK_OVERHEAD + length;
    if (std::memcmp(type, "IEND", 4) == 0)
      return offset;
  }
  return 0;
}

}
