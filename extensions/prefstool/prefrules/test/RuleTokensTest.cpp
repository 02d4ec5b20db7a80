// The tokens of rule lines of the older versions: the words that the core's
// quoted-word reader takes one after the other.

#include <gtest/gtest.h>
#include "core/text/StringUtils.h"
#include "extensions/prefstool/prefrules/RuleText.h"

namespace
{

/// The words of the text as kelCore::extractWordWithQuotes takes them, each from the first blank or tab after the last.
std::vector<std::string> quotedWords(const std::string& text)
{
  std::vector<std::string> words;
  size_t position = text.find_first_not_of(" \t");
  while (position != std::string::npos)
  {
    size_t end = position;
    words.push_back(kelCore::extractWordWithQuotes(text, end, position));
    position = end < text.size() ? text.find_first_not_of(" \t", end) : std::string::npos;
  }
  return words;
}

TEST(RuleTokensTest, TheWordsOfVersionsOneAndTwoAreTheQuotedWordsOfTheCore)
{
  const char* const texts[] = {"a b", "  a\t b  ", "\"a b\" c", "x=\"a b\"c d", "\"", "a \"", "ab\"c", "\"abc",
    "a\"\"b", "name=\"a b\" \"c\nd\" e", "\"x\"y\"z w\"", "a\tb\"c\t\"d", "a\\\" b", "\"\"\"", "a\nb c", ""};
  for (const char* text : texts)
  {
    const std::vector<std::string> expected = quotedWords(text);
    EXPECT_EQ(expected, Orvane::PrefRules::ruleTokens(text, 1)) << text;
    EXPECT_EQ(expected, Orvane::PrefRules::ruleTokens(text, 2)) << text;
  }
  // The oracle itself, on a line that tells words apart by their quotes.
  EXPECT_EQ((std::vector<std::string>{"x=\"a b\"", "c", "\"d e\"", "f\""}), quotedWords("x=\"a b\"c \"d e\" f\""));
}

}
