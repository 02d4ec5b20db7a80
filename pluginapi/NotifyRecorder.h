#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "pluginapi/ZADezuriNotify.h"

namespace kelNotify { class ErrorLineRecorder; }

namespace ZADezuri
{

/**
 * Keeps the error and fatal lines that the plug-in sends to the host's console with notify while it lives (from
 * every thread), and those that the thread which made it writes to the notification streams, and notes whether
 * warning lines came the same ways: what the telling of a load the plug-in runs itself quotes and chooses by
 * (FileLoadTelling), as the host's recorder does for the loads it runs. Recorders nest; make and drop one on one
 * thread.
 */
class NotifyRecorder
{
public:
  NotifyRecorder();
  ~NotifyRecorder();
  NotifyRecorder(const NotifyRecorder&) = delete;
  NotifyRecorder& operator=(const NotifyRecorder&) = delete;

  /// The lines kept, the console's before the notifications', as a box quotes them (FileLoadTelling::reasons).
  std::string reasons() const;
  /// Whether a warning line came.
  bool warned() const;

  /// Hands the text that notify sends at the severity to every recorder alive; called by notify.
  static void record(const std::string& text, NotifySeverity severity);

private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  bool warned_ = false;
  std::unique_ptr<kelNotify::ErrorLineRecorder> notifications_;
};

}
