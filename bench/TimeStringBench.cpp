// Reading time texts: UTILS::parseTimeString against the C library's strptime
// (plus reading the fraction of the seconds) on the same ordinal, month-day and
// hours texts, in one run. After the run the ratio of the two times is printed
// for each text; below 1 the time-string parser is the faster.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "utils/TimeStringParser.h"

namespace
{

struct Sample
{
  const char* name;
  const char* text;
  const char* strptimeFormat;
};

const Sample SAMPLES[] = {
  {"ordinal", "032 2020 12:34:56.789", "%j %Y %H:%M:%S"},
  {"monthday", "Jan 15 2020 12:34:56.789", "%b %d %Y %H:%M:%S"},
  {"hours", "12:34:56.789", "%H:%M:%S"},
};

void parseTimeString(benchmark::State& state, const Sample& sample)
{
  const std::string text = sample.text;
  for (auto _ : state)
    benchmark::DoNotOptimize(UTILS::parseTimeString(text, 2020, 0.0));
}

void strptimeWithFraction(benchmark::State& state, const Sample& sample)
{
  const std::string text = sample.text;
  for (auto _ : state)
  {
    tm fields{};
    const char* rest = strptime(text.c_str(), sample.strptimeFormat, &fields);
    const double fraction = rest != nullptr ? std::strtod(rest, nullptr) : 0.0;
    benchmark::DoNotOptimize(fields);
    benchmark::DoNotOptimize(fraction);
  }
}

/// Shows the runs as usual and keeps each benchmark's time per iteration by name: the median when the
/// runs are repeated, else the single run's.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
  void ReportRuns(const std::vector<Run>& runs) override
  {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
        times_[run.run_name.str()] = run.GetAdjustedRealTime();
  }

  /// Time of the named run; 0 when it did not run.
  double time(const std::string& name) const
  {
    const auto found = times_.find(name);
    return found == times_.end() ? 0.0 : found->second;
  }

private:
  std::map<std::string, double> times_;
};

}

int main(int argc, char** argv)
{
  for (const Sample& sample : SAMPLES)
  {
    benchmark::RegisterBenchmark((std::string("parseTimeString/") + sample.name).c_str(), parseTimeString, sample);
    benchmark::RegisterBenchmark((std::string("strptime/") + sample.name).c_str(), strptimeWithFraction, sample);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const Sample& sample : SAMPLES)
  {
    const double ours = reporter.time(std::string("parseTimeString/") + sample.name);
    const double reference = reporter.time(std::string("strptime/") + sample.name);
    if (ours > 0.0 && reference > 0.0)
      std::printf("%-9s parseTimeString / strptime = %.2f\n", sample.name, ours / reference);
  }
  benchmark::Shutdown();
  return 0;
}
