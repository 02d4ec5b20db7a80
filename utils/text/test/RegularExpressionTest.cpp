/*
 * These tests cover scanning with a compiled pattern, the handling of a pattern that does not
 * compile, and the removal of outer quotes. Scan results are mostly compared as the matched pieces
 * of text, and as offsets where group spans matter. An empty match at offset 0 ends a scan, while
 * a later one is reported and stepped over.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/NotifyCapture.h"
#include "utils/text/RegularExpression.h"

namespace UTILS
{
namespace
{

std::vector<std::string> matchedTexts(const RegexObject& pattern, const std::string& text)
{
  std::vector<std::string> texts;
  for (const MatchObject& match : pattern.scan(text, false))
    texts.push_back(text.substr(match.start, match.end - match.start));
  return texts;
}

TEST(RegularExpressionTest, ScansMatchesLeftToRightWithoutOverlap)
{
  const RegexObject quoteTokens("(((\")+)[^\"]*\\2)|([^\\s]+)");
  EXPECT_EQ(nullptr, quoteTokens.errorText());
  const std::vector<std::string> expected = {"100", "\"a b\"", "\"\"c \"\"", "x\"y"};
  // The third text opens with two quotes, so it closes only at the next two together, and the
  // space inside stays part of it.
  EXPECT_EQ(expected, matchedTexts(quoteTokens, "100  \"a b\" \"\"c \"\" x\"y"));
  EXPECT_TRUE(matchedTexts(quoteTokens, " \t ").empty());
}

TEST(RegularExpressionTest, RecordsGroupSpansOnlyWhenAsked)
{
  const RegexObject pattern("(a)|(b)");
  const std::vector<MatchObject> withGroups = pattern.scan("xb", true);
  ASSERT_EQ(1u, withGroups.size());
  EXPECT_EQ(1, withGroups[0].start);
  EXPECT_EQ(2, withGroups[0].end);
  const std::vector<std::pair<int, int>> groups = {{-1, -1}, {1, 2}};
  EXPECT_EQ(groups, withGroups[0].groups);
  EXPECT_TRUE(pattern.scan("xb", false)[0].groups.empty());
}

TEST(RegularExpressionTest, EmptyMatchAtTheStartEndsTheScan)
{
  const RegexObject optional("\\$?\\w*");
  // Both parts of the pattern are optional, so it matches nothing at the leading space and the
  // scan ends before it reaches "$HOME".
  EXPECT_TRUE(optional.scan("  $HOME", false).empty());
}

TEST(RegularExpressionTest, EmptyMatchesFurtherOnAreSteppedOver)
{
  const RegexObject optional("b*");
  const std::vector<MatchObject> matches = optional.scan("abba", false);
  // "a" at 0 gives an empty match at 0, which ends the scan; starting elsewhere shows the stepping.
  EXPECT_TRUE(matches.empty());
  const RegexObject digits("\\d*");
  // "12" ends at 2, where 'x' gives an empty match; the scan steps to 3, finds "3", and gives a
  // last empty match at the end of the text, offset 4.
  const std::vector<std::string> expected = {"12", "", "3", ""};
  EXPECT_EQ(expected, matchedTexts(digits, "12x3"));
}

TEST(RegularExpressionTest, PatternThatDoesNotCompileKeepsItsErrorAndNeverMatches)
{
  // The capture is set up before the pattern so that a notice given during construction is caught
  // too.
  kelTest::NotifyCapture notices;
  const RegexObject broken("(abc");
  EXPECT_NE(nullptr, broken.errorText());
  // The missing parenthesis shows only at the end of the four-character pattern, hence offset 4.
  EXPECT_EQ(4, broken.errorOffset());
  EXPECT_TRUE(broken.scan("abc", true).empty());
  // The failure is told as well: the substitutions give their texts back unchanged, as for a text without matches.
  EXPECT_EQ("Regular expression \"(abc\" failed to compile at offset 4: " + std::string(broken.errorText()),
    notices.text());
  EXPECT_EQ("$HOME", re_sub_env(broken, "$HOME"));
}

TEST(RegularExpressionTest, RemovesOuterQuotes)
{
  EXPECT_EQ("a b", remove_quotes("\"a b\""));
  EXPECT_EQ("", remove_quotes("''"));
  EXPECT_EQ("x", remove_quotes("x"));
  // The second text has two layers of quotes and loses both, unlike with removeOneLayerOfQuotes.
  std::vector<std::string> texts = {"'1'", "\"\"2\"\"", "3"};
  remove_quotes(&texts);
  EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), texts);
  remove_quotes(nullptr);
}

}
}
