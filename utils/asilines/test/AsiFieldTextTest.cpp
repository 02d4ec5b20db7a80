/*
 * Fixes how single values become the text of one field: times, coordinate system names, numbers,
 * angles and quoted strings. Quoting is checked both against the exact field and by putting the
 * field into a line and running kelCore::tokenizeLine over it, so writer and reader must agree.
 * Messages about times are read through StreamCapture and warnings about quotes through
 * NotifyCapture; either object has to exist before the calls it observes.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/text/LineTokenizer.h"
#include "testing/NotifyCapture.h"
#include "testing/StreamCapture.h"
#include "utils/asilines/AsiFieldText.h"

TEST(AsiFieldTextTest, TimeTextsPerFormat)
{
  // Both negative times become -1 whatever their format, even -0.5. Seconds keep up to eight
  // decimals without trailing zeros, the other formats five: 3725.123456789 s is 62 minutes and
  // 5.12346 s, or 1 hour, 2 minutes and 5.12346 s. The ordinal form counts days from 001 and takes
  // its year from the third argument.
  const struct
  {
    double time;
    kelCore::TimeFormat format;
    const char* text;
  } cases[] = {
    {-1.0, kelCore::TIMEFORMAT_SECONDS, "-1"},
    {-0.5, kelCore::TIMEFORMAT_DTG, "-1"},
    {10.0, kelCore::TIMEFORMAT_SECONDS, "10"},
    {0.123456789, kelCore::TIMEFORMAT_SECONDS, "0.12345679"},
    {3725.123456789, kelCore::TIMEFORMAT_MINUTES, "62:05.12346"},
    {3725.123456789, kelCore::TIMEFORMAT_HOURS, "1:02:05.12346"},
    {3725.123456789, kelCore::TIMEFORMAT_ORDINAL, "001 2024 01:02:05.12346"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.text, getOutputTimeString(c.time, c.format, 2024, "Beam Data")) << c.time << " " << c.format;
}

TEST(AsiFieldTextTest, TimeThatCannotBePrintedFallsBackToSecondsWithMessage)
{
  kelTest::StreamCapture errors;
  // The fallback prints seconds with six fixed decimals, unlike the trimmed text of the seconds
  // format itself.
  EXPECT_EQ("100000000000000000000.000000", getOutputTimeString(1e20, kelCore::TIMEFORMAT_ORDINAL, 2024, "Beam Data"));
  // Position 0 means that nothing was written ahead of the message, which starts with the caller's
  // label.
  EXPECT_EQ(0u, errors.text().find("Time Exception while saving Beam Data: kelCore::TimeException : "));
  EXPECT_EQ('\n', errors.text().back());
}

// The order of the rows is the point: the same time comes back after a change of year and of
// format, so text carried over from an earlier call would show up as a wrong field. The two
// seconds rows differ only in the eighth decimal and must still give different texts. The field
// includes its double quotes, which getOutputTimeString leaves out.
TEST(AsiFieldTextTest, TimeFieldsOfOneTimeInTurnTakeEachTheirFormatAndYear)
{
  // Lines of one time in a row, then the same time in another year and another format, and back.
  const struct
  {
    double time;
    kelCore::TimeFormat format;
    int referenceYear;
    const char* field;
  } cases[] = {
    {3725.123456789, kelCore::TIMEFORMAT_ORDINAL, 2024, "\"001 2024 01:02:05.12346\""},
    {3725.123456789, kelCore::TIMEFORMAT_ORDINAL, 2024, "\"001 2024 01:02:05.12346\""},
    {3725.123456789, kelCore::TIMEFORMAT_ORDINAL, 2025, "\"001 2025 01:02:05.12346\""},
    {3725.123456789, kelCore::TIMEFORMAT_HOURS, 2025, "\"1:02:05.12346\""},
    {3725.12345679, kelCore::TIMEFORMAT_SECONDS, 2025, "\"3725.12345679\""},
    {3725.12345678, kelCore::TIMEFORMAT_SECONDS, 2025, "\"3725.12345678\""},
    {3725.123456789, kelCore::TIMEFORMAT_ORDINAL, 2024, "\"001 2024 01:02:05.12346\""},
    {-1.0, kelCore::TIMEFORMAT_ORDINAL, 2024, "\"-1\""},
  };
  for (const auto& c : cases)
  {
    std::string field;
    EXPECT_TRUE(AsiField::timeField(c.time, c.format, c.referenceYear, "Platform Data", field)) << c.field;
    EXPECT_EQ(c.field, field);
  }
  // A time the format cannot print is said at each line of it.
  kelTest::StreamCapture errors;
  for (int line = 0; line < 2; ++line)
  {
    std::string field;
    // The call still returns true here, because the fallback text is a usable field.
    EXPECT_TRUE(AsiField::timeField(1e20, kelCore::TIMEFORMAT_ORDINAL, 2024, "Platform Data", field));
    EXPECT_EQ("\"100000000000000000000.000000\"", field);
  }
  const std::string said = errors.text();
  const std::string message = "Time Exception while saving Platform Data: ";
  const size_t first = said.find(message);
  ASSERT_NE(std::string::npos, first) << said;
  // Searching again from one past the first hit demands a second message, so reporting only the
  // first of the two calls would fail.
  EXPECT_NE(std::string::npos, said.find(message, first + 1)) << said;
}

TEST(AsiFieldTextTest, CoordinateSystemNames)
{
  // Plain integers are cast so that values on both sides of 1 to 8 can be tried; 0 and 9 both fall
  // back to NED.
  const struct
  {
    int system;
    const char* name;
  } cases[] = {{0, "NED"}, {1, "NED"}, {2, "NWU"}, {3, "ENU"}, {4, "LLA"}, {5, "ECEF"}, {6, "ECI"}, {7, "XEAST"},
    {8, "GTP"}, {9, "NED"}};
  for (const auto& c : cases)
    EXPECT_EQ(c.name, getCoordSystem(static_cast<kelCore::CoordinateSystem>(c.system))) << c.system;
}

TEST(AsiFieldTextTest, ShortNumbersKeepThePoint)
{
  // Up to eight decimals are kept and trailing zeros removed, but the point stays: 12.0 gives
  // "12." and not "12". The flag of angle chooses degrees when true and leaves the radians as they
  // are when false.
  EXPECT_EQ("12.5", AsiField::shortNumber(12.5));
  EXPECT_EQ("12.", AsiField::shortNumber(12.0));
  EXPECT_EQ("0.", AsiField::shortNumber(0.0));
  EXPECT_EQ("-0.12345679", AsiField::shortNumber(-0.123456789));
  EXPECT_EQ("180.", AsiField::angle(3.141592653589793, true));
  EXPECT_EQ("3.14159265", AsiField::angle(3.141592653589793, false));
}

TEST(AsiFieldTextTest, WrappedDegrees)
{
  // 4.712 rad is 270 degrees, which wraps to -90, while exactly 180 keeps its sign. In the range
  // up to a full turn, -90 becomes 270 and 360 becomes 0.
  EXPECT_EQ("-90.", AsiField::degreesWrappedPi(4.71238898038469));
  EXPECT_EQ("180.", AsiField::degreesWrappedPi(3.141592653589793));
  EXPECT_EQ("270.", AsiField::degreesWrappedTwoPi(-1.5707963267948966));
  EXPECT_EQ("0.", AsiField::degreesWrappedTwoPi(6.283185307179586));
}

TEST(AsiFieldTextTest, CommandLineWithTimeField)
{
  std::ostringstream out;
  // The last argument is a label that does not appear in the line. Two spaces separate the time
  // from the value.
  AsiField::writeCommandLine(out, "BeamOnOffCmd", 7, 12.25, "1", kelCore::TIMEFORMAT_SECONDS, 2024, " ", "Beam On|Off Cmd");
  EXPECT_EQ("BeamOnOffCmd 7 \"12.25\"  1\n", out.str());
}

TEST(AsiFieldTextTest, AQuotedTextIsOneFieldOfOneLine)
{
  // Each line break character turns into one space, so "\r\n" at the end leaves two, while a tab
  // is kept. Without this a text could split its line in two.
  const struct
  {
    const char* text;
    const char* field;
  } cases[] = {
    {"plain words", "\"plain words\""},
    {"", "\"\""},
    // Its own double quotes are kept: single quotes hold them.
    {"say \"hi\"", "'say \"hi\"'"},
    {"two\nlines\r\n", "\"two lines  \""},
    {"carriage\rreturn", "\"carriage return\""},
    {"line\nfeed", "\"line feed\""},
    {" leading\tand tab", "\" leading\tand tab\""},
    {"back \\ slash", "\"back \\ slash\""},
    // A back slash before the closing quote would escape it: the run at the end is written twice.
    {"C:\\dir\\", "\"C:\\dir\\\\\""},
    {"even\\\\", "\"even\\\\\\\\\""},
    {"\\", "\"\\\\\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.field, AsiField::quoted(c.text)) << c.text;
}

TEST(AsiFieldTextTest, AQuotedTextEndingInBackSlashesReadsBackAsWritten)
{
  // The tokenizer has to halve the doubled run at the end but leave inner back slashes alone, as
  // in the last text. The word after the field shows that the closing quote really closed it.
  for (const std::string text : {"C:\\dir\\", "even\\\\", "odd\\\\\\", "\\", "\\\\", "back \\ slash", "a\\\\b"})
  {
    std::vector<std::string> tokens;
    kelCore::tokenizeLine("PlatformName 1 " + AsiField::quoted(text) + " next", tokens);
    EXPECT_EQ((std::vector<std::string>{"PlatformName", "1", text, "next"}), tokens) << text;
  }
}

namespace
{

/// The tokens the readers' tokenizer gives for a table header line holding the field.
std::vector<std::string> headerTokens(const std::string& field)
{
  std::vector<std::string> tokens;
  // Tokens on both sides make a field that ends early, or swallows its neighbour, change the list.
  kelCore::tokenizeLine("DataTable 1 100 " + field + " \"A\" FLOAT64", tokens);
  return tokens;
}

}

TEST(AsiFieldTextTest, AQuotedTextReadsBackAsTheText)
{
  // The quote style depends on the text: double quotes if it has none of its own, single quotes if
  // it has double but no single ones, three double quotes if it has both. Back slashes at the end
  // are not doubled in the last two styles, as the rows ending in one show.
  const struct
  {
    const char* text;
    const char* field;
  } cases[] = {
    {"Oil", "\"Oil\""},
    {"Crude oil", "\"Crude oil\""},
    {"", "\"\""},
    {"Oil\"", "'Oil\"'"},
    {"\"Oil", "'\"Oil'"},
    {"Oil \"crude\" grade", "'Oil \"crude\" grade'"},
    {"\"Oil\"", "'\"Oil\"'"},
    {"\"", "'\"'"},
    {"Oil's", "\"Oil's\""},
    {"'Oil'", "\"'Oil'\""},
    {"Oil's \"crude\" grade", "\"\"\"Oil's \"crude\" grade\"\"\""},
    {"'\"Oil\"'", "\"\"\"'\"Oil\"'\"\"\""},
    {"it's \"\" twice", "\"\"\"it's \"\" twice\"\"\""},
    {"Oil\"\\", "'Oil\"\\'"},
    {"C:\\it's \"dir\"\\", "\"\"\"C:\\it's \"dir\"\\\"\"\""},
    // Where three double quotes cannot hold a text with both: double quotes where back slashes escape each of
    // its own, else the text as it is where it is one token.
    {"it's \\\"crude\\\"", "\"it's \\\"crude\\\"\""},
    {"\\\"it's\\\"", "\"\\\"it's\\\"\""},
    {"Oil's\"", "Oil's\""},
    {"Oil's\"\"\"grade", "Oil's\"\"\"grade"},
  };
  for (const auto& c : cases)
  {
    const std::string field = AsiField::quoted(c.text);
    EXPECT_EQ(c.field, field) << c.text;
    EXPECT_EQ((std::vector<std::string>{"DataTable", "1", "100", c.text, "A", "FLOAT64"}), headerTokens(field))
      << c.text << " written " << field;
  }
}

TEST(AsiFieldTextTest, ATextNoFieldHoldsLosesItsDoubleQuotesAndSaysSo)
{
  // Single quotes cannot hold a single quote, and three double quotes neither a double quote at an end nor
  // three in a row; a double-quoted field gives back the back slashes that would escape a double quote.
  const struct
  {
    // The second member is what the reader gets back: only the double quotes go, so the spaces
    // around the three in a row both remain. In the last row two back slashes stand before the
    // quote and escape each other, which leaves that quote unescaped.
    const char* text;
    const char* kept;
  } cases[] = {
    {"\"it's\"", "it's"},
    {"it's \"crude\"", "it's crude"},
    {"\"Oil's", "Oil's"},
    {"it's \"\"\" three", "it's  three"},
    {"Oil's#1\"", "Oil's#1"},
    {"it's \\\\\"x\"", "it's \\\\x"},
  };
  for (const auto& c : cases)
  {
    // A new capture per row keeps the count of one message independent of the rows before it.
    kelTest::NotifyCapture notes;
    const std::string field = AsiField::quoted(c.text);
    EXPECT_EQ((std::vector<std::string>{"DataTable", "1", "100", c.kept, "A", "FLOAT64"}), headerTokens(field))
      << c.text << " written " << field;
    const std::vector<kelTest::NotifyCapture::Message> messages = notes.messages();
    // This has to stop the test on failure, since messages[0] is read next.
    ASSERT_EQ(1u, messages.size()) << c.text;
    EXPECT_EQ(kelNotify::NOTIFY_WARN, messages[0].severity);
    // The warning carries the original text, not the shortened one, so the user can find it.
    EXPECT_EQ(std::string("ASI output: no field of a line can hold both the single and the double quotes of this "
                          "text, which is written without its double quotes: ") + c.text,
      messages[0].text);
  }
  // A text that a field holds is written without a word.
  kelTest::NotifyCapture notes;
  for (const char* text : {"Oil", "Oil\"", "Oil's", "Oil's \"crude\" grade"})
    AsiField::quoted(text);
  EXPECT_TRUE(notes.messages().empty()) << notes.text();
}
