#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/geodesy/CoordinateConverter.h"
#include "core/time/Angle.h"
#include "plugins/filereader/orbit/PropagatorAIAA.h"
#include "plugins/filereader/orbit/TLE2ASI.h"
#include "testing/ElementSets.h"
#include "testing/FailedSaves.h"
#include "testing/FileModes.h"
#include "testing/FullFileSystem.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedFileSizeLimit.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScratchDirectory.h"
#include "testing/ScopedWorkingDirectory.h"
#include "testing/StreamCapture.h"

namespace
{

using orbitTest::DECAYING_2;
using orbitTest::GEO_2;
using orbitTest::ISS_1;
using orbitTest::ISS_2;
/// The first lines of the geosynchronous and the decaying sets with their epoch moved to 2008 day 264.
const std::string GEO_2008_1 = "1 26038U 00001A   08264.50000000  .00000100  00000-0  10000-3 0  9990";
const std::string DECAYING_2008_1 = "1 90004U 05099D   08264.50000000  .00000000  00000-0  50000-1 0  9997";
// Epoch 2008 day 264.51782528, seconds from the start of 2008.
const double ISS_EPOCH_TIME = 86400.0 * 263.51782528;

/// One line of an ASI file cut into its fields (double quotes removed; no quoted blanks here).
std::vector<std::string> fields(const std::string& line)
{
  std::vector<std::string> result;
  std::istringstream in(line);
  for (std::string field; in >> field;)
  {
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
      field = field.substr(1, field.size() - 2);
    result.push_back(field);
  }
  return result;
}

std::vector<std::string> readLines(const std::string& path)
{
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::string fileText(const std::string& path)
{
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

/// The lines that start with the keyword.
std::vector<std::string> linesOf(const std::vector<std::string>& lines, const std::string& keyword)
{
  std::vector<std::string> result;
  for (const std::string& line : lines)
    if (line.compare(0, keyword.size() + 1, keyword + " ") == 0)
      result.push_back(line);
  return result;
}

/// A conversion in a scratch working directory, with the settings of the legacy-format import.
class TLE2ASITest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    settings_.tleFile = directory_.file("sats.tle");
    settings_.asiFile = "sats.tle.asi";
    settings_.classification = "UNCLASSIFIED";
    settings_.classificationColor = 0x8000FF00;
    settings_.timeStep = 60.0;
    settings_.duration = 24.0;
    settings_.useCurrentTime = false;
    settings_.writeGog = false;
    settings_.referenceYear = -1;
    settings_.startTime = -1.0;
  }

  void writeElements(const std::string& contents) { directory_.write("sats.tle", contents); }

  int32_t convert()
  {
    kelTest::StreamCapture output(std::cout);
    const int32_t result = TLE2ASI::convert(settings_);
    output_ = output.text();
    return result;
  }

  std::vector<std::string> asiLines() const { return readLines(directory_.file("sats.tle.asi")); }

  kelTest::ScratchDirectory directory_;
  kelTest::ScopedWorkingDirectory inScratch_{directory_.path()};
  TLE2ASI::TleSettings settings_;
  std::string output_;
};

// The model the satellites of a clean element set are drawn with is installed where the program's data search path
// finds a model named without its extension, so that the file opens without a warning of a model not found.
TEST_F(TLE2ASITest, TheModelItNamesForItsSatellitesIsInstalled)
{
  writeElements("ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n");
  ASSERT_EQ(0, convert());
  const std::vector<std::string> icons = linesOf(asiLines(), "PlatformIcon");
  ASSERT_EQ(1u, icons.size());
  const std::string model = fields(icons[0]).at(2);
  EXPECT_TRUE(std::filesystem::path(model).extension().empty()) << model;
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(ORVANE_MODEL_DIR) / (model + ".png"))) << model;
}

TEST_F(TLE2ASITest, WritesTheScenarioHeaderAndOnePlatformPerSet)
{
  writeElements("ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n");
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, convert());
  EXPECT_EQ("", capture.text());
  const std::vector<std::string> lines = asiLines();
  ASSERT_GT(lines.size(), 12u);
  EXPECT_EQ("# ORVANE ASCII Scenario Input (ASI) File Format", lines[0]);
  EXPECT_EQ("Version 24", linesOf(lines, "Version").at(0));
  EXPECT_EQ("CoordSystem \"LLA\"", linesOf(lines, "CoordSystem").at(0));
  EXPECT_EQ("ReferenceYear 2008", linesOf(lines, "ReferenceYear").at(0));
  EXPECT_TRUE(linesOf(lines, "ReferenceTimeECI").empty());
  EXPECT_EQ("Classification \"UNCLASSIFIED\"  0x8000ff00", linesOf(lines, "Classification").at(0));
  EXPECT_EQ("ScenarioInfo \"TLE: " + settings_.tleFile + "\"", linesOf(lines, "ScenarioInfo").at(0));
  EXPECT_EQ("DegreeAngles 1", linesOf(lines, "DegreeAngles").at(0));
  EXPECT_EQ("PlatformID 25544", linesOf(lines, "PlatformID").at(0));
  EXPECT_EQ("PlatformName 25544 \"ISS (ZARYA)\"", linesOf(lines, "PlatformName").at(0));
  EXPECT_EQ("PlatformIcon 25544 \"gps_satellite\"", linesOf(lines, "PlatformIcon").at(0));
  EXPECT_EQ("PlatformCoordSystem 25544 \"LLA\"", linesOf(lines, "PlatformCoordSystem").at(0));
  const std::vector<std::string> categories = linesOf(lines, "CategoryData");
  ASSERT_EQ(2u, categories.size());
  EXPECT_EQ("CategoryData 25544 \"-1\" \"Platform Type\" \"Satellite\"", categories[0]);
  EXPECT_EQ("CategoryData 25544 \"-1\" \"Data Format\" \"TLE\"", categories[1]);

  // Epoch mode: the satellite starts at its own epoch, with no estimated error.
  const std::vector<std::string> generic = linesOf(lines, "GenericData");
  ASSERT_GE(generic.size(), 5u);
  const std::vector<std::string> keys = {"Satellite Number", "Launch Year", "Epoch Time", "Estimated Error (km)"};
  const std::vector<std::string> values = {"25544", "1998", "2008 264 12:25:40.104", "0.000000"};
  for (size_t i = 0; i < keys.size(); ++i)
  {
    EXPECT_EQ(0u, generic[i].find("GenericData 25544 \"" + keys[i] + "\" \"" + values[i] + "\" \"")) << generic[i];
    EXPECT_NEAR(ISS_EPOCH_TIME, std::stod(fields(generic[i]).rbegin()[1]), 1e-3) << generic[i];
    EXPECT_EQ("-1", fields(generic[i]).back()) << generic[i];
  }

  // 1440 points a minute apart from the epoch, the last 86340 s after the first.
  const std::vector<std::string> data = linesOf(lines, "PlatformData");
  ASSERT_EQ(1440u, data.size());
  EXPECT_NEAR(ISS_EPOCH_TIME, std::stod(fields(data.front())[2]), 1e-3);
  EXPECT_NEAR(ISS_EPOCH_TIME + 86340.0, std::stod(fields(data.back())[2]), 1e-3);
  EXPECT_EQ(12u, fields(data.front()).size());

  // Each point is the propagated state in degrees, metres and metres per second.
  const PropagatorAIAA propagator("ISS (ZARYA)", ISS_1, ISS_2);
  for (size_t i : {size_t(0), size_t(700), size_t(1439)})
  {
    double position[3], orientation[3], velocity[3];
    ASSERT_EQ(0, propagator.propagate(60.0 * i, position, orientation, velocity));
    const std::vector<std::string> f = fields(data[i]);
    EXPECT_NEAR(position[0] * kelCore::RAD2DEG, std::stod(f[3]), 1e-8) << data[i];
    EXPECT_NEAR(position[1] * kelCore::RAD2DEG, std::stod(f[4]), 1e-8) << data[i];
    EXPECT_NEAR(position[2], std::stod(f[5]), 1e-8) << data[i];
    EXPECT_NEAR(orientation[0] * kelCore::RAD2DEG, std::stod(f[6]), 1e-8) << data[i];
    EXPECT_NEAR(velocity[1], std::stod(f[10]), 1e-8) << data[i];
  }

  // The reference positions are the first point's latitude and longitude at altitude 0.
  const std::vector<std::string> first = fields(data.front());
  const std::vector<std::string> scenarioRef = fields(linesOf(lines, "RefLLA").at(0));
  EXPECT_EQ(first[3], scenarioRef[1]);
  EXPECT_EQ(first[4], scenarioRef[2]);
  EXPECT_EQ("0.", scenarioRef[3]);
  const std::vector<std::string> platformRef = fields(linesOf(lines, "PlatformRefLLA").at(0));
  EXPECT_EQ(first[3], platformRef[2]);
  EXPECT_EQ(first[4], platformRef[3]);
  EXPECT_EQ("0.", platformRef[4]);
}

