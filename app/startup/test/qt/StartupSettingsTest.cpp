#include <filesystem>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSettings>
#include "app/startup/StartupSettings.h"
#include "app/startup/test/StartupTestSupport.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

namespace
{

class StartupSettingsTest : public testing::Test
{
protected:
  /// The settings in an INI file of the scratch directory.
  QSettings& settings()
  {
    if (!settings_)
      settings_ = std::make_unique<QSettings>(QString::fromStdString(file_), QSettings::IniFormat);
    return *settings_;
  }

  /// The settings file as a fresh reader sees it.
  QVariant stored(const QString& key) const
  {
    return QSettings(QString::fromStdString(file_), QSettings::IniFormat).value(key);
  }

  kelTest::ScratchDirectory scratch_;
  const std::string file_ = scratch_.file("ORVANE.ini");
  const std::string backup_ = file_ + ".bak";
  std::unique_ptr<QSettings> settings_;
};

TEST_F(StartupSettingsTest, ClearingReplacesTheBackupByACopyOfTheFile)
{
  settings().setValue("Main Window/Display/Frame Rate", 30);
  settings().sync();
  startupTest::writeFile(backup_, "an older copy\n");

  EXPECT_TRUE(Orvane::Startup::backUpAndClearSettings(settings()));
  EXPECT_FALSE(stored("Main Window/Display/Frame Rate").isValid());
  EXPECT_EQ(30, QSettings(QString::fromStdString(backup_), QSettings::IniFormat)
    .value("Main Window/Display/Frame Rate").toInt());
  EXPECT_FALSE(std::filesystem::exists(backup_ + ".tmp")) << "the temporary copy was renamed";
}

TEST_F(StartupSettingsTest, ClearingWithoutASettingsFileMakesNoBackup)
{
  ASSERT_FALSE(std::filesystem::exists(file_));
  EXPECT_TRUE(Orvane::Startup::backUpAndClearSettings(settings()));
  EXPECT_FALSE(std::filesystem::exists(backup_));
  EXPECT_TRUE(settings().allKeys().isEmpty());
}

TEST_F(StartupSettingsTest, AFailedBackupKeepsTheSettingsAndThePreviousCopy)
{
  settings().setValue("Main Window/Display/Frame Rate", 30);
  settings().sync();
  startupTest::writeFile(backup_, "an older copy\n");
  // A directory where the temporary copy would go makes the copy fail.
  std::filesystem::create_directory(backup_ + ".tmp");
  kelTest::NotifyCapture notices;

  EXPECT_FALSE(Orvane::Startup::backUpAndClearSettings(settings()));
  EXPECT_EQ(30, stored("Main Window/Display/Frame Rate").toInt());
  EXPECT_EQ("an older copy\n", startupTest::readFile(backup_));
  ASSERT_EQ(1u, notices.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, notices.messages()[0].severity);
  EXPECT_EQ("Unable to back up the settings file " + file_ + " to " + backup_ + "; the settings were not cleared.",
    notices.messages()[0].text);
}

TEST_F(StartupSettingsTest, ADamagedSettingsFileIsKeptAsACopyAndNamed)
{
  // Settings cut short and followed by bytes of no text, among which the INI reader would find keys and values.
  static const char damagedBytes[] = "[General]\nkey=1\n\x7f" "ELF\x02\x01\x00\x00key=\x01\x00\n";
  const std::string damaged(damagedBytes, sizeof damagedBytes - 1);
  const std::string defaults = scratch_.write("defaults.ini", "[SETTINGS]\nDefaultPluginAction=1\n");
  const std::string copy = file_ + ".damaged";
  const std::string missingDefault = scratch_.file("none.ini");
  const std::string folderDefault = scratch_.file("folder.ini");
  std::filesystem::create_directory(folderDefault);
  const std::string named = "The settings file " + file_ + " is damaged: ";
  const struct
  {
    const char* what;
    std::string content;  ///< empty: no file
    std::string defaultFile;
    bool blockCopy;  ///< a folder stands where the copy goes
    std::string line;
    std::string contentAfter;  ///< empty: no file
  } cases[] = {
    {"sound", "[General]\nkey=1\n", defaults, false, "", "[General]\nkey=1\n"},
    {"missing", "", defaults, false, "", ""},
    {"bytes of no text", damaged, "", false,
     named + "it holds bytes that are not text. A copy of it is kept as " + copy + ".", damaged},
    {"lines not in the INI format", "[General\nkey=1\n", "", false,
     named + "its lines are not in the INI format. A copy of it is kept as " + copy + ".", "[General\nkey=1\n"},
    {"with a default", damaged, defaults, false,
     named + "it holds bytes that are not text. A copy of it is kept as " + copy + ". The installation's default " +
       defaults + " takes its place.",
     "[SETTINGS]\nDefaultPluginAction=1\n"},
    {"with a default that is missing", damaged, missingDefault, false,
     named + "it holds bytes that are not text. A copy of it is kept as " + copy + ". The installation's default " +
       missingDefault + " could not take its place (Cannot open " + missingDefault + " for input); the file is removed.",
     ""},
    {"with a folder as its default", damaged, folderDefault, false,
     named + "it holds bytes that are not text. A copy of it is kept as " + copy + ". The installation's default " +
       folderDefault + " could not take its place (Cannot open " + folderDefault + " for input); the file is removed.",
     ""},
    {"where no copy can be kept", damaged, defaults, true, "", damaged},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(copy);
    std::filesystem::remove(file_);
    if (!c.content.empty())
      startupTest::writeFile(file_, c.content);
    if (c.blockCopy)
      std::filesystem::create_directory(copy);
    kelTest::NotifyCapture notices;
    const std::string line = Orvane::Startup::keepDamagedSettingsFile(QString::fromStdString(file_),
      QString::fromStdString(c.defaultFile)).toStdString();
    if (c.blockCopy)
      EXPECT_EQ(named + "it holds bytes that are not text. No copy of it could be kept (Is a directory); it is "
        "written afresh all the same.", line);
    else
      EXPECT_EQ(c.line, line);
    EXPECT_EQ(c.line.empty() && !c.blockCopy ? 0u : 1u, notices.messages().size());
    if (!notices.messages().empty())
    {
      EXPECT_EQ(kelNotify::NOTIFY_ERROR, notices.messages()[0].severity);
      EXPECT_EQ(line, notices.messages()[0].text);
    }
    EXPECT_EQ(c.contentAfter, std::filesystem::exists(file_) ? startupTest::readFile(file_) : "");
    if (!c.line.empty())
      EXPECT_EQ(c.content, startupTest::readFile(copy)) << "the copy holds the damaged file whole";
    else if (!c.blockCopy)
      EXPECT_FALSE(std::filesystem::exists(copy));
  }
}

TEST_F(StartupSettingsTest, ObsoleteKeysGoAndOthersStay)
{
  const char* obsolete[] = {"Lat Lon Grid", "Imagery/Terrain Engine", "Ocean Model/Simple/Low Feather Offset",
    "Ocean Model/Simple/High Feather Offset", "Ocean Model/Simple/Max Range", "Ocean Model/Simple/Fade Range",
    "Ocean Model/Simple/Max LOD", "Mini Map/X", "Mini Map/Y", "Mini Map/Position Anchor"};
  for (const char* key : obsolete)
    settings().setValue(key, 1);
  settings().setValue("Ocean Model/Simple/Color", "blue");
  settings().remove("Mini Map/Y");

  Orvane::Startup::removeObsoleteSettings(settings());
  for (const char* key : obsolete)
    EXPECT_FALSE(settings().contains(key)) << key;
  EXPECT_EQ("blue", settings().value("Ocean Model/Simple/Color").toString());
}

TEST_F(StartupSettingsTest, TheShutdownLockSitsBesideTheSettingsFile)
{
  EXPECT_EQ(QString::fromStdString(file_) + ".shutdown.lock", Orvane::Startup::shutdownLockFileName(settings()));
}

}

TEST_F(StartupSettingsTest, DebugOutputIsOnOnlyWhenTheConsoleLevelAsksForIt)
{
  struct Case
  {
    QVariant stored;  ///< invalid: the key is absent
    kelNotify::NotifySeverity level;
  };
  const Case cases[] = {
    {QVariant(), kelNotify::NOTIFY_INFO},
    {0, kelNotify::NOTIFY_INFO},
    {3, kelNotify::NOTIFY_INFO},
    {5, kelNotify::NOTIFY_INFO},
    {6, kelNotify::NOTIFY_DEBUG_INFO},
    {7, kelNotify::NOTIFY_DEBUG_FP},
    {12, kelNotify::NOTIFY_DEBUG_FP},
    {"7", kelNotify::NOTIFY_DEBUG_FP},
    {"verbose", kelNotify::NOTIFY_INFO},
  };
  for (const Case& c : cases)
  {
    settings().remove("Console/Severity");
    if (c.stored.isValid())
      settings().setValue("Console/Severity", c.stored);
    EXPECT_EQ(c.level, Orvane::Startup::notifyLevel(settings())) << c.stored.toString().toStdString();
  }
}
