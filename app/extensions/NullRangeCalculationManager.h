/*
 * Implements the calculation interface without state: loading and calculating give 1, which that
 * interface defines as not done.
 */
#pragma once

#include "app/extensions/RangeCalculationManager.h"

namespace Orvane { namespace Extensions {

/// Has no calculation; the output vector is left untouched.
class NullRangeCalculationManager : public RangeCalculationManager
{
public:
  int loadConfiguration(const std::string&, bool) override { return 1; }
  std::string getConfiguration() override { return {}; }
  void clear() override {}
  std::string getFilename() override { return {}; }
  // The name is dropped, so getFilename stays empty even after this call.
  void setFilename(const std::string&) override {}
  int getNumberOfCalculations() override { return 0; }
  int calculateEntityValue(CalculationType, uint64_t, double, std::vector<double>&) override { return 1; }
};

} }
