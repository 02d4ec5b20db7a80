/*
 * Tests how the clock keeps and calls its two observer lists: registration, removal, order,
 * ownership, and changes made from inside a callback. Named recorders write into one shared log,
 * which shows the order across observers, while use counts and weak pointers show who still holds
 * a recorder. Hooks run inside a notification, so a test can alter a list while it is being
 * walked.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/ClockImpl.h"
#include "core/time/test/ClockTestSupport.h"
#include "testing/ScopedSystemTime.h"

// The observer lists are exercised through the data clock: setTime raises the
// time notifications, setCanLoop the mode-change ones, and a step forward asks
// its time observers to adjust the proposal.

namespace
{

using kelCore::TimeStamp;
using kelTest::ClockRecorder;

using kelTest::at;
typedef kelTest::EventLog Log;

class ClockWithObserversTest : public ::testing::Test
{
protected:
  kelTest::ScopedSystemTime now_;
  kelCore::ClockImpl clock_;
  // Destroyed before clock_, while recorders still registered there point to it, so the fixture
  // relies on the clock's destructor not notifying anyone.
  Log log_;
};

// A second registration must not need a second removal. After one removal per list the recorder
// hears nothing, and a use count of 1 shows that neither list kept a reference.
TEST_F(ClockWithObserversTest, RegisteringTwiceKeepsOneEntryAndOneRemovalEmptiesTheList)
{
  auto recorder = std::make_shared<ClockRecorder>();
  clock_.registerTimeCallback(recorder);
  clock_.registerTimeCallback(recorder);
  clock_.registerModeChangeCallback(recorder);
  clock_.registerModeChangeCallback(recorder);
  clock_.setTime(at(1.0));
  clock_.setCanLoop(false);
  EXPECT_EQ((Log{"setTime 2024+1 jump", "canLoop false"}), recorder->events());

  recorder->clear();
  clock_.removeTimeCallback(recorder);
  clock_.removeModeChangeCallback(recorder);
  clock_.setTime(at(2.0));
  clock_.setCanLoop(true);
  EXPECT_TRUE(recorder->events().empty());
  EXPECT_EQ(1, recorder.use_count());
}

// The stranger shares the log, so a wrong call to it would show up as a line starting with "B: ".
// Removing an empty handle must leave A registered as well.
TEST_F(ClockWithObserversTest, RemovingAnUnregisteredObserverChangesNothing)
{
  auto registered = std::make_shared<ClockRecorder>(log_, "A");
  auto stranger = std::make_shared<ClockRecorder>(log_, "B");
  clock_.registerTimeCallback(registered);
  clock_.removeTimeCallback(stranger);
  clock_.removeModeChangeCallback(stranger);
  clock_.removeTimeCallback(nullptr);
  clock_.setTime(at(1.0));
  EXPECT_EQ((Log{"A: setTime 2024+1 jump"}), log_);
  EXPECT_EQ(1, stranger.use_count());
}

// An empty handle stored in a list would be dereferenced by the next notification, so both kinds
// are raised here.
TEST_F(ClockWithObserversTest, EmptyHandlesAreIgnored)
{
  clock_.registerTimeCallback(nullptr);
  clock_.registerModeChangeCallback(nullptr);
  clock_.setTime(at(1.0));
  clock_.setCanLoop(false);
  EXPECT_EQ(at(1.0), clock_.currentTime());
}

// Taking B out of the middle must not reorder A and C, in either list.
TEST_F(ClockWithObserversTest, NotifiesInTheOrderOfAddingAfterARemoval)
{
  auto a = std::make_shared<ClockRecorder>(log_, "A");
  auto b = std::make_shared<ClockRecorder>(log_, "B");
  auto c = std::make_shared<ClockRecorder>(log_, "C");
  for (const auto& recorder : {a, b, c})
  {
    clock_.registerTimeCallback(recorder);
    clock_.registerModeChangeCallback(recorder);
  }
  clock_.removeTimeCallback(b);
  clock_.removeModeChangeCallback(b);
  // Adding A again does not move it behind C.
  clock_.registerTimeCallback(a);
  clock_.setTime(at(1.0));
  clock_.setCanLoop(false);
  EXPECT_EQ((Log{"A: setTime 2024+1 jump", "C: setTime 2024+1 jump", "A: canLoop false", "C: canLoop false"}), log_);
}

TEST_F(ClockWithObserversTest, AnObserverInBothListsIsHeldOncePerList)
{
  auto recorder = std::make_shared<ClockRecorder>();
  clock_.registerTimeCallback(recorder);
  clock_.registerModeChangeCallback(recorder);
  // One reference is the local variable and one belongs to each list, so removal from the time
  // list brings 3 down to 2.
  EXPECT_EQ(3, recorder.use_count());
  clock_.removeTimeCallback(recorder);
  EXPECT_EQ(2, recorder.use_count());
}

// A candidate is accepted here only when it lies between the old time and the proposal. 9, 10 and
// 10.2 are discarded, so B still sees 10.1, while 10.05 is passed on to B and becomes the clock's
// time.
TEST_F(ClockWithObserversTest, AdjustTimeCanOnlyHoldTheAdvanceBack)
{
  // A step of 0.1 s from 10 s proposes 10.1 s to A, whose choice B then sees.
  struct Case
  {
    const char* name;
    double candidate;  // what A makes of the proposal; negative leaves it alone
    const char* seenByB;
    TimeStamp result;
  };
  const Case cases[] = {
    {"unchanged", -1.0, "B: adjust 2024+10 2024+10.1", at(10.1)},
    {"equal to the old time", 10.0, "B: adjust 2024+10 2024+10.1", at(10.1)},
    {"before the old time", 9.0, "B: adjust 2024+10 2024+10.1", at(10.1)},
    {"later than the proposal", 10.2, "B: adjust 2024+10 2024+10.1", at(10.1)},
    {"halfway", 10.05, "B: adjust 2024+10 2024+10.05", at(10.05)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    kelCore::ClockImpl clock;
    clock.setEndTime(at(100.0));
    clock.setTime(at(10.0));
    Log log;
    auto a = std::make_shared<ClockRecorder>(log, "A");
    auto b = std::make_shared<ClockRecorder>(log, "B");
    const double candidate = c.candidate;
    a->adjuster = [candidate](const TimeStamp&, TimeStamp& newTime) {
      if (candidate >= 0.0)
        newTime = at(candidate);
    };
    clock.registerTimeCallback(a);
    clock.registerTimeCallback(b);

    clock.stepForward();
    // The four lines are adjust for A and B, then setTime for A and B, which makes index 1 the
    // proposal B received. The assertion also guards that access.
    ASSERT_EQ(4u, log.size());
    EXPECT_EQ(c.seenByB, log[1]);
    EXPECT_EQ(c.result, clock.currentTime());
  }
}

TEST_F(ClockWithObserversTest, ObserverAddedDuringANotificationHearsOnlyTheNextOne)
{
  auto a = std::make_shared<ClockRecorder>(log_, "A");
  auto b = std::make_shared<ClockRecorder>(log_, "B");
  // Runs on every event A records, so the second setTime registers B again; B still has one entry
  // and is heard once.
  a->hook = [this, b](const std::string&) { clock_.registerTimeCallback(b); };
  clock_.registerTimeCallback(a);
  clock_.setTime(at(1.0));
  EXPECT_EQ((Log{"A: setTime 2024+1 jump"}), log_);

  log_.clear();
  clock_.setTime(at(2.0));
  EXPECT_EQ((Log{"A: setTime 2024+2 jump", "B: setTime 2024+2 jump"}), log_);
}

// A comes first in the list, so B is removed before its own turn and is nevertheless called in
// that round. The next round leaves it out.
TEST_F(ClockWithObserversTest, RemovalDuringANotificationTakesEffectFromTheNextOne)
{
  auto a = std::make_shared<ClockRecorder>(log_, "A");
  auto b = std::make_shared<ClockRecorder>(log_, "B");
  a->hook = [this, b](const std::string&) { clock_.removeTimeCallback(b); };
  clock_.registerTimeCallback(a);
  clock_.registerTimeCallback(b);
  clock_.setTime(at(1.0));
  EXPECT_EQ((Log{"A: setTime 2024+1 jump", "B: setTime 2024+1 jump"}), log_);

  log_.clear();
  clock_.setTime(at(2.0));
  EXPECT_EQ((Log{"A: setTime 2024+2 jump"}), log_);
}

TEST_F(ClockWithObserversTest, ObserverThatRemovesItselfStaysAliveThroughItsCall)
{
  auto self = std::make_shared<ClockRecorder>(log_, "A");
  std::weak_ptr<ClockRecorder> watch = self;
  // The hook captures a weak pointer because a strong one would make the recorder own itself and
  // never expire.
  self->hook = [this, watch](const std::string&) {
    clock_.removeModeChangeCallback(watch.lock());
    // The pointer from lock() is gone by now and the list has dropped its entry, so the recorder
    // is alive only if the running notification holds a reference.
    EXPECT_FALSE(watch.expired());
  };
  clock_.registerModeChangeCallback(self);
  self.reset();

  clock_.setCanLoop(false);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ((Log{"A: canLoop false"}), log_);
}

TEST(ClockWithObserversLifetimeTest, DestroyingTheClockReleasesObserversWithoutCallingThem)
{
  // Lives outside the clock's scope, so it can still be read after the destructor has run.
  Log log;
  auto recorder = std::make_shared<ClockRecorder>(log, "A");
  std::weak_ptr<ClockRecorder> watch = recorder;
  {
    kelCore::ClockImpl clock;
    clock.registerTimeCallback(recorder);
    clock.registerModeChangeCallback(recorder);
    // Leaves the clock's lists as the sole owners, so the recorder's end shows that the clock
    // released both entries.
    recorder.reset();
    EXPECT_FALSE(watch.expired());
  }
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(log.empty());
}

}