TEST_F(TLE2ASITest, TrackColourFollowsTheEarthsShadow)
{
  writeElements("ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n");
  settings_.writeGog = true;
  ASSERT_EQ(0, convert());
  const std::vector<std::string> lines = asiLines();

  // A colour record follows the first point and every point whose sunlight differs from the last.
  std::vector<std::string> colours;
  std::vector<std::string> colourTimes;
  std::string previousTime;
  for (const std::string& line : lines)
  {
    if (line.compare(0, 13, "PlatformData ") == 0)
      previousTime = fields(line)[2];
    else if (line.find("\"ORVANE_TrackColor\"") != std::string::npos)
    {
      const std::vector<std::string> f = fields(line);
      EXPECT_EQ(previousTime, f[4]) << line;
      colours.push_back(f[3]);
      colourTimes.push_back(f[4]);
    }
  }
  // Sixteen revolutions a day, each with one passage through the shadow.
  ASSERT_GE(colours.size(), 25u);
  ASSERT_LE(colours.size(), 35u);
  for (size_t i = 1; i < colours.size(); ++i)
  {
    EXPECT_NE(colours[i - 1], colours[i]);
    EXPECT_TRUE(colours[i] == "0xFF00FFFF" || colours[i] == "0xFF8F008F") << colours[i];
  }

  // The GOG file holds the same blocks, point for point.
  const std::vector<std::string> gog = readLines(directory_.file("ISS_ZARYA_25544.gog"));
  ASSERT_GT(gog.size(), 10u);
  EXPECT_EQ("version 2", gog[0]);
  EXPECT_EQ("start", gog[1]);
  EXPECT_EQ("points", gog[2]);
  EXPECT_EQ("pointsize 2", gog[3]);
  EXPECT_EQ("depthbuffer true", gog[4]);
  EXPECT_EQ("altitudeUnits meters", gog[5]);
  EXPECT_EQ("linecolor hex " + colours[0], gog[6]);
  size_t points = 0;
  size_t blocks = 0;
  for (size_t i = 0; i < gog.size(); ++i)
  {
    if (gog[i].compare(0, 4, "lla ") == 0)
      ++points;
    else if (gog[i] == "start")
    {
      EXPECT_EQ("linecolor hex " + colours.at(blocks), gog.at(i + 5));
      if (blocks > 0)
      {
        EXPECT_EQ("end", gog[i - 2]);
        EXPECT_EQ("", gog[i - 1]);
      }
      ++blocks;
    }
  }
  EXPECT_EQ(1440u, points);
  EXPECT_EQ(colours.size(), blocks);
  EXPECT_EQ("end", gog[gog.size() - 2]);
  EXPECT_EQ("", gog.back());
  EXPECT_EQ("\nWrote GOG : ISS_ZARYA_25544.gog\n", output_);

  // Its points carry the digits of the scenario's points, to the hundred-millionth of a degree and of a metre.
  const std::vector<std::string> data = linesOf(lines, "PlatformData");
  size_t point = 0;
  for (const std::string& line : gog)
  {
    if (line.compare(0, 4, "lla ") != 0)
      continue;
    const std::vector<std::string> f = fields(data.at(point++));
    EXPECT_EQ("lla " + f[3] + " " + f[4] + " " + f[5], line);
  }
  EXPECT_EQ(std::string::npos, fields(data[0])[5].find('e')) << data[0];
}

