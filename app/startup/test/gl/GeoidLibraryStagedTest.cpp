// The staged program over an installation whose library folder holds a geoid library, as the build
// stages a supplied grid's: the full datum converter in a plug-in of the running program opens it
// by its bare name, and mean-sea-level altitudes become ellipsoid heights by the library's geoid.
// The library is the geoid tests' one, built from their made-up grid by the same rule as the
// EGM2008 library, in that library's name.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/startup/test/gl/ScratchInstallation.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "data/geoid/test/SyntheticGrid.h"

using startupTest::ScratchInstallation;
using startupTest::StagedProgram;

namespace {

TEST(GeoidLibraryStagedTest, ThePlugInsDatumConverterOpensTheInstalledGeoidLibraryByName)
{
  const ScratchInstallation installation({});
  const std::filesystem::path library = installation.libraryFolder() + "/geoidgrid08.so";
  std::filesystem::remove(library);
  std::filesystem::copy_file(GEOID_TEST_LIBRARY, library);
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  program.setEnvironment("ORVANE_EXECUTABLE", installation.executable());
  const std::string report = program.home().path() + "/geoid-report.txt";
  program.setEnvironment("ORVANE_GEOID_REPORT", report);
  auto& process = program.start({"--plugin", GEOID_REPORT_PLUGIN});

  const std::string text = program.waitForReport(report);
  ASSERT_NE(std::string::npos, text.find("done\n")) << "standard error:\n" << process.standardError();
  EXPECT_TRUE(program.close());

  // 100 m above mean sea level at posts of the grid: 100 m plus the post's geoid height.
  std::istringstream lines(text);
  int count = 0;
  int latitude = 0;
  int longitude = 0;
  double height = 0.0;
  while (lines >> latitude >> longitude >> height)
  {
    SCOPED_TRACE(std::to_string(latitude) + ", " + std::to_string(longitude));
    EXPECT_NEAR(100.0 + geoidgrid::syntheticHeight(latitude, longitude) * 0.01, height, 1e-6);
    ++count;
  }
  EXPECT_EQ(3, count) << text;
}

}
