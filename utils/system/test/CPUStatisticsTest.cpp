#include "utils/system/CPUStatistics.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

/// Reaches the status-text parser of CPUStatistics with texts of its own.
class CPUStatisticsTest : public ::testing::Test
{
protected:
  static double statusValue(const std::string& text, const std::string& label)
  {
    std::istringstream in(text);
    return CPUStatistics::readStatusValue_(in, label);
  }
};

namespace
{

TEST_F(CPUStatisticsTest, ProcessorCountIsPositive)
{
  EXPECT_GE(CPUStatistics::getNumProcessors(), 1);
}

TEST_F(CPUStatisticsTest, IdleProcessUsesAlmostNothing)
{
  CPUStatistics statistics;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const double usage = statistics.getUsageSinceLastCall();
  EXPECT_GE(usage, 0.0);
  EXPECT_LT(usage, 0.1);
}

TEST_F(CPUStatisticsTest, BusyThreadUsesOneProcessorsShare)
{
  // What the process was given, measured around the same interval by the
  // kernel's own processor clock: on a loaded machine the busy thread gets
  // less than a whole processor, and the statistic must say how much.
  const auto processorTime = [] {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  };
  const double processorStart = processorTime();
  const auto wallStart = std::chrono::steady_clock::now();
  CPUStatistics statistics;
  const auto end = wallStart + std::chrono::milliseconds(100);
  volatile double sink = 0.0;
  while (std::chrono::steady_clock::now() < end)
    sink = sink + 1.0;
  const double usage = statistics.getUsageSinceLastCall();
  const double given = (processorTime() - processorStart) /
    std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const double processors = CPUStatistics::getNumProcessors();
  EXPECT_GT(usage * processors, 0.0);
  EXPECT_LT(usage * processors, 1.5);
  EXPECT_NEAR(given, usage * processors, 0.15);
}

TEST_F(CPUStatisticsTest, StatusValuesAreScaledToMegabytes)
{
  const std::string status = "Name:\tproc\nVmPeak:\t  999999 kB\nVmData:\t  204800 kB\nVmStk:\t     132 kB\n";
  EXPECT_DOUBLE_EQ(200.0, statusValue(status, "VmData:"));
  EXPECT_DOUBLE_EQ(132.0 / 1024.0, statusValue(status, "VmStk:"));
  EXPECT_DOUBLE_EQ(0.0, statusValue(status, "VmSwap:"));

  struct Case
  {
    std::string line;
    double megabytes;
  };
  const Case cases[] = {
    { "VmData:\t  2097152 b", 2.0 },
    { "VmData:\t  3 B", 3.0 / 1048576.0 },
    { "VmData:\t  2 gB", 2048.0 },
    { "VmData:\t  1024", 1.0 },                  // no unit: the number itself is the unit text, read as kB
    { "VmData:\t  4294967296 kB", 4194304.0 },  // beyond 32 bits
    { "VmData:", 0.0 },
    { "VmData:\t   \nVmData:\t  2048 kB", 2.0 }, // a line without a value is skipped
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(c.megabytes, statusValue(c.line, "VmData:")) << c.line;
}

TEST_F(CPUStatisticsTest, InUseMemoryIsTheDataSegmentOfThisProcess)
{
  std::ifstream status("/proc/self/status");
  if (!status)
    GTEST_SKIP() << "no process file system";
  std::string line;
  double kilobytes = 0.0;
  while (std::getline(status, line))
  {
    if (line.rfind("VmData:", 0) == 0)
      kilobytes = std::stod(line.substr(7));
  }
  ASSERT_GT(kilobytes, 0.0);
  // The data segment may move a little between the two readings.
  EXPECT_NEAR(kilobytes / 1024.0, CPUStatistics::getInUseRAM(), 16.0);
}

TEST_F(CPUStatisticsTest, MemoryFiguresOfThisPlatform)
{
  EXPECT_EQ(0.0, CPUStatistics::getSystemRAM());
  EXPECT_EQ(-128.0, CPUStatistics::getSystemRAMAvailableToProcess());
  EXPECT_EQ(0.0, CPUStatistics::getFreeRAM());
  EXPECT_EQ(1.0, CPUStatistics::getPctMemoryInUse());
}

}
