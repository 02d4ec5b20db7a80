/*
 * Tests the Qt helpers for messages, dialogs, pop-ups, colours, tables, file drops and the
 * clean-up of logs. The message tests share one handler chain for the whole program, a recorder
 * with the filter on top, and a global list that is emptied before each of them. The drop and log
 * tests work on real files that their fixtures create, with modification times counted back from a
 * constant time. Most cases come in tables whose rows name the input and the expected result, so a
 * new case is usually one more row.
 */
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QMenu>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QUrl>
#include "qttoolkit/console/ConsoleLogger.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/console/test/ConsoleTestSupport.h"
#include "qttoolkit/console/test/LogFileTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "testing/ScopedSystemTime.h"
#include "utils/qt/QtUtils.h"
#include "utils/qt/SettingsKeys.h"

using UTILS::QtUtils;

namespace
{

/// Messages that reached the handler installed before the filter.
std::vector<std::pair<QtMsgType, QString>> passedMessages;

// Stores the message and prints nothing, so what gets past the filter shows up only in the list.
void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
  passedMessages.emplace_back(type, message);
}

/// Installs the recording handler and then the filter, once for the test program.
void installFilterOverRecorder()
{
  // The static makes the lambda run once, however many tests call this. The recorder has to go in
  // first, because the filter passes messages to the handler that it finds on installation.
  static const bool installed = [] {
    qInstallMessageHandler(recordMessage);
    QtUtils::installTopLevelScreenMessageFilter();
    return true;
  }();
  Q_UNUSED(installed);
  // Done on each call, so that a test does not see the messages of the one before.
  passedMessages.clear();
}

}

TEST(QtUtilsMessageFilter, DropsTheKnownWarningsAndPassesEverythingElse)
{
  installFilterOverRecorder();
  const char* const dropped[] = {"Attempt to set a screen on a child window",
    "No such plugin for spec \"x\"",
    "SetProcessDpiAwareness failed: \"COM error 0xffffffff80070005  (Unknown error 0x0ffffffff80070005)\"",
    "QWindowsWindow::setGeometryDp: Unable to set geometry 10x10",
    "QWindowsWindow::setGeometry: Unable to set geometry 10x10",
    "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'"};
  for (const char* text : dropped)
    qWarning("%s", text);
  EXPECT_TRUE(passedMessages.empty());

  // The same text as the last dropped one, sent at three other levels: it passes, because only
  // warnings are dropped.
  const char xdg[] = "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'";
  qDebug("%s", xdg);
  qCritical("%s", xdg);
  qInfo("%s", xdg);
  // Differs from a dropped text only in its small first letter, so the comparison heeds case.
  qWarning("no such plugin for spec \"x\"");
  qWarning("Something else");
  EXPECT_EQ(passedMessages, (std::vector<std::pair<QtMsgType, QString>>{{QtDebugMsg, xdg}, {QtCriticalMsg, xdg},
                              {QtInfoMsg, xdg}, {QtWarningMsg, "no such plugin for spec \"x\""},
                              {QtWarningMsg, "Something else"}}));
}

TEST(QtUtilsMessageFilter, InstallingAgainKeepsTheHandlerBefore)
{
  installFilterOverRecorder();
  // Were the filter to take itself for the handler before, a passed message would come back to it
  // without end. The message below must arrive, and only once.
  QtUtils::installTopLevelScreenMessageFilter();
  qWarning("still passed");
  qWarning("Attempt to set a screen on a child window");
  EXPECT_EQ(passedMessages, (std::vector<std::pair<QtMsgType, QString>>{{QtWarningMsg, "still passed"}}));
}

TEST(QtUtils, CancellingTheModalDialogsCancelsAProgressDialogsTaskAndRejectsTheOthersDownToTheOneGiven)
{
  QDialog kept;
  QDialog rejected;
  QProgressDialog progress;
  progress.setAutoReset(false);
  // Shown in this order, the progress dialog is on top, so the helper meets it first, then the
  // rejected one, and stops at the one it was given.
  for (QDialog* dialog : {static_cast<QDialog*>(&kept), &rejected, static_cast<QDialog*>(&progress)})
  {
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
  }
  // A new dialog's result already equals Rejected. Setting it to Accepted first makes sure that
  // the value read below comes from the rejection.
  rejected.setResult(QDialog::Accepted);
  QtUtils::cancelModalDialogs(&kept);
  EXPECT_TRUE(progress.wasCanceled()) << "the task that the progress dialog shows stops";
  EXPECT_FALSE(progress.isVisible());
  EXPECT_EQ(QDialog::Rejected, rejected.result());
  EXPECT_FALSE(rejected.isVisible());
  EXPECT_TRUE(kept.isVisible());
  EXPECT_EQ(&kept, QApplication::activeModalWidget());
}

