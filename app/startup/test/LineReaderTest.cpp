/*
 * Checks how readLine splits a stream into lines, limits their length and tells a line, the end
 * and an overlong line apart. readAll gathers the results for short texts, while the other checks
 * call readLine directly to look at the stream between calls.
 */
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include "app/startup/LineReader.h"

using Orvane::LineRead;

namespace
{

/// Every result of reading the text with the given bound, and the lines read.
std::vector<std::pair<LineRead, std::string>> readAll(const std::string& text, size_t maxLength)
{
  std::istringstream in(text);
  std::vector<std::pair<LineRead, std::string>> results;
  std::string line;
  LineRead read;
  // The result that stops the loop is recorded too, so empty text gives one END entry.
  do
  {
    read = Orvane::readLine(in, line, maxLength);
    results.emplace_back(read, line);
  } while (read == LineRead::LINE);
  return results;
}

}

TEST(LineReaderTest, LinesEndAtLineBreaks)
{
  using Results = std::vector<std::pair<LineRead, std::string>>;
  // The carriage return stays in the line, and the final line break starts no further empty line.
  EXPECT_EQ((Results{{LineRead::LINE, "one"}, {LineRead::LINE, ""}, {LineRead::LINE, "two\r"}, {LineRead::END, ""}}),
    readAll("one\n\ntwo\r\n", 10));
  EXPECT_EQ((Results{{LineRead::LINE, "last"}, {LineRead::END, ""}}), readAll("last", 10));
  EXPECT_EQ((Results{{LineRead::END, ""}}), readAll("", 10));
  // The explicit lengths keep the zero byte, which must not end the line.
  EXPECT_EQ((Results{{LineRead::LINE, std::string("a\0b", 3)}, {LineRead::END, ""}}),
    readAll(std::string("a\0b\n", 4), 10));
}

TEST(LineReaderTest, LineLongerThanTheBoundStopsTheReading)
{
  using Results = std::vector<std::pair<LineRead, std::string>>;
  // The bound is inclusive: five characters pass with a bound of 5, six do not.
  EXPECT_EQ((Results{{LineRead::LINE, "12345"}, {LineRead::LINE, "12345"}, {LineRead::END, ""}}),
    readAll("12345\n12345", 5));
  const Results tooLong = readAll("ok\n123456\nnext\n", 5);
  // "next" is not reached.
  ASSERT_EQ(2u, tooLong.size());
  EXPECT_EQ(LineRead::LINE, tooLong[0].first);
  EXPECT_EQ(LineRead::TOO_LONG, tooLong[1].first);

  std::istringstream in("123456");
  std::string line;
  EXPECT_EQ(LineRead::TOO_LONG, Orvane::readLine(in, line, 5));
  // The failed state makes the following call report END.
  EXPECT_TRUE(in.fail());
  EXPECT_EQ(LineRead::END, Orvane::readLine(in, line, 5));
}

TEST(LineReaderTest, DefaultBoundIsOneMebibyte)
{
  EXPECT_EQ(1048576u, Orvane::MAX_LINE_LENGTH);
  std::istringstream in(std::string(Orvane::MAX_LINE_LENGTH, 'x') + "\n" + std::string(Orvane::MAX_LINE_LENGTH + 1, 'y'));
  std::string line;
  EXPECT_EQ(LineRead::LINE, Orvane::readLine(in, line));
  EXPECT_EQ(Orvane::MAX_LINE_LENGTH, line.size());
  EXPECT_EQ(LineRead::TOO_LONG, Orvane::readLine(in, line));
}

TEST(LineReaderTest, ReadFailureEndsTheReading)
{
  // On Linux a directory opens for reading, but the read itself fails.
  std::ifstream directory("/");
  ASSERT_TRUE(directory.is_open());
  std::string line;
  EXPECT_EQ(LineRead::END, Orvane::readLine(directory, line));
  EXPECT_TRUE(directory.bad());
}
