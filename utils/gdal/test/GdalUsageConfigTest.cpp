/*
 * Checks that the shared GDAL configuration is made once even under competing first calls, can be
 * made again after deletion, and hands out a recursive mutex that raster helpers respect. The
 * tests share that one instance, so a pointer or mutex reference must not be kept across
 * deleteInstance.
 */
#include "utils/gdal/GdalUsageConfig.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "testing/HeldPiece.h"
#include "utils/gdal/GdalBuffers.h"

namespace
{

TEST(GdalUsageConfigTest, FirstCallsFromManyThreadsShareOneInstance)
{
  // Drops any instance left by an earlier test, so the threads really compete to make it.
  GU::UsageConfig::deleteInstance();
  std::vector<GU::UsageConfig*> seen(8, nullptr);
  std::vector<std::thread> threads;
  // Each thread writes only its own element, so the vector needs no lock.
  for (size_t index = 0; index < seen.size(); ++index)
    threads.emplace_back([&seen, index] { seen[index] = GU::UsageConfig::instance(); });
  for (std::thread& thread : threads)
    thread.join();
  for (GU::UsageConfig* each : seen)
    EXPECT_EQ(GU::UsageConfig::instance(), each);
}

TEST(GdalUsageConfigTest, DeletedInstanceIsMadeAgain)
{
  GU::UsageConfig::instance();
  GU::UsageConfig::deleteInstance();
  GU::UsageConfig* again = GU::UsageConfig::instance();
  ASSERT_NE(nullptr, again);
  const std::lock_guard<std::recursive_mutex> lock(again->gdalMutex());
}

TEST(GdalUsageConfigTest, MutexMayBeTakenAgainOnTheSameThread)
{
  std::recursive_mutex& mutex = GU::UsageConfig::instance()->gdalMutex();
  const std::lock_guard<std::recursive_mutex> outer(mutex);
  const auto inner = GU::lockGdal();
  EXPECT_TRUE(inner.owns_lock());
}

// A raster helper called while another thread holds the library's mutex waits for it: this thread holds the mutex
// until the helper's thread has returned or sleeps in the call.
TEST(GdalUsageConfigTest, RasterHelpersWaitForTheMutex)
{
  kelTest::HeldPiece held;
  std::unique_lock<std::recursive_mutex> locked(GU::UsageConfig::instance()->gdalMutex());
  std::thread helper([&held] {
    held.callerIsThisThread();
    writeDataSetToPixels(static_cast<GDALDatasetH>(nullptr), nullptr, nullptr, nullptr, true, false);
    held.pass();
  });
  held.hold();
  // Unlocking has to precede the join, or a helper waiting for the mutex would never finish.
  locked.unlock();
  helper.join();
  EXPECT_FALSE(held.passedWhileHeld()) << "the helper went on while another thread held the library's mutex";
}

}
