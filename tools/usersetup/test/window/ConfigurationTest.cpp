/*
 * Checks how a configuration gets its defaults, reports becoming empty or not, travels through its
 * XML form and runs its operations. The fixture gives each test a scratch home and clears the
 * directory variables before a Configuration is built, because the defaults are taken at
 * construction. Documents go in as text through the fixture's read(), which gives 0 or 1, and the
 * messages of refused ones are picked up by the capture. The last test calls execute() and looks
 * at the files left in the scratch home.
 */
#include "tools/usersetup/Configuration.h"
#include "tools/usersetup/ConfigurationXml.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sstream>

#include "testing/EnvironmentGuard.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace
{

using namespace UserSetup;

// Compared character for character, so the indentation, the order of the elements and the space in
// the empty tags all count. A change in what the writer puts out has to be made here as well.
const char* const FRESH_XML =
  "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
  "<UserSetupConfig version=\"1\">\n"
  " <Environment>\n"
  "  <AddToPATH>false</AddToPATH>\n"
  "  <SetORVANE_USER_DIR>false</SetORVANE_USER_DIR>\n"
  "  <ORVANE_USER_DIR />\n"
  "  <SetORVANE_TERRAIN>false</SetORVANE_TERRAIN>\n"
  "  <ORVANE_TERRAIN />\n"
  " </Environment>\n"
  " <SettingsFiles>\n"
  "  <ClearUserSettings>false</ClearUserSettings>\n"
  " </SettingsFiles>\n"
  " <Shortcuts>\n"
  "  <DeleteShortcuts>false</DeleteShortcuts>\n"
  "  <StartMenu>false</StartMenu>\n"
  "  <Desktop>false</Desktop>\n"
  " </Shortcuts>\n"
  "</UserSetupConfig>\n";

/// A scratch home without a user environment file, and no directory variables.
class ConfigurationTest : public testing::Test
{
protected:
  ConfigurationTest()
  {
    environment_.set("HOME", home_.path().toStdString());
    environment_.unset("ORVANE_USER_DIR");
    environment_.unset("ORVANE_TERRAIN");
  }

  // Returns what fromXml() gives: 0 for a document that was read, 1 for one that was refused.
  static int read(Configuration& configuration, const std::string& text)
  {
    std::istringstream in(text);
    return ConfigurationXml().fromXml(configuration, in);
  }

  kelTest::EnvironmentGuard environment_;
  QTemporaryDir home_;
  kelTest::NotifyCapture capture_;
};

TEST_F(ConfigurationTest, AFreshConfigurationIsEmptyAndWritesTheDefaultDocument)
{
  Configuration configuration;
  EXPECT_TRUE(configuration.isEmpty());
  const std::string xml = ConfigurationXml().toXml(configuration);
  EXPECT_EQ(FRESH_XML, xml);
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("cfg.xml")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(xml.c_str());
  file.close();
  // An independent parser must accept the document too. QProcess::execute gives a negative number
  // when xmllint cannot be started, so the test fails where that program is not installed.
  EXPECT_EQ(0, QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file.fileName()}));
}

TEST_F(ConfigurationTest, TheDocumentReadsBackIntoAFreshConfiguration)
{
  Configuration written;
  written.setChangePath(true);
  written.setChangeOrvaneUserDir(true);
  // Holds a space, markup characters and characters outside ASCII, so the value survives only if
  // the writer escapes and encodes it and the reader undoes both.
  written.setOrvaneUserDir(QStringLiteral("/data/m\xc3\xbc <&> dir"));
  // Set without its flag: the value is written anyway, and the flag must still read back as false.
  written.setOrvaneTerrain(QStringLiteral("/data/terrain.earth"));
  written.setClearUserSettings(true);
  written.setCreateDesktop(true);
  Configuration read;
  // The class name is needed because the local variable hides the fixture's function.
  ASSERT_EQ(0, ConfigurationTest::read(read, ConfigurationXml().toXml(written)));
  // Covers every value that the writer puts out; the checks after it catch a value that would be
  // lost from both documents alike.
  EXPECT_EQ(ConfigurationXml().toXml(written), ConfigurationXml().toXml(read));
  EXPECT_EQ(written.orvaneUserDir(), read.orvaneUserDir());
  EXPECT_TRUE(read.changePath());
  EXPECT_FALSE(read.changeOrvaneTerrain());
  EXPECT_FALSE(read.createStartMenu());
}

