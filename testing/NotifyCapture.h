#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>
#include "kelNotify/Notify.h"

namespace kelTest {

/**
 * Captures the notification streams for its lifetime: installs one handler
 * for every severity, raises the level to NOTIFY_DEBUG_FP, and restores the
 * previous handlers and level when destroyed. Messages are kept without the
 * severity prefix, one per finished line.
 */
class NotifyCapture
{
public:
  /// One finished line of notification text.
  struct Message
  {
    kelNotify::NotifySeverity severity;
    std::string text;
  };

  NotifyCapture();
  ~NotifyCapture();
  NotifyCapture(const NotifyCapture&) = delete;
  NotifyCapture& operator=(const NotifyCapture&) = delete;

  /// Lines captured so far, in the order written.
  std::vector<Message> messages() const;
  /// Every captured line joined with '\n'.
  std::string text() const;
  /// The captured lines of the severity joined with '\n'.
  std::string text(kelNotify::NotifySeverity severity) const;
  /// Forgets what was captured.
  void clear();

private:
  class Handler;
  std::shared_ptr<Handler> handler_;
  std::array<std::shared_ptr<kelNotify::NotifyHandler>, kelNotify::NOTIFY_SEVERITY_COUNT> previousHandlers_;
  kelNotify::NotifySeverity previousLevel_;
};

}
