#include "kelNotify/NotifyHandler.h"

#include <cstdio>

namespace kelNotify {

NotifyHandler::NotifyHandler()
  : severity_(NOTIFY_NOTICE)
{
}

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
  return static_cast<NotifySeverity>(severity_.load());
}

void NotifyHandler::setSeverity(NotifySeverity severity)
{
  severity_ = severity;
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
