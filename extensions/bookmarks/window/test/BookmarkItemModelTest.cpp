/*
 * Tests the bookmark item model against a real bookmark list, mostly by changing the list or the
 * model and then reading cells and recorded signals. The fixture joins an empty list to a model
 * and fills it through add(), so rows arrive by the same notifications as in use. Signal counts
 * matter as much as values: many tests repeat a call to show that an unchanged setting announces
 * nothing. File tests work in a scratch directory, and time zone tests change the process
 * environment and put it back.
 */
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <gtest/gtest.h>
#include <QImage>
#include <QSignalSpy>
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/MPBookmarkEntry.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"
#include "extensions/bookmarks/window/BookmarkItemModel.h"
#include "extensions/bookmarks/window/BookmarkResourceInitializer.h"
#include "extensions/bookmarks/window/TNBookmarkSignalGenerator.h"
#include "testing/EnvironmentGuard.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "testing/ScratchDirectory.h"
#include "testing/TimeZoneGuard.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;
using test::RecordingEvent;

/// A recording event whose validity the test sets.
class CheckedEvent : public RecordingEvent
{
public:
  using RecordingEvent::RecordingEvent;
  // True from the start, so events count as valid unless a test says otherwise.
  bool valid = true;
  bool isEventValid() const override { return valid; }
};

class BookmarkItemModelTest : public ::testing::Test
{
protected:
  // The body runs after the members are built, so the images are registered after model_ exists
  // but before a test reads an icon.
  BookmarkItemModelTest() { BookmarkResourceInitializer::initialize(); }

  // The list holds the event from here on; the returned pointer is for comparing and for later
  // calls, not for deleting.
  RecordingEvent* add(const std::string& name, int64_t seconds, int32_t nanoseconds = 0)
  {
    auto* event = new CheckedEvent(journal_, name, at(seconds, nanoseconds));
    list_.addEntry(event);
    return event;
  }

  /// The text of the cell.
  QString text(int row, int column, int role = Qt::DisplayRole) const
  {
    return model_.data(model_.index(row, column), role).toString();
  }

  /// The rows' events, checked against the list's own order.
  void expectRowsAreTheList() const
  {
    std::vector<BMEvent*> entries;
    list_.getEntries(&entries);
    // A failed ASSERT leaves just this helper, not the calling test, but it keeps the loop below
    // from reading rows that do not exist.
    ASSERT_EQ(static_cast<int>(entries.size()), model_.rowCount());
    for (size_t row = 0; row < entries.size(); ++row)
      EXPECT_EQ(entries[row], model_.itemAtIndex(row)) << "row " << row;
  }

  // The order of these members matters: the model is built on the list and is destroyed before it,
  // and the journal given to the events outlives both.
  std::vector<std::string> journal_;
  TNBookmarks list_;
  BookmarkItemModel model_{list_};
};

TEST(BookmarkResourceInitializerTest, RegistersEveryImageTheWindowShows)
{
  Ternelo2::BookmarkResourceInitializer::initialize();
  // The second call shows that registering twice does no harm.
  Ternelo2::BookmarkResourceInitializer::initialize();
  // The names setupUi uses, without their suffix, and "Arrow Right" besides. An image added to the
  // window belongs here too.
  for (const char* name : {"Arrow Right", "bookmarkIcon_", "Folder 1", "Save", "Video_Clip", "Filter",
         "Configuration Tools", "Edit", "Scale", "Symbol Bolt", "Add", "Refresh", "Delete", "Eraser",
         "Preview_Results"})
  {
    // A resource that cannot be found loads as a null image of size 0 by 0, so the size check also
    // proves that it exists.
    const QImage image(QString(":/Bookmarks/images/%1.png").arg(name));
    EXPECT_EQ(QSize(32, 32), image.size()) << name;
  }
}

TEST_F(BookmarkItemModelTest, AModelOverAFilledListShowsOnlyLaterAdditions)
{
  // A list of its own is needed, because the fixture's model was attached while its list was still
  // empty.
  TNBookmarks list;
  list.addEntry(new RecordingEvent(journal_, "before", at(1)));
  BookmarkItemModel model(list);
  EXPECT_EQ(0, model.rowCount());
  list.addEntry(new RecordingEvent(journal_, "after", at(2)));
  ASSERT_EQ(1, model.rowCount());
  EXPECT_EQ(3, model.columnCount());
  EXPECT_EQ("after", model.data(model.index(0, 2)).toString());
  // The model is a flat table: a cell has no children, so an index below it is invalid and its row
  // count is 0.
  EXPECT_FALSE(model.index(0, 0, model.index(0, 0)).isValid());
  EXPECT_EQ(0, model.rowCount(model.index(0, 0)));
}

