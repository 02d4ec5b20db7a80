#include <gtest/gtest.h>

#include <string>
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

TEST(StringEscapesTest, PlainEscapeSequenceComesBackAsALineFeed)
{
  const std::string plain = "x\\0xAy";
  const std::string escaped = StringUtils::addEscapeSlashes(plain, true);
  EXPECT_EQ("x\\\\0xAy", escaped);
  EXPECT_EQ("x\ny", StringUtils::removeEscapeSlashes(escaped));
}

}
