#include <gtest/gtest.h>

#include <string>

#include "utils/xml/SipHash.h"

// The published vectors of SipHash-2-4: the key of the bytes 0 to 15, the messages of the bytes 0 to n - 1, for
// an empty message, one of part of a word, one of a whole word, one of a word and its part, and a long one.
TEST(SipHashTest, HashesAsThePublishedVectors)
{
  const std::array<uint64_t, 2> key = {0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL};
  const struct
  {
    size_t length;
    uint64_t hash;
  } vectors[] = {
    {0, 0x726fdb47dd0e0e31ULL},
    {7, 0xab0200f58b01d137ULL},
    {8, 0x93f5f5799a932462ULL},
    {15, 0xa129ca6149be45e5ULL},
    {63, 0x958a324ceb064572ULL},
  };
  for (const auto& vector : vectors)
  {
    std::string message;
    for (size_t i = 0; i < vector.length; ++i)
      message += static_cast<char>(i);
    EXPECT_EQ(vector.hash, XML::sipHash24(key, message)) << vector.length;
  }
}
