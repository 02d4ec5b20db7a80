#include <algorithm>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QStackedWidget>
#include "pluginapi/BaseProvider.h"
#include "core/text/FileUtils.h"
#include "extensions/export/ExportExtension.h"
#include "extensions/export/FileDialog.h"
#include "kelNotify/Notify.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/dispatch/ScopedApiToken.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/LoadErrorRecorder.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/settings/SettingsWriteFailure.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/MruList.h"
#include "qttoolkit/widgets/Toast.h"
#include "utils/files/FilePathResolution.h"
#include "utils/qt/ScopedOverrideCursor.h"

namespace Orvane { namespace Export {

namespace {

/// The extension of the filter's last pattern when it is a single "*.ext" (".asi" of "ASI (*.asi)"); "" otherwise.
QString filterExtension(const QString& filter)
{
  const int open = filter.lastIndexOf(QLatin1String("(*."));
  const int close = filter.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close < 0 || open >= close)
    return QString();
  return filter.mid(open + 2, close - open - 2);
}

/// The scenario file of an export into the directory: "<dir>/<name>.asi", the name being the directory's last part
/// without its extension.
QString directoryScenarioFile(const QString& directory)
{
  std::string path = directory.toStdString();
  std::replace(path.begin(), path.end(), '\\', '/');
  std::string name;
  std::string parent;
  UTILS::processName(path, name, parent, false);
  return directory + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".asi");
}

/// The file the export proposes for the scenario loaded from `scenario` in the type of the filter: "<name>-<n>.<ext>"
/// in its folder, the filter's extension, or the scenario's own where the filter has no single one, with the smallest
/// n from 1 that names no existing file, so that accepting the proposal overwrites neither the loaded file nor any
/// other, and writes a file of the type its name says (a scenario read from a GPX file is exported as ASI, not into
/// a ".gpx" file that the readers would then refuse).
QString proposedExportFile(const QFileInfo& scenario, const QString& filter)
{
  QString suffix = filterExtension(filter);
  if (suffix.isEmpty() && !scenario.suffix().isEmpty())
    suffix = QLatin1Char('.') + scenario.suffix();
  QString file;
  for (int counter = 1; file.isEmpty() || QFileInfo::exists(file); ++counter)
    file = scenario.dir().absoluteFilePath(scenario.completeBaseName() + QLatin1Char('-') + QString::number(counter) + suffix);
  return file;
}

/// The file the user chose in the export dialog, sanitized.
QString chosenFile(const FileDialog& dialog)
{
  return QString::fromStdString(kelCore::sanitizeFilename(dialog.selectedFile().toStdString()));
}

/// The export filter that writes the file: the one of its extension, else the one chosen in the dialog.
int exportFilter(const FileDialog& dialog, const PIServer::FileExportDelegateManager& delegates, const QString& file)
{
  const QString extension = QString::fromStdString(kelCore::getExtension(file.toStdString(), true));
  for (int index = 0; index < delegates.numFilters() && !extension.isEmpty(); ++index)
    if (filterExtension(delegates.filterText(index)) == extension)
      return index;
  return dialog.selectedOptionsWidgetIndex();
}

}

