#include <map>
#include <optional>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include "pluginapi/BaseProvider.h"
#include "pluginapi/FileLoadTelling.h"
#include "core/text/RegularFile.h"
#include "core/time/Clock.h"
#include "extensions/export/ExportExtension.h"
#include "extensions/export/FileDialog.h"
#include "kelNotify/Notify.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/FileExtensionQuery.h"
#include "pluginserver/qthost/FileLoadTeller.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/widgets/MruList.h"
#include "qttoolkit/widgets/Toast.h"
#include "utils/qt/ScopedOverrideCursor.h"

namespace Orvane { namespace Export {

void ExportExtension::showOpenDialog_()
{
  loadFile_(showFileOptions_, false);
}

void ExportExtension::showAppendDialog_()
{
  loadFile_(showFileOptions_, true);
}

void ExportExtension::loadFile_(bool showOptions, bool append)
{
  // The actions stay with the main window after Close, which forgets the host's services.
  if (!provider_)
    return;
  const PIServer::FileExtensionQuery query(provider_->pluginServer());
  const QString filterList = QString::fromStdString(query.extensionList(append));
  if (filterList.isEmpty())
  {
    QMessageBox::critical(provider_->mainWindow(), tr("Unable to Open File"), tr("No File Readers available."));
    enableDisableSave_();
    return;
  }

  FileDialog dialog(provider_->mainWindow(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, false, true);
  if (append)
    dialog.setWindowTitle(tr("Append"));
  dialog.setDirectory(QStringLiteral("$(ORVANE_DIR)/demos"));
  const PIServer::FileExportDelegateManager* delegates = provider_->fileOpenDelegateManager();
  // The dialog's filter positions and the open delegates' filter indices of the same texts.
  std::map<int, int> delegateOfFilter;
  const QStringList filters = filterList.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  dialog.addFilter(filters.front(), nullptr);
  for (int position = 1; position < filters.size(); ++position)
  {
    QWidget* editor = nullptr;
    for (int index = 0; delegates && index < delegates->numFilters(); ++index)
      if (delegates->filterText(index) == filters[position])
      {
        delegateOfFilter[position] = index;
        editor = delegates->createEditor(index, dialog.configurationStackedWidget());
        break;
      }
    dialog.addFilter(filters[position], editor);
  }
  dialog.addFilter(QStringLiteral("All files (*)"), nullptr);
  kelQt::Settings& settings = *provider_->settings();
  dialog.restoreState(settings.value(STATE_OPEN_SETTINGS_KEY).toByteArray());
  // A typed name of no file is told, the dialog left open: among several, Qt's dialog would drop it without a word.
  dialog.setAcceptCheck([this, &dialog] {
    for (const QString& name : dialog.typedFiles())
      if (!QFileInfo::exists(dialog.typedFilePath(name)))
      {
        const QString missing = tr("%1: no such file").arg(name);
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << missing.toStdString() << std::endl;
        QMessageBox::warning(provider_->mainWindow(), tr("Unable to Open File"), missing);
        return false;
      }
    return true;
  });
  if (dialog.exec() != QDialog::Accepted)
    return;
  settings.setValue(STATE_OPEN_SETTINGS_KEY, dialog.saveState());
  provider_->pluginApi()->clockStop();

  QStringList files = dialog.selectedFiles();
  if (files.isEmpty())
    return;
  files.sort(Qt::CaseSensitive);
  const QString suffix = QFileInfo(files.front()).suffix();
  for (const QString& file : files)
    if (QFileInfo(file).suffix() != suffix)
    {
      QMessageBox::critical(provider_->mainWindow(), tr("Unable to Open Files"), tr("All files must have the same extension."));
      return;
    }

  // The readers open the files themselves; what is no regular file (a FIFO would hold the window until
  // something wrote to it) is refused here, before any reader is asked.
  for (const QString& file : files)
  {
    const kelCore::RegularFileStream stream(QFile::encodeName(file).toStdString());
    if (!stream.is_open())
    {
      const std::string refusal = kelCore::cannotRead(file.toStdString(), stream.error());
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << refusal << std::endl;
      QMessageBox::critical(provider_->mainWindow(), tr("Unable to Open File"), QString::fromStdString(refusal));
      return;
    }
  }

  const auto delegate = delegateOfFilter.find(dialog.selectedOptionsWidgetIndex());
  if (delegate != delegateOfFilter.end() && delegate->second >= 0)
    openThroughDelegate_(delegate->second, dialog.selectedOptionsWidget(), dialog.configurationStackedWidget(), files,
      showOptions, append);
  else
    openThroughPluginServer_(files);
}

void ExportExtension::openThroughDelegate_(int delegateIndex, QWidget* optionsWidget, QWidget* optionsStack,
  const QStringList& files, bool showOptions, bool append)
{
  if (optionsWidget && showOptions)
  {
    QDialog options(provider_->mainWindow());
    options.setWindowTitle(tr("File Options"));
    options.setWindowFlags(options.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(&options);
    layout->addWidget(new QLabel(tr("Loading: ") + QFileInfo(files.front()).fileName() +
      (files.size() > 1 ? QStringLiteral("...") : QString())));
    layout->addWidget(optionsWidget);
    optionsWidget->setVisible(true);
    auto* dontShowAgain = new QCheckBox(tr("Don't show this again"));
    layout->addWidget(dontShowAgain);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, &options, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &options, &QDialog::reject);
    layout->addWidget(buttons);
    const int answer = options.exec();
    // The options widget belongs to the file dialog's options stack, which destroys it.
    layout->removeWidget(optionsWidget);
    if (auto* stack = qobject_cast<QStackedWidget*>(optionsStack))
      stack->addWidget(optionsWidget);
    else
      optionsWidget->setParent(optionsStack);
    showFileOptions_ = !dontShowAgain->isChecked();
    if (answer != QDialog::Accepted)
      return;
  }

  const UTILS::ScopedOverrideCursor waitCursor(Qt::WaitCursor, nullptr);
  QApplication::processEvents();
  // The files are opened one at a time, each with the user's options, so that the box of a file that fails gives
  // what its delegate said of it alone. The files after the first are appended to it, as one batch would be. The
  // first that fails or is cancelled ends the open.
  PIServer::FileLoadTeller teller(provider_->pluginServer()->getConsole(), static_cast<int>(files.size()), append);
  int result = 0;
  for (const QString& file : files)
  {
    result = teller.open(file, [&] {
      return provider_->fileOpenDelegateManager()->processFiles(delegateIndex, optionsWidget, {file}, nullptr,
        append || !teller.opened().isEmpty());
    });
    if (result != 0)
      break;
  }
  if (const std::optional<ZADezuri::FileLoadTelling> told = teller.told())
  {
    if (told->shape == ZADezuri::FileLoadTelling::BOX)
      QMessageBox::critical(provider_->mainWindow(), QString::fromStdString(told->title),
        QString::fromStdString(told->text));
    else
      provider_->toast()->showText(QString::fromStdString(told->text), kelQt::Toast::DURATION_LONG);
  }
  if (result != 0)
    return;
  for (const QString& file : teller.opened())
    provider_->mruList()->addFile(QFileInfo(file).absoluteFilePath());
  if (!append)
    moveClockToEnd_();
}

void ExportExtension::openThroughPluginServer_(const QStringList& files)
{
  const UTILS::ScopedOverrideCursor waitCursor(Qt::WaitCursor, nullptr);
  QApplication::processEvents();
  const QString& file = files.front();
  // This route opens one file: the user hears which of the selected ones were left.
  if (files.size() > 1)
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Only the first of the selected files was opened; not opened: "
                                              << files.mid(1).join(QStringLiteral(", ")).toStdString() << std::endl;
  const PIServer::FileExtensionQuery query(provider_->pluginServer());
  provider_->pluginServer()->openLocation(query.dataForExtension(QFileInfo(file).suffix().toStdString()),
    file.toStdString(), 0, DOVeri::PI_NETWORK_PROTOCOL_MULTICAST);
  provider_->mruList()->addFile(QFileInfo(file).absoluteFilePath());
  moveClockToEnd_();
}

void ExportExtension::moveClockToEnd_() const
{
  if (plottingHost_)
    provider_->clock()->setTime(provider_->clock()->endTime());
}

} }
