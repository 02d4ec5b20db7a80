/*
 * Exercises MPBookmarks, the time-ordered list of bookmark events, through two journals: runs_
 * collects what the events are told to do, notifications_ what the listener hears. Tests fill the
 * list through add, clear the journals once the setup is done, make the calls under test and
 * compare whole journals, so order and absence count as much as content. Events on the stack serve
 * as probes and are never added, while those passed to addEntry become the list's to delete.
 */
#include <gtest/gtest.h>
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "plugins/common/bookmarks/MPBookmarkEntry.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;
using test::RecordingEvent;
using Journal = std::vector<std::string>;

/// Writes every notification into a journal; throws from bookmarkAdded when asked.
class RecordingListener : public MPBookmarks::Listener
{
public:
  // The journal is held by reference and must outlive the listener, which the list still calls
  // while being destroyed. The name tells listeners apart that share a journal.
  RecordingListener(Journal& journal, const std::string& name)
    : journal_(journal),
      name_(name)
  {
  }

  bool throwOnAdded = false;

  void bookmarkAdded(const BMEvent* event) override
  {
    // Written before the throw, so a failing delivery still shows that this listener was reached.
    journal_.push_back(name_ + " added " + event->userTextString());
    if (throwOnAdded)
      throw std::runtime_error("listener failed");
  }
  void bookmarkRemoved(const BMEvent* event) override { journal_.push_back(name_ + " removed " + event->userTextString()); }
  void bookmarksCleared() override { journal_.push_back(name_ + " cleared"); }
  void executeChanged(bool execute) override { journal_.push_back(name_ + (execute ? " execute on" : " execute off")); }
  void lastBookmarkExecuted() override { journal_.push_back(name_ + " last"); }

private:
  Journal& journal_;
  std::string name_;
};

class MPBookmarksTest : public ::testing::Test
{
protected:
  MPBookmarksTest()
    : listener_(std::make_shared<RecordingListener>(notifications_, "l"))
  {
    list_.addListener(listener_);
  }

  // Hands back the event the list kept: the new one, or an equal one listed earlier, in which case
  // the new one has been deleted. Callers must go on with this pointer. The cast holds as long as
  // the kept event is a RecordingEvent.
  RecordingEvent* add(const std::string& name, const kelCore::TimeStamp& time, int priority = 30)
  {
    return static_cast<RecordingEvent*>(list_.addEntry(new RecordingEvent(runs_, name, time, priority)));
  }

  // Starts from an empty vector, so a time before the first event gives no names.
  std::vector<std::string> namesAtTime(const kelCore::TimeStamp& time) const
  {
    std::vector<BMEvent*> events;
    list_.getEntriesAtTime(events, time);
    std::vector<std::string> names;
    for (const BMEvent* event : events)
      names.push_back(event->userTextString());
    return names;
  }

  // Members are destroyed in reverse order, so the list goes first and its final cleared notice
  // still finds the journals alive. Declaring list_ above them would have that notice written to a
  // destroyed vector.
  Journal runs_;
  Journal notifications_;
  std::shared_ptr<RecordingListener> listener_;
  MPBookmarks list_;
};

TEST_F(MPBookmarksTest, AnEqualEventIsNotAddedTwice)
{
  BMEvent* first = add("a", at(10));
  notifications_.clear();
  list_.clearEntries();
  // The clearing drops the first event, so the pointer has to be taken again from the second add.
  first = add("a", at(10));
  EXPECT_TRUE(list_.isModified());
  notifications_.clear();

  // Adding the listed pointer itself must not count as handing over a duplicate: deleting it would
  // leave the list, and the checks below, with a dead event.
  EXPECT_EQ(first, list_.addEntry(first));
  EXPECT_EQ(first, add("a", at(10)));
  Journal deletions;
  // The subclass equals the listed event because RecordingEvent compares name and time after a
  // dynamic_cast that accepts derived types too.
  EXPECT_EQ(first, list_.addEntry(new test::DeletionRecordingEvent(deletions, "a", at(10))));
  EXPECT_EQ(Journal{"a deleted"}, deletions) << "the list deletes the equal event it was handed";
  EXPECT_EQ(1, list_.getNumEntries());
  EXPECT_TRUE(notifications_.empty());
  EXPECT_TRUE(list_.entryExists(first));
  RecordingEvent equal(runs_, "a", at(10));
  // Lookup goes by equality and not by address, so an event that was never added is found through
  // its equal.
  EXPECT_TRUE(list_.entryExists(&equal));
  EXPECT_FALSE(list_.canAddEntry(&equal));
  EXPECT_FALSE(list_.canAddEntry(nullptr));
}

