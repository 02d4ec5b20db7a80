#pragma once

#include "utils/chatlogs/ChatParser.h"

namespace ChatParserLib {

/**
 * Reads the chat logs NetMeeting saves as HTML pages: a table in the page
 * body with one row per message and four cells per row (sender, date, time,
 * message), read line by line on the few tag names it needs.
 */
class NetMeetingParser : public ChatParser
{
public:
  bool isReadableFormat(std::istream& in) override;
  int parseData(std::istream& in, std::vector<ChatMessage>& messages, std::stringstream& report) override;
  void setReferenceYear(int year) override;
  std::string description() const override;
};

}
