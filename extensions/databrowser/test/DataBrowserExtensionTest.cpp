#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMenuBar>
#include <QTabWidget>
#include <QPluginLoader>
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "kelData/MemoryDataStore.h"
#include "pluginapi/EntityGuiInterface.h"
#include "pluginapi/Extension.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/WhatWasClicked.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/ServiceManager.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/ExtensionHost.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchHome.h"

namespace
{

using Orvane::Dictionary::FieldDictionary;

/// The host window with settings, actions and a real memory store.
class ActionsHostWindow : public extensionTest::HostWindow
{
public:
  kelQt::SettingsModel* settings() const override { return &settings_; }
  kelData::DataStore* dataStore() const override { return &store_; }
  kelQt::ActionRegistry* actionRegistry() const override { return &registry_; }
  mutable kelQt::SettingsModel settings_;
  mutable kelData::MemoryDataStore store_;
  mutable kelQt::ActionRegistry registry_{this};
};

/// The staged extension, loaded as the host loads it, in the 3-D host's services.
class DataBrowserExtensionTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    object_ = loader_.instance();
    ASSERT_TRUE(object_) << loader_.errorString().toStdString();
    extension_ = qobject_cast<Orvane::Extensions::Extension*>(object_);
    ASSERT_TRUE(extension_);
  }

  void TearDown() override { loader_.unload(); }

  QPluginLoader loader_{QStringLiteral(BROWSEREXT_LIBRARY)};
  QObject* object_ = nullptr;
  Orvane::Extensions::Extension* extension_ = nullptr;
  ActionsHostWindow window_;
  /// Made before the server, which writes its plug-in registry there.
  kelTest::ScratchHome home_;
  // Declared before the services, which point at its named services once given it, so that it outlives them.
  PIServer::PluginServerQt server_{ZADezuri::PI_APPLICATIONHOST_ORVANE10, nullptr, 0, 100, nullptr, nullptr, nullptr, 0,
    nullptr};
  Orvane::Gui::ExtensionServices services_{&window_, false};
};

/// The started extension with the plug-in server's named services and two platforms in the store.
class StartedDataBrowserTest : public DataBrowserExtensionTest
{
protected:
  void SetUp() override
  {
    DataBrowserExtensionTest::SetUp();
    kelData::DataStore::Transaction txn;
    first_ = window_.store_.addPlatform(&txn)->id();
    second_ = window_.store_.addPlatform(&txn)->id();
    kelData::BeamProperties* beam = window_.store_.addBeam(&txn);
    beam->set_hostid(first_);
    beam_ = beam->id();
    txn.commit();
    window_.manipulator_ = std::make_shared<Lintra::Extensions::ViewMenuPopupManipulator>();
    services_.setPluginServer(&server_);
    extension_->StartUp(&services_);
    server_.serviceManager().bindToService(nullptr, PluginClient::Interfaces::DATABROWSER_SERVICE_NAME, &client_);
  }

  void TearDown() override
  {
    server_.serviceManager().unbindClient(PluginClient::Interfaces::DATABROWSER_SERVICE_NAME, &client_);
    extension_->Close();
    DataBrowserExtensionTest::TearDown();
  }

  /// The open dock window of the class; null when there is none.
  QDockWidget* window(const char* className) const
  {
    for (QDockWidget* dock : window_.findChildren<QDockWidget*>())
    {
      if (dock->inherits(className))
        return dock;
    }
    return nullptr;
  }

  QDockWidget* browser() const { return window("Orvane::DataBrowser::DataBrowser"); }

  QList<uint64_t> browserSelection() const
  {
    // The extension's entity list has the extension's own meta-object, so it is found by name.
    auto* list = static_cast<kelQt::EntityTreeComposite*>(browser()->findChild<QWidget*>("entityTreeComposite"));
    return list->selectedItems();
  }

  /// The action of the Tools menu with the text.
  QAction* toolsAction(const QString& text) const
  {
    for (QMenu* menu : window_.menuBar()->findChildren<QMenu*>())
    {
      if (menu->title() != "Tools")
        continue;
      for (QAction* action : menu->actions())
      {
        if (action->text() == text)
          return action;
      }
    }
    return nullptr;
  }

