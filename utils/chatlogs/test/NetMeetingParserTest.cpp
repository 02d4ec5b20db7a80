/*
 * Runs NetMeetingParser over small HTML pages written to scratch files and compares codes,
 * messages and reports. page and row build well-formed input, so that a test spells out only the
 * part it varies. The expected times are seconds since the start of the year in the date cell.
 */
#include <fstream>
#include <gtest/gtest.h>
#include "testing/ScratchDirectory.h"
#include "utils/chatlogs/NetMeetingParser.h"

namespace {

using ChatParserLib::ChatMessage;
using ChatParserLib::NetMeetingParser;

struct ParsedPage
{
  int result;
  std::vector<std::string> messages;
  std::string report;
};

// Domain and room are added at the end; the parser does not fill them, so each expected text ends
// with a bare bar.
ParsedPage parsePage(const std::string& page)
{
  kelTest::ScratchDirectory scratch;
  std::fstream in(scratch.write("chat.htm", page), std::ios::in);
  std::vector<ChatMessage> messages;
  std::stringstream report;
  ParsedPage parsed;
  parsed.result = NetMeetingParser().parseData(in, messages, report);
  for (const ChatMessage& message : messages)
    parsed.messages.push_back(message.sender + "|" + message.message + "|" + std::to_string(message.time.referenceYear())
      + "+" + std::to_string(message.time.secondsSinceRefYear().toDouble()) + "|" + message.domain + message.room);
  parsed.report = report.str();
  return parsed;
}

// The body and table tags get lines of their own because the parser looks for them at the start of
// a line.
std::string page(const std::string& rows)
{
  return "<HTML>\n<BODY bgcolor=white>\n<TABLE>\n" + rows + "</TABLE>\n</BODY>\n</HTML>\n";
}

// Puts the whole row on one line, so "</TR" lies in the last cell's segment and closes the row.
std::string row(const std::string& date, const std::string& time, const std::string& message = "Hi")
{
  return "<TR><TD>Bob</TD><TD>" + date + "</TD><TD>" + time + "</TD><TD>" + message + "</TD></TR>\n";
}

TEST(NetMeetingParserTest, ReadsTheRowsOfTheBodyTable)
{
  // The times are 13:02:03, midnight and noon of 2 January: 86400 plus 46923, 0 and 43200. The <B>
  // tags stay in the message because only "<T" starts a segment. The last row has its closing tag
  // on a separate line and ends when the segments run out.
  const ParsedPage parsed = parsePage(page(row("01/02/2003", "1:02:03 PM") + row("1-2-2003", "12:00:00 AM", "<B>bold</B>")
    + "<TR>\n<TD>Amy</TD>\n<TD>01/02/2003</TD>\n<TD>12:00:00 pm</TD>\n<TD>noon</TD>\n</TR>\n"));
  EXPECT_EQ(0, parsed.result) << parsed.report;
  EXPECT_EQ((std::vector<std::string>{"Bob|Hi|2003+133323.000000|", "Bob|<B>bold</B>|2003+86400.000000|",
              "Amy|noon|2003+129600.000000|"}),
    parsed.messages);
}

TEST(NetMeetingParserTest, BadRowsAreReportedWithTheLastCode)
{
  struct Case
  {
    std::string rows;
    int result;
    std::string report;
  };
  // 13:00:00 PM becomes hour 25 and is out of range. In the last case the cell with an attribute
  // is reported first with -2, then the row comes up one cell short and -3 replaces that code.
  const Case cases[] = {
    {row("2003-01-02", "1:02:03 PM"), -5, "Unrecognized date format, expected MM/DD/YYYY: 2003-01-02\n"},
    {row("02/30/2010", "1:02:03 PM"), -5, "Unrecognized date format, expected MM/DD/YYYY: 02/30/2010\n"},
    {row("01/2003", "1:02:03 PM"), -4, "Unrecognized date format, expected MM/DD/YYYY: 01/2003\n"},
    {row("01/02/2003", "13:02:03"), -6, "Unrecognized time format, expected HH:MM:SS AM/PM: 13:02:03\n"},
    {row("01/02/2003", "13:00:00 PM"), -7, "Unrecognized time format, expected HH:MM:SS AM/PM: 13:00:00 PM\n"},
    {"<TR><TH>Sender</TH></TR>\n", -1, "Ignoring unknown tag: <TH>Sender</TH></TR>\n"},
    {"<TR><TD>a</TD><TD>b</TD><TD>c</TD><TD>d</TD><TD>e</TD></TR>\n", -3, "Expected 4 <TD> tags per <TR>, found 5\n"},
    {"<TR><TD class=x>a</TD><TD>01/02/2003</TD><TD>1:02:03 PM</TD><TD>d</TD></TR>\n", -3,
      "Ignoring text, expected <TD> and </TD>: <TD class=x>a</TD>\nExpected 4 <TD> tags per <TR>, found 3\n"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.rows);
    // The good row after each bad one must still be read, without resetting the code.
    const ParsedPage parsed = parsePage(page(c.rows + row("01/02/2003", "1:02:03 PM")));
    EXPECT_EQ(c.result, parsed.result);
    EXPECT_EQ(c.report, parsed.report);
    EXPECT_EQ(1u, parsed.messages.size());
  }
}

TEST(NetMeetingParserTest, APageWithoutItsBodyTagsIsNotRead)
{
  ParsedPage parsed = parsePage("<HTML>\n<TABLE>\n" + row("01/02/2003", "1:02:03 PM"));
  EXPECT_EQ(2, parsed.result);
  EXPECT_EQ("Did not find opening <BODY> tag.\n", parsed.report);
  // The closing body tag is not at the start of its line, so it is not seen, and the rows before
  // it are dropped.
  parsed = parsePage("<BODY>\n<TABLE>\n" + row("01/02/2003", "1:02:03 PM") + "</TABLE></BODY>\n");
  EXPECT_EQ(1, parsed.result);
  EXPECT_EQ("Did not find closing </BODY> tag.\n", parsed.report);
  EXPECT_TRUE(parsed.messages.empty());
  // The body tags match in lower case, but the search for "<T" does not: no segments, no messages
  // and result 0.
  parsed = parsePage("<body>\n<table>\n<tr><td>Bob</td><td>01/02/2003</td><td>1:02:03 PM</td><td>Hi</td></tr>\n</body>\n");
  EXPECT_EQ(0, parsed.result);
  EXPECT_TRUE(parsed.messages.empty());
}

TEST(NetMeetingParserTest, RecognisesItsPages)
{
  kelTest::ScratchDirectory scratch;
  struct Case
  {
    const char* page;
    bool readable;
  };
  // In order: a complete page, a table before the body, a body without a table, and a body that is
  // not closed.
  const Case cases[] = {{"<BODY>\n<TABLE>\n</BODY>\n", true}, {"<TABLE>\n<BODY>\n</BODY>\n", false},
    {"<BODY>\n</BODY>\n", false}, {"<BODY>\n<TABLE>\n", false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.page);
    std::fstream in(scratch.write("chat.htm", c.page), std::ios::in);
    EXPECT_EQ(c.readable, NetMeetingParser().isReadableFormat(in));
  }
  EXPECT_EQ("NetMeeting", NetMeetingParser().description());
}

}
