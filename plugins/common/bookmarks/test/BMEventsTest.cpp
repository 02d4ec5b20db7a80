/*
 * Checks the helpers that bookmark events share for reading and writing their text: splitting into
 * tokens, colours, alignments, file names and the priority comparison. Most tests run a table of
 * inputs, with a trace that names the failing text. Where a helper is a member of the event class,
 * a RecordingEvent serves merely as an object to call it on.
 */
#include <gtest/gtest.h>
#include "testing/QtTestApplication.h"
#include "core/text/StringUtils.h"
#include "utils/qt/FilenameFormatter.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;
using test::RecordingEvent;
using Tokens = std::vector<std::string>;

TEST(BMEventsTest, TheTokenizerSplitsOutsideQuotesAndKeepsTheQuotes)
{
  struct Case
  {
    const char* text;
    Tokens tokens;
  };
  // A quote at the start of a token groups up to its closing quote, which also ends the token, so
  // "a"b gives two; a quote after x groups the space but stays in the same token. An escaped quote
  // is an ordinary character, so the text after it still splits at the space. A back slash before
  // an unknown character simply drops out, and so does one at the end.
  const Case cases[] = {
    {"", {}},
    {"  \t\r\n ", {}},
    {"one two\tthree\r\nfour", {"one", "two", "three", "four"}},
    {"\"a b\" c", {"\"a b\"", "c"}},
    {"\"\"", {"\"\""}},
    {"\"a\"b", {"\"a\"", "b"}},
    {"x\"a b\"", {"x\"a b\""}},
    {"\"open quote", {"\"open quote"}},
    {"a\\ b", {"a b"}},
    {"\\\"a b", {"\"a", "b"}},
    {"\"say \\\"hi\\\"\"", {"\"say \"hi\"\""}},
    {"back\\\\slash", {"back\\slash"}},
    {"new\\nline", {"new\nline"}},
    {"\"two\\0xAlines\"", {"\"two\nlines\""}},
    {"\\0xB", {"0xB"}},
    {"\\0x", {"0x"}},
    {"end\\", {"end"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.tokens, tokenizeText(c.text));
  }
}

TEST(BMEventsTest, ALineBreakWrittenByTheEscapesIsReadBack)
{
  const std::string text = "first \"line\"\nsecond \\ line";
  // The outer quotes are added after the escaping, so only the inner ones carry back slashes; the
  // tokenizer keeps the outer pair, which is why the expected token has it too.
  const std::string written = "\"" + kelCore::StringUtils::addEscapeSlashes(text, true) + "\"";
  EXPECT_EQ(Tokens{"\"" + text + "\""}, tokenizeText(written));
}

TEST(BMEventsTest, AColourIsReadFromItsLeadingHexadecimalDigitsToTheirLow32Bits)
{
  struct Case
  {
    const char* text;
    uint32_t color;
  };
  // The digits are not limited to 32 or even 64 bits: of the 19 in 0x123456789abcdef0123 the last
  // eight remain, cdef0123. Reading stops at the first other character, so a sign or a leading
  // space gives 0.
  const Case cases[] = {
    {"0xff00ffff", 0xff00ffff},
    {"ff00ffff", 0xff00ffff},
    {"0X1a2B3c4D", 0x1a2b3c4d},
    {"0x11223344zz", 0x11223344},
    {"0x123456789abcdef0123", 0xcdef0123},
    {"0x1ffffffff", 0xffffffff},
    {"", 0},
    {"0x", 0},
    {"zz", 0},
    {"-1", 0},
    {"+ff", 0},
    {" ff", 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.color, colorFromText(c.text));
  }
}

TEST(BMEventsTest, AlignmentsConvertWithCentreAsFallback)
{
  std::vector<std::string> journal;
  const RecordingEvent event(journal, "a", at(0));
  struct Case
  {
    const char* text;
    BMEvent::HorizontalAlignment horizontal;
    BMEvent::VerticalAlignment vertical;
  };
  // Every text goes through both conversions, so a letter of one axis shows the fallback of the
  // other: "T" is top vertically but centre horizontally. Lower case is not recognised.
  const Case cases[] = {
    {"L", BMEvent::ALIGN_LEFT, BMEvent::ALIGN_MIDDLE},
    {"C", BMEvent::ALIGN_CENTER, BMEvent::ALIGN_MIDDLE},
    {"R", BMEvent::ALIGN_RIGHT, BMEvent::ALIGN_MIDDLE},
    {"T", BMEvent::ALIGN_CENTER, BMEvent::ALIGN_TOP},
    {"B", BMEvent::ALIGN_CENTER, BMEvent::ALIGN_BOTTOM},
    {"l", BMEvent::ALIGN_CENTER, BMEvent::ALIGN_MIDDLE},
    {"", BMEvent::ALIGN_CENTER, BMEvent::ALIGN_MIDDLE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.horizontal, event.horzAlignEnum_(c.text));
    EXPECT_EQ(c.vertical, event.vertAlignEnum_(c.text));
  }
  EXPECT_EQ("L", event.horzAlignStr_(BMEvent::ALIGN_LEFT));
  EXPECT_EQ("C", event.horzAlignStr_(BMEvent::ALIGN_CENTER));
  EXPECT_EQ("R", event.horzAlignStr_(BMEvent::ALIGN_RIGHT));
  // The value 7 lies outside the enumeration. Writing falls back to "C" on this axis but to "T" on
  // the vertical one below, unlike reading, where both fall back to the centre.
  EXPECT_EQ("C", event.horzAlignStr_(static_cast<BMEvent::HorizontalAlignment>(7)));
  EXPECT_EQ("T", event.vertAlignStr_(BMEvent::ALIGN_TOP));
  EXPECT_EQ("C", event.vertAlignStr_(BMEvent::ALIGN_MIDDLE));
  EXPECT_EQ("B", event.vertAlignStr_(BMEvent::ALIGN_BOTTOM));
  EXPECT_EQ("T", event.vertAlignStr_(static_cast<BMEvent::VerticalAlignment>(7)));
}

TEST(BMEventsTest, FileNamesPassThroughTheFormatterOnlyWhenThereIsOneAndAName)
{
  std::vector<std::string> journal;
  const RecordingEvent event(journal, "a", at(0));
  UTILS::FilenameFormatter formatter;
  // The base is the path of the list file itself; names become relative to its directory,
  // /data/bookmarks.
  formatter.setBasePath("/data/bookmarks/list.toc");
  EXPECT_EQ("/data/bookmarks/images/a.png", event.compress_(nullptr, "/data/bookmarks/images/a.png"));
  EXPECT_EQ("images/a.png", event.expand_(nullptr, "images/a.png"));
  EXPECT_EQ("", event.compress_(&formatter, ""));
  // An empty name stays empty rather than turning into the base directory.
  EXPECT_EQ("", event.expand_(&formatter, ""));
  EXPECT_EQ("images/a.png", event.compress_(&formatter, "/data/bookmarks/images/a.png"));
  EXPECT_EQ("/data/bookmarks/images/a.png", event.expand_(&formatter, "images/a.png"));
}

TEST(BMEventsTest, PriorityOrderIsFalseForANullEvent)
{
  std::vector<std::string> journal;
  const RecordingEvent low(journal, "low", at(0), 10);
  const RecordingEvent high(journal, "high", at(0), 50);
  EXPECT_TRUE(BMEventPriorityLessThan(&low, &high));
  EXPECT_FALSE(BMEventPriorityLessThan(&high, &low));
  // An event does not precede itself, as the strict ordering of the standard sort algorithms
  // requires.
  EXPECT_FALSE(BMEventPriorityLessThan(&low, &low));
  EXPECT_FALSE(BMEventPriorityLessThan(&low, nullptr));
  EXPECT_FALSE(BMEventPriorityLessThan(nullptr, &low));
}

}
}
}
