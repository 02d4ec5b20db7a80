/*
 * Exercises the life of a log file: naming, opening, writing, replacing the oldest log when the
 * names run out, and cleaning up old logs. The tests fill the log directory of a temporary home
 * with files of chosen names and ages, run the logger at the fixed time NOW and then look at the
 * files left on disk. Failures are checked through the returned status, where 0 is success, and
 * through the notifications captured.
 */
#include <unistd.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "qttoolkit/console/DetermineRemovable.h"
#include "qttoolkit/console/PersistentFileLogger.h"
#include "qttoolkit/console/RemovableFiles.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedSystemTime.h"
#include "qttoolkit/console/test/ConsoleTestSupport.h"
#include "qttoolkit/console/test/LogFileTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::PersistentFileLogger;
using kelQtTest::makeFile;
using kelQtTest::readFile;
using kelQtTest::NOW;

namespace {

/// This run's log name at NOW for the base name "orvane".
QString expectedName()
{
  // NOW is 22:13:20 UTC on 14 November 2023, so only the process id has to be filled in at run
  // time.
  return QStringLiteral("orvane_2023-11-14_22-13-20_%1.log").arg(::getpid());
}

QString logDirectory(const kelQtTest::ScopedHome& home)
{
  return home.path() + "/.config/ORVANE SDK/logs";
}

/// Lists the names it was given, whether or not they exist.
class FixedList : public kelQt::DetermineRemovable
{
public:
  explicit FixedList(const QStringList& names) : names_(names) {}
  // Appends the names without looking at the directory, so a name with no file behind it can reach
  // clean().
  void calculate(const QDir&, QStringList& removable) const override { removable << names_; }

private:
  QStringList names_;
};

}

TEST(PersistentFileLogger, OpensALogNamedAfterTheSanitisedBaseNameTheUtcStartAndTheProcess)
{
  kelQtTest::ScopedHome home;
  kelTest::ScopedSystemTime clock(NOW);
  PersistentFileLogger logger("or\\v/a:n*e?\"<>|");
  EXPECT_EQ(logger.filename(), "");
  EXPECT_EQ(logger.filePath(), "");
  EXPECT_FALSE(logger.isOpen());
  // Text added before open() is refused with status 1 and does not turn up in the file read below.
  EXPECT_EQ(logger.addText("dropped"), 1);

  ASSERT_EQ(logger.open(), 0);
  EXPECT_TRUE(logger.isOpen());
  EXPECT_EQ(logger.filePath(), logDirectory(home));
  EXPECT_EQ(logger.filename(), logDirectory(home) + "/" + expectedName());
  // Opening a log that is already open succeeds.
  EXPECT_EQ(logger.open(), 0);

  // The text holds "%1" to show that it is written as it stands and not taken for a placeholder.
  EXPECT_EQ(logger.addText("first %1 line\n"), 0);
  EXPECT_EQ(logger.addText("second"), 0);
  // The logger still has the file open here, so the text must reach the file with each addText()
  // and not only on closing. No line feed is added after "second".
  EXPECT_EQ(readFile(logger.filename()), "first %1 line\nsecond");
}

TEST(PersistentFileLogger, TakesTheFirstFreeNumberedNameWhenTheNameIsTaken)
{
  const struct
  {
    // Counts the plain name as well as the numbered ones. With 2 taken, the plain name and ".1"
    // exist, so the log must get ".2".
    int taken;
    const char* suffix;
  } cases[] = {{1, ".1"}, {2, ".2"}, {5, ".5"}, {9, ".9"}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.suffix);
    kelQtTest::ScopedHome home;
    kelTest::ScopedSystemTime clock(NOW);
    QDir directory(logDirectory(home));
    ASSERT_TRUE(directory.mkpath("."));
    makeFile(directory, expectedName(), "kept", NOW);
    for (int i = 1; i < c.taken; ++i)
      makeFile(directory, expectedName() + "." + QString::number(i), "kept", NOW);

    PersistentFileLogger logger("orvane");
    ASSERT_EQ(logger.open(), 0);
    EXPECT_EQ(logger.filename(), directory.filePath(expectedName() + c.suffix));
    EXPECT_EQ(readFile(directory.filePath(expectedName())), "kept");
  }
}

TEST(PersistentFileLogger, RotatesOutTheOldestLogWhenEveryNameIsTaken)
{
  kelQtTest::ScopedHome home;
  kelTest::ScopedSystemTime clock(NOW);
  QDir directory(logDirectory(home));
  ASSERT_TRUE(directory.mkpath("."));
  // The plain name and ".1" to ".9" make ten names, which leaves no free one.
  QStringList names{expectedName()};
  for (int i = 1; i <= 9; ++i)
    names << expectedName() + "." + QString::number(i);
  // The ".3" file is 1000 seconds old and the others at most 9. The oldest is thus neither first
  // nor last in the list, and a choice by position would fail.
  for (int i = 0; i < names.size(); ++i)
    makeFile(directory, names[i], "kept", names[i].endsWith(".3") ? NOW - 1000 : NOW - i);

  PersistentFileLogger logger("orvane");
  ASSERT_EQ(logger.open(), 0);
  EXPECT_EQ(logger.filename(), directory.filePath(expectedName() + ".3"));
  ASSERT_EQ(logger.addText("new run\n"), 0);
  // An exact match shows that the old "kept" was replaced and not appended to.
  EXPECT_EQ(readFile(logger.filename()), "new run\n");
  for (const QString& name : names)
  {
    if (!name.endsWith(".3"))
    {
      EXPECT_EQ(readFile(directory.filePath(name)), "kept") << name.toStdString();
    }
  }
}

