#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <thread>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QThread>
#include <QTimer>
#include "app/startup/ExitTask.h"
#include "app/startup/FailsafeExit.h"
#include "testing/HeldPiece.h"

using namespace std::chrono_literals;

namespace
{

/// The threads of this process.
size_t threadCount()
{
  std::error_code error;
  const std::filesystem::directory_iterator tasks("/proc/self/task", error);
  return error ? 0 : static_cast<size_t>(std::distance(tasks, std::filesystem::directory_iterator()));
}

/// The guard's thread runs without an application object; tests build one as the program has.
class FailsafeExitTest : public testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    static int argc = 1;
    static char name[] = "FailsafeExitTest";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
      new QCoreApplication(argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }

  void SetUp() override { threads_ = threadCount(); }

  // Qt runs its threads detached: a disarmed guard's wait returns once its thread has finished its work, and the
  // thread lets go of its thread data a moment later, as it ends. The test waits for that end, so that neither the
  // next test nor the end of the process meets the thread still ending (the leak checker would take its data for
  // lost).
  void TearDown() override
  {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (threadCount() > threads_)
    {
      if (std::chrono::steady_clock::now() >= deadline)
      {
        ADD_FAILURE() << "a thread of the test still ran 10 s after it: " << threadCount() << " threads, "
                      << threads_ << " before it";
        return;
      }
      std::this_thread::sleep_for(1ms);
    }
  }

private:
  size_t threads_ = 0;
};

/// What became of the countdown timers of a task, recorded on the guard's thread; the guard's end lets the test read
/// it.
struct CountdownRecord
{
  int timersMade = 0;
  int expiries = 0;
  bool deleted = false;
  /// The last timer's interval, kind and whether it still ran, as it was deleted.
  int interval = -1;
  Qt::TimerType type = Qt::CoarseTimer;
  bool activeWhenDeleted = false;
};

/// A countdown timer that records what becomes of it. When it runs out it ends the guard's thread rather than the
/// process: the countdown is the bound of a test whose disarm hangs, and its expiry fails the test.
class RecordedTimer : public QTimer
{
public:
  explicit RecordedTimer(CountdownRecord& record) : record_(record) {}
  ~RecordedTimer() override
  {
    record_.interval = interval();
    record_.type = timerType();
    record_.activeWhenDeleted = isActive();
    record_.deleted = true;
  }

protected:
  void timerEvent(QTimerEvent*) override
  {
    ++record_.expiries;
    stop();
    QThread::currentThread()->quit();
  }

private:
  CountdownRecord& record_;
};

/// A countdown task whose timers are recorded; the making of the first may be held.
class RecordedExitTask : public Orvane::ExitTask
{
public:
  explicit RecordedExitTask(CountdownRecord& record, kelTest::HeldPiece* held = nullptr)
    : record_(record), held_(held)
  {
  }

protected:
  std::unique_ptr<QTimer> newTimer_() const override
  {
    ++record_.timersMade;
    if (held_)
      held_->hold();
    return std::make_unique<RecordedTimer>(record_);
  }

private:
  CountdownRecord& record_;
  kelTest::HeldPiece* held_;
};

/// The countdown of the tests whose countdown must not run out: the bound of the test, as a hung test runs it out.
constexpr int TEST_BOUND_MS = 10000;

/// A countdown task whose end is held.
class HeldExitTask : public Orvane::ExitTask
{
public:
  explicit HeldExitTask(kelTest::HeldPiece& held) : held_(held) {}
  ~HeldExitTask() override { held_.hold(); }

private:
  kelTest::HeldPiece& held_;
};

void announceCleanup()
{
  std::fputs("exit handlers ran\n", stderr);
}

/// Arms a guard and waits longer than its countdown; the process ends from the guard's thread.
void armAndWait(int delay, bool setStatus, bool cleanup)
{
  std::atexit(announceCleanup);
  Orvane::FailsafeExit guard;
  if (setStatus)
    guard.setExitCode(3);
  guard.setDoCleanup(cleanup);
  guard.startCountdown(delay);
  std::this_thread::sleep_for(10s);
  std::fputs("the guard did not fire\n", stderr);
  std::_Exit(100);
}

}

TEST_F(FailsafeExitTest, TaskDefaultsAndMetaObject)
{
  const Orvane::ExitTask task;
  EXPECT_EQ(10000, task.delay());
  EXPECT_EQ(-1, task.exitCode());
  EXPECT_FALSE(task.doCleanup());

  const QMetaObject* meta = task.metaObject();
  EXPECT_STREQ("Orvane::ExitTask", meta->className());
  ASSERT_EQ(3, meta->methodCount() - meta->methodOffset());
  const char* names[] = {"startCountdown()", "stopCountdown()", "exit_()"};
  for (int i = 0; i < 3; ++i)
  {
    const QMetaMethod method = meta->method(meta->methodOffset() + i);
    EXPECT_EQ(QMetaMethod::Slot, method.methodType());
    EXPECT_EQ(names[i], method.methodSignature().toStdString());
  }
}