TEST_F(ConfigurationTest, TheUserEnvironmentFileSetsTheDefaults)
{
  QDir().mkpath(home_.filePath(QStringLiteral(".config/Tarnwick")));
  QFile file(home_.filePath(QStringLiteral(".config/Tarnwick/Environment.ini")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("ORVANE_USER_DIR=/data/mine\n");
  file.close();
  // The same folder as in the file, spelled with a doubled slash. The flag is still on, and the
  // value keeps the variable's spelling.
  environment_.set("ORVANE_USER_DIR", "/data//mine");
  Configuration configuration;
  EXPECT_TRUE(configuration.changeOrvaneUserDir());
  EXPECT_FALSE(configuration.changeOrvaneTerrain());
  EXPECT_FALSE(configuration.isEmpty());
  EXPECT_EQ(QStringLiteral("/data//mine"), configuration.orvaneUserDir());
}

// Of six calls two are signalled. The first makes the configuration non-empty; the repeat, the
// folder without its flag and the second flag change nothing about that; clearing the desktop flag
// leaves the path flag, and clearing that one makes it empty again.
TEST_F(ConfigurationTest, EmptinessChangesAreSignalled)
{
  Configuration configuration;
  QSignalSpy spy(&configuration, &Configuration::isEmptyChanged);
  configuration.setCreateDesktop(true);
  configuration.setCreateDesktop(true);
  configuration.setOrvaneUserDir(QStringLiteral("/x"));
  configuration.setChangePath(true);
  configuration.setCreateDesktop(false);
  configuration.setChangePath(false);
  // ASSERT, because the lines below index into the list of signals.
  ASSERT_EQ(2, spy.count());
  EXPECT_FALSE(spy.at(0).at(0).toBool());
  EXPECT_TRUE(spy.at(1).at(0).toBool());
}

TEST_F(ConfigurationTest, BadDocumentsAreRefusedAndChangeNothing)
{
  // The document with version 2 also asks for a desktop shortcut, so the final isEmpty() shows
  // that nothing was taken from it. "0x10" must count as sixteen: read as a plain 0 it would be
  // accepted, as the next test shows.
  const struct
  {
    const char* xml;
    const char* message;
  } cases[] = {
    {"", "Unable to parse input stream: no element found"},
    {"<UserSetupConfig version=\"1\">", "Unable to parse input stream: no element found"},
    {"<UserSetupConfigs version=\"1\"/>", "Did not find expected tag <UserSetupConfig>."},
    {"<Other/>", "Did not find expected tag <UserSetupConfig>."},
    {"<UserSetupConfig/>", "Invalid version."},
    {"<UserSetupConfig version=\"2\"><Shortcuts><Desktop>true</Desktop></Shortcuts></UserSetupConfig>", "Invalid version."},
    {"<UserSetupConfig version=\"0x10\"/>", "Invalid version."},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.xml);
    // The capture lives for the whole test, so the messages of the previous case have to go first.
    capture_.clear();
    Configuration configuration;
    EXPECT_EQ(1, read(configuration, c.xml));
    EXPECT_EQ(c.message, capture_.text());
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture_.messages().front().severity);
    EXPECT_TRUE(configuration.isEmpty());
  }
}

