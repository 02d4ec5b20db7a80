#pragma once

#include <istream>
#include <string>

/// Processor count, the share of the machine's processor time this process used
/// between calls, and the process's memory use from the Linux process status file.
/// Memory amounts are megabytes of 1,048,576 bytes. One thread uses an object.
class CPUStatistics
{
public:
  /// Starts measuring from construction.
  CPUStatistics();

  /// The number of processors online; 1 when the system reports no positive counts.
  static int getNumProcessors();

  /// The fraction of the whole machine's processor capacity this process used since the previous call (0.5 for two of four processors busy).
  double getUsageSinceLastCall();

  /// The process's data segment size ("VmData:" of the status file) in megabytes; 0 when it cannot be read.
  static double getInUseRAM();
  /// The machine's memory in megabytes: 0, since it is not determined on this platform.
  static double getSystemRAM();
  /// getSystemRAM() - 128, so -128 on this platform.
  static double getSystemRAMAvailableToProcess();
  /// Available minus in use when positive, else 0 (always 0 on this platform).
  static double getFreeRAM();
  /// The fraction of the available memory in use: 0 when none is available, at most 1 (always 1 on this platform).
  static double getPctMemoryInUse();

private:
  /// Wall-clock seconds since the epoch, to the microsecond.
  double getTime_() const;
  /// The process's user plus system processor seconds minus `previous`, which receives the new total; -1 when unreadable.
  double getTimeOnCPUSince_(double& previous) const;
  /// One value of this process's status file, such as "VmData:", in megabytes; 0 when missing.
  static double readProcStatusFile_(const std::string& label);
  /// The value of the first usable line starting with `label` of a status text, in megabytes; 0 when none.
  static double readStatusValue_(std::istream& in, const std::string& label);

  friend class CPUStatisticsTest; ///< Reaches the status-text parser with texts of its own.

  double previousCpuTime_;
  double previousWallTime_;
  int numProcessors_;
};
