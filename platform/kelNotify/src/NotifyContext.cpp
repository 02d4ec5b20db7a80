/*
 * Keeps the message level and one handler per severity behind a mutex, and decides which context
 * callers get: the installed one, else a built-in one made on first use. Handlers are returned as
 * shared pointers, so a writer's handler stays alive after the lock is released, even if it is
 * replaced meanwhile.
 */
#include "kelNotify/NotifyContext.h"

#include <atomic>
#include "kelNotify/NotifyHandler.h"

namespace kelNotify {

namespace {

NotifyContext& ownContext()
{
  static NotifyContext context;
  return context;
}

std::atomic<NotifyContext*> installedContext{nullptr};

}

NotifyContext::NotifyContext()
  : level_(NOTIFY_NOTICE)
{
  const auto standardError = std::make_shared<NotifyHandler>();
  handlers_.fill(standardError);
}

void NotifyContext::setLevel(NotifySeverity level)
{
  std::lock_guard<std::mutex> lock(mutex_);
  level_ = level;
}

NotifySeverity NotifyContext::level() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return level_;
}

void NotifyContext::setHandler(NotifySeverity severity, std::shared_ptr<NotifyHandler> handler)
{
  if (severity < NOTIFY_ALWAYS || severity > NOTIFY_DEBUG_FP)
    return;
  if (!handler)
    handler = std::make_shared<NotifyHandler>();
  std::lock_guard<std::mutex> lock(mutex_);
  handlers_[severity] = std::move(handler);
}

std::shared_ptr<NotifyHandler> NotifyContext::handler(NotifySeverity severity) const
{
  // Out-of-range severities are clamped here, so a lookup always has a slot, whereas setHandler()
  // ignores them.
  if (severity < NOTIFY_ALWAYS)
    severity = NOTIFY_ALWAYS;
  else if (severity > NOTIFY_DEBUG_FP)
    severity = NOTIFY_DEBUG_FP;
  std::lock_guard<std::mutex> lock(mutex_);
  return handlers_[severity];
}

NotifyContext* notifyContext()
{
  NotifyContext* context = installedContext.load();
  return context ? context : &ownContext();
}

void installNotifyContext(NotifyContext* context)
{
  // The pointer is not owned: the context must outlive its installation. Null brings back the
  // built-in one.
  installedContext = context;
}

}
