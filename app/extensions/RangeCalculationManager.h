#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane { namespace Extensions {

/// User-configured range calculations between entities, read from a configuration file.
/// Status results are 0 done and any other value not done.
class RangeCalculationManager
{
public:
  /// One range-tool quantity as a single bit.
  using CalculationType = uint64_t;

  virtual ~RangeCalculationManager() = default;
  /// Reads a configuration, adding to or replacing the current one.
  virtual int loadConfiguration(const std::string& fileName, bool append) = 0;
  /// The configuration as text.
  virtual std::string getConfiguration() = 0;
  /// Removes every calculation.
  virtual void clear() = 0;
  /// The configuration's file name.
  virtual std::string getFilename() = 0;
  /// Sets the configuration's file name.
  virtual void setFilename(const std::string& fileName) = 0;
  /// How many calculations are configured.
  virtual int getNumberOfCalculations() = 0;
  /// Computes the configured values of one kind for the entity at the time.
  virtual int calculateEntityValue(CalculationType type, uint64_t entityId, double time, std::vector<double>& values) = 0;
};

} }
