#include "TileLoader.h"

#include <gtest/gtest.h>

#include "testing/HeldPiece.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using osgEarth::Rex::TileLoader;

namespace {

/// Records the order in which jobs ran; a job can be held until the test lets it go.
class Log
{
public:
  void ran(const std::string& name)
  {
    std::lock_guard<std::mutex> lock(mutex_);
    order_.push_back(name);
  }
  std::vector<std::string> order()
  {
    std::lock_guard<std::mutex> lock(mutex_);
    return order_;
  }
  void waitUntilHeld()
  {
    std::unique_lock<std::mutex> lock(mutex_);
    ASSERT_TRUE(changed_.wait_for(lock, std::chrono::seconds(10), [this] { return held_; }));
  }
  void hold()
  {
    std::unique_lock<std::mutex> lock(mutex_);
    held_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_; });
  }
  void release()
  {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> order_;
  bool held_ = false;
  bool released_ = false;
};

class LoggingJob : public TileLoader::Job
{
public:
  LoggingJob(Log& log, const std::string& name, bool hold) : log_(log), name_(name), hold_(hold) {}
  void run() override
  {
    if (hold_)
      log_.hold();
    log_.ran(name_);
  }

private:
  Log& log_;
  std::string name_;
  bool hold_;
};

/// A job held on the loader's thread until the test has passed the call under test.
class HeldJob : public TileLoader::Job
{
public:
  explicit HeldJob(kelTest::HeldPiece& held) : held_(held) {}
  void run() override { held_.hold(); }

private:
  kelTest::HeldPiece& held_;
};

/// Waits until the loader has nothing left but finished jobs, and takes them.
std::vector<osg::ref_ptr<TileLoader::Job>> takeAll(TileLoader& loader, size_t expected)
{
  std::vector<osg::ref_ptr<TileLoader::Job>> all;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (all.size() < expected && std::chrono::steady_clock::now() < deadline)
  {
    for (auto& job : loader.takeFinished())
      all.push_back(job);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return all;
}

}

class TileLoaderTest : public ::testing::Test
{
protected:
  /// Queues a job; a held job blocks the loader's one thread until the log releases it.
  void request(const std::string& name, double priority, unsigned frame, bool hold = false)
  {
    loader.request(name, priority, frame, [&] { return new LoggingJob(log, name, hold); });
  }

  Log log;
  TileLoader loader{1};
};

TEST_F(TileLoaderTest, RunsTheMostUrgentFirstAndOnceEach)
{
  request("blocker", 0.0, 1, true);
  log.waitUntilHeld();
  request("low", 1.0, 1);
  request("high", 5.0, 1);
  request("middle", 3.0, 1);
  request("low", 9.0, 1);  // asked again: only its priority changes
  EXPECT_EQ(loader.size(), 4u);
  log.release();

  EXPECT_EQ(takeAll(loader, 4).size(), 4u);
  EXPECT_EQ(log.order(), (std::vector<std::string>{"blocker", "low", "high", "middle"}));
  EXPECT_EQ(loader.size(), 0u);
}

TEST_F(TileLoaderTest, IgnoresRequestsForJobsRunningOrWaitingToBeTaken)
{
  request("a", 0.0, 1, true);
  log.waitUntilHeld();
  request("a", 0.0, 2);
  log.release();
  ASSERT_EQ(takeAll(loader, 1).size(), 1u);
  EXPECT_EQ(log.order(), std::vector<std::string>{"a"});
}

TEST_F(TileLoaderTest, HandsOverARunningJobOnlyOnceItIsDone)
{
  request("running", 0.0, 1, true);
  log.waitUntilHeld();
  EXPECT_TRUE(loader.takeFinished().empty()) << "the job was handed over while it ran";
  log.release();
  EXPECT_EQ(takeAll(loader, 1).size(), 1u);
  EXPECT_EQ(log.order(), std::vector<std::string>{"running"});
}

TEST_F(TileLoaderTest, DropsRequestsNotRenewedSinceAFrame)
{
  request("blocker", 0.0, 1, true);
  log.waitUntilHeld();
  request("stale", 2.0, 3);
  request("renewed", 1.0, 3);
  request("renewed", 1.0, 4);
  loader.dropRequestsBefore(4);
  EXPECT_EQ(loader.size(), 2u);
  log.release();
  EXPECT_EQ(takeAll(loader, 2).size(), 2u);
  EXPECT_EQ(log.order(), (std::vector<std::string>{"blocker", "renewed"}));
}

TEST_F(TileLoaderTest, ClearForgetsQueuedAndRunningJobs)
{
  request("running", 0.0, 1, true);
  log.waitUntilHeld();
  request("queued", 0.0, 1);
  loader.clear();
  EXPECT_EQ(loader.size(), 0u);
  // A job of the same name may start again while the forgotten one still runs.
  request("running", 0.0, 2);
  log.release();
  EXPECT_EQ(takeAll(loader, 1).size(), 1u);
  EXPECT_EQ(log.order(), (std::vector<std::string>{"running", "running"}));
  EXPECT_TRUE(loader.takeFinished().empty());
}

// The end of the loader waits for the job running on its thread: the job, held there until the end has returned,
// finds that it has not.
TEST(TileLoaderEndTest, TheEndReturnsOnlyOnceTheRunningJobIsDone)
{
  // Made before the loader, so that a thread that a faulty end left running still finds it.
  kelTest::HeldPiece held;
  auto loader = std::make_unique<TileLoader>(1);
  loader->request("held", 0.0, 1, [&held] { return new HeldJob(held); });
  ASSERT_TRUE(held.waitUntilHeld()) << "the job did not start";
  loader.reset();
  held.pass();
  EXPECT_FALSE(held.passedWhileHeld()) << "the end returned while the job ran";
}