TEST_F(BookmarkItemModelTest, EachChangeInsertsOrRemovesTheOneRowTheListGivesIt)
{
  QSignalSpy inserted(&model_, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model_, &QAbstractItemModel::rowsRemoved);
  add("b", 20);
  add("a", 10);
  add("c", 30);
  add("b2", 20);
  // Times within a nanosecond of two stored times: the list joins the earlier one.
  add("chain low", 40);
  add("chain high", 40, 2);
  add("chain middle", 40, 1);
  add("chain again", 40, 1);
  expectRowsAreTheList();
  // Rows at the moment of insertion: b goes to 0, a before it to 0, c to 2, b2 behind b to 2 and
  // "chain low" to 4. "chain high" lands on 5. "chain middle" is one nanosecond from both, joins
  // "chain low" and takes 5, pushing "chain high" down; "chain again" follows it at 6.
  const int expectedRows[] = {0, 0, 2, 2, 4, 5, 5, 6};
  ASSERT_EQ(8, inserted.count());
  for (int i = 0; i < 8; ++i)
  {
    // The arguments of rowsInserted are parent, first row and last row. Equal first and last rows
    // mean that one row went in.
    EXPECT_EQ(expectedRows[i], inserted.at(i).at(1).toInt()) << "insert " << i;
    EXPECT_EQ(expectedRows[i], inserted.at(i).at(2).toInt());
  }
  // The rows now begin a, b, b2, so row 2 is b2, the later of the two events at 20 seconds.
  BMEvent* b2 = model_.itemAtIndex(size_t(2));
  EXPECT_EQ(0, model_.removeAndDeleteEvent(b2));
  ASSERT_EQ(1, removed.count());
  EXPECT_EQ(2, removed.at(0).at(1).toInt());
  expectRowsAreTheList();
}

TEST_F(BookmarkItemModelTest, AddingAnEqualEventGivesTheExistingRow)
{
  add("a", 10);
  RecordingEvent* stored = add("b", 20);
  // Same text and time as the stored event, but another object. The returned index must lead to
  // the stored one, and the row count stays at 2.
  const QModelIndex index = model_.addBookmark(new RecordingEvent(journal_, "b", at(20)));
  EXPECT_EQ(model_.index(1, 0), index);
  EXPECT_EQ(stored, model_.itemAtIndex(index));
  EXPECT_EQ(2, model_.rowCount());
  EXPECT_FALSE(model_.canAddBookmark(stored));
  EXPECT_FALSE(model_.canAddBookmark(nullptr));
}

TEST_F(BookmarkItemModelTest, RemovingTheLastEntryResetsTheModelAndReportsAllRemoved)
{
  BMEvent* only = add("only", 10);
  QSignalSpy reset(&model_, &QAbstractItemModel::modelReset);
  QSignalSpy allRemoved(&model_, &BookmarkItemModel::allItemsRemoved);
  // Null gives the failure value 1 and leaves the list and the signals alone.
  EXPECT_EQ(1, model_.removeAndDeleteEvent(nullptr));
  EXPECT_EQ(0, allRemoved.count());
  EXPECT_EQ(0, model_.removeAndDeleteEvent(only));
  // Taking out the last entry is announced as a reset of the model.
  EXPECT_EQ(1, reset.count());
  EXPECT_EQ(1, allRemoved.count());
  EXPECT_EQ(0, model_.rowCount());
  // An event the list does not hold is deleted all the same.
  EXPECT_EQ(1, model_.removeAndDeleteEvent(new RecordingEvent(journal_, "stray", at(1))));
  // The list is empty at this point, so removing the stray event reports allItemsRemoved once
  // more.
  EXPECT_EQ(2, allRemoved.count());
  add("again", 5);
  model_.removeAll();
  EXPECT_EQ(3, allRemoved.count());
}

