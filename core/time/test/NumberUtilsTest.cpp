/*
 * Holds tables of texts against the number-parsing helpers and compares both the verdict and the
 * stored value. The first tests cover plain text checks that convert nothing. The conversion tests
 * mostly run through two shared templates, expectDecimalConversions and expectHexConversions,
 * whose type argument sets the type of the output variable and with it the conversion under test.
 * Both preset that output, so a refusal has to store 0 to pass. The locale test changes state of
 * the whole process and must put it back itself.
 */
#include <cfloat>
#include <clocale>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "time/NumberUtils.h"

namespace kelCore
{
namespace
{

TEST(NumberUtilsTest, StringIsRealNumberFollowsTheDecimalSyntax)
{
  struct Case
  {
    const char* text;
    // Lets blanks stand before and after the number; tab, vertical tab, form feed, carriage return
    // and newline count as blanks. A text of blanks alone still fails.
    bool whiteSpace;
    // Lets a leading plus through. A leading minus needs no flag.
    bool plus;
    bool expected;
  };
  // The check wants a digit somewhere, not a complete number: "1e", "1e+" and "e5" pass, while
  // "e", "." and "-" fail. A true result is therefore no proof that an exponent has its digits.
  const Case cases[] = {
    {"12", false, false, true},
    {"-1.5e-3", false, false, true},
    {"+1", false, false, false},
    {"+1", false, true, true},
    {" 1", false, false, false},
    {"1 ", false, false, false},
    {"e5", false, false, true},
    {"1e", false, false, true},
    {"1e+", false, false, true},
    {"1.", false, false, true},
    {".5", false, false, true},
    {"-.5e3", false, false, true},
    {".", false, false, false},
    {"e", false, false, false},
    {"-", false, false, false},
    {"", true, true, false},
    {" +1.0 ", true, true, true},
    {"\t\v\f\r\n1\n", true, false, true},
    {"   ", true, true, false},
    {"1.2.3", false, false, false},
    {"1e5e5", false, false, false},
    {"--1", false, false, false},
    {"1,5", false, false, false},
    {"0x10", false, false, false},
    {"inf", false, false, false},
  };
  // The quotes in the failure message make empty texts and surrounding blanks visible.
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, stringIsRealNumber(c.text, c.whiteSpace, c.plus)) << "'" << c.text << "'";
}

TEST(NumberUtilsTest, StringIsIntegerNumberHonoursSignFlags)
{
  struct Case
  {
    const char* text;
    // Refuses a minus sign. A plus sign depends on the plus flag alone, so "+1" passes with both
    // flags set.
    bool unsignedOnly;
    bool whiteSpace;
    bool plus;
    bool expected;
  };
  // Only the form counts, not the range: a run of nines far beyond 64 bits passes, and so do the
  // leading zeros of "007".
  const Case cases[] = {
    {"-1", true, false, false, false},
    {"-1", false, false, false, true},
    {"+1", false, false, false, false},
    {"+1", true, false, true, true},
    {" 12 ", false, true, false, true},
    {" 12", false, false, false, false},
    {"", false, true, true, false},
    {"-", false, false, false, false},
    {"1.0", false, false, false, false},
    {"007", true, false, false, true},
    {"99999999999999999999999", true, false, false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, stringIsIntegerNumber(c.text, c.unsignedOnly, c.whiteSpace, c.plus)) << "'" << c.text << "'";
}

TEST(NumberUtilsTest, StringIsTrueTokenAcceptsOnlyTheTrueWords)
{
  // Upper and lower case both work, but the whole text has to match, so "true " with its trailing
  // blank and "01" fail below.
  for (const char* text : {"TRUE", "true", "On", "yes", "YES", "1"})
    EXPECT_TRUE(stringIsTrueToken(text)) << text;
  // A refusal does not mean that the text is a word for false: "y", "2" and the empty text give
  // the same result as "false" and "0".
  for (const char* text : {" 1", "01", "false", "y", "t", "2", "true ", "", "0"})
    EXPECT_FALSE(stringIsTrueToken(text)) << text;
}

/// One conversion case: the text, the plus flag, the expected result and value.
template <typename T>
struct ConversionCase
{
  const char* text;
  // Handed on as the last argument, whose meaning differs: decimal conversions permit a leading
  // plus when it is set, hexadecimal ones demand the 0x prefix.
  bool plus;
  bool valid;
  // Compared after refusals too, which is why refused rows list 0.
  T value;
};

/// Runs a table through one isValidNumber member; every case starts from a non-zero output so that the 0 of a refusal shows.
template <typename T>
void expectDecimalConversions(std::initializer_list<ConversionCase<T>> cases)
{
  for (const ConversionCase<T>& c : cases)
  {
    // 42 fits every type used here, down to int8_t, and no table expects it, so an output left
    // untouched cannot pass by accident.
    T value = static_cast<T>(42);
    EXPECT_EQ(c.valid, isValidNumber(c.text, value, c.plus)) << "'" << c.text << "'";
    EXPECT_EQ(c.value, value) << "'" << c.text << "'";
  }
}

// Hexadecimal twin of the helper above. It suits only refusals that store 0; those that leave the
// output alone, such as a missing prefix with the flag set for uint32_t, have their own test.
template <typename T>
void expectHexConversions(std::initializer_list<ConversionCase<T>> cases)
{
  for (const ConversionCase<T>& c : cases)
  {
    T value = static_cast<T>(42);
    EXPECT_EQ(c.valid, isValidHexNumber(c.text, value, c.plus)) << "'" << c.text << "'";
    EXPECT_EQ(c.value, value) << "'" << c.text << "'";
  }
}

TEST(NumberUtilsTest, UnsignedThirtyTwoBitRefusesSignsBlanksAndOverflow)
{
  // The limit is exact: 4294967295 is 2^32 - 1 and passes, one more fails. The plus flag admits
  // one sign and nothing else, so " 7" and "+-7" fail even with it set.
  expectDecimalConversions<uint32_t>({
    {"4294967295", false, true, 4294967295u},
    {"4294967296", false, false, 0},
    {"99999999999999999999999999", false, false, 0},
    {"-1", true, false, 0},
    {"+7", false, false, 0},
    {"+7", true, true, 7},
    {" 7", true, false, 0},
    {"7 ", true, false, 0},
    {"0x10", true, false, 0},
    {"", true, false, 0},
    {"+", true, false, 0},
    {"+-7", true, false, 0},
    {"007", false, true, 7},
    {"1.0", false, false, 0},
  });
}

TEST(NumberUtilsTest, SignedThirtyTwoBitChecksItsRange)
{
  // The range is lopsided: "-2147483648" passes although 2147483648 without its sign does not fit.
  // Reading the digits into an int32_t first and negating afterwards would break that row.
  expectDecimalConversions<int32_t>({
    {"-2147483648", false, true, INT32_MIN},
    {"2147483647", false, true, INT32_MAX},
    {"2147483648", false, false, 0},
    {"-2147483649", false, false, 0},
    {"-99999999999999999999999", false, false, 0},
    {"+12", false, false, 0},
    {"+12", true, true, 12},
    {"-", false, false, 0},
    {"\t1", false, false, 0},
    {"1x", false, false, 0},
  });
}

TEST(NumberUtilsTest, NarrowIntegersChecksTheirRanges)
{
  expectDecimalConversions<int8_t>({
    {"-128", false, true, -128},
    {"127", false, true, 127},
    {"128", false, false, 0},
    {"-129", false, false, 0},
  });
  // "-0" is refused for its sign, although its value would fit.
  expectDecimalConversions<uint8_t>({
    {"255", false, true, 255},
    {"256", false, false, 0},
    {"-0", false, false, 0},
  });
  expectDecimalConversions<int16_t>({
    {"-32768", false, true, -32768},
    {"32767", true, true, 32767},
    {"32768", false, false, 0},
  });
  // 4294967296 is 2^32, which becomes 0 when cut to 16 or 32 bits. A refusal stores 0 as well, so
  // only the returned flag reveals a cut made before the range check.
  expectDecimalConversions<uint16_t>({
    {"65535", false, true, 65535},
    {"65536", false, false, 0},
    {"4294967296", false, false, 0},
  });
}

TEST(NumberUtilsTest, SixtyFourBitIntegersRefuseOverflow)
{
  // "-1" has to be refused explicitly, because strtoull would accept it and wrap it to UINT64_MAX.
  expectDecimalConversions<uint64_t>({
    {"18446744073709551615", false, true, UINT64_MAX},
    {"18446744073709551616", false, false, 0},
    {"-1", false, false, 0},
    {"+1", true, true, 1},
    {"+1", false, false, 0},
    {" 1", false, false, 0},
    {"", false, false, 0},
  });
  expectDecimalConversions<int64_t>({
    {"-9223372036854775808", false, true, INT64_MIN},
    {"9223372036854775807", false, true, INT64_MAX},
    {"9223372036854775808", false, false, 0},
    {"-9223372036854775809", false, false, 0},
    {"1 ", false, false, 0},
  });
}

TEST(NumberUtilsTest, DoubleRefusesNonFiniteAndHexadecimalForms)
{
  // Too large and too small are treated differently: 1e309 would become infinity and is refused,
  // while 1e-400 underflows to 0 and is accepted. The hexadecimal, nan and inf spellings are ones
  // that strtod itself would read.
  expectDecimalConversions<double>({
    {"1e308", false, true, 1e308},
    {"1e309", false, false, 0.0},
    {"0x1p3", false, false, 0.0},
    {"0X10", false, false, 0.0},
    {"nan", false, false, 0.0},
    {"inf", false, false, 0.0},
    {"-infinity", false, false, 0.0},
    {"+2", false, false, 0.0},
    {"+2", true, true, 2.0},
    {"1e-400", false, true, 0.0},
    {"-1.5e-3", false, true, -1.5e-3},
    {" 1", false, false, 0.0},
    {"1 ", false, false, 0.0},
    {"", false, false, 0.0},
    {".", false, false, 0.0},
    {"1,5", false, false, 0.0},
    {"0.1", false, true, 0.1},
  });
}

TEST(NumberUtilsTest, FloatRefusesValuesBeyondTheFloatRange)
{
  // 3.5e38 is an ordinary double but exceeds FLT_MAX, about 3.4028235e38, so parsing as double and
  // then casting is not enough without a range check.
  expectDecimalConversions<float>({
    {"3.5e38", false, false, 0.0f},
    {"-3.5e38", false, false, 0.0f},
    {"1e38", false, true, 1e38f},
    {"3.4028234663852886e38", false, true, FLT_MAX},
    {"nan", false, false, 0.0f},
  });
}

TEST(NumberUtilsTest, TextEndsAtItsFirstNul)
{
  int32_t value = 0;
  // The explicit length of 4 keeps the NUL and the x inside the string; without it the constructor
  // would stop at the NUL and the case would test nothing.
  EXPECT_TRUE(isValidNumber(std::string("12\0x", 4), value, false));
  EXPECT_EQ(12, value);
  // The literal is split because "\012" would be read as one octal escape, a newline. The text
  // starts with its NUL, so it counts as empty and is refused.
  EXPECT_FALSE(isValidNumber(std::string("\0" "12", 3), value, false));
  EXPECT_EQ(0, value);
}

TEST(NumberUtilsTest, HexUnsignedAcceptsOptionalPrefix)
{
  // A prefix alone, "0x", has no digits and is refused. Eight digits fill the 32 bits;
  // "0x100000000" needs a ninth and overflows.
  expectHexConversions<uint32_t>({
    {"ff", false, true, 0xff},
    {"0xff", false, true, 0xff},
    {"0XFF", true, true, 0xff},
    {"0x", false, false, 0},
    {"0xFFFFFFFF", false, true, 0xFFFFFFFFu},
    {"0x100000000", false, false, 0},
    {"-1", false, false, 0},
    {"+1", false, false, 0},
    {" 1", false, false, 0},
    {"1g", false, false, 0},
    {"", false, false, 0},
  });
}

TEST(NumberUtilsTest, HexPrefixRefusalLeavesTheOutputUnchanged)
{
  uint32_t value = 42;
  // With the flag set the prefix is required, and for uint32_t this refusal returns before the
  // output is written.
  EXPECT_FALSE(isValidHexNumber("ff", value, true));
  EXPECT_EQ(42u, value);
  EXPECT_FALSE(isValidHexNumber("0x", value, true));
  EXPECT_EQ(42u, value);
  int16_t narrowValue = 42;
  // The same refusal through int16_t stores 0, so callers cannot count on the old value surviving
  // for every type.
  EXPECT_FALSE(isValidHexNumber("ff", narrowValue, true));
  EXPECT_EQ(0, narrowValue);
}

TEST(NumberUtilsTest, HexNarrowAndSignedMembersNeverYieldNegativeValues)
{
  // Hexadecimal digits are read as a value, not as a bit pattern: "8000" is 32768, one past the
  // int16_t maximum, and is refused instead of becoming -32768.
  expectHexConversions<int16_t>({
    {"7fff", false, true, 0x7fff},
    {"8000", false, false, 0},
    {"FFFF", false, false, 0},
  });
  expectHexConversions<int32_t>({
    {"7FFFFFFF", false, true, INT32_MAX},
    {"80000000", false, false, 0},
  });
  expectHexConversions<int8_t>({
    {"7F", false, true, 127},
    {"80", false, false, 0},
  });
  // Unsigned types take their full width, so "FFFF" passes here although int16_t refuses it.
  expectHexConversions<uint16_t>({
    {"FFFF", false, true, 0xFFFF},
    {"10000", false, false, 0},
  });
  expectHexConversions<uint8_t>({
    {"FF", false, true, 0xFF},
    {"100", false, false, 0},
  });
}

TEST(NumberUtilsTest, ParsingIgnoresACommaDecimalLocale)
{
  // Several spellings, because the names of installed locales differ between systems.
  const char* locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
  bool installed = false;
  // Once one name succeeds, the short circuit stops further setlocale calls and that locale stays
  // in force.
  for (const char* name : locales)
    installed = installed || std::setlocale(LC_ALL, name) != nullptr;
  // Failed setlocale calls change nothing, so the skip leaves no locale to restore.
  if (!installed)
    GTEST_SKIP() << "no comma-decimal locale installed";
  double point = 0.0;
  double comma = 0.0;
  float narrow = 0.0f;
  const bool pointValid = isValidNumber("1.5", point, false);
  const bool commaValid = isValidNumber("1,5", comma, false);
  const bool floatValid = isValidNumber("-2.25e1", narrow, false);
  // Goes back to the startup locale before the checks, since setlocale acts on the whole process
  // and later tests would otherwise run with a decimal comma.
  std::setlocale(LC_ALL, "C");
  EXPECT_TRUE(pointValid);
  EXPECT_EQ(1.5, point);
  EXPECT_FALSE(commaValid);
  EXPECT_EQ(0.0, comma);
  EXPECT_TRUE(floatValid);
  EXPECT_EQ(-22.5f, narrow);
}

}
}
