// The batch ASI export against the host's real geo-filter service: what is refused before anything is
// written, selected platforms written whole and the others only inside the filters, a point in two filters
// written once, ECEF output, the file version, and the file replaced whole or not at all.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "testing/FailedSaves.h"
#include "testing/FullFileSystem.h"
#include "testing/PluginHost.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "utils/geofilters/GeoFilterCircle.h"

using FileWriterLib::AsiWriter;
using FileWriterLib::FileWriterPreferences;

namespace
{

const std::string NOTHING_SELECTED =
  "Unable to save file, no valid platforms or Geo-Filters selected, and no hostless custom renderings found.\n";
const std::string NO_FILTERS = "Unable to save file, selected Geo-Filters do not exist.\n";
const std::string NOTHING_PASSED = "Unable to save file, no platforms were selected, no platforms passed the "
                                   "Geo-Filters, and no hostless custom renderings were found.\n";

class AsiWriterSelectionTest : public ::testing::Test
{
protected:
  AsiWriterSelectionTest()
  {
    DOVeri::initializeScenario("selection.asi");
    options_.setFileName(scratch_.file("out.asi"));
    options_.setStartTime(0.0);
    options_.setEndTime(20.0);
  }

  /// A platform with a point at 0, 10 and 20 s at each position (latitude and longitude in radians).
  uint64_t platform(const std::string& name, const std::vector<DOVeri::PIPoint>& positions)
  {
    const DOVeri::PIPlatformHeader header(name, 0, "jet.png");
    uint64_t id = 0;
    for (size_t i = 0; i < positions.size(); ++i)
    {
      const DOVeri::PIPlatformPoint point(10.0 * static_cast<double>(i), positions[i], DOVeri::PI_INVALID_POINT,
        DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
      if (i == 0)
        id = DOVeri::createPlatform(&header, &point);
      else
        EXPECT_EQ(0, DOVeri::addDataPoint(id, &point));
    }
    return id;
  }

  /// A circle of the service around the point (radians), radius in metres.
  void circle(const std::string& name, double latitude, double longitude, double radius)
  {
    UTILS::GeoFilter* filter = host_.geoFilters().createFilter(UTILS::GeoFilter::CIRCLE);
    filter->setName(name);
    filter->setOrigin(latitude, longitude, 0.0);
    dynamic_cast<UTILS::GeoFilterCircle&>(*filter).setRadius(radius);
    ASSERT_EQ(0, host_.geoFilters().addFilter(filter));
  }

  int write()
  {
    AsiWriter writer;
    return writer.write(options_);
  }

  /// How many lines of the file are the text.
  long countOf(const std::string& text) const
  {
    const std::vector<std::string> written = lines();
    return std::count(written.begin(), written.end(), text);
  }

  std::vector<std::string> lines() const
  {
    std::ifstream in(options_.fileName());
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);)
      found.push_back(line);
    return found;
  }

  /// The number of "PlatformData" lines of each platform id written.
  std::map<uint64_t, int> pointCounts() const
  {
    std::map<uint64_t, int> counts;
    for (const std::string& line : lines())
      if (line.compare(0, 13, "PlatformData ") == 0)
        ++counts[std::stoull(line.substr(13))];
    return counts;
  }

  PluginHostTest::PluginHost host_;
  kelTest::ScratchDirectory scratch_;
  FileWriterPreferences options_;
};

TEST_F(AsiWriterSelectionTest, RefusalsBeforeTheFileIsOpenedLeaveTheDiskAsItWas)
{
  platform("far", {{0.5, 0.5, 0.0}});
  // Nothing selected: no file.
  EXPECT_EQ(-3, write());
  EXPECT_FALSE(std::filesystem::exists(options_.fileName()));

  // A geo-filter name the host does not know: an existing file is not truncated.
  std::ofstream(options_.fileName()) << "kept\n";
  options_.setSelectedGeoFilters({"unknown"});
  EXPECT_EQ(-4, write());
  EXPECT_EQ(std::vector<std::string>{"kept"}, lines());
}

