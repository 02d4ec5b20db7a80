#pragma once

#include "utils/chatlogs/ChatParser.h"

namespace ChatParserLib {

/**
 * Reads Chat Surfer's comma-separated chat logs in their three column
 * layouts: version 2 (in force at the start), version 1 after a header with a
 * TIMEZONE column, version 3 after a header that begins with CLASSIFICATION.
 */
class ChatSurferParser : public ChatParser
{
public:
  bool isReadableFormat(std::istream& in) override;
  int parseData(std::istream& in, std::vector<ChatMessage>& messages, std::stringstream& report) override;
  void setReferenceYear(int year) override;
  std::string description() const override;
};

}
