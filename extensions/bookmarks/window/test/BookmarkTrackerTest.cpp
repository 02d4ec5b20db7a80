/*
 * Runs the tracker and the signal generator against a real bookmark list. Tests change the list or
 * refresh the tracker with a time, then compare what the emitted signals carried. The tracker
 * fixture appends each announced set to one vector, so its size counts the announcements, and a
 * test clears it to discard those made by its own setup. The events write to a shared journal that
 * must outlive them.
 */
#include <gtest/gtest.h>
#include "plugins/common/bookmarks/test/RecordingEvent.h"
#include "extensions/bookmarks/window/BookmarkTracker.h"
#include "extensions/bookmarks/window/TNBookmarkSignalGenerator.h"
#include "testing/QtTestApplication.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;
using test::RecordingEvent;

class BookmarkTrackerTest : public ::testing::Test
{
protected:
  // The list receives the raw pointer and the test does not delete it. The returned pointer serves
  // to compare against sets and to name the event in a later removal.
  RecordingEvent* add(const std::string& name, int64_t seconds)
  {
    auto* event = new RecordingEvent(journal_, name, at(seconds));
    list_.addEntry(event);
    return event;
  }

  /// The current set as the last signal carried it.
  BookmarkSet lastEmitted() const { return changes_.back(); }

  std::vector<std::string> journal_;
  TNBookmarks list_;
  // Must stay below list_, since members are built in declaration order and the tracker takes the
  // list in its constructor.
  BookmarkTracker tracker_{list_};
  /// The sets the tracker announced.
  std::vector<BookmarkSet> changes_;
  // Connected during construction, so even an announcement caused by a test's first add is
  // recorded. The lambda writes to changes_, which therefore has to be declared earlier.
  QMetaObject::Connection recording_ = QObject::connect(&tracker_, &BookmarkTracker::currentBookmarksChanged,
    [this](const BookmarkSet& current) { changes_.push_back(current); });
};

TEST(TNBookmarkSignalGeneratorTest, TurnsEveryListenerCallIntoItsSignalAndUnregistersWhenDeleted)
{
  std::vector<std::string> journal;
  TNBookmarks list;
  std::vector<std::string> heard;
  {
    // Lives only to the end of this block, so the entry added after the block finds no generator
    // listening.
    TNBookmarkSignalGenerator generator(list);
    QObject::connect(&generator, &TNBookmarkSignalGenerator::bookmarkAdded,
      [&](const BMEvent* event) { heard.push_back("added " + event->userTextString()); });
    QObject::connect(&generator, &TNBookmarkSignalGenerator::bookmarkRemoved,
      [&](const BMEvent* event) { heard.push_back("removed " + event->userTextString()); });
    QObject::connect(&generator, &TNBookmarkSignalGenerator::bookmarksCleared, [&] { heard.push_back("cleared"); });
    QObject::connect(&generator, &TNBookmarkSignalGenerator::executeChanged,
      [&](bool on) { heard.push_back(on ? "execute on" : "execute off"); });
    QObject::connect(&generator, &TNBookmarkSignalGenerator::lastBookmarkExecuted, [&] { heard.push_back("last"); });
    BMEvent* a = list.addEntry(new RecordingEvent(journal, "a", at(1)));
    list.addEntry(new RecordingEvent(journal, "b", at(2)));
    list.removeEntry(a);
    list.setExecute(true);
    // Only "b" at 2 seconds is left, and 5 lies past it, so this call is heard as "last".
    list.notifyBookmarks(at(5), false);
    list.setExecute(false);
    list.clearEntries();
  }
  EXPECT_EQ((std::vector<std::string>{"added a", "added b", "removed a", "execute on", "last", "execute off",
              "cleared"}),
    heard);
  // The block produced seven texts; an eighth would mean the deleted generator was still
  // registered.
  list.addEntry(new RecordingEvent(journal, "c", at(3)));
  EXPECT_EQ(7u, heard.size());
}

TEST_F(BookmarkTrackerTest, RefreshMakesTheLatestGroupNotAfterTheTimeCurrent)
{
  RecordingEvent* early = add("early", 10);
  RecordingEvent* a = add("a", 20);
  RecordingEvent* b = add("b", 20);
  // The cases sit on both sides of a group's time: 20 exactly still gives a and b, a hair under 20
  // falls back to "early" at 10, and 9 precedes everything.
  const struct
  {
    kelCore::TimeStamp time;
    BookmarkSet current;
  } cases[] = {
    {at(20), {a, b}},
    {at(20, 1), {a, b}},
    {at(19, 999999999), {early}},
    {at(9), {}},
  };
  for (const auto& c : cases)
  {
    tracker_.refresh(c.time);
    BookmarkSet current;
    tracker_.getCurrentBookmarks(current);
    EXPECT_EQ(c.current, current);
    EXPECT_EQ(c.current.contains(a), tracker_.isCurrent(a));
  }
}

