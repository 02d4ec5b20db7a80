/*
 * Writes key bindings to INI settings, reads them into the same or a fresh registry, and restores
 * snapshots, checking what each command holds afterwards. The registry under test sits in a small
 * helper that owns the QActions; the tests compare whole binding maps taken from snapshots, or ask
 * who holds one key. A binding read for a description without a command waits as a saved binding
 * and is adopted when that description is registered. The failure tests provoke a full disk, a
 * file size limit, a refused rename, closed permissions and malformed input, and check the result
 * code, and in some cases the reason text and the file left behind.
 */
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/ActionRegistryMemento.h"
#include "qttoolkit/settings/test/ActionRegistryTestSupport.h"
#include "testing/FullFileSystem.h"
#include "testing/RefusedRenames.h"
#include "testing/SkippedModeRows.h"
#include "testing/QtTestApplication.h"

using kelQt::Action;
using kelQt::ActionRegistry;
using kelQtTest::keys;
using kelQtTest::RegistryLog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
// Compared as a whole, so a round trip has to reproduce each description together with its key
// list.
typedef ActionRegistry::MementoImpl::Bindings Bindings;

namespace {

// Tests that build keys by hand spell this name out, as in "KeyBindings/Copy", so both have to
// change together.
const QString GROUP = "KeyBindings";

/// A registry over no widget with QActions owned by the fixture.
class Commands
{
public:
  // These tests look at bindings rather than at a window, so the registry gets no widget to add
  // the QActions to.
  Commands()
    : registry(nullptr)
  {
  }

  /// Registers a new QAction with the default shortcuts under the description.
  Action* add(const QString& description, const QList<QKeySequence>& shortcuts = QList<QKeySequence>())
  {
    // The registry gets a raw pointer, so the QAction has to stay alive here. Holding it through a
    // unique_ptr keeps its address stable when the vector grows.
    qActions_.push_back(std::make_unique<QAction>(description, nullptr));
    // Set before registering, because registration reads the default shortcuts from the QAction.
    qActions_.back()->setShortcuts(shortcuts);
    return registry.registerAction("Test", description, qActions_.back().get());
  }

  /// The bindings a snapshot of the registry records.
  Bindings bindings() const
  {
    // The snapshot belongs to the caller. Casting to a reference throws std::bad_cast for another
    // memento type instead of yielding null, and the bindings are copied out before the snapshot
    // is deleted.
    const std::unique_ptr<ActionRegistry::SettingsMemento> memento(registry.createMemento());
    return dynamic_cast<const ActionRegistry::MementoImpl&>(*memento).bindings();
  }

  /// The assignment status of the key and the holder's description, as "status description".
  std::string assignment(const char* key) const
  {
    // Stays empty when nobody holds the key, which gives "0 " with a trailing blank. Status 1
    // means a registered command holds the key, 2 a saved binding without a command.
    QString description;
    const int status = registry.getKeySequenceAssignment(QKeySequence(key), description);
    return std::to_string(status) + " " + description.toStdString();
  }

private:
  // Declared before the registry so that it is destroyed after it: the registry still finds its
  // QActions alive while it is torn down.
  std::vector<std::unique_ptr<QAction>> qActions_;

public:
  ActionRegistry registry;
};

// Gives each test its own temporary directory, an INI path in it that does not exist yet, and an
// empty registry.
class ActionRegistryPersistenceTest : public ::testing::Test
{
protected:
  ActionRegistryPersistenceTest()
    : fileName(directory.filePath("hotkeys.ini"))
  {
  }

  // Has to stay above the file name, whose initializer asks the directory for its path.
  QTemporaryDir directory;
  QString fileName;
  Commands commands;
};

}

