/*
 * Tests the action and hot-key calls of the host against a real registry and action manager. The
 * fixture wires these together, and the tests check return codes, the state of the Qt actions, the
 * plug-in records and the exact console lines in host.lines. Actions made through createAction()
 * have no Qt parent, so the tests that make one delete it themselves.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <QAction>
#include "core/text/FileSearch.h"
#include "pluginserver/qthost/ActionManager.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "testing/QtTestApplication.h"

namespace
{

using PIServerTest::ConsoleLine;
using Lines = std::vector<ConsoleLine>;

/// A call-back that counts its calls.
using PIServerTest::CountingCallback;

// Builds the expected sequence from Qt's portable spelling, independent of parseAccelerator(),
// which is itself under test.
QKeySequence keys(const char* text)
{
  return QKeySequence(QString(text), QKeySequence::PortableText);
}

// Gives each test its own host, registry and manager, plus two plug-in records so that ownership
// can be tested. The objects are handed to the host as plain pointers to members of this fixture.
class ActionsAndHotKeysTest : public ::testing::Test
{
protected:
  ActionsAndHotKeysTest()
  {
    host.common->setActionRegistry(&registry);
    host.common->setActionManager(&manager);
    host.common->setFileSearch(&fileSearch);
    // The manager learns of changed keys and removed actions through these two signals. The menu
    // entry test depends on them for its shortcut to follow the named action.
    QObject::connect(&registry, &kelQt::ActionRegistry::hotKeysChanged, &manager, &PIServer::ActionManager::fixHotKeys);
    QObject::connect(&registry, &kelQt::ActionRegistry::actionRemoved, &manager,
                     &PIServer::ActionManager::removeKelQtAction);
  }

  /// An action of the application itself.
  QAction* applicationAction(const char* name)
  {
    // The parent deletes the action, so tests need not do so. No plug-in record gets the name, so
    // no plug-in owns it.
    auto* action = new QAction(name, &owner);
    registry.registerAction("Application", name, action);
    return action;
  }

  // Declared first and so destroyed last: the application's actions outlive the registry and the
  // manager that refer to them.
  QObject owner;
  PIServerTest::QtHost host;
  kelQt::ActionRegistry registry{nullptr};
  PIServer::ActionManager manager;
  kelCore::NoSearchFileSearch fileSearch;
  PluginClientData plugin{"owner.so"};
  PluginClientData other{"other.so"};
  CountingCallback callback;
};

TEST_F(ActionsAndHotKeysTest, ACreatedActionIsRegisteredOwnedAndRunsTheCallBack)
{
  ASSERT_EQ(host.common->createAction(&plugin, "Tools", "Measure", &callback), 0);
  kelQt::Action* action = registry.findAction("Measure");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->group(), "Tools");
  EXPECT_EQ(plugin.actions(), std::vector<kelQt::Action*>{action});
  EXPECT_EQ(plugin.actionNames(), std::set<std::string>{"Measure"});
  // The record holds the QAction here, while actions() above holds the registry's wrapper around
  // it.
  EXPECT_EQ(plugin.qtObjects(), std::set<QObject*>{action->action()});
  // Running by name must pass through the signal and the plug-in API to the call-back, which the
  // counter proves.
  EXPECT_EQ(host.common->executeAction("Measure"), 0);
  EXPECT_EQ(callback.calls, 1);
  EXPECT_TRUE(host.common->doesActionExist("Measure"));
  EXPECT_EQ(host.common->executeAction("Nothing"), 1);
  // The action has no parent, so it is deleted here.
  delete action->action();
}

TEST_F(ActionsAndHotKeysTest, ANameTakenAlsoAsAnAliasIsRefusedWithOneWarning)
{
  applicationAction("Zoom In");
  // "Magnify" is now a second name for "Zoom In", without an action of its own.
  registry.registerAlias("Zoom In", "Magnify");
  EXPECT_EQ(host.common->createAction(&plugin, "Tools", "Magnify", &callback), -1);
  EXPECT_EQ(host.common->createAction(&plugin, "Tools", "Zoom In", &callback), -1);
  EXPECT_EQ(host.lines, (Lines{{kelNotify::NOTIFY_WARN, "Plug-ins",
                                "Unable to create action \"Magnify\".  An action by that name already exists."},
                               {kelNotify::NOTIFY_WARN, "Plug-ins",
                                "Unable to create action \"Zoom In\".  An action by that name already exists."}}));
  EXPECT_TRUE(plugin.actions().empty());
  // Only "Zoom In" is left: the refused calls registered nothing.
  EXPECT_EQ(registry.actions().size(), 1);
}

TEST_F(ActionsAndHotKeysTest, OnlyTheOwnerChangesTheStateOfAnAction)
{
  ASSERT_EQ(host.common->createAction(&plugin, "Tools", "Mine", &callback), 0);
  applicationAction("Theirs");
  EXPECT_EQ(host.common->setActionEnabled(&plugin, "Mine", false), 0);
  EXPECT_FALSE(host.common->isActionEnabled("Mine"));
  // Setting the state to false on a fresh action still has to make it checkable, as the next check
  // shows.
  EXPECT_EQ(host.common->setActionChecked(&plugin, "Mine", false), 0);
  EXPECT_TRUE(registry.findAction("Mine")->action()->isCheckable());
  EXPECT_FALSE(host.common->isActionChecked("Mine"));
  EXPECT_EQ(host.common->setActionChecked(&plugin, "Mine", true), 0);
  EXPECT_TRUE(host.common->isActionChecked("Mine"));
  EXPECT_EQ(host.common->setActionVisible(&plugin, "Mine", false), 0);
  EXPECT_FALSE(host.common->isActionShown("Mine"));

  // Three refusals: an action of the application, an action of another plug-in, and a name that
  // does not exist.
  EXPECT_EQ(host.common->setActionEnabled(&plugin, "Theirs", false), 1);
  EXPECT_EQ(host.common->setActionVisible(&other, "Mine", false), 1);
  EXPECT_EQ(host.common->setActionChecked(&plugin, "Unknown", true), 1);
  EXPECT_TRUE(host.common->isActionEnabled("Theirs"));
  // The messages are sent with a line break at the end but are collected without it.
  EXPECT_EQ(host.lines,
            (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins", "setActionEnabled(): Only owner plug-in can manage action Theirs"},
                   {kelNotify::NOTIFY_ERROR, "Plug-ins", "setActionVisible(): Only owner plug-in can manage action Mine"},
                   {kelNotify::NOTIFY_ERROR, "Plug-ins", "setActionChecked(): Invalid action Unknown"}}));
  delete registry.findAction("Mine")->action();
}

TEST_F(ActionsAndHotKeysTest, HotKeysAreReplacedAppendedRemovedAndTakenFromOtherActions)
{
  applicationAction("Two Keys");
  kelQt::Action* twoKeys = registry.findAction("Two Keys");
  // Two keys to start with, at index 0 and 1.
  registry.setHotKeys(twoKeys, {keys("Ctrl+A"), keys("Ctrl+B")});
  const unsigned c = host.common->parseAccelerator("Ctrl+C");
  // Index 5 is past the end, so Ctrl+C is appended as the third key.
  EXPECT_EQ(host.common->setHotKey("Two Keys", c, 5), 0);
  EXPECT_EQ(twoKeys->hotkeys(), (QList<QKeySequence>{keys("Ctrl+A"), keys("Ctrl+B"), keys("Ctrl+C")}));
  // A negative index appends as well, which makes four keys.
  EXPECT_EQ(host.common->setHotKey("Two Keys", host.common->parseAccelerator("Ctrl+D"), -1), 0);
  EXPECT_EQ(twoKeys->hotkeys().size(), 4);
  // Key 0 asks for removal, but there is no key at index 7, so the call fails and all four stay.
  EXPECT_EQ(host.common->setHotKey("Two Keys", 0, 7), 1);
  EXPECT_EQ(twoKeys->hotkeys().size(), 4);
  // Index 0 exists, so Ctrl+E replaces Ctrl+A and nothing is appended.
  EXPECT_EQ(host.common->setHotKey("Two Keys", host.common->parseAccelerator("Ctrl+E"), 0), 0);
  EXPECT_EQ(host.common->getHotKey("Two Keys", 0), host.common->parseAccelerator("Ctrl+E"));
  EXPECT_EQ(host.common->getHotKey("Two Keys", 9), 0u);

  applicationAction("Thief");
  // Ctrl+C still belongs to "Two Keys" at this point. Giving it to "Thief" must take it away
  // there, so that one key leads to one action.
  EXPECT_EQ(host.common->setHotKey("Thief", c, 0), 0);
  EXPECT_EQ(host.common->getActionForHotKey(c), "Thief");
  EXPECT_FALSE(twoKeys->hotkeys().contains(keys("Ctrl+C")));
  EXPECT_EQ(host.common->setHotKey("Missing", c, 0), 1);
  EXPECT_EQ(host.lines, (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins", "setHotKey() could not find action 'Missing'."}}));
}

TEST_F(ActionsAndHotKeysTest, AcceleratorsOfOlderPluginsParseAndPrintInQtsForm)
{
  struct Case
  {
    const char* text;
    const char* portable;
  };
  // Covers dashes as separators, a dash as the key itself, several modifiers, and text already in
  // Qt's form. "Ctl-Shift-F1" turns into "Ctrl+Shift+F1".
  for (const Case& c : {Case{"Ctl-A", "Ctrl+A"}, Case{"Ctl--", "Ctrl+-"}, Case{"Ctl-Shift-F1", "Ctrl+Shift+F1"},
                        Case{"Ctrl+A", "Ctrl+A"}})
  {
    const unsigned key = host.common->parseAccelerator(c.text);
    EXPECT_EQ(key, static_cast<unsigned>(keys(c.portable)[0])) << c.text;
    EXPECT_EQ(host.common->unparseAccelerator(key), c.portable) << c.text;
  }
  // Empty text and text Qt cannot read both give 0, the value for no key.
  EXPECT_EQ(host.common->parseAccelerator(""), 0u);
  EXPECT_EQ(host.common->parseAccelerator("Nonsense+Key+That+Fails"), 0u);
}

TEST_F(ActionsAndHotKeysTest, HotKeyFilesKeepBindingsOfActionsNotRegisteredYet)
{
  const std::string file = host.home.file("keys.ini");
  {
    // A separate registry writes the file and is gone at the end of the block. The fixture's
    // registry never had an action named "Later", so the binding can only come from the file.
    QObject elsewhere;
    kelQt::ActionRegistry saved(nullptr);
    saved.setHotKeys(saved.registerAction("Tools", "Later", new QAction("Later", &elsewhere)), {keys("Ctrl+L")});
    ASSERT_EQ(saved.serialize(QString::fromStdString(file), "KeyBindings"), 0);
  }
  EXPECT_EQ(host.common->loadHotKeyFile(file), 0);
  // The key leads to the name although no such action is registered yet.
  EXPECT_EQ(host.common->getActionForHotKey(static_cast<unsigned>(keys("Ctrl+L")[0])), "Later");
  EXPECT_EQ(host.common->loadHotKeyFile(host.home.file("none.ini")), 1);
  // Below a plain file no directory can be made, not even by root.
  const std::string blocker = host.home.file("plain");
  // The file makes "plain" unusable as a directory, so the save below must fail with a warning.
  std::ofstream(blocker) << "x";
  host.common->saveHotKeyFile(blocker + "/keys.ini");
  EXPECT_EQ(host.lines,
            (Lines{{kelNotify::NOTIFY_WARN, "Plug-ins", "Unable to find hot key file " + host.home.file("none.ini")},
                   {kelNotify::NOTIFY_WARN, "Plug-ins", "Unable to serialize to " + blocker + "/keys.ini"}}));
}

// A menu entry and a named action are linked by sharing one call-back, not by their names.
TEST_F(ActionsAndHotKeysTest, MenuEntriesOfANamedActionsCallBackShowItsFirstHotKey)
{
  ASSERT_EQ(host.common->createAction(&plugin, "Tools", "Shared", &callback), 0);
  kelQt::Action* named = registry.findAction("Shared");
  registry.setHotKeys(named, {keys("Ctrl+S"), keys("Ctrl+T")});
  QAction entry("Shared entry");
  // The named action has two keys by now; the entry takes the first, Ctrl+S.
  EXPECT_EQ(manager.registerAction(&entry, &callback), 0);
  EXPECT_EQ(entry.shortcut(), keys("Ctrl+S"));
  // The entry is not touched directly; the new key reaches it through the hotKeysChanged signal.
  registry.setHotKeys(named, {keys("Ctrl+U")});
  EXPECT_EQ(entry.shortcut(), keys("Ctrl+U"));
  // Fetched before the removal, because the pointer is still needed afterwards to unregister and
  // delete the QAction.
  QAction* namedQAction = named->action();
  registry.removeAction("Shared");
  // Removing the named action does not clear the shortcut the entry already has.
  EXPECT_EQ(entry.shortcut(), keys("Ctrl+U"));
  EXPECT_EQ(manager.removeAction(&entry), 0);
  EXPECT_EQ(manager.removeAction(namedQAction), 0);
  // The entry was taken out two lines above, so a second removal reports failure.
  EXPECT_EQ(manager.removeAction(&entry), 1);
  delete namedQAction;
}

TEST_F(ActionsAndHotKeysTest, WithoutARegistryNothingIsCreatedOrFound)
{
  // Takes back what the fixture set, to reach the branches for a host without a registry.
  host.common->setActionRegistry(nullptr);
  EXPECT_EQ(host.common->createAction(&plugin, "Tools", "Lost", &callback), 1);
  EXPECT_EQ(host.common->executeAction("Lost"), 1);
  EXPECT_FALSE(host.common->doesActionExist("Lost"));
  EXPECT_EQ(host.common->setActionEnabled(&plugin, "Lost", true), 1);
  // The vector starts with an element to show that the call neither clears nor extends it.
  std::vector<std::string> names{"kept"};
  host.common->getActionNames(names);
  EXPECT_EQ(names, std::vector<std::string>{"kept"});
  // A missing registry is reported by return values alone, without console lines from these calls.
  EXPECT_TRUE(host.lines.empty());
}

}
