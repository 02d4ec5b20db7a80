#include <atomic>
#include <memory>
#include <thread>
#include <vector>
#include <gtest/gtest.h>
#include <QColor>
#include <QSignalSpy>
#include <QThread>
#include "qttoolkit/console/ConsoleDataModel.h"
#include "testing/ScopedSystemTime.h"
#include "qttoolkit/console/test/ConsoleTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::ConsoleDataModel;
using kelQtTest::AddedLines;
using kelQtTest::ConsoleLine;
using kelQtTest::flushPendingLines;
using namespace kelNotify;

namespace {

const int SEVERITY_ROLE = Qt::UserRole + 1;

QString textOfRow(const ConsoleDataModel& model, int row)
{
  return model.data(model.index(row, 3)).toString();
}

QStringList allRows(const ConsoleDataModel& model)
{
  QStringList rows;
  for (int row = 0; row < model.rowCount(); ++row)
    rows << textOfRow(model, row);
  return rows;
}

/// First and last row of every rowsInserted or rowsRemoved notice a spy saw.
std::vector<std::pair<int, int>> ranges(const QSignalSpy& spy)
{
  std::vector<std::pair<int, int>> result;
  for (const QList<QVariant>& arguments : spy)
    result.emplace_back(arguments.at(1).toInt(), arguments.at(2).toInt());
  return result;
}

using Ranges = std::vector<std::pair<int, int>>;

/// Accepts every line unless its text contains the word; marks accepted lines as changed.
class WordFilter : public ConsoleDataModel::EntryFilter
{
public:
  explicit WordFilter(const QString& word) : word_(word) {}

  bool acceptEntry(ConsoleDataModel::ConsoleEntry& entry) const override
  {
    return !entry.text.contains(word_);
  }

private:
  QString word_;
};

/// Rewrites every line to severity fatal on channel "Rewritten".
class RewritingFilter : public ConsoleDataModel::EntryFilter
{
public:
  bool acceptEntry(ConsoleDataModel::ConsoleEntry& entry) const override
  {
    entry.severity = NOTIFY_FATAL;
    entry.channel = QStringLiteral("Rewritten");
    entry.text = QStringLiteral("<") + entry.text + QStringLiteral(">");
    return true;
  }
};

}

TEST(ConsoleDataModel, DropsTheSameTextOfTheSameChannelWithinTheSpamTimeout)
{
  kelTest::ScopedSystemTime clock;
  ConsoleDataModel model;
  AddedLines added(model);

  model.addEntry(NOTIFY_INFO, "Chan", "hello");
  clock.advance(4.9);
  model.addEntry(NOTIFY_WARN, "Chan", "hello");
  model.addEntry(NOTIFY_INFO, "Other", "hello");
  clock.advance(0.2);
  model.addEntry(NOTIFY_INFO, "Chan", "hello");
  flushPendingLines(model);

  const std::vector<ConsoleLine> expected = {
    {NOTIFY_INFO, "Chan", "hello"}, {NOTIFY_INFO, "Other", "hello"}, {NOTIFY_INFO, "Chan", "hello"}};
  EXPECT_EQ(added.lines(), expected);
  EXPECT_EQ(model.rowCount(), 3);
}

TEST(ConsoleDataModel, LineAboveTheBarNeverMakesALaterLineADuplicate)
{
  kelTest::ScopedSystemTime clock;
  ConsoleDataModel model;
  AddedLines added(model);

  model.addEntry(NOTIFY_DEBUG_INFO, "Chan", "same");
  model.addEntry(NOTIFY_INFO, "Chan", "same");
  flushPendingLines(model);

  EXPECT_EQ(added.lines().size(), 2u);
  EXPECT_EQ(allRows(model), QStringList{"same"});
}

TEST(ConsoleDataModel, ZeroSpamTimeoutKeepsRepeatedLinesAndNegativeCountsAsZero)
{
  kelTest::ScopedSystemTime clock;
  ConsoleDataModel model;
  model.setSpamFilterTimeout(-3.0);
  EXPECT_EQ(model.spamFilterTimeout(), 0.0);

  model.addEntry(NOTIFY_INFO, "Chan", "again");
  model.addEntry(NOTIFY_INFO, "Chan", "again");
  flushPendingLines(model);
  EXPECT_EQ(model.rowCount(), 2);
}