TEST_F(MPBookmarksTest, AListedEventEditedToEqualAnEarlierOneStaysListedWhenAddedAgain)
{
  BMEvent* earlier = add("a", at(10));
  RecordingEvent* edited = add("b", at(10));
  // Editing in place leaves two equal events at 10 s, a state that addEntry refuses to create.
  edited->setText("a", nullptr);
  notifications_.clear();

  // The listed pointer has to be recognised before an equal event is looked for; otherwise the
  // earlier "a" would come back and the edited event would be deleted as a duplicate.
  EXPECT_EQ(edited, list_.addEntry(edited));
  EXPECT_EQ((std::vector<std::string>{"a", "a"}), namesAtTime(at(10)));
  EXPECT_EQ(0, list_.removeEntry(edited));
  EXPECT_EQ(std::vector<std::string>{"a"}, namesAtTime(at(10)));
  // Getting the earlier pointer back shows that removeEntry took out the edited event itself, not
  // the first one equal to it.
  EXPECT_EQ(earlier, list_.addEntry(new RecordingEvent(runs_, "a", at(10))));
  EXPECT_EQ(1, list_.getNumEntries());
}

TEST_F(MPBookmarksTest, AMutuallyExclusiveEventCannotBeAddedButAddEntryDoesNotAsk)
{
  add("a", at(10));
  RecordingEvent exclusive(runs_, "b", at(10));
  // Only the candidate carries the flag, "a" does not, so canAddEntry has to put the question to
  // the event being added.
  exclusive.exclusive = true;
  EXPECT_FALSE(list_.canAddEntry(&exclusive));
  // This event calls itself exclusive to any RecordingEvent whatever the time. It is accepted
  // because the list only considers events at the candidate's time, and nothing is stored at 11 s.
  RecordingEvent elsewhere(runs_, "b", at(11));
  elsewhere.exclusive = true;
  EXPECT_TRUE(list_.canAddEntry(&elsewhere));
  auto* added = new RecordingEvent(runs_, "b", at(10));
  added->exclusive = true;
  EXPECT_EQ(added, list_.addEntry(added));
  EXPECT_EQ(2, list_.getNumEntries());
}

TEST_F(MPBookmarksTest, TimesWithinANanosecondShareATimeStampWithoutBreakingTheOrder)
{
  // 5 ns becomes a stored time, and 6 ns, one nanosecond off, is filed under it.
  add("a", at(10, 5));
  add("b", at(10, 6));
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), namesAtTime(at(10, 5)));
  // A chain of times each within a nanosecond of the next: the map stays
  // ordered, "b" lies within a nanosecond of both stored times, and every
  // event is found and removed again.
  add("c", at(10, 7));
  // 7 ns is two away from 5 ns and so opened a second stored time, which 8 ns now joins.
  add("d", at(10, 8));
  EXPECT_EQ((std::vector<std::string>{"c", "d"}), namesAtTime(at(10, 7)));
  RecordingEvent b(runs_, "b", at(10, 6));
  // Adding "b" again must find the one filed under 5 ns and not file another under 7 ns; the count
  // of 5 below, for a to e, confirms it.
  EXPECT_EQ(b.timeStamp(), add("b", at(10, 6))->timeStamp());
  EXPECT_FALSE(list_.canAddEntry(&b));
  add("e", at(9, 999999999));
  EXPECT_EQ(5, list_.getNumEntries());
  std::vector<BMEvent*> all;
  list_.getEntries(&all);
  std::vector<kelCore::TimeStamp> times;
  for (const BMEvent* event : all)
    times.push_back(event->timeStamp());
  // Comparing plain doubles keeps the check independent of how TimeStamp itself compares, and at
  // 10 s a double still separates single nanoseconds. All times are in 1970, so the seconds alone
  // decide.
  EXPECT_TRUE(std::is_sorted(times.begin(), times.end(), [](const kelCore::TimeStamp& a, const kelCore::TimeStamp& b) {
    return a.secondsSinceRefYear().toDouble() < b.secondsSinceRefYear().toDouble();
  }));
  // Existence is checked first, as removeEntry deletes the event and leaves its pointer in the
  // vector dangling.
  for (BMEvent* event : all)
  {
    EXPECT_TRUE(list_.entryExists(event));
    EXPECT_EQ(0, list_.removeEntry(event));
  }
  EXPECT_EQ(0, list_.getNumEntries());
}

