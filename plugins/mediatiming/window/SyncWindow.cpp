/*
 * Drives a sync run from a dock window. syncFiles_ builds a SyncOperation from the chosen mode,
 * path and prefix, hands its execute() to runThread_ and shows a progress dialog; processResults_
 * then reports a cancel or a failure, or lets loadResultFiles_ pass the results to the host. The
 * sync button and a drop both enter through syncFiles_. operation_ is null until a run starts and
 * again once its result is processed, while errorText_ and tempDir_ belong to the latest run. The
 * form's values are restored on construction and saved on destruction.
 */
#include "plugins/mediatiming/window/SyncWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QUrl>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIRegistry.h"
#include "pluginapi/ZADezuriActions.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/mediatiming/SyncOperation.h"
#include "plugins/mediatiming/window/RangeletClient.h"
#include "plugins/mediatiming/window/TemporaryFolder.h"
#include "qttoolkit/widgets/DirectorySelectorWidget.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/DialogRunnerImpl.h"
#include "utils/qt/ScopedOverrideCursor.h"
#include "ui_SyncWindow.h"

namespace Quorra
{
namespace
{

/// Unpacked files stay on disk this long while the host plays them.
constexpr int UNPACKED_FILE_MINUTES = 60;

// fromStdString reads UTF-8, which is what setSetting writes, so paths with non-ASCII characters
// survive the round trip.
QString setting(const char* key)
{
  return QString::fromStdString(PIGUI::PIRegistry::getValue(key));
}

void setSetting(const char* key, const QString& value)
{
  PIGUI::PIRegistry::setValue(key, value.toUtf8().toStdString());
}

std::string utf8(const QString& text)
{
  return text.toUtf8().toStdString();
}

void warnHost(const QString& text)
{
  ZADezuri::notify(utf8(text), ZADezuri::NOTIFY_WARN, "");
}

QString helpText()
{
  // The separator characters stand outside tr(), so a translation cannot alter them.
  return QObject::tr(
           "Quorra is a tool that searches a directory or ZIP file for ORVANE-compatible video, audio, and image "
           "data.  It also loads ORVANE ASI files and Rangelet Tool (RLT) configuration files.<p>Media files are "
           "assigned a synchronization time based on the filename pattern.  The following patterns are supported, "
           "with valid separators period, comma, dash, underscore, and space (") +
         "\".,-_ \"" +
         QObject::tr("):<ul><li>*YYYY MM DD HH MM SS [sss]*<li>*YYMMDDHHMMSS*<li>*YYMMDD HHMMSS*<li>*YYYY JJJ "
                     "HHMMSS [sss]*<li>*MM DD YY HHMMSS [sss]*</ul>");
}

}

SyncWindow::SyncWindow(QMainWindow* mainWindow)
  : kelQt::DockWidget(tr("Quorra"), mainWindow),
    ui_(new Ui_SyncWindow),
    dialogRunner_(std::make_shared<UTILS::DialogRunnerImpl>())
{
  auto* content = new QWidget(this);
  ui_->setupUi(content);
  // Connected before the saved mode is restored below, so that a radio button changing state there
  // also switches its path widget.
  connect(ui_->directoryRadio, &QRadioButton::toggled, ui_->directoryWidget, &QWidget::setEnabled);
  connect(ui_->zipRadio, &QRadioButton::toggled, ui_->zipFileWidget, &QWidget::setEnabled);
  setWidget(content);

  ui_->directoryWidget->setDirectory(setting(LAST_DIRECTORY_KEY));
  ui_->zipFileWidget->setFilename(setting(LAST_ZIP_FILE_KEY));
  ui_->showConsoleButton->setChecked(setting(SHOW_CONSOLE_KEY) == "1");
  // Only "1" selects ZIP mode; with any other stored value the window starts in directory mode.
  if (setting(ZIP_SELECTED_KEY) == "1")
    ui_->zipRadio->setChecked(true);
  else
    ui_->directoryRadio->setChecked(true);
  ui_->prefixLineEdit->setText(setting(PREFIX_KEY));

  content->layout()->setAlignment(Qt::AlignTop);

  // These connections follow the restoring of the saved values, so updateEnabled_ is not run for
  // each of them; the one call after them sets the button's first state.
  connect(ui_->syncButton, &QPushButton::clicked, this, &SyncWindow::syncFiles_);
  connect(ui_->directoryWidget, &kelQt::DirectorySelectorWidget::directoryChanged, this, &SyncWindow::updateEnabled_);
  connect(ui_->zipFileWidget, &kelQt::FileSelectorWidget::filenameChanged, this, &SyncWindow::updateEnabled_);
  connect(ui_->buttonGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this, &SyncWindow::updateEnabled_);
  updateEnabled_();

  ui_->directoryWidget->setToolTip(
    kelQt::formatTooltip(tr("Directory"), tr("Directory to search for files to load, if in directory mode.")));
  ui_->zipFileWidget->setToolTip(
    kelQt::formatTooltip(tr("ZIP File"), tr("ZIP file to search for files to load, if in ZIP mode.")));
  ui_->prefixLineEdit->setToolTip(kelQt::formatTooltip(
    tr("Prefix"), tr("Filename prefix without spaces.  Used when creating PST and LST files during sync operation.")));
  ui_->showConsoleButton->setToolTip(kelQt::formatTooltip(
    tr("Show Console"), tr("Show a console that displays progress as the sync operation executes.")));
  ui_->syncButton->setToolTip(kelQt::formatTooltip(
    tr("Sync Files"), tr("Search through the specified location for ORVANE data files, videos, audio, images, and "
                         "Rangelet Tool configurations, loading them into ORVANE as they are found.")));
  ui_->zipRadio->setToolTip(kelQt::formatTooltip(tr("ZIP Mode"), tr("Search the specified ZIP file for ORVANE files.")));
  ui_->directoryRadio->setToolTip(
    kelQt::formatTooltip(tr("Directory Mode"), tr("Search the specified directory for ORVANE files.")));
  ui_->helpLabel->setToolTip(kelQt::formatTooltip(tr("Quorra"), helpText()));

  connect(ui_->showConsoleButton, &QPushButton::toggled, ui_->console, &QTextEdit::setVisible);
  // The button got its saved state before the connection above existed, so the console's first
  // visibility has to be set here.
  ui_->console->setVisible(ui_->showConsoleButton->isChecked());

  setAcceptDrops(true);
}

// Saves the form while its widgets still exist, then ends a run in progress. Cancelling comes
// before waiting, so that the wait is for a run already told to stop and not for the whole search.
SyncWindow::~SyncWindow()
{
  setSetting(LAST_DIRECTORY_KEY, ui_->directoryWidget->directory());
  setSetting(LAST_ZIP_FILE_KEY, ui_->zipFileWidget->filename());
  setSetting(SHOW_CONSOLE_KEY, ui_->showConsoleButton->isChecked() ? "1" : "0");
  setSetting(ZIP_SELECTED_KEY, ui_->zipRadio->isChecked() ? "1" : "0");
  setSetting(PREFIX_KEY, ui_->prefixLineEdit->text());
  if (operation_)
    operation_->cancel();
  runThread_.waitForDone();
}

// Takes effect from the next message on. The runner must not be null, as showMessage_ calls it
// unchecked.
void SyncWindow::setDialogRunner(std::shared_ptr<UTILS::DialogRunnerApi> runner)
{
  dialogRunner_ = std::move(runner);
}

void SyncWindow::showMessage_(QMessageBox::Icon icon, const QString& title, const QString& text)
{
  QMessageBox box(icon, title, text, QMessageBox::Ok, this);
  dialogRunner_->run(box);
}

// Returns the path of a drop that can be searched, or an empty string. It takes exactly one local
// URL, which must be a directory or have the suffix "zip". The comparison is case-sensitive and
// looks behind the last dot: data.zip and data.old.zip pass, data.ZIP does not.
QString SyncWindow::droppedPath_(const QMimeData* data)
{
  if (!data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
    return {};
  const QString path = data->urls().first().toLocalFile();
  const QFileInfo info(path);
  return info.isDir() || info.suffix() == "zip" ? path : QString();
}

// Qt delivers the drop only if the drag was accepted, so an unsuitable drag is turned away here
// already.
void SyncWindow::dragEnterEvent(QDragEnterEvent* event)
{
  if (!droppedPath_(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

// Puts the dropped path into the form as if it had been chosen there, mode first, and starts the
// run at once without a click on the sync button.
void SyncWindow::dropEvent(QDropEvent* event)
{
  const QString path = droppedPath_(event->mimeData());
  if (path.isEmpty())
    return;
  if (QFileInfo(path).isDir())
  {
    ui_->directoryRadio->setChecked(true);
    ui_->directoryWidget->setDirectory(path);
  }
  else
  {
    ui_->zipRadio->setChecked(true);
    ui_->zipFileWidget->setFilename(path);
  }
  syncFiles_();
}

void SyncWindow::syncFiles_()
{
  // A new run must not inherit the last one's folder, errors or console text. In directory mode
  // tempDir_ stays null, which loadResultFiles_ relies on.
  tempDir_.reset();
  errorText_.clear();
  ui_->console->clear();

  operation_ = new SyncOperation(this);
  if (ui_->zipRadio->isChecked())
  {
    tempDir_ = std::make_unique<TemporaryFolder>(UNPACKED_FILE_MINUTES);
    operation_->setZipFile(ui_->zipFileWidget->filename(), QString::fromStdString(tempDir_->path()));
  }
  else
  {
    operation_->setDirectory(ui_->directoryWidget->directory());
  }
  operation_->setFilePrefix(ui_->prefixLineEdit->text());

  auto* dialog = new QProgressDialog(this);
  dialog->setWindowTitle(tr("Quorra in Progress"));
  // Being modal, the dialog keeps the user from starting a second run from the window during this
  // one.
  dialog->setModal(true);
  // A range of 0 to 0 makes Qt show a busy indicator instead of a percentage; the label carries
  // the progress.
  dialog->setRange(0, 0);
  dialog->setFixedWidth(450);
  connect(operation_, &SyncOperation::statusUpdated, dialog, &QProgressDialog::setLabelText);
  connect(operation_, &SyncOperation::errorEncountered, dialog, &QProgressDialog::setLabelText);
  // The console gets errors through printError_, in red, and status texts through the direct
  // connection further down.
  connect(operation_, &SyncOperation::errorEncountered, this, &SyncWindow::printError_);
  connect(dialog, &QProgressDialog::canceled, this, &SyncWindow::cancelOperation_);
  dialog->show();

  ui_->console->append(tr("Starting sync operation."));
  connect(operation_, &SyncOperation::statusUpdated, ui_->console, &QTextEdit::append);

  // The run captures this copy, so it does not read the member operation_, which processResults_
  // sets to null.
  SyncOperation* operation = operation_;
  // The first function's return value arrives as the second one's result. The dialog is held by a
  // QPointer because it is the window's child and may be deleted elsewhere.
  runThread_.run([operation] { return operation->execute(); },
    [this, progress = QPointer<QProgressDialog>(dialog)](int result) {
      if (progress)
      {
        // Hiding, unlike closing, does not emit canceled, so cancelOperation_ is not triggered. It
        // also clears the modal dialog away before processResults_ shows a message.
        progress->hide();
        progress->deleteLater();
      }
      processResults_(result);
    });
}

void SyncWindow::updateEnabled_()
{
  // Only the path of the selected mode counts. An empty path is neither a file nor a directory, so
  // it leaves the button disabled.
  const bool ready = ui_->zipRadio->isChecked() ? QFileInfo(ui_->zipFileWidget->filename()).isFile()
                                                 : QFileInfo(ui_->directoryWidget->directory()).isDir();
  ui_->syncButton->setEnabled(ready);
}

void SyncWindow::processResults_(int result)
{
  if (!operation_)
    return;
  // The cancel is tested before the result: a cancelled run that returns 0 loads nothing, and one
  // that returns another value is not reported as a failure.
  if (operation_->isCanceled())
    showMessage_(QMessageBox::Information, tr("Quorra Canceled"), tr("Quorra Operation Canceled"));
  else if (result != 0)
    showMessage_(QMessageBox::Warning, tr("Quorra Failure"),
                 tr("Quorra operation failed with return value: %1\n\n%2").arg(result).arg(errorText_));
  else
    loadResultFiles_();
  // Released only now because the branches above still read the operation. The null pointer tells
  // the destructor that there is no run left to cancel.
  operation_->deleteLater();
  operation_ = nullptr;
}

// Blocks until the run has stopped, hence the wait cursor. operation_ stays set, since
// processResults_ still asks it whether it was cancelled.
void SyncWindow::cancelOperation_()
{
  const UTILS::ScopedOverrideCursor waiting(Qt::WaitCursor, nullptr);
  operation_->cancel();
  runThread_.waitForDone();
}

void SyncWindow::printError_(const QString& text)
{
  // Errors are collected one per line for the failure message: "A" followed by "B" gives "A\nB",
  // with no leading line break.
  if (!errorText_.isEmpty())
    errorText_ += '\n';
  errorText_ += text;
  // append() writes in the current text colour, so without restoring it the status lines that
  // follow would turn red too.
  const QColor previous = ui_->console->textColor();
  ui_->console->setTextColor(Qt::darkRed);
  ui_->console->append(text);
  ui_->console->setTextColor(previous);
  warnHost(text + '\n');
}

void SyncWindow::loadResultFiles_()
{
  // The unpacked files lie in the run's folder, which the temporary-file manager deletes with them.
  if (tempDir_ && !operation_->extractedFiles().isEmpty())
    tempDir_->keep();

  const QString scenario = operation_->orvaneFile();
  if (!scenario.isEmpty())
  {
    // An existing scenario is deleted first, so the new file does not load on top of it.
    if (DOVeri::isScenarioInitialized())
      DOVeri::deleteScenario();
    DOVeri::loadDataFile(utf8(scenario));
    DOVeri::clockSetMode(DOVeri::PI_CLOCKMODE_REALTIME, -1);
    ZADezuri::executeAction("Time Editor");
    // Looked at only when there is a scenario file; with none, the range settings are skipped as
    // well.
    const QString rangeletSettings = operation_->rltSettingsFile();
    if (!rangeletSettings.isEmpty())
    {
      PluginClient::Interfaces::RangeletClient client;
      // The interface must have arrived when bind returns, because the next line uses it;
      // otherwise the load answers false and the host gets the warning. The client unbinds at the
      // end of this block.
      client.bind(PluginClient::Interfaces::RANGELET_SERVICE_NAME);
      if (!client.loadConfigurationFile(utf8(rangeletSettings)))
        warnHost(tr("Unable to load Rangelet Tool configuration file.\n"));
    }
  }

  // Playlists do not depend on a scenario having been found, but when there is one they load after
  // it. An empty path is skipped without a message, and any answer other than 0 counts as a
  // failure.
  const QString playlists = operation_->pstFile();
  if (!playlists.isEmpty() && PIORVANE::loadMediaFile(utf8(playlists)) != 0)
    showMessage_(QMessageBox::Warning, tr("Quorra Failure"),
                 tr("Unable to load the media playlists written to %1.\n\nCheck the console for more information.")
                   .arg(playlists));
}

}
