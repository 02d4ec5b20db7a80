#pragma once

#include <mutex>
#include <string>
#include "kelNotify/NotifySeverity.h"

namespace kelNotify {

namespace detail { class NotifyStreamBuf; }

/**
 * Receives the text written to the notification streams.
 *
 * Contract with the streams: for every value written, the library calls
 * lockMutex_(), formats the value into its own buffer, takes the text out,
 * calls unlockMutex_() and then calls notify() with that piece, outside the
 * lock. At the start of each message (the first piece after an end of line)
 * it calls notifyPrefix() first. While a message is written, severity()
 * answers that message's severity. The severity is kept per thread, so a
 * handler shared by several writing threads answers each thread with the
 * severity of its own message.
 *
 * The base class writes every piece to standard error, and its prefix is
 * the severity name followed by a colon and two spaces ("ERROR:  ").
 */
class NotifyHandler
{
public:
  NotifyHandler();
  virtual ~NotifyHandler();

  /// Called at the start of each message; the base writes "<SEVERITY>:  " through notify().
  virtual void notifyPrefix();
  /// Receives one piece of message text; the base writes it to standard error.
  virtual void notify(const std::string& message);

  /// Severity of the message this thread is writing.
  NotifySeverity severity() const;
  /// Sets the severity that severity() answers on this thread; the streams set it before each piece.
  void setSeverity(NotifySeverity severity);

protected:
  /// Takes the handler's lock while the library formats a piece.
  virtual void lockMutex_();
  /// Releases the lock taken by lockMutex_().
  virtual void unlockMutex_();

private:
  friend class detail::NotifyStreamBuf;

  std::recursive_mutex mutex_;
};

}