TEST(ConsoleDataModel, SplitsTextIntoLinesAndDropsCarriageReturnsAndEmptyLines)
{
  ConsoleDataModel model;
  QSignalSpy shortSignal(&model, qOverload<NotifySeverity>(&ConsoleDataModel::textAdded));
  AddedLines added(model);

  model.addEntry(NOTIFY_WARN, "Chan", "a\r\nb\n\nc");

  const std::vector<ConsoleLine> expected = {{NOTIFY_WARN, "Chan", "a"}, {NOTIFY_WARN, "Chan", "b"},
    {NOTIFY_WARN, "Chan", "c"}};
  EXPECT_EQ(added.lines(), expected);
  ASSERT_EQ(shortSignal.count(), 3);
  EXPECT_EQ(shortSignal.at(0).at(0).value<NotifySeverity>(), NOTIFY_WARN);
}

TEST(ConsoleDataModel, AnnouncesLinesAboveTheBarWithoutShowingThem)
{
  ConsoleDataModel model;
  QSignalSpy shortSignal(&model, qOverload<NotifySeverity>(&ConsoleDataModel::textAdded));
  AddedLines added(model);

  model.addEntry(NOTIFY_DEBUG_INFO, "Chan", "hidden");
  model.addEntry(NOTIFY_INFO, "Chan", "shown");
  flushPendingLines(model);

  EXPECT_EQ(shortSignal.count(), 2);
  EXPECT_EQ(added.lines().size(), 2u);
  EXPECT_EQ(allRows(model), QStringList{"shown"});
}

TEST(ConsoleDataModel, ShowsStoredLinesOnlyWhenTheBatchTimerFires)
{
  ConsoleDataModel model;
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

  model.addEntry(NOTIFY_INFO, "Chan", "first");
  model.addEntry(NOTIFY_INFO, "Chan", "second");
  EXPECT_EQ(model.rowCount(), 0);

  ASSERT_TRUE(inserted.wait(2000));
  EXPECT_EQ(ranges(inserted), (Ranges{{0, 1}}));
  EXPECT_EQ(allRows(model), (QStringList{"first", "second"}));
}

TEST(ConsoleDataModel, ABurstLargerThanTheLimitIsInsertedAndThenTrimmedOnce)
{
  ConsoleDataModel model;
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

  for (int i = 0; i < 1500; ++i)
    model.addEntry(NOTIFY_INFO, "Chan", QString("line %1").arg(i));
  flushPendingLines(model);

  EXPECT_EQ(ranges(inserted), (Ranges{{0, 1499}}));
  EXPECT_EQ(ranges(removed), (Ranges{{0, 499}}));
  ASSERT_EQ(model.rowCount(), 1000);
  EXPECT_EQ(textOfRow(model, 0), "line 500");
  EXPECT_EQ(textOfRow(model, 999), "line 1499");
}

TEST(ConsoleDataModel, NewestOnTopShowsTheNewestLineFirstAndTrimsTheBottomRows)
{
  ConsoleDataModel model;
  model.setNewestOnTop(true);
  model.setNumLines(3);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

  for (int i = 0; i < 5; ++i)
    model.addEntry(NOTIFY_INFO, "Chan", QString("line %1").arg(i));
  flushPendingLines(model);

  EXPECT_EQ(ranges(inserted), (Ranges{{0, 4}}));
  EXPECT_EQ(ranges(removed), (Ranges{{3, 4}}));
  EXPECT_EQ(allRows(model), (QStringList{"line 4", "line 3", "line 2"}));
}

TEST(ConsoleDataModel, LineLimitRefusesNonPositiveValuesAndTrimsToANewLimit)
{
  ConsoleDataModel model;
  for (int i = 0; i < 5; ++i)
    model.addEntry(NOTIFY_INFO, "Chan", QString("line %1").arg(i));
  flushPendingLines(model);

  model.setNumLines(0);
  model.setNumLines(-4);
  EXPECT_EQ(model.numLines(), 1000);
  EXPECT_EQ(model.rowCount(), 5);

  model.setNumLines(2);
  EXPECT_EQ(allRows(model), (QStringList{"line 3", "line 4"}));
}