// The four entries cover several keys, a slash in the description, an empty key list, and a
// binding whose description has no command.
TEST_F(ActionRegistryPersistenceTest, HotKeyFileRoundTripGivesTheSameBindings)
{
  commands.add("Copy", keys({"Ctrl+C", "Ctrl+Insert"}));
  commands.add("File/Quit", keys({"Ctrl+Q"}));
  commands.add("No Keys");
  commands.registry.addHotKey("Not Yet Registered", QKeySequence("Ctrl+Shift+N"));
  const Bindings written = commands.bindings();
  ASSERT_EQ(0, commands.registry.serialize(fileName, GROUP));

  Commands reread;
  ASSERT_EQ(0, reread.registry.deserialize(fileName, GROUP));
  EXPECT_EQ(written, reread.bindings());
  // Before registering, the read keys are saved bindings.
  EXPECT_EQ("2 Copy", reread.assignment("Ctrl+Insert"));
  EXPECT_EQ("2 File/Quit", reread.assignment("Ctrl+Q"));

  // The saved binding wins over the defaults passed here: "Copy" gets its two keys and not Ctrl+X.
  // "No Keys" below gets nothing, because an empty saved list counts as a binding too.
  EXPECT_EQ(keys({"Ctrl+C", "Ctrl+Insert"}), reread.add("Copy", keys({"Ctrl+X"}))->hotkeys());
  EXPECT_EQ(keys({"Ctrl+Q"}), reread.add("File/Quit")->hotkeys());
  EXPECT_THAT(reread.add("No Keys", keys({"Ctrl+N"}))->hotkeys(), IsEmpty());
  EXPECT_EQ("1 Copy", reread.assignment("Ctrl+Insert"));
  // Turning saved bindings into registered commands must not change what a snapshot records.
  EXPECT_EQ(written, reread.bindings());

  // Checks the keys in the file itself. The pattern strips just the leading group, so the slash
  // inside "File/Quit" stays.
  QSettings file(fileName, QSettings::IniFormat);
  EXPECT_EQ((QStringList() << "Copy" << "File/Quit" << "No Keys" << "Not Yet Registered"),
    file.allKeys().replaceInStrings(QRegExp("^KeyBindings/"), ""));
}

TEST_F(ActionRegistryPersistenceTest, AFullDiskKeepsThePreviousHotKeyFile)
{
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const std::string file = disk.write("hotkeys.ini", "[KeyBindings]\nCopy=Ctrl+C\n");
  // Five hundred long descriptions need far more room than the old one-line file, so the new
  // content cannot fit on the filled disk.
  for (int i = 0; i < 500; ++i)
    commands.add(QString("Command %1 with a long description").arg(i));
  disk.fill();
  std::string why;
  // The old content has to survive, so a failed save must not have truncated or partly overwritten
  // the file.
  EXPECT_EQ(1, commands.registry.serialize(QString::fromStdString(file), GROUP, &why));
  EXPECT_EQ("[KeyBindings]\nCopy=Ctrl+C\n", kelTest::readFile(file));
  EXPECT_EQ("No space left on device", why) << "the failure says why";
}

TEST_F(ActionRegistryPersistenceTest, WritingReplacesTheGroupAndKeepsOtherKeys)
{
  {
    // The inner scope destroys this object, which flushes both values before the registry writes.
    QSettings settings(fileName, QSettings::IniFormat);
    settings.setValue("KeyBindings/Forgotten", QVariant::fromValue(keys({"Ctrl+F"})));
    settings.setValue("Other/Kept", 1);
  }
  commands.add("Copy", keys({"Ctrl+C"}));

  QSettings settings(fileName, QSettings::IniFormat);
  ASSERT_EQ(0, commands.registry.serialize(settings, GROUP));

  // "Forgotten" belongs to no command or saved binding, so replacing the group drops it, while
  // "Other/Kept" lies outside the group.
  EXPECT_EQ((QStringList() << "KeyBindings/Copy" << "Other/Kept"), settings.allKeys());
  EXPECT_EQ(keys({"Ctrl+C"}), settings.value("KeyBindings/Copy").value<QList<QKeySequence>>());
  // An empty group shows that serialize closed the group it opened; otherwise the caller's next
  // keys would land below it.
  EXPECT_TRUE(settings.group().isEmpty());
}

