// Reading time texts: UTILS::parseTimeString against the C library's strptime
// (plus reading the fraction of the seconds) on the same ordinal, month-day and
// hours texts, in one run. After the run the ratio of the two times is printed
// for each text; below 1 the time-string parser is the faster.

#include <cstdlib>
#include <ctime>
#include <string>

#include <benchmark/benchmark.h>

#include "utils/time/TimeStringParser.h"

#include "bench/RatioReporter.h"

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

}

int main(int argc, char** argv)
{
  for (const Sample& sample : SAMPLES)
  {
    benchmark::RegisterBenchmark((std::string(sample.name) + "/parseTimeString").c_str(), parseTimeString, sample);
    benchmark::RegisterBenchmark((std::string(sample.name) + "/strptime").c_str(), strptimeWithFraction, sample);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/parseTimeString", "/strptime", "strptime");
  benchmark::Shutdown();
  return 0;
}
