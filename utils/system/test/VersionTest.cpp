#include <string>

#include <gtest/gtest.h>

#include "utils/system/Version.h"

namespace KVS
{
namespace
{

// These tests check the identification of a build configured with the default values.

TEST(VersionTest, BuildValuesAreTheReleaseDefaults)
{
  EXPECT_EQ(compileSWVersion(), "10.0");
  EXPECT_EQ(compileSWMajorRevisionInt(), 10);
  EXPECT_EQ(compileSWMinorRevisionInt(), 0);
  EXPECT_EQ(compileSWPatchLevelInt(), 0);
  EXPECT_EQ(compileSWRCLevel(), "SR8");
  EXPECT_EQ(compileRepositoryRevision(), "2020-09-15");
  EXPECT_EQ(compileDate(), "Sep 15 2020");
  EXPECT_EQ(compileTime(), "17:04:15");
  EXPECT_EQ(expectedNextReleaseMonth(), 3);
  EXPECT_EQ(expectedNextReleaseYear(), 2021);
}

TEST(VersionTest, NumberTextsEqualTheIntegers)
{
  EXPECT_EQ(compileSWMajorRevision(), "10");
  EXPECT_EQ(compileSWMinorRevision(), "0");
  EXPECT_EQ(compileSWPatchLevel(), "0");
  EXPECT_EQ(compileSWMajorRevision(), std::to_string(compileSWMajorRevisionInt()));
}

TEST(VersionTest, BuildDateCountsMonthsFromZero)
{
  EXPECT_EQ(compileYearDate(), 2020);
  EXPECT_EQ(compileMonthDate(), 8);
  EXPECT_EQ(compileDayDate(), 15);
  EXPECT_EQ(compileDateAsInt(), 7703);
}

TEST(VersionTest, FullVersionNamesLevelPlatformAndCompiler)
{
  EXPECT_EQ(fullSWVersion(), "10.0_SR8_linux64_gcc-4.4");
  EXPECT_EQ(compileSWVersionDateTime(), "10.0 Sep 15 2020 17:04:15");

  const struct
  {
    const char* level;
    const char* expected;
  } cases[] = {
    {"", "10.0_linux64_gcc-4.4"},
    {"SR8", "10.0_SR8_linux64_gcc-4.4"},
    {"NIGHTLY", "10.0_NIGHTLY_2020-09-15_linux64_gcc-4.4"},
    {"STABLE", "10.0_STABLE_2020-09-15_linux64_gcc-4.4"},
    {"DEV", "10.0_DEV_2020-09-15_linux64_gcc-4.4"},
    {"nightly", "10.0_nightly_linux64_gcc-4.4"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(composeFullSWVersion("10.0", c.level, "2020-09-15", "gcc-4.4"), c.expected) << c.level;
}

TEST(VersionTest, MakerIdentificationIsNotEmpty)
{
  EXPECT_FALSE(companyName().empty());
  EXPECT_EQ(companyInfo().rfind("https://", 0), 0u);
  EXPECT_NE(companyContact().find('@'), std::string::npos);
}

}
}