// A menu with its sub menu open is a stack of two pop-ups: both close, the menu under the sub menu too.
TEST(QtUtils, EndingThePopupsClosesASubMenuAndTheMenuUnderIt)
{
  QMenu menu;
  QMenu* layers = menu.addMenu("Layers");
  layers->addAction("Remove Layer");
  menu.popup(QPoint(40, 40));
  // Making the sub menu's action the active one opens the sub menu, as pointing at it would.
  menu.setActiveAction(layers->menuAction());
  ASSERT_TRUE(layers->isVisible());
  // Only the topmost pop-up is the active one, so a helper that closed just that one would leave
  // the menu beneath open.
  ASSERT_EQ(layers, QApplication::activePopupWidget());
  QtUtils::endPopupsAndDrag();
  EXPECT_FALSE(layers->isVisible());
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(nullptr, QApplication::activePopupWidget());
}

// A task that listens to its progress dialog's cancel, rather than asking the dialog, is told as by the Cancel button.
TEST(QtUtils, CancellingAProgressDialogAnnouncesTheCancelOnce)
{
  QProgressDialog progress("Synchronizing", "Cancel", 0, 100);
  progress.setAutoReset(false);
  progress.show();
  int told = 0;
  QObject::connect(&progress, &QProgressDialog::canceled, [&told] { ++told; });
  QtUtils::cancelDialog(progress);
  EXPECT_EQ(1, told);
  EXPECT_TRUE(progress.wasCanceled());
  EXPECT_FALSE(progress.isVisible());
  // A task that sets a value before it reads the cancel shows its dialog again, which is then cancelled again.
  progress.show();
  QtUtils::cancelDialog(progress);
  // The second round hides the dialog again but does not repeat the signal, so a listening task is
  // not told twice.
  EXPECT_EQ(1, told) << "the second round";
  EXPECT_TRUE(progress.wasCanceled());
  EXPECT_FALSE(progress.isVisible());
}

TEST(QtUtils, ConvertsPackedRgbaBothWays)
{
  // Values with bits at both ends and in every other byte, so that a swapped, lost or
  // sign-extended byte would show after the round trip.
  for (unsigned int value : {0u, 0xFFFFFFFFu, 0xFF0000FFu, 0x12345678u, 0x80000001u, 0x00FF00FEu})
    EXPECT_EQ(QtUtils::convertToRGBA(QtUtils::convertFromRGBA(value)), value) << std::hex << value;
  EXPECT_EQ(QtUtils::convertFromRGBA(0xFF0000FFu), QColor(255, 0, 0, 255));
  // Red is in the highest byte and alpha in the lowest: 0x12345678 gives red 0x12, green 0x34,
  // blue 0x56 and alpha 0x78.
  EXPECT_EQ(QtUtils::convertFromRGBA(0x12345678u), QColor(0x12, 0x34, 0x56, 0x78));
  EXPECT_EQ(QtUtils::convertFromRGBA(0), QColor(0, 0, 0, 0));
  // Zero is a real, fully transparent black and not an invalid colour, whose spec would differ.
  EXPECT_EQ(QtUtils::convertFromRGBA(0).spec(), QColor::Rgb);
  EXPECT_EQ(QtUtils::convertToRGBA(QColor(Qt::white)), 0xFFFFFFFFu);
}

TEST(QtUtils, FormatsLinesAsAnHtmlTable)
{
  const QString open = "<html><table width=\"100%\"><tr><td><b>";
  // Ends one row and starts the next. The first cell of a row is bold, and each "=" in the line
  // opens another cell.
  const QString row = "</td></tr>\n<tr><td><b>";
  const QString cell = "</b></td><td>";
  const QString close = "</td></tr>\n</table></html>";
  const struct
  {
    QString text;
    QString table;
  } cases[] = {
    {"a = 1\nb = 2\n", open + "a" + cell + "1" + row + "b" + cell + "2" + close},
    {"a = 1 = 2", open + "a" + cell + "1" + cell + "2" + close},
    {"  plain line  ", open + "plain line" + close},
    {"", open + close},
    {"<i>x</i> = &", open + "<i>x</i>" + cell + "&" + close},
  };
  // The table covers the edges: a newline at the end adds no row, spaces around a cell are
  // trimmed, an empty text still gives one empty row, and markup in the text is kept as it is.
  for (const auto& c : cases)
    EXPECT_EQ(QtUtils::formatHtmlTable(c.text), c.table) << c.text.toStdString();
}