TEST_F(TLE2ASITest, SatellitesAreWrittenInSatelliteNumberOrder)
{
  writeElements("ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\nGEO\n" + GEO_2008_1 + "\n" + GEO_2 + "\n");
  settings_.duration = 1.0;
  ASSERT_EQ(0, convert());
  const std::vector<std::string> lines = asiLines();
  const std::vector<std::string> ids = linesOf(lines, "PlatformID");
  ASSERT_EQ(2u, ids.size());
  EXPECT_EQ("PlatformID 25544", ids[0]);
  EXPECT_EQ("PlatformID 26038", ids[1]);
  EXPECT_EQ(1u, linesOf(lines, "Version").size());
  EXPECT_EQ(120u, linesOf(lines, "PlatformData").size());
  // The GEO set's epoch lies 0.01782528 days before the ISS's in the same year.
  const std::vector<std::string> data = linesOf(lines, "PlatformData");
  EXPECT_NEAR(86400.0 * 263.5, std::stod(fields(data[60])[2]), 1e-3);
}

// A set cut short in the middle of the file is told by its line and name, and the sets around it are converted.
TEST_F(TLE2ASITest, ASetCutShortIsLeftOutAndTheOthersConverted)
{
  writeElements("ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\nDECAYING\n" + DECAYING_2008_1 + "\n" +
    DECAYING_2.substr(0, 50) + "\nGEO\n" + GEO_2008_1 + "\n" + GEO_2 + "\n");
  settings_.duration = 1.0;
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, convert());
  EXPECT_EQ(settings_.tleFile + " line 6: element line 2 of \"DECAYING\" has 50 characters, not 69; the set is left out",
    capture.text());
  const std::vector<std::string> ids = linesOf(asiLines(), "PlatformID");
  EXPECT_EQ((std::vector<std::string>{"PlatformID 25544", "PlatformID 26038"}), ids);
}

TEST_F(TLE2ASITest, CurrentTimeStartsEverySatelliteNow)
{
  writeElements("ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n");
  settings_.useCurrentTime = true;
  settings_.duration = 0.5;
  // 2008-09-21 13:46:40 UTC: 1.056249 days after the element epoch.
  const kelTest::ScopedSystemTime now(1222004800.0);
  ASSERT_EQ(0, convert());
  const std::vector<std::string> lines = asiLines();
  const std::vector<std::string> data = linesOf(lines, "PlatformData");
  ASSERT_EQ(30u, data.size());
  const double startOfYear = 1199145600.0;
  EXPECT_NEAR(1222004800.0 - startOfYear, std::stod(fields(data[0])[2]), 1e-3);
  const std::vector<std::string> generic = linesOf(lines, "GenericData");
  EXPECT_EQ(0u, generic.at(3).find("GenericData 25544 \"Estimated Error (km)\" \"1.056249\""));

  const PropagatorAIAA propagator("ISS (ZARYA)", ISS_1, ISS_2);
  double position[3], orientation[3], velocity[3];
  ASSERT_EQ(0, propagator.propagate(1222004800.0 - 1221913540.104179, position, orientation, velocity));
  EXPECT_NEAR(position[0] * kelCore::RAD2DEG, std::stod(fields(data[0])[3]), 1e-6);
}

TEST_F(TLE2ASITest, GivenStartCountsFromTheReferenceYear)
{
  writeElements("ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n");
  settings_.duration = 0.5;
  settings_.referenceYear = 2008;
  settings_.startTime = ISS_EPOCH_TIME - 43200.0;
  ASSERT_EQ(0, convert());
  const std::vector<std::string> lines = asiLines();
  const std::vector<std::string> data = linesOf(lines, "PlatformData");
  ASSERT_EQ(30u, data.size());
  EXPECT_NEAR(ISS_EPOCH_TIME - 43200.0, std::stod(fields(data[0])[2]), 1e-3);
  EXPECT_EQ(0u, linesOf(lines, "GenericData").at(3).find("GenericData 25544 \"Estimated Error (km)\" \"-0.500000\""));

  // A start in a later year counts from the start of the reference year of the file.
  settings_.referenceYear = 2009;
  settings_.startTime = 3600.0;
  ASSERT_EQ(0, convert());
  const std::vector<std::string> later = asiLines();
  EXPECT_EQ("ReferenceYear 2008", linesOf(later, "ReferenceYear").at(0));
  EXPECT_NEAR(366.0 * 86400.0 + 3600.0, std::stod(fields(linesOf(later, "PlatformData").at(0))[2]), 1e-3);
  const double days = (366.0 * 86400.0 + 3600.0 - ISS_EPOCH_TIME) / 86400.0;
  std::ostringstream expected;
  expected << std::fixed;
  expected.precision(6);
  expected << days;
  EXPECT_EQ(0u, linesOf(later, "GenericData").at(3).find("GenericData 25544 \"Estimated Error (km)\" \"" + expected.str()));
}

