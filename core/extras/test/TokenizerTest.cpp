/*
 * Runs getTokens on string streams, one line per call, and checks both the token list and the
 * returned flag. The flag tells whether the list, including tokens kept from before, reaches the
 * wanted minimum. A failed read is a case of its own, which leaves the list alone.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>
#include "core/extras/Tokenizer.h"

namespace
{

using Tokens = std::vector<std::string>;

TEST(TokenizerTest, TrimsTheCarriageReturnAndReportsTooFewTokens)
{
  std::istringstream in("1 2\r\n");
  Tokens tokens;
  // Too few tokens still fill the list; only the flag reports the shortage.
  EXPECT_FALSE(kelCore::getTokens(in, tokens, 3, kelCore::STR_WHITE_SPACE_CHARS, true));
  EXPECT_EQ((Tokens{"1", "2"}), tokens);
}

TEST(TokenizerTest, QuotationMarksAreOrdinaryCharacters)
{
  std::istringstream in("A \"B C\"");
  Tokens tokens;
  // Quotes do not group: joining "B C" would leave two tokens and miss the minimum of 3.
  EXPECT_TRUE(kelCore::getTokens(in, tokens, 3, kelCore::STR_WHITE_SPACE_CHARS, true));
  EXPECT_EQ((Tokens{"A", "\"B", "C\""}), tokens);
}

TEST(TokenizerTest, RunsOfDelimitersCountAsOneAndLeadingOnesProduceNothing)
{
  std::istringstream in("\t  a,,b ,c  \t\n");
  Tokens tokens;
  EXPECT_TRUE(kelCore::getTokens(in, tokens, 3, std::string(" ,\t"), true));
  EXPECT_EQ((Tokens{"a", "b", "c"}), tokens);
}

TEST(TokenizerTest, EmptyLineCountsTokensKeptFromBefore)
{
  // An empty line is still a successful read, so the flag is just size >= minTokens, counted after
  // any clearing.
  const struct
  {
    unsigned int minTokens;
    bool clearFirst;
    bool result;
    size_t size;
  } cases[] = {
    {0, true, true, 0},
    {1, true, false, 0},
    {1, false, true, 1},
    {2, false, false, 1},
  };
  for (const auto& c : cases)
  {
    std::istringstream in("\n");
    Tokens tokens{"kept"};
    EXPECT_EQ(c.result, kelCore::getTokens(in, tokens, c.minTokens, kelCore::STR_WHITE_SPACE_CHARS, c.clearFirst))
      << c.minTokens << " " << c.clearFirst;
    EXPECT_EQ(c.size, tokens.size());
  }
}

TEST(TokenizerTest, AppendsAfterKeptTokensWithoutTheClearFlag)
{
  std::istringstream in("b c\n");
  Tokens tokens{"a"};
  EXPECT_TRUE(kelCore::getTokens(in, tokens, 3, kelCore::STR_WHITE_SPACE_CHARS, false));
  EXPECT_EQ((Tokens{"a", "b", "c"}), tokens);
}

TEST(TokenizerTest, EndOfInputKeepsThePreviousContentEvenWhenClearing)
{
  std::istringstream in("x y");
  Tokens tokens;
  EXPECT_TRUE(kelCore::getTokens(in, tokens, 2, kelCore::STR_WHITE_SPACE_CHARS, true));  // last line, no line feed
  EXPECT_EQ((Tokens{"x", "y"}), tokens);
  // Even a minimum of 0 fails here, because no line could be read; clearing happens only after a
  // successful read.
  EXPECT_FALSE(kelCore::getTokens(in, tokens, 0, kelCore::STR_WHITE_SPACE_CHARS, true));
  EXPECT_EQ((Tokens{"x", "y"}), tokens);
}

}