TEST_F(BookmarkItemModelTest, ColumnsShowTimeCategoryAndTextWithTheirSortValuesAndEvent)
{
  // 13 h 45 min 7 s is 46800 + 2700 + 7 = 49507 seconds; with the 250 million nanoseconds the sort
  // value of the time column is 49507.25.
  RecordingEvent* event = add("Hello", 13 * 3600 + 45 * 60 + 7, 250000000);
  EXPECT_EQ("13:45:07.250", text(0, 0));
  EXPECT_EQ("Recording Hello", text(0, 1));
  EXPECT_EQ("Hello", text(0, 2));
  EXPECT_DOUBLE_EQ(49507.25, model_.data(model_.index(0, 0), BOOKMARK_SORT_ROLE).toDouble());
  EXPECT_EQ("Recording Hello", text(0, 1, BOOKMARK_SORT_ROLE));
  const QVariant pointer = model_.data(model_.index(0, 2), BOOKMARK_EVENT_ROLE);
  // The type is checked as well as the value, because CategoryFilterProxy reads this role as void*
  // and a variant of an unrelated type would give it null.
  EXPECT_EQ(QMetaType::VoidStar, static_cast<int>(pointer.type()));
  EXPECT_EQ(event, pointer.value<void*>());
  // An event that is valid, within bounds and not current has neither a tooltip nor an icon.
  EXPECT_FALSE(model_.data(model_.index(0, 0), Qt::ToolTipRole).isValid());
  EXPECT_FALSE(model_.data(model_.index(0, 1), Qt::DecorationRole).isValid());
  EXPECT_EQ("Time", model_.headerData(0, Qt::Horizontal).toString());
  EXPECT_EQ("Category", model_.headerData(1, Qt::Horizontal).toString());
  EXPECT_EQ("Text", model_.headerData(2, Qt::Horizontal).toString());

  QSignalSpy changed(&model_, &QAbstractItemModel::dataChanged);
  // With one decimal, 7.250 seconds are shown as 7.3. The second call sets the same precision and
  // must not announce a change, hence the count of 1.
  model_.setTimePrecision(1);
  model_.setTimePrecision(1);
  EXPECT_EQ("13:45:07.3", text(0, 0));
  EXPECT_EQ(1, changed.count());
}

TEST_F(BookmarkItemModelTest, LocalTimeShiftsTheTextByTheZoneOffsetAndNamesTheHeader)
{
  kelTest::EnvironmentGuard environment;
  // POSIX zone strings count westward, so "XYZ-2" lies two hours east of UTC and 12:00 reads as
  // 14:00. The C library takes the new value up at tzset().
  environment.set("TZ", "XYZ-2");
  tzset();
  QSignalSpy header(&model_, &QAbstractItemModel::headerDataChanged);
  QSignalSpy changed(&model_, &QAbstractItemModel::dataChanged);
  model_.setTimeZone(kelCore::TIMEZONE_LOCAL);
  EXPECT_EQ(0, header.count()) << "an empty model announces nothing";
  EXPECT_EQ(0, changed.count());
  EXPECT_EQ("Time (Local)", model_.headerData(0, Qt::Horizontal).toString());
  model_.setTimeZone(kelCore::TIMEZONE_UTC);
  add("noon", 12 * 3600);
  // Drops what was recorded so far, so that the count below belongs to the switch to local time
  // alone.
  changed.clear();
  model_.setTimeZone(kelCore::TIMEZONE_LOCAL);
  EXPECT_EQ("14:00:00.000", text(0, 0));
  EXPECT_EQ(1, header.count());
  EXPECT_EQ(1, changed.count());
  // Removes the zone again and makes the C library notice, so that later tests do not run two
  // hours off.
  environment.unset("TZ");
  tzset();
}