// A given start counts from the start of its year, 0 included; a start in a year before the element sets'
// becomes the scenario's reference year. A start that cannot be used is told, and the satellites start at
// their epochs.
TEST_F(TLE2ASITest, GivenStartIsUsedFromTheFirstInstantOfItsYearOrTold)
{
  writeElements("GEO\n" + GEO_2008_1 + "\n" + GEO_2 + "\n");
  settings_.duration = 0.1;
  const double epochTime = 86400.0 * 263.5;
  struct Case
  {
    int32_t referenceYear;
    double startTime;
    const char* scenarioYear;
    double firstTime;   ///< from the start of the scenario's year
    double fromEpoch;   ///< propagation offset of the first point
    std::string warning;
  };
  const Case cases[] = {
    {2008, 0.0, "ReferenceYear 2008", 0.0, -epochTime, ""},
    {2008, 7200.0, "ReferenceYear 2008", 7200.0, 7200.0 - epochTime, ""},
    {2007, 0.0, "ReferenceYear 2007", 0.0, -epochTime - 365.0 * 86400.0, ""},
    {2009, 3600.0, "ReferenceYear 2008", 366.0 * 86400.0 + 3600.0, 366.0 * 86400.0 + 3600.0 - epochTime, ""},
    {-1, -1.0, "ReferenceYear 2008", epochTime, 0.0, ""},
    {2008, -5.0, "ReferenceYear 2008", epochTime, 0.0,
      "The start -5 s in year 2008 cannot be used: the start time -5 s is not a time of the year; each satellite "
      "starts at its epoch"},
    {2008, std::nan(""), "ReferenceYear 2008", epochTime, 0.0,
      "The start nan s in year 2008 cannot be used: the start time nan s is not a time of the year; each "
      "satellite starts at its epoch"},
    // 1957 is the first year that can be given, 1956 the last that cannot: 51 years of 365 days and 12 leap
    // days. Sunlight is not known that early, which is told too.
    {1957, 0.0, "ReferenceYear 1957", 0.0, -epochTime - 18627.0 * 86400.0,
      "Sunlight of GEO not computed from time 0 on: kelCore::getDeltaT, This function is valid for dates from "
      "1970 through 2050\nkelCore::TimeException : kelCore::getDeltaT, This function is valid for dates from 1970 "
      "through 2050 at line 0"},
    {1956, 0.0, "ReferenceYear 2008", epochTime, 0.0,
      "The start 0 s in year 1956 cannot be used: the year 1956 lies before 1957, the first year of an element "
      "set; each satellite starts at its epoch"},
    {-1, 3600.0, "ReferenceYear 2008", epochTime, 0.0,
      "The start 3600 s in year -1 cannot be used: the year -1 lies before 1957, the first year of an element "
      "set; each satellite starts at its epoch"},
  };
  const PropagatorAIAA propagator("GEO", GEO_2008_1, GEO_2);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.referenceYear) + " " + std::to_string(c.startTime));
    settings_.referenceYear = c.referenceYear;
    settings_.startTime = c.startTime;
    kelTest::NotifyCapture capture;
    ASSERT_EQ(0, convert());
    EXPECT_EQ(c.warning, capture.text());
    if (!c.warning.empty())
    {
      EXPECT_EQ(kelNotify::NOTIFY_WARN, capture.messages().at(0).severity);
    }
    const std::vector<std::string> lines = asiLines();
    EXPECT_EQ(c.scenarioYear, linesOf(lines, "ReferenceYear").at(0));
    const std::vector<std::string> data = linesOf(lines, "PlatformData");
    ASSERT_EQ(6u, data.size());
    EXPECT_NEAR(c.firstTime, std::stod(fields(data[0])[2]), 1e-3);
    double position[3], orientation[3], velocity[3];
    ASSERT_EQ(0, propagator.propagate(c.fromEpoch, position, orientation, velocity));
    EXPECT_NEAR(position[1] * kelCore::RAD2DEG, std::stod(fields(data[0])[4]), 1e-7);
  }
}

/// The element line with its last column set to the checksum of its other characters.
std::string withChecksum(std::string line)
{
  int sum = 0;
  for (size_t i = 0; i + 1 < line.size(); ++i)
    sum += line[i] == '-' ? 1 : (line[i] >= '0' && line[i] <= '9' ? line[i] - '0' : 0);
  line.back() = static_cast<char>('0' + sum % 10);
  return line;
}

/// A geosynchronous set of epoch 2009 day 1.5 under the satellite number (five digits).
std::string nextYearSet(const std::string& number)
{
  return "NEXT YEAR " + number + "\n" +
    withChecksum("1 " + number + "U 00001A   09001.50000000  .00000100  00000-0  10000-3 0  9990") + "\n" +
    withChecksum("2 " + number + "   0.0500  80.0000 0002000 100.0000 260.0000  1.00273000 20000") + "\n";
}

// Points count from the start of the earliest epoch year of the file, wherever its set stands among the others
// (they are converted in satellite number order: a catalogue fetched in early January holds sets of December
// among those of January), not from the year of the first or the last set: no point of a satellite whose epoch
// lies in an earlier year is lost as "-1", in epoch mode as with the current time.
TEST_F(TLE2ASITest, PointTimesCountFromTheEarliestEpochYear)
{
  const std::string iss = "ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n";
  const struct
  {
    const char* what;
    std::string contents;
    std::vector<std::string> later;  ///< the satellite numbers of 2009
  } cases[] = {
    {"earliest first", nextYearSet("40000") + iss + nextYearSet("30000"), {"30000", "40000"}},
    {"earliest in the middle", nextYearSet("30000") + iss + nextYearSet("00005"), {"5", "30000"}},
    {"earliest last", iss + nextYearSet("00006") + nextYearSet("00005"), {"5", "6"}},
  };
  settings_.duration = 0.1;
  for (const auto& c : cases)
  {
    writeElements(c.contents);
    for (const bool now : {false, true})
    {
      SCOPED_TRACE(std::string(c.what) + (now ? ", current time" : ", epoch"));
      settings_.useCurrentTime = now;
      // 2008-09-21 13:46:40 UTC, before the first satellite's epoch.
      const kelTest::ScopedSystemTime clock(1222004800.0);
      kelTest::NotifyCapture capture;
      ASSERT_EQ(0, convert());
      EXPECT_EQ("", capture.text());
      const std::vector<std::string> lines = asiLines();
      EXPECT_EQ("ReferenceYear 2008", linesOf(lines, "ReferenceYear").at(0));
      std::map<std::string, std::vector<double>> times;
      for (const std::string& line : linesOf(lines, "PlatformData"))
        times[fields(line)[1]].push_back(std::stod(fields(line)[2]));
      ASSERT_EQ(3u, times.size());
      const double nowTime = 1222004800.0 - 1199145600.0;
      for (const std::string& number : c.later)
      {
        ASSERT_EQ(6u, times[number].size()) << number;
        EXPECT_NEAR(now ? nowTime : 366.0 * 86400.0 + 43200.0, times[number][0], 1e-3) << number;
      }
      ASSERT_EQ(6u, times["25544"].size());
      EXPECT_NEAR(now ? nowTime : ISS_EPOCH_TIME, times["25544"][0], 1e-3);
      for (const std::string& line : lines)
        EXPECT_EQ(std::string::npos, line.find("\"-1\" \"ORVANE_TrackColor\"")) << line;
      for (const std::string& line : linesOf(lines, "GenericData"))
        EXPECT_NE("-1", fields(line).rbegin()[1]) << line;
    }
  }
}

