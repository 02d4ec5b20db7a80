/*
 * Reads the chat logs of two programs into bookmarks. Each loader opens the file and lets its
 * parser fill a message list and a warning stream; a file that does not open or a positive parser
 * result ends the load with 1. Zero and negative results go on to addChatMessages_, which adds the
 * entries, reports the warnings and hands a result back to the caller.
 */
#include <sstream>
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "utils/chatlogs/ChatSurferParser.h"
#include "utils/chatlogs/NetMeetingParser.h"
#include "plugins/common/bookmarks/MPBookmarks.h"

// Chat logs: every message becomes a comment bookmark at its time, its text
// the sender and the message.

namespace Ternelo2 {
namespace BookmarkEvents {

int MPBookmarks::loadNetMeetingLog(const std::string& fileName)
{
  kelCore::RegularFileStream in(fileName);
  if (!in.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": Unable to open Net Meeting log file: " << in.error() << "\n";
    return 1;
  }
  std::vector<ChatParserLib::ChatMessage> messages;
  std::stringstream warnings;
  const int result = ChatParserLib::NetMeetingParser().parseData(in, messages, warnings);
  if (result > 0)
  {
    // The parser gives no reason for a file it cannot read at all; the error
    // still needs its own ended line, or it would wait for the next one.
    const std::string reason = warnings.str();
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": "
      << (reason.empty() ? "Unable to open Net Meeting log file.\n" : reason);
    return 1;
  }
  // The fixed category "Chat" is given to each message, whatever its room.
  return addChatMessages_(messages, warnings.str(), result, "Chat", fileName, "Net Meeting");
}

int MPBookmarks::loadChatSurferLog(const std::string& fileName, int)
{
  kelCore::RegularFileStream in(fileName);
  if (!in.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": Unable to open Chat Surfer log file: " << in.error() << "\n";
    return 1;
  }
  std::vector<ChatParserLib::ChatMessage> messages;
  std::stringstream warnings;
  const int result = ChatParserLib::ChatSurferParser().parseData(in, messages, warnings);
  if (result > 0)
  {
    const std::string reason = warnings.str();
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": "
      << (reason.empty() ? "Unable to open Chat Surfer log file.\n" : reason);
    return 1;
  }
  // The empty category makes addChatMessages_ file each message under its own room instead.
  return addChatMessages_(messages, warnings.str(), result, "", fileName, "Chat Surfer");
}

int MPBookmarks::addChatMessages_(const std::vector<ChatParserLib::ChatMessage>& messages, const std::string& warnings,
  int result, const std::string& category, const std::string& fileName, const char* program)
{
  // Read before the loop adds entries, so that fileRead_ gets the flag as it stood before this
  // log.
  const bool wasModified = modified_;
  for (const ChatParserLib::ChatMessage& message : messages)
    addEntry(message.time, message.sender + ": " + message.message, category.empty() ? message.room : category,
      fileName);
  // A log without messages is not reported to fileRead_, as nothing came from it.
  if (!messages.empty())
    fileRead_(fileName, wasModified);
  else
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "No valid chat entries found in " << program << " log file: "
      << fileName << "\n";
    // Replaces the parser's result, even a 0, so the caller can tell an empty log from a read one.
    result = -5;
  }
  // Warnings are passed on in both cases, since they may explain why no message was found.
  if (!warnings.empty())
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "The following warnings are for the file: " << fileName << "\n";
    kelNotify::notify(kelNotify::NOTIFY_WARN) << warnings;
  }
  return result;
}

}
}
