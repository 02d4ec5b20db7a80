#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include "pluginserver/server/ServerSettings.h"
#include "pluginserver/server/test/ServerTestSupport.h"
#include "testing/FileModes.h"
#include "testing/NotifyCapture.h"
#include "utils/files/FoxSettingsFile.h"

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
  Registered registered{{"stale.so", PLUGIN_STATUS_LOAD}};
  settings.getRegisteredPlugins(registered);
  EXPECT_TRUE(registered.empty());
}

TEST_F(ServerSettingsTest, RegisteredPluginsAreReadOnce)
{
  directory_.write("plugins.orvane10.ini", "[Reg_Plugins]\na.so=1\nb.so=2\nc.so=abc\nd.so=4\n\n");
  ServerSettings settings(file_, nullptr);
  Registered registered;
  settings.getRegisteredPlugins(registered);
  EXPECT_EQ((Registered{{"a.so", PLUGIN_STATUS_LOAD}, {"b.so", PLUGIN_STATUS_IGNORE}, {"c.so", PLUGIN_STATUS_NONE},
                        {"d.so", PLUGIN_STATUS_IGNORE_SESSION}}),
            registered);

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
  EXPECT_EQ("", readFile(file_));
}

TEST_F(ServerSettingsTest, UnchangedDefaultActionDoesNotTouchTheFile)
{
  ServerSettings settings(file_, nullptr);
  directory_.write("plugins.orvane10.ini", "changed by someone else");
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
  settings.setPluginLoadStatus("a.so", PLUGIN_STATUS_LOAD);
  const ServerSettings nextRun(file_, nullptr);
  EXPECT_TRUE(nextRun.ignoreCrashSafety());
}

TEST_F(ServerSettingsTest, FailedWriteMakesTheRegistryReadOnlyAndIsReported)
{
  const std::string file = directory_.file("missing/plugins.orvane10.ini");
  auto entries = std::make_shared<std::vector<ConsoleEntry>>();
  RecordingConsole console(entries);
  ServerSettings settings(file, &console);
  EXPECT_FALSE(settings.isWritable());
  EXPECT_EQ((std::vector<ConsoleEntry>{{"error", "Failed to write file " + file + "\n"}}), *entries);
}

TEST_F(ServerSettingsTest, FailedWriteWithoutConsoleIsNotifiedAndKeepsTheRegistryWritable)
{
  const std::string file = directory_.file("missing/%s%n.ini");
  kelTest::NotifyCapture notifications;
  const ServerSettings settings(file, nullptr);
  EXPECT_TRUE(settings.isWritable());
  EXPECT_EQ("Failed to write file " + file, notifications.text());
}

TEST_F(ServerSettingsTest, FileNameIsNeverReadAsAFormat)
{
  const std::string file = directory_.file("missing/%s%n.ini");
  auto entries = std::make_shared<std::vector<ConsoleEntry>>();
  RecordingConsole console(entries);
  const ServerSettings settings(file, &console);
  EXPECT_EQ((std::vector<ConsoleEntry>{{"error", "Failed to write file " + file + "\n"}}), *entries);
}

TEST_F(ServerSettingsTest, AnObjectThatDoesNotWriteLeavesTheFileAsItWas)
{
  // No blank line after the section, as the settings class writes one: any write would show.
  const std::string list = "[Reg_Plugins]\na.so=1\n";
  for (const bool exists : {true, false})
  {
    SCOPED_TRACE(exists ? "a list" : "no list");
    std::filesystem::remove(file_);
    if (exists)
      directory_.write("plugins.orvane10.ini", list);
    ServerSettings settings(file_, nullptr, false);
    settings.setDefaultAction(PLUGIN_ACTION_FORBID_DISCOVERY);
    settings.setPluginLoadStatus("b.so", PLUGIN_STATUS_LOAD);
    settings.removePlugin("a.so");
    Registered registered;
    settings.getRegisteredPlugins(registered);
    EXPECT_EQ(exists ? 1u : 0u, registered.count("a.so")) << "what was read is kept";
    EXPECT_EQ(PLUGIN_ACTION_FORBID_DISCOVERY, settings.defaultAction());
    EXPECT_EQ(exists, PIServerTest::fileExists(file_));
    EXPECT_EQ(exists ? list : "", exists ? readFile(file_) : "");
  }
}

TEST_F(ServerSettingsTest, AListThatCannotBeReadIsLeftAsItWasAndNamed)
{
  const std::string list = "[Reg_Plugins]\na.so=1\n\n";
  const auto padded = [&list](size_t size) { return list + std::string(size - list.size(), '\n'); };
  const struct
  {
    const char* what;
    std::string content;  ///< empty: a folder stands at the list's name
    mode_t mode;
    std::string reason;  ///< empty: the list is read
  } cases[] = {
    {"of exactly the bound", padded(UTILS::MAX_SETTINGS_FILE_SIZE), 0600, ""},
    {"one byte over the bound", padded(UTILS::MAX_SETTINGS_FILE_SIZE + 1), 0600, "Larger than 4194304 bytes"},
    {"closed to every reader", list, 0000, "Permission denied"},
    {"open only for writing", list, 0200, "Permission denied"},
    {"no regular file", "", 0700, "Not a regular file"},
  };
  std::string skipped;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    if (c.mode != 0600 && c.mode != 0700 && kelTest::overridesFileModes())
    {
      skipped += std::string(" \"") + c.what + "\"";
      continue;
    }
    std::filesystem::remove_all(file_);
    if (c.content.empty())
      std::filesystem::create_directory(file_);
    else
      directory_.write("plugins.orvane10.ini", c.content);
    ::chmod(file_.c_str(), c.mode);
    kelTest::NotifyCapture notifications;
    {
      ServerSettings settings(file_, nullptr);
      settings.setPluginLoadStatus("b.so", PLUGIN_STATUS_LOAD);
      Registered registered;
      settings.getRegisteredPlugins(registered);
      EXPECT_EQ(c.reason.empty() ? 1u : 0u, registered.count("a.so"));
      EXPECT_EQ(c.reason.empty(), settings.isWritable());
    }
    ::chmod(file_.c_str(), 0700);
    if (c.reason.empty())
    {
      EXPECT_EQ("", notifications.text());
      Registered written;
      ServerSettings(file_, nullptr).getRegisteredPlugins(written);
      EXPECT_EQ((Registered{{"a.so", PLUGIN_STATUS_LOAD}, {"b.so", PLUGIN_STATUS_LOAD}}), written);
      continue;
    }
    EXPECT_EQ("Settings file could not be read (" + c.reason + "): " + file_ +
      "\nPlug-in list left unchanged, as it could not be read: " + file_, notifications.text());
    if (c.content.empty())
      EXPECT_TRUE(std::filesystem::is_directory(file_));
    else
      EXPECT_TRUE(readFile(file_) == c.content) << "the list is left byte for byte as it was";
  }
  std::filesystem::remove_all(file_);
  if (!skipped.empty())
    GTEST_SKIP() << "the rows" << skipped << " need a mode that refuses the process, which reads files whatever "
      "their modes say";
}

}
