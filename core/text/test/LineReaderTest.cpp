/*
 * Tests bounded line reading at three levels: readLine, readStrippedLine, which also cuts trailing
 * blanks, and LineReader, which adds line numbers and an error text. Every read gives a line, the
 * end of the input or a refusal of a line over the bound, and after a refusal no further lines are
 * given. The last tests cover the byte order mark, which LineReader passes over at the start of
 * its input, and the naming of an encoding by its first bytes.
 */
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "core/text/ByteOrderMark.h"
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "testing/ScratchDirectory.h"

using kelCore::LineRead;

namespace
{

/// Every result of reading the text with the given bound, and the lines read.
std::vector<std::pair<LineRead, std::string>> readAll(const std::string& text, size_t maxLength)
{
  std::istringstream in(text);
  std::vector<std::pair<LineRead, std::string>> results;
  std::string line;
  LineRead read;
  // The result that stops the loop is stored as well, so the last pair shows END or TOO_LONG
  // together with the text left in line at that moment.
  do
  {
    read = kelCore::readLine(in, line, maxLength);
    results.emplace_back(read, line);
  } while (read == LineRead::LINE);
  return results;
}

}

TEST(LineReaderTest, LinesEndAtLineBreaks)
{
  using Results = std::vector<std::pair<LineRead, std::string>>;
  // readLine splits at line feeds only and leaves a carriage return in the line. The line feed
  // that closes the text starts no further, empty line.
  EXPECT_EQ((Results{{LineRead::LINE, "one"}, {LineRead::LINE, ""}, {LineRead::LINE, "two\r"}, {LineRead::END, ""}}),
    readAll("one\n\ntwo\r\n", 10));
  EXPECT_EQ((Results{{LineRead::LINE, "last"}, {LineRead::END, ""}}), readAll("last", 10));
  EXPECT_EQ((Results{{LineRead::END, ""}}), readAll("", 10));
  // The lengths are given because a string made from the bare literal would stop at its zero byte.
  EXPECT_EQ((Results{{LineRead::LINE, std::string("a\0b", 3)}, {LineRead::END, ""}}),
    readAll(std::string("a\0b\n", 4), 10));
}

TEST(LineReaderTest, LineLongerThanTheBoundStopsTheReading)
{
  using Results = std::vector<std::pair<LineRead, std::string>>;
  // The bound is inclusive: five bytes pass with a bound of 5, with or without a line feed after
  // them.
  EXPECT_EQ((Results{{LineRead::LINE, "12345"}, {LineRead::LINE, "12345"}, {LineRead::END, ""}}),
    readAll("12345\n12345", 5));
  // Two results for three lines: the refusal of 123456 ends the reading, so "next" is never
  // delivered.
  const Results tooLong = readAll("ok\n123456\nnext\n", 5);
  ASSERT_EQ(2u, tooLong.size());
  EXPECT_EQ(LineRead::LINE, tooLong[0].first);
  EXPECT_EQ(LineRead::TOO_LONG, tooLong[1].first);

  std::istringstream in("123456");
  std::string line;
  EXPECT_EQ(LineRead::TOO_LONG, kelCore::readLine(in, line, 5));
  // The failed state of the stream is what makes the next call return END, instead of handing out
  // the rest of the long line as a line of its own.
  EXPECT_TRUE(in.fail());
  EXPECT_EQ(LineRead::END, kelCore::readLine(in, line, 5));
}

TEST(LineReaderTest, DefaultBoundIsOneMebibyte)
{
  EXPECT_EQ(1048576u, kelCore::MAX_LINE_LENGTH);
  // One line exactly at the bound and one a byte over it, to pin down both sides of the limit.
  std::istringstream in(std::string(kelCore::MAX_LINE_LENGTH, 'x') + "\n" + std::string(kelCore::MAX_LINE_LENGTH + 1, 'y'));
  std::string line;
  EXPECT_EQ(LineRead::LINE, kelCore::readLine(in, line));
  EXPECT_EQ(kelCore::MAX_LINE_LENGTH, line.size());
  EXPECT_EQ(LineRead::TOO_LONG, kelCore::readLine(in, line));
}

