// The ASI format over the host's real scenario data: the file's head and scenario header, the entity
// headers with their referenced names in every path form, platform points in and across coordinate
// systems, the data lines' conversions, tables, and writes without an open file.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/text/LineTokenizer.h"
#include "core/time/Angle.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filewriter/asiwriter/AsiFormat.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"
#include "testing/ApplicationFilesHost.h"
#include "testing/PluginDataHost.h"
#include "testing/RecordedNotices.h"
#include "testing/ScopedFileSizeLimit.h"
#include "testing/ScratchDirectory.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"

using FileWriterLib::AsiFormat;
using FileWriterLib::FileWriterPreferences;

namespace
{

/// The application's files and the range tool's configuration text.
class RangeToolFilesHost : public kelTest::ApplicationFilesHost
{
public:
  std::string getRangeConfiguration() override { return rangeConfiguration; }

  std::string rangeConfiguration;
};

class AsiFormatTest : public ::testing::Test, public kelTest::PluginDataHost
{
protected:
  AsiFormatTest()
  {
    scenario.mode = 0;
    DOVeri::initializeScenario("format.asi");
    options_.setFileName(scratch_.file("out.asi"));
    options_.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
    context.setPiOrvane(files_);
  }

  /// Writes through a new format into out.asi and returns the file's lines after the scenario header, which
  /// ends with the vertical datum in a host without referenced files.
  template <typename Writes>
  std::vector<std::string> linesOf(Writes writes,
                                   FileWriterLib::AsiOutputFile::Writing writing = FileWriterLib::AsiOutputFile::Writing::SAVE)
  {
    AsiFormat format(options_, writing);
    EXPECT_EQ(0, format.openFile(options_.fileName(), 0.0));
    format.writeScenarioHeader(24);
    writes(format);
    EXPECT_EQ(0, format.closeFile(0.0));
    std::vector<std::string> lines = fileLines();
    const auto datum = std::find_if(lines.begin(), lines.end(),
      [](const std::string& line) { return line.compare(0, 14, "VerticalDatum ") == 0; });
    EXPECT_NE(lines.end(), datum);
    lines.erase(lines.begin(), datum == lines.end() ? datum : datum + 1);
    return lines;
  }

  /// The fields after the orientation of the one line an ECEF export writes for the platform's point at 7 000 km
  /// on the x axis with the velocity.
  std::vector<std::string> velocityFieldsWritten(uint64_t id, const DOVeri::PIPoint& velocity)
  {
    const DOVeri::PICoordReferenceFrame ecef(DOVeri::PI_COORDSYS_ECEF);
    options_.setCoordinateSystem(DOVeri::PI_COORDSYS_ECEF);
    const DOVeri::PIPlatformPoint point(1.0, {7000000.0, 0.0, 0.0}, {0.1, 0.2, 0.3}, velocity,
      DOVeri::PI_INVALID_POINT, ecef);
    const std::vector<std::string> lines = linesOf([&](AsiFormat& format) { format.writePlatformPoint(id, point); });
    EXPECT_EQ(1u, lines.size());
    // Keyword, id, time, position and orientation.
    std::vector<std::string> values = lines.empty() ? std::vector<std::string>() : fields(lines[0]);
    EXPECT_GE(values.size(), 9u) << (lines.empty() ? "" : lines[0]);
    values.erase(values.begin(), values.begin() + std::min<size_t>(9, values.size()));
    return values;
  }

  std::vector<std::string> fileLines() const
  {
    std::ifstream in(options_.fileName());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }

  /// The lines whose first word is the keyword.
  static std::vector<std::string> withKeyword(const std::vector<std::string>& lines, const std::string& keyword)
  {
    std::vector<std::string> found;
    for (const std::string& line : lines)
      if (line.compare(0, keyword.size() + 1, keyword + " ") == 0)
        found.push_back(line);
    return found;
  }

  /// The first words of the lines that are neither comments nor empty.
  static std::vector<std::string> keywords(const std::vector<std::string>& lines)
  {
    std::vector<std::string> words;
    for (const std::string& line : lines)
      if (!line.empty() && line[0] != '#')
        words.push_back(line.substr(0, line.find(' ')));
    return words;
  }

  /// The blank-separated fields of a line, a double-quoted text with its quotes as one field.
  static std::vector<std::string> fields(const std::string& line)
  {
    std::vector<std::string> found;
    size_t at = line.find_first_not_of(' ');
    while (at != std::string::npos)
    {
      const size_t end = line[at] == '"' ? line.find('"', at + 1) + 1 : line.find(' ', at);
      found.push_back(line.substr(at, end - at));
      at = end >= line.size() ? std::string::npos : line.find_first_not_of(' ', end);
    }
    return found;
  }