// The conversion takes the name asked for where nothing stands or a conversion of element sets does (of this file
// or of another), else the first name beside it of which that holds, and tells of the file it keeps: a user's own
// file, a link (also one that leads nowhere) or a folder is never written over.
TEST_F(TLE2ASITest, TheConversionReplacesNoFileItDidNotWrite)
{
  writeElements("ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n");
  ASSERT_EQ(0, convert());
  const std::string conversion = fileText(directory_.file("sats.tle.asi"));
  TLE2ASI::TleSettings other = settings_;
  other.tleFile = directory_.write("other.tle", "ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n");
  other.asiFile = "other.asi";
  {
    kelTest::StreamCapture output(std::cout);
    ASSERT_EQ(0, TLE2ASI::convert(other));
  }
  const std::string ofOther = fileText(directory_.file("other.asi"));
  // The scenario information line among the header's first 32 lines, or after them.
  const std::string info = "ScenarioInfo \"TLE: " + settings_.tleFile + "\"\n";

  const struct
  {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  ///< name and contents; "->" links, "/" a folder
    std::string name;  ///< the conversion's
  } cases[] = {
    {"nothing there", {}, "sats.tle.asi"},
    {"its own conversion", {{"sats.tle.asi", conversion}}, "sats.tle.asi"},
    {"its information on line 32", {{"sats.tle.asi", std::string(31, '\n') + info}}, "sats.tle.asi"},
    {"a user's file", {{"sats.tle.asi", "my own notes\n"}}, "sats.tle-2.asi"},
    {"its information on line 33", {{"sats.tle.asi", std::string(32, '\n') + info}}, "sats.tle-2.asi"},
    {"a conversion of another file", {{"sats.tle.asi", ofOther}}, "sats.tle.asi"},
    {"its information in single quotes", {{"sats.tle.asi", "ScenarioInfo 'TLE: \"odd\".tle'\n"}}, "sats.tle.asi"},
    {"other information", {{"sats.tle.asi", "ScenarioInfo \"TLA: sats.tle\"\n"}}, "sats.tle-2.asi"},
    {"information of no description", {{"sats.tle.asi", "ScenarioInfo \"\n"}}, "sats.tle-2.asi"},
    {"a link to its own conversion", {{"own.asi", conversion}, {"sats.tle.asi", "->own.asi"}}, "sats.tle-2.asi"},
    {"a link that leads nowhere", {{"sats.tle.asi", "->nowhere.asi"}}, "sats.tle-2.asi"},
    {"a folder", {{"sats.tle.asi", "/"}}, "sats.tle-2.asi"},
    {"a user's files, its own conversion beside them",
      {{"sats.tle.asi", "mine\n"}, {"sats.tle-2.asi", "mine too\n"}, {"sats.tle-3.asi", conversion}},
      "sats.tle-3.asi"},
    {"a user's files, a free name beside them", {{"sats.tle.asi", "mine\n"}, {"sats.tle-2.asi", "mine too\n"}},
      "sats.tle-3.asi"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(directory_.file("sats.tle.asi"));
    for (int number = 2; number <= 3; ++number)
      std::filesystem::remove(directory_.file("sats.tle-" + std::to_string(number) + ".asi"));
    for (const auto& [name, contents] : c.files)
    {
      if (contents == "/")
        std::filesystem::create_directory(directory_.file(name));
      else if (contents.rfind("->", 0) == 0)
        std::filesystem::create_symlink(contents.substr(2), directory_.file(name));
      else
        directory_.write(name, contents);
    }
    kelTest::NotifyCapture capture;
    EXPECT_EQ(c.name, TLE2ASI::conversionFile(settings_.tleFile, "sats.tle.asi"));
    EXPECT_EQ(c.name == "sats.tle.asi" ? "" : "sats.tle.asi is no conversion of element sets and is kept; the "
      "conversion of " + settings_.tleFile + " is written to " + c.name, capture.text());
  }
}

TEST_F(TLE2ASITest, NoConversionWhenEveryNameBesideTheOneAskedForHoldsAnotherFile)
{
  directory_.write("sats.tle.asi", "mine\n");
  for (int number = 2; number <= 99; ++number)
    directory_.write("sats.tle-" + std::to_string(number) + ".asi", "mine\n");
  {
    kelTest::NotifyCapture capture;
    EXPECT_EQ("", TLE2ASI::conversionFile(settings_.tleFile, "sats.tle.asi"));
    const std::vector<kelTest::NotifyCapture::Message> messages = capture.messages();
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, messages[0].severity);
    EXPECT_EQ("Not converted " + settings_.tleFile + ": sats.tle.asi and the names sats.tle-2.asi to -99.asi beside it "
      "hold other files, which are kept", messages[0].text);
  }
  std::filesystem::remove(directory_.file("sats.tle-99.asi"));
  kelTest::NotifyCapture capture;
  EXPECT_EQ("sats.tle-99.asi", TLE2ASI::conversionFile(settings_.tleFile, "sats.tle.asi"));
}

// A damaged epoch day far beyond any day of a year is refused by name, in every start mode, instead of
// having the resonant orbit's model integrate towards it for ever; the other sets are converted. The last
// day of a leap year is a day of a year.
TEST_F(TLE2ASITest, ASetWhoseEpochDayIsNoDayOfAYearIsRefusedByName)
{
  const struct
  {
    const char* line1;
    const char* shown; ///< nullptr: converted
  } cases[] = {
    {"1 26038U 00001A   089.999999e+99  .00000100  00000-0  10000-3 0  9994", "1e+100"},
    {"1 26038U 00001A   08inf           .00000100  00000-0  10000-3 0  9993", "inf"},
    {"1 26038U 00001A   08-1e+11        .00000100  00000-0  10000-3 0  9997", "-1e+11"},
    {"1 26038U 00001A   0800367.5       .00000100  00000-0  10000-3 0  9994", "367.5"},
    {"1 26038U 00001A   08366.50000000  .00000100  00000-0  10000-3 0  9993", nullptr},
  };
  for (const auto& c : cases)
    for (const bool now : {true, false})
    {
      SCOPED_TRACE(std::string(c.line1) + (now ? " current time" : " epoch"));
      writeElements(std::string("DAMAGED GEO\n") + c.line1 + "\n" + GEO_2 + "\nISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n");
      settings_.duration = 0.1;
      settings_.useCurrentTime = now;
      kelTest::NotifyCapture capture;
      ASSERT_EQ(0, convert());
      if (!c.shown)
      {
        EXPECT_TRUE(capture.messages().empty()) << capture.text();
        const std::vector<std::string> platforms = linesOf(asiLines(), "PlatformData");
        EXPECT_TRUE(std::any_of(platforms.begin(), platforms.end(),
          [](const std::string& line) { return fields(line)[1] == "26038"; }));
        continue;
      }
      ASSERT_EQ(1u, capture.messages().size());
      EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
      EXPECT_EQ(std::string("Satellite 26038 \"DAMAGED GEO\" not converted: its epoch day ") + c.shown +
          " is no day of a year",
        capture.messages()[0].text);
      const std::vector<std::string> platforms = linesOf(asiLines(), "PlatformData");
      ASSERT_FALSE(platforms.empty());
      for (const std::string& line : platforms)
        EXPECT_EQ("25544", fields(line)[1]) << line;
    }
}

