/*
 * Checks the object that keeps the plug-in registry, an ini file with the plug-ins' load statuses
 * and a few settings. The file is read when the object is created, and later changes are written
 * to it, so the tests often create a second object to see what the next run would find. Failures
 * are reported to the console if one is given and as a notification otherwise. The last tests
 * cover objects that must leave the file alone, by request or because the list could not be read.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include "pluginserver/server/ServerSettings.h"
#include "pluginserver/server/test/ServerTestSupport.h"
#include "testing/NotifyCapture.h"
#include "testing/SkippedModeRows.h"
#include "testing/UnreadableFile.h"

namespace
{

using PIServerTest::ConsoleEntry;
using PIServerTest::readFile;
using PIServerTest::RecordingConsole;
using PIServer::ServerSettings;
using Registered = std::map<std::string, PluginRegistrationStatus_t>;

class ServerSettingsTest : public ::testing::Test
{
protected:
  // Has to stay before file_, whose initializer uses it; members are initialized in the order of
  // their declaration.
  kelTest::ScratchDirectory directory_;
  std::string file_ = directory_.file("plugins.orvane10.ini");
};

TEST_F(ServerSettingsTest, FileWithoutSettingsSectionGivesTheDefaults)
{
  directory_.write("plugins.orvane10.ini", "[Reg_Plugins]\na.so=1\n\n");
  const ServerSettings settings(file_, nullptr);
  EXPECT_EQ(PLUGIN_ACTION_ASK, settings.defaultAction());
  EXPECT_FALSE(settings.ignoreCrashSafety());
  EXPECT_TRUE(settings.isWritable());
  EXPECT_EQ(file_, settings.filename());
}

TEST_F(ServerSettingsTest, MissingFileIsCreatedAtOnce)
{
  const ServerSettings settings(file_, nullptr);
  EXPECT_TRUE(PIServerTest::fileExists(file_));
  EXPECT_EQ("", readFile(file_));
  // The stale entry shows that the map is replaced by what was read and not merely added to.
  Registered registered{{"stale.so", PLUGIN_STATUS_LOAD}};
  settings.getRegisteredPlugins(registered);
  EXPECT_TRUE(registered.empty());
}

TEST_F(ServerSettingsTest, RegisteredPluginsAreReadOnce)
{
  // A value that is no number, such as "abc", counts as no status; the entry itself is kept.
  directory_.write("plugins.orvane10.ini", "[Reg_Plugins]\na.so=1\nb.so=2\nc.so=abc\nd.so=4\n\n");
  ServerSettings settings(file_, nullptr);
  Registered registered;
  settings.getRegisteredPlugins(registered);
  EXPECT_EQ((Registered{{"a.so", PLUGIN_STATUS_LOAD}, {"b.so", PLUGIN_STATUS_IGNORE}, {"c.so", PLUGIN_STATUS_NONE},
                        {"d.so", PLUGIN_STATUS_IGNORE_SESSION}}),
            registered);

  // Both changes go to the file, while this object goes on answering with the list it read at its
  // creation: a.so stays and e.so is missing. The object created afterwards sees the reverse.
  settings.setPluginLoadStatus("e.so", PLUGIN_STATUS_ERROR);
  settings.removePlugin("a.so");
  settings.getRegisteredPlugins(registered);
  EXPECT_EQ(1u, registered.count("a.so"));
  EXPECT_EQ(0u, registered.count("e.so"));

  const ServerSettings nextRun(file_, nullptr);
  nextRun.getRegisteredPlugins(registered);
  EXPECT_EQ(0u, registered.count("a.so"));
  EXPECT_EQ(PLUGIN_STATUS_ERROR, registered.at("e.so"));
}

TEST_F(ServerSettingsTest, EmptyFileNameIsNeverRegistered)
{
  ServerSettings settings(file_, nullptr);
  settings.setPluginLoadStatus("", PLUGIN_STATUS_LOAD);
  settings.removePlugin("");
  // The file was created empty with the object, so any entry written for an empty name would show
  // here.
  EXPECT_EQ("", readFile(file_));
}

TEST_F(ServerSettingsTest, UnchangedDefaultActionDoesNotTouchTheFile)
{
  ServerSettings settings(file_, nullptr);
  // The file is changed behind the object's back, so that a write by the object can be told from
  // no write.
  directory_.write("plugins.orvane10.ini", "changed by someone else");
  // Asking is already the default in force, so nothing is written. The next call does change the
  // value, and the write replaces the whole file, including the foreign text.
  settings.setDefaultAction(PLUGIN_ACTION_ASK);
  EXPECT_EQ("changed by someone else", readFile(file_));
  settings.setDefaultAction(PLUGIN_ACTION_FORBID_DISCOVERY);
  EXPECT_EQ(PLUGIN_ACTION_FORBID_DISCOVERY, settings.defaultAction());
  EXPECT_EQ("[SETTINGS]\nDefaultPluginAction=3\n\n", readFile(file_));
  EXPECT_EQ(PLUGIN_ACTION_FORBID_DISCOVERY, ServerSettings(file_, nullptr).defaultAction());
}

TEST_F(ServerSettingsTest, EntriesReadAreWrittenBack)
{
  directory_.write("plugins.orvane10.ini", "[SETTINGS]\nIgnoreCrashSafety=true\n\n");
  ServerSettings settings(file_, nullptr);
  EXPECT_TRUE(settings.ignoreCrashSafety());
  // This change has nothing to do with IgnoreCrashSafety. As the file is written anew, the setting
  // survives only if the object carries along what it read.
  settings.setPluginLoadStatus("a.so", PLUGIN_STATUS_LOAD);
  const ServerSettings nextRun(file_, nullptr);
  EXPECT_TRUE(nextRun.ignoreCrashSafety());
}

TEST_F(ServerSettingsTest, FailedWriteMakesTheRegistryReadOnlyAndIsReported)
{
  // The directory "missing" is never made, so creating the absent registry fails within the
  // constructor.
  const std::string file = directory_.file("missing/plugins.orvane10.ini");
  auto entries = std::make_shared<std::vector<ConsoleEntry>>();
  RecordingConsole console(entries);
  ServerSettings settings(file, &console);
  EXPECT_FALSE(settings.isWritable());
  EXPECT_EQ((std::vector<ConsoleEntry>{{"error", "Failed to write file " + file + ": No such file or directory\n"}}),
    *entries);
}

TEST_F(ServerSettingsTest, FailedWriteWithoutConsoleIsNotifiedAndKeepsTheRegistryWritable)
{
  // The name holds printf conversions, which would ask for arguments that do not exist if it were
  // used as a format. It has to come out letter by letter.
  const std::string file = directory_.file("missing/%s%n.ini");
  // Has to exist before the settings object, as the report is made during construction.
  kelTest::NotifyCapture notifications;
  const ServerSettings settings(file, nullptr);
  // Unlike the case with a console, the failure does not turn the registry read-only.
  EXPECT_TRUE(settings.isWritable());
  EXPECT_EQ("Failed to write file " + file + ": No such file or directory", notifications.text());
}

TEST_F(ServerSettingsTest, FileNameIsNeverReadAsAFormat)
{
  // The same name as in the notification test, this time on the path through the console.
  const std::string file = directory_.file("missing/%s%n.ini");
  auto entries = std::make_shared<std::vector<ConsoleEntry>>();
  RecordingConsole console(entries);
  const ServerSettings settings(file, &console);
  EXPECT_EQ((std::vector<ConsoleEntry>{{"error", "Failed to write file " + file + ": No such file or directory\n"}}),
    *entries);
}

TEST_F(ServerSettingsTest, AnObjectThatDoesNotWriteLeavesTheFileAsItWas)
{
  // No blank line after the section, as the settings class writes one: any write would show.
  const std::string list = "[Reg_Plugins]\na.so=1\n";
  for (const bool exists : {true, false})
  {
    SCOPED_TRACE(exists ? "a list" : "no list");
    // Clears what the round before left behind; removing a file that is not there is no error.
    std::filesystem::remove(file_);
    if (exists)
      directory_.write("plugins.orvane10.ini", list);
    // With false as the third argument a missing file is not created either, unlike in
    // MissingFileIsCreatedAtOnce. The new default action still holds in memory, but changes to the
    // list do not show.
    ServerSettings settings(file_, nullptr, false);
    settings.setDefaultAction(PLUGIN_ACTION_FORBID_DISCOVERY);
    settings.setPluginLoadStatus("b.so", PLUGIN_STATUS_LOAD);
    settings.removePlugin("a.so");
    Registered registered;
    settings.getRegisteredPlugins(registered);
    EXPECT_EQ(exists ? 1u : 0u, registered.count("a.so")) << "what was read is kept";
    EXPECT_EQ(PLUGIN_ACTION_FORBID_DISCOVERY, settings.defaultAction());
    EXPECT_FALSE(settings.isWritable()) << "what changes is not kept, and the plug-in windows say so";
    EXPECT_EQ(exists, PIServerTest::fileExists(file_));
    EXPECT_EQ(exists ? list : "", exists ? readFile(file_) : "");
  }
}

TEST_F(ServerSettingsTest, AListThatCannotBeReadIsLeftAsItWasAndNamed)
{
  using kelTest::UnreadableFile;
  const std::string list = "[Reg_Plugins]\na.so=1\n\n";
  const UnreadableFile cases[] = {UnreadableFile::OF_THE_BOUND, UnreadableFile::OVER_THE_BOUND,
    UnreadableFile::CLOSED_TO_EVERY_READER, UnreadableFile::OPEN_ONLY_FOR_WRITING, UnreadableFile::NO_REGULAR_FILE,
    UnreadableFile::LINK_TO_ITSELF, UnreadableFile::BELOW_A_REGULAR_FILE, UnreadableFile::NAME_TOO_LONG};
  kelTest::SkippedModeRows skipped("reads");
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Rows that depend on a refusal by file mode may be skipped where that cannot be had. The rest
    // still run, and the skip is reported only at the end.
    if (skipped.skips(c.what, c.needsModeRefusal()))
      continue;
    // Puts the row's obstacle in place of the list and keeps its state for the comparison at the
    // end.
    const std::string before = c.put(file_, list);
    kelTest::NotifyCapture notifications;
    {
      ServerSettings settings(file_, nullptr);
      settings.setPluginLoadStatus("b.so", PLUGIN_STATUS_LOAD);
      Registered registered;
      settings.getRegisteredPlugins(registered);
      EXPECT_EQ(c.isRead() ? 1u : 0u, registered.count("a.so"));
      EXPECT_EQ(c.isRead(), settings.isWritable());
      // An unread list would make every plug-in look new, so discovery is forbidden instead of
      // asking the user.
      EXPECT_EQ(c.isRead() ? PLUGIN_ACTION_ASK : PLUGIN_ACTION_FORBID_DISCOVERY, settings.defaultAction())
        << "no plug-in is offered as new where the list that knows them is not read";
    }
    // Access is given back before the file is read again or compared, since some rows close it to
    // its readers.
    UnreadableFile::openToOwner(file_);
    if (c.isRead())
    {
      EXPECT_EQ("", notifications.text());
      Registered written;
      // A list that was read keeps its old entry a.so next to the added b.so.
      ServerSettings(file_, nullptr).getRegisteredPlugins(written);
      EXPECT_EQ((Registered{{"a.so", PLUGIN_STATUS_LOAD}, {"b.so", PLUGIN_STATUS_LOAD}}), written);
      continue;
    }
    // The full text is compared, so the failed read and the refused write are each reported once,
    // in this order.
    EXPECT_EQ(std::string("Settings file could not be read (") + c.reason + "): " + file_ +
      "\nPlug-in list left unchanged, as it could not be read: " + file_, notifications.text());
    EXPECT_TRUE(c.leftAsPut(file_, before)) << "the list is left byte for byte as it was";
  }
  // Also clears what is not a regular file, which a row may have left at this path.
  std::filesystem::remove_all(file_);
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

}