/// The offset is the zone's at the instant of the event, on both sides of each change of a zone west of UTC (New
/// York: standard time ends at 07:00 UTC on 10 March 2024 and starts again at 06:00 UTC on 3 November) and one east
/// of it (Berlin: summer time from 01:00 UTC on 31 March 2024 to 01:00 UTC on 27 October).
TEST_F(BookmarkItemModelTest, LocalTimeTakesTheZonesOffsetAtTheInstantAcrossEachChange)
{
  // The rows stand in ascending order of time, and a new one has to keep to that, because the loop
  // below takes row i of the model for entry i of the table. Hours are written without a leading
  // zero.
  const struct
  {
    const char* zone;
    int64_t seconds;  ///< since 1970, UTC
    const char* local;
    const char* why;
  } rows[] = {
    {"America/New_York", 1710045000, "23:30:00.000", "04:30 UTC on 10 March is still standard time"},
    {"America/New_York", 1710053999, "1:59:59.000", "the last second of standard time"},
    {"America/New_York", 1710054000, "3:00:00.000", "the first second of daylight saving time"},
    {"Europe/Berlin", 1711845000, "1:30:00.000", "00:30 UTC on 31 March is still standard time"},
    {"Europe/Berlin", 1711848600, "3:30:00.000", "01:30 UTC on 31 March is summer time"},
    {"Europe/Berlin", 1729989000, "2:30:00.000", "00:30 UTC on 27 October is still summer time"},
    {"Europe/Berlin", 1729992600, "2:30:00.000", "01:30 UTC on 27 October is standard time again"},
    {"America/New_York", 1730611800, "1:30:00.000", "05:30 UTC on 3 November is still daylight saving time"},
    {"America/New_York", 1730615400, "1:30:00.000", "06:30 UTC on 3 November is standard time again"},
  };
  for (const auto& row : rows)
    add(row.why, row.seconds);
  // Set once for all rows. The zone itself changes in the loop with no call to the model, so the
  // text has to be worked out when the cell is read.
  model_.setTimeZone(kelCore::TIMEZONE_LOCAL);
  for (size_t i = 0; i < std::size(rows); ++i)
  {
    // Lives for one pass of the loop, so a row is read under its own zone.
    const kelTest::TimeZoneGuard zone(rows[i].zone);
    EXPECT_EQ(rows[i].local, text(static_cast<int>(i), 0).toStdString()) << rows[i].zone << ": " << rows[i].why;
  }
}

TEST_F(BookmarkItemModelTest, InvalidAndOutOfBoundsEventsAreRedWithTheirReason)
{
  // The cast holds because add() creates a CheckedEvent. At 5 seconds this event is also before
  // the bounds, yet the expected reason is "Invalid event": invalidity comes first.
  auto* invalid = static_cast<CheckedEvent*>(add("invalid", 5));
  invalid->valid = false;
  add("first", 10);
  // The bounds 10 to 20 allow one nanosecond of slack: 20 s + 1 ns still counts as inside, while
  // 10 s - 2 ns and 20 s + 2 ns are outside.
  add("before", 10, -2);
  add("last", 20, 1);
  add("after", 20, 2);
  QSignalSpy changed(&model_, &QAbstractItemModel::dataChanged);
  model_.setValidTimeBounds(at(10), at(20));
  // The same bounds again must not repaint, so one dataChanged is expected in all.
  model_.setValidTimeBounds(at(10), at(20));
  ASSERT_EQ(1, changed.count());
  // The second argument is the bottom right cell: the last of five rows and the last of three
  // columns.
  EXPECT_EQ(model_.index(4, 2), changed.at(0).at(1).toModelIndex());
  // Looked up by name, since the rows are sorted by time and not in the order they were added.
  const std::map<std::string, QString> reasons = {{"invalid", "Invalid event"},
    {"before", "Outside valid time bounds"}, {"first", ""}, {"last", ""}, {"after", "Outside valid time bounds"}};
  for (int row = 0; row < model_.rowCount(); ++row)
  {
    const std::string name = model_.itemAtIndex(size_t(row))->userTextString();
    const QString reason = reasons.at(name);
    for (int column = 0; column < 3; ++column)
    {
      EXPECT_EQ(reason, text(row, column, Qt::ToolTipRole)) << name;
      const QVariant color = model_.data(model_.index(row, column), Qt::ForegroundRole);
      EXPECT_EQ(!reason.isEmpty(), color.isValid()) << name;
      if (color.isValid())
      {
        EXPECT_EQ(QColor(Qt::red), color.value<QColor>());
      }
    }
  }
}