TEST_F(ActionRegistryPersistenceTest, ReadingMergesAndGivesARepeatedKeyToTheLaterDescription)
{
  QSettings settings(fileName, QSettings::IniFormat);
  settings.beginGroup(GROUP);
  // Both entries claim Ctrl+K. "Beta" is read after "Alpha" and takes the key, which leaves
  // "Alpha" with an empty saved list.
  settings.setValue("Alpha", QVariant::fromValue(keys({"Ctrl+K"})));
  settings.setValue("Beta", QVariant::fromValue(keys({"Ctrl+K", "Ctrl+B"})));
  settings.setValue("Text", "Ctrl+T");
  settings.endGroup();
  Action* text = commands.add("Text", keys({"Ctrl+T"}));
  // Has no entry in the file, so reading must leave its Ctrl+U alone.
  Action* untouched = commands.add("Untouched", keys({"Ctrl+U"}));

  EXPECT_EQ(0, commands.registry.deserialize(settings, GROUP));

  EXPECT_EQ("2 Beta", commands.assignment("Ctrl+K"));
  // The emptied list of "Alpha" still replaces the default Ctrl+A at registration.
  EXPECT_THAT(commands.add("Alpha", keys({"Ctrl+A"}))->hotkeys(), IsEmpty());
  // A value that is no key list reads as an empty list.
  EXPECT_THAT(text->hotkeys(), IsEmpty());
  EXPECT_EQ(keys({"Ctrl+U"}), untouched->hotkeys());
  EXPECT_TRUE(settings.group().isEmpty());
}

TEST_F(ActionRegistryPersistenceTest, ReadingFollowsAliasesForUnregisteredNames)
{
  QSettings settings(fileName, QSettings::IniFormat);
  settings.setValue("KeyBindings/Old Name", QVariant::fromValue(keys({"Ctrl+O"})));
  Action* renamed = commands.add("New Name");
  // The registered description comes first, the alias second. The alias has to exist before
  // reading, so that the entry under "Old Name" reaches the command.
  ASSERT_EQ(0, commands.registry.registerAlias("New Name", "Old Name"));

  EXPECT_EQ(0, commands.registry.deserialize(settings, GROUP));
  EXPECT_EQ(keys({"Ctrl+O"}), renamed->hotkeys());
}

TEST_F(ActionRegistryPersistenceTest, ReadingAnnouncesEveryNamedCommandOnceAndRestoringAnUnchangedSnapshotNothing)
{
  commands.add("A", keys({"Ctrl+A"}));
  commands.add("B", keys({"Ctrl+B"}));
  commands.add("C", keys({"Ctrl+C"}));
  QSettings settings(fileName, QSettings::IniFormat);
  settings.setValue("KeyBindings/A", QVariant::fromValue(keys({"Ctrl+A"})));
  settings.setValue("KeyBindings/B", QVariant::fromValue(keys({"Ctrl+B"})));
  // Taken before any change, so restoring it finds each command as recorded and has nothing to
  // announce.
  const std::unique_ptr<ActionRegistry::SettingsMemento> memento(commands.registry.createMemento());
  // Attached after the commands were added, so their registration signals are not in the log.
  RegistryLog log(commands.registry);

  EXPECT_EQ(0, memento->restore(commands.registry));
  EXPECT_THAT(log.lines, IsEmpty());

  // The file holds the keys A and B already have, yet both are announced. "C" is not in the file
  // and stays silent.
  EXPECT_EQ(0, commands.registry.deserialize(settings, GROUP));
  EXPECT_THAT(log.lines, ElementsAre("changed A", "changed B"));
}

TEST_F(ActionRegistryPersistenceTest, RestoringGivesAMovedKeyBackWhicheverCommandSortsFirst)
{
  // Runs the move in both directions, so the result cannot depend on whether the command that lost
  // the key or the one that gained it is handled first.
  const struct
  {
    const char* from;
    const char* to;
  } orders[] = {{"A", "B"}, {"B", "A"}};
  for (const auto& order : orders)
  {
    Commands local;
    Action* from = local.add(order.from, keys({"Ctrl+K", "Ctrl+F"}));
    Action* to = local.add(order.to, keys({"Ctrl+T"}));
    const std::unique_ptr<ActionRegistry::SettingsMemento> memento(local.registry.createMemento());
    // Moves Ctrl+K: the first command keeps Ctrl+F, the second now has Ctrl+T and Ctrl+K.
    local.registry.addHotKey(order.to, QKeySequence("Ctrl+K"));
    ASSERT_EQ(keys({"Ctrl+T", "Ctrl+K"}), to->hotkeys());

    EXPECT_EQ(0, memento->restore(local.registry));

    // The order counts as well: Ctrl+K has to be first again, not appended behind Ctrl+F.
    EXPECT_EQ(keys({"Ctrl+K", "Ctrl+F"}), from->hotkeys()) << order.from;
    EXPECT_EQ(keys({"Ctrl+T"}), to->hotkeys()) << order.to;
  }
}