TEST(ConsoleDataModel, LoweringTheBarRemovesEachRunOfHiddenLinesAtOnceAndRaisingRestoresNothing)
{
  const struct
  {
    bool newestOnTop;
    Ranges removedRows;
    QStringList remaining;
  } cases[] = {
    {false, {{0, 0}, {1, 2}, {2, 2}, {3, 4}}, {"s2a", "s2b", "s1"}},
    {true, {{8, 8}, {5, 6}, {3, 3}, {0, 1}}, {"s1", "s2b", "s2a"}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.newestOnTop ? "newest on top" : "oldest on top");
    ConsoleDataModel model;
    model.setNewestOnTop(c.newestOnTop);
    // Runs of hidden lines at the start, between kept lines and at the end.
    const std::pair<NotifySeverity, const char*> shown[] = {{NOTIFY_INFO, "s5a"}, {NOTIFY_ERROR, "s2a"},
      {NOTIFY_WARN, "s3"}, {NOTIFY_NOTICE, "s4"}, {NOTIFY_ERROR, "s2b"}, {NOTIFY_INFO, "s5"}, {NOTIFY_FATAL, "s1"},
      {NOTIFY_WARN, "s3b"}, {NOTIFY_NOTICE, "s4b"}};
    for (const auto& [severity, text] : shown)
      model.addEntry(severity, "Chan", text);
    flushPendingLines(model);
    model.addEntry(NOTIFY_WARN, "Chan", "pending s3");
    model.addEntry(NOTIFY_ERROR, "Chan", "pending s2");
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.setMinimumSeverity(NOTIFY_ERROR);
    EXPECT_EQ(ranges(removed), c.removedRows);
    EXPECT_EQ(allRows(model), c.remaining);

    model.setMinimumSeverity(NOTIFY_INFO);
    flushPendingLines(model);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(textOfRow(model, c.newestOnTop ? 0 : 3), "pending s2");
  }
}

TEST(ConsoleDataModel, ClearEmptiesTheViewAndKeepsPendingLinesForTheNextBatch)
{
  ConsoleDataModel model;
  model.addEntry(NOTIFY_INFO, "Chan", "shown");
  flushPendingLines(model);
  model.addEntry(NOTIFY_INFO, "Chan", "pending");
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

  model.clear();
  EXPECT_EQ(ranges(removed), (Ranges{{0, 0}}));
  EXPECT_EQ(model.rowCount(), 0);

  flushPendingLines(model);
  EXPECT_EQ(allRows(model), QStringList{"pending"});
}

TEST(ConsoleDataModel, EntryFiltersDropLinesSilentlyAndMayRewriteThem)
{
  ConsoleDataModel model;
  AddedLines added(model);
  auto words = std::make_shared<WordFilter>("secret");
  model.addEntryFilter(words);
  model.addEntryFilter(std::make_shared<RewritingFilter>());

  model.addEntry(NOTIFY_INFO, "Chan", "a secret line");
  // The bar is checked against the severity given to the add, not the rewritten one.
  model.addEntry(NOTIFY_DEBUG_INFO, "Chan", "debug");
  model.addEntry(NOTIFY_INFO, "Chan", "plain");
  flushPendingLines(model);

  const std::vector<ConsoleLine> expected = {{NOTIFY_FATAL, "Rewritten", "<debug>"},
    {NOTIFY_FATAL, "Rewritten", "<plain>"}};
  EXPECT_EQ(added.lines(), expected);
  EXPECT_EQ(allRows(model), QStringList{"<plain>"});

  model.removeEntryFilter(words);
  model.addEntry(NOTIFY_INFO, "Chan", "another secret");
  EXPECT_EQ(added.lines().back().text, "<another secret>");
}

