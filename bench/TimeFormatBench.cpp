// Prints and reads one million time stamps in the ordinal and the month-day
// formats, and does the same work with the C library in the same run
// (gmtime_r, strftime and snprintf to print; strptime, strtod and timegm to
// read), then prints the ratio of the two times for each pair.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "core/time/MonthDayTimeFormatter.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/TimeStamp.h"

namespace
{

constexpr size_t STAMP_COUNT = 1000000;
constexpr unsigned short PRECISION = 3;

/// One instant, as a time stamp and as the C library holds it.
struct Instant
{
  kelCore::TimeStamp stamp;
  time_t epochSeconds;
  int milliseconds;
};

/// The C library's layouts of the two formats, and the layouts it reads them with.
struct CLayout
{
  const char* print;
  const char* read;
};

constexpr CLayout ORDINAL_LAYOUT = {"%j %Y %H:%M:%S", "%j %Y %H:%M:%S"};
constexpr CLayout MONTHDAY_LAYOUT = {"%b %-d %Y %H:%M:%S", "%b %d %Y %H:%M:%S"};

/// Seconds since 1970 of the first instant of the year.
time_t startOfYear(int year)
{
  tm start = {};
  start.tm_year = year - 1900;
  start.tm_mday = 1;
  return timegm(&start);
}

/// Instants spread over 1970..2199 with whole milliseconds, the same in every run.
const std::vector<Instant>& instants()
{
  static const std::vector<Instant> all = [] {
    std::mt19937_64 random(20240201);
    std::uniform_int_distribution<int> years(1970, 2199);
    std::uniform_int_distribution<int64_t> days(0, 364);
    std::uniform_int_distribution<int64_t> secondsOfDay(0, 86399);
    std::uniform_int_distribution<int> milliseconds(0, 999);
    std::vector<Instant> result;
    result.reserve(STAMP_COUNT);
    for (size_t i = 0; i < STAMP_COUNT; ++i)
    {
      const int year = years(random);
      const int64_t seconds = days(random) * 86400 + secondsOfDay(random);
      const int millisecond = milliseconds(random);
      result.push_back({kelCore::TimeStamp(year, kelCore::Seconds(seconds, millisecond * 1000000)),
        startOfYear(year) + seconds, millisecond});
    }
    return result;
  }();
  return all;
}

/// The C library's text of an instant: the layout with a three-digit fraction of the second.
std::string cText(const Instant& instant, const char* layout)
{
  tm broken;
  gmtime_r(&instant.epochSeconds, &broken);
  char text[64];
  const size_t length = strftime(text, sizeof(text), layout, &broken);
  snprintf(text + length, sizeof(text) - length, ".%03d", instant.milliseconds);
  return text;
}

/// Reads a C library text back to seconds since 1970, with the fraction of the second.
double cRead(const std::string& text, const char* layout)
{
  tm broken = {};
  const char* rest = strptime(text.c_str(), layout, &broken);
  if (!rest)
    return -1.0;
  return static_cast<double>(timegm(&broken)) + strtod(rest, nullptr);
}

/// The texts of all instants in a format, printed by the formatter.
std::vector<std::string> printedTexts(const kelCore::TimeFormatter& formatter)
{
  std::vector<std::string> texts;
  texts.reserve(STAMP_COUNT);
  for (const Instant& instant : instants())
    texts.push_back(formatter.toString(instant.stamp, 0, PRECISION));
  return texts;
}

void printOurs(benchmark::State& state, const kelCore::TimeFormatter& formatter)
{
  for (auto _ : state)
  {
    for (const Instant& instant : instants())
      benchmark::DoNotOptimize(formatter.toString(instant.stamp, 0, PRECISION));
  }
  state.SetItemsProcessed(state.iterations() * STAMP_COUNT);
}

void printC(benchmark::State& state, const CLayout& layout)
{
  for (auto _ : state)
  {
    for (const Instant& instant : instants())
      benchmark::DoNotOptimize(cText(instant, layout.print));
  }
  state.SetItemsProcessed(state.iterations() * STAMP_COUNT);
}

void readOurs(benchmark::State& state, const kelCore::TimeFormatter& formatter)
{
  const std::vector<std::string> texts = printedTexts(formatter);
  kelCore::TimeStamp stamp;
  for (auto _ : state)
  {
    for (const std::string& text : texts)
    {
      benchmark::DoNotOptimize(formatter.fromString(text, stamp, 0));
      benchmark::DoNotOptimize(stamp);
    }
  }
  state.SetItemsProcessed(state.iterations() * STAMP_COUNT);
}

void readC(benchmark::State& state, const kelCore::TimeFormatter& formatter, const CLayout& layout)
{
  const std::vector<std::string> texts = printedTexts(formatter);
  for (auto _ : state)
  {
    for (const std::string& text : texts)
      benchmark::DoNotOptimize(cRead(text, layout.read));
  }
  state.SetItemsProcessed(state.iterations() * STAMP_COUNT);
}

const kelCore::OrdinalTimeFormatter ORDINAL;
const kelCore::MonthDayTimeFormatter MONTHDAY;

void BM_OrdinalPrint_Ours(benchmark::State& state) { printOurs(state, ORDINAL); }
void BM_OrdinalPrint_CLibrary(benchmark::State& state) { printC(state, ORDINAL_LAYOUT); }
void BM_MonthDayPrint_Ours(benchmark::State& state) { printOurs(state, MONTHDAY); }
void BM_MonthDayPrint_CLibrary(benchmark::State& state) { printC(state, MONTHDAY_LAYOUT); }
void BM_OrdinalRead_Ours(benchmark::State& state) { readOurs(state, ORDINAL); }
void BM_OrdinalRead_CLibrary(benchmark::State& state) { readC(state, ORDINAL, ORDINAL_LAYOUT); }
void BM_MonthDayRead_Ours(benchmark::State& state) { readOurs(state, MONTHDAY); }
void BM_MonthDayRead_CLibrary(benchmark::State& state) { readC(state, MONTHDAY, MONTHDAY_LAYOUT); }

BENCHMARK(BM_OrdinalPrint_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdinalPrint_CLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthDayPrint_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthDayPrint_CLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdinalRead_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdinalRead_CLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthDayRead_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthDayRead_CLibrary)->Unit(benchmark::kMillisecond);

/// Counts the instants whose C library text differs from ours, so that both sides do the same work.
size_t countDifferentTexts(const kelCore::TimeFormatter& formatter, const CLayout& layout)
{
  size_t different = 0;
  for (const Instant& instant : instants())
  {
    if (formatter.toString(instant.stamp, 0, PRECISION) != cText(instant, layout.print))
      ++different;
  }
  return different;
}

}

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  std::cout << "texts that differ from the C library's: ordinal " << countDifferentTexts(ORDINAL, ORDINAL_LAYOUT)
            << ", month-day " << countDifferentTexts(MONTHDAY, MONTHDAY_LAYOUT) << " of " << STAMP_COUNT << "\n";
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("_Ours", "_CLibrary", "C");
  benchmark::Shutdown();
  return 0;
}
