#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "core/text/StringUtils.h"

namespace
{

using kelCore::StringUtils;

TEST(StringEscapesTest, SubstituteRemovesEveryQuotationMark)
{
  EXPECT_EQ("abc", StringUtils::substitute("\"a\"b\"c\"", "\"", "", true));
}

TEST(StringEscapesTest, SubstituteNeverSearchesItsOwnReplacement)
{
  EXPECT_EQ("aabaa", StringUtils::substitute("aba", "a", "aa", true));
}

TEST(StringEscapesTest, SubstituteWithoutReplaceAllReplacesTheFirstOccurrence)
{
  EXPECT_EQ("xba", StringUtils::substitute("aba", "a", "x", false));
}

TEST(StringEscapesTest, SubstituteWithAnEmptyPatternLeavesTheTextUnchanged)
{
  EXPECT_EQ("aba", StringUtils::substitute("aba", "", "x", true));
  EXPECT_EQ("", StringUtils::substitute("", "", "x", true));
}

TEST(StringEscapesTest, EscapesAndUnescapesTheTableOfSequences)
{
  const struct
  {
    const char* plain;
    const char* escaped;
  } cases[] = {
    {"a\"b", "a\\\"b"},
    {"a\\b", "a\\\\b"},
    {"a\nb", "a\\0xAb"},
    {"\\\"", "\\\\\\\""},
    {"", ""},
    {"tab\tcr\r\xC2\xB0", "tab\tcr\r\xC2\xB0"},
    {"say \"hi\" to C:\\temp\nend", "say \\\"hi\\\" to C:\\\\temp\\0xAend"},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(c.escaped, StringUtils::addEscapeSlashes(c.plain, true)) << c.plain;
    EXPECT_EQ(c.plain, StringUtils::removeEscapeSlashes(c.escaped)) << c.escaped;
  }
}

TEST(StringEscapesTest, LineFeedsStayWithoutTheFlag)
{
  EXPECT_EQ("a\n\\\"b", StringUtils::addEscapeSlashes("a\n\"b", false));
}

TEST(StringEscapesTest, UnescapingHalvesRunsOfBackSlashesAndKeepsATrailingOne)
{
  EXPECT_EQ("\\\\", StringUtils::removeEscapeSlashes("\\\\\\\\"));
  EXPECT_EQ("ab\\", StringUtils::removeEscapeSlashes("ab\\"));
}

// A back slash that unescaping gives starts no escape of its own: the writers' escapes of texts that hold
// back slashes before the escapes' own characters read back unchanged.
TEST(StringEscapesTest, TextsHoldingTheEscapesOwnCharactersComeBackUnchanged)
{
  const struct
  {
    const char* plain;
    const char* escaped;
  } cases[] = {
    {"C:\\0xA1\\data", "C:\\\\0xA1\\\\data"},
    {"x\\0xAy", "x\\\\0xAy"},
    {"\\0xA", "\\\\0xA"},
    {"\\\n", "\\\\\\0xA"},
    {"\\\"", "\\\\\\\""},
    {"\"\\", "\\\"\\\\"},
    {"\\\\0xA", "\\\\\\\\0xA"},
    {"0xA\n\\", "0xA\\0xA\\\\"},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(c.escaped, StringUtils::addEscapeSlashes(c.plain, true)) << c.plain;
    EXPECT_EQ(c.plain, StringUtils::removeEscapeSlashes(c.escaped)) << c.escaped;
  }
}

// Escapes written by hand that the readers took before read as they did: each escape alone, a back slash
// that starts none of them, a line feed escape in other letters and a trailing back slash are kept.
TEST(StringEscapesTest, HandWrittenEscapesReadAsBefore)
{
  const struct
  {
    const char* escaped;
    const char* plain;
  } cases[] = {
    {"say \\\"hi\\\"", "say \"hi\""},
    {"one\\0xAtwo", "one\ntwo"},
    {"C:\\\\temp", "C:\\temp"},
    {"C:\\temp", "C:\\temp"},
    {"\\n\\t\\0xa\\0x", "\\n\\t\\0xa\\0x"},
    {"end\\", "end\\"},
    {"\\\\\\", "\\\\"},
    {"\\0xA\\0xA", "\n\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.plain, StringUtils::removeEscapeSlashes(c.escaped)) << c.escaped;
}

// Every text of up to five characters from the escapes' own characters, a letter and a line feed reads back
// as it was escaped, with line feeds escaped and without.
TEST(StringEscapesTest, EveryShortTextOfTheEscapesCharactersReadsBackUnchanged)
{
  const std::string alphabet = "\\\"\n0xAa";
  std::vector<std::string> texts{""};
  for (size_t begin = 0, length = 1; length <= 5; ++length)
  {
    const size_t end = texts.size();
    for (size_t i = begin; i < end; ++i)
    {
      for (const char c : alphabet)
        texts.push_back(texts[i] + c);
    }
    begin = end;
  }
  ASSERT_EQ(texts.size(), 1u + 7 + 49 + 343 + 2401 + 16807);
  size_t failures = 0;
  for (const std::string& text : texts)
  {
    for (const bool lineFeeds : {true, false})
    {
      const std::string back = StringUtils::removeEscapeSlashes(StringUtils::addEscapeSlashes(text, lineFeeds));
      if (back != text && ++failures <= 5)
        ADD_FAILURE() << "\"" << text << "\" came back as \"" << back << "\" (line feeds escaped: " << lineFeeds << ")";
    }
  }
  EXPECT_EQ(failures, 0u);
}

}
