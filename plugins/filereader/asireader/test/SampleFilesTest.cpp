/*
 * Runs each listed sample through a fresh ScenarioRead, so no state passes between tests. One test
 * compares the result code, the messages and the counts of host calls with the case's figures; the
 * other looks at the laser headers left in the parser's transfer, which must therefore outlive the
 * read.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include "plugins/filereader/asireader/test/ReadHarness.h"

// The scenario files of samples/ read cleanly and bring every entity they define into the host.

namespace
{

struct SampleCase
{
  const char* file;
  std::vector<std::pair<std::string, int>> creations; ///< call name and how often it must come
  friend void PrintTo(const SampleCase& sample, std::ostream* out) { *out << sample.file; }
};

class SampleFilesTest : public ::testing::TestWithParam<SampleCase>
{
};

TEST_P(SampleFilesTest, ReadsWithoutErrorsOrWarnings)
{
  AsiReaderTest::ScenarioRead read;
  read.readFile(std::string(SAMPLES_DIR) + "/" + GetParam().file);
  EXPECT_EQ(0, read.result);
  EXPECT_EQ(std::vector<std::string>{}, read.texts());
  // The opening bracket is part of the prefix, so "addDataTable" does not also count
  // "addDataTableRow" calls. Calls that a case does not list go unchecked.
  for (const auto& [name, count] : GetParam().creations)
    EXPECT_EQ(count, std::count_if(read.calls().begin(), read.calls().end(),
                                   [&name](const std::string& call) { return call.rfind(name + "(", 0) == 0; }))
      << name;
}

// A sample without lasers passes with nothing compared, because the loop has no header to visit.
TEST_P(SampleFilesTest, LasersAreInAFrameTheHostDraws)
{
  AsiReaderTest::ScenarioRead read;
  read.readFile(std::string(SAMPLES_DIR) + "/" + GetParam().file);
  for (const DOVeri::PILaserHeader& header : read.parser.transfer->laserHeaders)
    EXPECT_NE(DOVeri::PI_COORDSYS_ECEF, header.coordFrame.coordSystem) << header.name;
}

// The data point total for coastal-watch.asi is 120 + 62 + 62 + 31 = 275, so a change to that
// sample's rows must be matched here.
INSTANTIATE_TEST_SUITE_P(
  Samples, SampleFilesTest,
  ::testing::Values(SampleCase{"coastal-watch.asi",
                               {{"createPlatform", 5}, {"addDataPoint", 4 * 30 + 2 * 31 + 2 * 31 + 31}, {"createBeam", 2},
                                {"createGate", 2}, {"createLaser", 1}, {"createLob", 1}, {"addDataTable", 1},
                                {"addDataTableRow", 31}, {"addCategoryData", 9}, {"createGenericData", 3}}},
                    SampleCase{"air-corridor.asi", {{"createPlatform", 2}, {"addDataPoint", 40}, {"addCategoryData", 4}}},
                    SampleCase{"uncertainty.asi", {{"createPlatform", 2}, {"createCustomRendering", 8}, {"addDataTable", 8},
                                                   {"addDataTableRow", 10}}}),
  [](const ::testing::TestParamInfo<SampleCase>& info) {
    std::string name = info.param.file;
    // GoogleTest accepts no dots or hyphens in test names: "coastal-watch.asi" becomes
    // "coastalwatchasi".
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
               name.end());
    return name;
  });

}
