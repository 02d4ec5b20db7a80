/*
 * Constructs a console logger under a temporary home directory and checks what it writes to its
 * log file and what it reports through the notification system. Entries reach the logger through a
 * bound data model, or directly where the log could not be opened. The home directory has to be
 * prepared before the logger is constructed, because construction is when the log is opened and
 * the outcome reported.
 */
#include <unistd.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include "qttoolkit/console/ConsoleDataModel.h"
#include "qttoolkit/console/ConsoleLogger.h"
#include "qttoolkit/console/RemovableFiles.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedSystemTime.h"
#include "qttoolkit/console/test/ConsoleTestSupport.h"
#include "qttoolkit/console/test/LogFileTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::ConsoleDataModel;
using kelQt::ConsoleLogger;
using kelQtTest::readFile;
using kelQtTest::NOW;
using namespace kelNotify;

namespace {

// Matches the logger's name for its file only while the system clock stands at NOW when the logger
// is constructed, since that time and the process id are part of the name.
QString logFile(const kelQtTest::ScopedHome& home)
{
  return QStringLiteral("%1/.config/ORVANE SDK/logs/orvane_2023-11-14_22-13-20_%2.log").arg(home.path()).arg(::getpid());
}

}

TEST(ConsoleLogger, ReportsTheOpenedLogAndWritesEachEntryAsATabSeparatedLine)
{
  kelTest::NotifyCapture capture;
  kelQtTest::ScopedHome home;
  kelTest::ScopedSystemTime clock(NOW);
  ConsoleLogger logger("orvane");
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0].severity, NOTIFY_INFO);
  EXPECT_EQ(capture.messages()[0].text, ("Opened console log file: " + logFile(home)).toStdString());

  ConsoleDataModel model;
  logger.bindTo(&model);
  // The place markers must come out unchanged: entry text is data, not a format to be filled in.
  model.addEntry(NOTIFY_WARN, "Chan", "text with %1 and %2");
  // Moves the second entry from 20.000 to 21.250 seconds, which also shows that milliseconds are
  // written.
  clock.advance(1.25);
  model.addEntry(NOTIFY_DEBUG_FP, "Other", "not shown, still logged");

  EXPECT_EQ(readFile(logFile(home)),
    "[11/14/23 22:13:20.000 UTC]\t[WARN]\t[Chan]\ttext with %1 and %2\n"
    "[11/14/23 22:13:21.250 UTC]\t[DEBUG_FP]\t[Other]\tnot shown, still logged\n");
}

TEST(ConsoleLogger, BindingTwiceLogsTwice)
{
  kelQtTest::ScopedHome home;
  kelTest::ScopedSystemTime clock(NOW);
  ConsoleLogger logger("orvane");
  ConsoleDataModel model;
  logger.bindTo(&model);
  logger.bindTo(&model);
  model.addEntry(NOTIFY_ERROR, "Chan", "twice");
  EXPECT_EQ(readFile(logFile(home)), "[11/14/23 22:13:20.000 UTC]\t[ERROR]\t[Chan]\ttwice\n"
                                     "[11/14/23 22:13:20.000 UTC]\t[ERROR]\t[Chan]\ttwice\n");
}

TEST(ConsoleLogger, WarnsWhereTheLogCouldNotBeOpenedAndDropsEntries)
{
  kelTest::NotifyCapture capture;
  kelQtTest::ScopedHome home;
  const QString fileHome = home.path() + "/plain file";
  kelQtTest::makeFile(QDir(home.path()), "plain file", "", NOW);
  // HOME now names a regular file, so no log directory can be created beneath it.
  qputenv("HOME", fileHome.toUtf8());

  ConsoleLogger logger("orvane");
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0].severity, NOTIFY_WARN);
  EXPECT_EQ(capture.messages()[0].text, ("Unable to open console log file in [" + fileHome + "]").toStdString());

  logger.addEntry(NOW, NOTIFY_ERROR, "Chan", "dropped");
  EXPECT_EQ(logger.clean(kelQt::RemovableFiles(false, 0, false, 0, true, 0)), 1);
}

TEST(ConsoleLogger, WarnsWithTheFullPathWhenTheLogFileCannotBeOpened)
{
  kelTest::NotifyCapture capture;
  kelQtTest::ScopedHome home;
  kelTest::ScopedSystemTime clock(NOW);
  // Directories hold every name of this run's log.
  QDir directory(QFileInfo(logFile(home)).path());
  // A directory in the place of a file makes opening it for writing fail whatever the user's
  // permissions.
  ASSERT_TRUE(directory.mkpath(QFileInfo(logFile(home)).fileName()));
  for (int i = 1; i <= 9; ++i)
    ASSERT_TRUE(directory.mkpath(QFileInfo(logFile(home)).fileName() + "." + QString::number(i)));

  ConsoleLogger logger("orvane");
  const std::vector<kelTest::NotifyCapture::Message> messages = capture.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].severity, NOTIFY_DEBUG_INFO);
  EXPECT_EQ(messages[1].severity, NOTIFY_WARN);
  // "Unable to open: " has 16 characters; what follows is the path, which the warning must repeat.
  EXPECT_EQ(messages[1].text, "Unable to open console log file " + messages[0].text.substr(16));
  EXPECT_EQ(messages[0].text.substr(0, 16), "Unable to open: ");
}