TEST(LineReaderTest, TheBoundLeavesOutTheLineBreakWhicheverEndsTheLine)
{
  using Results = std::vector<std::pair<LineRead, std::string>>;
  // A carriage return right before the line feed is not counted, so "12345\r\n" passes a bound of
  // 5 although the line then holds six bytes. Whether it belongs to the line break shows only at
  // the next byte: in "12345\rx" it does not, and the line is refused with the six bytes read so
  // far.
  const struct
  {
    const char* what;
    std::string text;
    Results expected;
  } cases[] = {
    {"LF at the bound", "12345\nnext\n", {{LineRead::LINE, "12345"}, {LineRead::LINE, "next"}, {LineRead::END, ""}}},
    {"CR LF at the bound", "12345\r\nnext\n",
     {{LineRead::LINE, "12345\r"}, {LineRead::LINE, "next"}, {LineRead::END, ""}}},
    {"CR LF a byte past the bound", "123456\r\nnext\n", {{LineRead::TOO_LONG, "12345"}}},
    {"LF a byte past the bound", "123456\nnext\n", {{LineRead::TOO_LONG, "12345"}}},
    {"a CR at the bound that ends no line", "12345\rx\nnext\n", {{LineRead::TOO_LONG, "12345\r"}}},
  };
  for (const auto& row : cases)
    EXPECT_EQ(row.expected, readAll(row.text, 5)) << row.what;

  // The longest allowed line with a CR LF ending must pass and come out at exactly the bound once
  // the carriage return is stripped.
  std::istringstream in(std::string(kelCore::MAX_LINE_LENGTH, 'x') + "\r\n");
  std::string line;
  EXPECT_EQ(LineRead::LINE, kelCore::readStrippedLine(in, line));
  EXPECT_EQ(std::string(kelCore::MAX_LINE_LENGTH, 'x'), line);
}

TEST(LineReaderTest, StrippedLinesLoseTheirTrailingBlanksAndARefusedLineIsNamed)
{
  // With a bound of 7 the first line fits, as "one", a space and a tab make five bytes. The third
  // line is eight spaces, which is too long even though stripping would leave nothing of it.
  std::istringstream in("one \t\r\n  two\n" + std::string(8, ' ') + "\n");
  std::string line;
  EXPECT_EQ(kelCore::LineRead::LINE, kelCore::readStrippedLine(in, line, 7));
  EXPECT_EQ("one", line);
  EXPECT_EQ(kelCore::LineRead::LINE, kelCore::readStrippedLine(in, line, 7));
  EXPECT_EQ("  two", line);
  // The bound holds for the line as it stands in the file, before its blanks are cut.
  EXPECT_EQ(kelCore::LineRead::TOO_LONG, kelCore::readStrippedLine(in, line, 7));
  // Without a second argument the message names the default bound, not the 7 used above.
  EXPECT_EQ("Line 3 is longer than 1048576 bytes", kelCore::lineTooLong(3));
}

TEST(LineReaderTest, StrippedLinesKeepTheirLeadingBlanks)
{
  std::istringstream in("abc \t\r\n   \n  lead\nlast");
  std::string line;
  EXPECT_EQ(LineRead::LINE, kelCore::readStrippedLine(in, line));
  EXPECT_EQ("abc", line);
  // A line of blanks is stripped to an empty text but still returns LINE, so callers must tell the
  // end by the result and not by an empty line.
  EXPECT_EQ(LineRead::LINE, kelCore::readStrippedLine(in, line));
  EXPECT_EQ("", line);
  EXPECT_EQ(LineRead::LINE, kelCore::readStrippedLine(in, line));
  EXPECT_EQ("  lead", line);
  EXPECT_EQ(LineRead::LINE, kelCore::readStrippedLine(in, line));
  EXPECT_EQ("last", line);
  EXPECT_EQ(LineRead::END, kelCore::readStrippedLine(in, line));
}