TEST(ConsoleDataModel, ShowsTimeSeverityChannelAndTextWithSeverityColours)
{
  const struct
  {
    NotifySeverity severity;
    const char* name;
    QVariant colour;
  } cases[] = {
    {NOTIFY_ALWAYS, "ALWAYS", QVariant()},
    {NOTIFY_FATAL, "FATAL", QColor(255, 0, 0)},
    {NOTIFY_ERROR, "ERROR", QColor(128, 0, 0)},
    {NOTIFY_WARN, "WARN", QColor(64, 64, 0)},
    {NOTIFY_NOTICE, "NOTICE", QVariant()},
    {NOTIFY_INFO, "INFO", QVariant()},
    {NOTIFY_DEBUG_INFO, "DEBUG_INFO", QVariant()},
    {NOTIFY_DEBUG_FP, "DEBUG_FP", QColor(128, 128, 128)},
  };
  kelTest::ScopedSystemTime clock(1700000000.1239);
  ConsoleDataModel model;
  model.setMinimumSeverity(NOTIFY_DEBUG_FP);
  for (const auto& c : cases)
    model.addEntry(c.severity, "Chan", c.name);
  flushPendingLines(model);

  ASSERT_EQ(model.rowCount(), 8);
  for (int row = 0; row < 8; ++row)
  {
    SCOPED_TRACE(cases[row].name);
    EXPECT_EQ(model.data(model.index(row, 0)).toString(), "11/14/23 22:13:20.123");
    EXPECT_EQ(model.data(model.index(row, 1)).toString(), cases[row].name);
    EXPECT_EQ(model.data(model.index(row, 2)).toString(), "Chan");
    EXPECT_EQ(model.data(model.index(row, 3)).toString(), cases[row].name);
    EXPECT_EQ(model.data(model.index(row, 2), Qt::ForegroundRole), cases[row].colour);
    EXPECT_EQ(model.data(model.index(row, 1), SEVERITY_ROLE), QVariant(static_cast<int>(cases[row].severity)));
    EXPECT_EQ(model.data(model.index(row, 3), Qt::ToolTipRole), QVariant());
  }

  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  QSignalSpy colorize(&model, &ConsoleDataModel::colorizeTextChanged);
  model.setColorizeText(true);
  model.setColorizeText(false);
  EXPECT_EQ(reset.count(), 1);
  ASSERT_EQ(colorize.count(), 1);
  EXPECT_FALSE(colorize.at(0).at(0).toBool());
  EXPECT_EQ(model.data(model.index(1, 0), Qt::ForegroundRole), QVariant());
}

TEST(ConsoleDataModel, TimeFormatChangesRefreshTheTimeColumnAndAnEmptyFormatRestoresTheDefault)
{
  kelTest::ScopedSystemTime clock(1700000000.5);
  ConsoleDataModel model;
  model.addEntry(NOTIFY_INFO, "Chan", "one");
  model.addEntry(NOTIFY_INFO, "Chan", "two");
  flushPendingLines(model);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

  model.setTimeFormatString("hh:mm");
  EXPECT_EQ(model.data(model.index(0, 0)).toString(), "22:13");
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toModelIndex(), model.index(0, 0));
  EXPECT_EQ(changed.at(0).at(1).toModelIndex(), model.index(1, 0));

  model.setTimeFormatString("hh:mm");
  model.setTimeFormatString("");
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(model.data(model.index(1, 0)).toString(), "11/14/23 22:13:20.500");
  EXPECT_EQ(ConsoleDataModel::DEFAULT_TIME_FORMAT, "M/d/yy h:mm:ss.zzz");
}

TEST(ConsoleDataModel, LogTimeTextIsTheDefaultFormatInUtcTruncatedToMilliseconds)
{
  EXPECT_EQ(ConsoleDataModel::dateTimeString(0.0), "1/1/70 0:00:00.000 UTC");
  EXPECT_EQ(ConsoleDataModel::dateTimeString(1700000000.9999), "11/14/23 22:13:20.999 UTC");
}

