// The names of live-logging files: the recording suffix, the time stamp in the file part and the date
// directories.

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/filewriter/livelogging/LiveLoggingData.h"
#include "plugins/filewriter/livelogging/LiveLoggingNames.h"

namespace
{

/// 13:05:09 on day 45 (14 February) of 2020.
constexpr double TIME = 44 * 86400.0 + 13 * 3600.0 + 5 * 60.0 + 9.0;

// The cases fix where the suffix is looked for. "run.2" shows that a dot alone is not enough, and
// "/data.asi/run" that a suffix on a directory does not count. An empty name must stay empty and
// not become ".asi".
TEST(LiveLoggingNamesTest, ANameGetsTheRecordingSuffixUnlessItEndsInAKnownOne)
{
  const struct
  {
    const char* given;
    const char* kept;
    bool corrected;
  } cases[] = {
    {"run", "run.asi", true},
    {"run.asi", "run.asi", false},
    {"run.2.asi", "run.2.asi", false},
    {"run.asi.zip", "run.asi.zip", false},
    {"run.2.hdf5", "run.2.hdf5", false},
    {"run.2", "run.2.asi", true},
    {"/data.asi/run", "/data.asi/run.asi", true},
    {"", "", false},
  };
  for (const auto& c : cases)
  {
    // A fresh record for each case, so that a name left by the case before cannot satisfy the
    // check.
    FileWriterLib::LiveLoggingData data;
    EXPECT_EQ(c.corrected, data.setCorrectedFilename(c.given)) << c.given;
    EXPECT_EQ(c.kept, data.filename) << c.given;
  }
}

// The cases with "data.d" guard against taking a directory's dot for the file's, with either kind
// of slash. "run.tar.asi" shows that only the last dot counts.
TEST(LiveLoggingNamesTest, TheTimeStampGoesBeforeTheFilePartsLastDotOrAtItsEnd)
{
  const std::vector<std::pair<std::string, std::string>> cases = {
    {"/data/run.asi", "/data/run_045_2020_130509.asi"},
    {"/data/run", "/data/run_045_2020_130509"},
    {"/data.d/run", "/data.d/run_045_2020_130509"},
    {"C:\\data.d\\run", "C:\\data.d\\run_045_2020_130509"},
    {"/data.d/run.tar.asi", "/data.d/run.tar_045_2020_130509.asi"},
    {"run.asi", "run_045_2020_130509.asi"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.second, FileWriterLib::addTimeStamp(TIME, 2020, c.first)) << c.first;
}

// "run.asi" and "/run.asi" must differ in their results: the first stays relative, the second
// stays at the root.
TEST(LiveLoggingNamesTest, TheDateDirectoriesGoBeforeTheFilePart)
{
  const std::vector<std::pair<std::string, std::string>> cases = {
    {"/data/run_045_2020_130509.asi", "/data/2020/02/14/run_045_2020_130509.asi"},
    {"run.asi", "2020/02/14/run.asi"},
    {"/run.asi", "/2020/02/14/run.asi"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.second, FileWriterLib::addDatePath(TIME, 2020, c.first)) << c.first;
}

TEST(LiveLoggingNamesTest, ATimeBeforeTheReferenceYearNamesTheDateItFallsOn)
{
  // Ten seconds before 2021 began: 23:59:50 on 31 December 2020, day 366 of a leap year.
  EXPECT_EQ("/data/run_366_2020_235950.asi", FileWriterLib::addTimeStamp(-10.0, 2021, "/data/run.asi"));
  // The directories must name the same day as the stamp: day 366 of 2020 is 31 December.
  EXPECT_EQ("/data/2020/12/31/run.asi", FileWriterLib::addDatePath(-10.0, 2021, "/data/run.asi"));
  // Precision 6 adds six decimals to the seconds.
  EXPECT_EQ("366 2020 23:59:50.000000", FileWriterLib::ordinalTimeString(-10.0, 2021, 6));
}

}