TEST(PersistentFileLogger, NeverOverwritesWhatCannotBeRotatedOut)
{
  kelTest::NotifyCapture capture;
  kelQtTest::ScopedHome home;
  kelTest::ScopedSystemTime clock(NOW);
  QDir directory(logDirectory(home));
  // Directories hold every name; none of them can be removed as a file.
  ASSERT_TRUE(directory.mkpath(expectedName() + "/inside"));
  // The "inside" directory keeps each of these from being empty, so removing them as empty
  // directories would fail too.
  for (int i = 1; i <= 9; ++i)
    ASSERT_TRUE(directory.mkpath(expectedName() + "." + QString::number(i) + "/inside"));

  PersistentFileLogger logger("orvane");
  EXPECT_EQ(logger.open(), 1);
  EXPECT_FALSE(logger.isOpen());
  // The second failure returns the same status but adds no message, which is why a single message
  // is expected below.
  EXPECT_EQ(logger.open(), 1);
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0].severity, kelNotify::NOTIFY_DEBUG_INFO);
  EXPECT_EQ(capture.messages()[0].text, ("Unable to open: " + logger.filename()).toStdString());
  // The name last tried stays readable after the failure. Only its start is compared, so the test
  // does not fix which suffix was tried last.
  EXPECT_TRUE(logger.filename().startsWith(directory.path() + "/" + expectedName()));
  for (int i = 1; i <= 9; ++i)
    EXPECT_TRUE(QFileInfo::exists(directory.filePath(expectedName() + "." + QString::number(i) + "/inside")));
}

TEST(PersistentFileLogger, FailsWithoutAnyMessageWhenThereIsNoLogDirectory)
{
  kelTest::NotifyCapture capture;
  kelQtTest::ScopedHome home;
  // A home that is a plain file: no directory can be made below it.
  const QString fileHome = home.path() + "/not a directory";
  makeFile(QDir(home.path()), "not a directory", "", NOW);
  // HOME is changed after ScopedHome is set up, so the logger, created afterwards, sees the plain
  // file as its home.
  qputenv("HOME", fileHome.toUtf8());

  PersistentFileLogger logger("orvane");
  EXPECT_EQ(logger.open(), 1);
  // With no log directory the path falls back to the home itself and the file name stays empty.
  // clean() then fails with 1 as well.
  EXPECT_EQ(logger.filePath(), fileHome);
  EXPECT_EQ(logger.filename(), "");
  EXPECT_EQ(logger.clean(kelQt::RemovableFiles(false, 0, false, 0, true, 0)), 1);
  EXPECT_TRUE(capture.messages().empty());
}

TEST(PersistentFileLogger, CleanDeletesTheRulesFilesOfItsBaseNameButNeverTheOpenLog)
{
  kelQtTest::ScopedHome home;
  kelTest::ScopedSystemTime clock(NOW);
  QDir directory(logDirectory(home));
  ASSERT_TRUE(directory.mkpath("."));
  // The second name ends in ".4", so numbered logs have to be recognised as belonging to the base
  // name too.
  const QStringList old{"orvane_2023-01-01_00-00-00_11.log", "orvane_2023-01-02_00-00-00_12.log.4"};
  for (const QString& name : old)
    makeFile(directory, name, "old", NOW - 30 * 86400.0);
  // This file and the next are 30 days old, far beyond the limit of one day, so only their names
  // can save them. One has another base name; the other starts with "orvane" but is not named like
  // a log.
  makeFile(directory, "other_2023-01-01_00-00-00_11.log", "other", NOW - 30 * 86400.0);
  makeFile(directory, "orvane notes.txt", "notes", NOW - 30 * 86400.0);

  PersistentFileLogger logger("orvane");
  // Before the log is open, the same directory is found and cleaned.
  EXPECT_EQ(logger.clean(kelQt::RemovableFiles(true, 86400, false, 0, false, 0)), 0);
  for (const QString& name : old)
    EXPECT_FALSE(QFileInfo::exists(directory.filePath(name))) << name.toStdString();
  EXPECT_TRUE(QFileInfo::exists(directory.filePath("other_2023-01-01_00-00-00_11.log")));
  EXPECT_TRUE(QFileInfo::exists(directory.filePath("orvane notes.txt")));

  ASSERT_EQ(logger.open(), 0);
  // A maximum count of 0 puts even the newest log over the limit, so the open log survives only
  // because clean() spares it.
  EXPECT_EQ(logger.clean(kelQt::RemovableFiles(false, 0, false, 0, true, 0)), 0);
  EXPECT_TRUE(QFileInfo::exists(logger.filename()));
}

TEST(PersistentFileLogger, CleanReportsAFileItCannotRemoveAndGoesOn)
{
  kelTest::NotifyCapture capture;
  kelQtTest::ScopedHome home;
  kelTest::ScopedSystemTime clock(NOW);
  QDir directory(logDirectory(home));
  ASSERT_TRUE(directory.mkpath("."));
  makeFile(directory, "orvane_2023-01-01_00-00-00_11.log", "old", NOW);

  PersistentFileLogger logger("orvane");
  // The missing file is listed first. That the second one is gone afterwards shows that clean()
  // carries on after a failure, yet still returns 1.
  EXPECT_EQ(logger.clean(FixedList({"orvane_ghost.log", "orvane_2023-01-01_00-00-00_11.log"})), 1);
  EXPECT_FALSE(QFileInfo::exists(directory.filePath("orvane_2023-01-01_00-00-00_11.log")));
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0].severity, kelNotify::NOTIFY_WARN);
  EXPECT_EQ(capture.messages()[0].text, "Unable to remove orvane_ghost.log");
}
