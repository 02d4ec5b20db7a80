/*
 * Feeds hand-made token lists to the scenario handlers for data tables, projectors, generic data
 * and lasers, with no scenario file being read. The creating line for a table, projector or laser
 * puts the new object in a map passed in by the test, and later lines find it there by the ID in
 * their second token, so creation has to run first. The line number argument comes back in the
 * messages. Tests of refused lines walk a table of token lists and compare both the returned code
 * and the captured text, emptying the capture after each line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>
#include "core/time/Angle.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableRow.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/stores/Laser.h"
#include "plugins/filereader/scenario/Projector.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "testing/StreamCapture.h"

namespace
{

using Tokens = std::vector<std::string>;

// Gives each test a scenario that already has platform 1, named Ship1, so that lines with host ID
// 1 find a host and lines with host ID 2 or 9 do not.
class ScenarioUDLoadDataKeywordsTest : public ::testing::Test
{
protected:
  // The platform has to be created before it is named, because a name line looks its platform up
  // by ID.
  ScenarioUDLoadDataKeywordsTest()
  {
    scenario.asiPlatformID_({"PlatformID", "1"}, 1);
    scenario.asiPlatformOther_({"PlatformName", "1", "Ship1"}, 1);
  }

  // Declared ahead of the scenario, so it is constructed first and destroyed last.
  ErrorStreamCapture errors;
  ScenarioUD scenario;
  // Keyed by the table ID in the file. The creating line fills it, and the unit and row lines look
  // their table up here. The fixture itself deletes none of the pointers.
  std::map<int64_t, DataTable*> tables;
  // Plays the same part for projectors: the key is the projector ID, not the ID of the host
  // platform.
  std::map<uint64_t, Projector*> projectors;
};

// Follows one table through its three kinds of line: columns, then units, then a row, each finding
// the table by ID 7.
TEST_F(ScenarioUDLoadDataKeywordsTest, ATableTakesItsColumnsUnitsAndRows)
{
  ASSERT_EQ(UD_NO_ERROR,
    scenario.asiDataTable_({"DataTable", "1", "7", "Speeds", "Speed", "FLOAT64", "Name", "Word"}, 3, tables));
  // An unknown type word does not fail the line; the column falls back to STRING. Taking the text
  // here also empties the capture, so the check at the end sees what the later lines wrote and
  // nothing older.
  EXPECT_EQ("Column type \"Word\" not recognized, changing to STRING, line #3\n", errors.take());
  DataTable* table = tables.at(7);
  std::vector<UTILS::VariableType_t> types;
  table->getColumnStorageTypes(types);
  EXPECT_EQ((std::vector<UTILS::VariableType_t>{UTILS::VT_FLOAT64, UTILS::VT_STRING}), types);
  EXPECT_EQ(UD_NO_ERROR, scenario.asiDataTable_({"DataTableUnits", "7", "unknown", ""}, 4, tables));
  // After the table ID come the row's time and then one value per column: time 10, 12.5 for Speed,
  // and NULL for Name.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiDataTable_({"DataTableRow", "7", "10", "12.5", "NULL"}, 5, tables));
  DataTableRowT row;
  // getRow and getCell return 0 on success, hence the comparisons with 0 and, for a missing cell,
  // with anything else.
  ASSERT_EQ(0, table->getRow(10.0, row));
  double speed = 0.0;
  EXPECT_EQ(0, row.getCell(0, speed));
  EXPECT_DOUBLE_EQ(12.5, speed);
  std::string name;
  // NULL leaves the cell out of the row, so reading column 1 fails instead of giving the word
  // back.
  EXPECT_NE(0, row.getCell(1, name));
  EXPECT_EQ("", errors.text());
}

// The table has one column and the row brings two values. The line still succeeds: 12 goes into
// column 0, and 13, which has no column, leads to a report.
TEST_F(ScenarioUDLoadDataKeywordsTest, AValueBeyondTheColumnsIsReportedAndTheRowKeepsTheRest)
{
  // Host ID 0 is accepted for a table although there is no platform 0.
  ASSERT_EQ(UD_NO_ERROR, scenario.asiDataTable_({"DataTable", "0", "7", "Own", "A", "INT32"}, 1, tables));
  kelTest::StreamCapture standardError;
  EXPECT_EQ(UD_NO_ERROR, scenario.asiDataTable_({"DataTableRow", "7", "4", "12", "13"}, 2, tables));
  // The storage type message is looked for in this second capture, while the other one must hold
  // exactly the parse message, which names the table ID and not the column.
  EXPECT_NE(std::string::npos, standardError.text().find("ERROR:  unhandled storage type.\n"));
  EXPECT_EQ("unable to parse data table cell value id = 7, line #2\n", errors.text());
  DataTableRowT row;
  ASSERT_EQ(0, tables.at(7)->getRow(4.0, row));
  int value = 0;
  EXPECT_EQ(0, row.getCell(0, value));
  EXPECT_EQ(12, value);
}

// Table 7 exists beforehand so that one case can collide with it; every refused line must leave
// the map as it was.
TEST_F(ScenarioUDLoadDataKeywordsTest, RefusedTableLinesCreateNothing)
{
  ASSERT_EQ(UD_NO_ERROR, scenario.asiDataTable_({"DataTable", "0", "7", "Own", "A", "INT32"}, 1, tables));
  errors.take();
  struct Case
  {
    Tokens tokens;
    ErrorCodesUD result;
    // Null means that the text is not compared for this case, just the returned code.
    const char* message;
  };
  // BLOB is a known type that such files may not use, so it is refused, unlike an unknown word,
  // which becomes STRING. The DataTableRow case also relies on the earlier refused lines for table
  // 8 having created nothing.
  const Case cases[] = {
    {{"DataTable", "9", "8", "T", "A", "INT32"}, UD_DATA_TABLE_ERROR, ""},
    {{"DataTable", "1", "x8", "T", "A", "INT32"}, UD_DATA_TABLE_ERROR,
      "Invalid data table id = x8, id must be > 0, line #6\n"},
    {{"DataTable", "1", "7", "T", "A", "INT32"}, UD_DATA_TABLE_ERROR, "A table already exists with id = 7, line #6\n"},
    {{"DataTable", "1", "8", "T", "A", "BLOB"}, UD_DATA_TABLE_ERROR,
      "Column type of BLOB not support via an ASI file, line #6\n"},
    {{"DataTableRow", "8", "1", "2"}, UD_DATA_TABLE_ERROR, "Unable to find table with id = 8, line #6\n"},
    {{"DataTableUnits", "y"}, UD_BAD_TOKEN_COUNT, nullptr},
    {{"DataTableColumns", "7", "a"}, UD_DATA_TABLE_ERROR, "Unrecognized keyword, line #6\n"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.result, scenario.asiDataTable_(c.tokens, 6, tables)) << c.tokens[0] << " " << c.tokens[2];
    // Taken even when there is no message to compare, or the text would turn up in the next case.
    const std::string written = errors.take();
    if (c.message)
    {
      EXPECT_EQ(c.message, written);
    }
  }
  EXPECT_EQ(1u, tables.size());
}

// The projector keeps its own name, Lamp, but its selectable name is that of its host platform.
TEST_F(ScenarioUDLoadDataKeywordsTest, AProjectorIsNamedAfterItsHostAndTakesItsData)
{
  ASSERT_EQ(UD_NO_ERROR, scenario.asiProjector_({"Projector", "1", "4", "Lamp"}, 2, projectors));
  Projector* projector = projectors.at(4);
  EXPECT_EQ("Lamp", projector->getProjectorName());
  EXPECT_EQ("Ship1", projector->getSelectableName());
  EXPECT_EQ(UD_NO_ERROR, scenario.asiProjector_({"ProjectorFOV", "4", "5", "30"}, 3, projectors));
  EXPECT_EQ(UD_NO_ERROR, scenario.asiProjector_({"ProjectorOn", "4", "5", "1"}, 4, projectors));
  scenario.setFilename("/scen/dir/run.asi");
  // Backslashes become forward slashes, and the name stays relative although the scenario's file
  // name is set.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiProjector_({"ProjectorRasterFile", "4", "a\\b.png"}, 5, projectors));
  EXPECT_EQ("a/b.png", projector->getRasterFileName());
  EXPECT_EQ("", errors.text());
}

// Projector 4 exists beforehand, so the data lines addressed to it can fail on their values alone.
TEST_F(ScenarioUDLoadDataKeywordsTest, RefusedProjectorLinesSayWhy)
{
  ASSERT_EQ(UD_NO_ERROR, scenario.asiProjector_({"Projector", "1", "4", "Lamp"}, 2, projectors));
  struct Case
  {
    Tokens tokens;
    ErrorCodesUD result;
    const char* message;
  };
  // Host or projector IDs that are not positive numbers give the illegal ID code, with x treated
  // like 0. An unknown host, a duplicate, a bad value or an unknown keyword gives the projector
  // error instead.
  const Case cases[] = {
    {{"Projector", "0", "5", "P"}, UD_ILLEGAL_ID_ON_LOAD, "Platform host ID must be > 0.  Line#: 8\n"},
    {{"Projector", "2", "5", "P"}, UD_PROJECTOR_ERROR, ""},
    {{"Projector", "1", "x", "P"}, UD_ILLEGAL_ID_ON_LOAD, "Projector ID must be > 0.  Line#: 8\n"},
    {{"Projector", "1", "4", "P"}, UD_PROJECTOR_ERROR, "A projector already exists with id = 4, line #8\n"},
    {{"ProjectorFOV", "5", "1", "2"}, UD_PROJECTOR_ERROR, "Unable to find projector with id = 5, line #8\n"},
    {{"ProjectorFOV", "4", "1", "wide"}, UD_PROJECTOR_ERROR, "Invalid FOV value for projector with id = 4, line #8\n"},
    {{"ProjectorOn", "4", "1", "yes"}, UD_PROJECTOR_ERROR,
      "Invalid on/off value for projector with id = 4, line #8\n"},
    {{"ProjectorInterpolateFOV", "4", "x"}, UD_PROJECTOR_ERROR,
      "Invalid interpolate value for projector with id = 4, line #8\n"},
    {{"ProjectorLength", "4", "1"}, UD_PROJECTOR_ERROR, "Unrecognized keyword, line #8\n"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.result, scenario.asiProjector_(c.tokens, 8, projectors)) << c.message;
    EXPECT_EQ(c.message, errors.take());
  }
  EXPECT_EQ(1u, projectors.size());
}

// Sends three generic data lines, two for platform 1 and one whose ID is no number, at a file
// version that no longer uses reference IDs.
TEST_F(ScenarioUDLoadDataKeywordsTest, GenericDataGoesToItsEntityOrTheScenario)
{
  scenario.version = 24.0;
  EXPECT_EQ(UD_NO_ERROR, scenario.asiGenericData_({"GenericData", "1", "Key", "Value", "5"}, 2));
  // Repeating a line succeeds here but adds no second time, so the size below stays 1. The older
  // handler answers a repeat with UD_GENERIC_DATA_EXISTS.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiGenericData_({"GenericData", "1", "Key", "Value", "5"}, 3));
  // An ID that is no number counts as 0, which stands for the scenario itself, so the data is
  // found under 0 below.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiGenericData_({"GenericData", "x", "Key", "Value", "5"}, 4));
  ASSERT_NE(nullptr, scenario.getGenericData(1));
  EXPECT_EQ(1u, scenario.getGenericData(1)->dataByTime().size());
  ASSERT_NE(nullptr, scenario.getGenericData(0));
  // The same kind of line is accepted at version 6; at version 24 the handler refuses the keyword.
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, scenario.asiGenericDataLegacy_({"GenericObjRefID", "3", "1"}, 5));
}

// In these files data lines name a reference ID, which an earlier line has tied to an entity. Here
// 30 stands for platform 1.
TEST_F(ScenarioUDLoadDataKeywordsTest, OlderFilesReferToEntitiesThroughReferenceIds)
{
  scenario.version = 6.0;
  EXPECT_EQ(UD_NO_ERROR, scenario.asiGenericDataLegacy_({"GenericObjID", "anything"}, 2));
  // Has to precede the data lines, which carry 30 and rely on this entry to reach platform 1.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiGenericDataLegacy_({"GenericObjRefID", "30", "1"}, 3));
  EXPECT_EQ(1u, scenario.legacyGenericDataIds.at(30));
  EXPECT_EQ(UD_NO_ERROR, scenario.asiGenericDataLegacy_({"GenericData", "30", "Key", "Value", "5"}, 4));
  EXPECT_EQ(UD_NO_ERROR, scenario.asiGenericDataLegacy_({"EventData", "30", "Launch", "6"}, 5));
  // GenericData at time 5 and EventData at time 6 share one store, which makes two times.
  EXPECT_EQ(2u, scenario.getGenericData(1)->dataByTime().size());
  EXPECT_EQ(UD_GENERIC_DATA_EXISTS, scenario.asiGenericDataLegacy_({"GenericData", "30", "Key", "Value", "5"}, 6));
  EXPECT_EQ(UD_BAD_TOKEN_COUNT, scenario.asiGenericDataLegacy_({"EventObjRefID", "30"}, 7));
  // The token count is checked before the keyword: alone, GenericStuff has too few tokens, and
  // with one more it is an unknown keyword.
  EXPECT_EQ(UD_BAD_TOKEN_COUNT, scenario.asiGenericDataLegacy_({"GenericStuff"}, 8));
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, scenario.asiGenericDataLegacy_({"GenericStuff", "1"}, 9));
}

TEST_F(ScenarioUDLoadDataKeywordsTest, ALaserJoinsItsPlatformAndTakesItsData)
{
  std::map<uint64_t, Laser*> lasers;
  ASSERT_EQ(UD_NO_ERROR, scenario.asiLaser_({"Laser", "1", "6", "Pointer"}, 2, lasers));
  Laser* laser = lasers.at(6);
  EXPECT_EQ("Pointer", laser->getLaserName());
  EXPECT_EQ("Ship1", laser->getHostName());
  ASSERT_EQ(1u, scenario.platforms.at(1)->lasers().size());
  // Must be set before the lines are handled, so that 10, 90 and -45 are taken as degrees and come
  // out in radians.
  scenario.dataFormat.degreeAngles = true;
  // The lower-case keyword shows that matching ignores case. Where a line has a time it follows
  // the laser ID, here 5.
  const Tokens lines[] = {{"LaserCoordSystem", "6", "ENU"}, {"LaserRefLLA", "6", "10", "20", "30"},
    {"laserazelbody", "6", "1"}, {"LaserXYZOffset", "6", "5", "1", "2", "3"}, {"LaserMaxRange", "6", "5", "1000"},
    {"LaserWidth", "6", "5", "3.9"}, {"LaserOn", "6", "5", "1"}, {"LaserOri", "6", "5", "90", "0", "-45"}};
  for (const Tokens& line : lines)
    EXPECT_EQ(UD_NO_ERROR, scenario.asiLaser_(line, 3, lasers)) << line[0];
  EXPECT_EQ("", errors.text());
  // The timed getters below answer for the most recent update, so the laser has to be moved to
  // time 5, where the lines put their values.
  laser->update(5.0);
  EXPECT_EQ(UTILS::CS_ENU, laser->getCoordSystem());
  EXPECT_NEAR(10.0 * kelCore::DEG2RAD, laser->getRefLLA()[0], 1e-12);
  EXPECT_DOUBLE_EQ(30.0, laser->getRefLLA()[2]);
  EXPECT_TRUE(laser->getAzElBodyFlag());
  double range = 0.0;
  ASSERT_TRUE(laser->getMaxRangeAtOrBeforeMostRecentUpdate(range));
  EXPECT_DOUBLE_EQ(1000.0, range);
  int32_t width = 0;
  ASSERT_TRUE(laser->getWidthAtOrBeforeMostRecentUpdate(width));
  // The width is an integer, and 3.9 is cut to 3, not rounded to 4.
  EXPECT_EQ(3, width);
  double yaw = 0.0;
  double pitch = 0.0;
  double roll = 0.0;
  ASSERT_TRUE(laser->getOriAtOrBeforeMostRecentUpdate(yaw, pitch, roll));
  EXPECT_NEAR(M_PI / 2.0, yaw, 1e-12);
  EXPECT_NEAR(-M_PI / 4.0, roll, 1e-12);
}

TEST_F(ScenarioUDLoadDataKeywordsTest, RefusedLaserLinesSayWhy)
{
  std::map<uint64_t, Laser*> lasers;
  ASSERT_EQ(UD_NO_ERROR, scenario.asiLaser_({"Laser", "1", "6", "Pointer"}, 2, lasers));
  struct Case
  {
    Tokens tokens;
    ErrorCodesUD result;
    const char* message;
  };
  // Laser ID 1 is refused because platform 1 has it: lasers share their IDs with other entities.
  // The width 1e12 is a valid number but exceeds a 32-bit integer, whose largest value is
  // 2147483647.
  const Case cases[] = {
    {{"Laser", "0", "7", "L"}, UD_ILLEGAL_ID_ON_LOAD, "Platform ID must be > 0.  Line#: 9\n"},
    {{"Laser", "2", "7", "L"}, UD_LASER_ERROR, ""},
    {{"Laser", "1", "x", "L"}, UD_ILLEGAL_ID_ON_LOAD, "Laser ID must be > 0.  Line#: 9\n"},
    {{"Laser", "1", "1", "L"}, UD_LASER_ERROR, "An entity already exists with ID = 1, line #9\n"},
    {{"LaserOn", "7", "1", "1"}, UD_LASER_ERROR, "Unable to find laser with id = 7, line #9\n"},
    {{"LaserOn", "6", "1", "yes"}, UD_LASER_ERROR, "Invalid laser on/off flag with id = 6, line #9\n"},
    {{"LaserMaxRange", "6", "1", "far"}, UD_LASER_ERROR, "Invalid laser max range with id = 6, line #9\n"},
    {{"LaserWidth", "6", "1", "1e12"}, UD_LASER_ERROR, "Invalid laser width with id = 6, line #9\n"},
    {{"LaserRefLLA", "6", "north", "2", "3"}, UD_LASER_ERROR, "Invalid laser reference lla with id = 6, line #9\n"},
    {{"LaserOri", "6", "1", "a", "0", "0"}, UD_LASER_ERROR, "Invalid laser orientation with id = 6, line #9\n"},
    {{"LaserBeam", "6", "1"}, UD_LASER_ERROR, "Unrecognized keyword, line #9\n"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.result, scenario.asiLaser_(c.tokens, 9, lasers)) << c.message;
    EXPECT_EQ(c.message, errors.take());
  }
  EXPECT_EQ(1u, lasers.size());
  // A refused laser must be missing from its host's list as well as from the map.
  EXPECT_EQ(1u, scenario.platforms.at(1)->lasers().size());
}

}
