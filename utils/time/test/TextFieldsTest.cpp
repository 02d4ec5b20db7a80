/*
 * Checks the cutting of a text into fields, the removal of outer quotes and the reading of fields
 * as numbers. The number tests mostly hold no expected values: the general conversions or the C
 * library act as reference, and the field readers must agree with them on chosen edge cases and on
 * thousands of random decimals. Doubles are compared by their bits, since a lost sign of zero or
 * an error in the last place would otherwise pass.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "utils/text/CLocale.h"
#include "utils/text/RegularExpression.h"
#include "utils/text/StringConversion.h"
#include "utils/time/TextFields.h"

namespace UTILS
{
namespace
{

/// Whether two doubles are the same value to the bit (so -0 differs from 0, and every NaN equals a NaN).
bool sameDouble(double a, double b)
{
  // NaNs are settled first because two of them may differ in sign or payload bits.
  if (std::isnan(a) || std::isnan(b))
    return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// Takes the expected values from the string conversions, so a change in those moves the
// expectation too.
void expectReadAsConversionsRead(const std::string& text)
{
  EXPECT_TRUE(sameDouble(stringConvertToDouble(text), fieldToDouble(text))) << "\"" << text << "\"";
  EXPECT_EQ(stringConvertToInt(text), fieldToInt(text)) << "\"" << text << "\"";
}

TEST(TextFieldsTest, CutsAtRunsOfSeparatorsAndReportsWhereFieldsBegin)
{
  static constexpr CharacterSet BLANK_AND_COLON(" :");
  std::vector<std::string> fields;
  std::vector<size_t> begins;
  forEachField("  12:30 :: x ", BLANK_AND_COLON, [&](std::string_view field, size_t begin) {
    // The field is a view, so its characters are copied to outlast the visit.
    fields.emplace_back(field);
    begins.push_back(begin);
    return true;
  });
  EXPECT_EQ((std::vector<std::string>{"12", "30", "x"}), fields);
  // Offsets count from the start of the whole text: two blanks put "12" at 2, the colon at 4 puts
  // "30" at 5, and the run " :: " puts "x" at 11.
  EXPECT_EQ((std::vector<size_t>{2, 5, 11}), begins);

  size_t visited = 0;
  // Returning false ends the walk: the second field makes 2 < 2 false, so "c" is not visited.
  forEachField("a b c", BLANK_AND_COLON, [&](std::string_view, size_t) { return ++visited < 2; });
  EXPECT_EQ(2u, visited);
  forEachField(" : ", BLANK_AND_COLON, [](std::string_view field, size_t) {
    ADD_FAILURE() << "field \"" << field << "\" in a text of separators";
    return true;
  });
}

TEST(TextFieldsTest, QuotesComeOffAsRemoveQuotesTakesThem)
{
  // Mixed, lone and unbalanced quotes are included, where the two functions could most easily part
  // ways.
  for (const char* text : {"'a b'", "\"\"x\"\"", "''", "'", "'a\"", "\"'a'\"", "plain", "", "\"\"\"", "'x''"})
    EXPECT_EQ(remove_quotes(text), std::string(withoutQuotes(text))) << text;
}

TEST(TextFieldsTest, NumbersReadAsTheLenientConversionsReadThem)
{
  // Holds values on both sides of the limits: 2147483647 and 2147483648 for a 32-bit integer, 15
  // and 16 digits, and 9007199254740993, which is 2^53 + 1 and has no exact double.
  const char* const texts[] = {"0", "-0", "7", "032", "2020", "-12", "999999999", "1000000000", "-999999999",
    "2147483647", "2147483648", "99999999999999999999", "0.1", "56.789", "-.5", ".5", "5.", "-5.", ".", "-", "",
    "+5", " 5", "5 ", "1e3", "1E-2", "0x10", "inf", "-INF", "1.#INF", "nan", "12abc", "1.2.3", "--1",
    "123456789012345", "1234567890123456", "0.000000000000001", "0.0000000000000001", "9007199254740993",
    "12.5000000000000", "1,5"};
  for (const char* text : texts)
    expectReadAsConversionsRead(text);
}

TEST(TextFieldsTest, RandomPlainDecimalsReadAsTheConversionsReadThem)
{
  // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
  std::mt19937 random(20240117u);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(1, 17);
  for (int round = 0; round < 20000; ++round)
  {
    std::string text = round % 3 == 0 ? "-" : "";
    const int digits = length(random);
    // A point at -1 or at `digits` is not reached by the loop below and leaves a whole number; 0
    // puts it before the first digit.
    const int point = std::uniform_int_distribution<int>(-1, digits)(random);
    for (int index = 0; index < digits; ++index)
    {
      if (index == point)
        text.push_back('.');
      text.push_back(static_cast<char>('0' + digit(random)));
    }
    expectReadAsConversionsRead(text);
  }
}

TEST(TextFieldsTest, PlainNumbersReadAsTheCLibraryReadsThem)
{
  // The integer reader is bounded by value, not by length: 000000000000012 is accepted, 1000000000
  // is not. A refused text is not necessarily malformed; "+5" and "1e3" are numbers, but not plain
  // ones.
  const struct
  {
    const char* text;
    bool real;
    bool integer;
  } cases[] = {
    {"0", true, true}, {"-0", true, true}, {"032", true, true}, {"999999999", true, true},
    {"-999999999", true, true}, {"000000000000012", true, true}, {"1000000000", true, false},
    {"123456789012345", true, false}, {"1234567890123456", false, false}, {"56.789", true, false},
    {"5.", true, false}, {".5", true, false}, {"-.5", true, false}, {"12345678901234.5", true, false},
    {"1234567890123.45.", false, false}, {".", false, false}, {"-", false, false}, {"", false, false},
    {"+5", false, false}, {" 5", false, false}, {"5 ", false, false}, {"1e3", false, false}, {"1,5", false, false},
  };
  for (const auto& c : cases)
  {
    double real = 0.0;
    int32_t integer = 0;
    EXPECT_EQ(c.real, readPlainReal(c.text, real)) << c.text;
    EXPECT_EQ(c.integer, readPlainInteger(c.text, integer)) << c.text;
  }
  double negativeZero = 0.0;
  ASSERT_TRUE(readPlainReal("-0", negativeZero));
  // -0.0 == 0.0 holds, so only the sign bit can show that the minus was kept.
  EXPECT_TRUE(std::signbit(negativeZero));

  std::mt19937 random(20240612u);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int round = 0; round < 20000; ++round)
  {
    // Every length up to the longest plain number, with the point anywhere or nowhere.
    std::string text = round % 2 == 0 ? "-" : "";
    // Cycles through the lengths instead of drawing them, so that each one is certain to occur.
    const int digits = 1 + round % MAX_PLAIN_DIGITS;
    const int point = std::uniform_int_distribution<int>(-1, digits)(random);
    for (int index = 0; index < digits; ++index)
    {
      if (index == point)
        text.push_back('.');
      text.push_back(static_cast<char>('0' + digit(random)));
    }
    double real = 0.0;
    // Each text built here has at least one digit and at most one point, so a refusal is an error.
    ASSERT_TRUE(readPlainReal(text, real)) << text;
    // The explicit C locale keeps '.' as the decimal point whatever locale the program runs in.
    EXPECT_TRUE(sameDouble(strtod_l(text.c_str(), nullptr, cLocale()), real)) << text;
    int32_t integer = 0;
    // Texts with a point or too large a value are refused here, which is allowed; an accepted one
    // must match.
    if (readPlainInteger(text, integer))
    {
      // Base 10 is given because the texts may begin with 0, which automatic detection would take
      // for octal.
      EXPECT_EQ(strtoll_l(text.c_str(), nullptr, 10, cLocale()), integer) << text;
    }
  }
}

}
}
