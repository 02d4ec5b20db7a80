/*
 * Checks who holds which key as commands are registered, removed, aliased and given new shortcuts.
 * The fixture ties a registry to a window and a log that records its signals as text, so a test
 * can compare both the resulting keys and the exact order of announcements. A key has one holder
 * at a time, either a registered command or a saved binding waiting for its description, and most
 * tests move a key between the two. The last tests build their own registry to look at its
 * destruction and at running without a widget.
 */
#include <memory>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAction>
#include <QSignalSpy>
#include <QWidget>
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/test/ActionRegistryTestSupport.h"
#include "testing/QtTestApplication.h"

using kelQt::Action;
using kelQt::ActionRegistry;
using kelQtTest::keys;
using kelQtTest::RegistryLog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records signals from the start, so tests that care about a later step clear the log after their
// setup.
class ActionRegistryTest : public ::testing::Test
{
protected:
  ActionRegistryTest()
    : registry(&window),
      log(registry)
  {
  }

  /// A new QAction owned by the test with the given default shortcuts.
  QAction* makeQAction(const QList<QKeySequence>& shortcuts = QList<QKeySequence>())
  {
    // Held through unique_ptr, so pointers handed out stay valid as the vector grows, and a test
    // can destroy one QAction by resetting its slot.
    qActions.push_back(std::make_unique<QAction>("command", nullptr));
    qActions.back()->setShortcuts(shortcuts);
    return qActions.back().get();
  }

  /// Registers a new QAction with the default shortcuts under the description in group "Test".
  Action* add(const QString& description, const QList<QKeySequence>& shortcuts = QList<QKeySequence>())
  {
    // For a description that is already registered this returns the existing command, and the new
    // QAction stays unused in the vector.
    return registry.registerAction("Test", description, makeQAction(shortcuts));
  }

  /// The assignment status of the key and the holder's description, as "status description".
  std::string assignment(const char* key) const
  {
    // Preset to a visible text, so that "0 " as a result proves the registry clears the
    // description when nobody holds the key.
    QString description = "unchanged";
    const int status = registry.getKeySequenceAssignment(QKeySequence(key), description);
    return std::to_string(status) + " " + description.toStdString();
  }

  // The member order matters: destruction runs backwards, so the log goes first, then the
  // registry, and the window and QActions outlive both.
  std::vector<std::unique_ptr<QAction>> qActions;
  QWidget window;
  ActionRegistry registry;
  RegistryLog log;
};

}

TEST_F(ActionRegistryTest, RegistersCommandWithItsShortcutsAndAddsItToTheWidget)
{
  QAction* quit = makeQAction(keys({"Ctrl+Q"}));
  Action* action = registry.registerAction("File", "Quit", quit);

  ASSERT_NE(nullptr, action);
  EXPECT_EQ("File", action->group());
  EXPECT_EQ("Quit", action->description());
  EXPECT_EQ(&registry, &action->actionRegistry());
  EXPECT_EQ(quit, action->action());
  EXPECT_EQ(keys({"Ctrl+Q"}), action->hotkeys());
  EXPECT_TRUE(window.actions().contains(quit));
  EXPECT_EQ(action, registry.findAction(QString("Quit")));
  EXPECT_EQ(action, registry.findAction(QKeySequence("Ctrl+Q")));
  EXPECT_EQ("1 Quit", assignment("Ctrl+Q"));
  EXPECT_EQ("0 ", assignment("Ctrl+W"));
  // The keys are announced before the command itself, so a listener for added commands finds the
  // shortcuts in place.
  EXPECT_THAT(log.lines, ElementsAre("changed Quit", "added Quit"));
}

TEST_F(ActionRegistryTest, SecondQActionUnderRegisteredDescriptionIsLeftUntouched)
{
  Action* first = add("Quit", keys({"Ctrl+Q"}));
  QAction* second = makeQAction(keys({"Ctrl+W"}));
  second->setToolTip("Second");
  log.lines.clear();

  // The description alone decides: a different group and QAction still give back the first
  // command.
  EXPECT_EQ(first, registry.registerAction("Other", "Quit", second));
  // Lets queued work run first, so a delayed change to the second QAction would show in the checks
  // below.
  QCoreApplication::processEvents();

  EXPECT_THAT(log.lines, IsEmpty());
  EXPECT_EQ(keys({"Ctrl+W"}), second->shortcuts());
  EXPECT_FALSE(window.actions().contains(second));
  EXPECT_EQ("Second", second->toolTip());
  EXPECT_EQ("0 ", assignment("Ctrl+W"));
}