class QtUtilsDropTest : public testing::Test
{
protected:
  void SetUp() override
  {
    for (const char* name : {"a.toc", "b.txt", "c.log", "a.TOC"})
      kelQtTest::makeFile(QDir(directory_.path()), name, "x", 1700000000.0);
    // A directory with a listed suffix, to show that the suffix alone does not make a drop
    // acceptable.
    ASSERT_TRUE(QDir(directory_.path()).mkdir("d.toc"));
  }

  QUrl file(const QString& name) const { return QUrl::fromLocalFile(directory_.filePath(name)); }

  /// Whether a drop of the mime data with the action is accepted for the suffixes "toc" and "log".
  bool accepts(const QMimeData& mimeData, Qt::DropAction action) const
  {
    // The event offers both copy and move; the action set next is the one that the helper has to
    // judge.
    QDropEvent event(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
    event.setDropAction(action);
    return QtUtils::dragAndDropCanAccept(&event, {"toc", "log"});
  }

  bool acceptsCopyOf(const QList<QUrl>& urls) const
  {
    QMimeData mimeData;
    mimeData.setUrls(urls);
    return accepts(mimeData, Qt::CopyAction);
  }

  QTemporaryDir directory_;
};

TEST_F(QtUtilsDropTest, AcceptsOnlyExistingFilesOfTheListedSuffixes)
{
  // One file of another suffix is enough to refuse the whole drop.
  EXPECT_FALSE(acceptsCopyOf({file("a.toc"), file("b.txt")}));
  EXPECT_TRUE(acceptsCopyOf({file("a.toc"), file("c.log")}));
  // This file exists, so it is the capital letters of its suffix that get it refused.
  EXPECT_FALSE(acceptsCopyOf({file("a.TOC")}));
  EXPECT_FALSE(acceptsCopyOf({file("d.toc")}));
  EXPECT_FALSE(acceptsCopyOf({file("missing.toc")}));
  // The suffix fits, but the address is not a local file.
  EXPECT_FALSE(acceptsCopyOf({QUrl("http://host/a.toc")}));
}

TEST_F(QtUtilsDropTest, RefusesAMoveAndAcceptsADropWithoutUrls)
{
  QMimeData files;
  files.setUrls({file("a.toc")});
  EXPECT_FALSE(accepts(files, Qt::MoveAction));
  QMimeData text;
  text.setText("just text");
  // The same action that is refused for files is accepted here, since there are no addresses to
  // check.
  EXPECT_TRUE(accepts(text, Qt::MoveAction));
}

class QtUtilsCleanLoggerTest : public testing::Test
{
protected:
  static constexpr double NOW = 1700000000.0;
  static constexpr double DAY = 86400.0;

  QtUtilsCleanLoggerTest()
    : clock_(NOW),
      logger_("orvane"),
      logs_(home_.path() + "/.config/ORVANE SDK/logs")
  {
  }

