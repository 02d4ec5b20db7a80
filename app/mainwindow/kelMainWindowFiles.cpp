// The files the user opens through the main window: from the recent files, by dropping them on the
// window, and the boxes that tell of a file that did not load.

#include "app/mainwindow/kelMainWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include "app/mainwindow/AttachedPluginServerApi.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/WindowCommands.h"
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "pluginapi/FileLoadTelling.h"
#include "pluginserver/qthost/LoadErrorRecorder.h"
#include "pluginserver/qthost/PluginDragAndDrop.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/BoundStringListSetting.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/settings/SettingsWriteFailure.h"
#include "qttoolkit/widgets/MruList.h"
#include "qttoolkit/widgets/Toast.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;
namespace keys = MainWindowSettings;

void kelMainWindow::initRecentFileList_()
{
  recentFilesSetting_ = std::make_unique<kelQt::BoundStringListSetting>(nullptr, *settings_, keys::MOST_RECENTLY_USED,
    Settings::MetaData(Settings::STRING_LIST, QStringList(), QString(), Settings::PRIVATE));
  const QList<QAction*> entries = mru_->actions();
  for (int i = 0; i < entries.size(); ++i)
    commands_->registry().registerAction("File", QString("Open Recent File %1").arg(i + 1), entries[i]);
  commands_->registry().registerAction("File", "Clear Recent Files", mru_->clearAction());
  mru_->setFiles(recentFilesSetting_->value());
  connect(mru_.get(), &kelQt::MruList::fileSelected, this, &kelMainWindow::openFile);
  connect(mru_.get(), &kelQt::MruList::mruListChanged, this, [this](const QStringList& files) {
    recentFilesSetting_->setValue(files);
    // Saved at once, as the other remembered settings are: a program that is killed never saves the rest.
    kelQt::saveValueOrWarn(*settings_, keys::MOST_RECENTLY_USED);
  });
  connect(recentFilesSetting_.get(), &kelQt::BoundStringListSetting::valueChanged, mru_.get(), &kelQt::MruList::setFiles);
}

void kelMainWindow::openFile(const QString& filename)
{
  openFile_(filename, 1);
}

void kelMainWindow::openCommandLineFile(const QString& filename, int count)
{
  openFile_(filename, count);
}

void kelMainWindow::openFile_(const QString& filename, int count)
{
  // The plug-ins read every file: without their server (plug-ins disabled) nothing can open it.
  if (!pluginServer_)
  {
    refuseFile_(false, tr("%1 is not opened: plug-ins are disabled (\"noplugins\"), and the plug-ins read the files.")
      .arg(filename));
    return;
  }
  if (QFileInfo(filename).isDir())
  {
    refuseFile_(true, tr("%1 is a folder; name a file in it to open.").arg(filename));
    return;
  }
  // The plug-in reads the file itself: opening it here only shows that it can be read, and refuses at once
  // what is no regular file (a FIFO would hold the window until something wrote to it). A file that cannot
  // be read is refused for that, whatever its suffix.
  const kelCore::RegularFileStream file(QFile::encodeName(filename).toStdString());
  if (!file.is_open())
  {
    mru_->removeFile(filename);
    refuseFile_(false, QString::fromStdString(kelCore::cannotRead(filename.toStdString(), file.error())));
    return;
  }
  // A suffix that only an open delegate takes (the media files among them) goes to the server too, which
  // hands the file to the delegate.
  const QString suffix = QFileInfo(filename).suffix();
  PluginClientData* plugin = pluginServer_->pluginForSuffix(suffix);
  if (!plugin && !pluginServer_->hasOpenDelegateForSuffix(suffix))
  {
    refuseFile_(true, tr("Unrecognized file type for %1").arg(filename));
    return;
  }
  mru_->addFile(filename);
  pluginServer_->openFile(plugin, filename, count);
}

void kelMainWindow::refuseFile_(bool critical, const QString& text)
{
  // Told where every failed open is told, so that the console and the log keep it after the box is gone. Their rows
  // name the severity, which a critical box writes before the text.
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << text.toStdString() << "\n";
  if (critical)
    messageBoxes_->critical(this, tr("Open File"), tr("ERROR: %1").arg(text));
  else
    messageBoxes_->warning(this, tr("Open File"), text);
}

void kelMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
  if (event && pluginServer_ && dragAndDrop_ && dragAndDrop_->canAccept(*event))
    event->acceptProposedAction();
  QMainWindow::dragEnterEvent(event);
}

void kelMainWindow::dropEvent(QDropEvent* event)
{
  if (event && pluginServer_ && dragAndDrop_)
  {
    // A drop that opens nothing is told as File > Open tells a file that did not load: the dropped files, and
    // why, in the words of what refused them, recorded while the drop was opened.
    const PIServer::LoadErrorRecorder errors(pluginServer_->qtServer()->getConsole());
    QStringList loaded;
    if (dragAndDrop_->processDrop(*event, loaded) != 0)
    {
      QStringList dropped;
      if (event->mimeData())
      {
        for (const QUrl& url : event->mimeData()->urls())
          dropped.append(url.toDisplayString(QUrl::PreferLocalFile));
      }
      const std::string files = dropped.join(QStringLiteral(", ")).toStdString();
      const ZADezuri::FileLoadTelling told = ZADezuri::FileLoadTelling::didNotLoad(files, errors.reasons().toStdString());
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << files << " did not load.\n";
      reportFailedLoad_(QString::fromStdString(told.text));
    }
    else
    {
      for (const QString& path : loaded)
        mru_->addFile(path);
    }
  }
  QMainWindow::dropEvent(event);
}

void kelMainWindow::reportFailedLoad_(const QString& message)
{
  messageBoxes_->warning(this, tr("Problem Loading File"), message);
}

void kelMainWindow::announceLoad_(const QString& title, const QString& text, bool boxWithoutView)
{
  if (const std::shared_ptr<kelQt::Toast> shown = toast())
    shown->showText(text, kelQt::Toast::DURATION_LONG);
  else if (boxWithoutView)
    messageBoxes_->warning(this, title, text);
}

} }