  /// Closes the browser as its close button does and lets the deferred deletion run.
  void closeBrowser()
  {
    browser()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  /// The host's menu for a click, filled by the listeners; the caller deletes it.
  std::unique_ptr<QMenu> menuFor(Lintra::Extensions::WhatWasClicked clicked) const
  {
    return std::unique_ptr<QMenu>(window_.manipulator_->newMenu(&clicked, nullptr));
  }

  /// The host's menu for a right click on the entity.
  std::unique_ptr<QMenu> entityMenu(uint64_t id) const
  {
    return menuFor({Lintra::Extensions::CLICKED_ENTITY,
      {{Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID, QVariant::fromValue<quint64>(id)}}});
  }

  /// The "Data Browser" sub-menu of the menu; null when it has none.
  static QMenu* browserSubMenu(const QMenu& menu)
  {
    for (QAction* action : menu.actions())
    {
      if (action->menu() != nullptr && action->text() == "Data Browser")
        return action->menu();
    }
    return nullptr;
  }

  static QStringList texts(const QMenu& menu)
  {
    QStringList entries;
    for (QAction* action : menu.actions())
      entries.append(action->text());
    return entries;
  }

  int browserTab() const { return browser()->findChild<QTabWidget*>("DataTabWidget")->currentIndex(); }

  ZADezuri::BasicClient<PluginClient::Interfaces::EntityGuiInterface> client_;
  uint64_t first_ = 0;
  uint64_t second_ = 0;
  uint64_t beam_ = 0;
};

TEST_F(DataBrowserExtensionTest, NamesItselfAndNeedsThePluginAdapter)
{
  EXPECT_EQ("orvaneid.ORVANE10.Extension.DataBrowser", loader_.metaData().value("IID").toString().toStdString());
  EXPECT_EQ("DataBrowserExtension", loader_.metaData().value("className").toString().toStdString());
  EXPECT_TRUE(object_->inherits("Orvane::DataBrowser::DataBrowserExtension"));
  EXPECT_EQ("Data Browser", extension_->Name().toStdString());
  EXPECT_EQ(QStringList{"orvaneid.ORVANE10.PluginAdapter"}, extension_->RequiredDependencies());
  EXPECT_TRUE(extension_->ProvidedDependencies().isEmpty());
}

TEST_F(DataBrowserExtensionTest, TheStartDeclaresTheUpdateTimer)
{
  extension_->StartUp(&services_);
  const QString key = QStringLiteral("Data Browser/Update Timeout");
  EXPECT_EQ(QVariant(500), window_.settings_.value(key));
  kelQt::Settings::MetaData metaData;
  ASSERT_EQ(0, window_.settings_.metaData(key, metaData));
  EXPECT_EQ(QVariant(250), metaData.minValue());
  EXPECT_EQ(QVariant(2000), metaData.maxValue());
  extension_->Close();
}

TEST_F(DataBrowserExtensionTest, TheExtensionsDictionaryIsItsOwn)
{
  // The dictionary of this program stays apart from the one the extension creates and destroys.
  FieldDictionary::create(&window_.store_);
  const FieldDictionary* ours = FieldDictionary::instance();
  extension_->StartUp(&services_);
  EXPECT_EQ(ours, FieldDictionary::instance());
  extension_->Close();
  ASSERT_EQ(ours, FieldDictionary::instance());
  EXPECT_FALSE(FieldDictionary::instance()->field("commonPrefs.name")->qualifiedFriendlyName().empty());
  FieldDictionary::destroy();
  // A second start after a close builds the extension's dictionary afresh.
  extension_->StartUp(&services_);
  EXPECT_EQ(nullptr, FieldDictionary::instance());
  extension_->Close();
}

TEST_F(StartedDataBrowserTest, TheToolsMenuOpensBothWindows)
{
  QAction* browserAction = toolsAction("Data Browser...");
  ASSERT_NE(nullptr, browserAction);
  EXPECT_EQ(QKeySequence(Qt::ALT + Qt::Key_D), browserAction->shortcut());
  QAction* scenarioAction = toolsAction("Scenario Data...");
  ASSERT_NE(nullptr, scenarioAction);
  EXPECT_EQ(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_G), scenarioAction->shortcut());
  EXPECT_EQ(nullptr, browser());
  browserAction->trigger();
  scenarioAction->trigger();
  ASSERT_NE(nullptr, browser());
  EXPECT_TRUE(browser()->isVisible());
  ASSERT_NE(nullptr, window("Orvane::DataBrowser::ScenarioData"));
  closeBrowser();
  EXPECT_EQ(nullptr, browser());
}

