#pragma once

#include <memory>
#include <QMessageBox>
#include <QString>
#include "qttoolkit/threads/WorkerThreads.h"
#include "qttoolkit/widgets/DockWidget.h"

class QDragEnterEvent;
class QDropEvent;
class QMainWindow;
class QMimeData;
namespace UTILS { class DialogRunnerApi; }

namespace Quorra
{

class SyncOperation;
class TemporaryFolder;
class Ui_SyncWindow;

/**
 * The media timing window, a dock widget of the host's main window. The user
 * chooses a directory or a zip archive (or drops one onto the window, which
 * starts at once), edits the playlists' file-name prefix and starts a
 * synchronisation run, which works on a worker thread behind a modal busy
 * dialog. Its status texts go to the dialog and the console, its
 * errors to the console in dark red and to the host console. A finished run
 * reports a cancellation or a failure in a message box, or loads its results
 * into the host: the unpacked files become temporary files, a scenario file
 * replaces the scenario (real-time clock, time editor, range-tool
 * configuration) and the master playlist is loaded as media; a master
 * playlist that the host does not load is named in a message box. The window
 * keeps its choices in the host's registry; closing it stops a running run
 * first.
 */
class SyncWindow : public kelQt::DockWidget
{
  Q_OBJECT

public:
  explicit SyncWindow(QMainWindow* mainWindow);
  /// Saves the settings, then cancels a running run and waits for it.
  ~SyncWindow() override;

  /// Runs the window's message boxes from now on (by default modally, with QDialog::exec).
  void setDialogRunner(std::shared_ptr<UTILS::DialogRunnerApi> runner);

protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private slots:
  void syncFiles_();
  void updateEnabled_();
  /// Takes in the finished run, which returned the result.
  void processResults_(int result);
  void cancelOperation_();
  void printError_(const QString& text);

private:
  void loadResultFiles_();
  void showMessage_(QMessageBox::Icon icon, const QString& title, const QString& text);
  /// The one local directory, or local file with the suffix "zip", that the data carries; empty for anything else.
  static QString droppedPath_(const QMimeData* data);

  std::unique_ptr<Ui_SyncWindow> ui_;
  /// The directory the zip archive of the current run unpacks into.
  std::unique_ptr<TemporaryFolder> tempDir_;
  /// The run in flight, from its start until its results are taken in; null otherwise.
  SyncOperation* operation_ = nullptr;
  QString errorText_;
  std::shared_ptr<UTILS::DialogRunnerApi> dialogRunner_;
  /// The thread of the runs; the last member, so that a run ends first.
  kelQt::WorkerThreads runThread_{this, 1};
};

/// The registry keys of the window's settings.
inline constexpr char LAST_DIRECTORY_KEY[] = "Private/QuorraLastDir";
inline constexpr char LAST_ZIP_FILE_KEY[] = "Private/QuorraLastFile";
inline constexpr char SHOW_CONSOLE_KEY[] = "Private/ShowConsole";
inline constexpr char ZIP_SELECTED_KEY[] = "Private/ZipSelected";
inline constexpr char PREFIX_KEY[] = "Private/Prefix";

}
