/*
 * Checks the settings calls that plug-ins make through the host's common services, against a
 * settings model that keeps its values in an INI file in the scratch home. Values are written
 * through host.common and read back the same way or straight from the model, which shows the key
 * and form they are stored in. Stored directories take another path and are looked up through the
 * file dialogs' own store. Failures show as return values or as lines in host.lines.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <QSettings>
#include <QTextCodec>
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

using PIServerTest::ConsoleLine;
using Lines = std::vector<ConsoleLine>;

// The order of the members matters: file takes its path from the host's scratch home, and model is
// built on file.
class SettingsValuesTest : public ::testing::Test
{
protected:
  // The body runs once all members are built, so the model declared last can already be handed
  // over.
  SettingsValuesTest() { host.common->setSettings(&model); }

  kelQtTest::ScopedFileDialogs dialogs;
  PIServerTest::QtHost host;
  QSettings file{QString::fromStdString(host.home.file("orvane.ini")), QSettings::IniFormat};
  kelQt::SettingsModel model{nullptr, file};
};

TEST_F(SettingsValuesTest, EveryTypeIsStoredUnderTheFullNameAndReadBack)
{
  EXPECT_EQ(host.common->setSettingsValueBool("MyTool/Flag", true), 0);
  EXPECT_EQ(host.common->setSettingsValueInt("MyTool/Count", 12), 0);
  EXPECT_EQ(host.common->setSettingsValueDouble("MyTool/Range", 2.5), 0);
  // Letters outside ASCII check that the text survives the way into the model and back.
  EXPECT_EQ(host.common->setSettingsValueStr("MyTool/Name", "Grüße"), 0);
  EXPECT_EQ(host.common->setSettingsValueStringVec("MyTool/List", {"a", "b"}), 0);
  EXPECT_TRUE(host.common->getSettingsValueBool("MyTool/Flag", false));
  EXPECT_EQ(host.common->getSettingsValueInt("MyTool/Count", 0), 12);
  EXPECT_EQ(host.common->getSettingsValueDouble("MyTool/Range", 0.0), 2.5);
  EXPECT_EQ(host.common->getSettingsValueStr("MyTool/Name", ""), "Grüße");
  EXPECT_EQ(host.common->getSettingsValueStringVec("MyTool/List", {}), (std::vector<std::string>{"a", "b"}));
  // Asking the model directly shows that the full name, group included, is the key.
  EXPECT_EQ(model.value("MyTool/Range").toDouble(), 2.5);
  EXPECT_TRUE(host.common->doesSettingExist("MyTool/List"));
}

TEST_F(SettingsValuesTest, TextsReadAsNumbersFollowQtsConversion)
{
  host.common->setSettingsValueStr("MyTool/Twelve", "12");
  host.common->setSettingsValueStr("MyTool/Letters", "abc");
  EXPECT_EQ(host.common->getSettingsValueInt("MyTool/Twelve", 5), 12);
  // The key exists, so the default of 5 is not used: text that is no number converts to 0.
  EXPECT_EQ(host.common->getSettingsValueInt("MyTool/Letters", 5), 0);
}

TEST_F(SettingsValuesTest, ReadingAMissingValueGivesTheDefaultAndCreatesNothingExceptForColours)
{
  EXPECT_EQ(host.common->getSettingsValueInt("MyTool/Never", 7), 7);
  // Reading with a default of 7 must not have left a key behind.
  EXPECT_FALSE(host.common->doesSettingExist("MyTool/Never"));
  EXPECT_EQ(host.common->getSettingsValueColor("MyTool/Tint", 0x11223344u), 0x11223344u);
  EXPECT_TRUE(host.common->doesSettingExist("MyTool/Tint"));
  // The created key holds the first default, which a later read with another default finds.
  EXPECT_EQ(host.common->getSettingsValueColor("MyTool/Tint", 0xFF0000FFu), 0x11223344u);
}

TEST_F(SettingsValuesTest, ColoursAreStoredAlphaFirstAndReadBackAsThePluginGaveThem)
{
  // Four bytes that differ, so that any other order of them shows.
  EXPECT_EQ(host.common->setSettingsValueColor("MyTool/Color", 0xFF4020C0u), 0);
  // The plug-in gives red, green, blue, alpha: FF 40 20 C0. Stored, the last byte moves to the
  // front: C0 FF 40 20.
  EXPECT_EQ(model.value("MyTool/Color").toUInt(), 0xC0FF4020u);
  EXPECT_EQ(host.common->getSettingsValueColor("MyTool/Color", 0u), 0xFF4020C0u);
}

TEST_F(SettingsValuesTest, WithoutAModelSettersFailAndGettersGiveTheDefault)
{
  host.common->setSettings(nullptr);
  // Setters report 1 when there is no model, where they return 0 after storing.
  EXPECT_EQ(host.common->setSettingsValueInt("MyTool/Count", 1), 1);
  EXPECT_EQ(host.common->setSettingsValueColor("MyTool/Color", 1), 1);
  EXPECT_EQ(host.common->getSettingsValueStr("MyTool/Name", "default"), "default");
  EXPECT_EQ(host.common->getSettingsValueColor("MyTool/Color", 9), 9u);
  EXPECT_FALSE(host.common->doesSettingExist("MyTool/Name"));
  EXPECT_EQ(host.common->loadPrefsFile("any.ini"), 1);
  // With no stored level to read, the answer falls back to NOTIFY_INFO.
  EXPECT_EQ(host.common->getNotifyLevel(), ZADezuri::NOTIFY_INFO);
}

TEST_F(SettingsValuesTest, SavingOverTheModelsOwnFileIsRefusedWithAnError)
{
  model.setValue("MyTool/Count", 3);
  host.common->savePrefsFile(file.fileName().toStdString());
  EXPECT_EQ(host.lines, (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins",
                                "savePrefsFile() could not save preference file: " + file.fileName().toStdString()}}));
  const std::string copy = host.home.file("copy.ini");
  host.common->savePrefsFile(copy);
  // Still the one line of the refusal, so saving to another file raised no error.
  EXPECT_EQ(host.lines.size(), 1u);
  // A separate model loads the copy, so the 3 found in it can only come from the saved file.
  kelQt::SettingsModel other;
  EXPECT_EQ(other.loadSettingsFile(QString::fromStdString(copy)), 0);
  EXPECT_EQ(other.value("MyTool/Count").toInt(), 3);
}

TEST_F(SettingsValuesTest, AnErrorLongerThanAFormattedConsolePieceReachesTheConsoleWhole)
{
  // Far beyond what one formatted console piece holds: the message is handed over as data, whole.
  const std::string blocker = host.home.file("plain.txt");
  std::ofstream(blocker) << "a file, so nothing can be saved below it\n";
  std::string name = blocker;
  // Ten levels of a slash and 60 letters add 610 characters to the path, all of them below a plain
  // file, where no folder can be made.
  for (int level = 0; level < 10; ++level)
    name += "/" + std::string(60, 'n');
  name += ".ini";
  host.common->savePrefsFile(name);
  EXPECT_EQ(host.lines, (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins", "savePrefsFile() could not save preference file: " + name}}));
}

TEST_F(SettingsValuesTest, TheNotifyLevelLivesUnderConsoleSeverity)
{
  host.common->setNotifyLevel(ZADezuri::NOTIFY_ERROR);
  EXPECT_EQ(host.common->getNotifyLevel(), ZADezuri::NOTIFY_ERROR);
  EXPECT_EQ(model.value("Console/Severity").toInt(), 2);
}

TEST_F(SettingsValuesTest, AStoredDirectoryNeedsAKeyAndDefaultsToTheUsersHome)
{
  // Set in the scratch environment, so the expected home does not depend on who runs the test.
  host.home.environment.set("HOME", "/home/tester");
  // Without a key nothing is stored, although a directory is given.
  host.common->setStoredDirectory("", "/data", "Prefix");
  EXPECT_FALSE(dialogs.stored("Private/Prefix/").isValid());
  // Here the key is given and the directory is empty, so the home directory is stored in its
  // place.
  host.common->setStoredDirectory("Files", "", "Prefix");
  EXPECT_EQ(dialogs.stored("Private/Prefix/Files").toString().toStdString(), "/home/tester");
  host.common->setStoredDirectory("Files", "/data", "Prefix");
  EXPECT_EQ(dialogs.stored("Private/Prefix/Files").toString(), "/data");
}

TEST_F(SettingsValuesTest, AStoredDirectoryIsReadInTheFileNameEncoding)
{
  // Under a Latin-1 system the byte E9 of a folder's name is an e with an acute accent, not a broken UTF-8 byte.
  QTextCodec* const systemCodec = QTextCodec::codecForLocale();
  // The codec applies to the whole process, so it is put back right after the call, before the
  // check and before other tests run.
  QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
  host.common->setStoredDirectory("Files", "/data/caf\xe9", "Prefix");
  QTextCodec::setCodecForLocale(systemCodec);
  // E9 in Latin-1 and the bytes C3 A9 in UTF-8 are the same letter, so both spellings must give
  // the same text.
  EXPECT_EQ(dialogs.stored("Private/Prefix/Files").toString(), QString::fromUtf8("/data/caf\xc3\xa9"));
}

}
