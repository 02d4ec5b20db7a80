// The property that every road which writes what the host drew reads a track back as the scene drew it (see
// testing/ReadBackProperty.h), open-ended over tracks drawn at random: the input's first four bytes are the seed of
// the track's draw and of the road's run, and its fifth chooses the road. The kinds of track and run are those every
// road reads back today; a failure is told on the standard error with the smallest draw found that still fails.

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>
#include <fuzzer/FuzzedDataProvider.h>
#include "testing/PluginDataFuzzHost.h"
#include "testing/ReadBackProperty.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const std::string folder = "/tmp/read-back-property-fuzz-" + std::to_string(getpid());
  FuzzedDataProvider input(data, size);
  const uint32_t seed = input.ConsumeIntegral<uint32_t>();
  const size_t roads = std::size(kelTest::EVERY_ROAD);
  const kelTest::Road road = kelTest::EVERY_ROAD[input.ConsumeIntegralInRange<size_t>(0, roads - 1)];
  const std::vector<std::string> failures = kelTest::readBackPropertyFailures<kelTest::PluginDataFuzzHost>(seed, road,
    kelTest::kindsReadBackToday(road), folder);
  for (const std::string& failure : failures)
    std::fprintf(stderr, "%s\n", failure.c_str());
  if (!failures.empty())
    __builtin_trap();
  return 0;
}