TEST_F(MPBookmarksTest, RemovingTheLastEventClearsTheList)
{
  // The events write here from their destructors, and this local goes before the fixture's list
  // does, so both must be removed before the test ends.
  Journal deletions;
  BMEvent* a = list_.addEntry(new test::DeletionRecordingEvent(deletions, "a", at(10)));
  BMEvent* b = list_.addEntry(new test::DeletionRecordingEvent(deletions, "b", at(10)));
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("list.toc");
  // Saving gives the list a file name, which then tells an ordinary removal, which keeps it, from
  // a clearing, which drops it.
  ASSERT_EQ(0, list_.saveToTOC(file, 1970));
  notifications_.clear();
  EXPECT_EQ(0, list_.removeEntry(a));
  EXPECT_EQ(Journal{"l removed a"}, notifications_);
  EXPECT_EQ(Journal{"a deleted"}, deletions) << "a removed event is the list's to delete";
  EXPECT_TRUE(list_.isModified());
  EXPECT_EQ(std::vector<std::string>{file}, list_.fileNames());
  EXPECT_EQ((std::vector<std::string>{"b"}), namesAtTime(at(10)));

  RecordingEvent stranger(runs_, "s", at(10));
  // The result is 1 when no listed event equals the given one, and 0 after a removal.
  EXPECT_EQ(1, list_.removeEntry(&stranger));

  notifications_.clear();
  EXPECT_EQ(0, list_.removeEntry(b));
  // Taking out the last event is announced as a clearing and not as a removal too.
  EXPECT_EQ(Journal{"l cleared"}, notifications_);
  EXPECT_EQ((Journal{"a deleted", "b deleted"}), deletions);
  EXPECT_FALSE(list_.isModified());
  EXPECT_TRUE(list_.fileNames().empty());
}

TEST_F(MPBookmarksTest, EntriesAtATimeAreThoseOfTheLatestTimeAtOrBeforeIt)
{
  add("a", at(10, 1));
  add("b", at(20));
  add("c", at(20));
  struct Case
  {
    kelCore::TimeStamp time;
    std::vector<std::string> names;
  };
  const Case cases[] = {
    {at(5), {"kept"}},
    {at(10), {"a"}},
    {at(10, 1), {"a"}},
    {at(9, 999999999), {"kept"}},
    {at(15), {"a"}},
    {at(20), {"b", "c"}},
    {at(99), {"b", "c"}},
  };
  // A hit replaces the content of the vector, while a miss leaves it alone, as "kept" shows. The
  // match allows one nanosecond: 10 s finds the event at 10.000000001 s, but 9.999999999 s, two
  // nanoseconds early, does not.
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.time.secondsSinceRefYear().toDouble());
    RecordingEvent kept(runs_, "kept", at(0));
    std::vector<BMEvent*> events{&kept};
    // The result is the size of the vector afterwards, so a miss returns 1 here for the event it
    // already held.
    EXPECT_EQ(c.names.size(), list_.getEntriesAtTime(events, c.time));
    std::vector<std::string> names;
    for (const BMEvent* event : events)
      names.push_back(event->userTextString());
    EXPECT_EQ(c.names, names);
  }
}

TEST_F(MPBookmarksTest, GetEntriesAppendsInTimeOrder)
{
  add("late", at(20));
  add("early", at(10));
  RecordingEvent before(runs_, "before", at(0));
  std::vector<BMEvent*> events{&before};
  // The count includes the event that was there before the call: 1 + 2 = 3.
  EXPECT_EQ(3u, list_.getEntries(&events));
  EXPECT_EQ("early", events[1]->userTextString());
  EXPECT_EQ("late", events[2]->userTextString());
}

