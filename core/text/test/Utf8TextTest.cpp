/*
 * Runs the two UTF-8 helpers over tables of texts with known answers: one table for the length of
 * a single sequence, one for the number of the first line that is not UTF-8. Each row's
 * description is printed when its expectation fails, and a failing row does not stop the rows
 * after it.
 */
#include <sstream>
#include <string>
#include <gtest/gtest.h>
#include "core/text/Utf8Text.h"

namespace
{

/// A read block (64 KiB) of ASCII on line 1, less `shortBy` bytes, so that what follows begins that many
/// bytes before the block's end.
std::string blockLess(size_t shortBy)
{
  // With `shortBy` 3 the text has 65533 bytes, so a four-byte sequence after it puts three bytes
  // into the first block and one into the next.
  return std::string((size_t(1) << 16) - shortBy, 'a');
}

}

TEST(Utf8TextTest, TheLengthOfASequenceIsThatOfOneCodePointOrNoneWhereItIsNoUtf8)
{
  const struct
  {
    const char* what;
    std::string text;
    // Bytes after the first sequence do not count: "a\xE9" gives 1 although its second byte begins
    // no valid sequence.
    size_t length;
  } cases[] = {
    {"an ASCII letter", "a\xE9", 1},
    {"a line feed", "\n", 1},
    {"e-acute", "\xC3\xA9x", 2},
    {"the euro sign", "\xE2\x82\xAC", 3},
    {"a letter beyond the first plane", "\xF0\x9F\x9A\xA2", 4},
    {"the greatest code point", "\xF4\x8F\xBF\xBF", 4},
    {"e-acute in Latin-1", "\xE9t\xE9", 0},
    {"a continuation byte", "\xA9", 0},
    {"a sequence cut by the end", "\xE2\x82", 0},
    {"a sequence cut by a letter", "\xC3x", 0},
    {"an overlong slash", "\xC0\xAF", 0},
    {"an overlong form of three bytes", "\xE0\x80\xAF", 0},
    {"a surrogate", "\xED\xA0\x80", 0},
    {"the last surrogate", "\xED\xBF\xBF", 0},
    {"a code point beyond U+10FFFF", "\xF4\x90\x80\x80", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.length, kelCore::utf8SequenceLength(c.text, 0)) << c.what;
}

TEST(Utf8TextTest, TheFirstLineThatIsNotUtf8IsNamedWhereverTheBlocksAreCut)
{
  const struct
  {
    const char* what;
    std::string text;
    // Counted from 1, with 0 for a text that is UTF-8 throughout, the empty one included.
    uint64_t line;
  } cases[] = {
    {"nothing", "", 0},
    {"ASCII lines", "Version 24\nPlatformID 1\n", 0},
    {"UTF-8 lines after its mark", "\xEF\xBB\xBFVersion 24\nPlatformName 1 \"Fr\xC3\xA9gate\"\n", 0},
    {"a Latin-1 letter on line 3", "Version 24\nPlatformID 1\nPlatformName 1 \"Fr\xE9gate\"\n\xC9\n", 3},
    {"a Latin-1 letter at the end of a last line without its line feed", "a\nb\xE9", 2},
    {"a sequence cut by the end of the file", "a\nb\n\xC3", 3},
    {"a sequence across the end of a block", blockLess(1) + "\xC3\xA9\nb\n", 0},
    {"a sequence of four bytes across the end of a block", blockLess(3) + "\xF0\x9F\x9A\xA2\n", 0},
    {"a Latin-1 letter at the end of a block, before a line feed", blockLess(1) + "\xE9\nb\n", 1},
    {"a Latin-1 letter after a block of lines", std::string(size_t(1) << 16, '\n') + "\xE9", 65537},
  };
  for (const auto& c : cases)
  {
    std::istringstream in(c.text);
    EXPECT_EQ(c.line, kelCore::firstLineNotUtf8(in)) << c.what;
  }
}
