/*
 * These tests check three helpers that apply a compiled pattern to one line: finding the first
 * match from an offset, listing the matches in a line, and cutting a word list at a comment mark.
 * Spans are offsets into the whole text with the end exclusive, so end minus start is the length
 * given to substr. Each test builds its own patterns, so the tests can run in any order.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "utils/text/RegexLineHelpers.h"

namespace UTILS
{
namespace
{

// Group 2 holds the whole run of opening quotes and \2 demands the same run again, so a quoted
// word may contain spaces. Where that fails, the last alternative takes everything up to white
// space.
const char* const WORD_PATTERN = "(((\")+)[^\"]*\\2)|([^\\s]+)";
const char* const COMMENT_PATTERN = "(#)|(//)";

using Groups = std::vector<std::pair<int, int>>;

TEST(RegexLineHelpersTest, MatchWithoutMatchIsAllZero)
{
  const RegexObject pattern("xyz");
  const MatchObject match = re_match(pattern, "abc", 0, true);
  EXPECT_EQ(0, match.start);
  EXPECT_EQ(0, match.end);
  EXPECT_TRUE(match.groups.empty());
}

TEST(RegexLineHelpersTest, MatchGivesSpanAndGroupsOfTheCommentMark)
{
  const RegexObject comment(COMMENT_PATTERN);
  const MatchObject match = re_match(comment, "ab//cd", 0, true);
  EXPECT_EQ(2, match.start);
  EXPECT_EQ(4, match.end);
  // Group 1, the '#', took no part and is recorded as -1, -1; the whole match is not listed among
  // the groups.
  EXPECT_EQ((Groups{{-1, -1}, {2, 4}}), match.groups);
  EXPECT_TRUE(re_match(comment, "ab//cd", 0, false).groups.empty());
}

TEST(RegexLineHelpersTest, MatchSearchesFromTheStartOffset)
{
  const RegexObject pattern("ab|b");
  const MatchObject fromOne = re_match(pattern, "abab", 1, false);
  EXPECT_EQ(1, fromOne.start);
  EXPECT_EQ(2, fromOne.end);
  const MatchObject fromThree = re_match(pattern, "abab", 3, false);
  EXPECT_EQ(3, fromThree.start);
  EXPECT_EQ(4, fromThree.end);
  // An offset past the end finds nothing.
  EXPECT_EQ(0, re_match(pattern, "abab", 5, false).end);
  // Cut to 32 bits this offset would become 0 and match "ab", giving end 2 instead of 0.
  EXPECT_EQ(0, re_match(pattern, "abab", 1ul << 40, false).end);
}

TEST(RegexLineHelpersTest, ScanGivesOneMatchPerWord)
{
  const RegexObject word(WORD_PATTERN);
  const std::string line = "tzero  0.5\t\"a b\"  x\"y";
  std::vector<std::string> words;
  for (const MatchObject& match : re_scan(word, line))
  {
    EXPECT_TRUE(match.groups.empty());
    words.push_back(line.substr(match.start, match.end - match.start));
  }
  EXPECT_EQ((std::vector<std::string>{"tzero", "0.5", "\"a b\"", "x\"y"}), words);
  EXPECT_TRUE(re_scan(word, "   ").empty());
  EXPECT_TRUE(re_scan(word, "").empty());
}

TEST(RegexLineHelpersTest, CommentCutsTheWords)
{
  const RegexObject comment(COMMENT_PATTERN);
  struct Case
  {
    std::vector<std::string> words;
    std::vector<std::string> expected;
  };
  // The word holding the mark keeps the text before it, or is dropped when nothing precedes the
  // mark; later words go in either case.
  const Case cases[] = {
    {{"ab#cd", "ef"}, {"ab"}},
    {{"tzero", "0", "#note"}, {"tzero", "0"}},
    {{"dt", "1//x", "#y"}, {"dt", "1"}},
    {{"//all", "of", "it"}, {}},
    {{"\"a#b\"", "c"}, {"\"a#b\"", "c"}},
    // Only the first character tells a quoted word: the mark after its closing quote is passed over too.
    {{"\"a\"#b", "c#d", "e"}, {"\"a\"#b", "c"}},
    {{"no", "mark"}, {"no", "mark"}},
    {{}, {}},
  };
  for (const Case& c : cases)
  {
    std::vector<std::string> words = c.words;
    re_comment(&words, comment);
    EXPECT_EQ(c.expected, words) << (c.words.empty() ? std::string("(empty)") : c.words[0]);
  }
}

}
}
