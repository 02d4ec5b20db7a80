/*
 * Checks how ASI lines define data tables, give their columns units and fill their rows with typed
 * cells. Units and rows find their table by its id in the harness's scenario, so a test runs the
 * definition before the lines that use it. Definitions are judged by the table left in the
 * scenario, rows by the cells held in the returned command. One test goes the other way round as
 * well, turning cells into text with getRowString and parsing that text again.
 */
#include <cmath>
#include "plugins/filereader/asi/DataTable.h"
#include "plugins/filereader/asi/DataTableUnits.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/ProjectorId.h"
#include "plugins/filereader/asi/TableRow.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"
#include "utils/asilines/AsiDataLines.h"
#include "utils/datatables/DataTableCellTyped.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;

/// A harness with platform 1 and its table 10 of the columns count (UINT8) and label (STRING).
struct Tables : KeywordHarness
{
  // The platform line has to run first, since a table whose host id is unknown is refused with
  // "Missing host". Both lines have run before a test's own first line.
  explicit Tables(int version = 24) : KeywordHarness(version)
  {
    run<PlatformId>("PlatformID 1");
    run<DataTable>("DataTable 1 10 status count UINT8 label STRING");
  }
};

// T has to suit the column's type, for example unsigned char for UINT8. A cell that cannot be
// fetched fails the test without stopping it, and the value-initialized result keeps the return
// defined.
template <typename T>
T cell(const TableRow& row, unsigned long column)
{
  T value{};
  EXPECT_EQ(row.row().getCell(column, value), 0) << "column " << column;
  return value;
}

TEST(DataTableKeywords, Definitions)
{
  Tables h;
  EXPECT_FALSE(h.last->canDelayStage1());
  Table* table = h.scenario->getTable(10);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->name(), "status");
  EXPECT_EQ(table->hostEntity(), h.scenario->getEntity(1));
  std::vector<UTILS::VariableType_t> types;
  table->types(types);
  EXPECT_EQ(types, (std::vector<UTILS::VariableType_t>{UTILS::VT_UINT8, UTILS::VT_STRING}));
  // The order of these lines matters. Three arguments come before the pairs of column name and
  // type, so a column b without a type is refused. The line for table 10 fails on its id, yet its
  // name "other" is taken from then on, which is why table 12 is refused for the name.
  h.expectMessages<DataTable>(
    {{"DataTable 1 11 name", "Need at least 5 arguments"},
     {"DataTable 1 11 name a INT8 b", "Need an even number of arguments"},
     {"DataTable x 11 name a INT8", "Expecting positive number for Host ID"},
     {"DataTable 2 11 name a INT8", "Missing host"},
     {"DataTable 1 t name a INT8", "Expecting positive number for the Table ID"},
     {"DataTable 1 11 status a INT8", "Duplicate table name for the same host"},
     {"DataTable 1 10 other a INT8", "DataTable ID already used"},
     {"DataTable 1 12 other a INT8", "Duplicate table name for the same host"},
     {"DataTable 1 13 speeds v float64", "Column type \"float64\" not recognized, changing to STRING"}});
  // Type names are matched by case: FLOAT64 is a type, float64 is not. The column becomes STRING,
  // the table is still made, and the message is only informational.
  EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_INFO);
  h.scenario->getTable(13)->types(types);
  EXPECT_EQ(types, std::vector<UTILS::VariableType_t>{UTILS::VT_STRING});
  h.expectMessages<DataTable>({{"DataTable 1 14 blobs b BLOB", "Column type of BLOB not support via an ASI file."}});
  // The table exists but has no columns after the BLOB is refused, so neither a row nor a single
  // unit can fit it.
  EXPECT_EQ(h.scenario->getTable(14)->columnCount(), 0u);
  h.expectMessages<TableRow>({{"DataTableRow 14 0", "Need at least 3 arguments"}});
  h.expectMessages<DataTableUnits>({{"DataTableUnits 14 m", "Wrong number of units"}});
}

TEST(DataTableKeywords, ProjectorHostsFromVersion23)
{
  // Version 22 does not accept the projector as a table's host and version 23 does. Each round
  // needs a harness of its own, as the version is fixed when it is built.
  for (int version : {22, 23})
  {
    Tables h(version);
    h.run<ProjectorId>("Projector 1 5 lamp");
    h.run<DataTable>("DataTable 5 20 fov v FLOAT64");
    if (version == 22)
      EXPECT_EQ(h.messages.texts(), std::vector<std::string>{"Line 5 DataTable: Missing host"});
    else
      EXPECT_EQ(h.scenario->getTable(20)->hostEntity(), h.scenario->getProjector(5));
  }
}

