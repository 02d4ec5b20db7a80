/*
 * Counts and pending messages share one mutex, so a message is recorded and counted under a single
 * hold of it. Messages gather through addMessage until transfer empties the list into another
 * manager, which leaves the counts as they are.
 */
#include "plugins/filereader/engine/ThreadedMessageManager.h"

#include <OpenThreads/ScopedLock>

namespace FileReaderPlugin
{

using MessagesLock = OpenThreads::ScopedLock<OpenThreads::Mutex>;

void ThreadedMessageManager::addMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line)
{
  MessagesLock lock(mutex_);
  writeMessage_(severity, text, line);
  count_(severity);
}

uint64_t ThreadedMessageManager::numberOfErrors() const
{
  MessagesLock lock(mutex_);
  // The base class is named because a plain call would come back to this override with the lock
  // already held.
  return MessageManager::numberOfErrors();
}

uint64_t ThreadedMessageManager::numberOfWarnings() const
{
  MessagesLock lock(mutex_);
  return MessageManager::numberOfWarnings();
}

uint64_t ThreadedMessageManager::numberOfInfos() const
{
  MessagesLock lock(mutex_);
  return MessageManager::numberOfInfos();
}

uint64_t ThreadedMessageManager::numberOfMessages() const
{
  MessagesLock lock(mutex_);
  return MessageManager::numberOfMessages();
}

bool ThreadedMessageManager::hasFatalError() const
{
  MessagesLock lock(mutex_);
  return MessageManager::hasFatalError();
}

void ThreadedMessageManager::transfer(MessageManager& target)
{
  // A message recorded just after this unlocked look stays in the list for the next call.
  if (!hasPending_)
    return;
  MessagesLock lock(mutex_);
  for (const Message& message : pending_)
    target.addMessage(message.severity, message.text, message.line);
  pending_.clear();
  hasPending_ = false;
}

void ThreadedMessageManager::writeMessage_(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line)
{
  pending_.push_back({severity, text, line});
  hasPending_ = true;
}

}
