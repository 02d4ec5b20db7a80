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

TEST_F(FailsafeExitTest, DisarmedGuardLetsTheProcessGoOn)
{
  const auto start = std::chrono::steady_clock::now();
  {
    Orvane::FailsafeExit guard;
    guard.startCountdown(60000);
    std::this_thread::sleep_for(50ms);
  }
  Orvane::FailsafeExit stopped;
  stopped.startCountdown(200);
  stopped.stopCountdown();
  // Once disarmed it cannot be armed again.
  stopped.startCountdown(1);
  std::this_thread::sleep_for(400ms);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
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

TEST_F(FailsafeExitTest, SecondStartKeepsTheFirstCountdown)
{
  Orvane::FailsafeExit guard;
  guard.startCountdown(60000);
  guard.startCountdown(1);
  std::this_thread::sleep_for(300ms);
  guard.stopCountdown();
  SUCCEED() << "the second, shorter countdown did not end the process";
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
