// The rule-text reader's search for the end of a continued rule line takes up where an earlier search got from a
// line in the same state, and hands out later the lines an earlier search read ahead: every entry it gives is the
// one a reader of its own finds for the text from the entry's first line on, which no earlier search can have left
// state for.

#include <algorithm>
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

/// Every entry the reader hands out, in order.
std::vector<RuleTextLine> entriesOf(RuleTextReader& reader)
{
  std::vector<RuleTextLine> entries;
  for (RuleTextLine entry; reader.next(entry);)
    entries.push_back(entry);
  EXPECT_TRUE(reader.error().empty()) << reader.error();
  return entries;
}

/// Every entry of the text, in order.
std::vector<RuleTextLine> entriesOf(const std::string& text)
{
  std::istringstream in(text);
  RuleTextReader reader(in);
  return entriesOf(reader);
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

/// Lines of the letter that join, from the line a search starts on, to the size (each line after the first preceded
/// by its line feed), at most 100 000 bytes a line.
std::string linesJoiningTo(size_t joined, size_t size)
{
  std::string text;
  while (joined < size)
  {
    const size_t length = std::min<size_t>(100000, size - joined - 1);
    text += std::string(length, 'y') + "\n";
    joined += 1 + length;
  }
  return text;
}

TEST(RuleTextReaderTest, ASearchThatTakesUpAnEarlierOnesReachGoesOnPastItInItsOwnStateThere)
{
  // The first continued line's search runs on to the bound without finding the category filter token and ends at
  // the long line of the word after it. The second continued line meets, after its own first line, the state the
  // first search passed it in, and takes up where that one stopped, some 20 bytes before its last line: the second
  // search is 200 000 bytes shorter there and goes on over the last line, in the state the first search had before
  // it. There the token stands inside the quote the second entry opened, so the entry ends at its first line of the
  // word; from the second entry's own first state, or tokenised as version 4 after "Version 2", the last line would
  // hold the token and end it.
  const struct
  {
    const char* what;
    std::string between;  ///< the lines between the first entry and the second
    std::string second;   ///< the second entry: its first line, which ends in a backslash, and the lines to its end
    std::string last;     ///< the line past the first search's bound
    size_t mostTokenised;
  } cases[] = {
    // The reach is taken up: the lines it passes over are tokenised once.
    {"a quote the second entry opens after the state it takes up", "", "b \\\nc=\"\nx categoryFilters\n",
     " categoryFilters=\"\"", kelCore::MAX_LINE_LENGTH + 100},
    // The version line changes the syntax the first search read the second entry's lines in: the second search's
    // state is the first one's there but for the syntax, and its reach is not taken up.
    {"an escaped quote after a version line", "Version 2\n", "b \\\\\nycategoryFilters\n", "\\\" categoryFilters",
     2 * kelCore::MAX_LINE_LENGTH},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.what);
    const std::string first = "a \\\n\"categoryFilters\" " + std::string(200000, 'z') + "\n";
    const std::string opened = first + row.between + row.second;
    const std::string text = "Version 4\n" + opened + linesJoiningTo(opened.size() - 1, kelCore::MAX_LINE_LENGTH - 10) +
                             row.last + "\n";
    const int secondLine = 4 + static_cast<int>(std::count(row.between.begin(), row.between.end(), '\n'));
    const int secondEnd = secondLine - 1 + static_cast<int>(std::count(row.second.begin(), row.second.end(), '\n'));
    std::istringstream in(text);
    RuleTextReader reader(in);
    const std::vector<RuleTextLine> entries = entriesOf(reader);
    const auto second = std::find_if(entries.begin(), entries.end(),
      [secondLine](const RuleTextLine& entry) { return entry.lineNumber == secondLine; });
    ASSERT_NE(entries.end(), second);
    EXPECT_EQ(RuleTextLine::RULE, second->kind);
    EXPECT_EQ(secondEnd, second->lastLineNumber);
    EXPECT_TRUE(row.second.substr(0, row.second.size() - 1) == second->text) << second->text.size() << " bytes";
    ASSERT_NE(entries.end(), second + 1);
    EXPECT_EQ(secondEnd + 1, second[1].lineNumber);
    EXPECT_EQ(row.last, entries.back().text);
    EXPECT_EQ(entries.back().lineNumber, entries.back().lastLineNumber);
    EXPECT_LE(reader.tokenised(), row.mostTokenised);
  }
}


TEST(RuleTextReaderTest, TheEntriesASearchReadAheadOfALineTooLongAreHandedOutBeforeTheTextEnds)
{
  // The quote the continued line opens is never closed, so the search for its end reads on to the line past the
  // bound, which ends the text for it: the entry ends at the first line that names the category filter token, and
  // the rule line after it, read ahead by the search, is still handed out before the reader tells why it stopped.
  const std::string rule =
    "ruleName=TracksWidth ruleValue=\"4\"  nameExpression=\".*\"  entityType=  categoryFilters=\"\"";
  std::istringstream in("Version 4\nruleName=TracksWidth ruleValue=\"abc\\\n" + rule + "\n" + rule + "\n# " +
                        std::string(kelCore::MAX_LINE_LENGTH - 1, 'x') + "\n" + rule + "\n");
  RuleTextReader reader(in);
  std::vector<RuleTextLine> entries;
  for (RuleTextLine entry; reader.next(entry);)
    entries.push_back(entry);
  ASSERT_EQ(3u, entries.size());
  EXPECT_EQ(RuleTextLine::VERSION, entries[0].kind);
  EXPECT_EQ(2, entries[1].lineNumber);
  EXPECT_EQ(3, entries[1].lastLineNumber);
  EXPECT_EQ(RuleTextLine::RULE, entries[2].kind);
  EXPECT_EQ(4, entries[2].lineNumber);
  EXPECT_EQ(rule, entries[2].text);
  EXPECT_EQ("Line 5 is longer than 1048576 bytes", reader.error());
  RuleTextLine after;
  EXPECT_FALSE(reader.next(after));
}

}
