/*
 * Recognises and reads comma-separated chat logs whose column layout can change at a header line.
 * Both reading methods take stripped lines from a LineReader and split them with chatFields, but
 * isReadableFormat wants a complete header from HEADERS, while parseData looks at the first two
 * columns at most. A bad line is reported and passed over; a line over the reader's bound ends the
 * read. The layout in force is local to parseData, so each call starts again at version 2.
 */
#include "core/text/LineReader.h"
#include "core/text/StringUtils.h"
#include "core/time/Exception.h"
#include "utils/chatlogs/ChatSurferParser.h"
#include "utils/time/TimeStringParser.h"

namespace ChatParserLib {

namespace {

// In order, the layouts parseData calls version 1, 2 and 3. A header matches with the same number
// of fields and the same words in any case.
const std::vector<std::vector<std::string>> HEADERS = {
  {"TIMESTAMP", "TIMEZONE", "DOMAIN", "ROOM", "SENDER", "MESSAGE"},
  {"TIMESTAMP", "DOMAIN", "ROOM NAME", "SENDER", "MESSAGE"},
  {"CLASSIFICATION", "DOMAIN", "ROOM NAME", "SENDER", "MESSAGE", "TIMESTAMP"},
};

bool sameWord(const std::string& a, const char* b)
{
  return kelCore::caseCompare(a, b) == 0;
}

bool isHeader(const std::vector<std::string>& fields, const std::vector<std::string>& header)
{
  if (fields.size() != header.size())
    return false;
  for (size_t i = 0; i < fields.size(); ++i)
  {
    if (!sameWord(fields[i], header[i].c_str()))
      return false;
  }
  return true;
}

}

bool ChatSurferParser::isReadableFormat(std::istream& in)
{
  kelCore::LineReader lines(in);
  std::string line;
  while (lines.nextStripped(line))
  {
    const std::vector<std::string> fields = chatFields(line);
    for (const auto& header : HEADERS)
    {
      if (isHeader(fields, header))
        return true;
    }
  }
  return false;
}

int ChatSurferParser::parseData(std::istream& in, std::vector<ChatMessage>& messages, std::stringstream& report)
{
  if (!in.good())
    return 1;
  int version = 2;
  int result = 0;
  kelCore::LineReader lines(in);
  std::string line;
  while (lines.nextStripped(line))
  {
    const std::vector<std::string> fields = chatFields(line);
    const uint64_t lineNumber = lines.lineNumber();
    if (fields.size() >= 2 && sameWord(fields[0], "TIMESTAMP"))
    {
      // Other headers that begin with TIMESTAMP leave the version in force as it is.
      if (sameWord(fields[1], "TIMEZONE"))
        version = 1;
      continue;
    }
    if (fields.size() >= 2 && sameWord(fields[0], "CLASSIFICATION"))
    {
      version = 3;
      continue;
    }
    // A line with one field is passed over without a report; a line with none goes on and is
    // reported as too short.
    if (fields.size() == 1)
      continue;
    // A minimum only: commas inside the message split it into further fields, which are joined
    // again below.
    const size_t needed = version == 2 ? 5 : 6;
    if (fields.size() < needed)
    {
      report << "Line " << lineNumber << ": Insufficient number of chat columns for version " << version
             << ", expected " << needed << ", got: " << fields.size() << "\n";
      result = -1;
      continue;
    }
    if (version == 1 && !sameWord(fields[1], "GMT"))
    {
      report << "Line " << lineNumber << ": Wrong time zone in Chat Surfer log, expected GMT, got: " << fields[1]
             << "\n";
      result = -1;
      continue;
    }
    std::string timeText = version == 3 ? fields.back() : fields[0];
    if (version != 1)
    {
      if (timeText.find('T') == std::string::npos || timeText.find('Z') == std::string::npos)
      {
        report << "Line " << lineNumber
               << ": Wrong time format in Chat Surfer log, expected YYYY-MM-DDTHH:MM:SS.SZ, got: " << timeText << "\n";
        result = -1;
        continue;
      }
      // Cuts at the first Z and then blanks each T, so 2010-05-06T07:08:09.5Z becomes 2010-05-06
      // 07:08:09.5, the form version 1 lines already have.
      timeText.resize(timeText.find('Z'));
      for (char& c : timeText)
      {
        if (c == 'T')
          c = ' ';
      }
    }
    const size_t messageAt = version == 1 ? 5 : 4;
    // In version 3 the time is the last field and must stay out of the message: with 7 fields, the
    // message is fields 4 and 5.
    const size_t messageEnd = version == 3 ? fields.size() - 1 : fields.size();
    std::string text = fields[messageAt];
    for (size_t i = messageAt + 1; i < messageEnd; ++i)
      text += "," + fields[i];
    try
    {
      const int year = UTILS::getYearFromTimeString(timeText, true);
      ChatMessage message;
      const size_t first = version == 1 ? 2 : 1;
      message.domain = fields[first];
      message.room = fields[first + 1];
      message.sender = fields[first + 2];
      // Quotes come off after the join, because an opening quote and its closing one may have
      // landed in different fields.
      message.message = kelCore::removeQuotes(text);
      message.time = kelCore::TimeStamp(year, kelCore::Seconds(UTILS::parseTimeString(timeText, year, 0.0)));
      // Reached only when the time was read, so a bad time adds no partly filled message.
      messages.push_back(message);
    }
    catch (const kelCore::TimeException& e)
    {
      report << "Line " << lineNumber << ": Invalid time string from Chat Surfer log: " << e.message() << "\n";
      result = -2;
    }
  }
  // The messages before a line over the bound stay, as after any other line passed over.
  if (lines.tooLong())
  {
    report << lines.error() << "; the rest of the file is not read\n";
    // Replaces an earlier code, as this is the last problem of the log.
    return -3;
  }
  return result;
}

void ChatSurferParser::setReferenceYear(int)
{
}

std::string ChatSurferParser::description() const
{
  return "ChatSurfer";
}

}