// The one set whose epoch day lies before its year would have times before the reference year: it is left
// out, named, and the others are converted.
TEST_F(TLE2ASITest, ASetWhosePointsWouldPrecedeTheReferenceYearIsRefusedByName)
{
  const std::string dayZero1 = "1 25544U 98067A   08000.50000000 -.00002182  00000-0 -11606-4 0  2922";
  writeElements("DAY ZERO\n" + dayZero1 + "\n" + ISS_2 + "\nGEO\n" + GEO_2008_1 + "\n" + GEO_2 + "\n");
  settings_.duration = 0.1;
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, convert());
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
  EXPECT_EQ("Satellite 25544 \"DAY ZERO\" not converted: its epoch day 0.5 lies before the start of its year 2008",
    capture.text());
  const std::vector<std::string> lines = asiLines();
  EXPECT_EQ((std::vector<std::string>{"PlatformID 26038"}), linesOf(lines, "PlatformID"));
  EXPECT_EQ(6u, linesOf(lines, "PlatformData").size());
}

// The orbit model reads the epoch year 57 as 1957: the scenario's year, its epoch and its launch year agree.
TEST_F(TLE2ASITest, AnEpochYearOf57IsWrittenIn1957)
{
  const std::string old1 = "1 26038U 57001B   57264.50000000  .00000100  00000-0  10000-3 0  9996";
  writeElements("OLD\n" + old1 + "\n" + GEO_2 + "\n");
  settings_.duration = 0.1;
  ASSERT_EQ(0, convert());
  const std::vector<std::string> lines = asiLines();
  EXPECT_EQ("ReferenceYear 1957", linesOf(lines, "ReferenceYear").at(0));
  const std::vector<std::string> generic = linesOf(lines, "GenericData");
  EXPECT_EQ(0u, generic.at(1).find("GenericData 26038 \"Launch Year\" \"1957\"")) << generic.at(1);
  EXPECT_EQ(0u, generic.at(2).find("GenericData 26038 \"Epoch Time\" \"1957 264 12:00:00.000\"")) << generic.at(2);
  EXPECT_NEAR(86400.0 * 263.5, std::stod(fields(linesOf(lines, "PlatformData").at(0))[2]), 1e-3);
}

TEST_F(TLE2ASITest, SpanWithoutPointsFailsWithItsCauseAndWritesNoFile)
{
  writeElements("ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n");
  settings_.writeGog = true;
  directory_.write("sats.tle.asi", "Version 24\n");
  struct Case
  {
    double timeStep;
    double duration;
    const char* message;
  };
  for (const Case& c : {Case{60.0, 0.01, "a span of 0.01 hours at steps of 60 seconds holds no point"},
         Case{0.0, 24.0, "a span of 24 hours at steps of 0 seconds holds no point"},
         Case{-60.0, 24.0, "a span of 24 hours at steps of -60 seconds holds no point"},
         Case{60.0, -1.0, "a span of -1 hours at steps of 60 seconds holds no point"}})
  {
    settings_.timeStep = c.timeStep;
    settings_.duration = c.duration;
    kelTest::NotifyCapture capture;
    EXPECT_EQ(-2, convert());
    EXPECT_EQ(std::string("Not written sats.tle.asi: ") + c.message, capture.text());
    EXPECT_EQ((std::vector<std::string>{"Version 24"}), asiLines()) << c.message;
    EXPECT_FALSE(std::filesystem::exists(directory_.file("ISS_ZARYA_25544.gog"))) << c.message;
    EXPECT_EQ("", output_);
  }
}

TEST_F(TLE2ASITest, NoSatelliteThatPropagatesFailsWithItsCauseAndLeavesTheOldFiles)
{
  // Both sets have dragged down out of their orbits five days after their epoch, where the span starts.
  const std::string low1 = "1 00001U 05099A   08264.50000000  .00500000  00000-0  50000-2 0  9991";
  const std::string low2 = "2 00001  51.6000  10.0000 0010000  30.0000  60.0000 16.20000000   106";
  const std::string lower1 = "1 00002U 05099A   08264.50000000  .00500000  00000-0  50000-2 0  9992";
  const std::string lower2 = "2 00002  51.6000  10.0000 0010000  30.0000  60.0000 16.30000000   108";
  writeElements("LOW\n" + low1 + "\n" + low2 + "\nLOWER\n" + lower1 + "\n" + lower2 + "\n");
  settings_.writeGog = true;
  settings_.duration = 0.5;
  settings_.referenceYear = 2008;
  settings_.startTime = ISS_EPOCH_TIME + 5.0 * 86400.0;
  const std::string oldTrack = directory_.write("LOWER_2.gog", "version 2\n");
  for (const bool oldScenario : {false, true})
  {
    if (oldScenario)
      directory_.write("sats.tle.asi", "Version 24\n");
    kelTest::NotifyCapture capture;
    EXPECT_EQ(-2, convert());
    EXPECT_EQ("Code [Mean elements, ecc >= 1.0 or ecc < -0.001] occurred with LOW in AIAA::sgp4\n"
              "Code [Mean elements, ecc >= 1.0 or ecc < -0.001] occurred with LOWER in AIAA::sgp4\n"
              "Not written sats.tle.asi: no satellite of "
        + settings_.tleFile + " could be propagated",
      capture.text());
    EXPECT_EQ(oldScenario, std::filesystem::exists(directory_.file("sats.tle.asi")));
    if (oldScenario)
    {
      EXPECT_EQ((std::vector<std::string>{"Version 24"}), asiLines());
    }
    EXPECT_FALSE(std::filesystem::exists(directory_.file("LOW_1.gog")));
    EXPECT_EQ((std::vector<std::string>{"version 2"}), readLines(oldTrack));
    // The element file, the old track and the old scenario if there was one: no new file is left behind.
    const auto files = std::distance(std::filesystem::directory_iterator(directory_.path()), {});
    EXPECT_EQ(oldScenario ? 3 : 2, files);
    EXPECT_EQ("", output_);
  }
}