TEST_F(ActionRegistryTest, NullQActionIsNotRegistered)
{
  EXPECT_EQ(nullptr, registry.registerAction("File", "Quit", nullptr));
  EXPECT_EQ(nullptr, registry.findAction(QString("Quit")));
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(ActionRegistryTest, EmptySavedBindingReplacesDefaultShortcuts)
{
  // "Zoom" keeps a saved binding whose only key went to "Other".
  registry.addHotKey("Zoom", QKeySequence("Ctrl+Z"));
  // Takes the only key of "Zoom", whose saved binding stays behind with an empty list.
  registry.addHotKey("Other", QKeySequence("Ctrl+Z"));

  QAction* zoom = makeQAction(keys({"Ctrl+D"}));
  Action* action = registry.registerAction("View", "Zoom", zoom);

  // An empty saved list is different from no saved binding: it suppresses the default Ctrl+D,
  // which therefore stays free.
  EXPECT_THAT(action->hotkeys(), IsEmpty());
  EXPECT_THAT(zoom->shortcuts(), IsEmpty());
  EXPECT_EQ("0 ", assignment("Ctrl+D"));
}

TEST_F(ActionRegistryTest, RegisteringNeverTakesKeysFromRegisteredCommands)
{
  Action* first = add("First", keys({"Ctrl+K"}));
  log.lines.clear();

  // Ctrl+K is already held by a registered command, so the newcomer gets just Ctrl+L, and the log
  // shows no change for "First".
  Action* second = add("Second", keys({"Ctrl+K", "Ctrl+L"}));

  EXPECT_EQ(keys({"Ctrl+K"}), first->hotkeys());
  EXPECT_EQ(keys({"Ctrl+L"}), second->hotkeys());
  EXPECT_THAT(log.lines, ElementsAre("changed Second", "added Second"));
}

TEST_F(ActionRegistryTest, RegisteringAdoptsSavedKeysBeforeDefaultsAndTakesKeysFromOtherSavedBindings)
{
  registry.addHotKey("Open", QKeySequence("Ctrl+O"));
  registry.addHotKey("Elsewhere", QKeySequence("Ctrl+E"));
  // A saved binding replaces the defaults, so only the saved key is used.
  EXPECT_EQ(keys({"Ctrl+O"}), add("Open", keys({"Ctrl+P"}))->hotkeys());
  // Without a saved binding the defaults are used, also one held by another saved binding.
  EXPECT_EQ(keys({"Ctrl+E"}), add("Edit", keys({"Ctrl+E"}))->hotkeys());
  // Before "Edit" was registered the key belonged to the saved binding "Elsewhere". Defaults may
  // take keys from saved bindings, but not from registered commands.
  EXPECT_EQ("1 Edit", assignment("Ctrl+E"));
  EXPECT_EQ("1 Open", assignment("Ctrl+O"));
}

TEST_F(ActionRegistryTest, SetHotKeysTakesKeysFromTheirHolderAndDropsRepeats)
{
  Action* a = add("A");
  Action* b = add("B", keys({"Ctrl+K", "Ctrl+M"}));
  log.lines.clear();

  // The repeated Ctrl+K collapses to one, giving Ctrl+K and Ctrl+L, and "B" is left with Ctrl+M.
  EXPECT_EQ(0, registry.setHotKeys(a, keys({"Ctrl+K", "Ctrl+K", "Ctrl+L"})));

  EXPECT_EQ(keys({"Ctrl+K", "Ctrl+L"}), a->hotkeys());
  EXPECT_EQ(keys({"Ctrl+K", "Ctrl+L"}), a->action()->shortcuts());
  EXPECT_EQ(keys({"Ctrl+M"}), b->hotkeys());
  // The previous holder is announced first, with its shortened list and then the lost key, before
  // the command that gained it.
  EXPECT_THAT(log.lines, ElementsAre("changed B", "lost B Ctrl+K", "changed A"));
  EXPECT_EQ("1 A", assignment("Ctrl+K"));
}

TEST_F(ActionRegistryTest, SetHotKeysReleasesKeysTheCommandNoLongerHas)
{
  Action* a = add("A", keys({"Ctrl+K", "Ctrl+L"}));
  log.lines.clear();

  // Replaces the whole list, so both Ctrl+K and Ctrl+L become free and not just the first.
  EXPECT_EQ(0, a->setHotKey(QKeySequence("Ctrl+M")));
  EXPECT_EQ(keys({"Ctrl+M"}), a->hotkeys());
  EXPECT_EQ("0 ", assignment("Ctrl+K"));
  EXPECT_EQ("0 ", assignment("Ctrl+L"));
  // Setting the same list again is still announced.
  EXPECT_EQ(0, a->setHotKeys(keys({"Ctrl+M"})));
  EXPECT_THAT(log.lines, ElementsAre("changed A", "changed A"));
}

TEST_F(ActionRegistryTest, AddHotKeyToUnregisteredDescriptionTakesKeyWithoutLostSignal)
{
  Action* holder = add("Holder", keys({"Ctrl+J", "Ctrl+K"}));
  log.lines.clear();

  EXPECT_EQ(0, registry.addHotKey("Unregistered", QKeySequence("Ctrl+K")));

  EXPECT_EQ(keys({"Ctrl+J"}), holder->hotkeys());
  // The holder is announced as changed, but without a "lost" line, since no registered command
  // gained the key.
  EXPECT_THAT(log.lines, ElementsAre("changed Holder"));
  EXPECT_EQ("2 Unregistered", assignment("Ctrl+K"));
  // Looking up by key finds registered commands; a key held by a saved binding gives null although
  // it is taken.
  EXPECT_EQ(nullptr, registry.findAction(QKeySequence("Ctrl+K")));
}

TEST_F(ActionRegistryTest, AddHotKeyAppendsToRegisteredCommandThroughAlias)
{
  Action* a = add("A", keys({"Ctrl+K"}));
  ASSERT_EQ(0, registry.registerAlias("A", "Alias of A"));
  log.lines.clear();

  // The alias leads to "A", so the key is appended there instead of creating a saved binding under
  // the alias.
  EXPECT_EQ(0, registry.addHotKey("Alias of A", QKeySequence("Ctrl+L")));
  // "A" already has this key: the list keeps its length and order, yet the call succeeds and is
  // announced, which gives the second "changed A".
  EXPECT_EQ(0, registry.addHotKey("A", QKeySequence("Ctrl+K")));

  EXPECT_EQ(keys({"Ctrl+K", "Ctrl+L"}), a->hotkeys());
  EXPECT_THAT(log.lines, ElementsAre("changed A", "changed A"));
}

TEST_F(ActionRegistryTest, RemovedCommandKeepsItsKeysReservedAndGetsThemBack)
{
  QAction* original = makeQAction();
  Action* a = registry.registerAction("Test", "A", original);
  // Set with Ctrl+L first, so that the order after removal and registration can be compared below.
  registry.setHotKeys(a, keys({"Ctrl+L", "Ctrl+K"}));
  log.lines.clear();

  EXPECT_EQ(0, registry.removeAction("A"));

  // Removal announces no key change, because the keys stay reserved under the same description.
  EXPECT_THAT(log.lines, ElementsAre("removed A"));
  EXPECT_FALSE(window.actions().contains(original));
  // The QAction leaves the window but keeps its shortcuts, in the order they were set.
  EXPECT_EQ(keys({"Ctrl+L", "Ctrl+K"}), original->shortcuts());
  EXPECT_EQ(nullptr, registry.findAction(QString("A")));
  EXPECT_EQ("2 A", assignment("Ctrl+K"));
  EXPECT_EQ("2 A", assignment("Ctrl+L"));

  Action* again = add("A", keys({"Ctrl+M"}));
  // The keys come back from the saved binding as Ctrl+K, Ctrl+L and not in the order set above.
  // The new default Ctrl+M is ignored.
  EXPECT_EQ(keys({"Ctrl+K", "Ctrl+L"}), again->hotkeys());
  EXPECT_EQ("0 ", assignment("Ctrl+M"));
  EXPECT_EQ(1, registry.removeAction("A2"));
}

TEST_F(ActionRegistryTest, RemovedCommandKeepsItsKeysWhenAnAliasHasItsDescription)
{
  add("Open", keys({"Ctrl+O"}));
  Action* load = add("Load");
  // The alias has the text of the registered description "Open" and names "Load".
  ASSERT_EQ(0, registry.registerAlias("Load", "Open"));
  log.lines.clear();

  // The keys have to be saved under the text "Open" itself. Resolving that text as an alias would
  // hand them to "Load".
  EXPECT_EQ(0, registry.removeAction("Open"));

  EXPECT_THAT(log.lines, ElementsAre("removed Open"));
  EXPECT_THAT(load->hotkeys(), IsEmpty());
  EXPECT_EQ("2 Open", assignment("Ctrl+O"));
  EXPECT_EQ(keys({"Ctrl+O"}), add("Open")->hotkeys());
}

TEST_F(ActionRegistryTest, CommandWithoutKeysLeavesNoSavedBindingWhenRemoved)
{
  add("A");
  ASSERT_EQ(0, registry.removeAction("A"));
  // Returns 1 because there is no saved binding to remove. Had removal left an empty one, it would
  // suppress the default Ctrl+M below.
  EXPECT_EQ(1, registry.removeUnknownAction("A"));
  EXPECT_EQ(keys({"Ctrl+M"}), add("A", keys({"Ctrl+M"}))->hotkeys());
}

TEST_F(ActionRegistryTest, AliasesResolveOneLevelAndGoWithTheirCommand)
{
  Action* quit = add("Quit");
  Action* exit = add("Exit");
  QSignalSpy triggered(quit->action(), &QAction::triggered);

  EXPECT_EQ(0, registry.registerAlias("Quit", "Leave"));
  // "Leave" already names "Quit", so the second claim is refused and the first stays in force.
  EXPECT_EQ(1, registry.registerAlias("Exit", "Leave"));
  // An alias cannot be the target of another alias, so a lookup takes one step at most.
  EXPECT_EQ(1, registry.registerAlias("Leave", "Go"));
  EXPECT_EQ(1, registry.registerAlias("Unknown", "Go"));
  // An alias may have the text of a registered description, which takes precedence.
  EXPECT_EQ(0, registry.registerAlias("Quit", "Exit"));

  EXPECT_EQ(quit, registry.findAction(QString("Leave")));
  // "Exit" is both a description and an alias of "Quit"; the lookup tries descriptions first.
  EXPECT_EQ(exit, registry.findAction(QString("Exit")));
  EXPECT_EQ(0, registry.execute("Leave"));
  EXPECT_EQ(1, triggered.count());
  EXPECT_EQ(1, registry.execute("Go"));
  // Removal takes the description itself, so an alias does not remove the command behind it.
  EXPECT_EQ(1, registry.removeAction("Leave"));

  EXPECT_EQ(0, registry.removeAction("Quit"));
  EXPECT_EQ(nullptr, registry.findAction(QString("Leave")));
  // The alias went with "Quit", so the name is free for another command.
  EXPECT_EQ(0, registry.registerAlias("Exit", "Leave"));
  EXPECT_EQ(exit, registry.findAction(QString("Leave")));
}

TEST_F(ActionRegistryTest, RemoveHotKeyChecksTheIndex)
{
  Action* a = add("A", keys({"Ctrl+K", "Ctrl+L"}));
  log.lines.clear();

  // With two keys the valid indexes are 0 and 1, so 2 is the first one out of range. The refused
  // call neither changes nor announces anything.
  EXPECT_EQ(1, registry.removeHotKey(a, 2));
  EXPECT_THAT(log.lines, IsEmpty());
  EXPECT_EQ(keys({"Ctrl+K", "Ctrl+L"}), a->hotkeys());

  EXPECT_EQ(0, a->removeHotKey(0));
  EXPECT_EQ(keys({"Ctrl+L"}), a->hotkeys());
  EXPECT_EQ("0 ", assignment("Ctrl+K"));
}

TEST_F(ActionRegistryTest, NullCommandIsRefused)
{
  // A null command is reported through the result 1 instead of being dereferenced, and no signal
  // is sent.
  EXPECT_EQ(1, registry.setHotKeys(nullptr, keys({"Ctrl+K"})));
  EXPECT_EQ(1, registry.setHotKey(nullptr, QKeySequence("Ctrl+K")));
  EXPECT_EQ(1, registry.removeHotKey(nullptr, 0));
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(ActionRegistryTest, CommandWhoseQActionWasDestroyedStaysRegisteredAndInert)
{
  Action* gone = add("Gone", keys({"Ctrl+K"}));
  Action* other = add("Other");
  // Destroys the QAction behind "Gone", the first one added, while its command stays registered.
  qActions.front().reset();
  log.lines.clear();

  EXPECT_EQ(nullptr, gone->action());
  EXPECT_THAT(gone->hotkeys(), IsEmpty());
  gone->execute();
  // Returns 0 because the command was found, even though there is no QAction left to trigger.
  EXPECT_EQ(0, registry.execute("Gone"));
  // The command reports no shortcuts, but the registry still lists it as holder of the key until
  // another command takes it.
  EXPECT_EQ(gone, registry.findAction(QKeySequence("Ctrl+K")));

  EXPECT_EQ(0, registry.setHotKeys(other, keys({"Ctrl+K"})));
  // Taking the key from a command without a QAction is silent for the old holder: no "changed
  // Gone" and no "lost" line.
  EXPECT_THAT(log.lines, ElementsAre("changed Other"));
  EXPECT_EQ(other, registry.findAction(QKeySequence("Ctrl+K")));
  EXPECT_EQ(0, registry.removeAction("Gone"));
}

TEST_F(ActionRegistryTest, AddHotKeyToUnregisteredDescriptionTakesKeyOfCommandWhoseQActionWasDestroyed)
{
  add("Gone", keys({"Ctrl+K"}));
  // The key is now held by a command that reports no shortcuts itself, so the registry has to
  // release it from its own record.
  qActions.front().reset();
  log.lines.clear();

  EXPECT_EQ(0, registry.addHotKey("Later", QKeySequence("Ctrl+K")));

  // One holder per key: the saved binding holds it, and the command registered later gets it.
  EXPECT_THAT(log.lines, IsEmpty());
  EXPECT_EQ("2 Later", assignment("Ctrl+K"));
  EXPECT_EQ(nullptr, registry.findAction(QKeySequence("Ctrl+K")));
  Action* later = add("Later");
  EXPECT_EQ(keys({"Ctrl+K"}), later->hotkeys());
  EXPECT_EQ(later, registry.findAction(QKeySequence("Ctrl+K")));
}

TEST_F(ActionRegistryTest, RemoveUnknownActionFreesItsKeys)
{
  registry.addHotKey("Saved", QKeySequence("Ctrl+S"));
  // A second key under the same description is added to the saved binding, so removing that
  // binding has to free both.
  registry.addHotKey("Saved", QKeySequence("Ctrl+T"));

  EXPECT_EQ(0, registry.removeUnknownAction("Saved"));
  EXPECT_EQ("0 ", assignment("Ctrl+S"));
  EXPECT_EQ("0 ", assignment("Ctrl+T"));
  EXPECT_EQ(1, registry.removeUnknownAction("Saved"));
  // With the saved binding gone, registration falls back to the defaults.
  EXPECT_EQ(keys({"Ctrl+M"}), add("Saved", keys({"Ctrl+M"}))->hotkeys());
}

TEST_F(ActionRegistryTest, ActionsAreListedInDescriptionOrder)
{
  Action* b = add("b");
  Action* upperB = add("B");
  Action* a = add("a");
  // Sorting goes by character code, so upper case comes first: "B" (66), "a" (97), "b" (98).
  EXPECT_EQ((QList<Action*>() << upperB << a << b), registry.actions());
}

TEST(ActionRegistryLifetimeTest, DestructionDeletesCommandsSilentlyAndKeepsQActions)
{
  QWidget window;
  QAction quit("Quit", nullptr);
  int emitted = 0;
  {
    // The inner scope destroys the registry while the window and the QAction are still alive to be
    // inspected.
    ActionRegistry registry(&window);
    registry.registerAction("File", "Quit", &quit);
    registry.addHotKey("Saved", QKeySequence("Ctrl+S"));
    // Connected after the setup, so the counter sees just what destruction emits.
    QObject::connect(&registry, &ActionRegistry::actionRemoved, [&emitted] { ++emitted; });
    QObject::connect(&registry, &ActionRegistry::hotKeysChanged, [&emitted] { ++emitted; });
  }
  EXPECT_EQ(0, emitted);
  // Destroying the registry leaves the QAction on the window, whereas removeAction takes it off.
  EXPECT_TRUE(window.actions().contains(&quit));
  // Runs events still queued, so one that refers to the destroyed registry would surface inside
  // this test.
  QCoreApplication::processEvents();
}

TEST(ActionRegistryLifetimeTest, RegistryWithoutWidgetRegistersAndRemoves)
{
  QAction quit("Quit", nullptr);
  quit.setShortcut(QKeySequence("Ctrl+Q"));
  // Without a widget there is nothing to add the QAction to or take it from; registering and
  // removing must cope with that.
  ActionRegistry registry(nullptr);
  ASSERT_NE(nullptr, registry.registerAction("File", "Quit", &quit));
  EXPECT_EQ(0, registry.removeAction("Quit"));
  EXPECT_EQ(keys({"Ctrl+Q"}), quit.shortcuts());
}
