/*
 * Checks how tokenizeLine splits a line into tokens and how readCommandLine finds the next command
 * line in a stream. One table of lines and expected tokens drives both forms of tokenizeLine, the
 * one that fills strings and the one that fills views, so the two must agree. Generated lines then
 * put tokens, white space, quotes and comment marks at many offsets of longer lines. Views point
 * into the line they came from, so each test keeps that line in a named string until it has
 * compared them.
 */
#include <gtest/gtest.h>
#include <sstream>
#include "plugins/filereader/engine/LineTokenizer.h"

namespace
{

struct TokenCase
{
  const char* line;
  std::vector<std::string> tokens;
};

class LineTokenizerTest : public ::testing::TestWithParam<TokenCase>
{
};

TEST_P(LineTokenizerTest, SplitsQuotesAndCommentsByTheFormatsRules)
{
  // A list used for a longer line before: each of its strings is written over or removed.
  std::vector<std::string> tokens{"left", "over from a line before, longer than a short string", "'x'", "", "a", "b",
    "c", "d", "e", "f"};
  FileReaderPlugin::tokenizeLine(GetParam().line, tokens);
  EXPECT_EQ(GetParam().tokens, tokens) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Lines, LineTokenizerTest,
  ::testing::Values(
    TokenCase{"", {}},
    TokenCase{" \t  ", {}},
    TokenCase{"# a comment", {}},
    TokenCase{"   // a comment", {}},
    TokenCase{"PlatformID 1 \t 2", {"PlatformID", "1", "2"}},
    TokenCase{"GOGFile http://host/file.gog more", {"GOGFile", "http:"}},
    TokenCase{"GOGFile \"http://host/file.gog\" more", {"GOGFile", "http://host/file.gog", "more"}},
    TokenCase{"Name \"a # b\" c#d e", {"Name", "a # b", "c"}},
    TokenCase{"Name 'a # b'", {"Name", "a # b"}},
    TokenCase{"Name \"a\\\"b\" c", {"Name", "a\\\"b", "c"}},
    TokenCase{"Name \"C:\\dir\\\\\" x", {"Name", "C:\\dir\\", "x"}},
    TokenCase{"Name \"a\\\\\\\\\"", {"Name", "a\\\\"}},
    TokenCase{"Name \"a\\\\\\\"", {"Name", "a\\\\\\"}},
    TokenCase{"Name '\\\\'", {"Name", "\\\\"}},
    TokenCase{"Name \"\"\"x\\\\\"\"\"", {"Name", "x\\\\"}},
    TokenCase{"Name 'a\\'b", {"Name", "a\\", "b"}},
    TokenCase{"Name \"open to the end", {"Name", "\"open to the end"}},
    TokenCase{"Name \"\" x", {"Name", "", "x"}},
    TokenCase{"Name \"a\"b", {"Name", "a", "b"}},
    TokenCase{"Name \"\"\"x \" y\"\"\" z", {"Name", "x \" y", "z"}},
    TokenCase{"Version 21#x", {"Version", "21"}},
    TokenCase{"Version 21//x", {"Version", "21"}}));

TEST_P(LineTokenizerTest, ViewsGiveTheSameTokensInsideTheLine)
{
  const std::string line = GetParam().line;
  // Lists that held fewer tokens, and more, for a line before: the line's tokens replace them all.
  for (std::vector<std::string_view> tokens : {std::vector<std::string_view>{"left over"},
         std::vector<std::string_view>{"left", "over", "from", "a", "line", "with", "more", "tokens", "than", "any"}})
  {
    FileReaderPlugin::tokenizeLine(line, tokens);
    EXPECT_EQ(GetParam().tokens, std::vector<std::string>(tokens.begin(), tokens.end())) << line;
    // An empty token, as from a pair of quotes with nothing between, must point into the line too.
    // A token may end exactly at the line's end, hence the inclusive bound.
    for (const std::string_view token : tokens)
    {
      EXPECT_GE(token.data(), line.data());
      EXPECT_LE(token.data() + token.size(), line.data() + line.size());
    }
  }
}

TEST(LineTokenizerLengthTest, TokensAtEveryPlaceOfLongLinesComeWhole)
{
  // Tokens of 1 to 70 characters parted by runs of 1 to 3 white-space characters, lines up to about 300
  // characters, so that tokens start, end and run across every place of the line.
  const char white[] = {' ', '\t', '\r', '\n'};
  for (size_t length = 1; length <= 70; ++length)
  {
    std::string line(length % 3 == 0 ? " " : "");
    std::vector<std::string> expected;
    // The size is checked before a token is added, so the last one may run past the bound. For
    // length 1 the bound is 24: tokens of 2, 9 and 16 characters with runs of 2, 3 and 1 make a
    // line of 33.
    for (size_t i = 0; line.size() < 4 * length + 20; ++i)
    {
      std::string token;
      for (size_t c = 0; c < (length + 7 * i) % 71 + 1; ++c)
        token += static_cast<char>('a' + (c + i) % 26);
      line += token;
      expected.push_back(token);
      line.append(1 + (i + length) % 3, white[(i + length) % 4]);
    }
    // Even lengths lose one white-space character, so where the last run was a single one the line
    // ends right with its token. At least one token was added, so the line is not empty here.
    if (length % 2 == 0)
      line.pop_back();
    std::vector<std::string_view> tokens;
    FileReaderPlugin::tokenizeLine(line, tokens);
    EXPECT_EQ(expected, std::vector<std::string>(tokens.begin(), tokens.end())) << line;
  }
}

TEST(LineTokenizerLengthTest, EveryStartOfAShortLineSplitsAtItsWhiteSpace)
{
  const std::string text = "ab cd\tefg  h ijk\r\nlm nopq r";
  for (size_t length = 0; length <= text.size(); ++length)
  {
    const std::string line = text.substr(0, length);
    std::vector<std::string> expected;
    // Stream extraction splits at white space alone, which gives the right answer only because the
    // text has no quotes or comment marks. A start of 4 characters, "ab c", gives "ab" and "c".
    std::istringstream words(line);
    for (std::string word; words >> word;)
      expected.push_back(word);
    std::vector<std::string_view> tokens;
    FileReaderPlugin::tokenizeLine(line, tokens);
    EXPECT_EQ(expected, std::vector<std::string>(tokens.begin(), tokens.end())) << line;
  }
}

TEST(LineTokenizerLengthTest, AQuoteOrCommentLateInALongLineStillCounts)
{
  const std::string start(100, 'x');
  std::vector<std::string_view> tokens;
  const std::string quoted = start + " a \"b c\" d # e";
  FileReaderPlugin::tokenizeLine(quoted, tokens);
  EXPECT_EQ((std::vector<std::string_view>{start, "a", "b c", "d"}), tokens);
  // A second named string, because the views in the list still point into the first until the next
  // call replaces them.
  const std::string comment = start + " a//b";
  FileReaderPlugin::tokenizeLine(comment, tokens);
  EXPECT_EQ((std::vector<std::string_view>{start, "a"}), tokens);
}

TEST(LineTokenizerLengthTest, AQuoteOrCommentAtEveryPlaceOfALineCounts)
{
  // The marker starts at every place up to 140, so that it falls on each byte of a chunk and of a step, and,
  // at the line's end, on each byte of its last chunk.
  const struct
  {
    const char* marker;
    // The tokens expected from the marker on, without those of the text before it.
    std::vector<std::string> after;
  } markers[] = {{"#", {}}, {"//", {}}, {"#c tail", {}}, {"//c tail", {}}, {"'q r' tail", {"q r", "tail"}},
    {"\"q r\" tail", {"q r", "tail"}}, {"\"q r\"", {"q r"}}};
  for (size_t place = 0; place <= 140; ++place)
    for (const auto& m : markers)
    {
      // The head is exactly as long as the place, so the marker starts at that index: place 5
      // gives four x and a blank. Place 0 is apart because place - 1 would wrap around.
      const std::string head = place == 0 ? "" : std::string(place - 1, 'x') + " ";
      std::vector<std::string> expected;
      // At place 1 the head is a lone blank and gives no token.
      if (place > 1)
        expected.push_back(std::string(place - 1, 'x'));
      expected.insert(expected.end(), m.after.begin(), m.after.end());
      const std::string line = head + m.marker;
      std::vector<std::string_view> tokens;
      FileReaderPlugin::tokenizeLine(line, tokens);
      EXPECT_EQ(expected, std::vector<std::string>(tokens.begin(), tokens.end())) << line;
    }
}

TEST(ReadCommandLineTest, SkipsBlankAndCommentLinesAndCountsEveryLine)
{
  std::istringstream in("\n  # note\r\n// more\t\nVersion 24 \r\nnext\n");
  std::vector<std::string> tokens;
  uint64_t lines = 0;
  ASSERT_EQ(kelCore::LineRead::LINE, FileReaderPlugin::readCommandLine(in, tokens, lines));
  EXPECT_EQ((std::vector<std::string>{"Version", "24"}), tokens);
  EXPECT_EQ(4u, lines);
}

TEST(ReadCommandLineTest, FailsAtTheEndWithoutACommand)
{
  std::istringstream in("\n# only\n");
  std::vector<std::string> tokens{"x"};
  uint64_t lines = 0;
  EXPECT_EQ(kelCore::LineRead::END, FileReaderPlugin::readCommandLine(in, tokens, lines));
  // The earlier "x" must be gone, so a caller never takes old tokens for a command at the end of
  // the stream.
  EXPECT_TRUE(tokens.empty());
  EXPECT_EQ(2u, lines);
}

TEST(ReadCommandLineTest, ALineAtTheBoundIsReadAndOneByteLongerIsRefusedWithItsNumber)
{
  // "Version " has 8 characters, so the whole line is exactly MAX_LINE_LENGTH long, its line feed
  // not counted.
  const std::string atBound = "Version " + std::string(kelCore::MAX_LINE_LENGTH - 8, '7');
  for (const auto& [blank, expected] : {std::pair<std::string, kelCore::LineRead>{"", kelCore::LineRead::LINE},
         std::pair<std::string, kelCore::LineRead>{" ", kelCore::LineRead::TOO_LONG}})
  {
    // The blank adds no token but still counts towards the length. The comment line before makes
    // the refused line number 2, which shows that it is counted like one that is read.
    std::istringstream in("# note\n" + atBound + blank + "\nnext\n");
    std::vector<std::string> tokens;
    uint64_t lines = 0;
    EXPECT_EQ(expected, FileReaderPlugin::readCommandLine(in, tokens, lines)) << blank.size();
    EXPECT_EQ(2u, lines);
    EXPECT_EQ(expected == kelCore::LineRead::LINE ? 2u : 0u, tokens.size());
  }
}

}
