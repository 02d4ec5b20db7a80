/*
 * Checks the number parsing and fixed-point formatting of kelCore, first with tables of texts and
 * their expected results, then against the standard libraries. The tables run through helper
 * templates that check both the returned flag and the output value, since a refusal has a defined
 * effect on the output too. For the wider comparison a generator makes random texts, a reference
 * class converts them with the C library, and a comparing function demands the same verdict and
 * the same bits. Formatting is compared with std::to_chars. The random engines have fixed seeds,
 * so a failure can be repeated. The locale belongs to the whole process, so a test that changes it
 * must put it back.
 */
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <locale.h>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/NumberUtils.h"
#include "testing/ScopedLocale.h"

namespace kelCore
{
namespace
{

// This checks syntax only, and more loosely than a conversion does: "e5", "1e" and "1e+" pass
// here, although the C library finds no complete number in them. At least one digit is needed
// somewhere, so ".", "e" and "-" fail. A caller cannot take a true result as a promise that the
// text converts.
TEST(NumberUtilsTest, StringIsRealNumberFollowsTheDecimalSyntax)
{
  struct Case
  {
    const char* text;
    // Allows blanks at both ends, though a text of blanks alone still fails.
    bool whiteSpace;
    bool plus;
    bool expected;
  };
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
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, stringIsRealNumber(c.text, c.whiteSpace, c.plus)) << "'" << c.text << "'";
}

// The range plays no part here: 23 nines pass, though no 64-bit integer holds them. The unsigned
// flag refuses only the minus; a plus depends on its own flag, so "+1" can pass as unsigned.
TEST(NumberUtilsTest, StringIsIntegerNumberHonoursSignFlags)
{
  struct Case
  {
    const char* text;
    bool unsignedOnly;
    bool whiteSpace;
    bool plus;
    bool expected;
  };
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

// The whole text must be the word, in upper, lower or mixed case. Blanks are not trimmed, and "1"
// is compared as a word and not as a number, so "01" and "2" are not true.
TEST(NumberUtilsTest, StringIsTrueTokenAcceptsOnlyTheTrueWords)
{
  for (const char* text : {"TRUE", "true", "On", "yes", "YES", "1"})
    EXPECT_TRUE(stringIsTrueToken(text)) << text;
  for (const char* text : {" 1", "01", "false", "y", "t", "2", "true ", "", "0"})
    EXPECT_FALSE(stringIsTrueToken(text)) << text;
}

/// One conversion case: the text, the plus flag, the expected result and value.
template <typename T>
struct ConversionCase
{
  const char* text;
  // Passed on as the third argument of the conversion. For decimals it allows a leading plus; in
  // the hexadecimal tables the same field demands the 0x prefix instead.
  bool plus;
  bool valid;
  // The output expected after the call, which is 0 in the rows that are refused.
  T value;
};

/// Runs a table through one isValidNumber member; every case starts from a non-zero output so that the 0 of a refusal shows.
template <typename T>
void expectDecimalConversions(std::initializer_list<ConversionCase<T>> cases)
{
  for (const ConversionCase<T>& c : cases)
  {
    T value = static_cast<T>(42);
    EXPECT_EQ(c.valid, isValidNumber(c.text, value, c.plus)) << "'" << c.text << "'";
    EXPECT_EQ(c.value, value) << "'" << c.text << "'";
  }
}

// The hexadecimal twin of the helper above. It fits only cases whose refusal writes 0; a refusal
// that leaves the output at 42 would fail here and has a test of its own.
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

// The limit is 2^32 - 1 = 4294967295, and the next integer is refused rather than wrapped to 0.
// The row of 26 nines exceeds 64 bits as well, so an overflow of a wider intermediate value would
// show too. Blanks are refused at either end, whatever the plus flag says.
TEST(NumberUtilsTest, UnsignedThirtyTwoBitRefusesSignsBlanksAndOverflow)
{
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

// The range is not symmetric: -2147483648 is valid while 2147483648 is not, so a conversion that
// reads the digits as a positive int32_t and then negates them would lose the minimum.
TEST(NumberUtilsTest, SignedThirtyTwoBitChecksItsRange)
{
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

// Each type is tested on its last valid value and the one next to it. 4294967296 is 2^32, whose
// low 16 bits are all 0: cut down before the range check, it would pass as a valid 0. "-0" is
// refused for an unsigned type because of its sign, although its value would fit.
TEST(NumberUtilsTest, NarrowIntegersChecksTheirRanges)
{
  expectDecimalConversions<int8_t>({
    {"-128", false, true, -128},
    {"127", false, true, 127},
    {"128", false, false, 0},
    {"-129", false, false, 0},
  });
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
  expectDecimalConversions<uint16_t>({
    {"65535", false, true, 65535},
    {"65536", false, false, 0},
    {"4294967296", false, false, 0},
  });
}

// No wider integer type is at hand to hold an overflowing result, so the overflow must be noticed
// during the conversion. "-1" matters for uint64_t because strtoull accepts it and wraps it to
// UINT64_MAX.
TEST(NumberUtilsTest, SixtyFourBitIntegersRefuseOverflow)
{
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

// Overflow and underflow are treated differently: 1e309 would become infinite and is refused,
// while 1e-400 is accepted as 0. The hexadecimal, infinite and NaN forms are refused although
// strtod reads them.
TEST(NumberUtilsTest, DoubleRefusesNonFiniteAndHexadecimalForms)
{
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

// FLT_MAX written out as a double is still accepted, while 3.5e38, a finite double, is refused.
// The range therefore has to be checked before the value is narrowed to float.
TEST(NumberUtilsTest, FloatRefusesValuesBeyondTheFloatRange)
{
  expectDecimalConversions<float>({
    {"3.5e38", false, false, 0.0f},
    {"-3.5e38", false, false, 0.0f},
    {"1e38", false, true, 1e38f},
    {"3.4028234663852886e38", false, true, FLT_MAX},
    {"nan", false, false, 0.0f},
  });
}

// This form is stricter than the one for double: no sign, no exponent, and a digit on both sides
// of the point. Leading zeros are allowed, and more digits than a double can hold are rounded, not
// refused.
TEST(NumberUtilsTest, UnsignedDecimalTakesOnlyDigitsAndOnePointBetweenThem)
{
  const ConversionCase<double> cases[] = {
    {"0", false, true, 0.0},
    {"1234", false, true, 1234.0},
    {"43.00010", false, true, 43.0001},
    {"0.3", false, true, 0.3},
    {"00012.50", false, true, 12.5},
    {"12345678901234567890.5", false, true, 12345678901234567890.5},
    {"", false, false, 0.0},
    {".5", false, false, 0.0},
    {"5.", false, false, 0.0},
    {".", false, false, 0.0},
    {"1.2.3", false, false, 0.0},
    {"-1", false, false, 0.0},
    {"+1", false, false, 0.0},
    {"1e5", false, false, 0.0},
    {" 1", false, false, 0.0},
    {"1 ", false, false, 0.0},
    {"1,5", false, false, 0.0},
    {"0x10", false, false, 0.0},
    {"inf", false, false, 0.0},
  };
  for (const ConversionCase<double>& c : cases)
  {
    double value = 42.0;
    EXPECT_EQ(c.valid, isValidUnsignedDecimal(c.text, value)) << "'" << c.text << "'";
    EXPECT_EQ(c.value, value) << "'" << c.text << "'";
  }
  double value = 42.0;
  // The explicit length keeps the NUL in the text. Here it counts as a character that is no digit
  // and causes a refusal, unlike in isValidNumber, where the text ends at it.
  EXPECT_FALSE(isValidUnsignedDecimal(std::string("12\0", 3), value));
  EXPECT_EQ(0.0, value);
  // The syntax is right, but 400 nines lie beyond the largest double, about 1.8e308.
  EXPECT_FALSE(isValidUnsignedDecimal(std::string(400, '9'), value));
  // The view covers "2.5" of a longer literal. Reading on to the literal's end would meet "e3", so
  // this shows that the conversion stays within the view's length.
  EXPECT_TRUE(isValidUnsignedDecimal(std::string_view("2.5e3", 3), value));
  EXPECT_EQ(2.5, value);
}

TEST(NumberUtilsTest, TextEndsAtItsFirstNul)
{
  int32_t value = 0;
  EXPECT_TRUE(isValidNumber(std::string("12\0x", 4), value, false));
  EXPECT_EQ(12, value);
  // The literal is split because "\012" would be read as one octal escape, a line feed. A text
  // that starts with a NUL counts as empty and is refused with 0.
  EXPECT_FALSE(isValidNumber(std::string("\0" "12", 3), value, false));
  EXPECT_EQ(0, value);
}

// Even where the prefix is optional, "0x" without a digit after it is refused. Signs are refused
// too, although strtoul would take them.
TEST(NumberUtilsTest, HexUnsignedAcceptsOptionalPrefix)
{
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

// The full-width unsigned form returns before it writes when a demanded prefix is missing, so the
// 42 survives two refusals. The int16_t form writes 0 in the same case. Callers that rely on the
// output after a refusal must know which type they use.
TEST(NumberUtilsTest, HexPrefixRefusalLeavesTheOutputUnchanged)
{
  uint32_t value = 42;
  EXPECT_FALSE(isValidHexNumber("ff", value, true));
  EXPECT_EQ(42u, value);
  EXPECT_FALSE(isValidHexNumber("0x", value, true));
  EXPECT_EQ(42u, value);
  int16_t narrowValue = 42;
  EXPECT_FALSE(isValidHexNumber("ff", narrowValue, true));
  EXPECT_EQ(0, narrowValue);
}

// Hexadecimal digits are read as a magnitude and not as a bit pattern: "8000" is 32768, above the
// int16_t maximum of 32767, and is refused instead of becoming -32768.
TEST(NumberUtilsTest, HexNarrowAndSignedMembersNeverYieldNegativeValues)
{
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
  const char* locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
  bool installed = false;
  // The names are spellings of comma locales that differ between systems. Once one is set, the ||
  // skips the later setlocale calls, so the first one found stays active.
  for (const char* name : locales)
    installed = installed || std::setlocale(LC_ALL, name) != nullptr;
  if (!installed)
    GTEST_SKIP() << "no comma-decimal locale installed";
  double point = 0.0;
  double comma = 0.0;
  float narrow = 0.0f;
  // The three conversions run under the comma locale and only their results are kept. The "C"
  // locale is restored before the checks, so that neither their messages nor later tests see the
  // comma.
  const bool pointValid = isValidNumber("1.5", point, false);
  const bool commaValid = isValidNumber("1,5", comma, false);
  const bool floatValid = isValidNumber("-2.25e1", narrow, false);
  std::setlocale(LC_ALL, "C");
  EXPECT_TRUE(pointValid);
  EXPECT_EQ(1.5, point);
  EXPECT_FALSE(commaValid);
  EXPECT_EQ(0.0, comma);
  EXPECT_TRUE(floatValid);
  EXPECT_EQ(-22.5f, narrow);
}

/// The conversions as the C library's strtoul, strtol, strtoull, strtoll and strtod (in the "C" locale)
/// define them, with the checks around each call: the reference that the conversions must match.
class CLibraryConversions
{
public:
  // The object owns one "C" locale, made here and freed in the destructor. The calls ending in _l
  // take it as an argument, which keeps the reference independent of the locale that a test has
  // set for the process.
  CLibraryConversions() : locale_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {}
  ~CLibraryConversions() { freelocale(locale_); }

  // Three ways by type: strtod for the real types, the 64-bit functions for eight-byte integers,
  // and strtol or strtoul for the narrower ones. The value is set to 0 first and written again
  // only on success, so that each refusal leaves 0.
  template <typename T>
  bool decimal(const std::string& text, T& value, bool allowPlus) const
  {
    value = 0;
    const char* c = text.c_str();
    char* end = nullptr;
    // The C functions set errno on a range error but do not clear it on success, so an old error
    // would look like an overflow of this text.
    errno = 0;
    if constexpr (std::is_floating_point_v<T>)
    {
      const double converted = strtod_l(c, &end, locale_);
      // strtod skips leading blanks and accepts a plus, hexadecimal digits, infinity and NaN, so
      // each is refused by hand. An overflow gives an infinite value and fails isfinite. errno is
      // not consulted, which lets an underflow such as 1e-400 through as 0.
      if (end == c || *end != '\0' || isSpace(c[0]) || !std::isfinite(converted) || std::strpbrk(c, "xX") ||
        (!allowPlus && c[0] == '+'))
        return false;
      // The limits are compared as doubles, before narrowing. A double just above FLT_MAX is
      // refused even where rounding to float would bring it back to FLT_MAX.
      if (std::is_same_v<T, float> && (converted < -FLT_MAX || converted > FLT_MAX))
        return false;
      value = static_cast<T>(converted);
      return true;
    }
    else if constexpr (sizeof(T) == 8)
    {
      // The syntax is settled before the conversion, which is why no end pointer is needed below.
      // It also keeps "-1" away from strtoull, which would wrap it. This step uses the library's
      // own syntax check, so for eight-byte integers the reference is not wholly independent.
      if (!stringIsIntegerNumber(text, std::is_unsigned_v<T>, false, allowPlus))
        return false;
      const T converted = std::is_unsigned_v<T> ? static_cast<T>(strtoull_l(c, nullptr, 10, locale_)) :
                                                  static_cast<T>(strtoll_l(c, nullptr, 10, locale_));
      // With the syntax already checked, what is left to catch is a value out of range, which the
      // C functions report as ERANGE.
      if (errno != 0)
        return false;
      value = converted;
      return true;
    }
    else
    {
      // strtol and strtoul skip leading blanks and accept both signs, so these forms must be
      // refused by looking at the first character.
      if (isSpace(c[0]) || (!allowPlus && c[0] == '+') || (std::is_unsigned_v<T> && c[0] == '-'))
        return false;
      // Where unsigned long has 64 bits, a result from 2^63 up turns negative in the cast to long
      // long, and the lower bound of 0 then refuses it.
      const long long converted = std::is_unsigned_v<T> ? static_cast<long long>(strtoul_l(c, &end, 10, locale_)) :
                                                          strtol_l(c, &end, 10, locale_);
      const long long low = std::is_unsigned_v<T> ? 0 : std::numeric_limits<int32_t>::min();
      const long long high = std::is_unsigned_v<T> ? std::numeric_limits<uint32_t>::max() :
                                                     std::numeric_limits<int32_t>::max();
      // The 32-bit range is checked first and then that of T: 70000 passes the first and fails for
      // uint16_t, whose maximum is 65535. An end pointer still at the start means that no digit
      // was read; one short of the NUL means that something follows the number.
      if (errno != 0 || end == c || *end != '\0' || converted < low || converted > high ||
        converted < static_cast<long long>(std::numeric_limits<T>::min()) ||
        converted > static_cast<long long>(std::numeric_limits<T>::max()))
        return false;
      value = static_cast<T>(converted);
      return true;
    }
  }

  template <typename T>
  bool hexadecimal(const std::string& text, T& value, bool requirePrefix) const
  {
    // A missing prefix leaves the output of the full-width unsigned member as it was.
    if (!std::is_same_v<T, uint32_t>)
      value = 0;
    const char* c = text.c_str();
    // The length must exceed 2, so a bare "0x" counts as a missing prefix and, for uint32_t,
    // leaves the output untouched.
    if (requirePrefix && !(std::strlen(c) > 2 && c[0] == '0' && (c[1] == 'x' || c[1] == 'X')))
      return false;
    // From here on a refusal gives 0 for uint32_t too, as the prefix test is the one exception.
    value = 0;
    char* end = nullptr;
    errno = 0;
    const unsigned long converted = strtoul_l(c, &end, 16, locale_);
    // strtoul takes blanks and signs, so they are refused here. For a bare "0x" it reads the 0 and
    // stops at the x, which the end check refuses. The maximum of T bounds the magnitude, so
    // signed types never receive a value with the sign bit set.
    if (errno != 0 || end == c || *end != '\0' || c[0] == '+' || c[0] == '-' || isSpace(c[0]) ||
      converted > static_cast<unsigned long>(std::numeric_limits<T>::max()))
      return false;
    value = static_cast<T>(converted);
    return true;
  }

private:
  // The cast matters for bytes above 127: where char is signed they would be negative, which
  // isspace_l does not define.
  bool isSpace(char c) const { return isspace_l(static_cast<unsigned char>(c), locale_) != 0; }

  locale_t locale_;
};

/// Texts near and far from numbers: signs, blanks, digit runs long enough to overflow, fractions,
/// exponents, hexadecimal prefixes and digits, the words of the non-finite values and NUL characters.
class NumberTextGenerator
{
public:
  // Builds the text from left to right, each part present or absent by its own chance. The parts
  // are independent, so a prefix may stand before decimal digits, hexadecimal digits may lack one,
  // and the whole may be empty. That yields malformed texts close to valid ones.
  std::string next()
  {
    std::string text;
    if (coin(0.05))
      text += " ";
    if (coin(0.3))
      text += coin(0.5) ? "+" : "-";
    // A second sign, drawn apart from the first, gives texts such as "+-7"; where the first is
    // absent it is simply the sign.
    if (coin(0.05))
      text += coin(0.5) ? "+" : "-";
    if (coin(0.15))
      text += coin(0.5) ? "0x" : "0X";
    const char* digitSet = coin(0.2) ? "0123456789abcdefABCDEF" : "0123456789";
    // Up to 12 digits cross the 32-bit limits, while runs of up to 30 also pass the 20 digits of
    // the largest uint64_t.
    appendRun(text, digitSet, coin(0.1) ? 30 : 12);
    if (coin(0.3))
    {
      text += ".";
      appendRun(text, "0123456789", 20);
    }
    if (coin(0.3))
    {
      text += coin(0.5) ? "e" : "E";
      if (coin(0.5))
        text += coin(0.5) ? "+" : "-";
      appendRun(text, "0123456789", 4);
    }
    if (coin(0.05))
      text += WORDS[std::uniform_int_distribution<size_t>(0, std::size(WORDS) - 1)(random_)];
    // The length of 11 is given so that the NUL at the end of the set belongs to it; without it
    // the view would stop before the NUL.
    if (coin(0.1))
      appendRun(text, std::string_view(" \t.+-exX19\0", 11), 3);
    return text;
  }

private:
  static constexpr const char* WORDS[] = {"inf", "nan", "infinity", "nan(1)", "x", "e"};

  bool coin(double probability) { return std::bernoulli_distribution(probability)(random_); }

  // Appends 0 to `longest` characters. The set must not be empty, since size() - 1 would wrap
  // around. The count is drawn once, as the loop starts.
  void appendRun(std::string& text, std::string_view set, size_t longest)
  {
    std::uniform_int_distribution<size_t> pick(0, set.size() - 1);
    for (size_t n = std::uniform_int_distribution<size_t>(0, longest)(random_); n > 0; --n)
      text += set[pick(random_)];
  }

  std::mt19937_64 random_{20240611};
};

// Stricter than == for real values: 0.0 and -0.0 differ here, so a lost sign of zero shows.
template <typename T>
bool sameBits(T a, T b)
{
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// The decimal or hexadecimal conversion of the text into T against the C library's, for one flag value.
template <typename T, bool HEX = false>
::testing::AssertionResult agrees(const CLibraryConversions& reference, const std::string& text, bool flag)
{
  // Both outputs start from the same 42, so the comparison also covers refusals: if one side
  // writes 0 and the other leaves its output alone, they differ.
  T ours = static_cast<T>(42);
  T theirs = static_cast<T>(42);
  bool oursValid = false;
  bool theirsValid = false;
  if constexpr (HEX)
  {
    oursValid = isValidHexNumber(text, ours, flag);
    theirsValid = reference.hexadecimal(text, theirs, flag);
  }
  else
  {
    oursValid = isValidNumber(text, ours, flag);
    theirsValid = reference.decimal(text, theirs, flag);
  }
  if (oursValid == theirsValid && sameBits(ours, theirs))
    return ::testing::AssertionSuccess();
  // The unary plus promotes the 8-bit types to int, which prints them as numbers instead of
  // characters.
  return ::testing::AssertionFailure() << "'" << text << "' flag " << flag << ": " << oursValid << " " << +ours
                                       << ", the C library " << theirsValid << " " << +theirs;
}

/// The unsigned decimal form against the double form: the same bits where its stricter syntax holds (digits
/// with at most one point between two of them), a refusal with 0 everywhere else.
::testing::AssertionResult unsignedDecimalAgrees(const std::string& text)
{
  // Without a point this is npos, and point + 1 below wraps to 0. The second search then covers
  // the whole text and again finds nothing, so a text like "12" needs no special case.
  const size_t point = text.find('.');
  const bool unsignedSyntax = !text.empty() && isdigit(static_cast<unsigned char>(text.front())) &&
    isdigit(static_cast<unsigned char>(text.back())) &&
    text.find_first_not_of("0123456789.") == std::string::npos && text.find('.', point + 1) == std::string::npos;
  double strict = 42.0;
  double general = 42.0;
  const bool strictValid = isValidUnsignedDecimal(text, strict);
  // isValidNumber runs only where the strict syntax holds; otherwise `general` keeps its 42 and is
  // not used. On a refusal the strict output is compared with 0.0 instead.
  if (strictValid == (unsignedSyntax && isValidNumber(text, general, false)) &&
    sameBits(strict, strictValid ? general : 0.0))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "'" << text << "': unsigned decimal " << strictValid << " " << strict
                                       << ", the double form " << general;
}

// Each text runs with both flag values, which allow the plus for decimals and demand the prefix
// for hexadecimals. ASSERT stops at the first disagreement, so one fault does not fill the log
// with thousands of lines.
TEST(NumberUtilsTest, ConversionsAgreeWithTheCLibraryOnRandomTexts)
{
  const CLibraryConversions reference;
  NumberTextGenerator generator;
  for (int i = 0; i < 30000; ++i)
  {
    const std::string text = generator.next();
    for (const bool flag : {false, true})
    {
      ASSERT_TRUE(agrees<uint32_t>(reference, text, flag));
      ASSERT_TRUE(agrees<int32_t>(reference, text, flag));
      ASSERT_TRUE(agrees<uint16_t>(reference, text, flag));
      ASSERT_TRUE(agrees<int16_t>(reference, text, flag));
      ASSERT_TRUE(agrees<uint8_t>(reference, text, flag));
      ASSERT_TRUE(agrees<int8_t>(reference, text, flag));
      ASSERT_TRUE(agrees<uint64_t>(reference, text, flag));
      ASSERT_TRUE(agrees<int64_t>(reference, text, flag));
      ASSERT_TRUE(agrees<double>(reference, text, flag));
      ASSERT_TRUE(agrees<float>(reference, text, flag));
      // The extra parentheses are needed because the comma between the template arguments would
      // otherwise split the macro's argument in two.
      ASSERT_TRUE((agrees<uint32_t, true>(reference, text, flag)));
      ASSERT_TRUE((agrees<uint16_t, true>(reference, text, flag)));
      ASSERT_TRUE((agrees<uint8_t, true>(reference, text, flag)));
      ASSERT_TRUE((agrees<int32_t, true>(reference, text, flag)));
      ASSERT_TRUE((agrees<int16_t, true>(reference, text, flag)));
      ASSERT_TRUE((agrees<int8_t, true>(reference, text, flag)));
    }
    ASSERT_TRUE(unsignedDecimalAgrees(text));
  }
}

TEST(NumberUtilsTest, DecimalsOfEveryLengthAndPointPlaceConvertAsTheCLibrary)
{
  // Digit runs of 0 to 40 characters (on both sides of the 19 digits of the exact short path and of a 64-bit
  // integer) with a point at every place or none, signs before them and endings that stop or continue a
  // number; and a character that is no digit (a NUL, a blank, the characters next to the digits, bytes above
  // 127) at every place of a run: the same texts accepted and the same bits as the C library, for the real,
  // the 64-bit and the unsigned decimal forms.
  const CLibraryConversions reference;
  std::mt19937_64 random(20261220);
  std::uniform_int_distribution<int> digit('0', '9');
  // Nines give the largest value for each length, so they overflow as early as a run of that
  // length can, whatever the random digits do.
  const std::string nines(40, '9');
  const std::string signs[] = {"", "-", "+", "00"};
  // Strings with an explicit length keep their NUL. "\0" "5" is split so that it is not read as
  // the single octal escape \05.
  const std::string endings[] = {"", "e5", "E-3", "e+22", "e", std::string("\0", 1), std::string("\0" "5", 2),
    ".", "x", " "};
  // '/' and ':' stand directly before '0' and after '9'. '\xB9' is '9' with its top bit set, which
  // would pass for a digit if that bit were dropped.
  const char strangers[] = {'\0', ' ', '/', ':', '.', '-', 'e', '\x80', '\xB9', '\xFF'};
  const auto check = [&reference](const std::string& text) {
    for (const bool flag : {false, true})
    {
      EXPECT_TRUE(agrees<double>(reference, text, flag));
      EXPECT_TRUE(agrees<uint64_t>(reference, text, flag));
      EXPECT_TRUE(agrees<int64_t>(reference, text, flag));
    }
    EXPECT_TRUE(unsignedDecimalAgrees(text));
  };
  for (size_t length = 0; length <= 40; ++length)
  {
    std::string digits;
    for (size_t i = 0; i < length; ++i)
      digits += static_cast<char>(digit(random));
    std::vector<std::string> bodies = {digits, nines.substr(0, length)};
    // The point runs from before the first digit to after the last, both included. A length of 2
    // thus gives 2 + 2 * 3 = 8 bodies, and with 4 signs and 10 endings 320 texts.
    for (size_t point = 0; point <= length; ++point)
    {
      bodies.push_back(digits.substr(0, point) + "." + digits.substr(point));
      // The string of nines is always 40 long, so the second part needs its length stated; the
      // random digits end at `length` by themselves.
      bodies.push_back(nines.substr(0, point) + "." + nines.substr(point, length - point));
    }
    for (const std::string& body : bodies)
      for (const std::string& sign : signs)
        for (const std::string& ending : endings)
          check(sign + body + ending);
    for (size_t place = 0; place < length; ++place)
      for (const char stranger : strangers)
      {
        // Replaces one digit and so keeps the length, which puts the stranger at every offset of a
        // run of every length.
        const std::string body = digits.substr(0, place) + stranger + digits.substr(place + 1);
        check(body);
        check("-" + body);
      }
  }
  // Mantissas around 2^53 = 9007199254740992, the largest exact one, with the point at every place.
  for (const std::string mantissa : {"9007199254740991", "9007199254740992", "9007199254740993", "09007199254740993"})
    for (size_t point = 0; point <= mantissa.size(); ++point)
    {
      // 2^53 + 1 = 9007199254740993 has no exact double, so accepting it as an exact mantissa
      // would round once too early. The spelling with a leading zero has the same value but one
      // more character, which tells a count of digits from a check of the value.
      const std::string text = mantissa.substr(0, point) + "." + mantissa.substr(point);
      check(text);
      check("-" + text);
    }
}

TEST(NumberUtilsTest, PlainDecimalsConvertExactlyAsTheCLibrary)
{
  // Around the exact short path: 19 digits in all, a mantissa of 2^53, powers of ten up to 22 from the
  // fraction and the exponent together, leading zeros, signs, points without a digit on one side, exponents
  // without digits or with many, white space, overflow and underflow, NUL characters, and texts just past
  // each limit; in the "C" locale and in one that writes a decimal comma.
  const CLibraryConversions reference;
  const std::string texts[] = {"0", "-0", "-0.0", "0.1", "0.3", "-0.7", "43.00010", "5.00000", "1000000",
    "123456789012345", "-123456789012345", "1234567890123456", "999999999999999", "0.999999999999999",
    "9007199254740992", "9007199254740993", "9007199254740994", "900719925474099.3", "1.7976931348623157",
    "1234567890123456789", "12345678901234567890", "9999999999999999999", "0.1234567890123456789",
    "0.12345678901234567890", "1844674407370955161.5", "18446744073709551616", "0000000000000000001",
    "00000000000000000001", "000000000000000000000012.5", "0.0000000000000000000001",
    "0.00000000000000000000001", "0.1234567890123456789012", "12345.1234567890", "123456789012.3456", "5.", ".5",
    "-.5", ".", "-.", "1.2.3", "1..2", "-", "--1", "-+1", "1-", std::string("1.5\0x", 5), std::string("1.\0", 3),
    std::string("7\0", 2), std::string("1e5\0", 4), std::string("1e\0", 3), "1e5", "1E5", "1.5E-3", "6.02e23",
    "1e22", "1e23", "1e-22", "1e-23", "9007199254740992e22", "9007199254740993e-22", "123.456e-20", "1.5e+3",
    "5.e3", ".5e1", "1e", "1e+", "1e-", "e5", ".e5", "1e5.5", "1e0000000000000000000005", "1e-0000000000000000000007",
    "1e99999999999999999999", "0e999", "-0e999", "0e-999", "1e308", "1e309", "1e400", "-1e400",
    "9999999999999999999e300", "1e-320", "1e-400", "2.2250738585072011e-308", "0x10", " 1", "\t1", "1 ", "1\n",
    "1\t", "1,5", "1 000", "1_000"};
  // "C" comes first, so its comparisons are done before a missing German locale can skip the test.
  const char* const locales[] = {"C", "de_DE.UTF-8"};
  for (const char* const name : locales)
  {
    const kelTest::ScopedLocale locale(name);
    if (!locale.active())
      GTEST_SKIP() << "the locale " << name << " is not installed";
    for (const std::string& text : texts)
      for (const bool flag : {false, true})
      {
        // The text also runs with a sign put before it, which makes double signs such as "--0.7"
        // out of the signed entries. The flag decides whether a single plus passes.
        EXPECT_TRUE(agrees<double>(reference, text, flag)) << name;
        EXPECT_TRUE(agrees<double>(reference, "+" + text, flag)) << name;
        EXPECT_TRUE(agrees<double>(reference, "-" + text, flag)) << name;
        EXPECT_TRUE(agrees<float>(reference, text, flag)) << name;
      }
  }
  double value = 1.0;
  ASSERT_TRUE(isValidNumber("-0.0", value, false));
  // -0.0 equals 0.0, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(value));
  ASSERT_TRUE(isValidNumber("0.3", value, false));
  EXPECT_EQ(0.3, value);
  ASSERT_TRUE(isValidNumber("43.00010", value, false));
  EXPECT_EQ(43.0001, value);
}

}
}

namespace
{

/// The text of std::to_chars in fixed notation, which toFixedChars must give byte for byte.
std::string referenceFixed(double value, int precision)
{
  // 400 characters hold the longest text asked for here: 309 digits of the largest double, a
  // point, 17 decimals and a sign make 328.
  char text[400];
  return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision).ptr);
}

// Goes through toFixedChars with the same room as the reference. The text is not ended by a NUL,
// so its end comes from the returned pointer.
std::string fixed(double value, int precision)
{
  char text[400];
  const std::to_chars_result end = kelCore::toFixedChars(text, text + sizeof text, value, precision);
  EXPECT_EQ(std::errc(), end.ec);
  return std::string(text, end.ptr);
}

}

TEST(NumberUtilsTest, FixedTextIsTheStandardLibrarysToTheLastDigit)
{
  // Ties of every kind (k / 512 is a tie at eight decimals), signed zeros and values that round to zero, the
  // edges of the integer path, and what it leaves to the library.
  const double edges[] = {0.0, -0.0, 0.5, 1.5, 2.5, -0.5, 0.001953125, 0.005859375, -0.001953125, 1e-9, -1e-9, 5e-9,
    0.125, 0.375, 4503599.627370496, 4503599627370495.0, 4503599627370496.0, 9007199254740993.0, 1e300, -1e300,
    std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(), 0.1, 0.7, 28.70518554,
    -74.48451337, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), std::nan("")};
  // Ties go to the even digit: at eight decimals 0.001953125 lies halfway and gives 0.00195312,
  // while 0.005859375 gives 0.00585938. Rounding ties always up would get the first one wrong.
  for (const double value : edges)
    for (int precision = 0; precision <= 17; ++precision)
      EXPECT_EQ(referenceFixed(value, precision), fixed(value, precision)) << value << " " << precision;

  std::mt19937_64 random(31);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-12, 16);
  std::uniform_int_distribution<int> precisions(0, 15);
  for (int i = 0; i < 200000; ++i)
  {
    // The power of ten spreads the sizes from far below the last decimal, where the text is all
    // zeros, up to nearly 1e17, beyond 2^53.
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    const int precision = precisions(random);
    ASSERT_EQ(referenceFixed(value, precision), fixed(value, precision)) << value << " " << precision;
  }
  // Short decimal values, whose scaled products lie next to a half most often.
  for (int k = -20000; k <= 20000; ++k)
    for (const int precision : {1, 2, 3, 5, 8})
      ASSERT_EQ(referenceFixed(k / 2048.0, precision), fixed(k / 2048.0, precision)) << k << " " << precision;

  // A room smaller than the longest text takes one that fits, and refuses one that does not.
  char small[6];
  // "-12.50" has exactly six characters and fills the room to its last place, so a demand for
  // spare room would fail here.
  const std::to_chars_result fits = kelCore::toFixedChars(small, small + sizeof small, -12.5, 2);
  EXPECT_EQ(std::errc(), fits.ec);
  EXPECT_EQ("-12.50", std::string(small, fits.ptr));
  // With one place fewer the same text must be refused with an error code and not cut short.
  EXPECT_EQ(std::errc::value_too_large, kelCore::toFixedChars(small, small + sizeof small - 1, -12.5, 2).ec);
}
