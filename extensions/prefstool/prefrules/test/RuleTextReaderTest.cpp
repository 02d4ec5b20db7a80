// The rule-text reader's search for the end of a continued rule line takes up where an earlier search got from a
// line in the same state, and hands out later the lines an earlier search read ahead: every entry it gives is the
// one a reader of its own finds for the text from the entry's first line on, which no earlier search can have left
// state for.

#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/text/LineReader.h"
#include "extensions/prefstool/prefrules/RuleText.h"

namespace
{

using Orvane::PrefRules::RuleTextLine;
using Orvane::PrefRules::RuleTextReader;

/// Every entry of the text, in order.
std::vector<RuleTextLine> entriesOf(const std::string& text)
{
  std::istringstream in(text);
  RuleTextReader reader(in);
  std::vector<RuleTextLine> entries;
  for (RuleTextLine entry; reader.next(entry);)
    entries.push_back(entry);
  EXPECT_TRUE(reader.error().empty()) << reader.error();
  return entries;
}

/// The text's lines from the line of the number (counted from 1) on, each with its line feed.
std::string linesFrom(const std::string& text, int number)
{
  size_t start = 0;
  for (int line = 1; line < number; ++line)
    start = text.find('\n', start) + 1;
  return text.substr(start);
}

/// Pairs of a continued line that opens a quote and a long line that names the category filter token inside it: no
/// token ever starts with the word, so the search from each pair's first line runs on to the bound. The entry of
/// each pair is the pair, and the search from every other pair takes up where the one two pairs before stopped.
std::string pairs(int count, size_t padding)
{
  std::string text;
  for (int pair = 0; pair < count; ++pair)
    text += "a=\"\\\ncategoryFilters " + std::string(padding, 'y') + "\n";
  return text;
}

/// A rule line that closes the quote a pair left open and names the token outside it, and a rule of its own.
const std::string TAIL = "b\" categoryFilters=\"\"\nruleName=TracksWidth ruleValue=\"2\" nameExpression=\".*\" "
                         "entityType=P categoryFilters=\"\"\n";

TEST(RuleTextReaderTest, EveryEntryIsTheOneAReaderOfItsOwnFindsFromItsFirstLine)
{
  const struct
  {
    const char* what;
    std::string text;
  } cases[] = {
    // The pairs reach past two bounds: the search from the third pair takes up the first pair's reach, and the one
    // from the fifth takes up the reach the third one got to after taking up the first one's.
    {"pairs taken up twice over", "Version 4\n" + pairs(70, 50000) + TAIL},
    {"pairs of another length, whose bounds fall on the other line of a pair", "Version 4\n" + pairs(70, 47311) + TAIL},
    // A version line between the pairs changes the syntax for the searches after it, over lines that the searches
    // before it read ahead and reached.
    {"pairs on both sides of a version line", "Version 4\n" + pairs(30, 50000) + "Version 2\n" + pairs(30, 50000) + TAIL},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.what);
    ASSERT_GT(row.text.size(), 2 * kelCore::MAX_LINE_LENGTH);
    const std::vector<RuleTextLine> entries = entriesOf(row.text);
    ASSERT_FALSE(entries.empty());
    int continued = 0;
    for (const RuleTextLine& entry : entries)
    {
      if (entry.kind != RuleTextLine::RULE)
        continue;
      continued += entry.lastLineNumber > entry.lineNumber ? 1 : 0;
      std::istringstream own("Version " + std::to_string(entry.version) + "\n" + linesFrom(row.text, entry.lineNumber));
      RuleTextReader reader(own);
      RuleTextLine version;
      RuleTextLine expected;
      ASSERT_TRUE(reader.next(version) && reader.next(expected)) << entry.lineNumber;
      EXPECT_EQ(RuleTextLine::RULE, expected.kind) << entry.lineNumber;
      EXPECT_EQ(expected.lastLineNumber - 2 + entry.lineNumber, entry.lastLineNumber) << entry.lineNumber;
      EXPECT_TRUE(expected.text == entry.text) << entry.lineNumber;
    }
    EXPECT_GE(continued, 40) << "the pairs are continued entries";
  }
}

}
