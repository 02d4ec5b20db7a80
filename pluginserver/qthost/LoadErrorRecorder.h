#pragma once

#include <QMetaObject>
#include <QStringList>
#include "kelNotify/ErrorLineRecorder.h"

namespace UTILS { class AbstractConsole; }

namespace PIServer
{

/**
 * Keeps the error lines that reach the plug-in console, and those that the
 * GUI thread writes to the notification streams, while it lives, so that the
 * box of a failed load or export can say why in the plug-in's or loader's own
 * words: a plug-in's open and export delegates and file handlers report on
 * the console, the program's own delegates (the media playlists) in
 * notifications. It also notes whether warning lines came the same ways, so
 * that a load that warned (a file cut short) is not announced as a clean
 * one (the host's warning that the scenario holds no timed data among them).
 * No console lines are kept when the console is not the Qt host's plug-in
 * console. GUI thread only.
 */
class LoadErrorRecorder
{
public:
  /// Keeps the lines of the console, which outlives the recorder; null keeps none.
  explicit LoadErrorRecorder(UTILS::AbstractConsole* console);
  ~LoadErrorRecorder();
  LoadErrorRecorder(const LoadErrorRecorder&) = delete;
  LoadErrorRecorder& operator=(const LoadErrorRecorder&) = delete;

  /// The lines kept, the console's before the notifications', as a box quotes them (ZADezuri::FileLoadTelling::reasons):
  /// trimmed, without the advice to read the console that ends them, the first five followed by "..." when there
  /// were more; empty when none came.
  QString reasons() const;
  /// Whether a warning line came.
  bool warned() const;
  /// The first warning lines kept, the console's before the notifications', in the form of reasons(); empty when
  /// none came.
  QString warnings() const;

private:
  QStringList lines_;
  QStringList consoleWarnings_;
  QMetaObject::Connection connection_;
  kelNotify::ErrorLineRecorder notifications_;
};

}
