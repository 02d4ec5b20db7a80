/*
 * Pins down the exact results of the text helpers: case mapping and comparison, number formatting,
 * scanning of words and quotes, token splitting and trimming. Larger sets of cases stand in tables
 * whose loops add the input to the failure message, so that the failing row can be found.
 * Positions count bytes from 0, and npos means that nothing was found. Helpers with further
 * results write them through reference parameters, which several tests fill with a stale value
 * first to show whether they are written. Two tests change the locale of the whole process and put
 * it back before they check, since later tests share it.
 */
#include <clocale>
#include <cmath>
#include <limits>
#include <list>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/StringUtils.h"

namespace kelCore
{
namespace
{

TEST(StringUtilsTest, WhiteSpaceSetIsSpaceNewlineCarriageReturnTab)
{
  EXPECT_EQ(std::string(" \n\r\t"), STR_WHITE_SPACE_CHARS);
}

TEST(StringUtilsTest, CaseCompareOrdersEmptyTextFirstAndIgnoresCase)
{
  EXPECT_EQ(0, caseCompare("", ""));
  // Against an empty text the result is exactly -1 or 1. For two differing texts that are not
  // empty only the sign is fixed here.
  EXPECT_EQ(-1, caseCompare("", "a"));
  EXPECT_EQ(1, caseCompare("a", ""));
  EXPECT_EQ(0, caseCompare("ABC", "abc"));
  EXPECT_LT(caseCompare("abc", "ABD"), 0);
  EXPECT_GT(caseCompare("abd", "ABC"), 0);
  // When one text is the beginning of the other, the shorter one comes first.
  EXPECT_LT(caseCompare("ab", "ABC"), 0);
  EXPECT_GT(caseCompare("abc", "AB"), 0);
  // Where the first differing letter and the lengths disagree, the letter decides.
  EXPECT_GT(caseCompare("b", "AB"), 0);
  EXPECT_LT(caseCompare("AB", "b"), 0);
}

TEST(StringUtilsTest, CaseMappingChangesOnlyAsciiLetters)
{
  EXPECT_EQ("abc-xyz_09", lowerCase("AbC-XyZ_09"));
  EXPECT_EQ("ABC-XYZ_09", upperCase("AbC-XyZ_09"));
  // Bytes above 127 (here UTF-8 and Latin-1 letters) are left alone.
  EXPECT_EQ("\xC3\x89\xC9", lowerCase("\xC3\x89\xC9"));
  EXPECT_EQ("\xE9", upperCase("\xE9"));
}

TEST(StringUtilsTest, CaseMappingIgnoresTheProcessLocale)
{
  // In a Turkish single-byte locale the C library maps 'i' to a dotted capital I.
  if (std::setlocale(LC_ALL, "tr_TR.ISO-8859-9") == nullptr && std::setlocale(LC_ALL, "tr_TR") == nullptr)
    GTEST_SKIP() << "no Turkish single-byte locale installed";
  // The results are collected under the Turkish locale and checked after the reset, so that "C" is
  // back whatever the checks find. "title" and "TITLE" hold the letter whose mapping differs
  // there.
  const std::string upper = upperCase("title");
  const std::string lower = lowerCase("TITLE");
  const int compared = caseCompare("TITLE", "title");
  const size_t found = stringCaseFind("TITLE", "it");
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ("TITLE", upper);
  EXPECT_EQ("title", lower);
  EXPECT_EQ(0, compared);
  EXPECT_EQ(1u, found);
}

TEST(StringUtilsTest, StringCaseFindFindsFirstMatchIgnoringCase)
{
  // The match may run across a blank: "bc A" starts at 1. In the next text the match at 1 wins
  // over the later one, although only the later one has the same case.
  EXPECT_EQ(1u, stringCaseFind("abc ABC", "bC A"));
  EXPECT_EQ(1u, stringCaseFind("xHeLLo hello", "hello"));
  // An empty search text is found at the start, while one longer than the text is never found.
  EXPECT_EQ(0u, stringCaseFind("abc", ""));
  EXPECT_EQ(std::string::npos, stringCaseFind("abc", "abcd"));
}

TEST(StringUtilsTest, BuildStringChoosesNotationByLimits)
{
  struct Case
  {
    // The size of the value without its sign picks the notation. Above upper, or below lower
    // unless it is zero, it is written with an exponent; a value equal to upper, such as 1e6, is
    // still written out.
    double value;
    // The least width of the number alone; prefix and suffix are not counted.
    size_t width;
    size_t precision;
    bool zeroFill;
    double upper;
    double lower;
    const char* expected;
  };
  // In the first row 12.3456 is rounded to "12.35", five characters, and three zeros fill it to
  // the width of 8. The rows with 1e85 and 1e81 get an exponent although they lie below their
  // upper limit of 1e100. The last row asks for 20 decimals and gets fewer, so the precision is
  // capped.
  const Case cases[] = {
    {12.3456, 8, 2, true, 1e6, 1e-3, "x=00012.35 m"},
    {1234567, 8, 2, true, 1e6, 1e-3, "x=1.23e+06 m"},
    {0.0001, 8, 2, true, 1e6, 1e-3, "x=1.00e-04 m"},
    {0.0, 8, 2, true, 1e6, 1e-3, "x=00000.00 m"},
    {-1234567, 0, 2, false, 1e6, 1e-3, "x=-1.23e+06 m"},
    {-0.0001, 0, 2, false, 1e6, 1e-3, "x=-1.00e-04 m"},
    {0.0001, 0, 3, false, 1e6, 0.0, "x=0.000 m"},
    {1e6, 0, 1, false, 1e6, 1e-3, "x=1000000.0 m"},
    {12.5, 6, 1, false, 1e6, 1e-3, "x=  12.5 m"},
    {-12.5, 6, 1, false, 1e6, 1e-3, "x= -12.5 m"},
    {1e85, 0, 1, false, 1e100, 0.0, "x=1.0e+85 m"},
    {1e81, 0, 0, false, 1e100, 0.0, "x=1e+81 m"},
    {0.1, 0, 20, false, 1e6, 1e-3, "x=0.1000000000000000 m"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.expected, buildString("x=", c.value, c.width, c.precision, " m", c.zeroFill, c.upper, c.lower))
      << c.value;
  }
}

TEST(StringUtilsTest, BuildStringZeroFillKeepsTheSignInFront)
{
  // The sign counts towards the width: a minus, two zeros and "12.35" make 8 characters. In the
  // next line "-1.23e+06" already has the 9 asked for, so nothing is filled in.
  EXPECT_EQ("-0012.35", buildString("", -12.3456, 8, 2, "", true, 1e6, 1e-3));
  EXPECT_EQ("-1.23e+06", buildString("", -1234567, 9, 2, "", true, 1e6, 1e-3));
}

TEST(StringUtilsTest, BuildStringWritesNonFiniteValuesWithoutFormatting)
{
  const double inf = std::numeric_limits<double>::infinity();
  // Width, precision and zero fill are ignored for these values; zeros in front of "NaN" or "inf"
  // would make no number.
  EXPECT_EQ("<NaN>", buildString("<", std::nan(""), 8, 3, ">", true, 1e6, 1e-3));
  EXPECT_EQ("<inf>", buildString("<", inf, 8, 3, ">", true, 1e6, 1e-3));
  EXPECT_EQ("<-inf>", buildString("<", -inf, 8, 3, ">", true, 1e6, 1e-3));
}

TEST(StringUtilsTest, BuildStringIgnoresTheProcessLocale)
{
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
    GTEST_SKIP() << "no de_DE.UTF-8 locale installed";
  std::locale::global(std::locale(""));
  const std::string text = buildString("", 1234.5, 0, 1, "", false, 1e6, 1e-3);
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
  // German usage would write this value as 1.234,5; the result must keep the decimal point and
  // have no grouping.
  EXPECT_EQ("1234.5", text);
}

TEST(StringUtilsTest, ExtractWordStopsAtBlankOrTab)
{
  size_t end = 99;
  EXPECT_EQ("ab", extractWord("ab cd", end, 0));
  EXPECT_EQ(2u, end);
  // A start on a separator gives an empty word and leaves end where it was. A caller that walks
  // through a text must therefore step over the separator itself or it will not advance.
  EXPECT_EQ("", extractWord("ab cd", end, 2));
  EXPECT_EQ(2u, end);
  EXPECT_EQ("cd", extractWord("ab cd", end, 3));
  EXPECT_EQ(5u, end);
  EXPECT_EQ("x", extractWord("x\ty", end, 0));
  EXPECT_EQ(1u, end);
  EXPECT_EQ("", extractWord("ab", end, 2));
  EXPECT_EQ(2u, end);
}

TEST(StringUtilsTest, ExtractWordWithQuotesKeepsQuotedStretches)
{
  struct Case
  {
    const char* text;
    size_t start;
    const char* word;
    size_t end;
  };
  // Blanks inside quotes do not end the word, and the quotes stay in it: name="a b" is 5
  // characters up to the equals sign and 5 for the quoted part, so end is 10. A quote that is
  // never closed takes the rest of the text, as in the second row, where it is the last character.
  const Case cases[] = {
    {"\"a b\" more", 0, "\"a b\"", 5},
    {"ab\"", 2, "\"", 3},
    {"name=\"a b\" rest", 0, "name=\"a b\"", 10},
    {"name=\"a b", 0, "name=\"a b", 9},
    {"name=\"", 0, "name=\"", 6},
    {"\"open ended", 0, "\"open ended", 11},
    {"plain word", 0, "plain", 5},
    {"tab\tword", 0, "tab", 3},
    {"last", 0, "last", 4},
    {"abc", 3, "", 3},
  };
  for (const Case& c : cases)
  {
    size_t end = 99;
    EXPECT_EQ(c.word, extractWordWithQuotes(c.text, end, c.start)) << c.text;
    EXPECT_EQ(c.end, end) << c.text;
  }
}

TEST(StringUtilsTest, ExtractWordRefusesStartBeyondText)
{
  size_t end = 0;
  // A start equal to the length is still allowed and gives an empty word; only one beyond it, here
  // 3 for two characters, throws.
  EXPECT_THROW(extractWord("ab", end, 3), std::out_of_range);
  EXPECT_THROW(extractWordWithQuotes("ab", end, 3), std::out_of_range);
}

TEST(StringUtilsTest, GetTerminateForStringPosNamesTheClosingDelimiter)
{
  struct Case
  {
    const char* text;
    size_t pos;
    const char* terminator;
  };
  // Three double quotes in a row are taken as one triple delimiter, but with four the answer is a
  // single quote, as it is with two. A position that is not on a quote, or lies past the end,
  // gives an empty terminator.
  const Case cases[] = {
    {"\"\"\"abc", 0, "\"\"\""},
    {"\"\"\"\"abc", 0, "\""},
    {"\"\"\"", 0, "\"\"\""},
    {"\"\"", 0, "\""},
    {"\"abc", 0, "\""},
    {"x'abc", 1, "'"},
    {"abc", 1, ""},
    {"abc", 3, ""},
    {"abc", 10, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.terminator, getTerminateForStringPos(c.text, c.pos)) << c.text << " @" << c.pos;
}

TEST(StringUtilsTest, GetFirstCharPosAfterStringHonoursOddBackslashRuns)
{
  struct Case
  {
    const char* text;
    size_t start;
    const char* terminator;
    size_t expected;
  };
  // A double quote after an odd number of backslashes is escaped and skipped. In the first row the
  // quote at 2 follows one backslash, so the quote at 4 closes and the answer is 5; in the second
  // row two backslashes leave the quote at 3 valid, which gives 4. The rows with a single quote
  // and a triple quote end at the delimiter in spite of the backslash. An empty terminator gives
  // the position of the next white space itself, not the one after it.
  const Case cases[] = {
    {"a\\\"b\"c", 0, "\"", 5},
    {"a\\\\\"b\"c", 0, "\"", 4},
    {"a\\\\\\\"b\"c", 0, "\"", 7},
    {"\"abc", 0, "\"", 1},
    {"a\\\"b", 0, "\"", std::string::npos},
    {"ab\\'c", 0, "'", 4},
    {"x\\\"\"\"y", 0, "\"\"\"", 5},
    {"abc", 0, "\"", std::string::npos},
    {"ab\tcd", 0, "", 2},
    {"ab cd", 3, "", std::string::npos},
    {"abc", 10, "\"", std::string::npos},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, getFirstCharPosAfterString(c.text, c.start, c.terminator)) << c.text;
}

TEST(StringUtilsTest, RemoveQuotesStripsLayersOfTheFirstQuote)
{
  struct Case
  {
    const char* text;
    const char* expected;
  };
  // A layer goes only if the same quote stands at both ends, and only the kind found first is
  // stripped. So "''a'" loses one pair and stays "'a", three quotes leave one, and double quotes
  // inside single ones are kept.
  const Case cases[] = {
    {"'abc'", "abc"},
    {"''abc''", "abc"},
    {"''", ""},
    {"''''", ""},
    {"'''", "'"},
    {"''a'", "'a"},
    {"'a", "'a"},
    {"'\"abc\"'", "\"abc\""},
    {"\"abc\"", "abc"},
    {"\"abc'", "\"abc'"},
    {"a", "a"},
    {"", ""},
    {"abc'", "abc'"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, removeQuotes(std::string(c.text))) << c.text;

  std::vector<std::string> texts = {"'a'", "b", "\"c\""};
  removeQuotes(texts);
  EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), texts);
}

TEST(StringUtilsTest, GetNameAndValueFromTokenSplitsAtFirstEquals)
{
  std::string name = "old";
  std::string value = "old";
  // The return value is the error text, empty on success. Blanks around name and value are kept,
  // and since they enclose the quotes here, the quotes stay too; in the next token the quotes are
  // at the ends and are removed.
  EXPECT_EQ("", getNameAndValueFromToken("key = 'a=b' ", name, value));
  EXPECT_EQ("key ", name);
  EXPECT_EQ(" 'a=b' ", value);
  EXPECT_EQ("", getNameAndValueFromToken("key=\"a b\"", name, value));
  EXPECT_EQ("key", name);
  EXPECT_EQ("a b", value);

  // A token without an equals sign must leave both outputs untouched.
  name = "keep";
  value = "keep";
  EXPECT_EQ("(novalue) Incorrect Token Format (pattern format: name=value)",
    getNameAndValueFromToken("novalue", name, value));
  EXPECT_EQ("keep", name);
  EXPECT_EQ("keep", value);
}

TEST(StringUtilsTest, StringTokenizerKeepsOrSkipsEmptyTokens)
{
  struct Case
  {
    const char* text;
    const char* separators;
    bool skip;
    std::vector<std::string> expected;
  };
  // Without skipping, the number of tokens is one more than that of the separators, so even an
  // empty text gives one empty token. With skipping the result can be empty. Several separators
  // form a set of characters, not a sequence.
  const Case cases[] = {
    {"a,,b", ",", false, {"a", "", "b"}},
    {"a,,b", ",", true, {"a", "b"}},
    {"", ",", false, {""}},
    {"", ",", true, {}},
    {",a,", ",", false, {"", "a", ""}},
    {",,,", ",", true, {}},
    {"  a b  c ", " ", true, {"a", "b", "c"}},
    {"a;b,c", ",;", false, {"a", "b", "c"}},
    {"abc", ",", false, {"abc"}},
  };
  for (const Case& c : cases)
  {
    // The fourth argument of the call asks for the container to be cleared first, so "stale" must
    // be gone even where no token is found.
    std::vector<std::string> tokens = {"stale"};
    stringTokenizer(tokens, c.text, c.separators, true, c.skip);
    EXPECT_EQ(c.expected, tokens) << c.text;
  }
}

TEST(StringUtilsTest, StringTokenizerAppendsWithoutClearFirst)
{
  std::vector<std::string> tokens = {"x"};
  stringTokenizer(tokens, "a b", " ", false, false);
  EXPECT_EQ((std::vector<std::string>{"x", "a", "b"}), tokens);
  std::list<std::string> list;
  stringTokenizer(list, "a b", " ", true, true);
  EXPECT_EQ((std::list<std::string>{"a", "b"}), list);
}

TEST(StringUtilsTest, StringTokenizerSplitsAtOneSeparatorAsAtASetOfIt)
{
  // A single separator is searched for as a character, the same separator written twice as a set:
  // both must cut every text alike.
  std::mt19937 random(20240611);
  // The comma stands in here twice and is drawn twice as often as the other characters, which
  // makes empty tokens between neighbouring commas more frequent. The fixed seed repeats the same
  // texts from run to run.
  const std::string alphabet = "ab,, :";
  // Length 0 is included, so the empty text is compared as well.
  std::uniform_int_distribution<size_t> length(0, 12);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  for (int i = 0; i < 20000; ++i)
  {
    std::string text;
    for (size_t n = length(random); n > 0; --n)
      text += alphabet[pick(random)];
    for (const char separator : {',', ' ', ':'})
    {
      for (const bool skip : {false, true})
      {
        std::vector<std::string> single;
        std::vector<std::string> set;
        stringTokenizer(single, text, std::string(1, separator), true, skip);
        stringTokenizer(set, text, std::string(2, separator), true, skip);
        // Fatal, so that the first difference ends the test; the loops make 20000 * 3 * 2 = 120000
        // comparisons, and a common fault would flood the output.
        ASSERT_EQ(set, single) << "'" << text << "' at '" << separator << "', skip " << skip;
      }
    }
  }
}

TEST(StringUtilsTest, TrimRemovesCharactersOfTheSetAtBothEnds)
{
  EXPECT_EQ("", StringUtils::trim(" \t \t", STR_WHITE_SPACE_CHARS));
  EXPECT_EQ("", StringUtils::trim("", STR_WHITE_SPACE_CHARS));
  EXPECT_EQ("a b", StringUtils::trim("\r\n a b\t ", STR_WHITE_SPACE_CHARS));
  // Vertical tab and form feed are not in the set and stay, though the C library's isspace counts
  // them as white space.
  EXPECT_EQ("\va\f", StringUtils::trim(" \va\f ", STR_WHITE_SPACE_CHARS));
  EXPECT_EQ("b", StringUtils::trim("xxbxx", "x"));
}

}
}
