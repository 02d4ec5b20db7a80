#pragma once

#include <array>
#include <memory>
#include <mutex>
#include "kelNotify/NotifySeverity.h"

namespace kelNotify {

class NotifyHandler;

/**
 * The notification state of a process: the notification level and one
 * handler per severity. A deliverable that carries its own copy of the
 * library installs the host's context so that its messages reach the host's
 * handlers (installNotifyContext).
 */
class NotifyContext
{
public:
  /// Level NOTIFY_NOTICE, and the default standard-error handler for every severity.
  NotifyContext();

  /// Messages of this severity and every more urgent one are written.
  void setLevel(NotifySeverity level);
  /// The current notification level.
  NotifySeverity level() const;

  /// Installs the handler of one severity; null restores the default handler.
  void setHandler(NotifySeverity severity, std::shared_ptr<NotifyHandler> handler);
  /// The handler of one severity, never null.
  std::shared_ptr<NotifyHandler> handler(NotifySeverity severity) const;

private:
  mutable std::mutex mutex_;
  NotifySeverity level_;
  std::array<std::shared_ptr<NotifyHandler>, NOTIFY_SEVERITY_COUNT> handlers_;
};

/// The context in use by this library; never null.
NotifyContext* notifyContext();
/// Makes another context (for example the host's) the one in use; null restores the library's own.
void installNotifyContext(NotifyContext* context);

}
