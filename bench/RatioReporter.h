#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

/// Shows the benchmark runs as the console reporter does and keeps the real time of each run by
/// name, so that every run of the system's code can be set against the run of the reference it is
/// measured against, with its counters. A repeated benchmark keeps the median of its repetitions.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
  void ReportRuns(const std::vector<Run>& runs) override
  {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
    {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.error_occurred || !(median || run.run_type == Run::RT_Iteration))
        continue;
      const std::string name = run.run_name.str();
      if (times_.find(name) == times_.end())
        order_.push_back(name);
      times_[name] = run.GetAdjustedRealTime();
      for (const auto& counter : run.counters)
        counters_[name][counter.first] = counter.second.value;
    }
  }

  /// The value of a counter of the named run (the median of its repetitions); 0 when it has none.
  double counter(const std::string& name, const std::string& key) const
  {
    const auto found = counters_.find(name);
    if (found == counters_.end())
      return 0.0;
    const auto value = found->second.find(key);
    return value == found->second.end() ? 0.0 : value->second;
  }

  /// The real time of the named run; 0 when it did not run.
  double time(const std::string& name) const
  {
    const auto found = times_.find(name);
    return found == times_.end() ? 0.0 : found->second;
  }

  /// Prints "<label>: ours/<referenceLabel> = <ratio>" for every run whose name holds `oursMarker` and
  /// whose partner, the name with `referenceMarker` in its place, ran too; in the order they ran. The
  /// label is the name without the marker and without a leading "BM_".
  void printRatios(const std::string& oursMarker, const std::string& referenceMarker,
    const std::string& referenceLabel) const
  {
    for (const std::string& name : order_)
    {
      const size_t at = name.find(oursMarker);
      if (at == std::string::npos)
        continue;
      const double reference = time(std::string(name).replace(at, oursMarker.size(), referenceMarker));
      if (reference <= 0.0)
        continue;
      std::string label = std::string(name).erase(at, oursMarker.size());
      if (label.compare(0, 3, "BM_") == 0)
        label.erase(0, 3);
      std::printf("%s: ours/%s = %.3f\n", label.c_str(), referenceLabel.c_str(), time(name) / reference);
    }
  }

private:
  std::map<std::string, double> times_;
  std::map<std::string, std::map<std::string, double>> counters_;
  std::vector<std::string> order_;
};
