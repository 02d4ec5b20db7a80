/*
 * Runs ChatSurferParser over small logs written to scratch files and compares the return code, the
 * messages and the report text. parseLog does the reading for most tests, and describe flattens a
 * message into one string so that a single comparison covers all its fields. The logs mix good and
 * bad lines on purpose, because the layout in force and the result code both depend on the lines
 * that came before.
 */
#include <fstream>
#include <gtest/gtest.h>
#include "core/text/LineReader.h"
#include "testing/ScratchDirectory.h"
#include "utils/chatlogs/ChatSurferParser.h"

namespace {

using ChatParserLib::ChatMessage;
using ChatParserLib::ChatSurferParser;

struct ParsedLog
{
  int result;
  std::vector<ChatMessage> messages;
  std::string report;
};

// Uses a new parser for each log. The scratch directory is declared before the stream and so
// outlives it.
ParsedLog parseLog(const std::string& log)
{
  kelTest::ScratchDirectory scratch;
  std::fstream in(scratch.write("chat.csv", log), std::ios::in);
  ParsedLog parsed;
  std::stringstream report;
  parsed.result = ChatSurferParser().parseData(in, parsed.messages, report);
  parsed.report = report.str();
  return parsed;
}

// The time is written as year+seconds, and to_string gives six decimals, hence endings such as
// .600000 in the expected texts.
std::string describe(const ChatMessage& message)
{
  return message.domain + "|" + message.room + "|" + message.sender + "|" + message.message + "|"
    + std::to_string(message.time.referenceYear()) + "+" + std::to_string(message.time.secondsSinceRefYear().toDouble());
}

TEST(ChatSurferParserTest, ReadsTheThreeLayouts)
{
  // The first line comes before a header and is read as version 2. "single" is passed over
  // silently, and the short TIMESTAMP,DOMAIN header leaves version 1 in force for the line after
  // it. Messages with commas must come back whole.
  const ParsedLog parsed = parseLog("2010-05-06T07:08:09.5Z,dom,lobby,bob,hello, world\n"
                                    "TIMESTAMP,TIMEZONE,DOMAIN,ROOM,SENDER,MESSAGE\n"
                                    "2010-01-02 03:04:05.6,gmt,d1,r1,amy,\"quoted, with commas\"\n"
                                    "single\n"
                                    "TIMESTAMP,DOMAIN\n"
                                    "2010-01-02 03:04:05.6,GMT,d1,r1,amy,still one\n"
                                    "CLASSIFICATION,DOMAIN,ROOM NAME,SENDER,MESSAGE,TIMESTAMP\n"
                                    "U,dom,lobby,bob,hello,again,2010-05-06T07:08:09.5Z\n");
  EXPECT_EQ(0, parsed.result);
  EXPECT_EQ("", parsed.report);
  ASSERT_EQ(4u, parsed.messages.size());
  // 6 May 2010 has 125 full days before it in the year.
  const double may6 = (31 + 28 + 31 + 30 + 5) * 86400.0 + 7 * 3600 + 8 * 60 + 9.5;
  EXPECT_EQ("dom|lobby|bob|hello, world|2010+" + std::to_string(may6), describe(parsed.messages[0]));
  // 2 January at 03:04:05.6 is 86400 + 10800 + 240 + 5.6 seconds into the year.
  EXPECT_EQ("d1|r1|amy|quoted, with commas|2010+97445.600000", describe(parsed.messages[1]));
  EXPECT_EQ("d1|r1|amy|still one|2010+97445.600000", describe(parsed.messages[2]));
  EXPECT_EQ("dom|lobby|bob|hello,again|2010+" + std::to_string(may6), describe(parsed.messages[3]));
}

TEST(ChatSurferParserTest, BadLinesAreReportedAndTheLastCodeIsKept)
{
  const ParsedLog parsed = parseLog("\n"
                                    "2010-05-06T07:08:09.5Z,dom,,bob,hi\n"
                                    "2010-05-06 07:08:09,dom,lobby,bob,hi\n"
                                    "badTtimeZ,dom,lobby,bob,hi\n"
                                    "TIMESTAMP,TIMEZONE,DOMAIN,ROOM,SENDER,MESSAGE\n"
                                    "2010-01-02 03:04:05,UTC,d,r,s,m\n"
                                    "2010-01-02 03:04:05,GMT,d,r,s\n"
                                    "2010-01-02 03:04:05,GMT,d,r,s,kept\n");
  EXPECT_EQ(-1, parsed.result);
  ASSERT_EQ(1u, parsed.messages.size());
  EXPECT_EQ("kept", parsed.messages[0].message);
  std::istringstream lines(parsed.report);
  std::vector<std::string> report;
  for (std::string line; std::getline(lines, line);)
    report.push_back(line);
  ASSERT_EQ(6u, report.size()) << parsed.report;
  EXPECT_EQ("Line 1: Insufficient number of chat columns for version 2, expected 5, got: 0", report[0]);
  EXPECT_EQ("Line 2: Insufficient number of chat columns for version 2, expected 5, got: 4", report[1]);
  EXPECT_EQ("Line 3: Wrong time format in Chat Surfer log, expected YYYY-MM-DDTHH:MM:SS.SZ, got: 2010-05-06 07:08:09",
    report[2]);
  // Only the beginning is compared, since the rest is the text of the time exception.
  EXPECT_EQ(0u, report[3].find("Line 4: Invalid time string from Chat Surfer log: "));
  EXPECT_EQ("Line 6: Wrong time zone in Chat Surfer log, expected GMT, got: UTC", report[4]);
  EXPECT_EQ("Line 7: Insufficient number of chat columns for version 1, expected 6, got: 5", report[5]);
}

TEST(ChatSurferParserTest, TheResultIsTheCodeOfTheLastProblemWhateverCameBefore)
{
  // Has both a T and a Z, so it passes the check of the form and fails in the time parser, with
  // -2.
  const std::string badTime = "badTtimeZ,dom,lobby,bob,hi\n";
  const std::string fewFields = "2010-05-06T07:08:09.5Z,dom,bob,hi\n";
  const std::string good = "2010-05-06T07:08:09.5Z,dom,lobby,bob,hi\n";
  const struct
  {
    std::string log;
    // The same lines in both orders: the later problem decides, and the good line at the end does
    // not reset the code.
    int result;
  } cases[] = {{badTime + fewFields + good, -1}, {fewFields + badTime + good, -2}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.log);
    const ParsedLog parsed = parseLog(c.log);
    EXPECT_EQ(c.result, parsed.result);
    EXPECT_EQ(1u, parsed.messages.size());
  }
}

