#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include "core/text/LineReader.h"
#include "core/text/LineTokenizer.h"
#include "plugins/filereader/engine/StreamLines.h"

namespace
{

using FileReaderPlugin::StreamLines;

/// The lines a stream gives from where it stands, and the tokens of each, copied.
struct ReadLines
{
  std::vector<std::string> lines;
  std::vector<std::vector<std::string>> tokens;
};

/// Every line the stream gives from where it stands, asking before a line whether it is at hand when `askFirst()`
/// says so.
template <typename AskFirst>
ReadLines readAll(std::istream& stream, AskFirst askFirst)
{
  StreamLines lines(stream);
  ReadLines result;
  // A list that held more tokens than a line has, as the reader thread's does.
  std::vector<std::string_view> tokens(40, "left over");
  for (std::string_view line;;)
  {
    if (askFirst())
      lines.lineAtHand();
    if (!lines.next(line, tokens))
      return result;
    result.lines.emplace_back(line);
    result.tokens.emplace_back(tokens.begin(), tokens.end());
  }
}

/// Every line the stream gives from where it stands, copied; asking before each line whether it is at hand when
/// askFirst is set.
std::vector<std::string> allLines(std::istream& stream, bool askFirst = false)
{
  return readAll(stream, [askFirst] { return askFirst; }).lines;
}

/// The lines std::getline gives for the text, and the tokens kelCore::tokenizeLine gives for each without its
/// trailing white space.
ReadLines getlineLines(const std::string& text)
{
  std::istringstream stream(text);
  ReadLines result;
  std::vector<std::string_view> tokens;
  for (std::string line; std::getline(stream, line);)
  {
    result.lines.push_back(line);
    std::string_view trimmed = line;
    while (!trimmed.empty() && std::string_view(" \t\r\n").find(trimmed.back()) != std::string_view::npos)
      trimmed.remove_suffix(1);
    kelCore::tokenizeLine(trimmed, tokens);
    result.tokens.emplace_back(tokens.begin(), tokens.end());
  }
  return result;
}

/// A stream's bytes handed over in pieces: what it holds at hand is the rest of the piece being read, so that each
/// read of the lines ends at a piece's end.
class PiecesBuffer : public std::streambuf
{
public:
  PiecesBuffer(const std::string& text, std::vector<size_t> pieceEnds) : text_(text), ends_(std::move(pieceEnds)) {}

protected:
  int_type underflow() override
  {
    const size_t at = static_cast<size_t>(gptr() ? gptr() - text_.data() : 0);
    const auto piece = std::upper_bound(ends_.begin(), ends_.end(), at);
    if (at >= text_.size() || piece == ends_.end())
      return traits_type::eof();
    char* const data = const_cast<char*>(text_.data());
    setg(data + at, data + at, data + std::min(*piece, text_.size()));
    return traits_type::to_int_type(*gptr());
  }

private:
  const std::string& text_;
  std::vector<size_t> ends_;
};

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
  // Lines of words across the block's end and longer than the block keep their tokens.
  const std::string words = [] {
    std::string line;
    while (line.size() < StreamLines::BLOCK_BYTES + 100)
      line += "PlatformData 1\t2.5 ";
    return line;
  }();
  const std::string wordsText = "a b\n" + words + "\r\n" + words.substr(0, StreamLines::BLOCK_BYTES / 2) + "\n" +
    words + "\n last ";
  std::istringstream stream(wordsText);
  const ReadLines expected = getlineLines(wordsText);
  const ReadLines read = readAll(stream, [] { return false; });
  EXPECT_EQ(expected.lines, read.lines);
  EXPECT_EQ(expected.tokens, read.tokens);
}

TEST(StreamLinesLongTest, ALineThatLiesWholeInABlockAnEarlierLineGrewIsHeldToTheBound)
{
  // A first line at the bound grows the block to twice it; the third line runs past the block's end, so that the
  // next read moves it to the block's front, and the fourth then lies whole in the block: its windows find its line
  // feed without another read, where a line read first or alone always comes through another read.
  const size_t bound = kelCore::MAX_LINE_LENGTH;
  const std::string first(bound, 'g');
  const std::string second(bound - 100, 'f');
  const std::string third(200, 'c');
  const struct
  {
    const char* what;
    size_t length;
    bool given;
  } cases[] = {
    {"at the bound", bound, true},
    {"a byte past the bound", bound + 1, false},
    {"a window past the bound", bound + 64, false},
  };
  for (const auto& c : cases)
  {
    const std::string fourth(c.length, 'y');
    std::istringstream stream(first + "\n" + second + "\n" + third + "\n" + fourth + "\nend\n");
    StreamLines lines(stream);
    std::vector<std::string_view> tokens;
    std::string_view line;
    for (const std::string* expected : {&first, &second, &third})
    {
      ASSERT_TRUE(lines.next(line, tokens)) << c.what;
      EXPECT_EQ(expected->size(), line.size()) << c.what;
    }
    EXPECT_EQ(c.given, lines.next(line, tokens)) << c.what;
    EXPECT_EQ(!c.given, lines.lineTooLong()) << c.what;
    if (!c.given)
      continue;
    EXPECT_EQ(fourth.size(), line.size()) << c.what;
    ASSERT_TRUE(lines.next(line, tokens)) << c.what;
    EXPECT_EQ("end", line) << c.what;
  }
}

