/*
 * Reads a small GPX text into a scenario, saves it as ASI once with geodetic and once with
 * earth-centred positions, and loads each file into a fresh scenario. Both scenarios are turned
 * into lists of text lines and compared as a whole, so a failure prints the differing lines.
 * Rounding in those lines absorbs what the coordinate conversion loses.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>
#include "plugins/filereader/legacy/ParseGPXFile.h"
#include "plugins/filereader/legacy/test/ReadCapture.h"
#include "plugins/filereader/legacy/test/ScenarioContents.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

// A scenario an older-format reader made, saved as ASI text, loads back as the same scenario.

namespace
{

// The waypoint has no time; of the three track points, ten seconds apart, the middle one alone
// gives course and speed.
const char TRACKS[] = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n"
                      "<wpt lat=\"10.2\" lon=\"-20.1\"><ele>3</ele><name>Buoy B</name></wpt>\n"
                      "<trk><name>Ferry</name><trkseg>\n"
                      "  <trkpt lat=\"10\" lon=\"-20\"><ele>5</ele><time>2015-03-04T12:00:00Z</time></trkpt>\n"
                      "  <trkpt lat=\"10.5\" lon=\"-20.25\"><ele>12.5</ele><time>2015-03-04T12:00:10Z</time>"
                      "<course>90</course><speed>4</speed></trkpt>\n"
                      "  <trkpt lat=\"11\" lon=\"-21\"><ele>7</ele><time>2015-03-04T12:00:20Z</time></trkpt>\n"
                      "</trkseg></trk>\n</gpx>\n";

/// Every platform as its call sign, then its states' times and positions, then its categories.
std::vector<std::string> platforms(const ScenarioUD& scenario)
{
  std::vector<std::string> lines;
  for (const auto& entry : scenario.platforms)
  {
    const PlatformUD& platform = *entry.second;
    lines.push_back(platform.header()->callSign());
    for (const MotionStateUD* state : legacyTest::states(platform))
    {
      // Radians to about a centimetre, altitudes to a millimetre: what an earth-centred file keeps.
      std::ostringstream text;
      // Time is written before the precision is raised, so with the stream's default of six
      // decimals. A latitude of 10.5 degrees becomes 0.183259571; one unit of the last decimal is
      // about 6 mm on the ground.
      text << std::fixed << state->time << " " << std::setprecision(9) << state->lla()[0] << " " << state->lla()[1]
           << " " << std::setprecision(3) << state->lla()[2];
      lines.push_back(text.str());
    }
    for (const std::string& category : legacyTest::categories(scenario, platform))
      lines.push_back(category);
  }
  return lines;
}

TEST(LegacyScenarioSaveTest, ATrackFileSavedAsAsiLoadsBackAsTheSameScenario)
{
  kelTest::ScopedSystemTime clock(legacyTest::NOW);
  kelTest::ScratchDirectory scratch;
  ScenarioUD scenario;
  {
    kelTest::StreamCapture out(std::cout);
    ASSERT_EQ(0, ParseGPXFile(scratch.write("tracks.gpx", TRACKS).c_str(), &scenario, false));
  }
  // One platform for the waypoint and one for the track; without this check two empty scenarios
  // would compare equal below.
  ASSERT_EQ(2u, scenario.platforms.size());
  for (const UTILS::ECoordSystemType system : {UTILS::CS_LLA, UTILS::CS_ECEF})
  {
    SCOPED_TRACE(::testing::Message() << "system " << system);
    // Both passes use this name, so the second save has to replace the first file.
    const std::string saved = scratch.file("tracks.asi");
    ASSERT_EQ(UD_NO_ERROR, scenario.save(saved, system, true, false));
    ScenarioUD reloaded;
    ASSERT_EQ(UD_NO_ERROR, reloaded.load(saved, nullptr, false, nullptr));
    EXPECT_EQ(scenario.desc, reloaded.desc);
    EXPECT_EQ(scenario.dataFormat.referenceYear, reloaded.dataFormat.referenceYear);
    EXPECT_EQ(platforms(scenario), platforms(reloaded));
    EXPECT_EQ(legacyTest::genericData(scenario, 0), legacyTest::genericData(reloaded, 0));
  }
}

}
