#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <osgDB/Registry>
#include <osgEarth/Registry>
#include "core/time/ClockImpl.h"
#include "extensions/mapeditor/LayerManagerAddWms.h"
#include "kelVis/Viewer.h"
#include "pluginserver/qthost/PluginDragAndDrop.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FileDialogApi.h"
#include "testing/ExtensionHost.h"
#include "testing/MessageBoxAnswers.h"
#include "testing/ScratchDirectory.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace mapEditorTest {

/// A host window with settings, an action registry, a clock, drop handlers, a tool bar and a status bar to fill.
class MapHostWindow : public extensionTest::HostWindow
{
public:
  MapHostWindow()
  {
    toolBar_.setLayout(new QHBoxLayout);
    statusBar_.setLayout(new QHBoxLayout);
  }
  kelQt::SettingsModel* settings() const override { return &settings_; }
  kelQt::ActionRegistry* actionRegistry() const override { return &registry_; }
  QWidget* toolbar() const override { return &toolBar_; }
  QWidget* statusBarButtons() const override { return &statusBar_; }
  kelVis::Viewer* viewer() const override { return viewer_.get(); }
  kelCore::Clock* clock() const override { return &clock_; }
  PIServer::PluginDragAndDrop* dragAndDrop() const override { return &drops_; }

  mutable kelQt::SettingsModel settings_;
  mutable kelCore::ClockImpl clock_;
  mutable PIServer::PluginDragAndDrop drops_;
  mutable kelQt::ActionRegistry registry_{this};
  mutable QWidget toolBar_;
  mutable QWidget statusBar_;
  osg::ref_ptr<kelVis::Viewer> viewer_;
};

/// The map library's registry, fresh for each test, with the build's plug-in folder, from which map
/// nodes load the terrain engine plug-in.
class MapLibrary
{
public:
  MapLibrary()
  {
    osgEarth::Registry::instance(true);
    osgDB::FilePathList& paths = osgDB::Registry::instance()->getLibraryFilePathList();
    if (std::find(paths.begin(), paths.end(), ORVANE_BUILD_DIR "/lib") == paths.end())
      paths.push_front(ORVANE_BUILD_DIR "/lib");
  }
  ~MapLibrary() { osgEarth::Registry::instance(true); }
};

/// Keeps the application's own settings (the file dialogs' folders, the dialogs' histories) in a
/// scratch folder, so that a test neither reads nor changes the user's.
class ScratchUserSettings
{
public:
  ScratchUserSettings()
  {
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, QString::fromStdString(directory_.path()));
  }

private:
  kelTest::ScratchDirectory directory_;
};

using MessageBoxAnswers = kelQtTest::MessageBoxAnswers;

/// Answers the add-server dialog each time it runs while this lives: types the address and presses OK,
/// or presses Cancel when the address is none; a dialog still open after its OK (its address refused)
/// is cancelled. Keeps the parent of each dialog answered.
class AddServerAnswers
{
public:
  explicit AddServerAnswers(std::optional<QString> address) : address_(std::move(address))
  {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<Orvane::MapEditor::LayerManagerAddWms*>(QApplication::activeModalWidget());
      if (!dialog)
        return;
      const bool refused = dialog == answered_;
      if (!refused)
      {
        parents << dialog->parentWidget();
        answered_ = dialog;
        if (address_)
          dialog->findChild<QLineEdit*>("userDefineLineEdit")->setText(*address_);
      }
      dialog->findChild<QDialogButtonBox*>("buttonBox")
        ->button(address_ && !refused ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
        ->click();
    });
    timer_.start(0);
  }

  /// The parent of each dialog answered, in order.
  QList<QWidget*> parents;

private:
  std::optional<QString> address_;
  QPointer<Orvane::MapEditor::LayerManagerAddWms> answered_;
  QTimer timer_;
};

/// Open dialogs that pick preset files and keep the captions and filters asked with.
class PickedFiles : public kelQt::FileDialogApi
{
public:
  QString getSaveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter, QString*,
    QFileDialog::Options) override
  {
    asked(caption, filter, dir);
    return files.value(0);
  }
  QString getOpenFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter, QString*,
    QFileDialog::Options) override
  {
    asked(caption, filter, dir);
    return files.value(0);
  }
  QStringList getOpenFileNames(QWidget*, const QString& caption, const QString& dir, const QString& filter, QString*,
    QFileDialog::Options) override
  {
    asked(caption, filter, dir);
    return files;
  }
  QString getExistingDirectory(QWidget*, const QString& caption, const QString& dir, QFileDialog::Options) override
  {
    asked(caption, QString(), dir);
    return files.value(0);
  }

  /// What the dialogs answer; none is a cancel.
  QStringList files;
  /// "<caption>|<filter>" of each dialog asked for.
  QStringList captions;
  /// Where each dialog asked for starts.
  QStringList starts;

private:
  void asked(const QString& caption, const QString& filter, const QString& dir)
  {
    captions << caption + "|" + filter;
    starts << dir;
  }
};

/// Puts the picked files in place of the file dialogs for its lifetime.
class ScopedPickedFiles
{
public:
  ScopedPickedFiles() : picked_(std::make_shared<PickedFiles>()) { kelQt::FileDialog::setDialogApi(picked_); }
  ~ScopedPickedFiles() { kelQt::FileDialog::setDialogApi(nullptr); }
  PickedFiles& operator*() const { return *picked_; }
  PickedFiles* operator->() const { return picked_.get(); }

private:
  std::shared_ptr<PickedFiles> picked_;
};

}