TEST(DataTableKeywords, Units)
{
  Tables h;
  // METERS gives the same unit as meters. A name that is not known becomes unit 0 and keeps its
  // place, so the list still has one unit for each of the two columns.
  h.run<DataTableUnits>("DataTableUnits 10 METERS nosuchunit");
  std::vector<UTILS::UnitType_t> units;
  h.scenario->getTable(10)->units(units);
  // Stops the test here if the size is wrong, as the next lines index the vector.
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0], UTILS::unitsGetTypeFromString("meters"));
  EXPECT_EQ(units[1], 0);
  h.expectMessages<DataTableUnits>({{"DataTableUnits 10", "Need at least 2 arguments"},
                                    {"DataTableUnits x m", "Expecting positive number for Table ID"},
                                    {"DataTableUnits 11 m m", "Could not find specified table"},
                                    {"DataTableUnits 10 m", "Wrong number of units"}});
}

TEST(DataTableKeywords, RowsAndNullCells)
{
  Tables h;
  // NULL stores no cell at all. The row therefore holds one cell, and the column index kept with
  // it, 1, tells where it belongs; its place in the vector does not.
  TableRow& row = h.run<TableRow>("DataTableRow 10 30 NULL \"a \\\"b\\\"\"");
  EXPECT_EQ(row.table(), h.scenario->getTable(10));
  EXPECT_EQ(row.row().time, 30.0);
  ASSERT_EQ(row.row().cells.size(), 1u);
  EXPECT_EQ(row.row().cells[0].first, 1u);
  EXPECT_EQ(cell<std::string>(row, 1), "a \"b\"");
  // Only upper-case NULL leaves a cell out; null is stored as text. This run also ends the life of
  // the row above.
  TableRow& lower = h.run<TableRow>("DataTableRow 10 30 7 null");
  EXPECT_EQ(cell<unsigned char>(lower, 0), 7);
  EXPECT_EQ(cell<std::string>(lower, 1), "null");
  h.expectMessages<TableRow>(
    {{"DataTableRow 10 -3 1 a", "Invalid time"},
     {"DataTableRow x 3 1 a", "Expecting positive number for Table ID"},
     {"DataTableRow 11 3 1 a", "Could not find specified table"},
     {"DataTableRow 10 3 1", "The command DataTableRow specifies the wrong number of values"}});
}

// A text cell's quotes, back slashes and line feeds come in escaped and are stored as the plain characters; a
// back slash that starts no escape is kept.
TEST(DataTableKeywords, TextCellsAreUnescaped)
{
  Tables h;
  h.run<DataTable>("DataTable 1 50 texts a STRING b STRING c STRING d STRING e STRING");
  // With the C++ escapes taken off, the second cell has two back slashes and is stored with one,
  // and the fourth has a single one before temp, which is kept. Back slash and 0xA become a line
  // feed. The fifth joins all three escapes: back slash, line feed, quote.
  TableRow& row = h.run<TableRow>(
    "DataTableRow 50 0 \"say \\\"hi\\\"\" C:\\\\temp one\\0xAtwo C:\\temp \"end\\\\\\0xA\\\"\"");
  EXPECT_TRUE(h.messages.written.empty());
  EXPECT_EQ(cell<std::string>(row, 0), "say \"hi\"");
  EXPECT_EQ(cell<std::string>(row, 1), "C:\\temp");
  EXPECT_EQ(cell<std::string>(row, 2), "one\ntwo");
  EXPECT_EQ(cell<std::string>(row, 3), "C:\\temp");
  EXPECT_EQ(cell<std::string>(row, 4), "end\\\n\"");
}

