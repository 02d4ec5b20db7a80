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
 * one. The host's refusal to set the clock from a scenario without timed
 * data stays on the console: it names a host call and follows from the
 * reader's own failure. No console lines are kept when the console is not the
 * Qt host's plug-in console. GUI thread only.
 */
class LoadErrorRecorder
{
public:
  /// The most lines reasons() gives.
  static constexpr int MAXIMUM_LINES = 5;

  /// Keeps the lines of the console, which outlives the recorder; null keeps none.
  explicit LoadErrorRecorder(UTILS::AbstractConsole* console);
  ~LoadErrorRecorder();
  LoadErrorRecorder(const LoadErrorRecorder&) = delete;
  LoadErrorRecorder& operator=(const LoadErrorRecorder&) = delete;

  /// The lines kept, one a line, the console's before the notifications': the first MAXIMUM_LINES of them, followed by "..." when there were more; empty
  /// when none came. A line loses the advice to read the console that ends it ("Check console for messages."):
  /// the box that quotes the lines gives that advice once itself.
  QString reasons() const;
  /// Whether a warning line came.
  bool warned() const;

  /// What a load that warned without errors is announced as: "Opened files with warnings: " ("Appended …" when
  /// appending) and the files, followed by where the warnings are to be read.
  static QString openedWithWarnings(const QString& files, bool append);
  /// What a load that the user cancelled is announced as: that the load of the files was cancelled, and that what
  /// was read before stays loaded.
  static QString cancelled(const QString& files);

private:
  QStringList lines_;
  bool consoleWarned_ = false;
  QMetaObject::Connection connection_;
  kelNotify::ErrorLineRecorder notifications_;
};

}