TEST(ConsoleDataModel, HeadersGiveTitlesAndFormattedToolTips)
{
  ConsoleDataModel model;
  const char* const titles[] = {"Time", "Severity", "Category", "Text"};
  for (int column = 0; column < 4; ++column)
    EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), titles[column]);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
    "<strong>Time<hotkey /></strong><div style=\"margin-left: 1em; margin-right: 1em;\">"
    "<p>Time column is in Coordinated Universal Time (UTC).</p></div>");
  EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(),
    "<strong>Text<hotkey /></strong><div style=\"margin-left: 1em; margin-right: 1em;\">"
    "<p>Displays the details of the console log entries.</p></div>");
  EXPECT_EQ(model.headerData(0, Qt::Vertical).toInt(), 1);
}

TEST(ConsoleDataModel, IsAFlatTableOfFourColumns)
{
  ConsoleDataModel model;
  model.addEntry(NOTIFY_INFO, "Chan", "row");
  flushPendingLines(model);

  const QModelIndex cell = model.index(0, 3);
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.columnCount(), 4);
  EXPECT_EQ(model.rowCount(cell), 0);
  EXPECT_EQ(model.columnCount(cell), 0);
  EXPECT_FALSE(model.parent(cell).isValid());
  EXPECT_FALSE(model.index(0, 4).isValid());
  EXPECT_FALSE(model.index(1, 0).isValid());
  EXPECT_EQ(model.flags(cell), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
}

TEST(ConsoleDataModel, RegisteringANameTwiceSharesTheChannel)
{
  ConsoleDataModel model;
  const auto first = model.registerChannel("Output");
  EXPECT_EQ(model.registerChannel("Output"), first);
  EXPECT_NE(model.registerChannel("output"), first);
  EXPECT_EQ(first->name(), "Output");

  AddedLines added(model);
  first->addText(NOTIFY_WARN, "direct");
  EXPECT_EQ(added.lines(), (std::vector<ConsoleLine>{{NOTIFY_WARN, "Output", "direct"}}));
}

TEST(ConsoleDataModel, TextFromAWorkerThreadIsAddedOnTheModelThreadInOrder)
{
  ConsoleDataModel model;
  model.setSpamFilterTimeout(0.0);
  const auto channel = model.registerChannel("Worker");
  std::vector<QString> texts;
  std::vector<QThread*> threads;
  QObject::connect(&model,
    qOverload<double, NotifySeverity, const QString&, const QString&>(&ConsoleDataModel::textAdded),
    [&](double, NotifySeverity, const QString&, const QString& text) {
      texts.push_back(text);
      threads.push_back(QThread::currentThread());
    });

  std::thread worker([&channel]() {
    for (int i = 0; i < 200; ++i)
      channel->addText(NOTIFY_INFO, QString::number(i));
  });
  worker.join();
  EXPECT_TRUE(texts.empty());

  ASSERT_TRUE(kelQtTest::waitUntil([&]() { return texts.size() == 200; }));
  for (int i = 0; i < 200; ++i)
  {
    EXPECT_EQ(texts[i], QString::number(i));
    EXPECT_EQ(threads[i], model.thread());
  }
}

TEST(ConsoleDataModel, ChannelDropsTextOnceTheModelIsGone)
{
  std::shared_ptr<kelQt::ConsoleChannel> channel;
  {
    ConsoleDataModel model;
    channel = model.registerChannel("Orphan");
  }
  channel->addText(NOTIFY_ERROR, "from the model's thread");
  std::thread worker([&channel]() { channel->addText(NOTIFY_ERROR, "from a worker"); });
  worker.join();
  QCoreApplication::processEvents();
  EXPECT_EQ(channel->name(), "Orphan");
}

TEST(ConsoleDataModel, WorkerWritingWhileTheModelIsDestroyedIsSafe)
{
  for (int round = 0; round < 20; ++round)
  {
    auto model = std::make_unique<ConsoleDataModel>();
    const auto channel = model->registerChannel("Racing");
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};
    std::thread worker([&]() {
      for (int i = 0; !done; ++i)
      {
        channel->addText(NOTIFY_INFO, QString::number(i));
        started = true;
      }
    });
    while (!started)
      std::this_thread::yield();
    model.reset();
    done = true;
    worker.join();
  }
  QCoreApplication::processEvents();
  SUCCEED();
}
