// Reads arbitrary input as a Chat Surfer log and as a NetMeeting log. The
// parsers read file streams, so the input goes through a scratch file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include "utils/chatlogs/ChatSurferParser.h"
#include "utils/chatlogs/NetMeetingParser.h"

namespace {

const std::string& scratchFile()
{
  static const std::string path = [] {
    char pattern[] = "/tmp/chatLogsFuzz.XXXXXX";
    const int fd = ::mkstemp(pattern);
    ::close(fd);
    return std::string(pattern);
  }();
  return path;
}

void parse(ChatParserLib::ChatParser& parser)
{
  std::vector<ChatParserLib::ChatMessage> messages;
  std::stringstream report;
  std::fstream in(scratchFile(), std::ios::in);
  parser.parseData(in, messages, report);
  std::fstream again(scratchFile(), std::ios::in);
  parser.isReadableFormat(again);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  {
    std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ChatParserLib::ChatSurferParser surfer;
  parse(surfer);
  ChatParserLib::NetMeetingParser netMeeting;
  parse(netMeeting);
  return 0;
}