TEST_F(ConfigurationTest, VersionsAndBooleansReadAsTheyParse)
{
  // Zero, a negative number, a leading blank with a zero and even a text that is no number are
  // accepted, whereas a missing version or one above 1 is refused in the test above.
  for (const char* version : {"1", "0", "x", "-4", " 01"})
  {
    SCOPED_TRACE(version);
    Configuration configuration;
    EXPECT_EQ(0, read(configuration, std::string("<UserSetupConfig version=\"") + version + "\"/>"));
  }
  const struct
  {
    const char* text;
    bool value;
  } booleans[] = {{"TRUE", true}, {"Yes", true}, {"1", true}, {"true", true}, {"on", false}, {"", false}, {"2", false}};
  for (const auto& b : booleans)
  {
    SCOPED_TRACE(b.text);
    Configuration configuration;
    // Starts from the opposite value, so the result proves that the element was read: for "on" the
    // flag starts as true and must come out as false.
    configuration.setCreateStartMenu(!b.value);
    ASSERT_EQ(0, read(configuration, std::string("<UserSetupConfig version=\"1\"><Shortcuts><StartMenu>") + b.text +
                        "</StartMenu></Shortcuts></UserSetupConfig>"));
    EXPECT_EQ(b.value, configuration.createStartMenu());
  }
}

// The document has no Environment section, so the values set beforehand stay. The unknown element
// is skipped, and the flags it does not name keep their defaults.
TEST_F(ConfigurationTest, ASectionChangesOnlyItsValues)
{
  Configuration configuration;
  configuration.setChangePath(true);
  configuration.setOrvaneUserDir(QStringLiteral("/kept"));
  ASSERT_EQ(0, read(configuration, "<UserSetupConfig version=\"1\"><Other/><Shortcuts><Desktop>yes</Desktop>"
                                   "<DeleteShortcuts>1</DeleteShortcuts></Shortcuts></UserSetupConfig>"));
  EXPECT_TRUE(configuration.changePath());
  EXPECT_EQ(QStringLiteral("/kept"), configuration.orvaneUserDir());
  EXPECT_TRUE(configuration.createDesktop());
  EXPECT_TRUE(configuration.deleteShortcuts());
  EXPECT_FALSE(configuration.createStartMenu());
  EXPECT_FALSE(configuration.clearUserSettings());
}

TEST_F(ConfigurationTest, AStopDuringTheSettingsRemovalEndsTheRun)
{
  QDir().mkpath(home_.filePath(QStringLiteral(".config/Tarnwick/home")));
  QFile(home_.filePath(QStringLiteral(".config/Tarnwick/home/a.txt"))).open(QIODevice::WriteOnly);
  Configuration configuration;
  configuration.setClearUserSettings(true);
  configuration.setChangeOrvaneUserDir(true);
  configuration.setOrvaneUserDir(QStringLiteral("/data/mine"));
  QSignalSpy deletion(&configuration, &Configuration::setFileDeletionWidgetsEnabled);
  // Queued, so the stop arrives when events are handled during execute(). Called directly here it
  // would come too early, since a run clears the stop flag.
  QMetaObject::invokeMethod(&configuration, &Configuration::handleStopProcess, Qt::QueuedConnection);
  EXPECT_EQ(0, configuration.execute());
  // The signal turns the widgets on for the deletion and off again, even when the deletion is
  // stopped.
  ASSERT_EQ(2, deletion.count());
  EXPECT_TRUE(deletion.at(0).at(0).toBool());
  EXPECT_FALSE(deletion.at(1).at(0).toBool());
  EXPECT_TRUE(QFileInfo::exists(home_.filePath(QStringLiteral(".config/Tarnwick/home/a.txt"))));
  // The variable was asked for as well, but the settings are removed first and the stop ends the
  // run before it is written.
  EXPECT_FALSE(QFileInfo::exists(home_.filePath(QStringLiteral(".config/Tarnwick/Environment.ini"))));
  // A second run clears the stop flag: the settings go and the variable is written.
  EXPECT_EQ(0, configuration.execute());
  EXPECT_FALSE(QFileInfo::exists(home_.filePath(QStringLiteral(".config/Tarnwick/home"))));
  // Shows the order of the steps: written before the removal, this file would have gone with the
  // other settings.
  EXPECT_TRUE(QFileInfo::exists(home_.filePath(QStringLiteral(".config/Tarnwick/Environment.ini"))));
}

}
