#pragma once

#include <OpenThreads/Mutex>
#include <atomic>
#include <cstdint>
#include <list>
#include <string>
#include "plugins/filereader/engine/MessageManager.h"

namespace FileReaderPlugin
{

/**
 * The message manager of the reader thread: it counts and records every
 * message under a lock and writes nothing. The reading engine hands the
 * recorded messages to the caller's manager with transfer, on the calling
 * thread; the cap of 500 messages is applied there only, so what reaches the
 * console never depends on how far the reader thread ran ahead.
 */
class ThreadedMessageManager : public MessageManager
{
public:
  /// One recorded message.
  struct Message
  {
    ZADezuri::NotifySeverity severity;
    std::string text;
    uint64_t line;
  };

  ThreadedMessageManager() = default;
  /// Drops whatever is still pending without writing it.
  ~ThreadedMessageManager() override = default;

  /// Counts and records the message, whatever was recorded before.
  void addMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line) override;
  uint64_t numberOfErrors() const override;
  uint64_t numberOfWarnings() const override;
  uint64_t numberOfInfos() const override;
  uint64_t numberOfMessages() const override;
  bool hasFatalError() const override;

  /// Whether messages wait for transfer; read without the lock, so that a consumer that finds none takes no lock.
  bool hasPending() const { return hasPending_; }
  /// Adds the pending messages, oldest first, to the target and forgets them; the target must not call back here.
  void transfer(MessageManager& target);

protected:
  /// Appends the message to the pending list; called under the lock only.
  void writeMessage_(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line) override;

private:
  mutable OpenThreads::Mutex mutex_;
  std::list<Message> pending_;
  std::atomic<bool> hasPending_{false};
};

}