// The text cells of a row as the ASI writer writes them read back as they were, also those whose back slashes
// stand before the escapes' own characters.
TEST(DataTableKeywords, TextCellsWrittenByTheWriterReadBackUnchanged)
{
  // The first text holds a back slash followed by a plain 0xA, which must not come back as a line
  // feed. Others end in a back slash, which must not join with whatever is written after it.
  const std::vector<std::string> texts = {"C:\\0xA1\\data", "say \"hi\"\nbye", "\\", "\\\"", "end\\", "\\\\0xA\\",
    "# \\n // \\0xa \"\"", "\\\n\\"};
  DataTableRowT written;
  for (size_t column = 0; column < texts.size(); ++column)
    written.addCell(column, new DataTableCellTyped<std::string>(texts[column]));
  std::string rowText;
  // The text is appended to the table id and time below, so it must hold one argument per column.
  // A text added to the list needs another STRING column in the definition, or the row has the
  // wrong number of values.
  ASSERT_EQ(0, getRowString(texts.size(), written, rowText, " ", "NULL", 11, 7, false, true, false, 1.0));
  Tables h;
  h.run<DataTable>("DataTable 1 50 texts a STRING b STRING c STRING d STRING e STRING f STRING g STRING h STRING");
  TableRow& row = h.run<TableRow>("DataTableRow 50 0 " + rowText);
  EXPECT_TRUE(h.messages.written.empty()) << rowText;
  for (size_t column = 0; column < texts.size(); ++column)
    EXPECT_EQ(cell<std::string>(row, column), texts[column]) << rowText;
}

TEST(DataTableKeywords, ValuesThatDoNotReadBecomeZero)
{
  Tables h;
  h.run<DataTable>(
    "DataTable 1 40 all a UINT8 b INT8 c UINT16 d INT16 e UINT32 f INT32 g UINT64 h INT64 i FLOAT32 j FLOAT64");
  // Most of these stand at the edge of their type, such as 255 for UINT8 and -128 for INT8. A plus
  // sign is accepted before an integer, and inf is read whatever its case.
  TableRow& good =
    h.run<TableRow>("DataTableRow 40 0 255 -128 65535 +7 4294967295 -5 18446744073709551615 -9 inf -INF");
  EXPECT_TRUE(h.messages.written.empty());
  EXPECT_EQ(cell<signed char>(good, 1), -128);
  EXPECT_EQ(cell<short>(good, 3), 7);
  EXPECT_EQ(cell<unsigned long>(good, 6), 18446744073709551615ul);
  EXPECT_TRUE(std::isinf(cell<float>(good, 8)));
  EXPECT_LT(cell<double>(good, 9), 0.0);
  TableRow& words = h.run<TableRow>("DataTableRow 40 0 1 1 1 1 1 1 1 1 nan Infinity");
  EXPECT_TRUE(std::isnan(cell<float>(words, 8)));

  // The values fail in different ways: 300 and 70000 are too large for their types, -1 stands in
  // unsigned columns, letters are no numbers, and 1e400 is beyond a double. +inf is refused as
  // well, although inf and +7 are read.
  TableRow& bad = h.run<TableRow>("DataTableRow 40 0 300 x 70000 y -1 z -1 w +inf 1e400");
  // Messages count columns from 1 while getCell counts from 0, so "column 2" is cell 1 below.
  // FLOAT32 and FLOAT64 columns are both reported as double.
  EXPECT_EQ(h.messages.texts(),
            (std::vector<std::string>{"Line 5 DataTableRow: Invalid uint8 specified for column 1",
                                      "Line 5 DataTableRow: Invalid int8 specified for column 2",
                                      "Line 5 DataTableRow: Invalid uint16 specified for column 3",
                                      "Line 5 DataTableRow: Invalid int16 specified for column 4",
                                      "Line 5 DataTableRow: Invalid uint32 specified for column 5",
                                      "Line 5 DataTableRow: Invalid int32 specified for column 6",
                                      "Line 5 DataTableRow: Invalid uint64 specified for column 7",
                                      "Line 5 DataTableRow: Invalid int64 specified for column 8",
                                      "Line 5 DataTableRow: Invalid double specified for column 9",
                                      "Line 5 DataTableRow: Invalid double specified for column 10"}));
  EXPECT_EQ(h.messages.written[0].severity, ZADezuri::NOTIFY_WARN);
  // Bad values only bring warnings. The row is kept with all ten cells, zero standing in for each
  // bad one, unlike NULL, which leaves its cell out.
  EXPECT_FALSE(bad.hasError());
  EXPECT_EQ(bad.row().cells.size(), 10u);
  EXPECT_EQ(cell<signed char>(bad, 1), 0);
  EXPECT_EQ(cell<double>(bad, 9), 0.0);
}

}
