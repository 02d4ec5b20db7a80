// The per-line work of reading a scenario file: kelCore::isValidNumber against
// the C library's strtod_l (in the "C" locale, with the end check a whole-text
// conversion needs) on the numbers of a platform data line, one at a time and
// all eight of a line as its first stage reads them (the platform id as an
// unsigned integer, against strtoull_l); UTILS::parseTimeString on the line's
// plain count of seconds against strtod_l of it; and kelCore::tokenizeLine
// (tokens as views into the line, as the reader splits its lines) against
// splitting the same line at white space with a string stream, in one run.
// After the run the ratio of the two times is printed for each; below 1 the
// system's code is the faster.

#include <locale.h>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/text/LineTokenizer.h"
#include "core/text/NumberUtils.h"
#include "utils/time/TimeStringParser.h"

#include "bench/RatioReporter.h"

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
/// The numbers of the line after its platform id and time.
const char* const LINE_REALS[] = {"43.00010", "5.12300", "1017", "1.5", "0", "0"};

/// The C library's whole-text conversions in the "C" locale.
class CConversions
{
public:
  CConversions() : locale_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {}
  ~CConversions() { freelocale(locale_); }
  CConversions(const CConversions&) = delete;
  CConversions& operator=(const CConversions&) = delete;

  bool real(const std::string& text, double& value) const
  {
    char* end = nullptr;
    value = strtod_l(text.c_str(), &end, locale_);
    return *end == '\0';
  }
  bool count(const std::string& text, uint64_t& value) const
  {
    char* end = nullptr;
    value = strtoull_l(text.c_str(), &end, 10, locale_);
    return *end == '\0';
  }

private:
  locale_t locale_;
};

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
  const CConversions c;
  double value = 0.0;
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(c.real(text, value));
    benchmark::DoNotOptimize(value);
  }
}

void lineIsValidNumber(benchmark::State& state)
{
  const std::string id = "17";
  const std::string time = "1234";
  const std::vector<std::string> reals(std::begin(LINE_REALS), std::end(LINE_REALS));
  uint64_t platform = 0;
  double value = 0.0;
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(kelCore::isValidNumber(id, platform, true));
    benchmark::DoNotOptimize(kelCore::isValidNumber(time, value, true));
    for (const std::string& real : reals)
    {
      benchmark::DoNotOptimize(kelCore::isValidNumber(real, value, true));
      benchmark::DoNotOptimize(value);
    }
  }
}

void lineStrtod(benchmark::State& state)
{
  const std::string id = "17";
  const std::string time = "1234";
  const std::vector<std::string> reals(std::begin(LINE_REALS), std::end(LINE_REALS));
  const CConversions c;
  uint64_t platform = 0;
  double value = 0.0;
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(c.count(id, platform));
    benchmark::DoNotOptimize(c.real(time, value));
    for (const std::string& real : reals)
    {
      benchmark::DoNotOptimize(c.real(real, value));
      benchmark::DoNotOptimize(value);
    }
  }
}

void secondsParseTimeString(benchmark::State& state)
{
  const std::string text = "1234";
  for (auto _ : state)
    benchmark::DoNotOptimize(UTILS::parseTimeString(text, 2024, 0.0));
}

void secondsStrtod(benchmark::State& state)
{
  const std::string text = "1234";
  const CConversions c;
  double value = 0.0;
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(c.real(text, value));
    benchmark::DoNotOptimize(value);
  }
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
  benchmark::RegisterBenchmark("line/numbers/isValidNumber", lineIsValidNumber);
  benchmark::RegisterBenchmark("line/numbers/strtod", lineStrtod);
  benchmark::RegisterBenchmark("time/seconds/parseTimeString", secondsParseTimeString);
  benchmark::RegisterBenchmark("time/seconds/strtod", secondsStrtod);
  benchmark::RegisterBenchmark("line/tokenizeLine", tokenizeLine);
  benchmark::RegisterBenchmark("line/stream", streamSplit);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/isValidNumber", "/strtod", "strtod");
  reporter.printRatios("/parseTimeString", "/strtod", "strtod");
  reporter.printRatios("/tokenizeLine", "/stream", "string stream");
  benchmark::Shutdown();
  return 0;
}
