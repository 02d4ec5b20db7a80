// The preferences tool's extension as the host loads it: its names, the rules
// engine it installs and the rule files it loads, its actions, the window it
// opens and the state it keeps between openings, the named service, and what
// it gives back at close.

#include <dlfcn.h>
#include <fstream>
#include <sstream>
#include <memory>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPluginLoader>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>
#include <gtest/gtest.h>
#include "pluginapi/PrefsSerialization.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/PrefRulesManager.h"
#include "kelData/PrefRule.h"
#include "pluginapi/EntityGuiInterface.h"
#include "pluginapi/Extension.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/WhatWasClicked.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/ServiceManager.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ExtensionHost.h"
#include "testing/MessageBoxAnswers.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"
#include "utils/qt/CommandLineArguments.h"
#include "utils/qt/CommandLineRegistration.h"

namespace
{

/// The host window with settings, a memory store and an action registry.
class PrefsHostWindow : public extensionTest::HostWindow
{
public:
  kelQt::SettingsModel* settings() const override { return &settings_; }
  kelData::DataStore* dataStore() const override { return &store_; }
  kelQt::ActionRegistry* actionRegistry() const override { return &registry_; }
  // Mutable because the const getters above hand out pointers that can be written through.
  mutable kelQt::SettingsModel settings_;
  mutable kelData::MemoryDataStore store_;
  mutable kelQt::ActionRegistry registry_{nullptr};
};

/// Command-line values of the rule option.
class RuleArguments : public UTILS::CommandLineArguments
{
public:
  explicit RuleArguments(QStringList rules) : rules_(std::move(rules)) {}
  bool isFlagSet(const QString&) const override { return false; }
  QString getParameter(const QString&) const override { return {}; }
  // Only "rule" has values; another option looks as if it was not given.
  QStringList getVector(const QString& name) const override { return name == "rule" ? rules_ : QStringList(); }
  QStringList commandLine() const override { return {}; }
  QStringList commandLineOptions() const override { return {}; }
  bool isArgumentRegistered(const QString& name) const override { return name == "rule"; }

private:
  QStringList rules_;
};

/// Records the registered options.
class RecordingRegistration : public UTILS::CommandLineRegistration
{
public:
  int registerFlag(const QString&, const QString&, const QString&) override { return 1; }
  int registerParameter(const QString&, const QString&, const QString&) override { return 1; }
  int registerVector(const QString& name, const QString&, const QString& group) override
  {
    // Keeps group and name together, so the test checks both with one string, "Options:rule".
    vectors.append(group + ":" + name);
    return 0;
  }
  QStringList commandLineOptions() const override { return {}; }
  QStringList vectors;
};

class PrefsToolExtensionTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Loads the library and makes its root object. The result is null when loading fails, and the
    // loader's error text then says why.
    object_ = loader_.instance();
    ASSERT_TRUE(object_) << loader_.errorString().toStdString();
    extension_ = qobject_cast<Orvane::Extensions::Extension*>(object_);
    ASSERT_TRUE(extension_);
    store().update(0.0);
    kelData::DataStore::Transaction txn;
    platform_ = store().addPlatform(&txn)->id();
    store().mutable_commonPrefs(platform_, &txn)->set_name("Ship 1");
    txn.commit();
    // Start-up looks for orvane.rul in this directory. With the scratch directory here, a test
    // sees only the rule files it wrote itself.
    environment_.set("ORVANE_HOME", scratch_.path());
  }

  // Unloading deletes the plugin's root object, so object_ and extension_ must not be used
  // afterwards.
  void TearDown() override { loader_.unload(); }

  kelData::MemoryDataStore& store() { return window_.store_; }

  std::string writeRules(const std::string& name, const std::string& text) const
  {
    const std::string path = scratch_.path() + "/" + name;
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // its path is returned.
    std::ofstream(path) << text;
    return path;
  }

  size_t ruleCount() const
  {
    std::vector<kelData::PrefRule*> rules;
    // Asks the services for the manager each time, so it counts the rules of whichever one is
    // installed at the moment, after Close too.
    services_.prefRulesManager()->listRules(&rules);
    return rules.size();
  }

  QAction* action(const QString& name) const
  {
    // Actions are found by their registered name. Null means that the extension has not registered
    // it.
    kelQt::Action* registered = window_.registry_.findAction(name);
    return registered ? registered->action() : nullptr;
  }

  /// The tool's window; found by class name, since the extension compiles in its own copy of the toolkit.
  QWidget* toolWindow() const
  {
    for (QWidget* widget : window_.findChildren<QWidget*>())
      if (widget->inherits("Orvane::PrefsTool::MainWindow"))
        return widget;
    return nullptr;
  }

  /// The host's menu for a click, filled by the popup-menu listeners.
  std::unique_ptr<QMenu> menuFor(Lintra::Extensions::WhatWasClicked clicked) const
  {
    // The caller owns the menu and its entries, and has to keep it as long as it uses one of the
    // actions. The window needs a manipulator first, which the menu tests set before StartUp so
    // that the extension can add its listeners to it.
    return std::unique_ptr<QMenu>(window_.manipulator_->newMenu(&clicked, nullptr));
  }

  /// The host's menu for a right click on the entity.
  std::unique_ptr<QMenu> entityMenu(uint64_t id) const
  {
    return menuFor({Lintra::Extensions::CLICKED_ENTITY,
      {{Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID, QVariant::fromValue<quint64>(id)}}});
  }

  /// The menu's entry with the text; null when it has none.
  static QAction* entry(const QMenu& menu, const QString& text)
  {
    for (QAction* action : menu.actions())
    {
      if (action->text() == text)
        return action;
    }
    return nullptr;
  }

  // The undo stack is a child of the extension's root object and not of the window, so it is found
  // by name even with no window open.
  QUndoStack* undoStack() const { return object_->findChild<QUndoStack*>("PrefsToolUndoStack"); }

  QPluginLoader loader_{QStringLiteral(PREFSEXT_LIBRARY)};
  QObject* object_ = nullptr;
  Orvane::Extensions::Extension* extension_ = nullptr;
  PrefsHostWindow window_;
  // Built on the address of window_, which is therefore declared before it and destroyed after it.
  mutable Orvane::Gui::ExtensionServices services_{&window_, false};
  kelTest::ScratchDirectory scratch_;
  kelTest::EnvironmentGuard environment_;
  kelData::ObjectId platform_ = 0;
};

