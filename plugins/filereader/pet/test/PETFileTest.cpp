/*
 * Checks the PET reader end to end: a test writes text to a scratch file, has a `PETFile` read it
 * into a `ScenarioUD`, then compares messages, platforms, states and table rows with worked
 * values. The reader keeps column and platform records between reads while the scenario owns the
 * platforms and tables, so the tests that read more than once depend on which reader meets which
 * scenario. Messages are collected by capturing standard output, the reader's default stream, for
 * the length of a read. One test skips the file and feeds field lists straight to the header and
 * table methods.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <iostream>
#include "core/text/LineReader.h"
#include "core/time/Angle.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "plugins/filereader/pet/PETColumn.h"
#include "plugins/filereader/pet/PETFile.h"
#include "plugins/filereader/pet/PETPlatform.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

namespace
{

// Files give degrees while states and the reference origin hold radians, so expected angles are
// written as degrees times this factor.
constexpr double DEG = kelCore::DEG2RAD;
const std::string VERSION = "STD PET CSV\n";
// Six fields, all of them required, so a data line under this header needs at least six fields,
// and any column appended to it is numbered from 7 in messages.
const std::string HEADER = "Lat,Long,Altitude,DVALTIME,oName,Geometry\n";

// GoogleTest builds a new fixture for each test, so platform ids start again at 1 and the reader
// starts without records. Within one test, repeated calls of `read` share the same reader and
// scenario.
class PETFileTest : public testing::Test
{
protected:
  /// Reads the text as a PET file; what the reader printed goes to `output`.
  bool read(const std::string& contents, double timeOffset = 0.0, bool keepOrigin = false, bool loadExtraColumns = true)
  {
    path = scratch.write("tracks.pet", contents);
    // The capture has to stand before the parse starts, and its text is taken while it is still in
    // place.
    kelTest::StreamCapture capture(std::cout);
    const bool result = reader.ParsePETFile(path, &scenario, timeOffset, keepOrigin, loadExtraColumns);
    output = capture.text();
    return result;
  }

  const std::map<double, std::unique_ptr<MotionStateUD>>& states(uint64_t id) const
  {
    // Assumes that the platform exists and moves by `LinearPlatMotionUD`; an unknown id or another
    // motion type would dereference null. Tests therefore assert the platform count first where
    // the count is in question. The reference points into the scenario and must not be used after
    // the scenario is replaced.
    return dynamic_cast<const LinearPlatMotionUD*>(scenario.findPlatform(id)->motion())->states();
  }

  /// Reads the text as a PET file with `with` into `into`, keeping the origin.
  bool readWith(PETFile& with, ScenarioUD& into, const std::string& name, const std::string& contents)
  {
    // Sets the fixture's `path` but leaves `output` alone: the captured text is dropped, so tests
    // using this helper judge only the result and the stored data.
    path = scratch.write(name, contents);
    kelTest::StreamCapture capture(std::cout);
    return with.ParsePETFile(path, &into, 0.0, true, true);
  }

  kelTest::ScratchDirectory scratch;
  ScenarioUD scenario;
  PETFile reader;
  std::string path;
  std::string output;
};

}

TEST_F(PETFileTest, FileThatCannotBeOpened)
{
  // A missing file, a folder and a FIFO (a writer holds it), the last two no files to read.
  const kelTest::HeldFifo fifo(scratch.file("fifo.pet"));
  const std::pair<std::string, std::string> cases[] = {{scratch.file("missing.pet"), "No such file or directory"},
    {scratch.path(), "Not a regular file"}, {scratch.file("fifo.pet"), "Not a regular file"}};
  // The bound name `path` hides the fixture member, and the same reader serves all the cases, so a
  // refused file must leave `sourcePath` empty each time.
  for (const auto& [path, reason] : cases)
  {
    kelTest::StreamCapture capture(std::cout);
    EXPECT_FALSE(reader.ParsePETFile(path, &scenario, 0.0, false, true));
    EXPECT_EQ("Error: cannot open " + path + ": " + reason + "\n", capture.text());
    EXPECT_EQ("", reader.sourcePath);
  }
  EXPECT_FALSE(fifo.deadlinePassed());
}

TEST_F(PETFileTest, ALineLongerThanTheBoundStopsTheRead)
{
  const std::string path = scratch.write("long.pet", "# PET CSV\n" + std::string(kelCore::MAX_LINE_LENGTH + 1, ',') + "\n");
  kelTest::StreamCapture capture(std::cout);
  EXPECT_FALSE(reader.ParsePETFile(path, &scenario, 0.0, false, true));
  EXPECT_EQ("Error: " + path + ": Line 2 is longer than 1048576 bytes\n", capture.text());
}

TEST_F(PETFileTest, VersionLine)
{
  // A file that ends before any line with a field is accepted. Leading empty fields are passed
  // over, so ",,STD PET CSV" counts as a version line, but a leading blank is part of its field
  // and makes " STD PET CSV" fail. Fields after the version text are ignored.
  const struct
  {
    std::string contents;
    bool accepted;
  } cases[] = {
    {"", true},
    {"# comment\n\n,,,\n# another\n", true},
    {"\n# comment\nstd pet csv,1.0,more\n" + HEADER, true},
    {",,STD PET CSV\n" + HEADER, true},
    {" STD PET CSV\n" + HEADER, false},
    {"PET CSV\n" + HEADER, false},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(c.accepted, read(c.contents)) << c.contents;
    EXPECT_EQ(c.accepted ? "" : "Error: File format not correct.  Expecting first line to contain \"STD PET CSV\"\n",
      output)
      << c.contents;
  }
  // Platforms come from data lines, so a version line and header alone leave the scenario empty.
  EXPECT_TRUE(scenario.platforms.empty());
}

TEST_F(PETFileTest, RequiredColumns)
{
  // The first case shows that names match in any letter case. A header lacking several columns
  // yields one message only: the second case has neither Long nor oName and reports Long, and the
  // empty header reports just Lat.
  const struct
  {
    std::string header;
    std::string message;
  } cases[] = {
    {"lat,LONG,altitude,dvaltime,ONAME,geometry", ""},
    {"Lat,Altitude,DVALTIME,Geometry", "Error: Missing required Long column\n"},
    {"", "Error: Missing required Lat column\n"},
    {"Lat,Long,DVALTIME,oName,Geometry", "Error: Missing required Altitude column\n"},
    {"Lat,Long,Altitude,oName,Geometry", "Error: Missing required DVALTIME column\n"},
    {"Lat,Long,Altitude,DVALTIME,oName", "Error: Missing required Geometry column\n"},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(c.message.empty(), read(VERSION + "# comment\n" + c.header + "\n")) << c.header;
    EXPECT_EQ(c.message, output) << c.header;
  }
}

TEST_F(PETFileTest, ColumnRecords)
{
  ASSERT_TRUE(read(VERSION + "Speed,Lat,Long,Altitude,DVALTIME,oName,Geometry, Note,XVELS15,lat\n"));
  ASSERT_EQ(10u, reader.columnRecords.size());
  // Extra columns are numbered among themselves from 0, so " Note" at position 7 gets index 1, and
  // its leading blank stays in the name. Columns the reader knows get -1, including the second
  // "lat" and a lone XVELS15, which is no extra column even though the velocity is incomplete.
  const struct
  {
    std::string name;
    bool isExtra;
    int32_t extraIndex;
  } expected[] = {{"Speed", true, 0}, {"Lat", false, -1}, {"Long", false, -1}, {"Altitude", false, -1},
    {"DVALTIME", false, -1}, {"oName", false, -1}, {"Geometry", false, -1}, {" Note", true, 1},
    {"XVELS15", false, -1}, {"lat", false, -1}};
  for (size_t i = 0; i < reader.columnRecords.size(); ++i)
  {
    EXPECT_EQ(expected[i].name, reader.columnRecords[i]->headerName);
    EXPECT_EQ(expected[i].isExtra, reader.columnRecords[i]->isExtra) << i;
    EXPECT_EQ(expected[i].extraIndex, reader.columnRecords[i]->extraIndex) << i;
  }
  // A later field of the same name takes the position.
  EXPECT_EQ(9, reader.latColumn);
  // Positions count from 0 over all header fields, extra ones included: Speed is 0, Lat 1, Long 2.
  EXPECT_EQ(2, reader.lonColumn);
  EXPECT_EQ(8, reader.xVelColumn);
  // One velocity column is not enough; the flag needs all three.
  EXPECT_FALSE(reader.hasVelocity);
}

TEST_F(PETFileTest, PlatformsByNameAndTheirStates)
{
  // With the offset of 5, Alpha gets states at 15 and 25, and Bravo at 10 and 13. The seventh
  // field of the first line has no header column and does no harm.
  ASSERT_TRUE(read(VERSION + HEADER + "10,20,1000,10,Alpha,WGSLLA,ignored\n"
                   "11,21,0,20,ALPHA,wgslla\n"
                   "12,22,0,5,Bravo,WgsLla\n"
                   "13,23,0,7,,WGSLLA\n"
                   "x1,,0,8,bravo,WGSLLA\n",
    5.0));
  EXPECT_EQ("", output);
  ASSERT_EQ(3u, scenario.platforms.size());
  EXPECT_EQ("Alpha", scenario.findPlatform(1)->header()->callSign());
  EXPECT_EQ("Bravo", scenario.findPlatform(2)->header()->callSign());
  // A line with an empty object name still makes a platform, named after the file path.
  EXPECT_EQ(path, scenario.findPlatform(3)->header()->callSign());
  EXPECT_EQ("x", scenario.findPlatform(1)->header()->iconName());
  EXPECT_EQ(UTILS::CS_LLA, scenario.findPlatform(1)->header()->coordSystem());

  const auto& alpha = states(1);
  ASSERT_EQ(2u, alpha.size());
  const MotionStateUD& first = *alpha.at(15.0);
  EXPECT_DOUBLE_EQ(10.0 * DEG, first.lla()[0]);
  EXPECT_DOUBLE_EQ(20.0 * DEG, first.lla()[1]);
  // Altitude is converted from yards: 1000 times 0.91439997 gives 914.39997.
  EXPECT_DOUBLE_EQ(914.39997, first.lla()[2]);
  EXPECT_EQ(1u, alpha.count(25.0));
  // Letters read as 0.
  const MotionStateUD& letters = *states(2).at(13.0);
  EXPECT_EQ(0.0, letters.lla()[0]);
  EXPECT_EQ(0.0, letters.lla()[1]);
  // No velocity columns: neither velocity nor orientation.
  EXPECT_EQ(0.0, first.velocity()[0]);
  EXPECT_EQ(0.0, first.orientation()[0]);
}

TEST_F(PETFileTest, OriginFromTheFirstAcceptedLine)
{
  // The ECEF line makes Alpha but is not accepted as a position, so the origin comes from the
  // second line, after Alpha exists and before Bravo does.
  ASSERT_TRUE(read(VERSION + HEADER + "10,20,1000,0,Alpha,ECEF\n10,20,1000,0,Alpha,WGSLLA\n30,40,0,0,Bravo,WGSLLA\n"));
  EXPECT_EQ("Error: Currently only support WGSLLA\n", output);
  EXPECT_DOUBLE_EQ(10.0 * DEG, scenario.refOrigin.referenceLat());
  EXPECT_DOUBLE_EQ(20.0 * DEG, scenario.refOrigin.referenceLon());
  // The accepted line has an altitude of 1000 yards, yet the origin takes only its latitude and
  // longitude.
  EXPECT_EQ(0.0, scenario.refOrigin.referenceAlt());
  // Alpha was made before the origin was taken; Bravo after.
  EXPECT_EQ(0.0, scenario.findPlatform(1)->header()->converter().referenceLat());
  EXPECT_DOUBLE_EQ(10.0 * DEG, scenario.findPlatform(2)->header()->converter().referenceLat());

  // The same file read with `keepOrigin` set leaves a new scenario's origin at zero.
  ScenarioUD kept;
  PETFile keeping;
  kelTest::StreamCapture capture(std::cout);
  ASSERT_TRUE(keeping.ParsePETFile(path, &kept, 0.0, true, true));
  EXPECT_EQ(0.0, kept.refOrigin.referenceLat());
  EXPECT_EQ(0.0, kept.refOrigin.referenceLon());
}

TEST_F(PETFileTest, UnsupportedGeometryIsReportedOnce)
{
  // Two different unsupported geometries give a single message. Both lines still make their
  // platforms, which stay without states.
  ASSERT_TRUE(read(VERSION + HEADER + "10,20,0,0,Alpha,ECEF\n10,20,0,1,Bravo,UTM\n"));
  EXPECT_EQ("Error: Currently only support WGSLLA\n", output);
  ASSERT_EQ(2u, scenario.platforms.size());
  EXPECT_TRUE(states(1).empty());
  EXPECT_TRUE(states(2).empty());
}

TEST_F(PETFileTest, VelocityColumnsGiveVelocityAndHeading)
{
  // Heading is measured from the y axis towards the x axis: 0,10 gives 0 and 10,0 gives a quarter
  // turn. With no movement it is 0.
  const struct
  {
    std::string velocity;
    double heading;
  } cases[] = {{"0,10,0", 0.0}, {"10,0,0", M_PI / 2.0}, {"0,0,0", 0.0}};
  for (const auto& c : cases)
  {
    // Replacing the contents makes Alpha id 1 again in every case. The scenario keeps its address,
    // and a reader tells scenarios apart by pointer, so each case also takes a fresh reader that
    // holds no records of the replaced platforms.
    scenario = ScenarioUD();
    PETFile fresh;
    path = scratch.write("velocity.pet", VERSION + "Lat,Long,Altitude,DVALTIME,oName,Geometry,XVELS15,YVELS15,ZVELS15\n"
                                                   "1,2,0,0,Alpha,WGSLLA," + c.velocity + "\n");
    ASSERT_TRUE(fresh.ParsePETFile(path, &scenario, 0.0, false, true));
    EXPECT_TRUE(fresh.hasVelocity);
    const MotionStateUD& state = *states(1).at(0.0);
    EXPECT_DOUBLE_EQ(c.heading, state.orientation()[0]) << c.velocity;
    EXPECT_EQ(0.0, state.orientation()[1]);
  }
  // The scenario still holds the last case of the loop, the one at rest.
  const MotionStateUD& still = *states(1).at(0.0);
  EXPECT_EQ(0.0, still.velocity()[1]);

  scenario = ScenarioUD();
  PETFile fresh;
  // Without ZVELS15 the other two are not used: an x velocity of 10 would otherwise give a heading
  // of a quarter turn.
  path = scratch.write("velocity.pet", VERSION + "Lat,Long,Altitude,DVALTIME,oName,Geometry,XVELS15,YVELS15\n"
                                                 "1,2,0,0,Alpha,WGSLLA,10,0\n");
  ASSERT_TRUE(fresh.ParsePETFile(path, &scenario, 0.0, false, true));
  EXPECT_FALSE(fresh.hasVelocity);
  EXPECT_EQ(0.0, states(1).at(0.0)->orientation()[0]);
}

TEST_F(PETFileTest, VelocityIsScaledToMetresPerSecond)
{
  ASSERT_TRUE(read(VERSION + "Lat,Long,Altitude,DVALTIME,oName,Geometry,XVELS15,YVELS15,ZVELS15\n"
                             "1,2,0,0,Alpha,WGSLLA,10,20,-30\n"));
  const MotionStateUD& state = *states(1).at(0.0);
  // The factor is 0.50797738 on each axis, with the sign kept: 10 gives 5.0797738 and -30 gives
  // -15.2393214.
  EXPECT_DOUBLE_EQ(5.0797738, state.velocity()[0]);
  EXPECT_DOUBLE_EQ(10.1595476, state.velocity()[1]);
  EXPECT_DOUBLE_EQ(-15.2393214, state.velocity()[2]);
}

TEST_F(PETFileTest, ShortDataLinesAreSkipped)
{
  ASSERT_TRUE(read(VERSION + HEADER + "\n# comment\n10,20,0,0,Alpha\n10,20,0,1,Alpha,WGSLLA\n"));
  EXPECT_EQ("Error: " + path + " line 5: expected at least 6 fields, received 5; line skipped\n", output);
  ASSERT_EQ(1u, scenario.platforms.size());
  EXPECT_EQ(1u, states(1).size());
}

TEST_F(PETFileTest, ExtraColumnsWithoutAUsableNameKeepNoIndex)
{
  // The header's line end is cut off so that four more columns can follow: Note at 7, an empty
  // name at 8, Note again at 9 and Other at 10.
  ASSERT_TRUE(read(VERSION + HEADER.substr(0, HEADER.size() - 1) + ",Note,,Note,Other\n1,2,3,10,A,WGSLLA,n,e,r,o\n"));
  EXPECT_EQ("Error: Column 8 of the header of " + path + " has an empty or repeated name; its values are not stored\n"
            "Error: Column 9 of the header of " + path + " has an empty or repeated name; its values are not stored\n",
    output);
  // A column without a usable name uses up no index, so Other follows Note directly with 1. The
  // records stay in the list, which keeps record positions equal to field positions.
  const int32_t expected[] = {0, -1, -1, 1};
  for (size_t i = 0; i < 4; ++i)
  {
    EXPECT_TRUE(reader.columnRecords[6 + i]->isExtra);
    EXPECT_EQ(expected[i], reader.columnRecords[6 + i]->extraIndex) << i;
  }
  // Each stored value is in the column of its own name.
  const DataTable* table = reader.platformRecords[0]->extraTable;
  ASSERT_NE(nullptr, table);
  std::vector<std::string> names;
  table->getColumnNames(names);
  EXPECT_EQ((std::vector<std::string>{"Note", "Other"}), names);
  DataTableRowT row;
  ASSERT_EQ(0, table->getRow(10.0, row));
  std::string note;
  std::string other;
  row.getCell(0, note);
  row.getCell(1, other);
  // The repeated Note column held "r"; the first column's value must stand.
  EXPECT_EQ("n", note);
  EXPECT_EQ("o", other);
}

TEST_F(PETFileTest, ExtraFieldsBecomeARowOfTexts)
{
  DataTable* table = nullptr;
  // The table is built by hand, with its columns in the order of the header's extra columns,
  // because no platform is made here to receive one from the reader.
  ASSERT_EQ(0, scenario.dataTableManager.addTable(1, "Extra", &table, nullptr, 0));
  unsigned long id = 0;
  ASSERT_EQ(0, table->addColumn("Speed", UTILS::VT_STRING, id));
  ASSERT_EQ(0, table->addColumn(" Note", UTILS::VT_STRING, id));
  reader.sourcePath = "tracks.pet";
  ASSERT_TRUE(reader.ParseColumnHeaderLine({"Speed", "Lat", "Long", "Altitude", "DVALTIME", "oName", "Geometry", " Note"}));
  PETPlatform platform;
  platform.extraTable = table;
  // The row time is 10 plus the offset 5. "beyond" lies past the last header column and is
  // dropped, which leaves two cells.
  EXPECT_TRUE(reader.updatePlatformTable({"fast", "1", "2", "3", "10", "A", "WGSLLA", " with blank", "beyond"}, &platform,
    &scenario, 5.0));
  DataTableRowT row;
  ASSERT_EQ(0, table->getRow(15.0, row));
  std::string speed;
  std::string note;
  EXPECT_EQ(0, row.getCell(0, speed));
  EXPECT_EQ(0, row.getCell(1, note));
  EXPECT_EQ("fast", speed);
  EXPECT_EQ(" with blank", note);
  EXPECT_EQ(2u, row.cells.size());
  PETPlatform withoutTable;
  // A platform without a table is no error: the call does nothing and still returns true.
  EXPECT_TRUE(reader.updatePlatformTable({"x", "1", "2", "3", "10", "A", "WGSLLA", "y"}, &withoutTable, &scenario, 0.0));
}

TEST_F(PETFileTest, EachPlatformGetsATableOfTheExtraColumns)
{
  // Alpha's first line has an unsupported geometry, so it gives no state, but its extra fields are
  // still stored as the row at 15. "alpha" later adds the row at 35 to the same table.
  ASSERT_TRUE(read(VERSION + "Speed,Lat,Long,Altitude,DVALTIME,oName,Geometry, Note\n"
                   "fast,1,2,3,10,Alpha,ECEF, first\n"
                   "slow,1,2,3,20,Bravo,WGSLLA,second\n"
                   "stop,1,2,3,30,alpha,WGSLLA,third\n",
    5.0));
  ASSERT_EQ(2u, reader.platformRecords.size());
  const struct
  {
    uint64_t owner;
    std::map<double, std::pair<std::string, std::string>> rows;
  } expected[] = {{1, {{15.0, {"fast", " first"}}, {35.0, {"stop", "third"}}}}, {2, {{25.0, {"slow", "second"}}}}};
  for (size_t i = 0; i < 2; ++i)
  {
    const DataTable* table = reader.platformRecords[i]->extraTable;
    ASSERT_NE(nullptr, table);
    EXPECT_EQ("Extra", table->name());
    EXPECT_EQ(expected[i].owner, table->ownerId());
    std::vector<std::string> names;
    table->getColumnNames(names);
    EXPECT_EQ((std::vector<std::string>{"Speed", " Note"}), names);
    // Comparing the count as well catches rows filed under the wrong platform, which the lookups
    // by time below would miss.
    EXPECT_EQ(expected[i].rows.size(), table->getNumRows());
    for (const auto& expectedRow : expected[i].rows)
    {
      DataTableRowT row;
      ASSERT_EQ(0, table->getRow(expectedRow.first, row)) << expectedRow.first;
      std::string speed;
      std::string note;
      row.getCell(0, speed);
      row.getCell(1, note);
      EXPECT_EQ(expectedRow.second, std::make_pair(speed, note));
    }
  }
}

TEST_F(PETFileTest, NoTableWithoutExtraColumnsOrWhenNotAsked)
{
  // Tables are asked for here, but the header has no extra column, so none is made. The second
  // reader has the opposite case: an extra column and no request.
  ASSERT_TRUE(read(VERSION + HEADER + "1,2,3,10,Alpha,WGSLLA\n"));
  EXPECT_EQ(nullptr, reader.platformRecords[0]->extraTable);
  PETFile notAsked;
  ScenarioUD other;
  path = scratch.write("extra.pet", VERSION + "Lat,Long,Altitude,DVALTIME,oName,Geometry,Note\n1,2,3,10,Alpha,WGSLLA,x\n");
  ASSERT_TRUE(notAsked.ParsePETFile(path, &other, 0.0, false, false));
  EXPECT_EQ(nullptr, notAsked.platformRecords[0]->extraTable);
  EXPECT_EQ(1u, dynamic_cast<const LinearPlatMotionUD*>(other.findPlatform(1)->motion())->states().size());
}

TEST_F(PETFileTest, PlatformsRecordTheirDataFormat)
{
  // Bravo's geometry is refused and it has no state, yet it must carry the data format as well, so
  // the entry cannot depend on an accepted position.
  ASSERT_TRUE(read(VERSION + HEADER + "1,2,3,10,Alpha,WGSLLA\n1,2,3,10,Bravo,UTM\n"));
  for (uint64_t id : {1u, 2u})
  {
    const CategoryDataMap* data = scenario.findObject(id)->categoryData();
    ASSERT_NE(nullptr, data);
    ASSERT_EQ(1u, data->size());
    EXPECT_EQ("Data Format", scenario.categoryManager.getCategoryNameString(data->begin()->first));
    ASSERT_EQ(1u, data->begin()->second.size());
    // The value is filed under -1, earlier than the data line's own time of 10.
    EXPECT_EQ(-1.0, data->begin()->second.begin()->first);
    EXPECT_EQ("PET", scenario.categoryManager.getCategoryValueString(data->begin()->first,
                       data->begin()->second.begin()->second));
  }
}

namespace
{

/// Each platform of the scenario as "<id> <call sign> <state times>", in id order.
std::vector<std::string> platformsAndTimes(const ScenarioUD& scenario)
{
  std::vector<std::string> lines;
  for (const auto& [id, platform] : scenario.platforms)
  {
    std::string line = std::to_string(id) + " " + platform->header()->callSign();
    // Times are cut to whole numbers for short text, so this helper suits only files with
    // whole-second times.
    for (const auto& state : dynamic_cast<const LinearPlatMotionUD*>(platform->motion())->states())
      line += " " + std::to_string(static_cast<int>(state.first));
    lines.push_back(line);
  }
  return lines;
}

/// The table's rows as "<time> <column>=<text> ...", cells in column order.
std::vector<std::string> tableRows(const DataTable& table)
{
  struct Collect : PerDataTableRowFunctor
  {
    bool operator()(const DataTableRowT& row) override
    {
      std::string text = std::to_string(static_cast<int>(row.time));
      for (unsigned long column = 0; column < names.size(); ++column)
      {
        std::string cell;
        // A cell the row does not have is left out of the text, so a row stored before a column
        // was added shows no entry for it.
        if (row.getCell(column, cell) == 0)
          text += " " + names[column] + "=" + cell;
      }
      rows.push_back(text);
      return true;
    }
    std::vector<std::string> names;
    std::vector<std::string> rows;
  } collect;
  // The names must be filled in before the rows are visited, since the functor loops over them to
  // reach the cells.
  table.getColumnNames(collect.names);
  // The range only has to enclose the times used in these tests; rows outside it would be missing
  // from the result.
  table.forEachRow(-1e9, 1e9, &collect);
  return collect.rows;
}

// Built from `VERSION` during static initialization, which runs in order of definition within a
// source file, so it has to stay below that constant.
const std::string FIRST_FILE = VERSION + "Speed,Lat,Long,Altitude,DVALTIME,oName,Geometry,Note\n"
                                         "fast,10,20,0,10,Alpha,WGSLLA,one\n"
                                         "slow,11,21,0,10,Bravo,WGSLLA,two\n";
/// Another header order, a column of its own, Alpha again and a new Charlie.
const std::string SECOND_FILE = VERSION + "Note,Depth,Lat,Long,Altitude,DVALTIME,oName,Geometry,Speed\n"
                                          "three,deep,12,22,0,20,ALPHA,WGSLLA,stop\n"
                                          "four,shallow,13,23,0,20,Charlie,WGSLLA,crawl\n";

}

TEST_F(PETFileTest, ASecondFileFindsTheFirstsPlatformsAgainAndFilesEachExtraFieldUnderItsName)
{
  ASSERT_TRUE(readWith(reader, scenario, "first.pet", FIRST_FILE));
  ASSERT_TRUE(readWith(reader, scenario, "second.pet", SECOND_FILE));
  // "ALPHA" in the second file adds its state to platform 1, which keeps the spelling first seen.
  // Charlie takes the next id, 3.
  EXPECT_EQ((std::vector<std::string>{"1 Alpha 10 20", "2 Bravo 10", "3 Charlie 20"}), platformsAndTimes(scenario));
  ASSERT_EQ(3u, reader.platformRecords.size());
  const DataTable* alpha = reader.platformRecords[0]->extraTable;
  const DataTable* charlie = reader.platformRecords[2]->extraTable;
  ASSERT_NE(nullptr, alpha);
  ASSERT_NE(nullptr, charlie);
  // Alpha's table keeps the first file's column order and gets Depth at the end, while Charlie's
  // follows the second header. Note is thus the second column in one and the first in the other,
  // so fields must be placed by column name and not by their index in the header.
  EXPECT_EQ((std::vector<std::string>{"10 Speed=fast Note=one", "20 Speed=stop Note=three Depth=deep"}), tableRows(*alpha));
  EXPECT_EQ((std::vector<std::string>{"20 Note=four Depth=shallow Speed=crawl"}), tableRows(*charlie));
}

TEST_F(PETFileTest, AFileReadIntoAScenarioHoldingAnotherReadersPlatformsOrByAReaderOfAnotherScenarioAddsItsOwn)
{
  // A fresh reader into the first file's scenario: its platforms follow the first's ids.
  ASSERT_TRUE(readWith(reader, scenario, "first.pet", FIRST_FILE));
  // Platforms are found again through the reader's own records, not by the call signs in the
  // scenario. This reader has none, so "ALPHA" becomes platform 3 beside the existing Alpha.
  PETFile appending;
  ASSERT_TRUE(readWith(appending, scenario, "second.pet", SECOND_FILE));
  EXPECT_EQ((std::vector<std::string>{"1 Alpha 10", "2 Bravo 10", "3 ALPHA 20", "4 Charlie 20"}),
    platformsAndTimes(scenario));

  // The first file's reader into a new scenario: none of its platforms are the first scenario's.
  ScenarioUD other;
  ASSERT_TRUE(readWith(reader, other, "second.pet", SECOND_FILE));
  EXPECT_EQ((std::vector<std::string>{"1 ALPHA 20", "2 Charlie 20"}), platformsAndTimes(other));
  EXPECT_EQ((std::vector<std::string>{"1 Alpha 10", "2 Bravo 10", "3 ALPHA 20", "4 Charlie 20"}),
    platformsAndTimes(scenario));
  // Only the two platforms of the second file remain recorded: the records for Alpha and Bravo
  // were dropped on the change of scenario, while the platforms themselves stay in the first one.
  ASSERT_EQ(2u, reader.platformRecords.size());
  ASSERT_NE(nullptr, reader.platformRecords[0]->extraTable);
  // The columns follow the second header alone, which shows that this is a new table and not the
  // first scenario's table extended.
  EXPECT_EQ((std::vector<std::string>{"20 Note=three Depth=deep Speed=stop"}), tableRows(*reader.platformRecords[0]->extraTable));
}