TEST_F(ActionRegistryPersistenceTest, RestoringReplacesEverythingTheSnapshotDoesNotMention)
{
  commands.add("A", keys({"Ctrl+A"}));
  commands.registry.addHotKey("Saved", QKeySequence("Ctrl+S"));
  const std::unique_ptr<ActionRegistry::SettingsMemento> memento(commands.registry.createMemento());
  // From here on the registry drifts from the snapshot: a new command, a new saved binding, a
  // deleted saved binding and a removed command.
  Action* later = commands.add("Later", keys({"Ctrl+L"}));
  commands.registry.addHotKey("Ghost", QKeySequence("Ctrl+G"));
  commands.registry.removeUnknownAction("Saved");
  ASSERT_EQ(0, commands.registry.removeAction("A"));

  EXPECT_EQ(0, memento->restore(commands.registry));
  // The second call shows that restoring does not use the snapshot up and that repeating it gives
  // the same state.
  EXPECT_EQ(0, memento->restore(commands.registry));

  EXPECT_THAT(later->hotkeys(), IsEmpty());
  EXPECT_EQ("0 ", commands.assignment("Ctrl+G"));
  // Restoring brings back bindings, not commands: "A" was removed, so its key is held by a saved
  // binding, status 2.
  EXPECT_EQ("2 A", commands.assignment("Ctrl+A"));
  EXPECT_EQ("2 Saved", commands.assignment("Ctrl+S"));

  // A snapshot holds values only and restores into any registry.
  Commands other;
  EXPECT_EQ(0, memento->restore(other.registry));
  EXPECT_EQ(keys({"Ctrl+A"}), other.add("A", keys({"Ctrl+Z"}))->hotkeys());
}

TEST_F(ActionRegistryPersistenceTest, SettingsInErrorOrReadOnlyAreRefused)
{
  // Each broken file is read once only: Qt parses a file again only when it changed on disk.
  for (const char* name : {"broken.ini", "broken-file-form.ini"})
  {
    QFile broken(directory.filePath(name));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("[KeyBindings]\nA=@Variant(\n[broken\n");
  }
  commands.add("A", keys({"Ctrl+A"}));
  QSettings inError(directory.filePath("broken.ini"), QSettings::IniFormat);
  // Guards the two checks below, which would prove nothing if Qt had accepted the malformed text.
  ASSERT_NE(QSettings::NoError, inError.status());
  EXPECT_EQ(1, commands.registry.serialize(inError, GROUP));
  EXPECT_EQ(1, commands.registry.deserialize(inError, GROUP));
  EXPECT_EQ(1, commands.registry.deserialize(directory.filePath("broken-file-form.ini"), GROUP));
  EXPECT_EQ(keys({"Ctrl+A"}), commands.registry.findAction(QString("A"))->hotkeys());

  // A file below a regular file can never be written.
  const QString below = directory.filePath("broken.ini/below.ini");
  // "broken.ini" is a regular file, so no directory can exist under that name to hold this file.
  QSettings readOnly(below, QSettings::IniFormat);
  ASSERT_FALSE(readOnly.isWritable());
  EXPECT_EQ(1, commands.registry.serialize(readOnly, GROUP));
  EXPECT_EQ(1, commands.registry.serialize(below, GROUP));
}

TEST_F(ActionRegistryPersistenceTest, ReadingAFileNeedsAnExistingRegularFile)
{
  commands.add("A", keys({"Ctrl+A"}));
  EXPECT_EQ(1, commands.registry.deserialize(directory.path(), GROUP));
  EXPECT_EQ(1, commands.registry.deserialize(directory.filePath("missing.ini"), GROUP));
  // A failed read must not leave an empty file behind.
  EXPECT_FALSE(QFile::exists(directory.filePath("missing.ini")));
  EXPECT_EQ(keys({"Ctrl+A"}), commands.registry.findAction(QString("A"))->hotkeys());
}