  /// Writes an old log file of the logger's name, of the given age in days and size in bytes (sparse).
  QString makeLog(int index, double ageDays, qint64 size = 1)
  {
    // For index 3 the name is "orvane_2000-01-01_00-00-03_3.log", in the pattern of the logger's
    // own files.
    const QString name = QString("orvane_2000-01-01_00-00-%1_%2.log").arg(index, 2, 10, QChar('0')).arg(index);
    QFile file(logs_.filePath(name));
    // resize() sets the length without writing data, so even very large logs take up next to no
    // disk space.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
    file.close();
    // The age lies in the modification time, not in the date of the name, and is set last because
    // resizing would move it to the present. An age of 0.5 days goes back 43200 seconds.
    const time_t modified = static_cast<time_t>(NOW - ageDays * DAY);
    const timespec times[2] = {{modified, 0}, {modified, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(file.fileName()).constData(), times, 0);
    return name;
  }

  bool exists(const QString& name) const { return logs_.exists(name); }

  // The order counts: members are constructed from top to bottom, so the home directory and the
  // clock are in place before the logger starts, and the log directory can be built from the
  // home's path.
  kelQtTest::ScopedHome home_;
  kelTest::ScopedSystemTime clock_;
  kelQt::ConsoleLogger logger_;
  QDir logs_;
  kelQt::SettingsModel settings_;
};

TEST_F(QtUtilsCleanLoggerTest, DeclaresTheSixSettingsWithTheirMetadata)
{
  // This call itself declares the settings; the lookups below rely on it having run.
  QtUtils::cleanLoggerWithSettings(logger_, settings_);
  const QString age = "Maximum age for console file logs, in days.  Older logs are deleted.";
  const QString size = "The oldest log files are deleted until the total disk space is less than the specified amount.";
  const QString count = "The oldest log files are deleted until the number of log files equals the specified amount.";
  const struct
  {
    QString key;
    kelQt::Settings::DataTypes type;
    QVariant defaultValue;
    QString toolTip;
    // Left invalid, as is the maximum, for the boolean settings, which have no range.
    QVariant minimum;
    QVariant maximum;
  } cases[] = {
    {"Console/Enable Limiting by Maximum Log Age Days", kelQt::Settings::BOOLEAN, true, age, {}, {}},
    {"Console/Maximum Log Age Days", kelQt::Settings::INTEGER, 14, age + ".", 1, 3650},
    {"Console/Enable Limiting by Maximum Log Size", kelQt::Settings::BOOLEAN, true, size, {}, {}},
    {"Console/Maximum Log Size", kelQt::Settings::INTEGER, 100, size, 1, 100000},
    {"Console/Enable Limiting by Maximum Number", kelQt::Settings::BOOLEAN, false, count, {}, {}},
    {"Console/Maximum Log Number", kelQt::Settings::INTEGER, 10, count, 1, 3650},
  };
  for (const auto& c : cases)
  {
    kelQt::Settings::MetaData metaData;
    ASSERT_EQ(settings_.metaData(c.key, metaData), 0) << c.key.toStdString();
    EXPECT_EQ(metaData.type(), c.type) << c.key.toStdString();
    EXPECT_EQ(metaData.defaultValue(), c.defaultValue) << c.key.toStdString();
    // Nothing has been stored, so reading the value must give the default.
    EXPECT_EQ(settings_.value(c.key), c.defaultValue) << c.key.toStdString();
    EXPECT_EQ(metaData.toolTip(), c.toolTip) << c.key.toStdString();
    EXPECT_EQ(metaData.level(), kelQt::Settings::PRIVATE) << c.key.toStdString();
    EXPECT_EQ(metaData.minValue(), c.minimum) << c.key.toStdString();
    EXPECT_EQ(metaData.maxValue(), c.maximum) << c.key.toStdString();
  }
  EXPECT_EQ(UTILS::CONSOLE_MAXLOGSIZE, "Console/Maximum Log Size");
}

TEST_F(QtUtilsCleanLoggerTest, DeletesTheLogsThatTheSettingsSelect)
{
  // Two such logs make 4000 megabytes. Against the limit of 3000 the older one has to go, and the
  // 2000 left are within it.
  const qint64 twoThousandMegabytes = 2000LL * 1048576;
  struct Log
  {
    double ageDays;
    qint64 size;
    // Whether the log must still exist after the clean-up.
    bool kept;
  };
  // An empty list of settings leaves the defaults in force. An age of -5 days is raised to the
  // minimum of 1, so the log of 2 days goes and that of half a day stays. With the number limit
  // there are four files, the logger's own included, and the two oldest go.
  const struct
  {
    const char* name;
    std::vector<std::pair<QString, QVariant>> settings;
    std::vector<Log> logs;
  } cases[] = {
    {"default age of 14 days", {}, {{15.0, 1, false}, {13.0, 1, true}}},
    // 3000 megabytes in bytes lies beyond 32 bits.
    {"size limit of 3000 megabytes",
      {{UTILS::CONSOLE_ENABLE_MAXLOGDAYS, false}, {UTILS::CONSOLE_MAXLOGSIZE, 3000}},
      {{3.0, twoThousandMegabytes, false}, {2.0, twoThousandMegabytes, true}}},
    // 100000000 days in seconds overflows 32 bits; the age is taken as the largest allowed, 3650 days.
    {"hand-edited age beyond the range", {{UTILS::CONSOLE_MAXLOGDAYS, 100000000}},
      {{4000.0, 1, false}, {3000.0, 1, true}}},
    {"hand-edited age below the range", {{UTILS::CONSOLE_MAXLOGDAYS, -5}}, {{2.0, 1, false}, {0.5, 1, true}}},
    // The logger's own file of this run is the other of the two kept.
    {"number limit of 2", {{UTILS::CONSOLE_ENABLE_MAXNUM, true}, {UTILS::CONSOLE_MAXNUM, 2}},
      {{3.0, 1, false}, {2.0, 1, false}, {1.0, 1, true}}},
  };
  // Counts on through the cases, so that each log gets a name of its own.
  int index = 0;
  for (const auto& c : cases)
  {
    // Drops what the previous case stored, which would otherwise decide along with this case's
    // settings.
    settings_.clear();
    for (const auto& setting : c.settings)
      settings_.setValue(setting.first, setting.second);
    std::vector<QString> names;
    for (const Log& log : c.logs)
      names.push_back(makeLog(++index, log.ageDays, log.size));
    QtUtils::cleanLoggerWithSettings(logger_, settings_);
    for (size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(exists(names[i]), c.logs[i].kept) << c.name << ", log " << i;
    // Clears away the logs that were kept, since they would count towards the size and number
    // limits of the next case. Removing one that is already gone does no harm.
    for (const QString& name : names)
      logs_.remove(name);
  }
}
