#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>
#include "plugins/filereader/engine/StreamLines.h"

namespace
{

using FileReaderPlugin::StreamLines;

/// Every line the stream gives from where it stands, copied; asking before each line whether it is at hand when
/// askFirst is set.
std::vector<std::string> allLines(std::istream& stream, bool askFirst = false)
{
  StreamLines lines(stream);
  std::vector<std::string> result;
  for (std::string_view line;;)
  {
    if (askFirst)
      lines.lineAtHand();
    if (!lines.next(line))
      return result;
    result.emplace_back(line);
  }
}

struct LinesCase
{
  std::string text;
  std::vector<std::string> lines;
};

class StreamLinesTest : public ::testing::TestWithParam<LinesCase>
{
};

TEST_P(StreamLinesTest, GivesTheLinesThatGetlineGives)
{
  std::istringstream stream(GetParam().text);
  EXPECT_EQ(GetParam().lines, allLines(stream));
  // The same lines, one std::getline at a time.
  std::istringstream again(GetParam().text);
  std::vector<std::string> expected;
  for (std::string line; std::getline(again, line);)
    expected.push_back(line);
  EXPECT_EQ(expected, GetParam().lines);
}

TEST_P(StreamLinesTest, AskingWhetherALineIsAtHandChangesNoLine)
{
  std::istringstream stream(GetParam().text);
  EXPECT_EQ(GetParam().lines, allLines(stream, true));
}

INSTANTIATE_TEST_SUITE_P(Texts, StreamLinesTest,
  ::testing::Values(LinesCase{"", {}}, LinesCase{"\n", {""}}, LinesCase{"a\n\nb\n", {"a", "", "b"}},
    LinesCase{"last without a feed", {"last without a feed"}}, LinesCase{"crlf\r\nkept\r\n", {"crlf\r", "kept\r"}},
    LinesCase{std::string("nul\0inside\nx", 12), {std::string("nul\0inside", 10), "x"}}));

TEST(StreamLinesLongTest, LinesAcrossAndLongerThanABlockComeWhole)
{
  const std::string longLine(2 * StreamLines::BLOCK_BYTES + 17, 'x');
  const std::string shortLine(StreamLines::BLOCK_BYTES - 3, 'y');
  const std::string text = shortLine + "\n" + longLine + "\nend";
  for (const bool askFirst : {false, true})
  {
    std::istringstream stream(text);
    EXPECT_EQ((std::vector<std::string>{shortLine, longLine, "end"}), allLines(stream, askFirst));
  }
}

TEST(StreamLinesLongTest, StartsWhereTheStreamStands)
{
  std::istringstream stream("Version 24\nPlatformID 1\n");
  std::string first;
  std::getline(stream, first);
  EXPECT_EQ(std::vector<std::string>{"PlatformID 1"}, allLines(stream));
}

}