TEST_F(BookmarkItemModelTest, CurrentRowsShowTheArrowAndBoldOnlyWhileExecuting)
{
  add("early", 10);
  add("now a", 20);
  add("now b", 20);
  // Five seconds lies before the first event, so no row is current when the spy is created.
  model_.refreshArrow(at(5));
  QSignalSpy current(&model_, &BookmarkItemModel::currentBookmarksChanged);
  // The latest time not after 25 is 20, and both events at 20 become current together.
  model_.refreshArrow(at(25));
  ASSERT_EQ(1, current.count());
  QModelIndexList rows = current.at(0).at(0).value<QModelIndexList>();
  // Sorted because the test does not depend on the order in which the signal lists the rows.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ((QModelIndexList{model_.index(1, 0), model_.index(2, 0)}), rows);
  // The rows are current but the list is not executing, so there is no arrow yet.
  EXPECT_FALSE(model_.data(model_.index(1, 0), Qt::DecorationRole).isValid());

  QSignalSpy executing(&model_, &BookmarkItemModel::executeChanged);
  QSignalSpy changed(&model_, &QAbstractItemModel::dataChanged);
  // Switching execution on repaints the current rows; repeating it does nothing.
  model_.setExecute(true);
  model_.setExecute(true);
  EXPECT_EQ(1, executing.count());
  ASSERT_EQ(1, changed.count());
  EXPECT_EQ(model_.index(2, 0), changed.at(0).at(1).toModelIndex());
  // The arrow belongs to the time column alone, while bold type is checked on the text column of a
  // current row.
  EXPECT_EQ(QVariant::Icon, model_.data(model_.index(1, 0), Qt::DecorationRole).type());
  EXPECT_FALSE(model_.data(model_.index(1, 1), Qt::DecorationRole).isValid());
  EXPECT_TRUE(model_.data(model_.index(2, 2), Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(model_.data(model_.index(0, 0), Qt::FontRole).isValid());
  QModelIndexList items;
  model_.getCurrentItems(items);
  EXPECT_EQ(2, items.size());
  model_.setExecute(false);
  EXPECT_FALSE(model_.data(model_.index(1, 0), Qt::FontRole).isValid());

  // Removed and cleared events leave the marks behind them: nothing may name them afterwards.
  model_.setExecute(true);
  list_.removeEntry(model_.itemAtIndex(size_t(2)));
  changed.clear();
  list_.clearEntries();
  // A clear must not repaint rows that were marked as current and no longer exist.
  EXPECT_EQ(0, changed.count());
}

TEST_F(BookmarkItemModelTest, AnExternalChangeRepaintsTheEventsRow)
{
  add("a", 10);
  RecordingEvent* b = add("b", 20);
  QSignalSpy changed(&model_, &QAbstractItemModel::dataChanged);
  // The change covers the whole row of b, from column 0 to column 2; the null below is ignored.
  model_.dataChangedByExternalSource(b);
  model_.dataChangedByExternalSource(nullptr);
  ASSERT_EQ(1, changed.count());
  EXPECT_EQ(model_.index(1, 0), changed.at(0).at(0).toModelIndex());
  EXPECT_EQ(model_.index(1, 2), changed.at(0).at(1).toModelIndex());
}

TEST_F(BookmarkItemModelTest, FilesAreReadBySuffixWhateverItsCaseAndAnnouncedOnRequest)
{
  kelTest::ScratchDirectory scratch;
  kelTest::NotifyCapture notices;
  TNBookmarks source;
  source.addEntry(new MPBookmarkEntry(at(60), "hello", "Note", ""));
  const std::string toc = scratch.file("source.toc");
  const std::string bml = scratch.file("source.bml");
  ASSERT_EQ(0, source.saveToTOC(toc, 1970));
  ASSERT_EQ(0, source.saveToXml(bml, 1970));
  // Writes the same bytes under another name, so that the suffix is what differs between the
  // cases.
  const auto copy = [&](const std::string& from, const std::string& name) {
    std::ifstream in(from, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return QString::fromStdString(scratch.write(name, bytes.str()));
  };
  BmeStore store;
  QSignalSpy loaded(&model_, &BookmarkItemModel::fileLoaded);
  // An index file under another suffix is read as a chat log, which finds no message in it.
  const struct
  {
    QString file;
    bool announce;
    bool read;
    int announced;
  } cases[] = {
    {copy(toc, "upper.TOC"), true, true, 1},
    {copy(bml, "mixed.BmL"), false, true, 1},
    {copy(toc, "index.txt"), true, false, 1},
  };
  // The announced numbers are running totals. The first case emits fileLoaded, the second does not
  // ask for it and the third asks but fails to read, so the total stays at 1.
  for (const auto& c : cases)
  {
    list_.clearEntries();
    EXPECT_EQ(c.read, model_.loadFromFile(&store, c.file, 1970, c.announce) == 0) << c.file.toStdString();
    EXPECT_EQ(c.read ? 1 : 0, model_.rowCount()) << c.file.toStdString();
    EXPECT_EQ(c.announced, loaded.count()) << c.file.toStdString();
  }
  EXPECT_EQ(cases[0].file, loaded.at(0).at(0).toString());
  // A FIFO, its writer held so that a reader that opened it would not wait, is refused unread, with a line;
  // one without a suffix is looked at for its format as a missing file is, without waiting.
  const std::string fifo = scratch.file("pipe.bml");
  const std::string bare = scratch.file("pipe");
  {
    const kelTest::HeldFifo held(fifo);
    // Forgets lines from the loads above, so the text compared below comes from the FIFO alone.
    notices.clear();
    EXPECT_EQ(1, model_.loadFromFile(&store, QString::fromStdString(fifo), 1970, true));
    EXPECT_EQ(fifo + " is not a regular file.", notices.text());
    EXPECT_EQ(1, loaded.count());
    // The load returned without waiting on the pipe.
    EXPECT_FALSE(held.deadlinePassed());
  }
  const kelTest::HeldFifo held(bare);
  // Compared with the answer for a file that does not exist, so the test does not fix which format
  // that is.
  EXPECT_EQ(BookmarkItemModel::formatOfFile(QString::fromStdString(bare)),
            BookmarkItemModel::formatOfFile(QString::fromStdString(scratch.file("missing"))));
  EXPECT_FALSE(held.deadlinePassed());
}

TEST_F(BookmarkItemModelTest, TheRowsOfAFileReadGoInRunByRunWhenTheReadingEnds)
{
  kelTest::ScratchDirectory scratch;
  TNBookmarks source;
  for (int64_t seconds : {10, 20, 30, 40})
    source.addEntry(new MPBookmarkEntry(at(seconds), "read", "Note", ""));
  const std::string toc = scratch.file("read.toc");
  ASSERT_EQ(0, source.saveToTOC(toc, 1970));
  // These two rows are in the model beforehand, so the four times read fall before, between and
  // after them.
  list_.addEntry(new MPBookmarkEntry(at(15), "shown", "Note", ""));
  list_.addEntry(new MPBookmarkEntry(at(35), "shown", "Note", ""));
  QSignalSpy inserted(&model_, &QAbstractItemModel::rowsInserted);
  // Stays at -1 if the slot never runs, which sets that failure apart from a wrong row count.
  int rowsWhileReading = -1;
  QObject::connect(model_.bookmarkSignals(), &TNBookmarkSignalGenerator::bookmarkAdded,
    [&] { rowsWhileReading = model_.rowCount(); });
  BmeStore store;
  ASSERT_EQ(0, model_.loadFromFile(&store, QString::fromStdString(toc), 1970, false));
  // The list already announces the events during the read, but the model still shows its two old
  // rows.
  EXPECT_EQ(2, rowsWhileReading);
  expectRowsAreTheList();
  // The merged times are 10, 15, 20, 30, 35, 40. New are 10 at row 0, 20 and 30 at rows 2 to 3,
  // and 40 at row 5: three insertions, with neighbouring rows joined into one.
  const std::pair<int, int> runs[] = {{0, 0}, {2, 3}, {5, 5}};
  ASSERT_EQ(3, inserted.count());
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(runs[i].first, inserted.at(i).at(1).toInt());
    EXPECT_EQ(runs[i].second, inserted.at(i).at(2).toInt());
  }
}

TEST_F(BookmarkItemModelTest, SavingWritesTheFormatOfTheSuffixAndReportsTheOutcome)
{
  kelTest::ScratchDirectory scratch;
  kelTest::NotifyCapture notices;
  list_.addEntry(new MPBookmarkEntry(at(1), "hello", "Note", ""));
  QSignalSpy saved(&model_, &BookmarkItemModel::fileSaved);
  const QString toc = QString::fromStdString(scratch.file("list.TOC"));
  // A suffix other than the index format's falls back to XML, as the first line read below shows.
  const QString other = QString::fromStdString(scratch.file("list.txt"));
  const QString missing = QString::fromStdString(scratch.file("no/such/folder/list.toc"));
  EXPECT_EQ(0, model_.saveToFile(toc, 1970));
  EXPECT_EQ(0, model_.saveToFile(other, 1970));
  // The folder does not exist, so the save fails. It is still reported through fileSaved, with the
  // file name and false.
  EXPECT_NE(0, model_.saveToFile(missing, 1970));
  ASSERT_EQ(3, saved.count());
  EXPECT_TRUE(saved.at(0).at(1).toBool());
  EXPECT_FALSE(saved.at(2).at(1).toBool());
  EXPECT_EQ(missing, saved.at(2).at(0).toString());
  std::ifstream tocFile(toc.toStdString());
  std::string firstLine;
  std::getline(tocFile, firstLine);
  EXPECT_EQ("Version 2", firstLine);
  std::ifstream xmlFile(other.toStdString());
  std::getline(xmlFile, firstLine);
  // Position 0 means that the file starts with the XML declaration.
  EXPECT_EQ(0u, firstLine.find("<?xml"));
}

}
}
}