// Nothing passes the selection: a geo-filter that no platform passes, or a selected platform whose points all
// follow the span (one whose last point comes before it is drawn there, at that point). The export fails before its new file could replace the old one, for a plain file and a
// zip archive alike.
TEST_F(AsiWriterSelectionTest, AnExportThatWritesNoEntityLeavesTheOldFileAsItWas)
{
  const uint64_t far = platform("far", {{0.5, 0.5, 0.0}, {0.5, 0.51, 0.0}});
  circle("near", 0.0, 0.0, 20000.0);
  // A custom rendering of no host that neither span shows is no entity to write either.
  const DOVeri::PICustomRenderingHeader later("later", "Custom Ellipse");
  const uint64_t rendering = DOVeri::createCustomRendering(0, &later);
  ASSERT_NE(0u, rendering);
  DOVeri::setStatus(rendering, DOVeri::PI_STATUS_VISIBLE, 30.0);
  const struct
  {
    const char* selection;
    std::vector<uint64_t> platforms;
    std::vector<std::string> filters;
    double start;
  } selections[] = {
    {"a geo-filter no platform passes", {}, {"near"}, 0.0},
    {"a platform with no point in the span", {far}, {}, -30.0},
  };
  const std::string old = "# the old file\nPlatformData 1 0 0 0\n";
  for (const auto& selection : selections)
  {
    for (const char* name : {"out.asi", "out.zip"})
    {
      for (const bool existing : {true, false})
      {
        SCOPED_TRACE(std::string(selection.selection) + ", " + name + (existing ? ", over an old file" : ""));
        kelTest::ScratchDirectory scratch;
        const std::string path = existing ? scratch.write(name, old) : scratch.file(name);
        options_.setFileName(path);
        options_.setSelectedPlatforms(selection.platforms);
        options_.setSelectedGeoFilters(selection.filters);
        options_.setStartTime(selection.start);
        options_.setEndTime(selection.start + 20.0);
        EXPECT_EQ(-5, write());
        if (existing)
        {
          EXPECT_EQ(old, kelTest::readFile(path));
        }
        EXPECT_EQ(existing ? 1 : 0,
          std::distance(std::filesystem::directory_iterator(scratch.path()), std::filesystem::directory_iterator()));
      }
    }
  }
}

TEST_F(AsiWriterSelectionTest, SelectedPlatformsAreWholeAndTheOthersOnlyInsideTheFilters)
{
  // 0.002 rad of longitude on the equator is about 12.8 km: inside both circles; 0.5 rad is far outside.
  const uint64_t selected = platform("selected", {{0.5, 0.5, 0.0}, {0.5, 0.6, 0.0}, {0.5, 0.7, 0.0}});
  const uint64_t crossing = platform("crossing", {{0.0, 0.0, 0.0}, {0.0, 0.002, 0.0}, {0.5, 0.5, 0.0}});
  const uint64_t outside = platform("outside", {{0.6, 0.6, 0.0}, {0.6, 0.7, 0.0}});
  // 0.003 rad (about 19.1 km) lies inside a circle and 0.004 rad (about 25.5 km) outside: the first point is in
  // "near" alone, the second in "overlap" alone, and a point in any selected filter is written.
  const uint64_t inOne = platform("in one", {{0.0, -0.003, 0.0}, {0.0, 0.004, 0.0}, {0.5, 0.5, 0.0}});
  circle("near", 0.0, 0.0, 20000.0);
  circle("overlap", 0.0, 0.001, 20000.0);
  circle("unused", 0.6, 0.6, 20000.0);
  options_.setSelectedPlatforms({selected});
  options_.setSelectedGeoFilters({"near", "overlap"});
  ASSERT_EQ(0, write());
  EXPECT_EQ((std::map<uint64_t, int>{{selected, 3}, {crossing, 2}, {inOne, 2}}), pointCounts());
  EXPECT_EQ(0, pointCounts().count(outside));
}

// Geo-filters selected together with every platform filter every platform; with all platforms but one, the
// selected ones are written whole.
TEST_F(AsiWriterSelectionTest, EveryPlatformSelectedTogetherWithGeoFiltersIsFiltered)
{
  const uint64_t first = platform("first", {{0.0, 0.0, 0.0}, {0.5, 0.5, 0.0}});
  const uint64_t second = platform("second", {{0.5, 0.5, 0.0}, {0.0, 0.002, 0.0}, {0.5, 0.6, 0.0}});
  circle("near", 0.0, 0.0, 20000.0);
  options_.setSelectedGeoFilters({"near"});
  options_.setSelectedPlatforms({first, second});
  ASSERT_EQ(0, write());
  EXPECT_EQ((std::map<uint64_t, int>{{first, 1}, {second, 1}}), pointCounts());

  const uint64_t third = platform("third", {{0.6, 0.6, 0.0}});
  ASSERT_EQ(0, write());
  EXPECT_EQ((std::map<uint64_t, int>{{first, 2}, {second, 3}}), pointCounts());
  EXPECT_EQ(0, pointCounts().count(third));
}