TEST(LineReaderTest, ReadFailureEndsTheReading)
{
  // A directory can be opened as a stream here, but reading from it fails. The reader reports that
  // as END, just like a normal end, so a caller who needs to tell the two apart has to look at
  // bad().
  std::ifstream directory("/");
  ASSERT_TRUE(directory.is_open());
  std::string line;
  EXPECT_EQ(LineRead::END, kelCore::readLine(directory, line));
  EXPECT_TRUE(directory.bad());
}

TEST(LineReaderTest, TheNumberedReaderCountsEachLineAndNamesTheOneTooLong)
{
  using Lines = std::vector<std::pair<std::string, uint64_t>>;
  const struct
  {
    const char* what;
    std::string text;
    bool stripped;
    Lines lines;           ///< each line given, with its number
    std::string error;     ///< once the lines end
  } cases[] = {
    {"nothing", "", false, {}, ""},
    {"a last line without a line feed", "ab\n\ncd", false, {{"ab", 1}, {"", 2}, {"cd", 3}}, ""},
    {"LF at the bound", "12345\nx\n", false, {{"12345", 1}, {"x", 2}}, ""},
    {"CR LF at the bound", "12345\r\nx\r\n", false, {{"12345\r", 1}, {"x\r", 2}}, ""},
    {"CR LF at the bound, stripped", "12345\r\nx \r\n", true, {{"12345", 1}, {"x", 2}}, ""},
    {"LF a byte past the bound", "ok\n123456\nx\n", false, {{"ok", 1}}, "Line 2 is longer than 5 bytes"},
    {"CR LF a byte past the bound, stripped", "ok\n\n123456\r\nx\n", true, {{"ok", 1}, {"", 2}},
     "Line 3 is longer than 5 bytes"},
    {"the last line a byte past the bound", "ok\n123456", false, {{"ok", 1}}, "Line 2 is longer than 5 bytes"},
  };
  for (const auto& c : cases)
  {
    std::istringstream in(c.text);
    kelCore::LineReader reader(in, 5);
    Lines lines;
    // The number is read after each successful call, when it belongs to the line just given.
    for (std::string line; c.stripped ? reader.nextStripped(line) : reader.next(line);)
      lines.emplace_back(line, reader.lineNumber());
    EXPECT_EQ(c.lines, lines) << c.what;
    EXPECT_EQ(c.error, reader.error()) << c.what;
    // tooLong() and the error text must agree, so a normal end leaves both unset.
    EXPECT_EQ(!c.error.empty(), reader.tooLong()) << c.what;
    // The lines stay ended, and the line too long keeps its number.
    const uint64_t last = reader.lineNumber();
    std::string line;
    EXPECT_FALSE(reader.next(line)) << c.what;
    EXPECT_EQ(last, reader.lineNumber()) << c.what;
    EXPECT_EQ(c.error, reader.error()) << c.what;
  }
}

TEST(LineReaderTest, TheNumberedReaderTakesTheLineBoundByDefault)
{
  std::istringstream in(std::string(kelCore::MAX_LINE_LENGTH, 'x') + "\r\n" + std::string(kelCore::MAX_LINE_LENGTH + 1, 'y'));
  kelCore::LineReader reader(in);
  std::string line;
  EXPECT_TRUE(reader.nextStripped(line));
  EXPECT_EQ(kelCore::MAX_LINE_LENGTH, line.size());
  EXPECT_FALSE(reader.nextStripped(line));
  EXPECT_EQ("Line 2 is longer than 1048576 bytes", reader.error());
}