TEST_F(TLE2ASITest, FailingSatelliteStopsAndTheOthersGoOn)
{
  writeElements("DECAYING\n" + DECAYING_2008_1 + "\n" + DECAYING_2 + "\nISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n");
  settings_.writeGog = true;
  settings_.duration = 4.0;
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, convert());
  const std::vector<std::string> lines = asiLines();
  const std::vector<std::string> ids = linesOf(lines, "PlatformID");
  ASSERT_EQ(2u, ids.size());
  EXPECT_EQ("PlatformID 25544", ids[0]);
  EXPECT_EQ("PlatformID 90004", ids[1]);
  size_t decayingPoints = 0;
  for (const std::string& line : linesOf(lines, "PlatformData"))
    decayingPoints += line.compare(0, 19, "PlatformData 90004 ") == 0;
  // Below the surface at 148 minutes.
  EXPECT_EQ(148u, decayingPoints);
  EXPECT_EQ("Code [Satellite has decayed] occurred with DECAYING in AIAA::sgp4", capture.text());
  const std::vector<std::string> gog = readLines(directory_.file("DECAYING_90004.gog"));
  ASSERT_FALSE(gog.empty());
  EXPECT_EQ(0u, gog.back().find("lla "));
  EXPECT_EQ("\nWrote GOG : ISS_ZARYA_25544.gog\n", output_);
}

TEST_F(TLE2ASITest, HeaderComesWithTheFirstSatelliteThatHasAPoint)
{
  // The lowest-numbered set has dragged down out of its orbit five days after its epoch, where the
  // span starts; the next one writes the header, which keeps the lowest-numbered set's epoch year.
  const std::string low1 = "1 00001U 05099A   08264.50000000  .00500000  00000-0  50000-2 0  9991";
  const std::string low2 = "2 00001  51.6000  10.0000 0010000  30.0000  60.0000 16.20000000   106";
  writeElements("LOW\n" + low1 + "\n" + low2 + "\nISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n");
  settings_.writeGog = true;
  settings_.duration = 0.5;
  settings_.referenceYear = 2008;
  settings_.startTime = ISS_EPOCH_TIME + 5.0 * 86400.0;
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, convert());
  EXPECT_EQ("Code [Mean elements, ecc >= 1.0 or ecc < -0.001] occurred with LOW in AIAA::sgp4", capture.text());
  const std::vector<std::string> lines = asiLines();
  EXPECT_EQ("# ORVANE ASCII Scenario Input (ASI) File Format", lines.at(0));
  EXPECT_EQ(1u, linesOf(lines, "Version").size());
  EXPECT_EQ("ReferenceYear 2008", linesOf(lines, "ReferenceYear").at(0));
  EXPECT_EQ((std::vector<std::string>{"PlatformID 25544"}), linesOf(lines, "PlatformID"));
  EXPECT_EQ(fields(linesOf(lines, "PlatformData").at(0))[3], fields(linesOf(lines, "RefLLA").at(0))[1]);
  EXPECT_FALSE(std::filesystem::exists(directory_.file("LOW_1.gog")));
  EXPECT_EQ("\nWrote GOG : ISS_ZARYA_25544.gog\n", output_);
}

TEST_F(TLE2ASITest, PointsOutsideTheDeltaTSpanKeepTheSunlightColour)
{
  // Epoch year 69 is 1969, before the span of delta-T.
  const std::string old1 = "1 25544U 98067A   69264.51782528 -.00002182  00000-0 -11606-4 0  2924";
  writeElements("OLD\n" + old1 + "\n" + ISS_2 + "\n");
  settings_.duration = 2.0;
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, convert());
  const std::vector<std::string> lines = asiLines();
  EXPECT_EQ("ReferenceYear 1969", linesOf(lines, "ReferenceYear").at(0));
  EXPECT_EQ(120u, linesOf(lines, "PlatformData").size());
  size_t colours = 0;
  for (const std::string& line : linesOf(lines, "GenericData"))
    if (line.find("\"ORVANE_TrackColor\" \"0xFF00FFFF\"") != std::string::npos)
      ++colours;
  EXPECT_EQ(1u, colours);
  // One warning naming the satellite, beside the time library's own report of its refusal.
  const auto messages = capture.messages();
  ASSERT_EQ(2u, messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, messages[0].severity);
  EXPECT_EQ("Sunlight of OLD not computed from time 22767940.1042 on: kelCore::getDeltaT, This function is valid for "
            "dates from 1970 through 2050",
    messages[0].text);
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, messages[1].severity);
}

TEST_F(TLE2ASITest, FailuresBeforeWriting)
{
  kelTest::NotifyCapture capture;
  writeElements("ISS (ZARYA)\n" + ISS_1 + "\n");
  {
    kelTest::StreamCapture output(std::cout);
    EXPECT_EQ(-2, TLE2ASI::convert(settings_));
  }
  EXPECT_FALSE(std::ifstream(directory_.file("sats.tle.asi")).good());
  EXPECT_EQ(settings_.tleFile +
      " line 3: element line 2 of \"ISS (ZARYA)\" is missing at the end of the file; the set is left out",
    capture.text());

  // A scenario that cannot be opened propagates no satellite: no track is written.
  writeElements("ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n");
  settings_.asiFile = directory_.file("missing/sats.asi");
  settings_.writeGog = true;
  EXPECT_EQ(-2, convert());
  EXPECT_FALSE(std::filesystem::exists(directory_.file("ISS_ZARYA_25544.gog")));
  EXPECT_EQ("", output_);
}