// With nothing selected, the custom renderings of no host that the span shows are written alone: not one on a host,
// nor one that the span does not show.
TEST_F(AsiWriterSelectionTest, OnlyTheHostlessCustomRenderingsOfTheSpanAreWrittenWithoutASelection)
{
  const uint64_t host = platform("host", {{0.5, 0.5, 0.0}});
  const auto rendering = [](uint64_t on, const char* name, double shown) {
    const DOVeri::PICustomRenderingHeader header(name, "Custom Ellipse");
    const uint64_t id = DOVeri::createCustomRendering(on, &header);
    EXPECT_NE(0u, id);
    DOVeri::setStatus(id, DOVeri::PI_STATUS_VISIBLE, shown);
    return id;
  };
  const uint64_t shown = rendering(0, "shown", 5.0);
  rendering(0, "later", 30.0);
  rendering(host, "hosted", 5.0);
  ASSERT_EQ(0, write());
  std::vector<std::string> written;
  for (const std::string& line : lines())
    if (line.compare(0, 16, "CustomRendering ") == 0)
      written.push_back(line);
  ASSERT_EQ(1u, written.size());
  EXPECT_EQ("CustomRendering 0 " + std::to_string(shown), written[0].substr(0, 18 + std::to_string(shown).size()));
  EXPECT_TRUE(pointCounts().empty());
}

// A point inside a filter is written in the export's system: 0.002 rad of longitude on the equator, at 10 s. The
// earth-fixed place is the ellipsoid's major axis turned by the longitude, the inertial one turned on by the earth's
// turn in 10 s (WGS 84's 7.292115e-5 rad/s).
TEST_F(AsiWriterSelectionTest, FilteredPointsAreWrittenInTheExportSystem)
{
  const uint64_t crossing = platform("crossing", {{0.5, 0.5, 0.0}, {0.0, 0.002, 0.0}, {0.5, 0.6, 0.0}});
  circle("near", 0.0, 0.0, 20000.0);
  options_.setSelectedGeoFilters({"near"});
  const double a = 6378137.0;
  const double turned = 0.002 + 7.292115e-5 * 10.0;
  const struct
  {
    DOVeri::PICoordSystem_t system;
    double x, y, z, tolerance;
  } systems[] = {
    {DOVeri::PI_COORDSYS_ECEF, a * std::cos(0.002), a * std::sin(0.002), 0.0, 0.001},
    {DOVeri::PI_COORDSYS_ECI, a * std::cos(turned), a * std::sin(turned), 0.0, 0.001},
    {DOVeri::PI_COORDSYS_LLA, 0.0, 0.002 * 180.0 / M_PI, 0.0, 1e-9},
  };
  for (const auto& each : systems)
  {
    SCOPED_TRACE(each.system);
    options_.setCoordinateSystem(each.system);
    ASSERT_EQ(0, write());
    std::vector<std::string> data;
    for (const std::string& line : lines())
      if (line.compare(0, 13, "PlatformData ") == 0)
        data.push_back(line);
    ASSERT_EQ(1u, data.size());
    const std::string prefix = "PlatformData " + std::to_string(crossing) + " ";
    ASSERT_EQ(prefix, data[0].substr(0, prefix.size())) << data[0];
    std::istringstream values(data[0].substr(data[0].rfind('"') + 1));
    double x = 0.0, y = 0.0, z = 0.0;
    ASSERT_TRUE(values >> x >> y >> z) << data[0];
    EXPECT_NEAR(each.x, x, each.tolerance) << data[0];
    EXPECT_NEAR(each.y, y, each.tolerance) << data[0];
    EXPECT_NEAR(each.z, z, each.tolerance) << data[0];
  }
}

