#pragma once

#include <memory>
#include <ostream>
#include "kelNotify/NotifyContext.h"
#include "kelNotify/NotifyHandler.h"
#include "kelNotify/NotifySeverity.h"

namespace kelNotify {

/// Stream of one severity; each value written reaches that severity's handler.
/// Disabled severities answer a stream that discards its input. Each thread
/// has its own streams, so messages of two threads never mix within a piece.
std::ostream& notify(NotifySeverity severity);
/// Whether messages of this severity are written at the current level.
bool isNotifyEnabled(NotifySeverity severity);

/// Messages of this severity and every more urgent one are written.
void setNotifyLevel(NotifySeverity level);
/// The current notification level.
NotifySeverity notifyLevel();

/// Installs the handler of one severity; null restores the default handler.
void setNotifyHandler(NotifySeverity severity, std::shared_ptr<NotifyHandler> handler);
/// Makes one handler receive the messages of every severity.
void setNotifyHandlers(std::shared_ptr<NotifyHandler> handler);
/// The handler of one severity, never null.
std::shared_ptr<NotifyHandler> notifyHandler(NotifySeverity severity);

}
