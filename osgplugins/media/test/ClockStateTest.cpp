/*
 * Checks the 16-byte serial form of ClockState, the input its deserialize refuses, and its
 * equality. One valid byte image of the default state is the basis: it is compared with what
 * serialize writes, and copies of it are patched field by field to make input that must be carried
 * over or refused. A successful read returns 0 and replaces the whole state, while a refused one
 * returns 1 and changes nothing.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "osgplugins/media/ClockState.h"

namespace Ternelo2
{
namespace
{

using Bytes = std::vector<unsigned char>;

// The year starts at byte 0, the seconds at 2, the nanoseconds at 6 and the scale at 12; direction
// and real-time mode take one byte each, at 10 and 11. The tests that patch this image rely on
// these offsets.
const Bytes DEFAULT_BYTES{0x07, 0xB2, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x01, 0x3F, 0x80, 0x00, 0x00};

Bytes serialized(const ClockState& state)
{
  Bytes bytes;
  state.serialize(bytes);
  return bytes;
}

TEST(ClockStateTest, TheDefaultStateIsTheStartOf1970StoppedInRealTimeAtScaleOne)
{
  const ClockState state;
  EXPECT_EQ(kelCore::MIN_TIME_STAMP, state.timeStamp());
  EXPECT_EQ(kelCore::STOP, state.direction());
  EXPECT_EQ(1, state.realTimeMode());
  EXPECT_EQ(1.0, state.scaleOfRealTime());
  EXPECT_EQ(DEFAULT_BYTES, serialized(state));

  // Differs from the default in all four fields, so a field that deserialize failed to overwrite
  // would show in the comparison.
  ClockState taken(kelCore::TimeStamp(2019, kelCore::Seconds(5, 0)), kelCore::FORWARD, 0, 4.0);
  EXPECT_EQ(0, taken.deserialize(DEFAULT_BYTES));
  EXPECT_EQ(state, taken);
}

TEST(ClockStateTest, TheSerialFormIsBigEndianAndComesBackWhole)
{
  const struct
  {
    ClockState state;
    Bytes bytes;
  } cases[] = {
    {ClockState(kelCore::TimeStamp(2019, kelCore::Seconds(5375167, 500000000)), kelCore::FORWARD, 1, 2.0),
     {0x07, 0xE3, 0x00, 0x52, 0x04, 0xBF, 0x1D, 0xCD, 0x65, 0x00, 0x00, 0x01, 0x40, 0x00, 0x00, 0x00}},
    {ClockState(kelCore::TimeStamp(2200, kelCore::Seconds(31535999, 999999999)), kelCore::REVERSE, 0, 0.25),
     {0x08, 0x98, 0x01, 0xE1, 0x33, 0x7F, 0x3B, 0x9A, 0xC9, 0xFF, 0x01, 0x00, 0x3E, 0x80, 0x00, 0x00}},
  };
  for (const auto& c : cases)
  {
    // The buffer is made exactly 16 bytes, whatever it held.
    for (Bytes bytes : {Bytes(), Bytes(40, 0xAA)})
    {
      c.state.serialize(bytes);
      EXPECT_EQ(c.bytes, bytes);
    }
    ClockState back;
    ASSERT_EQ(0, back.deserialize(c.bytes));
    EXPECT_EQ(c.state, back);
  }
}

TEST(ClockStateTest, ANanosecondFieldOfASecondOrMoreCarriesIntoTheSeconds)
{
  // The seconds field stays zero, so the whole second in the expected stamp can come only from the
  // nanosecond field.
  Bytes bytes = DEFAULT_BYTES;
  // 1.5 s as 0 s and 1 500 000 000 ns.
  bytes[6] = 0x59;
  bytes[7] = 0x68;
  bytes[8] = 0x2F;
  bytes[9] = 0x00;
  ClockState state;
  ASSERT_EQ(0, state.deserialize(bytes));
  EXPECT_EQ(kelCore::TimeStamp(1970, kelCore::Seconds(1, 500000000)), state.timeStamp());
}

TEST(ClockStateTest, MalformedDataIsRefusedAndLeavesTheStateAsItWas)
{
  // Overwrites bytes of a valid image from offset `at`, leaving the rest intact. The copy has no
  // bounds check: `at` plus the number of values must not exceed 16, which four values at 12 just
  // reach.
  const auto with = [](size_t at, std::vector<unsigned char> values) {
    Bytes bytes = DEFAULT_BYTES;
    std::copy(values.begin(), values.end(), bytes.begin() + at);
    return bytes;
  };
  const struct
  {
    const char* what;
    Bytes bytes;
  } cases[] = {
    {"15 bytes", Bytes(DEFAULT_BYTES.begin(), DEFAULT_BYTES.end() - 1)},
    {"17 bytes", [] { Bytes b = DEFAULT_BYTES; b.push_back(0); return b; }()},
    {"no bytes", Bytes()},
    {"year 1969", with(0, {0x07, 0xB1})},
    {"a negative year", with(0, {0xFF, 0xFF})},
    {"year 16385", with(0, {0x40, 0x01})},
    {"the infinite year", with(0, {0x40, 0x00})},
    {"a time before 1970", with(2, {0xFF, 0xFF, 0xFF, 0xFF})},
    {"year 2201", with(0, {0x08, 0x99})},
    {"year 3000", with(0, {0x0B, 0xB8})},
    {"a time after 2200", with(0, {0x08, 0x98, 0x01, 0xE2, 0x00, 0x00})},
    {"direction 3", with(10, {3})},
    {"real-time mode 2", with(11, {2})},
    {"scale 0", with(12, {0, 0, 0, 0})},
    {"scale -1", with(12, {0xBF, 0x80, 0, 0})},
    {"an infinite scale", with(12, {0x7F, 0x80, 0, 0})},
    {"a scale that is no number", with(12, {0x7F, 0xC0, 0, 0})},
  };
  // No field matches the default image that the patched cases are made from, so a read that stored
  // some fields before refusing a later one would break the equality below.
  const ClockState before(kelCore::TimeStamp(2019, kelCore::Seconds(7, 0)), kelCore::FORWARD, 0, 3.0);
  for (const auto& c : cases)
  {
    ClockState state = before;
    EXPECT_EQ(1, state.deserialize(c.bytes)) << c.what;
    EXPECT_EQ(before, state) << c.what;
  }
}

TEST(ClockStateTest, StatesAreEqualFieldByFieldAndANaNScaleEqualsNothing)
{
  const ClockState base(kelCore::TimeStamp(2019, kelCore::Seconds(7, 0)), kelCore::FORWARD, 1, 2.0);
  // Stamps 1 ns apart still compare equal, whereas the 5 ns in the first case below must count as
  // a difference.
  EXPECT_EQ(base, ClockState(kelCore::TimeStamp(2019, kelCore::Seconds(7, 1)), kelCore::FORWARD, 1, 2.0));
  const ClockState different[] = {
    ClockState(kelCore::TimeStamp(2019, kelCore::Seconds(7, 5)), kelCore::FORWARD, 1, 2.0),
    ClockState(kelCore::TimeStamp(2019, kelCore::Seconds(7, 0)), kelCore::REVERSE, 1, 2.0),
    ClockState(kelCore::TimeStamp(2019, kelCore::Seconds(7, 0)), kelCore::FORWARD, 0, 2.0),
    ClockState(kelCore::TimeStamp(2019, kelCore::Seconds(7, 0)), kelCore::FORWARD, 1, 2.5),
  };
  for (const ClockState& other : different)
    EXPECT_NE(base, other);
  ClockState nan = base;
  nan.setScaleOfRealTime(std::numeric_limits<double>::quiet_NaN());
  EXPECT_NE(nan, nan);
}

}
}