void ExportExtension::showExportDialog_()
{
  PIServer::FileExportDelegateManager* delegates = provider_ ? provider_->fileExportDelegateManager() : nullptr;
  if (!delegates || delegates->numFilters() == 0)
    return;
  kelQt::Settings& settings = *provider_->settings();
  const bool native = settings.value(NATIVE_FILE_DIALOG_KEY).toBool();
  FileDialog dialog(provider_->mainWindow(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, true, native);
  // The dialog starts in the user's home, or in the folder of the last export that its saved state restores; a
  // scenario read from a file proposes a name in that file's folder instead.
  dialog.setDirectory(QDir::homePath());
  for (int index = 0; index < delegates->numFilters(); ++index)
    dialog.addFilter(delegates->filterText(index), delegates->createEditor(index, dialog.configurationStackedWidget()));
  dialog.restoreState(settings.value(STATE_SETTINGS_KEY).toByteArray());

  const std::shared_ptr<PIServer::PluginApi> api = provider_->pluginApi();
  PIServer::ScopedApiToken token(*api, "Export");
  const QString scenarioFile = QString::fromStdString(api->getScenarioFileName());
  const QFileInfo scenario(scenarioFile);
  if (!scenarioFile.isEmpty() && scenario.dir().exists() && !scenario.isDir())
    dialog.setSelectedFile(proposedExportFile(scenario, dialog.selectedNameFilter()));
  // Options the writer cannot take (an end before the start) are refused while the dialog is open, so that the user
  // mends them without typing the name and the times again.
  dialog.setAcceptCheck([this, &dialog, delegates] {
    // A name in a folder that is not there is most likely mistyped: it is told while the dialog stays open, as no
    // writer can write there.
    const QString chosen = chosenFile(dialog);
    const QString folder = QFileInfo(chosen).absolutePath();
    if (!QFileInfo(folder).isDir())
    {
      const QString missing =
        tr("The folder %1 of %2 does not exist: choose a file in a folder that does.").arg(folder, chosen);
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << missing.toStdString() << "\n";
      QMessageBox::warning(provider_->mainWindow(), tr("Export"), missing);
      return false;
    }
    const PIServer::LoadErrorRecorder errors(provider_->pluginServer()->getConsole());
    const int index = exportFilter(dialog, *delegates, chosen);
    if (delegates->checkOptions(index, dialog.selectedOptionsWidget(index)) == 0)
      return true;
    QMessageBox::warning(provider_->mainWindow(), tr("Export"),
      errors.reasons().isEmpty() ? tr("The export options cannot be taken as they stand.") : errors.reasons());
    return false;
  });
  if (dialog.exec() != QDialog::Accepted)
    return;
  const QString file = chosenFile(dialog);
  // The dialog asks before it replaces the file as chosen; a name that sanitizing changed names another file,
  // which is not replaced unasked either.
  if (file != dialog.selectedFile() && QFileInfo::exists(file) &&
    QMessageBox::warning(provider_->mainWindow(), tr("Export"),
      tr("%1 already exists.\nDo you want to replace it?").arg(file), QMessageBox::Yes | QMessageBox::No,
      QMessageBox::No) != QMessageBox::Yes)
    return;

  const UTILS::ScopedOverrideCursor waitCursor(Qt::WaitCursor, nullptr);
  QApplication::processEvents();
  settings.setValue(STATE_SETTINGS_KEY, dialog.saveState());
  // Saved at once, as the other remembered settings are: a program that is killed never saves the rest.
  kelQt::saveValueOrWarn(settings, STATE_SETTINGS_KEY);

  const int index = exportFilter(dialog, *delegates, file);
  const PIServer::LoadErrorRecorder errors(provider_->pluginServer()->getConsole());
  const int result = delegates->processFiles(index, dialog.selectedOptionsWidget(index), {file}, nullptr, false);
  if (result != 0)
  {
    showExportFailure_(result, file, errors.reasons());
    return;
  }
  const QFileInfo written(file);
  // What the writer warned of, a file that is not opened as a scenario of its own among it, is told with the word
  // that the file was written.
  const QString warnings = errors.warnings();
  provider_->toast()->showText(warnings.isEmpty()
      ? tr("Successfully exported file: %1").arg(written.fileName())
      : tr("Exported file with warnings: %1").arg(written.fileName()) + "\n" + warnings,
    kelQt::Toast::DURATION_LONG);
  // A live scenario is no file and keeps its empty name: the window's title goes on naming the live source, not
  // this export.
  if (!provider_->clock()->isLiveMode())
    api->setScenarioFileName(written.absoluteFilePath().toStdString());
  provider_->mruList()->addFile(written.absoluteFilePath());
}

void ExportExtension::showExportDirectoryDialog_()
{
  const int zip = getZipIndex_();
  if (zip < 0)
    return;
  const QString directory = kelQt::FileDialog::findDirectory(provider_->mainWindow(), QStringLiteral("Export To Directory"),
    QStringLiteral("LastExportDirectory"), QFileDialog::ShowDirsOnly);
  if (directory.isEmpty())
    return;
  if (exportDirectory_(zip, directory) != 0)
    return;
  const QString scenarioFile = QFileInfo(directoryScenarioFile(directory)).absoluteFilePath();
  provider_->pluginApi()->setScenarioFileName(scenarioFile.toStdString());
  provider_->mruList()->addFile(scenarioFile);
  lastExportDirectory_ = directory;
}

void ExportExtension::reexportDirectory_()
{
  if (lastExportDirectory_.isEmpty())
  {
    showExportDirectoryDialog_();
    return;
  }
  const int zip = getZipIndex_();
  if (zip < 0)
    return;
  exportDirectory_(zip, lastExportDirectory_);
}

int ExportExtension::exportDirectory_(int zipIndex, const QString& directory) const
{
  const PIServer::LoadErrorRecorder errors(provider_->pluginServer()->getConsole());
  const int result = provider_->fileExportDelegateManager()->saveFile(zipIndex, directory, ZADezuri::StringMap());
  if (result == 0)
    provider_->toast()->showText(tr("Successfully exported directory: %1").arg(directory), kelQt::Toast::DURATION_LONG);
  else
    showExportFailure_(result, directory, errors.reasons());
  return result;
}

void ExportExtension::showExportFailure_(int result, const QString& target, const QString& reasons) const
{
  QMessageBox::critical(provider_->mainWindow(), tr("Unable to Export File"),
    tr("File export failed.  Additional information may be available on the console.  Error code: %1").arg(result) +
      "\n\n" + tr("%1 was not written.").arg(target) + (reasons.isEmpty() ? QString() : "\n" + reasons));
}

} }
