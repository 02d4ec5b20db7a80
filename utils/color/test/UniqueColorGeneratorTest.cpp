/*
 * Pins the generator's exact colour sequence, its integer packing and the independence of two
 * objects.
 */
#include "utils/color/UniqueColorGenerator.h"

#include <array>

#include <gtest/gtest.h>

namespace
{

using Bytes = std::array<unsigned char, 4>;

TEST(UniqueColorGeneratorTest, HandsOutFarApartOpaqueColors)
{
  // The first row is position 1, not 0. Position 5 has fraction 1/8, so v = 128 and green is 128;
  // position 6 has 7/8, so v = 896 and green is 255 - 128 = 127.
  const Bytes expected[] = {
    { 255, 0, 0, 255 },   { 0, 255, 0, 255 },   { 0, 255, 255, 255 }, { 255, 255, 0, 255 }, { 0, 128, 255, 255 },
    { 255, 127, 0, 255 }, { 0, 255, 127, 255 }, { 128, 255, 0, 255 }, { 0, 64, 255, 255 },  { 255, 63, 0, 255 },
    { 0, 192, 255, 255 }, { 255, 191, 0, 255 }, { 0, 255, 191, 255 }, { 192, 255, 0, 255 }, { 0, 255, 63, 255 },
    { 64, 255, 0, 255 },  { 0, 32, 255, 255 },
  };
  UTILS::UniqueColorGenerator generator;
  for (size_t index = 0; index < std::size(expected); ++index)
  {
    Bytes color = {};
    generator.getNewColor(color.data());
    EXPECT_EQ(expected[index], color) << "position " << index + 1;
  }
}

TEST(UniqueColorGeneratorTest, RgbaPackingPutsRedHighAndAlphaLow)
{
  UTILS::UniqueColorGenerator generator;
  EXPECT_EQ(0xFF0000FFu, generator.getNewColorAsRgba());
  EXPECT_EQ(0x00FF00FFu, generator.getNewColorAsRgba());
  EXPECT_EQ(0x00FFFFFFu, generator.getNewColorAsRgba());
  EXPECT_EQ(0xFFFF00FFu, generator.getNewColorAsRgba());
}

TEST(UniqueColorGeneratorTest, NullBytesDoNotAdvanceAndGeneratorsAgree)
{
  UTILS::UniqueColorGenerator first;
  UTILS::UniqueColorGenerator second;
  // Had the null call used up a position, first would start at green while second starts at red.
  first.getNewColor(nullptr);
  for (int index = 0; index < 5; ++index)
    EXPECT_EQ(first.getNewColorAsRgba(), second.getNewColorAsRgba());
}

}