TEST(StreamLinesLongTest, TheBoundLeavesOutTheCarriageReturnOfALineBreak)
{
  // As kelCore::readLine counts: a line of the bound is given with either line break, also as the stream's first
  // line and after a short one; a byte more ends the lines.
  const size_t bound = kelCore::MAX_LINE_LENGTH;
  const struct
  {
    size_t length;
    const char* lineBreak;
    bool given;
  } cases[] = {
    {bound, "\n", true},
    {bound, "\r\n", true},
    {bound + 1, "\n", false},
    {bound + 1, "\r\n", false},
  };
  for (const auto& c : cases)
  {
    for (const std::string before : {"", "short\n"})
    {
      const std::string what = std::to_string(c.length) + " bytes ending in " +
                               (c.lineBreak[0] == '\r' ? "CR LF" : "LF") + (before.empty() ? " first" : " second");
      std::istringstream stream(before + std::string(c.length, 'y') + c.lineBreak + "end\n");
      StreamLines lines(stream);
      std::vector<std::string_view> tokens;
      std::string_view line;
      if (!before.empty())
      {
        ASSERT_TRUE(lines.next(line, tokens)) << what;
      }
      EXPECT_EQ(c.given, lines.next(line, tokens)) << what;
      EXPECT_EQ(!c.given, lines.lineTooLong()) << what;
      if (!c.given)
        continue;
      EXPECT_EQ(c.length + std::strlen(c.lineBreak) - 1, line.size()) << what;
      ASSERT_TRUE(lines.next(line, tokens)) << what;
      EXPECT_EQ("end", line) << what;
    }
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

namespace
{

/// A text of random lines: words, runs of blanks, tabs and carriage returns, quotes, backslashes, comment marks,
/// empty lines and lines of every length up to several windows, some far longer.
std::string randomText(std::mt19937& random, size_t bytes)
{
  static const std::string letters = "abcxyzPD019.-+_\x01\x80\xff";
  static const std::string marks[] = {"\"", "'", "#", "/", "//", "\\", "\"\"\"", std::string(1, '\0')};
  static const std::string white[] = {" ", "  ", "\t", "\r", " \r", "\t \t"};
  std::string text;
  while (text.size() < bytes)
  {
    const unsigned kind = random() % 100;
    if (kind < 55)
      text += letters[random() % letters.size()];
    else if (kind < 80)
      text += white[random() % std::size(white)];
    else if (kind < 90)
      text += '\n';
    else if (kind < 93)
      text += marks[random() % std::size(marks)];
    else if (kind < 94)
      text.append(random() % 300, letters[random() % letters.size()]);
    else
      text += "PlatformData 1 2 43.00010 5.01000 1001 1.0 0 0\n";
  }
  return text;
}

}

TEST(StreamLinesSplitTest, BytesLeftInTheBlockFromAnEarlierReadEndNoLine)
{
  // The second read moves "b" to the block's front and adds "b c"; the line feed of the first read still lies in
  // the block after them.
  const std::string text = "aaaaaaaaaa\nb" "b c" "c\nd";
  PiecesBuffer pieces(text, {12, 15, text.size()});
  std::istream stream(&pieces);
  const ReadLines read = readAll(stream, [] { return false; });
  EXPECT_EQ((std::vector<std::string>{"aaaaaaaaaa", "bb cc", "d"}), read.lines);
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"aaaaaaaaaa"}, {"bb", "cc"}, {"d"}}), read.tokens);
}

TEST(StreamLinesSplitTest, GivesGetlinesLinesAndTheTokensOfEachWithoutItsTrailingWhiteSpace)
{
  std::mt19937 random(38);
  for (int round = 0; round < 60; ++round)
  {
    const std::string text = randomText(random, 1 + random() % 6000) + (round % 2 ? "\n" : "");
    const ReadLines expected = getlineLines(text);
    // All at hand at once, and handed over in pieces of random sizes, so that lines cross the ends of the bytes
    // read at every place; asking now and then whether a line is at hand.
    std::istringstream whole(text);
    const ReadLines read = readAll(whole, [] { return false; });
    EXPECT_EQ(expected.lines, read.lines);
    EXPECT_EQ(expected.tokens, read.tokens);
    std::vector<size_t> pieceEnds;
    for (size_t end = 0; end < text.size(); pieceEnds.push_back(end))
      end += 1 + random() % (random() % 4 == 0 ? 400 : 40);
    PiecesBuffer pieces(text, pieceEnds);
    std::istream stream(&pieces);
    const ReadLines inPieces = readAll(stream, [&random] { return random() % 3 == 0; });
    EXPECT_EQ(expected.lines, inPieces.lines);
    EXPECT_EQ(expected.tokens, inPieces.tokens);
  }
}