TEST(ChatSurferParserTest, ALineOverTheBoundEndsTheReadAndKeepsTheMessagesBeforeIt)
{
  // The second line is one character over the bound. The third is well formed, but must not be
  // read.
  const ParsedLog parsed = parseLog("2010-05-06T07:08:09.5Z,dom,lobby,bob,hi\n" +
    std::string(kelCore::MAX_LINE_LENGTH + 1, 'x') + "\n2010-05-06T07:08:10.5Z,dom,lobby,amy,later\n");
  EXPECT_EQ(-3, parsed.result);
  ASSERT_EQ(1u, parsed.messages.size());
  EXPECT_EQ("bob", parsed.messages[0].sender);
  EXPECT_EQ(kelCore::lineTooLong(2) + "; the rest of the file is not read\n", parsed.report);
}

TEST(ChatSurferParserTest, AStreamThatIsNotGoodIsNotRead)
{
  // The open fails, so the stream is not good from the start.
  std::fstream in("/nonexistent/chat.csv", std::ios::in);
  // Starts with one message to show that the list is neither cleared nor extended.
  std::vector<ChatMessage> messages(1);
  std::stringstream report;
  EXPECT_EQ(1, ChatSurferParser().parseData(in, messages, report));
  EXPECT_EQ(1u, messages.size());
  EXPECT_EQ("", report.str());
  EXPECT_EQ("ChatSurfer", ChatSurferParser().description());
}

TEST(ChatSurferParserTest, RecognisesItsHeaderLines)
{
  kelTest::ScratchDirectory scratch;
  struct Case
  {
    const char* log;
    bool readable;
  };
  // A header counts on a later line and in lower case. A space after the comma becomes part of the
  // field and prevents a match, and a chat line without a header is not enough, though parseData
  // would read it.
  const Case cases[] = {{"some text\nother\ntimestamp,domain,room name,sender,message\n", true},
    {"CLASSIFICATION,DOMAIN,ROOM NAME,SENDER,MESSAGE,TIMESTAMP\n", true},
    {"TIMESTAMP, DOMAIN, ROOM NAME, SENDER, MESSAGE\n", false}, {"2010-05-06T07:08:09.5Z,dom,lobby,bob,hi\n", false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.log);
    std::fstream in(scratch.write("chat.csv", c.log), std::ios::in);
    EXPECT_EQ(c.readable, ChatSurferParser().isReadableFormat(in));
  }
}

}