TEST_F(MPBookmarksTest, EventsOfATimeRunInPriorityOrderThenInTheOrderAdded)
{
  add("jump", at(10), 60);
  add("a", at(10));
  add("pause", at(10), 50);
  add("b", at(10));
  add("realtime", at(10), 10);
  // An entry of the list's own kind shares the time but writes to no journal, so it does not show
  // up below.
  list_.addEntry(at(10), "note", "Manual", "");
  list_.setExecute(true);
  runs_.clear();
  list_.notifyBookmarks(at(10), false);
  // The priorities run as 10, 30, 30, 50, 60; "a" and "b" tie and keep the order they were added
  // in.
  EXPECT_EQ((Journal{"realtime run", "a run", "b run", "pause run", "jump run"}), runs_);
}

TEST_F(MPBookmarksTest, ExecutionOffOnlyRecordsTheTimeAndSwitchingOnRunsAPassAsAJump)
{
  add("a", at(10));
  // With execution off no event is called, but 12 s is remembered for the pass that switching on
  // makes.
  list_.notifyBookmarks(at(12), false);
  EXPECT_TRUE(runs_.empty());
  notifications_.clear();
  list_.setExecute(true);
  EXPECT_EQ((Journal{"a jump"}), runs_);
  // The new state is announced before the pass runs. The pass is for 12 s, past the only event at
  // 10 s, and so ends with the last notice.
  EXPECT_EQ((Journal{"l execute on", "l last"}), notifications_);
  notifications_.clear();
  // Setting the state the list already has does nothing; likewise the second switching off below
  // cancels nothing again.
  list_.setExecute(true);
  EXPECT_TRUE(notifications_.empty());
  list_.setExecute(false);
  EXPECT_EQ((Journal{"a jump", "a cancel"}), runs_);
  EXPECT_EQ(Journal{"l execute off"}, notifications_);
  list_.setExecute(false);
  EXPECT_EQ(2u, runs_.size());
}

TEST_F(MPBookmarksTest, TheLastBookmarkIsReportedOncePerPassAtOrAfterIt)
{
  list_.setExecute(true);
  // This pass lies after both events added next, so the first case, 5 s, goes back in time.
  list_.notifyBookmarks(at(50), false);
  add("a", at(10));
  add("b", at(20));
  notifications_.clear();
  struct Case
  {
    kelCore::TimeStamp time;
    bool last;
  };
  // The last event is at 20 s. The pass at 25 s reports again although the one at 20 s did so
  // already: the notice goes with the pass, not with the crossing.
  const Case cases[] = {{at(5), false}, {at(15), false}, {at(20), true}, {at(25), true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.time.secondsSinceRefYear().toDouble());
    notifications_.clear();
    list_.notifyBookmarks(c.time, false);
    EXPECT_EQ(c.last ? Journal{"l last"} : Journal{}, notifications_);
  }
}

TEST_F(MPBookmarksTest, AnEventThatMovesTheClockEndsThePassAfterItsTime)
{
  RecordingEvent* jump = add("jump", at(10), 60);
  add("same", at(10));
  add("after", at(10), 70);
  add("later", at(20));
  list_.setExecute(true);
  // The jump moves the clock back, as the clock's observer would: a nested
  // pass runs completely, and the outer one finishes the jump's time, the
  // event after the jump included, and stops there.
  bool jumped = false;
  // Set after switching on, so the hook first fires in the pass under test. The flag ends the
  // recursion: the nested pass calls this event as well, and jumping from there again would nest
  // without end.
  jump->onExecute = [&](const kelCore::TimeStamp&, bool) {
    if (jumped)
      return false;
    jumped = true;
    list_.notifyBookmarks(at(5), true);
    return true;
  };
  runs_.clear();
  notifications_.clear();
  list_.notifyBookmarks(at(30), false);
  // The entries with "jump" come from the nested pass, which calls events even though they lie
  // after 5 s, as being due is for each event to judge. The hook's true then stops the outer pass
  // once 10 s is finished, so there is no "later run".
  EXPECT_EQ((Journal{"same run", "jump run", "same jump", "jump jump", "after jump", "later jump", "after run"}), runs_);
  EXPECT_EQ((Journal{"l last"}), notifications_);
}

