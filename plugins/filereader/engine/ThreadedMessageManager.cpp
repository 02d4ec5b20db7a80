#include "plugins/filereader/engine/ThreadedMessageManager.h"

#include <OpenThreads/ScopedLock>

namespace FileReaderPlugin
{

using Lock = OpenThreads::ScopedLock<OpenThreads::Mutex>;

void ThreadedMessageManager::addMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line)
{
  Lock lock(mutex_);
  writeMessage_(severity, text, line);
  count_(severity);
}

uint64_t ThreadedMessageManager::numberOfErrors() const
{
  Lock lock(mutex_);
  return MessageManager::numberOfErrors();
}

uint64_t ThreadedMessageManager::numberOfWarnings() const
{
  Lock lock(mutex_);
  return MessageManager::numberOfWarnings();
}

uint64_t ThreadedMessageManager::numberOfInfos() const
{
  Lock lock(mutex_);
  return MessageManager::numberOfInfos();
}

uint64_t ThreadedMessageManager::numberOfMessages() const
{
  Lock lock(mutex_);
  return MessageManager::numberOfMessages();
}

bool ThreadedMessageManager::hasFatalError() const
{
  Lock lock(mutex_);
  return MessageManager::hasFatalError();
}

void ThreadedMessageManager::transfer(MessageManager& target)
{
  if (!hasPending_)
    return;
  Lock lock(mutex_);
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
