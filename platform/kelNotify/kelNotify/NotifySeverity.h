#pragma once

#include <string>

namespace kelNotify {

/// Severity of a notification, from most to least urgent.
enum NotifySeverity : int
{
  NOTIFY_ALWAYS = 0,
  NOTIFY_FATAL = 1,
  NOTIFY_ERROR = 2,
  NOTIFY_WARN = 3,
  NOTIFY_NOTICE = 4,
  NOTIFY_INFO = 5,
  NOTIFY_DEBUG_INFO = 6,
  NOTIFY_DEBUG_FP = 7
};

/// Number of severities; handler tables are indexed by severity.
inline constexpr int NOTIFY_SEVERITY_COUNT = 8;

/// Stable upper-case name of a severity ("ERROR", "DEBUG_INFO"); "UNKNOWN" for other values.
std::string severityToString(NotifySeverity severity);

}