/// In a child process: serializes into the file under a file size limit that fails the write to disk
/// after the settings accepted the values; removes the directory and exits with 0 when the failure was reported.
void serializeUnderFileSizeLimit(QTemporaryDir& directory, const QString& fileName)
{
  Commands full;
  full.add("A very long description that makes the file larger than the limit", keys({"Ctrl+A"}));
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write fails
  // with an error that serialize can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit;
  // The line "[KeyBindings]" takes 14 bytes with its newline, so 16 bytes run out inside the first
  // entry. An unprivileged process cannot raise the lowered hard limit again, hence the child
  // process.
  limit.rlim_cur = 16;
  limit.rlim_max = 16;
  setrlimit(RLIMIT_FSIZE, &limit);
  const int result = full.registry.serialize(fileName, GROUP);
  // _Exit runs no destructors, so the temporary directory would stay on disk without this call.
  directory.remove();
  std::_Exit(result == 1 ? 0 : 2);
}

TEST_F(ActionRegistryPersistenceTest, FailedDiskWriteOfAHotKeyFileIsReported)
{
  // This style starts the test program anew for the child instead of continuing in a bare fork,
  // which matters once the parent may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(serializeUnderFileSizeLimit(directory, fileName), ::testing::ExitedWithCode(0), "");
}

TEST_F(ActionRegistryPersistenceTest, AHotKeyFileThatRefusesToBeReplacedGetsTheBindingsInPlace)
{
  {
    QSettings old(fileName, QSettings::IniFormat);
    old.setValue("KeyBindings/Copy", QVariant::fromValue(keys({"Ctrl+C"})));
  }
  commands.add("Copy", keys({"Ctrl+Insert"}));
  commands.add("File/Quit", keys({"Ctrl+Q"}));
  const Bindings written = commands.bindings();
  // Makes replacing the file by rename fail with EBUSY, so the save has to write into the existing
  // file.
  const kelTest::RefusedRenames busy({fileName.toStdString()}, EBUSY);
  std::string why;
  ASSERT_EQ(0, commands.registry.serialize(fileName, GROUP, &why)) << why;
  EXPECT_EQ(1, busy.refused()) << "the one rename of the save";

  // Read as the next start reads it: the settings class of this process still holds the bindings it could not
  // write itself, so a copy of the file is read.
  const QString nextStart = directory.filePath("next-start.ini");
  ASSERT_TRUE(QFile::copy(fileName, nextStart));
  Commands reread;
  ASSERT_EQ(0, reread.registry.deserialize(nextStart, GROUP));
  EXPECT_EQ(written, reread.bindings());
}

TEST_F(ActionRegistryPersistenceTest, AHotKeyFileThatCannotBeWrittenSaysWhy)
{
  const struct
  {
    const char* what;
    /// Whether the file is there, closed to writes, in a folder that takes new files; or no file is there, in a
    /// folder that takes none.
    bool exists;
  } rows[] = {
    {"a file that may not be written", true},
    {"no file yet, in a folder that takes none", false},
  };
  kelTest::SkippedModeRows skipped("writes");
  commands.add("Copy", keys({"Ctrl+C"}));
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.what);
    if (skipped.skips(row.what, true))
      continue;
    // Clears what the previous row left, so that the second row really starts without a file.
    QFile::remove(fileName);
    if (row.exists)
    {
      // The temporary object is destroyed at the end of the statement, which writes the file
      // before its permissions are cut.
      QSettings(fileName, QSettings::IniFormat).setValue("KeyBindings/Copy", "Ctrl+Q");
      // The folder still takes new files, so a save by rename could replace this one; the row
      // demands that the read-only mode is respected.
      QFile::setPermissions(fileName, QFileDevice::ReadOwner);
    }
    const std::string before = row.exists ? kelTest::readFile(fileName.toStdString()) : std::string();
    // Execute permission stays so that paths below the folder still resolve; without write
    // permission no file can be created in it.
    if (!row.exists)
      QFile::setPermissions(directory.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    std::string why;
    const int written = commands.registry.serialize(fileName, GROUP, &why);
    // Reopened before the checks, so that the next row and the removal of the directory can work
    // even when a check fails.
    QFile::setPermissions(directory.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(1, written);
    EXPECT_EQ("Permission denied", why);
    EXPECT_EQ(row.exists, QFile::exists(fileName));
    if (row.exists)
    {
      EXPECT_EQ(before, kelTest::readFile(fileName.toStdString()));
      QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
  }
  // Skips at the end rather than inside the loop, so the rows that can run are still checked.
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}
