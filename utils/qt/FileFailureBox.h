#pragma once

#include <QString>
#include "kelNotify/ErrorLineRecorder.h"

class QWidget;

namespace UTILS
{

class DialogRunnerApi;

/**
 * Tells in a critical box that a file the user chose was not saved or did not
 * open. The box names the file in its text, and the reasons follow: the error
 * lines that the saving or reading code wrote to the notification streams
 * while the box lived, in that code's own words (which name the file and the
 * system's reason). Make it on the GUI thread before the save or load starts;
 * the box runs through the dialog runner, so tests answer it in place of the
 * user.
 */
class FileFailureBox
{
public:
  /// Shows the box over the parent's window (the main window, for a floating tool window) with the title
  /// and the text, then a blank line and the reasons, one a line; a line that points to the console
  /// stands in for reasons when none came.
  void show(DialogRunnerApi& runner, QWidget* parent, const QString& title, const QString& text) const;

private:
  kelNotify::ErrorLineRecorder errors_;
};

}