  uint64_t platform(const std::string& icon = "jet.png")
  {
    const DOVeri::PIPlatformHeader header("jet", 7, icon);
    const DOVeri::PIPlatformPoint point(0.0, DOVeri::PIPoint(0.5, 0.25, 100.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
    return DOVeri::createPlatform(&header, &point);
  }

  /// A beam's, gate's or line of bearing's point at 1 s, along the azimuth and 0.25 rad below the horizon.
  template <typename Point>
  static Point pointedAt(double azimuth)
  {
    Point point;
    point.time = 1.0;
    point.azimuth = azimuth;
    point.elevation = -0.25;
    return point;
  }

  kelTest::ScratchDirectory scratch_;
  FileWriterPreferences options_;
  /// The application's files: none loaded, and no preference rules to save.
  std::shared_ptr<kelTest::ApplicationFilesHost> files_ = std::make_shared<kelTest::ApplicationFilesHost>();
};

TEST_F(AsiFormatTest, TheFileStartsWithItsModeLineAndTheScenarioHeaderInOrder)
{
  DOVeri::setReferenceYear(2020);
  DOVeri::setClassification("");
  AsiFormat format(options_, FileWriterLib::AsiOutputFile::Writing::SAVE);
  EXPECT_EQ(-1.0, format.scenarioTime());
  format.setScenarioTime(12.0);
  EXPECT_EQ(12.0, format.scenarioTime());
  EXPECT_EQ(-1, format.addScenarioIdentifier("A1"));
  ASSERT_EQ(0, format.openFile(options_.fileName(), 0.0));
  EXPECT_EQ(-1, format.openFile(options_.fileName(), 0.0));
  EXPECT_EQ(0, format.addScenarioIdentifier("A1"));
  format.writeScenarioHeader(21);
  ASSERT_EQ(0, format.closeFile(0.0));
  EXPECT_EQ(-1, format.closeFile(0.0));

  const std::vector<std::string> lines = fileLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ("# -*- Mode: sh -*-", lines[0]);
  EXPECT_EQ("", lines[1]);
  EXPECT_EQ("# Scenario Identifier: A1", lines[2]);
  EXPECT_EQ("", lines[3]);
  // No classification and no description: neither line. The wind, angle, variance and datum lines always.
  EXPECT_EQ((std::vector<std::string>{"Version", "RefLLA", "CoordSystem", "ReferenceYear", "TangentPlaneOffset",
              "WindAngle", "WindSpeed", "DegreeAngles", "MagneticVariance", "VerticalDatum"}),
    keywords(lines));
  EXPECT_EQ(std::vector<std::string>{"Version 21"}, withKeyword(lines, "Version"));
  EXPECT_EQ(std::vector<std::string>{"ReferenceYear 2020"}, withKeyword(lines, "ReferenceYear"));
  EXPECT_EQ(std::vector<std::string>{"CoordSystem \"LLA\""}, withKeyword(lines, "CoordSystem"));
  EXPECT_EQ(std::vector<std::string>{"DegreeAngles 1"}, withKeyword(lines, "DegreeAngles"));
}

TEST_F(AsiFormatTest, TheScenarioHeaderNamesTheClassificationAndDescriptionWhenTheHostHasThem)
{
  DOVeri::setClassification("SECRET");
  DOVeri::setClassificationColor(0x11223344);
  DOVeri::setDescription("night run");
  options_.setCoordinateSystem(DOVeri::PI_COORDSYS_ECEF);
  linesOf([](AsiFormat&) {});
  const std::vector<std::string> all = fileLines();
  const std::vector<std::string> classification = withKeyword(all, "Classification");
  ASSERT_EQ(1u, classification.size());
  EXPECT_EQ((std::vector<std::string>{"Classification", "\"SECRET\"", "0x44332211"}), fields(classification[0]));
  EXPECT_EQ(1u, withKeyword(all, "ScenarioInfo").size());
  EXPECT_EQ(std::vector<std::string>{"CoordSystem \"ECEF\""}, withKeyword(all, "CoordSystem"));
}

TEST_F(AsiFormatTest, APlatformHeaderNamesTheExportSystemAndTheFramesOrigin)
{
  options_.setCoordinateSystem(DOVeri::PI_COORDSYS_ENU);
  const uint64_t id = platform();
  // The frame's own system takes no part; its origin and vertical datum do.
  const DOVeri::PICoordReferenceFrame frame(DOVeri::PI_COORDSYS_LLA, DOVeri::PIPoint(0.5, 0.25, 10.0),
    static_cast<DOVeri::PIVerticalDatum_t>(3));
  const std::vector<std::string> lines = linesOf([&](AsiFormat& format) { format.writePlatformHeader(id, frame); });
  EXPECT_EQ((std::vector<std::string>{"PlatformID", "PlatformName", "PlatformIcon", "OriginalID", "PlatformRefLLA",
              "PlatformCoordSystem", "PlatformTangentPlaneOffset", "PlatformVerticalDatum",
              "PlatformMagneticVariance", "PlatformInterpolate"}),
    keywords(lines));
  const std::string idText = std::to_string(id);
  EXPECT_EQ(std::vector<std::string>{"PlatformCoordSystem " + idText + " \"ENU\""},
    withKeyword(lines, "PlatformCoordSystem"));
  EXPECT_EQ(std::vector<std::string>{"OriginalID " + idText + " 7"}, withKeyword(lines, "OriginalID"));
  // A datum number other than mean sea level and the user offset is WGS-84.
  const std::vector<std::string> datum = withKeyword(lines, "PlatformVerticalDatum");
  ASSERT_EQ(1u, datum.size());
  EXPECT_EQ("\"WGS84\"", fields(datum[0]).at(2));
  const std::vector<std::string> origin = withKeyword(lines, "PlatformRefLLA");
  ASSERT_EQ(1u, origin.size());
  EXPECT_NEAR(28.64788976, std::stod(fields(origin[0]).at(2)), 1e-6);
}

TEST_F(AsiFormatTest, ReferencedNamesAreWrittenInTheOptionsPathForm)
{
  const std::string installation = scratch_.file("install");
  setenv("ORVANE_DIR", installation.c_str(), 1);
  struct Case
  {
    PIORVANE::PIFilenameType_t form;
    std::string icon;
    std::string written;
  };
  const std::vector<Case> cases = {
    {PIORVANE::PI_FILENAME_STRIPPED, "/home/u/icons/jet.png", "jet.png"},
    {PIORVANE::PI_FILENAME_RELATIVE, scratch_.file("icons/jet.png"), "icons/jet.png"},
    // Given relative to the working directory, written relative to the exported file's directory.
    {PIORVANE::PI_FILENAME_RELATIVE, "icons/jet.png",
      (std::filesystem::current_path() / "icons/jet.png").lexically_relative(scratch_.path()).generic_string()},
    {PIORVANE::PI_FILENAME_UNCHANGED, "icons\\jet.png", "icons\\jet.png"},
    {PIORVANE::PI_FILENAME_ABSOLUTE, installation + "/data/jet.png", "$(ORVANE_DIR)/data/jet.png"},
    {PIORVANE::PI_FILENAME_ABSOLUTE, "/elsewhere/jet.png", "/elsewhere/jet.png"},
    {PIORVANE::PI_FILENAME_ABSOLUTE, "icons/jet.png", std::filesystem::current_path().string() + "/icons/jet.png"},
    // A name without any directory is written as it is, whatever the form.
    {PIORVANE::PI_FILENAME_ABSOLUTE, "jet.png", "jet.png"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.icon);
    options_.setFilePath(c.form);
    const uint64_t id = platform(c.icon);
    const std::vector<std::string> lines =
      linesOf([&](AsiFormat& format) { format.writePlatformHeader(id, DOVeri::PICoordReferenceFrame()); });
    EXPECT_EQ(std::vector<std::string>{"PlatformIcon " + std::to_string(id) + " \"" + c.written + "\""},
      withKeyword(lines, "PlatformIcon"));
  }
  unsetenv("ORVANE_DIR");
}

TEST_F(AsiFormatTest, PlatformPointsAreWrittenInTheExportSystem)
{
  const uint64_t id = platform();
  const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
  const DOVeri::PIPoint none = DOVeri::PI_INVALID_POINT;
  struct Case
  {
    DOVeri::PICoordSystem_t exportSystem;
    DOVeri::PIPlatformPoint point;
    std::vector<std::string> values; ///< the fields after id and time
    FileWriterLib::AsiOutputFile::Writing writing = FileWriterLib::AsiOutputFile::Writing::SAVE;
  };
  const std::vector<Case> cases = {
    // Given in the export system: written as it is, the angles in degrees. A save writes a point without angles
    // with those the scene draws it with, north and level at a platform's first point; a live log writes it as
    // its feed gave it.
    {DOVeri::PI_COORDSYS_LLA, {0.0, {0.5, 0.25, 100.0}, none, none, none, lla},
      {"28.64788976", "14.32394488", "100.", "0.", "0.", "0."}},
    {DOVeri::PI_COORDSYS_LLA, {0.0, {0.5, 0.25, 100.0}, none, none, none, lla}, {"28.64788976", "14.32394488", "100."},
      FileWriterLib::AsiOutputFile::Writing::LIVE_LOG},
    // On the equator at the prime meridian, ECEF is the ellipsoid's major axis; north and level there, the body's
    // down is the earth's centre.
    {DOVeri::PI_COORDSYS_ECEF, {0.0, {0.0, 0.0, 0.0}, none, none, none, lla}, {"6378137.", "0.", "0.", "0.", "-90.", "0."}},
    // A point with angles, given in latitude and longitude about its frame's origin, is taken into the local frame
    // laid about that origin.
    {DOVeri::PI_COORDSYS_ENU,
      {0.0, {0.5, 0.25, 100.0}, {0.0, 0.0, 0.0}, none, none, {DOVeri::PI_COORDSYS_LLA, DOVeri::PIPoint(0.5, 0.25, 100.0)}},
      {"0.", "0.", "0.", "0.", "0.", "0."}},
    // A local point in its own frame stays unconverted, whatever its origin.
    {DOVeri::PI_COORDSYS_ENU,
      {0.0, {10.0, 20.0, 30.0}, none, none, none, {DOVeri::PI_COORDSYS_ENU, DOVeri::PIPoint(0.5, 0.5, 0.0)}},
      {"10.", "20.", "30.", "0.", "0.", "0."}},
    // One unset orientation component: no orientation, and the velocity is written after the angles the scene
    // draws the platform with, north and level at a platform's first point, whatever the velocity; so is a
    // velocity going north and up without angles, and a rest's zero.
    {DOVeri::PI_COORDSYS_LLA,
      {0.0, {0.0, 0.0, 0.0}, {0.1, DOVeri::PI_INVALID_DOUBLE, 0.0}, {5.0, 0.0, 0.0}, none, lla},
      {"0.", "0.", "0.", "0.", "0.", "0.", "5.", "0.", "0."}},
    {DOVeri::PI_COORDSYS_LLA, {0.0, {0.0, 0.0, 0.0}, none, {0.0, 3.0, 3.0}, none, lla},
      {"0.", "0.", "0.", "0.", "0.", "0.", "0.", "3.", "3."}},
    {DOVeri::PI_COORDSYS_LLA, {0.0, {0.0, 0.0, 0.0}, none, {0.0, 0.0, 0.0}, none, lla},
      {"0.", "0.", "0.", "0.", "0.", "0.", "0.", "0.", "0."}},
    // In earth-centred angles in an earth-centred export: east at the prime meridian on the equator is the
    // y axis, the body's right the south, its down the earth's centre.
    {DOVeri::PI_COORDSYS_ECEF, {0.0, {0.0, 0.0, 0.0}, {M_PI / 2.0, 0.0, 0.0}, {5.0, 0.0, 0.0}, none, lla},
      {"6378137.", "0.", "0.", "90.", "0.", "-90.", "0.", "5.", "0."}},
    // Angles that round to a whole turn either way are none, and a half turn back is a half turn.
    {DOVeri::PI_COORDSYS_LLA, {0.0, {0.0, 0.0, 0.0}, {1e-9 - 2 * M_PI, 2 * M_PI - 1e-9, -M_PI}, none, none, lla},
      {"0.", "0.", "0.", "0.", "0.", "180."}},
  };
  for (const Case& c : cases)
  {
    options_.setCoordinateSystem(c.exportSystem);
    const std::vector<std::string> lines =
      linesOf([&](AsiFormat& format) { format.writePlatformPoint(id, c.point); }, c.writing);
    ASSERT_EQ(1u, lines.size());
    std::vector<std::string> values = fields(lines[0]);
    ASSERT_GE(values.size(), 3u);
    EXPECT_EQ("PlatformData", values[0]);
    EXPECT_EQ(std::to_string(id), values[1]);
    values.erase(values.begin(), values.begin() + 3);
    EXPECT_EQ(c.values, values);
  }
}

// A velocity is written as given, however small, a platform at rest's zero included; a point without one is
// written without.
TEST_F(AsiFormatTest, AGivenVelocityIsWrittenAsGivenAndAPointWithoutOneWithout)
{
  const uint64_t id = platform();
  struct Case
  {
    DOVeri::PIPoint velocity;
    std::vector<std::string> written;  ///< the fields after the orientation
  };
  const Case cases[] = {
    {{0.0, 0.0, 0.0}, {"0.", "0.", "0."}},
    {{0.00005, 0.0, -0.00002}, {"0.00005", "0.", "-0.00002"}},
    {{250.0, -3.5, 0.125}, {"250.", "-3.5", "0.125"}},
    {DOVeri::PI_INVALID_POINT, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.velocity.x);
    EXPECT_EQ(c.written, velocityFieldsWritten(id, c.velocity));
  }
}

// A position is written to the micrometre near the earth and to fourteen significant digits of its distance (of the
// altitude in LLA) from 1e8 m on, where a double holds few digits below the metre and its conversion into the export's
// system and back moves them: written all, they would read back as other digits. A flat-earth frame keeps the
// micrometre.
TEST_F(AsiFormatTest, APositionFarOutIsWrittenToFourteenSignificantDigitsOfItsDistance)
{
  const uint64_t id = platform();
  const DOVeri::PIPoint none = DOVeri::PI_INVALID_POINT;
  struct Case
  {
    DOVeri::PICoordSystem_t system;
    DOVeri::PIPoint position;
    std::vector<std::string> written;  ///< the position's fields
  };
  const Case cases[] = {
    {DOVeri::PI_COORDSYS_ECEF, {6378137.1234567, -0.0000004, 0.5}, {"6378137.123457", "0.", "0.5"}},
    {DOVeri::PI_COORDSYS_ECEF, {99999999.1234567, 0.0, 0.0}, {"99999999.123457", "0.", "0."}},
    {DOVeri::PI_COORDSYS_ECEF, {123456789012.2512345, 0.0, -3.5}, {"123456789012.25", "0.", "-3.5"}},
    {DOVeri::PI_COORDSYS_LLA, {0.0, 0.0, 100000000000.2512345}, {"0.", "0.", "100000000000.25"}},
    // A flat-earth frame keeps the micrometre: its north and east carry a far point's place magnified.
    {DOVeri::PI_COORDSYS_NED, {123456789012.265625, 0.0, -3.5}, {"123456789012.265625", "0.", "-3.5"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.position.x + c.position.z);
    options_.setCoordinateSystem(c.system);
    // With angles of its own the point is written in its system as given, without a conversion to draw them.
    const DOVeri::PIPlatformPoint point(1.0, c.position, DOVeri::PIPoint(0.0, 0.0, 0.0), none, none,
                                        DOVeri::PICoordReferenceFrame(c.system));
    const std::vector<std::string> lines = linesOf([&](AsiFormat& format) { format.writePlatformPoint(id, point); });
    ASSERT_EQ(1u, lines.size());
    // Keyword, id and time, then the position and the angles.
    std::vector<std::string> values = fields(lines[0]);
    ASSERT_EQ(9u, values.size()) << lines[0];
    values.erase(values.begin(), values.begin() + 3);
    values.resize(3);
    EXPECT_EQ(c.written, values) << lines[0];
  }
}

// A velocity is written to six significant digits of its speed, also from a million metres a second on, where the
// store's single precision holds seven digits of the largest component and no more: its other digits would read
// back through the rotation into another system as other digits, so that an export read back exported others.
TEST_F(AsiFormatTest, AVelocityIsWrittenToSixSignificantDigitsOfItsSpeedAtEverySpeed)
{
  const uint64_t id = platform();
  struct Case
  {
    DOVeri::PIPoint velocity;
    std::vector<std::string> written;  ///< the fields after the orientation
  };
  const Case cases[] = {
    {{123.4567, -0.0004, 2.5}, {"123.457", "0.", "2.5"}},
    {{999999.4, 0.0, 0.0}, {"999999.", "0.", "0."}},
    {{1234567.0, 0.0, -45.0}, {"1234570.", "0.", "-50."}},
    {{-8584855814144.0, 1214649.0, -7674961.0}, {"-8584860000000.", "0.", "-10000000."}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.velocity.x);
    EXPECT_EQ(c.written, velocityFieldsWritten(id, c.velocity));
  }
}

// The reader takes the azimuth of a beam, a gate, a laser and a line of bearing into [0, 360): each is written as
// it reads back, one that a window interpolates across north too, and one a hair below a whole turn, whose
// degrees would be written as 360, as 0.
TEST_F(AsiFormatTest, AnAzimuthIsWrittenInTheRangeTheReaderGivesIt)
{
  const struct
  {
    double azimuth;
    std::string written;
  } cases[] = {{-94.5 * kelCore::DEG2RAD, "265.5"}, {-180.0 * kelCore::DEG2RAD, "180."}, {90.0 * kelCore::DEG2RAD, "90."},
    {540.0 * kelCore::DEG2RAD, "180."}, {0.0, "0."}, {2.0 * M_PI - 1e-12, "0."}, {2.0 * M_PI - 1e-9, "359.99999994"}};
  const struct
  {
    std::string keyword;
    std::function<void(AsiFormat&, double)> write;
  } kinds[] = {
    {"LaserOri", [](AsiFormat& format, double azimuth) {
       format.writeLaserData(3, DOVeri::PILaserPoint(1.0, azimuth, -0.25, -0.5));
     }},
    {"BeamDataRAE", [](AsiFormat& format, double azimuth) {
       auto point = pointedAt<DOVeri::PIBeamPoint>(azimuth);
       point.length = 1000.0;
       format.writeBeamData(4, point);
     }},
    {"GateDataRAE", [](AsiFormat& format, double azimuth) {
       auto point = pointedAt<DOVeri::PIGatePoint>(azimuth);
       point.width = point.height = 0.1;
       point.minRange = 10.0;
       point.maxRange = 20.0;
       point.centroid = 15.0;
       format.writeGateData(5, point, 0.2, 0.3);
     }},
    {"LOBData", [](AsiFormat& format, double azimuth) {
       auto point = pointedAt<DOVeri::PILobPoint>(azimuth);
       point.range = 5000.0;
       format.writeLobData(6, point);
     }},
  };
  for (const auto& kind : kinds)
    for (const auto& c : cases)
    {
      SCOPED_TRACE(kind.keyword + " " + std::to_string(c.azimuth));
      const std::vector<std::string> lines = linesOf([&](AsiFormat& format) { kind.write(format, c.azimuth); });
      ASSERT_EQ(1u, lines.size());
      const std::vector<std::string> values = fields(lines[0]);
      ASSERT_GE(values.size(), 5u) << lines[0];
      EXPECT_EQ(kind.keyword, values[0]);
      EXPECT_EQ(c.written, values[3]);
      EXPECT_EQ("-14.32394488", values[4]);
    }
}

TEST_F(AsiFormatTest, DataLinesConvertColoursGateSizesAndStates)
{
  const std::vector<std::string> lines = linesOf([](AsiFormat& format) {
    format.writeColor(DOVeri::PI_OBJECT_BEAM, 5, 1.0, 0x11223344);
    format.writeColor(DOVeri::PI_OBJECT_PLATFORM, 5, 1.0, 0x11223344);
    format.writeColor(DOVeri::PI_OBJECT_PROJECTOR, 5, 1.0, 0x11223344);
    format.writeState(DOVeri::PI_OBJECT_CUSTOM_RENDERING, 5, 1.0, true);
    format.writeState(DOVeri::PI_OBJECT_PROJECTOR, 6, 2.0, true);
    format.writeProjectorOnOff(6, 2.0, true);
    DOVeri::PIGatePoint gate;
    gate.time = 3.0;
    gate.azimuth = gate.elevation = 0.0;
    gate.width = 0.2 + 0.0000005;
    gate.height = 0.5;
    gate.minRange = 10.0;
    gate.maxRange = 20.0;
    gate.centroid = 15.0;
    format.writeGateData(7, gate, 0.2, 0.3);
  });
  EXPECT_EQ((std::vector<std::string>{"BeamColorCmd", "ProjectorOn", "ProjectorOn", "GateDataRAE"}), keywords(lines));
  const std::vector<std::string> colour = withKeyword(lines, "BeamColorCmd");
  ASSERT_EQ(1u, colour.size());
  EXPECT_EQ("0x44332211", fields(colour[0]).back());
  const std::vector<std::string> projector = withKeyword(lines, "ProjectorOn");
  ASSERT_EQ(2u, projector.size());
  EXPECT_EQ(projector[0], projector[1]);
  const std::vector<std::string> gate = fields(withKeyword(lines, "GateDataRAE").at(0));
  ASSERT_EQ(10u, gate.size());
  // As wide as its beam: "-1"; a height of its own stays.
  EXPECT_EQ("-1", gate[5]);
  EXPECT_EQ("28.64788976", gate[6]);
}

TEST_F(AsiFormatTest, ATableDeclaresItsColumnsAndWritesNullForAMissingCell)
{
  const uint64_t id = platform();
  const std::vector<std::string> names = {"Latitude", "Speed", "Note"};
  const std::vector<UTILS::VariableType_t> types = {UTILS::VT_FLOAT64, UTILS::VT_FLOAT64, UTILS::VT_STRING};
  DataTableId_t table = 0;
  ASSERT_EQ(1, DOVeri::addDataTable(id, "default", &names, &types, &table));
  std::vector<DataColumnId_t> hostColumns;
  ASSERT_EQ(0, DOVeri::getDataTableColumns(table, &hostColumns));
  ASSERT_EQ(3u, hostColumns.size());

  std::vector<uint64_t> columnIds = {99};
  const std::vector<std::string> lines = linesOf([&](AsiFormat& format) {
    // Outside the plotting program every column of a "default" table is declared.
    format.writeTableInitialization(id, static_cast<uint64_t>(table), 3, "motion", columnIds);
    DataTableRowT row;
    row.time = 4.0;
    row.addCell(static_cast<uint64_t>(hostColumns[0]), new DataTableCellTyped<double>(1.5));
    row.addCell(static_cast<uint64_t>(hostColumns[2]), new DataTableCellTyped<std::string>(" "));
    format.writeTableData(3, columnIds, row);
  });
  EXPECT_EQ((std::vector<uint64_t>(hostColumns.begin(), hostColumns.end())), columnIds);
  const std::vector<std::string> declared = withKeyword(lines, "DataTable");
  ASSERT_EQ(1u, declared.size());
  EXPECT_EQ("\"motion\"", fields(declared[0]).at(3));
  const std::vector<std::string> row = withKeyword(lines, "DataTableRow");
  ASSERT_EQ(1u, row.size());
  const std::vector<std::string> cells = fields(row[0]);
  ASSERT_EQ(6u, cells.size()) << row[0];
  // The text cell holding a blank is quoted.
  EXPECT_EQ((std::vector<std::string>{"NULL", "\" \""}), std::vector<std::string>(cells.begin() + 4, cells.end()));
}

TEST_F(AsiFormatTest, WritesWithoutAnOpenFileWriteNothing)
{
  AsiFormat format(options_, FileWriterLib::AsiOutputFile::Writing::SAVE);
  const uint64_t id = platform();
  format.writeScenarioHeader(24);
  format.writePlatformHeader(id, DOVeri::PICoordReferenceFrame());
  format.writePlatformPoint(id, DOVeri::PIPlatformPoint(0.0, {0.0, 0.0, 0.0}));
  format.writeBeamData(5, DOVeri::PIBeamPoint(0.0, 0.0, 0.0, 1.0));
  EXPECT_EQ(-1, format.addComment("# x\n"));
  EXPECT_EQ(-1, format.closeFile(0.0));
  EXPECT_TRUE(fileLines().empty());
}

// The scenario names the host's rule file while that one file holds the host's rules. When no single file holds
// them (the host names none), the rules are saved beside the output and named, unless new files are asked for.
TEST_F(AsiFormatTest, TheRuleFileLineNamesAFileThatHoldsEveryRuleOfTheHost)
{
  const std::string companion = scratch_.file("out.rul");
  const struct
  {
    bool saveExternal;
    bool createNew;
    std::string hostFile;
    int saveResult;
    std::vector<std::string> saved;
    std::string named;
  } cases[] = {
    {false, false, "/rules/one.rul", 0, {}, "/rules/one.rul"},
    {false, false, "", 0, {companion}, companion},
    {false, false, "", -1, {companion}, ""},
    {false, true, "", 0, {}, ""},
    {true, false, "/rules/one.rul", 0, {"/rules/one.rul"}, "/rules/one.rul"},
    {true, true, "/rules/one.rul", 0, {companion}, companion},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE("save external " + std::to_string(c.saveExternal) + " create new " + std::to_string(c.createNew) +
      " host file \"" + c.hostFile + "\" save result " + std::to_string(c.saveResult));
    options_.setSaveExternalFiles(c.saveExternal);
    options_.setCreateNewFiles(c.createNew);
    files_->ruleFile = c.hostFile;
    files_->ruleSaveResult = c.saveResult;
    files_->savedRuleFiles.clear();
    AsiFormat format(options_, FileWriterLib::AsiOutputFile::Writing::SAVE);
    ASSERT_EQ(0, format.openFile(options_.fileName(), 0.0));
    format.writeScenarioHeader(21);
    ASSERT_EQ(0, format.closeFile(0.0));
    EXPECT_EQ(c.saved, files_->savedRuleFiles);
    const std::vector<std::string> line =
      c.named.empty() ? std::vector<std::string>() : std::vector<std::string>{"RuleFile \"" + c.named + "\""};
    EXPECT_EQ(line, withKeyword(fileLines(), "RuleFile"));
    EXPECT_EQ(c.named, format.ruleFilename());
  }
}

TEST_F(AsiFormatTest, TheRuleFileLineTakesThePathFormOfTheOptions)
{
  const std::string cwd = std::filesystem::current_path().string();
  ASSERT_NE(std::filesystem::path(cwd), std::filesystem::path(scratch_.path()));
  const auto fromOutput = [this](const std::string& name) {
    return std::filesystem::path(name).lexically_relative(scratch_.path()).generic_string();
  };
  const struct
  {
    PIORVANE::PIFilenameType_t form;
    std::string hostFile;
    std::string named;
  } cases[] = {
    // A name given relative to the working directory, as on the command line.
    {PIORVANE::PI_FILENAME_ABSOLUTE, "rules/coast.rul", cwd + "/rules/coast.rul"},
    {PIORVANE::PI_FILENAME_ABSOLUTE, "/rules/coast.rul", "/rules/coast.rul"},
    {PIORVANE::PI_FILENAME_STRIPPED, "rules/coast.rul", "coast.rul"},
    {PIORVANE::PI_FILENAME_UNCHANGED, "rules/coast.rul", "rules/coast.rul"},
    // Relative to the exported file's directory, which is not the working directory: the name given relative to the
    // working directory, and an absolute one.
    {PIORVANE::PI_FILENAME_RELATIVE, "rules/coast.rul", fromOutput(cwd + "/rules/coast.rul")},
    {PIORVANE::PI_FILENAME_RELATIVE, "/rules/coast.rul", fromOutput("/rules/coast.rul")},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.hostFile + " in form " + std::to_string(c.form));
    options_.setFilePath(c.form);
    files_->ruleFile = c.hostFile;
    AsiFormat format(options_, FileWriterLib::AsiOutputFile::Writing::SAVE);
    ASSERT_EQ(0, format.openFile(options_.fileName(), 0.0));
    format.writeScenarioHeader(21);
    ASSERT_EQ(0, format.closeFile(0.0));
    EXPECT_EQ(std::vector<std::string>{"RuleFile \"" + c.named + "\""}, withKeyword(fileLines(), "RuleFile"));
  }
}

// The reader takes the File line's one path whole, also one with a blank or a "#" in it.
TEST_F(AsiFormatTest, TheRangeToolFileLineReadsBackAsItsPath)
{
  const auto files = std::make_shared<RangeToolFilesHost>();
  context.setPiOrvane(files);
  std::filesystem::create_directory(scratch_.file("range tools"));
  for (const char* name : {"ranges.xml", "range tools/ranges.xml", "range tools/#2.xml"})
  {
    SCOPED_TRACE(name);
    const std::string rangeFile = scratch_.file(name);
    files->fileMetadata[PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG] = {0, {{"Count", "1"}, {"Filename", rangeFile}}};
    const std::vector<std::string> lines = withKeyword(linesOf([](AsiFormat&) {}), "File");
    ASSERT_EQ(1u, lines.size());
    std::vector<std::string> tokens;
    kelCore::tokenizeLine(lines[0], tokens);
    EXPECT_EQ((std::vector<std::string>{"File", rangeFile}), tokens);
  }
}

TEST_F(AsiFormatTest, TheRangeToolFileIsNamedOnlyOnceItIsWrittenWhole)
{
  const auto files = std::make_shared<RangeToolFilesHost>();
  context.setPiOrvane(files);
  kelTest::NoticeRecorder notices{context};
  const std::string rangeFile = scratch_.file("ranges.xml");
  files->fileMetadata[PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG] = {0, {{"Count", "2"}, {"Filename", rangeFile}}};
  options_.setSaveExternalFiles(true);
  options_.setCreateNewFiles(false);
  const auto rangeFileText = [&] {
    std::ifstream in(rangeFile);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };

  files->rangeConfiguration = "<Ranges count=\"2\"/>";
  EXPECT_EQ(std::vector<std::string>{"File \"" + rangeFile + "\""}, withKeyword(linesOf([](AsiFormat&) {}), "File"));
  EXPECT_EQ(files->rangeConfiguration, rangeFileText());
  EXPECT_EQ(std::vector<kelTest::Notice>(), notices.take());

  // A configuration larger than the disk takes: the file keeps what it held and the scenario does not name it.
  files->rangeConfiguration = std::string(256 * 1024, 'r');
  {
    const kelTest::ScopedFileSizeLimit limit(64 * 1024);
    EXPECT_EQ(std::vector<std::string>(), withKeyword(linesOf([](AsiFormat&) {}), "File"));
  }
  EXPECT_EQ("<Ranges count=\"2\"/>", rangeFileText().substr(0, 80));
  const std::vector<kelTest::Notice> failed = notices.take();
  ASSERT_EQ(1u, failed.size());
  EXPECT_EQ(ZADezuri::NOTIFY_WARN, failed[0].first);
  EXPECT_EQ(0u, failed[0].second.find("ASI output: the range tool file is not saved and the scenario does not name "
                                      "it: ")) << failed[0].second;
  EXPECT_NE(std::string::npos, failed[0].second.find(rangeFile)) << failed[0].second;
}

// A live log is told of each point the host stores, as its feed handed it over, and asks the store nothing for a time
// whose last point stored came with angles of its own. In a fresh home (Generate Orientation on), a platform moving
// east at 10 m/s with its velocity gives a heading of 200 degrees at some fixes only, where the host works out the
// others' along the track. A log told of the stored points writes, byte for byte, what a log that asks the store at
// every fix writes: where a fix without angles comes at the time of one with angles before that one is written, where
// fixes with angles are followed by fixes without, where fixes are written only after later ones are stored, where a
// fix comes late, and where the host drops the platform's points and stores one it does not tell of.
TEST_F(AsiFormatTest, ALiveLogToldOfTheStoredPointsWritesWhatALogAskingTheStoreAtEveryFixWrites)
{
  kelTest::DataSettings freshHome(true);
  api.setSettings(&freshHome);
  /// A fix at a second, with the heading or without; the host stores it and the log is told, or not, of it, or the log
  /// writes it; or the host drops the platform's points.
  enum Action
  {
    STORE,
    STORE_UNTOLD,
    WRITE,
    DROP
  };
  struct Step
  {
    Action action;
    double time;
    bool heading;
  };
  const struct
  {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
    {"a fix without angles at the time of one with angles not yet written",
      {{STORE, 10, true}, {STORE, 10, false}, {WRITE, 10, true}, {WRITE, 10, false}, {STORE, 20, true},
        {WRITE, 20, true}}},
    {"a fix without angles at the time of one with angles written",
      {{STORE, 10, true}, {WRITE, 10, true}, {STORE, 10, false}, {WRITE, 10, false}, {STORE, 20, true},
        {WRITE, 20, true}}},
    {"fixes with angles, then without",
      {{STORE, 10, true}, {WRITE, 10, true}, {STORE, 20, true}, {WRITE, 20, true}, {STORE, 30, false},
        {WRITE, 30, false}, {STORE, 40, false}, {WRITE, 40, false}}},
    {"fixes written after later ones are stored",
      {{STORE, 10, true}, {STORE, 20, false}, {STORE, 30, true}, {WRITE, 10, true}, {WRITE, 20, false},
        {WRITE, 30, true}, {STORE, 40, false}, {WRITE, 40, false}}},
    {"a late fix",
      {{STORE, 10, false}, {WRITE, 10, false}, {STORE, 30, true}, {WRITE, 30, true}, {STORE, 15, false},
        {WRITE, 15, false}, {STORE, 40, true}, {WRITE, 40, true}}},
    {"points dropped and one stored untold",
      {{STORE, 10, true}, {WRITE, 10, true}, {DROP, 0, false}, {STORE_UNTOLD, 10, false}, {WRITE, 10, false},
        {STORE, 30, true}, {WRITE, 30, true}}},
  };
  const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
  // The track zigzags, 10 s east and 10 s north, turning at each fix 10 s apart; 5 s north of its fix at 10 s is one.
  const auto fix = [&lla](double time, bool heading) {
    const double latitude = 0.75;
    const double leg = std::floor(time / 20.0);
    const double east = 100.0 * leg + std::min(10.0 * (time - 20.0 * leg), 100.0);
    const double north = 100.0 * leg + std::max(10.0 * (time - 20.0 * leg) - 100.0, 0.0);
    const bool eastward = time - 20.0 * leg < 10.0;
    return DOVeri::PIPlatformPoint(time,
      DOVeri::PIPoint(latitude + north / 6378137.0, 0.1 + east / (6378137.0 * std::cos(latitude)), 0.0),
      heading ? DOVeri::PIPoint(200.0 * kelCore::DEG2RAD, 0.0, 0.0) : DOVeri::PI_INVALID_POINT,
      eastward ? DOVeri::PIPoint(10.0, 0.0, 0.0) : DOVeri::PIPoint(0.0, 10.0, 0.0), DOVeri::PI_INVALID_POINT, lla);
  };
  const auto contentOf = [](const std::string& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  for (const auto& row : cases)
  {
    const DOVeri::PIPlatformHeader header(row.what, 0, "ship.ive");
    const DOVeri::PIPlatformPoint first = fix(0.0, false);
    const uint64_t id = DOVeri::createPlatform(&header, &first);
    FileWriterPreferences askingOptions;
    askingOptions.setFileName(scratch_.file("asking.asi"));
    options_.setFileName(scratch_.file("told.asi"));
    AsiFormat told(options_, FileWriterLib::AsiOutputFile::Writing::LIVE_LOG);
    AsiFormat asking(askingOptions, FileWriterLib::AsiOutputFile::Writing::LIVE_LOG);
    told.noteStoredPlatformPoint(id, first);
    for (AsiFormat* format : {&told, &asking})
    {
      ASSERT_EQ(0, format->openFile(format == &told ? options_.fileName() : askingOptions.fileName(), 0.0));
      format->writePlatformHeader(id, lla);
      format->writePlatformPoint(id, first);
    }
    for (const Step& step : row.steps)
    {
      const DOVeri::PIPlatformPoint point = fix(step.time, step.heading);
      if (step.action == STORE || step.action == STORE_UNTOLD)
      {
        ASSERT_EQ(0, DOVeri::addDataPoint(id, &point)) << row.what;
      }
      if (step.action == STORE)
        told.noteStoredPlatformPoint(id, point);
      if (step.action == DROP)
      {
        ASSERT_EQ(0, DOVeri::flushEntityData(id)) << row.what;
        told.noteDroppedPlatformPoints(id);
      }
      if (step.action == WRITE)
      {
        told.writePlatformPoint(id, point);
        asking.writePlatformPoint(id, point);
      }
    }
    ASSERT_EQ(0, told.closeFile(50.0));
    ASSERT_EQ(0, asking.closeFile(50.0));
    EXPECT_EQ(contentOf(askingOptions.fileName()), contentOf(options_.fileName())) << row.what;
  }
}

}
