/*
 * Turns a chat page saved as HTML into messages in two passes. parseData first finds the body and
 * copies each piece that starts with "<T" to a line of its own in memory, then walks those
 * segments row by row and hands the date and time cells to messageTime. Closing tags start with
 * "</", so they stay at the end of the cell they close. No message is appended until the closing
 * body tag has been seen; after that, a bad row costs only itself and sets a negative code.
 */
#include <cstdlib>
#include "core/text/LineReader.h"
#include "core/text/StringUtils.h"
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "utils/chatlogs/NetMeetingParser.h"
#include "utils/text/StringConversion.h"

namespace ChatParserLib {

namespace {

/// Whether the text begins with the tag, in any case.
bool startsWith(const std::string& text, const char* tag)
{
  const std::string_view prefix(tag);
  return text.size() >= prefix.size() && kelCore::caseCompare(std::string_view(text).substr(0, prefix.size()), prefix) == 0;
}

std::vector<std::string> parts(const std::string& text, const char* separators)
{
  std::vector<std::string> out;
  kelCore::stringTokenizer(out, text, separators, true, true);
  return out;
}

/// The seconds since the start of the year of a date cell and a time cell;
/// false, with the report and its code in `result`, for a bad cell.
bool messageTime(const std::string& date, const std::string& timeOfDay, std::stringstream& report, int& result,
  kelCore::TimeStamp& time)
{
  // Both separators are accepted, with the month first: 1-2-2003 is 2 January.
  const std::vector<std::string> dateParts = parts(date, "/-");
  const char* dateReport = "Unrecognized date format, expected MM/DD/YYYY: ";
  if (dateParts.size() != 3)
  {
    report << dateReport << date << "\n";
    result = -4;
    return false;
  }
  const int month = UTILS::stringConvertToInt(dateParts[0]);
  const int day = UTILS::stringConvertToInt(dateParts[1]);
  const int year = UTILS::stringConvertToInt(dateParts[2]);
  int yearDay = 0;
  // The ranges are checked before getYearDay, which takes the month from 0 and the year from 1900.
  // Its exception catches days that a given month lacks, such as 02/30/2010. A date with the year
  // in front, 2003-01-02, fails here as month 2003.
  bool dateValid = month >= 1 && month <= 12 && year >= 1900 && year <= 9999 && day >= 1 && day <= 31;
  if (dateValid)
  {
    try
    {
      yearDay = kelCore::getYearDay(month - 1, day, year - 1900);
    }
    catch (const kelCore::TimeException&)
    {
      dateValid = false;
    }
  }
  if (!dateValid)
  {
    report << dateReport << date << "\n";
    result = -5;
    return false;
  }
  // "1:02:03 PM" gives four parts; "13:02:03" gives three and is refused.
  const std::vector<std::string> timeParts = parts(timeOfDay, ": ");
  const char* timeReport = "Unrecognized time format, expected HH:MM:SS AM/PM: ";
  if (timeParts.size() != 4)
  {
    report << timeReport << timeOfDay << "\n";
    result = -6;
    return false;
  }
  long hour = std::strtol(timeParts[0].c_str(), nullptr, 10);
  // Twelve has to become 0 before the PM step adds 12, so that 12 AM is hour 0 and 12 PM is hour
  // 12. 13 PM ends at 25 and is refused.
  if (hour == 12)
    hour = 0;
  const long minute = std::strtol(timeParts[1].c_str(), nullptr, 10);
  const double seconds = std::strtod(timeParts[2].c_str(), nullptr);
  if (startsWith(timeParts[3], "PM"))
    hour += 12;
  // The seconds test is written as a negated range so that it also refuses a NaN, which strtod can
  // return.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || !(seconds >= 0 && seconds < 60))
  {
    report << timeReport << timeOfDay << "\n";
    result = -7;
    return false;
  }
  // 01/02/2003 1:02:03 PM has year day 1 and hour 13: 86400 + 46800 + 120 + 3 = 133323.
  const double sinceYear = yearDay * 86400.0 + hour * 3600.0 + minute * 60.0 + seconds;
  time = kelCore::TimeStamp(year, kelCore::Seconds(sinceYear));
  return true;
}

}

bool NetMeetingParser::isReadableFormat(std::istream& in)
{
  bool body = false;
  bool table = false;
  kelCore::LineReader lines(in);
  std::string line;
  while (lines.nextStripped(line))
  {
    if (startsWith(line, "<BODY"))
      body = true;
    else if (startsWith(line, "<TABLE"))
    {
      // A table before the body settles the answer at once. Tags count only at the start of a
      // line.
      if (!body)
        return false;
      table = true;
    }
    else if (startsWith(line, "</BODY>"))
      return body && table;
  }
  return false;
}

int NetMeetingParser::parseData(std::istream& in, std::vector<ChatMessage>& messages, std::stringstream& report)
{
  if (!in.good())
    return 1;
  kelCore::LineReader lines(in);
  std::string line;
  const auto nextLine = [&lines, &line]() { return lines.nextStripped(line); };
  const auto tooLong = [&report, &lines]() {
    if (lines.tooLong())
      report << lines.error() << "; the file is not read\n";
    return lines.tooLong();
  };
  bool opened = false;
  while (!opened && nextLine())
    opened = startsWith(line, "<BODY");
  // An overlong line also ends the loop above, so it is checked first; otherwise it would be
  // reported as a missing tag.
  if (tooLong())
    return 1;
  if (!opened)
  {
    report << "Did not find opening <BODY> tag.\n";
    return 2;
  }
  // The body's segments, one per line: each "<T" starts one.
  std::stringstream segments;
  bool closed = false;
  while (!closed && nextLine())
  {
    closed = startsWith(line, "</BODY>");
    if (closed)
      break;
    size_t at = line.find("<T");
    while (at != std::string::npos)
    {
      const size_t next = line.find("<T", at + 1);
      // "<TR><TD>a</TD><TD>b</TD></TR>" becomes "<TR>", "<TD>a</TD>" and "<TD>b</TD></TR>". A line
      // with only "</TR>" has no "<T" and leaves no segment.
      segments << line.substr(at, next == std::string::npos ? std::string::npos : next - at) << "\n";
      at = next;
    }
  }
  if (tooLong())
    return 1;
  if (!closed)
  {
    report << "Did not find closing </BODY> tag.\n";
    return 1;
  }

  int result = 0;
  std::string cells[4];
  std::string segment;
  // From here on, pending tells whether segment holds a piece not yet handled; each path below
  // must read the next one before it loops.
  bool pending = kelCore::readStrippedLine(segments, segment) == kelCore::LineRead::LINE;
  while (pending)
  {
    if (startsWith(segment, "<TABLE") || startsWith(segment, "<TR"))
    {
      pending = kelCore::readStrippedLine(segments, segment) == kelCore::LineRead::LINE;
      continue;
    }
    if (!startsWith(segment, "<TD"))
    {
      report << "Ignoring unknown tag: " << segment << "\n";
      result = -1;
      pending = kelCore::readStrippedLine(segments, segment) == kelCore::LineRead::LINE;
      continue;
    }
    // One row, from this cell on.
    int count = 0;
    bool rowOpen = true;
    while (rowOpen)
    {
      const size_t open = segment.find("<TD>");
      const size_t close = segment.find("</TD");
      // The last test keeps the length close - open - 4 from wrapping below zero; an empty cell
      // passes.
      if (open == std::string::npos || close == std::string::npos || close < open + 4)
      {
        report << "Ignoring text, expected <TD> and </TD>: " << segment << "\n";
        result = -2;
      }
      else
      {
        // Cells past the fourth are counted for the report but not stored, which keeps the index
        // inside the array.
        if (count < 4)
          cells[count] = segment.substr(open + 4, close - open - 4);
        ++count;
        if (segment.find("</TR") != std::string::npos)
          rowOpen = false;
      }
      // Read before the row is left, so the outer loop finds the segment after the row already
      // waiting.
      pending = kelCore::readStrippedLine(segments, segment) == kelCore::LineRead::LINE;
      if (!rowOpen)
        break;
      if (!pending)
        rowOpen = false;
      else if (startsWith(segment, "<TR"))
      {
        // A row whose "</TR>" stood on its own line ends here, at the next row's tag, or when the
        // segments run out.
        rowOpen = false;
        pending = kelCore::readStrippedLine(segments, segment) == kelCore::LineRead::LINE;
      }
    }
    // Exactly four means each cell was written by this row, so nothing is left over from the one
    // before.
    if (count != 4)
    {
      report << "Expected 4 <TD> tags per <TR>, found " << count << "\n";
      result = -3;
      continue;
    }
    ChatMessage message;
    // On failure messageTime has already written the report and the code.
    if (!messageTime(cells[1], cells[2], report, result, message.time))
      continue;
    message.sender = cells[0];
    message.message = cells[3];
    messages.push_back(message);
  }
  return result;
}

void NetMeetingParser::setReferenceYear(int)
{
}

std::string NetMeetingParser::description() const
{
  return "NetMeeting";
}

}