// The version is 24 where a projector is written: one with a raster file and a field of view, on a platform the
// export writes.
TEST_F(AsiWriterSelectionTest, AProjectorOnASelectedPlatformMakesVersion24)
{
  const uint64_t selected = platform("selected", {{0.5, 0.5, 0.0}});
  const uint64_t other = platform("other", {{0.5, 0.6, 0.0}});
  options_.setSelectedPlatforms({selected});
  ASSERT_EQ(0, write());
  EXPECT_EQ(1, countOf("Version 21"));

  const DOVeri::PIProjectorHeader header("lamp");
  const auto lamp = [&header](uint64_t host) {
    const uint64_t projector = DOVeri::createProjector(host, &header);
    EXPECT_NE(0u, projector);
    EXPECT_EQ(1, DOVeri::setProjectorRasterFileName(projector, "lamp.png"));
    EXPECT_EQ(1, DOVeri::addProjectorFOV(projector, 0.0, 30.0));
    return projector;
  };
  lamp(other);
  ASSERT_EQ(0, write());
  EXPECT_EQ(1, countOf("Version 21"));
  // A projector without a raster file is not written.
  ASSERT_NE(0u, DOVeri::createProjector(selected, &header));
  ASSERT_EQ(0, write());
  EXPECT_EQ(1, countOf("Version 21"));
  lamp(selected);
  ASSERT_EQ(0, write());
  EXPECT_EQ(1, countOf("Version 24"));

  // A host whose first point follows the window is not written, nor is what it carries.
  const DOVeri::PIPlatformHeader lateHeader("late", 0, "jet.png");
  const DOVeri::PIPlatformPoint first(40.0, DOVeri::PIPoint(0.4, 0.5, 0.0), DOVeri::PI_INVALID_POINT,
    DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  const uint64_t late = DOVeri::createPlatform(&lateHeader, &first);
  lamp(late);
  const uint64_t plain = platform("plain", {{0.4, 0.6, 0.0}, {0.4, 0.7, 0.0}});
  options_.setSelectedPlatforms({late, plain});
  ASSERT_EQ(0, write());
  EXPECT_EQ(1, countOf("Version 21"));
  EXPECT_EQ(0, pointCounts().count(late));
}

// A custom rendering makes version 24 as a projector does: one on a platform the export writes, shown in the span.
// One of no host, which version 21 holds, is written without it.
TEST_F(AsiWriterSelectionTest, ACustomRenderingOnASelectedPlatformMakesVersion24)
{
  const uint64_t selected = platform("selected", {{0.5, 0.5, 0.0}});
  const uint64_t other = platform("other", {{0.5, 0.6, 0.0}});
  options_.setSelectedPlatforms({selected});
  const auto rendering = [](uint64_t host, double shown) {
    const DOVeri::PICustomRenderingHeader header("shape", "Custom Ellipse");
    const uint64_t id = DOVeri::createCustomRendering(host, &header);
    EXPECT_NE(0u, id);
    DOVeri::setStatus(id, DOVeri::PI_STATUS_VISIBLE, shown);
    return id;
  };
  rendering(other, 5.0);
  rendering(selected, 30.0);
  const std::string hostless = "CustomRendering 0 " + std::to_string(rendering(0, 5.0)) + " ";
  ASSERT_EQ(0, write());
  EXPECT_EQ(1, countOf("Version 21"));
  const std::vector<std::string> written = lines();
  EXPECT_EQ(1, std::count_if(written.begin(), written.end(),
    [&hostless](const std::string& line) { return line.compare(0, hostless.size(), hostless) == 0; }));
  rendering(selected, 5.0);
  ASSERT_EQ(0, write());
  EXPECT_EQ(1, countOf("Version 24"));
}

TEST_F(AsiWriterSelectionTest, AFileThatCouldNotBeWrittenCompletelyIsAFailure)
{
  options_.setSelectedPlatforms({platform("selected", {{0.5, 0.5, 0.0}, {0.5, 0.6, 0.0}})});
  // The device on which every write finds the disk full.
  options_.setFileName("/dev/full");
  EXPECT_EQ(-2, write());
}

TEST_F(AsiWriterSelectionTest, AnExportThatFailsPartWayLeavesTheOldFileAndANewOneTakesTheCreationMask)
{
  options_.setSelectedPlatforms({platform("selected", {{0.5, 0.5, 0.0}, {0.5, 0.6, 0.0}, {0.5, 0.7, 0.0}})});
  const kelTest::Save save = [this](const std::string& path) {
    options_.setFileName(path);
    return write() == 0;
  };
  kelTest::expectSaveFailingPartWayKeepsTheOldFile("out.asi", save);
  kelTest::expectSavedFilePermissions("out.asi", save);
}

}
