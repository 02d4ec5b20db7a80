/*
 * Measures processor use as the growth of processor seconds and wall-clock seconds between calls,
 * and reads memory use from the process's status text under /proc. An object carries both totals
 * over from the previous call, so one call to getUsageSinceLastCall ends an interval and begins
 * the next. The memory figures are static and keep no state; they build on one another, from
 * getSystemRAM up to getPctMemoryInUse.
 */
#include "utils/system/CPUStatistics.h"

#include <charconv>
#include <cstdint>
#include <fstream>

#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include "core/text/StringUtils.h"

namespace
{

double toSeconds(const timeval& value)
{
  return static_cast<double>(value.tv_sec) + static_cast<double>(value.tv_usec) * 0.000001;
}

}

CPUStatistics::CPUStatistics()
  : previousCpuTime_(0.0),
    previousWallTime_(getTime_()),
    numProcessors_(getNumProcessors())
{
  // Replaces the initial 0.0 with the processor time used so far; otherwise the first real call
  // would count everything since the process started.
  getUsageSinceLastCall();
}

int CPUStatistics::getNumProcessors()
{
  // sysconf answers -1 on failure. The result ends up as a divisor, so it must never be 0.
  const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
  const long configured = ::sysconf(_SC_NPROCESSORS_CONF);
  return online > 0 && configured > 0 ? static_cast<int>(online) : 1;
}

double CPUStatistics::getUsageSinceLastCall()
{
  const double now = getTime_();
  double used = getTimeOnCPUSince_(previousCpuTime_);
  // Skipped when the clock has not moved, which would divide by zero. Example: 2 processor seconds
  // over 1 wall second on 4 processors give 2 / 1 / 4 = 0.5.
  if (now != previousWallTime_)
    used /= now - previousWallTime_;
  previousWallTime_ = now;
  return used / numProcessors_;
}

double CPUStatistics::getInUseRAM()
{
  return readProcStatusFile_("VmData:");
}

double CPUStatistics::getSystemRAM()
{
  return 0.0;
}

double CPUStatistics::getSystemRAMAvailableToProcess()
{
  return getSystemRAM() - 128.0;
}

double CPUStatistics::getFreeRAM()
{
  const double free = getSystemRAMAvailableToProcess() - getInUseRAM();
  return free > 0.0 ? free : 0.0;
}

double CPUStatistics::getPctMemoryInUse()
{
  const double available = getSystemRAMAvailableToProcess();
  if (available == 0.0)
    return 0.0;
  const double inUse = getInUseRAM();
  // A negative available amount also takes the first branch, so the result is never a negative
  // ratio.
  return inUse >= available ? 1.0 : inUse / available;
}

double CPUStatistics::getTime_() const
{
  timeval now;
  ::gettimeofday(&now, nullptr);
  return toSeconds(now);
}

double CPUStatistics::getTimeOnCPUSince_(double& previous) const
{
  rusage usage;
  // On failure previous keeps its old total, so the next successful reading still counts from
  // there.
  if (::getrusage(RUSAGE_SELF, &usage) != 0)
    return -1.0;
  const double total = toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
  const double used = total - previous;
  previous = total;
  return used;
}

double CPUStatistics::readProcStatusFile_(const std::string& label)
{
  std::ifstream in("/proc/" + std::to_string(::getpid()) + "/status");
  return in ? readStatusValue_(in, label) : 0.0;
}

double CPUStatistics::readStatusValue_(std::istream& in, const std::string& label)
{
  std::string line;
  while (std::getline(in, line))
  {
    if (line.compare(0, label.size(), label) != 0)
      continue;
    // The value starts after the label's column (index 8), past any blanks.
    const size_t start = line.find_first_not_of(' ', 8);
    if (start == std::string::npos)
      continue;
    const size_t blank = line.find(' ', start);
    const std::string number = line.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
    if (number.empty())
      continue;
    // Without a blank the number itself serves as the unit; starting with a digit, it matches
    // neither "b" nor "gb" and is taken as kB.
    const std::string unit = kelCore::lowerCase(blank == std::string::npos ? line.substr(start) : line.substr(blank + 1));
    // Read as 64 bits so that a data segment beyond 2 TB (in kB) does not wrap.
    int64_t value = 0;
    // Text that is no number, or one too large for 64 bits, leaves value at 0.
    std::from_chars(number.data(), number.data() + number.size(), value);
    if (unit.compare(0, 1, "b") == 0)
      return static_cast<double>(value) / 1048576.0;
    if (unit.compare(0, 2, "gb") == 0)
      return static_cast<double>(value) * 1024.0;
    // Example: "VmData:", a tab and "204800 kB" give 204800 / 1024 = 200 megabytes.
    return static_cast<double>(value) / 1024.0;
  }
  return 0.0;
}
