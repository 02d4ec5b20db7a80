/*
 * Compares the ASI text written for category data, data tables and projectors with exact expected
 * strings, so spacing, quoting and line order all count. Category data goes through a free
 * function, while tables and projectors go through functors that are given an output stream and
 * the scenario's dataFormat. For tables, the saveBgn and saveEnd fields of that dataFormat choose
 * the rows, and a table with no chosen row leaves the stream untouched. The functors return true
 * even when they write nothing, so the tests look at the stream as well as the result.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/Projector.h"
#include "plugins/filereader/scenario/ScenarioSaveHelpers.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "utils/asilines/AsiDataLines.h"
#include "utils/asilines/AsiEntityLines.h"

namespace
{

TEST(ScenarioSaveHelpersTest, CategoryLinesInIdAndTimeOrder)
{
  CategoryManager registry;
  int mode = -1;
  int search = -1;
  int track = -1;
  registry.addAndGetCategoryNameAndValue("Mode", "Search", &mode, &search);
  registry.addAndGetCategoryNameAndValue("Mode", "Track", &mode, &track);
  // Samples are given out of time order, and Mode comes before id 0, to show that the output is
  // sorted by id and then by time. Entries that resolve to no name give no line: Mode's values -1
  // and 99, and the ids -1 and 42. Id 0 with value 3 needs no registration here and comes out as
  // Platform Type, Aircraft.
  const CategoryDataMap data{{mode, {{20.0, track}, {10.0, search}, {30.0, search}, {40.0, -1}, {50.0, 99}}},
    {0, {{-1.0, 3}}}, {-1, {{1.0, 1}}}, {42, {{1.0, 1}}}};
  std::ostringstream out;
  saveASICategoryData(out, 7, &data, &registry, kelCore::TIMEFORMAT_SECONDS, 2024, " ", false);
  EXPECT_EQ("CategoryData 7 \"-1\" \"Platform Type\" \"Aircraft\"\n"
            "CategoryData 7 \"10\" \"Mode\" \"Search\"\n"
            "CategoryData 7 \"20\" \"Mode\" \"Track\"\n"
            "CategoryData 7 \"30\" \"Mode\" \"Search\"\n",
    out.str());
  std::ostringstream timeless;
  // With the last argument true each time is written as -1, but the stored times still set the
  // order: Search from 10, Track from 20, Search from 30. The second Search is kept although its
  // line now equals the first.
  saveASICategoryData(timeless, 7, &data, &registry, kelCore::TIMEFORMAT_SECONDS, 2024, " ", true);
  EXPECT_EQ("CategoryData 7 \"-1\" \"Platform Type\" \"Aircraft\"\n"
            "CategoryData 7 \"-1\" \"Mode\" \"Search\"\n"
            "CategoryData 7 \"-1\" \"Mode\" \"Track\"\n"
            "CategoryData 7 \"-1\" \"Mode\" \"Search\"\n",
    timeless.str());
  std::ostringstream none;
  // A null data map, like a null registry in the next call, is accepted and adds nothing to the
  // stream.
  saveASICategoryData(none, 7, nullptr, &registry, kelCore::TIMEFORMAT_SECONDS, 2024, " ", false);
  saveASICategoryData(none, 7, &data, nullptr, kelCore::TIMEFORMAT_SECONDS, 2024, " ", false);
  saveASICategoryData(none, 7, &data, &registry, kelCore::TIMEFORMAT_SECONDS, 2024, "", false);
  EXPECT_EQ("", none.str());
}

// Holds a scenario with one table of three columns. No test fills the third column, gust, so each
// written row ends in NULL.
class SaveAsiDataTableTest : public ::testing::Test
{
protected:
  SaveAsiDataTableTest()
  {
    scenario.AddDataTable(0, "Weather", {"wind", "note", "gust"},
      {UTILS::VT_FLOAT64, UTILS::VT_STRING, UTILS::VT_INT32}, &table);
  }

  // A null note leaves column 1 without a cell, which the writer shows as an unquoted NULL instead
  // of an empty string.
  void addRow(double time, double wind, const char* note)
  {
    DataTableRowT row;
    row.time = time;
    row.addCell(0, new DataTableCellTyped<double>(wind));
    if (note)
      row.addCell(1, new DataTableCellTyped<std::string>(note));
    table->addRow(&row);
  }

  // Declared before the scenario, so it is constructed first and destroyed last, and is there for
  // the scenario's whole life.
  ErrorStreamCapture errors;
  ScenarioUD scenario;
  DataTable* table = nullptr;
};

TEST_F(SaveAsiDataTableTest, ATableInsideTheWindowWritesHeaderRowsAndAnEmptyLine)
{
  addRow(10.0, 1.5, "light air");
  addRow(20.0, 2.0, nullptr);
  scenario.dataFormat.saveBgn = 0.0;
  scenario.dataFormat.saveEnd = 100.0;
  std::ostringstream out;
  SaveAsiDataTableFunctor save(&out, &scenario.dataFormat);
  EXPECT_TRUE(save(scenario.scenarioTables, table));
  std::ostringstream header;
  std::vector<std::string> names;
  std::vector<UTILS::VariableType_t> types;
  std::vector<UTILS::UnitType_t> units;
  table->getColumnNames(names);
  table->getColumnStorageTypes(types);
  table->getColumnUnitTypes(units);
  // The expected header comes from the header helper itself, so this test fixes only the arguments
  // passed to it and its place before the rows. The row text below is spelled out.
  saveASIDataTableHeader(header, 0, table->tableId(), "Weather", names, types, units, " ");
  const std::string id = std::to_string(table->tableId());
  // A separator follows each cell, the last one too, which gives the space before the newline.
  // Wind 1.5 becomes "  1.5000000", and one empty line closes the table.
  EXPECT_EQ(header.str() + "DataTableRow " + id + " \"10\" " + "  1.5000000 \"light air\" NULL \n" +
      "DataTableRow " + id + " \"20\" " + "  2.0000000 NULL NULL \n\n",
    out.str());
}

TEST_F(SaveAsiDataTableTest, TheWindowHoldsTheRowsAtItsBeginAndItsEnd)
{
  addRow(10.0, 1.0, nullptr);
  addRow(20.0, 2.0, nullptr);
  addRow(30.0, 3.0, nullptr);
  addRow(40.0, 4.0, nullptr);
  // Both ends belong to the window: of the rows at 10, 20, 30 and 40, those at 20 and 30 are
  // written.
  scenario.dataFormat.saveBgn = 20.0;
  scenario.dataFormat.saveEnd = 30.0;
  std::ostringstream out;
  SaveAsiDataTableFunctor save(&out, &scenario.dataFormat);
  EXPECT_TRUE(save(scenario.scenarioTables, table));
  const std::string id = std::to_string(table->tableId());
  const std::string text = out.str();
  const std::string rows = text.substr(text.find("DataTableRow"));
  EXPECT_EQ("DataTableRow " + id + " \"20\"   2.0000000 NULL NULL \n" + "DataTableRow " + id +
      " \"30\"   3.0000000 NULL NULL \n\n",
    rows);
}

TEST_F(SaveAsiDataTableTest, RowsForAllTimeGoWithEveryWindow)
{
  addRow(-1.0, 0.5, nullptr);
  scenario.dataFormat.saveBgn = 20.0;
  scenario.dataFormat.saveEnd = 30.0;
  const std::string id = std::to_string(table->tableId());
  const std::string timeless = "DataTableRow " + id + " \"-1\"   0.5000000 NULL NULL \n";
  // The cases build on each other, because the table keeps its rows between them. The first has
  // just the row at -1, which alone is enough to get the table written; the second adds 10, 20 and
  // 40, of which only 20 lies in the window.
  const struct
  {
    std::vector<double> times;
    std::string rows;
  } cases[] = {
    {{}, timeless + "\n"},
    {{10.0, 20.0, 40.0}, timeless + "DataTableRow " + id + " \"20\"   2.0000000 NULL NULL \n\n"},
  };
  for (const auto& c : cases)
  {
    for (double time : c.times)
      addRow(time, time / 10.0, nullptr);
    std::ostringstream out;
    SaveAsiDataTableFunctor save(&out, &scenario.dataFormat);
    EXPECT_TRUE(save(scenario.scenarioTables, table));
    const std::string text = out.str();
    // Without this check a missing row would make substr throw on npos, and the text that was
    // written would not be shown.
    ASSERT_NE(std::string::npos, text.find("DataTableRow")) << text;
    EXPECT_EQ(c.rows, text.substr(text.find("DataTableRow"))) << c.times.size();
  }
}

TEST_F(SaveAsiDataTableTest, ATableWithoutRowsInTheWindowWritesNothing)
{
  addRow(10.0, 1.5, "x");
  std::ostringstream out;
  // The initial window, -1 to -1, holds no row of time 0 or later.
  SaveAsiDataTableFunctor save(&out, &scenario.dataFormat);
  EXPECT_TRUE(save(scenario.scenarioTables, table));
  scenario.dataFormat.saveBgn = 50.0;
  scenario.dataFormat.saveEnd = 60.0;
  EXPECT_TRUE(save(scenario.scenarioTables, table));
  EXPECT_TRUE(save(nullptr, table));
  // Rows on either side of the window, none inside it.
  addRow(70.0, 7.5, "y");
  EXPECT_TRUE(save(scenario.scenarioTables, table));
  EXPECT_EQ("", out.str());
  // Unlike the table functor, the row functor reports failure when it has no stream to write to.
  SaveAsiDataTableRowFunctor rows(table, "DataTableRow", nullptr, &scenario.dataFormat);
  EXPECT_FALSE(rows(DataTableRowT()));
}

TEST(SaveAsiProjectorFunctorTest, WritesProjectorsWhoseCarrierExists)
{
  ScenarioUD scenario;
  auto header = std::make_unique<PlatformHeaderUD>(4, &scenario.dataFormat);
  header->SetCallSign("Ship");
  scenario.addPlatform(std::make_unique<PlatformUD>(&scenario, std::move(header)));
  Projector* projector = nullptr;
  ASSERT_TRUE(scenario.AddProjector("cam", &projector));
  // The carrier is found by call sign: "Ship" matches the platform above, and its id 4 goes into
  // the projector's header.
  projector->setSelectableName("Ship");
  projector->setRasterFileName("/img/a.png");
  projector->setInterpolate(false);
  projector->addFovDataPoint(1.0, 0.5);
  projector->addOnOffDataPoint(2.0, true);
  std::ostringstream out;
  SaveAsiProjectorFunctor save(&scenario, &out, &scenario.dataFormat);
  EXPECT_TRUE(save(projector));
  std::ostringstream expected;
  saveASIProjector(expected, 1, 4, "cam", "/img/a.png", false, " ");
  // The window is still the initial one, yet the samples at 1 and 2 are written, so it does not
  // limit projector data. Field of view lines come before on/off lines.
  expected << "ProjectorFOV 1 \"1\"   0.5000000 \n"
           << "ProjectorOn 1 \"2\" 1 \n\n";
  EXPECT_EQ(expected.str(), out.str());
  std::ostringstream none;
  SaveAsiProjectorFunctor saveNone(&scenario, &none, &scenario.dataFormat);
  // A projector whose carrier is not found is skipped with a true result, as is a null projector.
  projector->setSelectableName("Nobody");
  EXPECT_TRUE(saveNone(projector));
  EXPECT_TRUE(saveNone(nullptr));
  EXPECT_EQ("", none.str());
}

}
