#pragma once

#include <cstdint>
#include <ios>
#include <ostream>
#include <sstream>
#include <string>

/**
 * Messages to the user without widgets of the plug-in's own: entries on the
 * host's console, its console level, and toasts shown over the main window.
 */
namespace ZADezuri
{

/// Console severities; the host passes the number unchanged to its console.
enum NotifySeverity : int32_t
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

/// How long a toast shows: 2000 ms short, 4000 ms long; any value but 1 counts as short.
enum ToastDuration : int32_t
{
  TOASTDURATION_SHORT = 0,
  TOASTDURATION_LONG = 1
};

/**
 * Adds one console entry with the severity: the host appends a line end when
 * the text has none (inner line ends stay inside the entry) and files it
 * under overrideChannel, or the calling plug-in's name when that is empty.
 */
void notify(const std::string& text, NotifySeverity severity = NOTIFY_INFO, const std::string& overrideChannel = "");
/// The key of the host's settings that holds the console level.
inline constexpr char NOTIFY_LEVEL_SETTING[] = "Console/Severity";

/// Stores the console level in the host's settings (NOTIFY_LEVEL_SETTING).
void setNotifyLevel(NotifySeverity severity);
/// The stored console level: NOTIFY_ALWAYS while none is stored, NOTIFY_INFO when not served.
NotifySeverity getNotifyLevel();
/// Shows the text as a toast over the main window, replacing one still showing; 0 shown, 1 not.
int showToastNotification(const std::string& text, ToastDuration duration);

/**
 * A console message built by stream insertion, sent as one entry when the
 * object dies, never earlier (an empty text too):
 *
 *   ZADezuri::Notify(ZADezuri::NOTIFY_WARN) << "Skipped " << count << " lines";
 *
 * Numbers are written in the classic locale, whatever the process's locale.
 * An object belongs to the thread that made it.
 */
class Notify
{
public:
  /// A message of the severity, with no text yet.
  explicit Notify(NotifySeverity severity);
  /// Sends the collected text with notify, under the calling plug-in's channel.
  virtual ~Notify();
  Notify(const Notify&) = delete;
  Notify& operator=(const Notify&) = delete;

  /// Appends anything a standard output stream accepts.
  template <typename T>
  Notify& operator<<(const T& value)
  {
    stream_ << value;
    return *this;
  }
  /// Applies a stream manipulator such as std::endl.
  Notify& operator<<(std::ostream& (*manipulator)(std::ostream&));
  /// Applies a format manipulator such as std::hex.
  Notify& operator<<(std::ios_base& (*manipulator)(std::ios_base&));

private:
  NotifySeverity severity_;
  std::ostringstream stream_;
};

}
