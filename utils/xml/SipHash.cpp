#include "utils/xml/SipHash.h"

namespace XML
{

namespace
{

uint64_t rotateLeft(uint64_t word, int bits)
{
  return (word << bits) | (word >> (64 - bits));
}

}

// Two rounds a word of eight bytes (little-endian), the last word holding the bytes left over and the length's low
// byte in its top byte, then four rounds.
uint64_t sipHash24(const std::array<uint64_t, 2>& key, std::string_view bytes)
{
  uint64_t v0 = 0x736f6d6570736575ULL ^ key[0];
  uint64_t v1 = 0x646f72616e646f6dULL ^ key[1];
  uint64_t v2 = 0x6c7967656e657261ULL ^ key[0];
  uint64_t v3 = 0x7465646279746573ULL ^ key[1];
  const auto round = [&] {
    v0 += v1;
    v1 = rotateLeft(v1, 13) ^ v0;
    v0 = rotateLeft(v0, 32);
    v2 += v3;
    v3 = rotateLeft(v3, 16) ^ v2;
    v0 += v3;
    v3 = rotateLeft(v3, 21) ^ v0;
    v2 += v1;
    v1 = rotateLeft(v1, 17) ^ v2;
    v2 = rotateLeft(v2, 32);
  };
  const auto absorb = [&](uint64_t word) {
    v3 ^= word;
    round();
    round();
    v0 ^= word;
  };
  uint64_t word = 0;
  for (size_t i = 0; i < bytes.size(); ++i)
  {
    word |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * (i % 8));
    if (i % 8 == 7)
    {
      absorb(word);
      word = 0;
    }
  }
  absorb(word | static_cast<uint64_t>(bytes.size()) << 56);
  v2 ^= 0xff;
  for (int i = 0; i < 4; ++i)
    round();
  return v0 ^ v1 ^ v2 ^ v3;
}

}