TEST_F(MPBookmarksTest, AnEventThatThrowsIsReportedAndThePassGoesOn)
{
  RecordingEvent* failing = add("failing", at(10));
  // The return type must be spelled out: a body that only throws would deduce void, which does not
  // convert to the hook's bool.
  failing->onExecute = [](const kelCore::TimeStamp&, bool) -> bool { throw std::runtime_error("execute failed"); };
  add("after", at(20));
  list_.setExecute(true);
  kelTest::NotifyCapture capture;
  runs_.clear();
  EXPECT_NO_THROW(list_.notifyBookmarks(at(30), false));
  EXPECT_EQ((Journal{"failing run", "after run"}), runs_);
  const auto messages = capture.messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(std::string::npos, capture.text().find("The following std exception was raised while executing bookmarks"));
  EXPECT_NE(std::string::npos, capture.text().find("execute failed"));
}

TEST_F(MPBookmarksTest, AFailingCancelStopsSwitchingOffButLeavesExecutionOff)
{
  add("a", at(10));
  add("b", at(20))->throwOnCancel = true;
  add("c", at(30));
  list_.setExecute(true);
  runs_.clear();
  notifications_.clear();
  kelTest::NotifyCapture capture;
  list_.setExecute(false);
  EXPECT_FALSE(list_.getExecute());
  // Cancels go out in time order. Once "b" throws, "c" at 30 s is not reached and the execute off
  // notice is not sent, yet the flag is already off.
  EXPECT_EQ((Journal{"a cancel", "b cancel"}), runs_);
  EXPECT_TRUE(notifications_.empty());
  EXPECT_NE(std::string::npos, capture.text().find("during execute cancel while turning off execute"));
}

TEST_F(MPBookmarksTest, ListenersAreCalledInOrderAndAThrowingOneStopsOnlyThatDelivery)
{
  auto second = std::make_shared<RecordingListener>(notifications_, "m");
  list_.addListener(second);
  // A listener registered twice hears each event twice, and a single removeListener call takes out
  // both registrations.
  list_.addListener(second);
  add("a", at(10));
  EXPECT_EQ((Journal{"l added a", "m added a", "m added a"}), notifications_);
  list_.removeListener(second);
  notifications_.clear();
  add("b", at(11));
  EXPECT_EQ((Journal{"l added b"}), notifications_);

  list_.addListener(second);
  listener_->throwOnAdded = true;
  notifications_.clear();
  kelTest::NotifyCapture capture;
  add("c", at(12));
  // "l" comes before "m", so its exception keeps the notice from "m"; the event itself has been
  // added all the same.
  EXPECT_EQ((Journal{"l added c"}), notifications_);
  EXPECT_EQ(3, list_.getNumEntries());
  EXPECT_NE(std::string::npos, capture.text().find("while dispatching bookmark added event"));
}

TEST(MPBookmarksDisplayTest, TextsAreShownAsUtf8WhenTheyAreUtf8AndAsLatin1Otherwise)
{
  struct Case
  {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
    {"Caf\xc3\xa9", "Caf\xc3\xa9"},
    {"45\xc2\xb0 N", "45\xc2\xb0 N"},
    {"40\xb0 N", "40\xc2\xb0 N"},
    {"Caf\xc3", "Caf\xc3\x83"},
    {"\xc3\xa9 40\xb0", "\xc3\x83\xc2\xa9 40\xc2\xb0"},
    {"plain", "plain"},
  };
  // The choice is made for the whole text. A lone B0, or a C3 with nothing after it, is not UTF-8,
  // so each byte is taken as one Latin-1 character and B0 becomes C2 B0. In the mixed case this
  // splits the valid pair C3 A9 into two characters as well.
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(QString::fromUtf8(c.shown), MPBookmarks::translateDegreeSymbol(c.text));
  }
}

TEST_F(MPBookmarksTest, TheListClearsItselfWhenDestroyed)
{
  // Lives outside the block because the list writes to it while being destroyed.
  Journal journal;
  {
    MPBookmarks list;
    // No reference to the listener is kept here, so the list's own share has to hold it until the
    // cleared notice.
    list.addListener(std::make_shared<RecordingListener>(journal, "d"));
    list.addEntry(at(1), "note", "Manual", "");
  }
  EXPECT_EQ((Journal{"d added note", "d cleared"}), journal);
}

}
}
}