TEST(LineReaderTest, AByteOrderMarkBeforeTheFirstLineIsPassedOverAndAnyOtherStartIsKept)
{
  const std::string mark(kelCore::UTF8_BYTE_ORDER_MARK);
  const struct
  {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
    {"a mark before the lines", mark + "Version 24\nx\n", {"Version 24", "x"}},
    {"a mark alone", mark, {}},
    {"a mark before an empty line", mark + "\nx\n", {"", "x"}},
    {"a mark before a line of the bound", mark + "1234567890\n", {"1234567890"}},
    {"a mark after the first line", "x\n" + mark + "y\n", {"x", mark + "y"}},
    {"two bytes of a mark", "\xEF\xBBx\n", {"\xEF\xBBx"}},
    {"one byte of a mark", "\xEFx\n", {"\xEFx"}},
    {"two bytes of a mark alone", "\xEF\xBB", {"\xEF\xBB"}},
    {"a UTF-16 mark", "\xFF\xFEV\n", {"\xFF\xFEV"}},
  };
  const kelTest::ScratchDirectory scratch;
  for (const auto& c : cases)
  {
    const std::string path = scratch.write("byte-order-mark.txt", c.text);
    std::istringstream text(c.text);
    kelCore::RegularFileStream file(path);
    ASSERT_TRUE(file.is_open()) << c.what;
    // Each text is read from memory and from a file, because bytes looked at for the mark have to
    // be given back on both kinds of stream. The casts give the list a single element type.
    for (std::istream* in : {static_cast<std::istream*>(&text), static_cast<std::istream*>(&file)})
    {
      kelCore::LineReader reader(*in, 10);
      std::vector<std::string> lines;
      for (std::string line; reader.next(line);)
        lines.push_back(line);
      EXPECT_EQ(c.lines, lines) << c.what;
      EXPECT_FALSE(reader.tooLong()) << c.what;
    }
  }
}

TEST(LineReaderTest, PassingOverAByteOrderMarkSaysWhetherThereWasOne)
{
  std::istringstream marked(std::string(kelCore::UTF8_BYTE_ORDER_MARK) + "a");
  EXPECT_TRUE(kelCore::skipByteOrderMark(marked));
  EXPECT_EQ('a', marked.get());
  // The literal is split because "a" is a hexadecimal digit and would otherwise be taken into the
  // escape before it.
  std::istringstream plain("\xEF\xBB" "a");
  EXPECT_FALSE(kelCore::skipByteOrderMark(plain));
  // The first byte is still there, so a failed check for the mark consumes nothing, even after two
  // bytes matched.
  EXPECT_EQ(0xEF, plain.get());
  std::istringstream empty;
  EXPECT_FALSE(kelCore::skipByteOrderMark(empty));
  EXPECT_FALSE(empty.bad());
}

TEST(LineReaderTest, TheFirstBytesNameTheEncodingByTheirMark)
{
  // A mark has to be complete: EF BB is one byte short of the UTF-8 mark, and FE FE shares only
  // its first byte with the big-endian one. Zero bytes between letters, as UTF-16 text has them,
  // are not taken as a sign of the encoding.
  const std::pair<std::string, kelCore::TextEncodingMark> cases[] = {
    {"\xEF\xBB\xBFVersion", kelCore::TextEncodingMark::UTF8},
    {"\xFF\xFEV\0", kelCore::TextEncodingMark::UTF16_LE},
    {"\xFE\xFF\0V", kelCore::TextEncodingMark::UTF16_BE},
    // Each mark alone, and each form without its mark: only the mark names the encoding.
    {"\xEF\xBB\xBF", kelCore::TextEncodingMark::UTF8},
    {"\xFF\xFE", kelCore::TextEncodingMark::UTF16_LE},
    {"\xFE\xFF", kelCore::TextEncodingMark::UTF16_BE},
    {"\xC2\xB0 N", kelCore::TextEncodingMark::NONE},
    {std::string("V\0e\0", 4), kelCore::TextEncodingMark::NONE},
    {std::string("\0V\0e", 4), kelCore::TextEncodingMark::NONE},
    {"\xEF\xBB", kelCore::TextEncodingMark::NONE},
    {"\xFF", kelCore::TextEncodingMark::NONE},
    {"\xFE\xFE", kelCore::TextEncodingMark::NONE},
    {"Version 24", kelCore::TextEncodingMark::NONE},
    {"", kelCore::TextEncodingMark::NONE},
  };
  for (const auto& [bytes, mark] : cases)
    EXPECT_EQ(mark, kelCore::encodingMark(bytes)) << bytes;
}