TEST_F(FailsafeExitTest, GuardNeverArmedEndsCleanly)
{
  Orvane::FailsafeExit guard;
  guard.setExitCode(5);
  guard.setDoCleanup(true);
}

// An armed guard disarmed, by stopCountdown or by its end, deletes its running countdown before it returns, without
// letting it run out; once disarmed it is not armed again.
TEST_F(FailsafeExitTest, DisarmedGuardLetsTheProcessGoOn)
{
  for (const bool byItsEnd : {false, true})
  {
    SCOPED_TRACE(byItsEnd ? "disarmed by its end" : "disarmed by stopCountdown");
    CountdownRecord record;
    {
      Orvane::FailsafeExit guard(std::make_unique<RecordedExitTask>(record));
      guard.startCountdown(TEST_BOUND_MS);
      if (!byItsEnd)
      {
        guard.stopCountdown();
        EXPECT_TRUE(record.deleted) << "stopCountdown returned before the countdown was deleted";
        guard.startCountdown(1);
      }
    }
    EXPECT_EQ(1, record.timersMade);
    EXPECT_TRUE(record.deleted);
    EXPECT_TRUE(record.activeWhenDeleted);
    EXPECT_EQ(TEST_BOUND_MS, record.interval);
    EXPECT_EQ(0, record.expiries) << "the countdown ran out before the guard was disarmed";
  }
}

// The countdown runs out after its delay to the millisecond: a coarse timer of the shutdown's 30 s would run out on
// the nearest whole second, up to half a second early.
TEST_F(FailsafeExitTest, CountdownRunsItsWholeDelay)
{
  CountdownRecord record;
  {
    Orvane::FailsafeExit guard(std::make_unique<RecordedExitTask>(record));
    guard.startCountdown(30000);
  }
  EXPECT_EQ(30000, record.interval);
  EXPECT_EQ(Qt::PreciseTimer, record.type);
}

// Disarming an armed guard returns only once its thread has ended and deleted the countdown there: the end of the
// countdown task is held on the guard's thread while the guard is disarmed.
TEST_F(FailsafeExitTest, DisarmingReturnsOnlyOnceTheGuardsThreadHasDeletedTheCountdown)
{
  // Made before the guard, so that a thread that a faulty disarm left running still finds it.
  kelTest::HeldPiece held;
  Orvane::FailsafeExit guard(std::make_unique<HeldExitTask>(held));
  guard.startCountdown(60000);
  guard.stopCountdown();
  held.pass();
  EXPECT_TRUE(held.waitUntilHeld()) << "disarming did not delete the countdown";
  EXPECT_FALSE(held.passedWhileHeld()) << "disarming returned while the guard's thread deleted the countdown";
}

// A second start while the guard's thread is about to start the first countdown neither restarts it nor changes
// its delay: the making of the countdown's timer is held until the second start has returned.
TEST_F(FailsafeExitTest, SecondStartKeepsTheFirstCountdown)
{
  kelTest::HeldPiece held;
  CountdownRecord record;
  Orvane::FailsafeExit guard(std::make_unique<RecordedExitTask>(record, &held));
  guard.startCountdown(TEST_BOUND_MS);
  ASSERT_TRUE(held.waitUntilHeld()) << "the guard's thread did not start the countdown";
  guard.startCountdown(1);
  held.pass();
  guard.stopCountdown();
  EXPECT_EQ(1, record.timersMade);
  EXPECT_EQ(TEST_BOUND_MS, record.interval);
  EXPECT_TRUE(record.activeWhenDeleted);
  EXPECT_EQ(0, record.expiries) << "the second, shorter countdown ran out";
}

TEST_F(FailsafeExitTest, ExpiredCountdownEndsTheProcessWithItsStatusWithoutCleanup)
{
  EXPECT_EXIT(armAndWait(100, true, false), testing::ExitedWithCode(3), "^$");
}

TEST_F(FailsafeExitTest, DefaultStatusIsMinusOne)
{
  EXPECT_EXIT(armAndWait(100, false, false), testing::ExitedWithCode(255), "^$");
}

TEST_F(FailsafeExitTest, CleanupEndsTheProcessThroughExit)
{
  EXPECT_EXIT(armAndWait(100, true, true), testing::ExitedWithCode(3), "exit handlers ran");
}

TEST_F(FailsafeExitTest, CountdownStartedTwiceFiresAfterTheFirstDelay)
{
  const auto twice = [] {
    Orvane::FailsafeExit guard;
    guard.setExitCode(4);
    guard.startCountdown(100);
    guard.startCountdown(60000);
    std::this_thread::sleep_for(10s);
    std::_Exit(100);
  };
  EXPECT_EXIT(twice(), testing::ExitedWithCode(4), "");
}
