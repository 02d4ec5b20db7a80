#include "kelNotify/NotifyHandler.h"

#include <cstdio>

namespace kelNotify {

namespace {

// The severity of the message the current thread is writing. Handlers are
// called synchronously on the writing thread, so one value per thread
// serves every handler.
thread_local NotifySeverity currentSeverity = NOTIFY_NOTICE;

}

NotifyHandler::NotifyHandler() = default;

NotifyHandler::~NotifyHandler() = default;

void NotifyHandler::notifyPrefix()
{
  notify(severityToString(severity()) + ":  ");
}

void NotifyHandler::notify(const std::string& message)
{
  std::fwrite(message.data(), 1, message.size(), stderr);
}

NotifySeverity NotifyHandler::severity() const
{
  return currentSeverity;
}

void NotifyHandler::setSeverity(NotifySeverity severity)
{
  currentSeverity = severity;
}

void NotifyHandler::lockMutex_()
{
  mutex_.lock();
}

void NotifyHandler::unlockMutex_()
{
  mutex_.unlock();
}

std::string severityToString(NotifySeverity severity)
{
  static const char* const NAMES[NOTIFY_SEVERITY_COUNT] = {
    "ALWAYS", "FATAL", "ERROR", "WARN", "NOTICE", "INFO", "DEBUG_INFO", "DEBUG_FP"
  };
  if (severity < NOTIFY_ALWAYS || severity > NOTIFY_DEBUG_FP)
    return "UNKNOWN";
  return NAMES[severity];
}

}
