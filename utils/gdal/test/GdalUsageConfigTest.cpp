#include "utils/gdal/GdalUsageConfig.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "utils/gdal/GdalBuffers.h"

namespace
{

TEST(GdalUsageConfigTest, FirstCallsFromManyThreadsShareOneInstance)
{
  GU::UsageConfig::deleteInstance();
  std::vector<GU::UsageConfig*> seen(8, nullptr);
  std::vector<std::thread> threads;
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

TEST(GdalUsageConfigTest, RasterHelpersWaitForTheMutex)
{
  std::unique_lock<std::recursive_mutex> held(GU::UsageConfig::instance()->gdalMutex());
  std::atomic<bool> finished(false);
  std::thread helper([&finished] {
    writeDataSetToPixels(static_cast<GDALDatasetH>(nullptr), nullptr, nullptr, nullptr, true, false);
    finished = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(finished);
  held.unlock();
  helper.join();
  EXPECT_TRUE(finished);
}

}
