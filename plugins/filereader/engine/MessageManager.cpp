#include "plugins/filereader/engine/MessageManager.h"

namespace FileReaderPlugin
{

namespace
{
const char MAXIMUM_MESSAGES_NOTICE[] = "Maximum messages logged; any remaining messages are ignored.";
}

void MessageManager::addMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line)
{
  if (severity == ZADezuri::NOTIFY_FATAL || numberOfMessages() < MAXIMUM_MESSAGES)
    writeMessage_(severity, text, line);
  count_(severity);
  // The notice itself is not counted; it follows every message that leaves the total at the cap. It tells of the
  // console, not of the file: information, which tells a file read whole as read with errors no more than its own
  // messages do.
  if (numberOfMessages() == MAXIMUM_MESSAGES)
    writeMessage_(ZADezuri::NOTIFY_INFO, MAXIMUM_MESSAGES_NOTICE, 0);
}

void MessageManager::count_(ZADezuri::NotifySeverity severity)
{
  switch (severity)
  {
  case ZADezuri::NOTIFY_FATAL:
    fatal_ = true;
    ++errors_;
    break;
  case ZADezuri::NOTIFY_ERROR:
    ++errors_;
    break;
  case ZADezuri::NOTIFY_WARN:
    ++warnings_;
    break;
  case ZADezuri::NOTIFY_INFO:
    ++infos_;
    break;
  default:
    break;
  }
}

uint64_t MessageManager::numberOfErrors() const
{
  return errors_;
}

uint64_t MessageManager::numberOfWarnings() const
{
  return warnings_;
}

uint64_t MessageManager::numberOfInfos() const
{
  return infos_;
}

uint64_t MessageManager::numberOfMessages() const
{
  return errors_ + warnings_ + infos_;
}

bool MessageManager::hasFatalError() const
{
  return fatal_;
}

void MessageManager::writeMessage_(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t)
{
  ZADezuri::notify(text + "\n", severity, "");
}

}