TEST_F(StartedDataBrowserTest, TheNamedServiceOpensTheBrowserAndItsSelectionIsKeptUntilANewScenario)
{
  ASSERT_TRUE(client_.isValid());
  client_.getInterface()->showGuiAndSelect({second_});
  ASSERT_NE(nullptr, browser());
  EXPECT_EQ(QList<uint64_t>{second_}, browserSelection());

  // The selection at closing is shown again at the next opening.
  closeBrowser();
  toolsAction("Data Browser...")->trigger();
  EXPECT_EQ(QList<uint64_t>{second_}, browserSelection());

  // A selection made while closed is remembered; a new scenario forgets it.
  closeBrowser();
  client_.getInterface()->selectIds({first_});
  toolsAction("Data Browser...")->trigger();
  EXPECT_EQ(QList<uint64_t>{first_}, browserSelection());
  closeBrowser();
  emit services_.extensionSignals()->scenarioCreated();
  toolsAction("Data Browser...")->trigger();
  EXPECT_TRUE(browserSelection().isEmpty());
}

TEST_F(StartedDataBrowserTest, TheEntityMenuNamesTheClickedTypeAndIsMissingForOtherClicks)
{
  using Lintra::Extensions::WhatWasClicked;
  const QVariant secondId = QVariant::fromValue<quint64>(second_);
  struct Case
  {
    WhatWasClicked clicked;
    QStringList entries;
  };
  const Case cases[] = {
    {{Lintra::Extensions::CLICKED_ENTITY, {{Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID, secondId}}},
      {"Platform Data...", "Category Data...", "Generic Data...", "Data Table..."}},
    {{Lintra::Extensions::CLICKED_ENTITY, {{Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID, QVariant::fromValue<quint64>(beam_)}}},
      {"Beam Data...", "Category Data...", "Generic Data...", "Data Table..."}},
    {{Lintra::Extensions::CLICKED_ENTITY, {}}, {}},
    {{Lintra::Extensions::CLICKED_SCENE, {{Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID, secondId}}}, {}},
    {Lintra::Extensions::guiEntitiesClicked({second_}), {}},
  };
  for (const Case& c : cases)
  {
    // The four entries are one set of actions, renamed for each menu.
    std::unique_ptr<QMenu> menu = menuFor(c.clicked);
    QMenu* subMenu = browserSubMenu(*menu);
    EXPECT_EQ(!c.entries.isEmpty(), subMenu != nullptr) << c.clicked.type.toStdString();
    if (subMenu == nullptr)
      continue;
    EXPECT_EQ(c.entries, texts(*subMenu));
    EXPECT_FALSE(subMenu->icon().isNull());
  }
}

TEST_F(StartedDataBrowserTest, AnEntityMenuEntryOpensItsTabWithTheClickedEntityAndKeepsTheRememberedSelection)
{
  client_.getInterface()->selectIds({first_});
  const QStringList entries = {"Platform Data...", "Category Data...", "Generic Data...", "Data Table..."};
  for (int tab = 0; tab < entries.size(); ++tab)
  {
    std::unique_ptr<QMenu> menu = entityMenu(second_);
    QMenu* subMenu = browserSubMenu(*menu);
    ASSERT_NE(nullptr, subMenu);
    subMenu->actions().at(tab)->trigger();
    ASSERT_NE(nullptr, browser());
    EXPECT_EQ(QList<uint64_t>{second_}, browserSelection()) << tab;
    EXPECT_EQ(tab, browserTab());
  }
  // The menu action applies the remembered selection, which the entries left as it was.
  toolsAction("Data Browser...")->trigger();
  EXPECT_EQ(QList<uint64_t>{first_}, browserSelection());

  // A later menu for something else forgets the clicked entity: its entries then select nothing.
  std::unique_ptr<QMenu> menu = entityMenu(second_);
  QAction* genericData = browserSubMenu(*menu)->actions().at(2);
  menuFor({Lintra::Extensions::CLICKED_SCENE, {}});
  genericData->trigger();
  EXPECT_TRUE(browserSelection().isEmpty());
}

TEST_F(StartedDataBrowserTest, ClosingWithdrawsTheServiceAndTheWindows)
{
  client_.getInterface()->showGuiAndSelect({first_});
  extension_->Close();
  EXPECT_FALSE(client_.isValid());
  EXPECT_EQ(nullptr, browser());
  EXPECT_EQ(nullptr, browserSubMenu(*entityMenu(first_)));
  // The fixture closes once more; a second close finds nothing to withdraw.
}

}
