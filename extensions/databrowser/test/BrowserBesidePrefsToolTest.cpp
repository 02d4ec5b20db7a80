// The data browser and the preferences tool loaded side by side, as the host loads them: each
// holds its own field dictionary and field groups, so closing the browser leaves the tool's
// trees and edits working.

#include <memory>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMenu>
#include <QPluginLoader>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <gtest/gtest.h>
#include "kelData/MemoryDataStore.h"
#include "pluginapi/Extension.h"
#include "pluginapi/WhatWasClicked.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/ExtensionHost.h"
#include "testing/QtTestApplication.h"

namespace
{

/// The host window with settings, actions, a real memory store and the host's right-click menus.
class TwoToolsHostWindow : public extensionTest::HostWindow
{
public:
  TwoToolsHostWindow() { manipulator_ = std::make_shared<Lintra::Extensions::ViewMenuPopupManipulator>(); }
  kelQt::SettingsModel* settings() const override { return &settings_; }
  kelData::DataStore* dataStore() const override { return &store_; }
  kelQt::ActionRegistry* actionRegistry() const override { return &registry_; }
  mutable kelQt::SettingsModel settings_;
  mutable kelData::MemoryDataStore store_;
  mutable kelQt::ActionRegistry registry_{this};
};

/// One staged extension library, loaded and started as the host does.
class LoadedExtension
{
public:
  explicit LoadedExtension(const char* library) : loader_(QString::fromUtf8(library)) {}

  /// Loads and starts the extension; false with the loader's error when it cannot be loaded.
  bool start(Orvane::Extensions::ServiceProvider& services)
  {
    object_ = loader_.instance();
    extension_ = qobject_cast<Orvane::Extensions::Extension*>(object_);
    if (extension_ == nullptr)
      return false;
    extension_->StartUp(&services);
    return true;
  }

  /// Closes the extension and unloads its library.
  void close()
  {
    if (extension_ == nullptr)
      return;
    extension_->Close();
    extension_ = nullptr;
    loader_.unload();
  }

  QString error() const { return loader_.errorString(); }
  QObject* object() const { return object_; }

private:
  QPluginLoader loader_;
  QObject* object_ = nullptr;
  Orvane::Extensions::Extension* extension_ = nullptr;
};

class BrowserBesidePrefsToolTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    window_.store_.update(0.0);
    kelData::DataStore::Transaction txn;
    platform_ = window_.store_.addPlatform(&txn)->id();
    window_.store_.mutable_commonPrefs(platform_, &txn)->set_name("Freighter \u00c5sa");
    txn.commit();
    ASSERT_TRUE(prefsTool_.start(services_)) << prefsTool_.error().toStdString();
    ASSERT_TRUE(browser_.start(services_)) << browser_.error().toStdString();
  }

  void TearDown() override
  {
    browser_.close();
    prefsTool_.close();
  }

  /// Chooses the entry of the sub-menu in the host's right-click menu of the platform.
  void chooseFromEntityMenu(const QString& subMenuTitle, int entry) const
  {
    Lintra::Extensions::WhatWasClicked clicked{Lintra::Extensions::CLICKED_ENTITY,
      {{Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID, QVariant::fromValue<quint64>(platform_)}}};
    std::unique_ptr<QMenu> menu(window_.manipulator_->newMenu(&clicked, nullptr));
    for (QAction* action : menu->actions())
    {
      if (action->menu() != nullptr && action->text() == subMenuTitle)
      {
        action->menu()->actions().at(entry)->trigger();
        return;
      }
    }
    ADD_FAILURE() << "no sub-menu " << subMenuTitle.toStdString();
  }

  /// The open window whose class has the name; the extensions' classes are their own, so found by name.
  QWidget* window(const char* className) const
  {
    for (QWidget* widget : window_.findChildren<QWidget*>())
    {
      if (widget->inherits(className))
        return widget;
    }
    return nullptr;
  }

  /// The preference tree of the tool's current tab.
  QTreeWidget* currentPrefsTree() const
  {
    QWidget* tool = window("Orvane::PrefsTool::MainWindow");
    if (tool == nullptr)
      return nullptr;
    QWidget* page = tool->findChild<QTabWidget*>("prefsTabWidget")->currentWidget();
    return page ? page->findChild<QTreeWidget*>() : nullptr;
  }

  double trackLineWidth() const
  {
    kelData::DataStore::Transaction txn;
    return window_.store_.platformPrefs(platform_, &txn)->trackprefs().linewidth();
  }

  TwoToolsHostWindow window_;
  Orvane::Gui::ExtensionServices services_{&window_, false};
  LoadedExtension prefsTool_{PREFSEXT_LIBRARY};
  LoadedExtension browser_{BROWSEREXT_LIBRARY};
  uint64_t platform_ = 0;
};

TEST_F(BrowserBesidePrefsToolTest, ClosingTheBrowserLeavesThePrefsToolEditing)
{
  chooseFromEntityMenu("Data Browser", 0);
  auto* browserWindow = qobject_cast<QDockWidget*>(window("Orvane::DataBrowser::DataBrowser"));
  ASSERT_NE(nullptr, browserWindow);
  EXPECT_TRUE(browserWindow->isVisible());
  chooseFromEntityMenu("Preferences", 0);
  ASSERT_NE(nullptr, currentPrefsTree());

  // The browser goes first, dictionary, field groups, library and all.
  browser_.close();
  EXPECT_EQ(nullptr, window("Orvane::DataBrowser::DataBrowser"));

  // The tool's tree still names its fields and takes an edit, which one undo takes back.
  QTreeWidget* tree = currentPrefsTree();
  ASSERT_NE(nullptr, tree);
  const QList<QTreeWidgetItem*> found = tree->findItems("Track Line Width", Qt::MatchExactly | Qt::MatchRecursive, 0);
  ASSERT_EQ(1, found.size());
  const double before = trackLineWidth();
  tree->setCurrentItem(found.front(), 1);
  tree->editItem(found.front(), 1);
  auto* editor = tree->viewport()->findChild<QSpinBox*>();
  ASSERT_NE(nullptr, editor);
  editor->setValue(static_cast<int>(before) + 3);
  EXPECT_EQ(before + 3.0, trackLineWidth());
  auto* undoStack = prefsTool_.object()->findChild<QUndoStack*>("PrefsToolUndoStack");
  ASSERT_NE(nullptr, undoStack);
  ASSERT_EQ(1, undoStack->count());
  undoStack->undo();
  EXPECT_EQ(before, trackLineWidth());

  // The tool's window opens again, its trees built from its own dictionary.
  window("Orvane::PrefsTool::MainWindow")->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  chooseFromEntityMenu("Preferences", 0);
  ASSERT_NE(nullptr, currentPrefsTree());
  EXPECT_EQ(1, currentPrefsTree()->findItems("Track Line Width", Qt::MatchExactly | Qt::MatchRecursive, 0).size());
}

}