TEST_F(PrefsToolExtensionTest, NamesItselfAndItsDependencies)
{
  EXPECT_EQ("orvaneid.ORVANE10.Extension.PrefsTool", loader_.metaData().value("IID").toString().toStdString());
  EXPECT_EQ("PrefsToolExtension", loader_.metaData().value("className").toString().toStdString());
  EXPECT_EQ("Prefs Tool", extension_->Name().toStdString());
  EXPECT_EQ(QStringList{"orvaneid.ORVANE10.PrefRulesManager"}, extension_->ProvidedDependencies());
  EXPECT_EQ(QStringList{"orvaneid.ORVANE10.PluginAdapter"}, extension_->RequiredDependencies());
  RecordingRegistration registration;
  extension_->ConfigureCommandLine(registration);
  // One option and nothing more is registered as a vector, so it can be given several times.
  EXPECT_EQ(QStringList{"Options:rule"}, registration.vectors);
}

TEST_F(PrefsToolExtensionTest, ExportsTheFunctionMapLookUpOfItsPluginServerCodeAnsweringNull)
{
  // RTLD_NOLOAD gives a handle only if the library is already loaded, so this can't bring in a
  // second one. It still adds a reference, which dlclose gives back; otherwise the library would
  // stay loaded after TearDown.
  void* module = dlopen(PREFSEXT_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(nullptr, module) << "loaded by the fixture";
  using GetFunctionMap = void* (*)();
  const auto getFunctionMap = reinterpret_cast<GetFunctionMap>(dlsym(module, "XPI_GetFunctionMap"));
  ASSERT_NE(nullptr, getFunctionMap);
  // The function must be exported, but it has no map to offer.
  EXPECT_EQ(nullptr, getFunctionMap());
  dlclose(module);
}

TEST_F(PrefsToolExtensionTest, StartUpLoadsTheHomeAndCommandLineRuleFilesInOrder)
{
  // One rule with a place for its name expression. Each file gets its own word there, by which its
  // rule is recognised in the output further down.
  const std::string line = "Version 4\nruleName=UseOverrideColor ruleValue=\"yes\"  nameExpression=\"%1\"  "
                           "entityType=P  categoryFilters=\"\"\n";
  // This file is not on the command line; start-up finds it through ORVANE_HOME.
  writeRules("orvane.rul", QString::fromStdString(line).arg("home").toStdString());
  const std::string first = writeRules("first.rul", QString::fromStdString(line).arg("first").toStdString());
  const std::string second = writeRules("second.rul", QString::fromStdString(line).arg("second").toStdString());
  services_.setCommandLineArguments(std::make_shared<RuleArguments>(QStringList{QString::fromStdString(first), QString::fromStdString(second)}));
  kelTest::NotifyCapture capture;
  extension_->StartUp(&services_);
  const std::string text = capture.text();
  // The messages differ slightly: "preferences rules file" for the home file, "preference rules
  // file" for those from the command line.
  const size_t home = text.find("Loading preferences rules file: " + scratch_.path() + "/orvane.rul");
  const size_t one = text.find("Loading preference rules file: " + first);
  const size_t two = text.find("Loading preference rules file: " + second);
  ASSERT_NE(std::string::npos, home) << text;
  EXPECT_LT(home, one);
  EXPECT_LT(one, two);
  // The rules, as the rules manager writes them, keep the files' order.
  std::ostringstream written;
  services_.prefRulesManager()->serializeRules(written);
  const std::string rules = written.str();
  const size_t homeRule = rules.find("\"home\"");
  ASSERT_NE(std::string::npos, homeRule) << rules;
  EXPECT_LT(homeRule, rules.find("\"first\""));
  EXPECT_LT(rules.find("\"first\""), rules.find("\"second\""));
  // find returns npos, the largest size_t, for a text that is missing. The comparison above would
  // therefore hold without a second rule, and this check makes sure there is one.
  EXPECT_NE(std::string::npos, rules.find("\"second\"")) << rules;

  extension_->Close();
  // Close takes the loaded rules away but leaves a manager that can still be asked.
  EXPECT_EQ(0u, ruleCount());
}

TEST_F(PrefsToolExtensionTest, CommandLineRuleFilesThatAreNotReadAreToldInABoxWithWhy)
{
  const std::string bad = writeRules("bad.rul", "\x7f\x01ELF garbage\n");
  // A file of bytes that are not text, whose first word the reader quotes.
  const std::string binary = writeRules("binary.rul", "\x7f" "ELF\x02\x01 \x03 \x04 \x05\n");
  // Never written, so opening it fails and the box gives the system's reason.
  const std::string missing = scratch_.path() + "/nosuch.rul";
  // A rule, a failed line and a rule: the file is read in part.
  const std::string part = writeRules("part.rul", "ruleName=TracksWidth ruleValue=\"2\" nameExpression=\".*\" "
    "entityType=P categoryFilters=\"\"\nruleName=TracksWidth\n");
  // The box lists the files in the order of these arguments.
  services_.setCommandLineArguments(std::make_shared<RuleArguments>(QStringList{QString::fromStdString(bad),
    QString::fromStdString(binary), QString::fromStdString(missing), QString::fromStdString(part)}));
  const kelTest::NotifyCapture capture;
  kelQtTest::MessageBoxAnswers answers;
  extension_->StartUp(&services_);
  EXPECT_EQ(answers.boxes,
    QStringList{QString::fromStdString("Problem Loading Rule File: " + bad + " did not load.\n"
                                       "Error parsing pref rule, found wrong number of tokens in rule\n"
                                       "Preference Rule error found on line: 1\n\n" +
                                       binary + " did not load.\n"
                                       "The file holds bytes that are not text.\n"
                                       "Preference Rule error found on line: 1\n\n" +
                                       missing + " did not load.\nNo such file or directory\n\n" +
                                       part + " loaded in part: the rules of its other lines are in force.\n"
                                       "Error parsing pref rule, found wrong number of tokens in rule\n"
                                       "Preference Rule error found on line: 2")});
  extension_->Close();
}

TEST_F(PrefsToolExtensionTest, WithoutRuleFilesTheRulesAreCleared)
{
  kelTest::NotifyCapture capture;
  extension_->StartUp(&services_);
  // The scratch directory holds no orvane.rul here. The message names the file by its variable and
  // not by the expanded path.
  EXPECT_NE(std::string::npos, capture.text().find("Not loading $(ORVANE_HOME)/orvane.rul"));
  EXPECT_EQ(0u, ruleCount());
  // Start-up installs the real rules manager, with or without a file to load.
  EXPECT_NE(nullptr, std::dynamic_pointer_cast<kelData::PrefRulesManager>(services_.prefRulesManager()));
  // The installed preference files write the store's platform (the host's stand-in refuses).
  std::ostringstream file;
  EXPECT_EQ(0, services_.prefsSerialization()->savePrefs(store(), file));
  EXPECT_FALSE(file.str().empty());
  extension_->Close();
}

TEST_F(PrefsToolExtensionTest, ActionsOpenTheWindowWhichKeepsItsStateBetweenOpenings)
{
  extension_->StartUp(&services_);
  QAction* show = action("Prefs Tool");
  ASSERT_NE(nullptr, show);
  EXPECT_EQ(QKeySequence(Qt::ALT + Qt::Key_S), show->shortcut());
  EXPECT_EQ(QKeySequence(Qt::ALT + Qt::Key_P), action("Preference Rules")->shortcut());
  ASSERT_NE(nullptr, action("Prefs Tool Undo"));
  ASSERT_NE(nullptr, action("Force All Rules"));
  ASSERT_NE(nullptr, action("Prefs Tool Filter Tab"));
  // Start-up registers the actions but does not make the window; the first action that needs it
  // does.
  EXPECT_EQ(nullptr, toolWindow());

  action("Prefs Tool Filter Tab")->trigger();
  QWidget* tool = toolWindow();
  ASSERT_NE(nullptr, tool);
  EXPECT_TRUE(tool->isVisible());
  // A setting changed by the user, which has to survive the window's deletion below.
  tool->findChild<QToolButton*>("recordButton")->setChecked(true);
  EXPECT_EQ(1, tool->findChild<QTabWidget*>("entityFilterTabWidget")->currentIndex());
  // Called by name through the meta-object, since the test has the window only as a QWidget.
  QMetaObject::invokeMethod(tool, "closedGui");
  // The window goes through a deferred delete, which waits for an event loop that the test does
  // not run. Sending these events by hand deletes it now; without this step toolWindow() would
  // still find it.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(nullptr, toolWindow());

  show->trigger();
  // This is a new window. The earlier pointer refers to the deleted one, so the window and its
  // children are looked up again.
  tool = toolWindow();
  ASSERT_NE(nullptr, tool);
  EXPECT_TRUE(tool->findChild<QToolButton*>("recordButton")->isChecked());
  // Opened as a plain "Prefs Tool..." the window goes back to the entity list.
  EXPECT_EQ(0, tool->findChild<QTabWidget*>("entityFilterTabWidget")->currentIndex());
  extension_->Close();
  // Close deletes the window at once; no pending events have to be sent first.
  EXPECT_EQ(nullptr, toolWindow());
}

TEST_F(PrefsToolExtensionTest, TheNamedServiceOpensTheWindowOnTheEntitiesUntilClose)
{
  PIServer::PluginServerQt server(ZADezuri::PI_APPLICATIONHOST_ORVANE10, nullptr, 0, 100, nullptr, nullptr, nullptr, 0,
    nullptr);
  // Set before StartUp, which registers the named service with this server.
  services_.setPluginServer(&server);
  kelTest::StreamCapture errors;
  extension_->StartUp(&services_);
  ZADezuri::BasicClient<PluginClient::Interfaces::EntityGuiInterface> client;
  // Binding works from here on, since the service exists only between StartUp and Close.
  server.serviceManager().bindToService(nullptr, PluginClient::Interfaces::PREFSTOOL_SERVICE_NAME, &client);
  ASSERT_TRUE(client.isValid());

  // Selecting while the window is closed only keeps the ids for the next opening.
  client.getInterface()->selectIds({platform_});
  EXPECT_EQ(nullptr, toolWindow());
  client.getInterface()->showGuiAndSelect({platform_});
  QWidget* tool = toolWindow();
  ASSERT_NE(nullptr, tool);
  EXPECT_TRUE(tool->isVisible());
  // The list is looked up inside the composite, because the window may hold other tree views.
  QTreeView* list = tool->findChild<QWidget*>("entityTreeComposite")->findChild<QTreeView*>();
  ASSERT_NE(nullptr, list);
  // One selected row: the platform was given twice, while closed and again on opening, and is
  // selected once.
  EXPECT_EQ(1, list->selectionModel()->selectedRows().size());

  extension_->Close();
  EXPECT_FALSE(client.isValid()) << "the service goes at close";
  // The client is no longer valid but is still bound by name, so it is released before the server
  // goes.
  server.serviceManager().unbindClient(PluginClient::Interfaces::PREFSTOOL_SERVICE_NAME, &client);
  // The server is a local of this test while services_ belongs to the fixture, so the pointer is
  // taken back before the server is destroyed.
  services_.setPluginServer(nullptr);
  EXPECT_EQ(std::string::npos, errors.text().find("Invalid Plug-in API")) << errors.text();
}

TEST_F(PrefsToolExtensionTest, TheSharedEntityFilterGoesBackToTheDataBrowserAtClose)
{
  kelQt::SettingsModel& settings = window_.settings_;
  // The data browser keeps its filter as a plain number. Start-up turns this 2 into a map under
  // another key, where the entity filter can be shared.
  settings.setValue("Data Browser/Private/Active Filter", QVariant(2));
  extension_->StartUp(&services_);
  EXPECT_EQ((QVariantMap{{"EntityStateFilter", 2}}), settings.value("Data Browser/Private/EntityFilterSetting").toMap());
  // Changes the shared filter while the extension runs, so the value written back at close must be
  // this 1 and not the 2 found at start.
  settings.setValue("Data Browser/Private/EntityFilterSetting", QVariantMap{{"EntityStateFilter", 1}});
  extension_->Close();
  EXPECT_EQ(QVariant(1), settings.value("Data Browser/Private/Active Filter"));
  // The map is removed, so the plain number is again the one place that holds the filter.
  EXPECT_FALSE(settings.value("Data Browser/Private/EntityFilterSetting").isValid());
}

TEST_F(PrefsToolExtensionTest, AnEntityMenuEntryOpensTheToolOnTheTabOfTheClickedType)
{
  kelData::DataStore::Transaction txn;
  kelData::BeamProperties* beam = store().addBeam(&txn);
  beam->set_hostid(platform_);
  kelData::LaserProperties* laser = store().addLaser(&txn);
  laser->set_hostid(platform_);
  // The ids are copied while the transaction is still open; the beam and laser pointers are not
  // used after the commit.
  const uint64_t beamId = beam->id();
  const uint64_t laserId = laser->id();
  txn.commit();
  // Must be in place before StartUp, when the extension adds its listeners to it.
  window_.manipulator_ = std::make_shared<Lintra::Extensions::ViewMenuPopupManipulator>();
  extension_->StartUp(&services_);
  struct Case
  {
    uint64_t id;
    QString typeEntry;
    QString tab;
  };
  // The menu's first entry names the clicked type. A laser has no tab of its own, so "Laser..."
  // leads to the Viewing tab.
  const Case cases[] = {{platform_, "Platform...", "Platform"}, {beamId, "Beam...", "Beam"}, {laserId, "Laser...", "Viewing"}};
  for (const Case& c : cases)
  {
    std::unique_ptr<QMenu> menu = entityMenu(c.id);
    QAction* preferences = entry(*menu, "Preferences");
    ASSERT_NE(nullptr, preferences);
    ASSERT_NE(nullptr, preferences->menu());
    EXPECT_FALSE(preferences->icon().isNull());
    QStringList entries;
    for (QAction* action : preferences->menu()->actions())
      entries.append(action->text());
    // Only the first entry depends on the type; the other three are the same for every case.
    EXPECT_EQ(QStringList({c.typeEntry, "Viewing...", "Label...", "Local Grid..."}), entries);
    preferences->menu()->actions().front()->trigger();
    // The test does not close the window between the cases, so from the second one on the click
    // has to switch the tab of a window that is already open.
    QWidget* tool = toolWindow();
    ASSERT_NE(nullptr, tool);
    auto* tabs = tool->findChild<QTabWidget*>("prefsTabWidget");
    EXPECT_EQ(c.tab, tabs->tabText(tabs->currentIndex())) << c.typeEntry.toStdString();
  }
  // The other entries open their common tab on the clicked entity.
  std::unique_ptr<QMenu> menu = entityMenu(beamId);
  // Entry 2 is "Label...", counting from 0 in the list checked above. It is used on a beam to show
  // that the entry does not lead to the clicked type's tab.
  entry(*menu, "Preferences")->menu()->actions().at(2)->trigger();
  auto* tabs = toolWindow()->findChild<QTabWidget*>("prefsTabWidget");
  EXPECT_EQ("Label", tabs->tabText(tabs->currentIndex()));
  extension_->Close();
}

TEST_F(PrefsToolExtensionTest, DrawOffHidesTheClickedEntityAndOneUndoShowsIt)
{
  window_.manipulator_ = std::make_shared<Lintra::Extensions::ViewMenuPopupManipulator>();
  extension_->StartUp(&services_);
  // Held until the end of the test, because the menu owns the "Draw Off" action that is triggered
  // twice.
  std::unique_ptr<QMenu> menu = entityMenu(platform_);
  QAction* drawOff = entry(*menu, "Draw Off");
  ASSERT_NE(nullptr, drawOff);
  // The item sits in the menu itself, after the sub-menu.
  EXPECT_LT(menu->actions().indexOf(entry(*menu, "Preferences")), menu->actions().indexOf(drawOff));
  drawOff->trigger();
  EXPECT_FALSE(store().commonPrefs(platform_, nullptr)->draw());
  // Hiding goes on the tool's undo stack, although the window was never opened.
  ASSERT_EQ(1, undoStack()->count());
  // The click is used up: the same item again changes nothing.
  drawOff->trigger();
  // The count alone shows that the second click did nothing: a command that was pushed again would
  // make it 2.
  EXPECT_EQ(1, undoStack()->count());
  undoStack()->undo();
  EXPECT_TRUE(store().commonPrefs(platform_, nullptr)->draw());
  extension_->Close();
}

// A new scenario forgets the state the window kept when it was closed.
TEST_F(PrefsToolExtensionTest, ANewScenarioForgetsTheClosedWindowsState)
{
  // Goes through the same steps as the test of the kept state, with a new scenario between closing
  // and opening again.
  extension_->StartUp(&services_);
  action("Prefs Tool")->trigger();
  ASSERT_NE(nullptr, toolWindow());
  toolWindow()->findChild<QToolButton*>("recordButton")->setChecked(true);
  QMetaObject::invokeMethod(toolWindow(), "closedGui");
  // The window must be gone before the signal is sent, so that the test is about the kept state
  // and not about an open window.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Sent through the services, as the host announces a new scenario. The extension drops what it
  // kept, so the record button starts unchecked.
  emit services_.extensionSignals()->scenarioCreated();
  action("Prefs Tool")->trigger();
  ASSERT_NE(nullptr, toolWindow());
  EXPECT_FALSE(toolWindow()->findChild<QToolButton*>("recordButton")->isChecked());
  extension_->Close();
}

TEST_F(PrefsToolExtensionTest, OnlyAClickedEntityGetsTheToolsEntriesAndNoneAfterClose)
{
  window_.manipulator_ = std::make_shared<Lintra::Extensions::ViewMenuPopupManipulator>();
  extension_->StartUp(&services_);
  const QVariant id = QVariant::fromValue<quint64>(platform_);
  // Three clicks that miss one condition each: an entity click without an id, an id on a click in
  // the scene, and a click on entities in a list. An entry needs both the entity type and the id.
  const Lintra::Extensions::WhatWasClicked others[] = {{Lintra::Extensions::CLICKED_ENTITY, {}},
    {Lintra::Extensions::CLICKED_SCENE, {{Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID, id}}},
    Lintra::Extensions::guiEntitiesClicked({platform_})};
  for (const Lintra::Extensions::WhatWasClicked& clicked : others)
    EXPECT_TRUE(menuFor(clicked)->actions().isEmpty()) << clicked.type.toStdString();
  // The two are the "Preferences" sub-menu and "Draw Off".
  EXPECT_EQ(2, entityMenu(platform_)->actions().size());
  extension_->Close();
  // The manipulator belongs to the host and lives on after Close, so the extension has to take its
  // listeners off it. A listener left behind would still fill this menu.
  EXPECT_TRUE(entityMenu(platform_)->actions().isEmpty());
}

}
