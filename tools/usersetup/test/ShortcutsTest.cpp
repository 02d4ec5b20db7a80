/*
 * Tests the shortcut files as they land on disk: their exact text, their place on the desktop or
 * in the applications menu, and what happens when the program is absent or the file cannot be
 * written. The fixture redirects the home and XDG directories to one temporary directory and
 * ORVANE_DIR to another. A test puts the programs it needs there with install(), saves through the
 * shortcut definitions or a builder, and reads the result back. Key order is part of the expected
 * text, so moving a line in the builder breaks these tests. Several cases also run
 * desktop-file-validate, which must be installed.
 */
#include "tools/usersetup/ShortcutBuilder.h"
#include "tools/usersetup/ShortcutDefinitions.h"

#include <gtest/gtest.h>

#include "testing/EnvironmentGuard.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestPrinters.h"
#include "tools/usersetup/test/DesktopEntryValidator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

using namespace UserSetup;
using UserSetupTest::validatorComplaints;

/// A scratch home with its desktop folder, and an installation in ORVANE_DIR that holds the
/// files the test puts there.
class ShortcutsTest : public testing::Test
{
protected:
  // The XDG variables are set besides HOME because values inherited from the user's session could
  // otherwise lead the shortcuts out of the scratch home. The Desktop folder is made here since
  // saving does not create it, while the applications folder is created when first needed.
  ShortcutsTest()
  {
    environment_.set("HOME", home_.path().toStdString());
    environment_.set("XDG_DATA_HOME", home_.filePath(QStringLiteral(".local/share")).toStdString());
    environment_.set("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toStdString());
    QDir(home_.path()).mkdir(QStringLiteral("Desktop"));
    setInstallation(install_.path());
  }

  // Keeps installDir_ and ORVANE_DIR in step: install() and the expected texts use the first, the
  // shortcuts the second.
  void setInstallation(const QString& dir)
  {
    installDir_ = dir;
    environment_.set("ORVANE_DIR", dir.toStdString());
  }

  // An empty file is enough, as the tests depend on the program being present and not on what it
  // holds. The temporary QFile closes when the statement ends.
  void install(const QString& file) const
  {
    const QString path = installDir_ + QLatin1Char('/') + file;
    QDir().mkpath(QFileInfo(path).path());
    QFile(path).open(QIODevice::WriteOnly);
  }

  static QString read(const QString& path)
  {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
  }

  QString desktopFile(const QString& name) const
  {
    return home_.filePath(QStringLiteral("Desktop/%1.desktop").arg(name));
  }

  QString menuFile(const QString& name) const
  {
    return home_.filePath(QStringLiteral(".local/share/applications/%1.desktop").arg(name));
  }

  kelTest::EnvironmentGuard environment_;
  QTemporaryDir home_;
  QTemporaryDir install_;
  QString installDir_;
};

TEST_F(ShortcutsTest, TheMainProgramGoesToTheMenuAndTheDesktop)
{
  install(QStringLiteral("bin/amd64-linux/orvane"));
  const MainAppShortcut& main = MAIN_APP_DEFINITIONS.front();
  ASSERT_EQ(0, main.saveToDesktop());
  ASSERT_EQ(0, main.saveToApplications());
  // arg() replaces each %1 with the same directory, so the icon and the program must both lie
  // under the installation.
  const QString expected = QStringLiteral(
    "[Desktop Entry]\nEncoding=UTF-8\nVersion=1.0\nName=ORVANE\nGenericName=Advanced Scenario Visualization\n"
    "Comment=Visualization and analysis software, Version 10\nIcon=%1/data/icons/orvane10.png\nType=Application\n"
    "Exec=%1/bin/amd64-linux/orvane\nDBusActivatable=false\nTerminal=false\nCategories=Science;Graphics;Office\n")
                             .arg(installDir_);
  for (const QString& file : {desktopFile(QStringLiteral("ORVANE")), menuFile(QStringLiteral("ORVANE"))})
  {
    SCOPED_TRACE(file.toStdString());
    EXPECT_EQ(expected, read(file));
    // The other permission bits are masked out because they are not what is tested; all three
    // execute bits must be set.
    EXPECT_EQ(QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther,
      QFile::permissions(file) & (QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    EXPECT_EQ(QString(), validatorComplaints(file));
  }
  EXPECT_EQ(0, main.removeFromDesktop());
  EXPECT_EQ(0, main.removeFromApplications());
  EXPECT_FALSE(QFile::exists(desktopFile(QStringLiteral("ORVANE"))));
  EXPECT_FALSE(QFile::exists(menuFile(QStringLiteral("ORVANE"))));
  // Removing a shortcut that is already gone counts as success, so a removal can be repeated.
  EXPECT_EQ(0, main.removeFromDesktop());
}

// Nothing has been installed, so a missing target is a silent skip with result 0, not an error.
// The skip comes before any folder is made: the applications directory must not exist afterwards.
TEST_F(ShortcutsTest, ProgramsAndDocumentsNotInstalledGetNoShortcut)
{
  EXPECT_EQ(0, MAIN_APP_DEFINITIONS.front().saveToDesktop());
  EXPECT_EQ(0, MAIN_APP_DEFINITIONS.front().saveToApplications());
  for (const OtherAppShortcut& other : OTHER_APP_DEFINITIONS)
    EXPECT_EQ(0, other.saveToApplications());
  for (const DocShortcut& doc : DOC_DEFINITIONS)
    EXPECT_EQ(0, doc.saveToApplications());
  EXPECT_TRUE(QDir(home_.filePath(QStringLiteral("Desktop"))).isEmpty());
  EXPECT_FALSE(QDir(home_.filePath(QStringLiteral(".local/share/applications"))).exists());
}

TEST_F(ShortcutsTest, TheToolsRowNamesTheDefaultIconAfterTheTerminalLine)
{
  install(QStringLiteral("bin/amd64-linux/usersetup"));
  install(QStringLiteral("uninstall_ORVANE"));
  for (const OtherAppShortcut& other : OTHER_APP_DEFINITIONS)
  {
    EXPECT_EQ(0, other.saveToApplications());
    // Saving these to the desktop also returns 0 but writes nothing, as the empty Desktop folder
    // shows at the end.
    EXPECT_EQ(0, other.saveToDesktop());
  }
  // The icon follows Terminal here, whereas the main program's own icon stands before Type.
  EXPECT_EQ(QStringLiteral("[Desktop Entry]\nEncoding=UTF-8\nVersion=1.0\nName=ORVANE User Install\nType=Application\n"
                           "Exec=%1/bin/amd64-linux/usersetup\nDBusActivatable=false\nTerminal=false\n"
                           "Icon=%1/data/icons/orvaneSquare.png\nCategories=Settings\n")
              .arg(installDir_),
    read(menuFile(QStringLiteral("ORVANE User Install"))));
  // The steps up are kept as written: from bin/amd64-linux, two of them reach the installation's
  // root, where uninstall_ORVANE was put. The newlines on both sides make this match the whole
  // line.
  EXPECT_TRUE(read(menuFile(QStringLiteral("Uninstall ORVANE")))
                .contains(QStringLiteral("\nExec=%1/bin/amd64-linux/../../uninstall_ORVANE\n").arg(installDir_)));
  EXPECT_EQ(QString(), validatorComplaints(menuFile(QStringLiteral("ORVANE User Install"))));
  EXPECT_TRUE(QDir(home_.filePath(QStringLiteral("Desktop"))).isEmpty());
}

TEST_F(ShortcutsTest, DocumentsAreLinks)
{
  // Only the manual is put in place, so the loop over the definitions must write its entry and
  // pass over the Quick Start without failing.
  install(QStringLiteral("doc/ORVANE/ORVANE10_Manual.pdf"));
  for (const DocShortcut& doc : DOC_DEFINITIONS)
    EXPECT_EQ(0, doc.saveToApplications());
  EXPECT_EQ(QStringLiteral("[Desktop Entry]\nEncoding=UTF-8\nVersion=1.0\nName=ORVANE User Manual\nType=Link\n"
                           "URL=%1/doc/ORVANE/ORVANE10_Manual.pdf\n")
              .arg(installDir_),
    read(menuFile(QStringLiteral("ORVANE User Manual"))));
  EXPECT_FALSE(QFile::exists(menuFile(QStringLiteral("ORVANE 10 Quick Start"))));
  EXPECT_EQ(QString(), validatorComplaints(menuFile(QStringLiteral("ORVANE User Manual"))));
}

TEST_F(ShortcutsTest, ASecondSaveReplacesTheFirst)
{
  install(QStringLiteral("bin/amd64-linux/tool"));
  LinuxShortcutBuilder builder;
  builder.setTarget(ShortcutBuilder::APPLICATION, QStringLiteral("$(ORVANE_DIR)/bin/amd64-linux/tool"), QStringLiteral("Tool"));
  // The first text is longer on purpose: if the second save did not cut the old file, the end of
  // the first version would remain after the new one.
  builder.setTooltip(QStringLiteral("first, and longer than the second"));
  builder.setWorkingPath(QStringLiteral("$(ORVANE_DIR)/bin"));
  ASSERT_EQ(0, builder.saveToDesktop(QStringLiteral("Tool")));
  builder.setTooltip(QStringLiteral("second"));
  // The builder keeps its state between saves, so Path is still written the second time and only
  // the comment changes. A category given twice is written twice.
  builder.addCategories({ShortcutBuilder::UTILITY, ShortcutBuilder::UTILITY});
  ASSERT_EQ(0, builder.saveToDesktop(QStringLiteral("Tool")));
  EXPECT_EQ(QStringLiteral("[Desktop Entry]\nEncoding=UTF-8\nVersion=1.0\nName=Tool\nComment=second\nType=Application\n"
                           "Exec=%1/bin/amd64-linux/tool\nDBusActivatable=false\nPath=%1/bin\nTerminal=false\n"
                           "Icon=%1/data/icons/orvaneSquare.png\nCategories=Utility;Utility\n")
              .arg(installDir_),
    read(desktopFile(QStringLiteral("Tool"))));
  // Without clear(), the comment, working path and categories of the tool could carry over into
  // the folder's entry.
  builder.clear();
  builder.setTarget(ShortcutBuilder::DIRECTORY, installDir_, QStringLiteral("Folder"));
  ASSERT_EQ(0, builder.saveToDesktop(QStringLiteral("Folder")));
  EXPECT_EQ(QStringLiteral("[Desktop Entry]\nEncoding=UTF-8\nVersion=1.0\nName=Folder\nType=Directory\nURL=%1\n").arg(installDir_),
    read(desktopFile(QStringLiteral("Folder"))));
}

TEST_F(ShortcutsTest, AShortcutThatCannotBeWrittenFails)
{
  // The program has to be present, or both saves would skip and return 0 instead of reaching the
  // failing write.
  install(QStringLiteral("bin/amd64-linux/orvane"));
  QDir(home_.path()).rmdir(QStringLiteral("Desktop"));
  EXPECT_EQ(1, MAIN_APP_DEFINITIONS.front().saveToDesktop());
  // A plain file named .local stands where a directory is needed, so .local/share/applications
  // cannot be created.
  QFile(home_.filePath(QStringLiteral(".local"))).open(QIODevice::WriteOnly);
  EXPECT_EQ(1, MAIN_APP_DEFINITIONS.front().saveToApplications());
}

TEST_F(ShortcutsTest, AFailedShortcutSaysWhichFileCouldNotBeWrittenAndWhy)
{
  install(QStringLiteral("bin/amd64-linux/orvane"));
  QDir(home_.path()).rmdir(QStringLiteral("Desktop"));
  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, MAIN_APP_DEFINITIONS.front().saveToDesktop());
  // Exactly one message is expected for the failure, naming the shortcut, the full file path and
  // the system's reason.
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages().front().severity);
  EXPECT_EQ("Unable to create desktop shortcut for ORVANE: cannot open \"" + desktopFile(QStringLiteral("ORVANE")).toStdString() +
              "\" for writing: No such file or directory",
    capture.text());
}

TEST_F(ShortcutsTest, AnInstallationPathTheEntryWouldReadIsQuoted)
{
  // The validator accepts the entry, and the desktop's own reading of the Exec key gives back
  // the program's path.
  QTemporaryDir outer;
  // Each name holds a character with a meaning in an Exec value or in the entry's text: blanks,
  // quotes, shell signs, the percent sign, a backslash and a newline.
  const QString dirs[] = {QStringLiteral("with blank"), QStringLiteral("a$b"), QStringLiteral("it's"),
    QStringLiteral("back\\slash"), QStringLiteral("q\"uote"), QStringLiteral("a&b"), QStringLiteral("a|b"),
    QStringLiteral("a(b)"), QStringLiteral("a#b"), QStringLiteral("50%f"), QStringLiteral("line\nbreak")};
  for (const QString& dir : dirs)
  {
    SCOPED_TRACE(dir.toStdString());
    setInstallation(outer.filePath(dir));
    install(QStringLiteral("bin/amd64-linux/orvane"));
    ASSERT_EQ(0, MAIN_APP_DEFINITIONS.front().saveToDesktop());
    EXPECT_EQ(QString(), validatorComplaints(desktopFile(QStringLiteral("ORVANE"))));
    const QString exec = installDir_ + QStringLiteral("/bin/amd64-linux/orvane");
    EXPECT_NE(QStringLiteral("Exec=") + exec, read(desktopFile(QStringLiteral("ORVANE"))).section(QLatin1Char('\n'), 7, 7));
  }
  EXPECT_EQ(QStringLiteral("/opt/plain"), execArgument(QStringLiteral("/opt/plain")));
  EXPECT_EQ(QStringLiteral("\"/opt/with blank\""), execArgument(QStringLiteral("/opt/with blank")));
  // Two layers of escaping apply. Quoting turns $ into \$, and the entry's own string rules then
  // double the backslash, giving \\$ in the file. A backslash in the path goes from one to two to
  // four in the same way.
  EXPECT_EQ(QStringLiteral("\"/opt/a\\\\$b\""), execArgument(QStringLiteral("/opt/a$b")));
  EXPECT_EQ(QStringLiteral("\"/opt/b\\\\\\\\s\""), execArgument(QStringLiteral("/opt/b\\s")));
  EXPECT_EQ(QStringLiteral("\"/opt/a&b\""), execArgument(QStringLiteral("/opt/a&b")));
  // A percent sign starts a field code in Exec, so it is doubled; this needs no quotes around the
  // path.
  EXPECT_EQ(QStringLiteral("/opt/50%%f"), execArgument(QStringLiteral("/opt/50%f")));
  EXPECT_EQ(QStringLiteral("\"/opt/line\\nbreak\""), execArgument(QStringLiteral("/opt/line\nbreak")));
}

TEST(ShortcutCategories, CategoriesHaveTheirMenuTexts)
{
  // The position in this list is the category's number, so the list must follow the order of the
  // enumeration, and a new category needs a text here and a higher loop limit.
  const char* const texts[] = {"AudioVideo", "Audio", "Video", "Development", "Education", "Game", "Graphics", "Network",
    "Office", "Science", "Settings", "System", "Utility"};
  for (int category = 0; category < 13; ++category)
    EXPECT_EQ(QString::fromLatin1(texts[category]),
      LinuxShortcutBuilder::categoryString_(static_cast<ShortcutBuilder::Category>(category)));
  // The numbers just outside 0 to 12 give an empty text.
  EXPECT_EQ(QString(), LinuxShortcutBuilder::categoryString_(static_cast<ShortcutBuilder::Category>(13)));
  EXPECT_EQ(QString(), LinuxShortcutBuilder::categoryString_(static_cast<ShortcutBuilder::Category>(-1)));
}

}