TEST_F(TLE2ASITest, AScenarioThatCannotBeWrittenCompletelyIsAFailure)
{
  if (!std::filesystem::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full on this machine";
  writeElements("ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n");
  std::filesystem::create_symlink("/dev/full", directory_.file("sats.tle.asi"));
  EXPECT_EQ(-2, convert());
}

// Each overlay is named after its satellite's name and number, so that satellites of one name keep their own.
TEST_F(TLE2ASITest, SatellitesOfOneNameKeepTheirOwnOverlays)
{
  writeElements("SAT A\n" + ISS_1 + "\n" + ISS_2 + "\n  SAT A\n" + GEO_2008_1 + "\n" + GEO_2 + "\n");
  settings_.writeGog = true;
  settings_.duration = 0.1;
  ASSERT_EQ(0, convert());
  EXPECT_EQ("\nWrote GOG : SAT_A_25544.gog\n\nWrote GOG : SAT_A_26038.gog\n", output_);
  struct Case
  {
    const char* file;
    double altitude;
  };
  for (const Case& c : {Case{"SAT_A_25544.gog", 350000.0}, Case{"SAT_A_26038.gog", 35786000.0}})
  {
    size_t points = 0;
    for (const std::string& line : readLines(directory_.file(c.file)))
      if (line.compare(0, 4, "lla ") == 0)
      {
        ++points;
        EXPECT_NEAR(c.altitude, std::stod(fields(line)[3]), 30000.0) << line;
      }
    EXPECT_EQ(6u, points) << c.file;
  }
}

// The written points of real element sets of low, semi-synchronous, geostationary and highly eccentric
// orbits against reference positions, taken back to earth-fixed metres, agree to a metre. The references
// were computed once with python3-sgp4 (Satrec.twoline2rv with WGS84, sgp4_tsince of the point's minute)
// and python3-skyfield's TEME_to_ITRF at UT1 = UTC with no polar motion (xp = yp = 0): the same gravity
// model and the same earth rotation, mean sidereal time from UTC, as the converter. The element sets are
// those shipped with the gpredict package (epoch 2018 day 20).
TEST_F(TLE2ASITest, WrittenPointsMatchReferencePositionsToAMetre)
{
  writeElements("JPSS-1\n"
                "1 43013U 17073A   18020.90595486 -.00000036  00000-0  37063-5 0  9990\n"
                "2 43013  98.7126 321.4710 0000893  65.9680 294.1589 14.19549727  9015\n"
                "GPS BIIR-2  (PRN 13)\n"
                "1 24876U 97035A   18020.44858769  .00000075  00000-0  00000-0 0  9995\n"
                "2 24876  55.5099 218.5673 0034717  93.9876 266.4418  2.00565175150387\n"
                "FENGYUN 4A\n"
                "1 41882U 16077A   18020.54120315 -.00000327  00000-0  00000-0 0  9999\n"
                "2 41882   0.0145  44.5627 0009553  80.5691 294.1905  1.00275283  4208\n"
                "MOLNIYA 2-9\n"
                "1 07276U 74026A   18020.23876876  .00000137  00000-0 -68415-3 0  9998\n"
                "2 07276  62.8736 133.4813 6827707 288.5239  12.4629  2.45096043209911\n");
  struct Reference
  {
    const char* satellite;
    size_t point;  ///< minutes after the epoch
    double x, y, z; ///< earth-fixed metres
  };
  const Reference references[] = {
    {"43013", 0, -4123037.401, -5911932.747, 31.553},
    {"43013", 719, 3990040.142, 4807668.827, 3584413.147},
    {"43013", 1439, -2598631.124, -2035203.268, 6396853.527},
    {"24876", 0, 12191292.560, -23604069.592, 19.662},
    {"24876", 719, -12205919.090, 23594639.588, 201944.065},
    {"24876", 1439, 12231498.082, -23572767.027, 595135.241},
    {"41882", 0, -10583849.202, 40796102.235, 3717.414},
    {"41882", 719, -10738875.270, 40790156.119, -3674.276},
    {"41882", 1439, -10591616.853, 40793756.124, 3618.955},
    {"7276", 0, 3147893.843, -9713178.805, 80.409},
    {"7276", 719, -15124082.948, -710470.276, 28570957.241},
    {"7276", 1439, 12912020.976, 15941771.296, 33237169.035},
  };
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, convert());
  EXPECT_EQ("", capture.text());
  std::map<std::string, std::vector<std::vector<std::string>>> points;
  for (const std::string& line : linesOf(asiLines(), "PlatformData"))
    points[fields(line)[1]].push_back(fields(line));
  for (const Reference& reference : references)
  {
    const std::vector<std::string>& point = points[reference.satellite].at(reference.point);
    const kelCore::Vec3 lla(std::stod(point[3]) * kelCore::DEG2RAD, std::stod(point[4]) * kelCore::DEG2RAD,
      std::stod(point[5]));
    kelCore::Vec3 ecef;
    kelCore::CoordinateConverter::convertGeodeticPosToEcef(lla, ecef);
    const double dx = ecef[0] - reference.x, dy = ecef[1] - reference.y, dz = ecef[2] - reference.z;
    EXPECT_LT(std::sqrt(dx * dx + dy * dy + dz * dz), 1.0) << reference.satellite << " minute " << reference.point;
  }
}

/// Converts one satellite's half hour into the ASI file at the path; whether the conversion succeeded.
class TLE2ASISaveTest : public TLE2ASITest
{
protected:
  TLE2ASISaveTest() { writeElements("ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n"); }

  bool save(const std::string& path)
  {
    settings_.duration = 0.5;
    settings_.asiFile = path;
    kelTest::NotifyCapture capture;
    return convert() == 0;
  }

  const kelTest::Save save_ = [this](const std::string& path) { return save(path); };
};

TEST_F(TLE2ASISaveTest, ANewScenarioTakesTheCreationMaskAndAReplacedOneKeepsItsPermissions)
{
  kelTest::expectSavedFilePermissions("sats.asi", save_);
}

TEST_F(TLE2ASISaveTest, AScenarioFailingPartWayLeavesTheOldFile)
{
  kelTest::expectSaveFailingPartWayKeepsTheOldFile("sats.asi", save_);
}

TEST_F(TLE2ASISaveTest, AFolderThatTakesNoNewFileLeavesTheOldScenario)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  kelTest::expectSaveIntoAClosedFolderKeepsTheOldFile("sats.asi", save_);
}

TEST_F(TLE2ASITest, ATrackThatCannotBeWrittenCompletelyLeavesTheOldFileAndIsReported)
{
  writeElements("SAT A\n" + ISS_1 + "\n" + ISS_2 + "\n");
  settings_.writeGog = true;
  settings_.duration = 0.5;
  const std::string track = directory_.write("SAT_A_25544.gog", "the old track\n");
  const std::string scenario = directory_.write("sats.tle.asi", "the old scenario\n");
  kelTest::NotifyCapture capture;
  {
    const kelTest::ScopedFileSizeLimit limit(16);
    EXPECT_EQ(-2, convert());
  }
  EXPECT_EQ("the old track\n", kelTest::readFile(track));
  EXPECT_EQ("the old scenario\n", kelTest::readFile(scenario));
  EXPECT_EQ("", output_) << "no track reported written";
  const auto messages = capture.messages();
  ASSERT_EQ(2u, messages.size());
  EXPECT_EQ("Could not write SAT_A_25544.gog: File too large", messages[0].text);
  EXPECT_EQ("Could not write sats.tle.asi: File too large", messages[1].text);
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, messages[1].severity);
}

}
