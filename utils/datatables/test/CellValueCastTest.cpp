/*
 * Pins down the results of converting cell values between numbers, texts and blobs, mostly through
 * tables of inputs with the results expected. Text is checked along two paths that differ at the
 * edges: convertStringToVal, which can leave its target untouched, and the cell casts, which treat
 * words such as "nan" and eight-bit targets in their own way. Targets often start from a value
 * other than the expected one, so that a conversion which writes nothing shows up. The last test
 * covers the copying and ownership of a blob's bytes, on which the blob conversions depend.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <string>

#include "utils/datatables/CellValueCast.h"
#include "utils/datatables/test/ValueText.h"

namespace
{

// Floating values are written with six decimals and no exponent, so 2.5e-7 loses all its digits
// while 1e20 is written out in full. The sign survives for zero and NaN.
TEST(CellValueCast, NumbersBecomeFixedOrPlainDecimalText)
{
  std::string text;
  const struct
  {
    double value;
    const char* text;
  } doubles[] = {{2.0, "2.000000"}, {1.5, "1.500000"}, {1e-7, "0.000000"}, {2.5e-7, "0.000000"}, {-0.0, "-0.000000"},
    {1e20, "100000000000000000000.000000"}, {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"}, {std::numeric_limits<double>::quiet_NaN(), "nan"},
    {-std::numeric_limits<double>::quiet_NaN(), "-nan"}};
  for (const auto& c : doubles)
  {
    UTILS::convertValToString(c.value, &text);
    EXPECT_EQ(c.text, text) << c.value;
  }
  UTILS::convertValToString(0.1f, &text);
  EXPECT_EQ("0.100000", text);
  UTILS::convertValToString(std::numeric_limits<float>::max(), &text);
  EXPECT_EQ("340282346638528859811704183484516925440.000000", text);
  UTILS::convertValToString(18446744073709551615ul, &text);
  EXPECT_EQ("18446744073709551615", text);
  UTILS::convertValToString(std::numeric_limits<long>::min(), &text);
  EXPECT_EQ("-9223372036854775808", text);
}

// Reading stops at the first character that cannot continue a decimal number, so "0x1A" gives 0. A
// value out of range is stored as the nearest limit, and text without digits stores 0.
TEST(CellValueCast, TextBecomesNumbersAsStreamExtractionStoresThem)
{
  const struct
  {
    const char* text;
    int expected;
  } ints[] = {{"abc", 0}, {"42abc", 42}, {"3000000000", 2147483647}, {"-3000000000", -2147483648}, {"  7", 7},
    {"+5", 5}, {"0x1A", 0}};
  for (const auto& c : ints)
  {
    int value = -99;
    UTILS::convertStringToVal(c.text, &value);
    EXPECT_EQ(c.expected, value) << c.text;
  }
  // Blank text ends before extraction begins, so nothing is stored and -99 stays. "abc" differs:
  // there the extraction runs, fails and stores 0.
  int untouched = -99;
  UTILS::convertStringToVal("", &untouched);
  UTILS::convertStringToVal("   ", &untouched);
  EXPECT_EQ(-99, untouched);

  // A minus sign is accepted for an unsigned type and wraps if the magnitude fits: "-65535" gives
  // 65536 - 65535 = 1. The magnitude of "-99999" does not fit, so the result is the maximum,
  // 65535.
  const struct
  {
    const char* text;
    unsigned short expected;
  } ushorts[] = {{"-1", 65535}, {"70000", 65535}, {"-65535", 1}, {"-99999", 65535}};
  for (const auto& c : ushorts)
  {
    unsigned short value = 0;
    UTILS::convertStringToVal(c.text, &value);
    EXPECT_EQ(c.expected, value) << c.text;
  }
  short shortValue = 0;
  UTILS::convertStringToVal("40000", &shortValue);
  EXPECT_EQ(32767, shortValue);
  UTILS::convertStringToVal("-40000", &shortValue);
  EXPECT_EQ(-32768, shortValue);
  double doubleValue = 1.0;
  UTILS::convertStringToVal("1e400", &doubleValue);
  EXPECT_EQ(std::numeric_limits<double>::max(), doubleValue);
  // The number reader does not know the word "nan" and stores 0, whereas the cell cast tested
  // further down accepts it.
  UTILS::convertStringToVal("nan", &doubleValue);
  EXPECT_EQ(0.0, doubleValue);
  UTILS::convertStringToVal("1.5 m", &doubleValue);
  EXPECT_EQ(1.5, doubleValue);
}

TEST(CellValueCast, TextReadsTheSameUnderACommaDecimalLocale)
{
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // The name is copied because a later setlocale call may overwrite the string that the pointer
  // refers to.
  const std::string saved = previous != nullptr ? previous : "C";
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
    GTEST_SKIP() << "no comma-decimal locale installed";
  double value = 0.0;
  UTILS::convertStringToVal("2.5", &value);
  std::string text;
  UTILS::convertValToString(2.5, &text);
  // The locale belongs to the whole process, so it is put back before the checks. The skip above
  // needs no such step, since a failed setlocale changes nothing.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(2.5, value);
  EXPECT_EQ("2.500000", text);
}

TEST(CellValueCast, TextBecomesAnEightBitIntegerByItsLowBits)
{
  // The text is read as a wide integer and its low byte kept: "300" is 256 + 44 and gives 44. Too
  // many digits saturate first, so the huge positive number ends in a byte of ones (255 or -1) and
  // the huge negative one in a zero byte.
  const struct
  {
    const char* text;
    int asUnsigned;
    int asSigned;
  } cases[] = {{"300", 44, 44}, {"x", 0, 0}, {"12.9", 12, 12}, {"-1", 255, -1}, {"-7", 249, -7}, {"", 0, 0},
    {"99999999999999999999999", 255, -1}, {"-99999999999999999999999", 0, 0}, {"  12abc", 12, 12}, {"0x10", 0, 0}};
  for (const auto& c : cases)
  {
    unsigned char u = 1;
    signed char s = 1;
    convertCellValue(std::string(c.text), u);
    convertCellValue(std::string(c.text), s);
    EXPECT_EQ(c.asUnsigned, u) << c.text;
    EXPECT_EQ(c.asSigned, s) << c.text;
  }
}

TEST(CellValueCast, TextBecomesFloatingPointThroughTheWholeWords)
{
  const double inf = std::numeric_limits<double>::infinity();
  // The special words count only when they are the whole text, so "+inf", " inf" and "nan " give
  // 0. Ordinary numbers still allow leading blanks and trailing characters.
  const struct
  {
    const char* text;
    double expected;  // NaN stands for a quiet NaN with a clear sign bit
  } cases[] = {{"nan", NAN}, {"NaN", NAN}, {"NAN", NAN}, {"inf", inf}, {"INF", inf}, {"Infinity", inf},
    {"-INF", -inf}, {"-Infinity", -inf}, {"+inf", 0.0}, {" inf", 0.0}, {"nan ", 0.0}, {"2.5e3abc", 2500.0},
    {"  -7.25", -7.25}, {"0x10", 0.0}};
  for (const auto& c : cases)
  {
    double d = 9.0;
    float f = 9.0f;
    cellValueCast(std::string(c.text), d);
    cellValueCast(std::string(c.text), f);
    // NaN compares unequal even to itself, so the bit patterns are compared, which also checks the
    // clear sign bit.
    if (std::isnan(c.expected))
    {
      uint64_t bits;
      std::memcpy(&bits, &d, sizeof(bits));
      EXPECT_EQ(0x7FF8000000000000ull, bits) << c.text;
      uint32_t fbits;
      std::memcpy(&fbits, &f, sizeof(fbits));
      EXPECT_EQ(0x7FC00000u, fbits) << c.text;
    }
    else
    {
      EXPECT_EQ(c.expected, d) << c.text;
      EXPECT_EQ(static_cast<float>(c.expected), f) << c.text;
    }
  }
  // Text too large for a float stops at the largest finite value, unlike the double 1.0e39 in the
  // next test, which becomes infinity.
  float f = 0.0f;
  cellValueCast(std::string("1e39"), f);
  EXPECT_EQ(std::numeric_limits<float>::max(), f);
}

TEST(CellValueCast, FloatingValuesBecomeIntegersByTheRangeRules)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Fractions are cut towards zero, then narrow types keep the low bits: 40000.9 becomes 40000,
  // which is 64 in eight bits and 40000 - 65536 = -25536 as a short. Beyond the range of int the
  // result is -2147483648, whose low 16 bits are zero, hence the zeros for 3e9. An unsigned int
  // goes by the 64-bit value instead, so 4294967297.9 gives 1.
  const struct
  {
    double value;
    const char* expected[8];  // unsigned char, signed char, unsigned short, short, unsigned int, int, unsigned long, long
  } cases[] = {
    {-1.5, {"255", "-1", "65535", "-1", "4294967295", "-1", "18446744073709551615", "-1"}},
    {300.7, {"44", "44", "300", "300", "300", "300", "300", "300"}},
    {3e9, {"0", "0", "0", "0", "3000000000", "-2147483648", "3000000000", "3000000000"}},
    {1e19, {"0", "0", "0", "0", "0", "-2147483648", "10000000000000000000", "-9223372036854775808"}},
    {nan, {"0", "0", "0", "0", "0", "-2147483648", "9223372036854775808", "-9223372036854775808"}},
    {inf, {"0", "0", "0", "0", "0", "-2147483648", "0", "-9223372036854775808"}},
    {-inf, {"0", "0", "0", "0", "0", "-2147483648", "9223372036854775808", "-9223372036854775808"}},
    {18446744073709551616.0, {"0", "0", "0", "0", "0", "-2147483648", "0", "-9223372036854775808"}},
    {-2.9, {"254", "-2", "65534", "-2", "4294967294", "-2", "18446744073709551614", "-2"}},
    {4294967297.9, {"0", "0", "0", "0", "1", "-2147483648", "4294967297", "4294967297"}},
    {255.5, {"255", "-1", "255", "255", "255", "255", "255", "255"}},
    {40000.9, {"64", "64", "40000", "-25536", "40000", "40000", "40000", "40000"}},
  };
  for (const auto& c : cases)
  {
    unsigned char u8;
    signed char i8;
    unsigned short u16;
    short i16;
    unsigned int u32;
    int i32;
    unsigned long u64;
    long i64;
    convertCellValue(c.value, u8);
    convertCellValue(c.value, i8);
    convertCellValue(c.value, u16);
    convertCellValue(c.value, i16);
    convertCellValue(c.value, u32);
    convertCellValue(c.value, i32);
    convertCellValue(c.value, u64);
    convertCellValue(c.value, i64);
    // The order must match that of the expected texts, as the two arrays are compared by position.
    const std::string got[8] = {valueText(u8), valueText(i8), valueText(u16), valueText(i16), valueText(u32),
      valueText(i32), valueText(u64), valueText(i64)};
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(c.expected[i], got[i]) << c.value << " as type " << i;
  }
  float big = 0.0f;
  convertCellValue(1.0e39, big);
  EXPECT_EQ(std::numeric_limits<float>::infinity(), big);
  // 1e19 lies above the largest long but below 2 to the 64th, so it must survive as an unsigned
  // long. The expected value also goes through float, which cannot hold 1e19 exactly.
  unsigned long fromFloat = 0;
  convertCellValue(static_cast<float>(1e19), fromFloat);
  EXPECT_EQ(static_cast<unsigned long>(static_cast<float>(1e19)), fromFloat);
}

TEST(CellValueCast, BlobsHoldNumbersInHostOrderAndReadAsZeroWhenShort)
{
  // The expected bytes are those of a little-endian host, lowest byte first.
  UTILS::Blob blob;
  cellValueCast(1, blob);
  EXPECT_EQ("[01 00 00 00]", valueText(blob));
  cellValueCast(1.0, blob);
  EXPECT_EQ("[00 00 00 00 00 00 f0 3f]", valueText(blob));
  cellValueCast(std::string(""), blob);
  EXPECT_EQ(0u, blob.size);
  EXPECT_EQ(nullptr, blob.data);
  cellValueCast(std::string("abc"), blob);
  EXPECT_EQ("[61 62 63]", valueText(blob));

  // Three bytes are too few for an int or a float, which become 0. A short takes the first two, 34
  // 12, as 0x1234, and further bytes are ignored.
  const UTILS::Blob three = makeBlob({0x34, 0x12, 0xFF});
  int i32 = 5;
  float f32 = 5.0f;
  short i16 = 0;
  unsigned char u8 = 0;
  std::string text;
  convertCellValue(three, i32);
  convertCellValue(three, f32);
  convertCellValue(three, i16);
  convertCellValue(three, u8);
  convertCellValue(three, text);
  EXPECT_EQ(0, i32);
  EXPECT_EQ(0.0f, f32);
  EXPECT_EQ(0x1234, i16);
  EXPECT_EQ(0x34, u8);
  EXPECT_EQ("blob", text);
  const UTILS::Blob empty;
  double d = 5.0;
  convertCellValue(empty, d);
  convertCellValue(empty, text);
  EXPECT_EQ(0.0, d);
  EXPECT_EQ("blob", text);
}

TEST(CellValueCast, BlobSetCopiesOnceAndIgnoresItsOwnBytes)
{
  UTILS::Blob blob = makeBlob({1, 2, 3, 4});
  const unsigned char* own = blob.data.get();
  // Passing the blob its own pointer changes nothing, not even the size, which stays 4 although 1
  // is given.
  blob.set(1, blob.data.get());
  EXPECT_EQ(own, blob.data.get());
  EXPECT_EQ(4u, blob.size);
  blob.set(0, nullptr);
  EXPECT_EQ(0u, blob.size);
  EXPECT_EQ(nullptr, blob.data);

  const unsigned char foreign[5] = {9, 8, 7, 6, 5};
  // The size is set by hand while the data is still null, so set must not take an equal size as a
  // sign that a buffer exists.
  blob.size = 5;
  blob.set(blob.size, foreign);
  EXPECT_EQ("[09 08 07 06 05]", valueText(blob));
  // A null source empties the blob whatever size is given.
  blob.set(3, nullptr);
  EXPECT_EQ(0u, blob.size);

  UTILS::Blob source = makeBlob({1, 2});
  // Copies own their bytes: writing to the copy leaves the source as it was, and assignment gives
  // the target a buffer of its own.
  UTILS::Blob copy = source;
  copy.data[0] = 7;
  EXPECT_EQ("[01 02]", valueText(source));
  UTILS::Blob assigned;
  assigned = source;
  EXPECT_NE(source.data, assigned.data);
  EXPECT_EQ("[01 02]", valueText(assigned));
}

}
