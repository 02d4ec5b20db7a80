// The per-line work of reading a scenario file: kelCore::isValidNumber against
// the C library's strtod_l (in the "C" locale, with the end check a whole-text
// conversion needs) on the numbers of a platform data line, and
// kelCore::tokenizeLine (tokens as views into the line, as the reader splits
// its lines) against splitting the same line at white space with a string
// stream, in one run. After the run the ratio of the two times is
// printed for each; below 1 the system's code is the faster.

#include <locale.h>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "time/LineTokenizer.h"
#include "time/NumberUtils.h"

#include "RatioReporter.h"

namespace
{

struct NumberSample
{
  const char* name;
  const char* text;
};

const NumberSample NUMBERS[] = {
  {"latitude", "43.00010"},
  {"altitude", "1000"},
  {"yaw", "1.5"},
  {"long", "-123.4567890123"},
  {"exponent", "6.02e23"},
};

const char* const LINE = "PlatformData 17 1234 43.00010 5.12300 1017 1.5 0 0";

void isValidNumber(benchmark::State& state, const NumberSample& sample)
{
  const std::string text = sample.text;
  double value = 0.0;
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(kelCore::isValidNumber(text, value, true));
    benchmark::DoNotOptimize(value);
  }
}

void strtodWhole(benchmark::State& state, const NumberSample& sample)
{
  const std::string text = sample.text;
  const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  for (auto _ : state)
  {
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, cLocale);
    benchmark::DoNotOptimize(*end == '\0');
    benchmark::DoNotOptimize(value);
  }
  freelocale(cLocale);
}

void tokenizeLine(benchmark::State& state)
{
  // The reader's form: tokens as views into the line.
  const std::string line = LINE;
  std::vector<std::string_view> tokens;
  for (auto _ : state)
  {
    kelCore::tokenizeLine(line, tokens);
    benchmark::DoNotOptimize(tokens.data());
  }
}

void streamSplit(benchmark::State& state)
{
  const std::string line = LINE;
  std::vector<std::string> tokens;
  for (auto _ : state)
  {
    tokens.clear();
    std::istringstream in(line);
    for (std::string token; in >> token;)
      tokens.push_back(token);
    benchmark::DoNotOptimize(tokens.data());
  }
}

}

int main(int argc, char** argv)
{
  for (const NumberSample& sample : NUMBERS)
  {
    benchmark::RegisterBenchmark((std::string("number/") + sample.name + "/isValidNumber").c_str(), isValidNumber,
      sample);
    benchmark::RegisterBenchmark((std::string("number/") + sample.name + "/strtod").c_str(), strtodWhole, sample);
  }
  benchmark::RegisterBenchmark("line/tokenizeLine", tokenizeLine);
  benchmark::RegisterBenchmark("line/stream", streamSplit);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/isValidNumber", "/strtod", "strtod");
  reporter.printRatios("/tokenizeLine", "/stream", "string stream");
  benchmark::Shutdown();
  return 0;
}
