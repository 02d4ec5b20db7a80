/*
 * Checks the unescaping and text replacement helpers, mainly that neither one processes its own
 * output again.
 */
#include <gtest/gtest.h>

#include "utils/datatables/DataTableUtils.h"

namespace
{

TEST(DataTableUtils, RemovesTheThreeEscapesInOnePassSoThatWhatOneGivesStartsNoOther)
{
  // Two backslashes before 0xA become one backslash followed by plain 0xA, not a newline. The
  // newline escape is case-sensitive, so the form with a small a stays unchanged.
  const struct
  {
    const char* text;
    const char* expected;
  } cases[] = {{"a\\\\b", "a\\b"}, {"say \\\"hi\\\"", "say \"hi\""}, {"one\\0xAtwo", "one\ntwo"},
    {"\\\\\"", "\\\""}, {"\\0xa", "\\0xa"}, {"\\n\\t", "\\n\\t"}, {"\\\\0xA", "\\0xA"},
    {"C:\\\\0xA1\\\\data", "C:\\0xA1\\data"}, {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(c.expected, DataTableUtils::removeEscapeSlashes(c.text)) << c.text;
}

TEST(DataTableUtils, SubstituteDoesNotSearchWhatItInserted)
{
  EXPECT_EQ("bbbb", DataTableUtils::substitute("aa", "a", "bb", true));
  EXPECT_EQ("xaax", DataTableUtils::substitute("xax", "a", "aa", true));
  EXPECT_EQ("bba", DataTableUtils::substitute("aa", "a", "bb", false));
  EXPECT_EQ("abc", DataTableUtils::substitute("abc", "", "x", true));
}

}