TEST_F(BookmarkTrackerTest, RefreshEmitsOnlyWhenTheSetChanges)
{
  add("a", 20);
  tracker_.refresh(at(100));
  changes_.clear();
  // Going from 100 back to 50 moves the clock, but the latest group not after it is still the one
  // at 20.
  tracker_.refresh(at(100));
  tracker_.refresh(at(50));
  EXPECT_EQ(0u, changes_.size());
  // Before the event the set is empty again, which is a change.
  tracker_.refresh(at(10));
  EXPECT_EQ(1u, changes_.size());
}

TEST_F(BookmarkTrackerTest, AnEventAddedBeforeTheFirstRefreshIsCurrentWhenEarlierThanThisYear)
{
  // No refresh has run here; the add alone makes the event current and announces it.
  RecordingEvent* old = add("old", 5);
  ASSERT_EQ(1u, changes_.size());
  EXPECT_EQ(BookmarkSet{old}, lastEmitted());
}

TEST_F(BookmarkTrackerTest, AdditionsKeepTheSetAsARefreshWouldGiveIt)
{
  RecordingEvent* group = add("group", 20);
  tracker_.refresh(at(30));
  ASSERT_EQ(BookmarkSet{group}, lastEmitted());
  changes_.clear();

  // The clock stands at 30 and the current group at 20, so neither 40 nor 10 can alter the set.
  add("later", 40);
  add("older", 10);
  EXPECT_EQ(0u, changes_.size()) << "later than the clock, or older than the current group";

  RecordingEvent* partner = add("partner", 20);
  ASSERT_EQ(1u, changes_.size());
  EXPECT_EQ((BookmarkSet{group, partner}), lastEmitted());

  // 25 is later than the group at 20 and not past the clock at 30, so this event replaces both
  // partners instead of joining them.
  RecordingEvent* between = add("between", 25);
  ASSERT_EQ(2u, changes_.size());
  EXPECT_EQ(BookmarkSet{between}, lastEmitted());
}

TEST_F(BookmarkTrackerTest, AnAdditionToAnEmptySetCountsOnlyAtOrBeforeTheClock)
{
  tracker_.refresh(at(30));
  // One second past the clock does not count, while the entry at exactly 30 does.
  add("later", 31);
  EXPECT_EQ(0u, changes_.size());
  RecordingEvent* atClock = add("at clock", 30);
  ASSERT_EQ(1u, changes_.size());
  EXPECT_EQ(BookmarkSet{atClock}, lastEmitted());
}

TEST_F(BookmarkTrackerTest, RemovingTheLastCurrentEventMakesThePreviousGroupCurrent)
{
  RecordingEvent* early = add("early", 10);
  RecordingEvent* a = add("a", 20);
  RecordingEvent* b = add("b", 20);
  tracker_.refresh(at(30));
  changes_.clear();
  // The partner at the same time stays current. The step back to "early" comes when b, the last
  // event at 20, goes too.
  list_.removeEntry(a);
  ASSERT_EQ(1u, changes_.size());
  EXPECT_EQ(BookmarkSet{b}, lastEmitted());
  list_.removeEntry(b);
  ASSERT_EQ(2u, changes_.size());
  EXPECT_EQ(BookmarkSet{early}, lastEmitted());
  // An event at 5 is older than the current one at 10, so neither its arrival nor its removal is
  // announced.
  list_.removeEntry(add("unrelated", 5));
  EXPECT_EQ(2u, changes_.size());
}

TEST_F(BookmarkTrackerTest, ClearingEmptiesTheSetOnce)
{
  add("a", 20);
  tracker_.refresh(at(30));
  changes_.clear();
  list_.clearEntries();
  ASSERT_EQ(1u, changes_.size());
  EXPECT_TRUE(lastEmitted().isEmpty());
  // The set is already empty, so a second clear changes nothing and stays silent.
  list_.clearEntries();
  EXPECT_EQ(1u, changes_.size());
}

}
}
}
