/*
 * Calls the installer's operations one by one, without a window, against a scratch home and
 * installation, and checks the return value, the files left behind and the captured notifications.
 * An operation returns 0 on success, which includes having nothing to do and being stopped. The
 * stop flag belongs to the fixture and is shared with the installer, so changing it during a
 * removal ends that removal.
 */
#include "tools/usersetup/Installer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "testing/EnvironmentGuard.h"
#include "testing/FileModes.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace
{

using namespace UserSetup;

/// A scratch home holding the program's settings folders, and an installation with its programs.
class InstallerTest : public testing::Test
{
protected:
  InstallerTest()
  {
    environment_.set("HOME", home_.path().toStdString());
    environment_.set("XDG_DATA_HOME", home_.filePath(QStringLiteral(".local/share")).toStdString());
    environment_.set("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toStdString());
    environment_.set("ORVANE_DIR", install_.path().toStdString());
    // The shortcut test relies on these files as the things its three shortcuts stand for; being
    // present is enough, so they are empty.
    for (const char* file : {"bin/amd64-linux/orvane", "bin/amd64-linux/usersetup", "doc/ORVANE/ORVANE10_Manual.pdf"})
      write(install_.filePath(QString::fromLatin1(file)));
  }

  static void write(const QString& path)
  {
    QDir().mkpath(QFileInfo(path).path());
    // Leaves an empty file: the temporary QFile is closed again at the end of the statement.
    QFile(path).open(QIODevice::WriteOnly);
  }

  QString settings() const
  {
    return home_.filePath(QStringLiteral(".config/Tarnwick"));
  }

  void fillSettings() const
  {
    // Covers what a recursive removal has to cope with: files at the top, a file three folders
    // down and a hidden file, which a plain folder listing leaves out.
    for (const char* file : {"Environment.ini", "home/a/b/deep.txt", "home/.hidden", "logs/run.log", "ORVANE.ini"})
      write(settings() + QLatin1Char('/') + QString::fromLatin1(file));
  }

  kelTest::EnvironmentGuard environment_;
  QTemporaryDir home_;
  QTemporaryDir install_;
  kelTest::NotifyCapture capture_;
  // Declared before the installer, which keeps using it after construction, so it is initialised
  // earlier and destroyed later.
  bool stop_ = false;
  Installer installer_{stop_};
};

TEST_F(InstallerTest, ClearingTheSettingsRemovesTheirFolders)
{
  fillSettings();
  write(home_.filePath(QStringLiteral(".foxrc/Tarnwick/orvane")));
  QTemporaryDir outside;
  write(outside.filePath(QStringLiteral("kept.txt")));
  // A link to a folder outside the settings. The removal has to delete the link itself; following
  // it would delete kept.txt, which is checked below.
  ASSERT_TRUE(QFile::link(outside.path(), settings() + QStringLiteral("/linked")));
  EXPECT_EQ(0, installer_.clearQtSettings());
  EXPECT_EQ(0, installer_.clearFoxRegistry());
  EXPECT_FALSE(QFileInfo::exists(settings()));
  EXPECT_FALSE(QFileInfo::exists(home_.filePath(QStringLiteral(".foxrc/Tarnwick"))));
  // Only the program's own folder is removed; the parent, which other programs may share, stays.
  EXPECT_TRUE(QFileInfo::exists(home_.filePath(QStringLiteral(".foxrc"))));
  EXPECT_TRUE(QFileInfo::exists(outside.filePath(QStringLiteral("kept.txt"))));
  const std::string text = capture_.text();
  EXPECT_NE(std::string::npos, text.find("Removing Qt Settings files at [" + settings().toStdString() + "]\n"));
  EXPECT_NE(std::string::npos, text.find("Deleting file: " + settings().toStdString() + "/home/a/b/deep.txt\n"));
  EXPECT_NE(std::string::npos,
    text.find("Removing FOX Registry files at [" + home_.filePath(QStringLiteral(".foxrc/Tarnwick")).toStdString() + "]"));
}

TEST_F(InstallerTest, MissingSettingsFoldersAreNoFailure)
{
  EXPECT_EQ(0, installer_.clearQtSettings());
  EXPECT_EQ(0, installer_.clearFoxRegistry());
  EXPECT_EQ(0, installer_.clearOrvane10FoxRegistry());
  // The step is announced even when its folder does not exist.
  EXPECT_NE(std::string::npos, capture_.text().find("Removing Qt Settings files at ["));
  EXPECT_NE(std::string::npos, capture_.text().find("Removing FOX Registry files at ["));
}

TEST_F(InstallerTest, StopEndsTheRemovalBeforeItsNextEntry)
{
  fillSettings();
  // The request waits in the event queue, as a press of Stop would, until the removal lets it run.
  QMetaObject::invokeMethod(qApp, [this] { stop_ = true; }, Qt::QueuedConnection);
  // The removal has to let events run before its first deletion. The queued request then sets the
  // flag in time, so that not a single file is gone, and the result is still 0.
  EXPECT_EQ(0, installer_.clearQtSettings());
  EXPECT_TRUE(QFileInfo::exists(settings() + QStringLiteral("/Environment.ini")));
  EXPECT_TRUE(QFileInfo::exists(settings() + QStringLiteral("/home/a/b/deep.txt")));
  EXPECT_EQ(std::string::npos, capture_.text().find("Deleting file: "));
}

TEST_F(InstallerTest, AFileThatCannotBeRemovedIsAFailure)
{
  // A process with such rights, as root has, would delete the file regardless, and the expected
  // failure would not occur.
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "this process removes files from a folder without write permission";
  fillSettings();
  const QString locked = settings() + QStringLiteral("/home/a/b");
  // Deleting a file takes write permission on its folder, not on the file. Read and execute stay,
  // so the folder can still be listed and entered.
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  EXPECT_EQ(1, installer_.clearQtSettings());
  // Given back before the checks, so that the temporary home can be deleted at the end of the
  // test.
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_NE(std::string::npos, capture_.text().find("Unable to remove file [" + locked.toStdString() + "/deep.txt]"));
  EXPECT_TRUE(QFileInfo::exists(locked + QStringLiteral("/deep.txt")));
  // The settings folder cannot go while a file remains somewhere below it.
  EXPECT_TRUE(QFileInfo::exists(settings()));
}

TEST_F(InstallerTest, EnvironmentVariablesGoToTheUserEnvironmentFile)
{
  const QString file = settings() + QStringLiteral("/Environment.ini");
  // Opens the file anew on each call, and its marker tells a missing file from an empty one.
  const auto read = [&file] {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QStringLiteral("<missing>");
  };
  EXPECT_EQ(0, installer_.setOrvaneUserDir(QStringLiteral("/data/mine")));
  EXPECT_EQ(0, installer_.setOrvaneTerrain(QStringLiteral("/data/terrain.earth")));
  // Read after both calls, so it also shows that setting the second variable keeps the first.
  EXPECT_TRUE(read().contains(QStringLiteral("ORVANE_USER_DIR=/data/mine")));
  EXPECT_TRUE(read().contains(QStringLiteral("ORVANE_TERRAIN=/data/terrain.earth")));
  EXPECT_NE(std::string::npos, capture_.text().find("Setting ORVANE_USER_DIR to [/data/mine]"));
  // An empty value removes the variable's entry instead of writing one without a value.
  EXPECT_EQ(0, installer_.setOrvaneUserDir(QString()));
  EXPECT_FALSE(read().contains(QStringLiteral("ORVANE_USER_DIR")));
  EXPECT_NE(std::string::npos, capture_.text().find("Unsetting ORVANE_USER_DIR"));
  EXPECT_EQ(0, installer_.clearQtSettings());
  EXPECT_EQ(QStringLiteral("<missing>"), read());
  // The same installer has to create the folder and file again after the removal took them away.
  EXPECT_EQ(0, installer_.setOrvaneUserDir(QStringLiteral("/data/again")));
  EXPECT_TRUE(read().contains(QStringLiteral("ORVANE_USER_DIR=/data/again")));
}

TEST_F(InstallerTest, ShortcutsAreWrittenOnceAndRemoved)
{
  QDir(home_.path()).mkdir(QStringLiteral("Desktop"));
  const QDir menu(home_.filePath(QStringLiteral(".local/share/applications")));
  EXPECT_EQ(0, installer_.createStartMenuShortcuts());
  // The second call finds the shortcuts in place and has to succeed without adding to them.
  EXPECT_EQ(0, installer_.createStartMenuShortcuts());
  // Sorted by name, where the space in "ORVANE User" comes before the dot in "ORVANE.desktop".
  // Comparing the whole list also rules out further files.
  EXPECT_EQ((QStringList{QStringLiteral("ORVANE User Install.desktop"), QStringLiteral("ORVANE User Manual.desktop"),
              QStringLiteral("ORVANE.desktop")}),
    menu.entryList(QDir::Files, QDir::Name));
  EXPECT_EQ(0, installer_.createDesktopShortcuts());
  EXPECT_TRUE(QFileInfo::exists(home_.filePath(QStringLiteral("Desktop/ORVANE.desktop"))));
  EXPECT_EQ(0, installer_.deleteStartMenuItems());
  EXPECT_EQ(0, installer_.deleteDesktopShortcuts());
  EXPECT_TRUE(menu.isEmpty());
  EXPECT_TRUE(QDir(home_.filePath(QStringLiteral("Desktop"))).isEmpty());
}

TEST_F(InstallerTest, TheSearchPathStepAnnouncesItself)
{
  EXPECT_EQ(0, installer_.addToPath());
  // The message carries the variable's name literally, not the folder it stands for.
  EXPECT_NE(std::string::npos, capture_.text().find("Adding [${ORVANE_DIR}/bin/amd64-linux] to PATH if necessary..."));
}

}
