#pragma once

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>
#include "pluginapi/FileLoadTelling.h"

namespace UTILS { class AbstractConsole; }

namespace PIServer
{

/**
 * What the host tells the user of one load of files that the user named together, the one way of every road of
 * opening (File > Open and Append, a drop, the command line and the recent files). The console's lines of each file
 * follow "Reading <file>:" where the load holds several files, so that its line numbers name their file; each file's
 * error and warning lines are recorded apart, so that each file is named only under its own outcome. The first file
 * that does not load, or whose open the user cancels, ends the load and is told alone: in the box that gives its
 * reasons in its reader's words, or as cancelled with what stays loaded, each on the console too. GUI thread only.
 */
class FileLoadTeller
{
public:
  /// A load of `count` files, appended to the scenario or opened anew; the lines of the console are recorded with
  /// the notifications' (null records the notifications' alone).
  FileLoadTeller(UTILS::AbstractConsole* console, int count, bool append);
  ~FileLoadTeller();
  FileLoadTeller(const FileLoadTeller&) = delete;
  FileLoadTeller& operator=(const FileLoadTeller&) = delete;

  /// Writes "Reading <file>:" on the console where the load holds several files.
  void reading(const QString& file) const;
  /// Opens the file through `open`, which answers as the open delegates do (0 opened, FileExportDelegateManager's
  /// CANCELLED or CANCELLED_BEFORE_READING, or a failure), after reading(file) and recording its lines; that answer. A cancel is written on the
  /// console as the warning it is told as, a failure as an error line that names the file.
  int open(const QString& file, const std::function<int()>& open);

  /// The files opened so far, in order.
  const QStringList& opened() const { return opened_; }
  /// What to tell of the load: the box of the file that did not load, the cancel, or what became of the files
  /// opened; nothing while no file was opened, refused or cancelled.
  std::optional<ZADezuri::FileLoadTelling> told() const;

private:
  UTILS::AbstractConsole* console_;
  int count_;
  bool append_;
  QStringList opened_;
  QStringList withErrors_;
  QStringList withWarnings_;
  /// The telling of the file that ended the load; none while none did.
  std::optional<ZADezuri::FileLoadTelling> ended_;
};

}
