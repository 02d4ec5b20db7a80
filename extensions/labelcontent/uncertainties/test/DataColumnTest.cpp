/*
 * Tests how a column object finds its table column by name, checks the unit, and reads values at a
 * time. findColumn() must come first, since it binds the column that getValue() and the earliest
 * and latest times then work from. Both answer 0 for success and 1 for failure, and a column
 * marked optional falls back to its default where a required one fails. Problems in binding are
 * also reported as text, which the tests read from errors_.
 */
#include <cstdint>
#include <string>
#include <gtest/gtest.h>
#include "extensions/labelcontent/uncertainties/DataColumn.h"
#include "extensions/labelcontent/uncertainties/test/TableFixture.h"
#include "utils/units/Units.h"

namespace {

using Orvane::CustomUncertainties::DataColumn;

using DataColumnTest = TableFixture;

TEST_F(DataColumnTest, ConvertsAColumnOfTheSameUnitClass)
{
  const auto id = addColumn("Latitude", kelData::VT_DOUBLE, UTILS::CU_DEGREES);
  addRow(10, id, 45.0);
  DataColumn latitude("Latitude", UTILS::CU_RADIANS, true);
  ASSERT_EQ(0, latitude.findColumn(table_));
  double value = -1;
  ASSERT_EQ(0, latitude.getValue(10, value));
  // 45 degrees × π / 180 = 0.785398 radians; the value was set to -1 beforehand so that an
  // unwritten result would show.
  EXPECT_NEAR(0.785398, value, 1e-6);
  EXPECT_EQ("", errors_->text);
}

TEST_F(DataColumnTest, ReadsAColumnWithoutUnitAsTheExpectedUnit)
{
  const auto id = addColumn("Range", kelData::VT_DOUBLE, UTILS::CU_UNKNOWN);
  addRow(0, id, 1500.0);
  DataColumn range("Range", UTILS::CU_METERS, true);
  ASSERT_EQ(0, range.findColumn(table_));
  double value = 0;
  ASSERT_EQ(0, range.getValue(0, value));
  // With no unit on the table's column there is nothing to convert from, so 1500 comes back
  // unchanged.
  EXPECT_DOUBLE_EQ(1500.0, value);
}

TEST_F(DataColumnTest, RefusesAColumnOfAnotherUnitClass)
{
  struct Case { bool required; int expectedRead; double expectedValue; };
  const auto id = addColumn("Latitude", kelData::VT_DOUBLE, UTILS::CU_METERS);
  addRow(0, id, 3.0);
  // Binding fails with the same message in both cases, but the reads differ: the required column
  // answers 1 and writes 0, the optional one answers 0 and gives its default of 7.
  for (const Case& c : {Case{true, 1, 0.0}, Case{false, 0, 7.0}})
  {
    errors_->text.clear();
    DataColumn latitude("Latitude", UTILS::CU_RADIANS, c.required);
    latitude.setDefault(7.0);
    EXPECT_EQ(1, latitude.findColumn(table_));
    EXPECT_EQ("For table Custom Ellipse the column Latitude with units of Meters not compatible with expected units of Radians\n",
      errors_->text);
    double value = -1;
    EXPECT_EQ(c.expectedRead, latitude.getValue(0, value)) << c.required;
    EXPECT_DOUBLE_EQ(c.expectedValue, value) << c.required;
    // The table does have a row at 0, so -1 shows that the refused column was not kept.
    EXPECT_EQ(-1, latitude.getEarliestTime());
  }
}

TEST_F(DataColumnTest, MissingColumns)
{
  DataColumn heading("Heading", UTILS::CU_RADIANS, true);
  EXPECT_EQ(1, heading.findColumn(table_));
  EXPECT_EQ("Failed to find column Heading in table Custom Ellipse\n", errors_->text);
  double value = -1;
  EXPECT_EQ(1, heading.getValue(0, value));
  EXPECT_EQ(0, value);

  errors_->text.clear();
  DataColumn altitude("Altitude", UTILS::CU_METERS, false);
  altitude.setDefault(40);
  // An optional column that is missing counts as found and reports nothing.
  EXPECT_EQ(0, altitude.findColumn(table_));
  EXPECT_EQ("", errors_->text);
  ASSERT_EQ(0, altitude.getValue(0, value));
  EXPECT_EQ(40, value);
  uint64_t whole = 0;
  ASSERT_EQ(0, altitude.getValue(0, whole));
  EXPECT_EQ(40u, whole);
  // The default is a number, so a text read succeeds with an empty string and overwrites the old
  // content.
  std::string text = "old";
  EXPECT_EQ(0, altitude.getValue(0, text));
  EXPECT_EQ("", text);
  EXPECT_EQ(1, heading.getValue(0, text));

  // A null table is a failure even for an optional column.
  EXPECT_EQ(1, altitude.findColumn(nullptr));
}

TEST_F(DataColumnTest, ReadsTheRowAtOrBeforeTheTime)
{
  const auto id = addColumn("Range", kelData::VT_DOUBLE, UTILS::CU_KILOMETERS);
  addRow(10, id, 1.0);
  addRow(20, id, 2.0);
  addRow(30, id, 3.0);
  DataColumn range("Range", UTILS::CU_METERS, true);
  ASSERT_EQ(0, range.findColumn(table_));
  struct Case { double time; int result; double value; };
  // Times between rows take the earlier row: 25 reads the row at 20, and 2 km become 2000 m. At 5
  // there is no earlier row, so the read fails and writes 0, while 99 keeps using the last row.
  for (const Case& c : {Case{5, 1, 0}, Case{10, 0, 1000}, Case{25, 0, 2000}, Case{30, 0, 3000}, Case{99, 0, 3000}})
  {
    double value = -1;
    EXPECT_EQ(c.result, range.getValue(c.time, value)) << c.time;
    EXPECT_DOUBLE_EQ(c.value, value) << c.time;
  }
  EXPECT_EQ(10, range.getEarliestTime());
  EXPECT_EQ(30, range.getLatestTime());
  range.clearColumn();
  EXPECT_EQ(-1, range.getLatestTime());
}

TEST_F(DataColumnTest, ReadsTextAndIdentifiersWithoutConversion)
{
  const auto name = addColumn("Name", kelData::VT_STRING, UTILS::CU_UNKNOWN);
  const auto original = addColumn("Original ID", kelData::VT_UINT64, UTILS::CU_UNKNOWN);
  kelData::TableRow row(4);
  row.setValue(name, std::string("Target 1"));
  // This is the largest 64-bit value, 2^64 - 1, which a double cannot hold exactly, so a detour
  // through floating point would change it.
  row.setValue(original, uint64_t{18446744073709551615u});
  ASSERT_TRUE(table_->addRow(row).isSuccess());

  DataColumn nameColumn("Name", UTILS::CU_UNKNOWN, true);
  DataColumn idColumn("Original ID", UTILS::CU_UNKNOWN, true);
  ASSERT_EQ(0, nameColumn.findColumn(table_));
  ASSERT_EQ(0, idColumn.findColumn(table_));
  std::string text;
  ASSERT_EQ(0, nameColumn.getValue(4, text));
  EXPECT_EQ("Target 1", text);
  uint64_t id = 0;
  ASSERT_EQ(0, idColumn.getValue(4, id));
  EXPECT_EQ(18446744073709551615u, id);
  // Time 3 comes before the only row at 4; the failed read also empties the text left by the read
  // above.
  EXPECT_EQ(1, nameColumn.getValue(3, text));
  EXPECT_EQ("", text);
}

TEST_F(DataColumnTest, EmptyColumnHasNoTimes)
{
  addColumn("Latitude", kelData::VT_DOUBLE, UTILS::CU_RADIANS);
  DataColumn latitude("Latitude", UTILS::CU_RADIANS, true);
  // A column without rows still binds; it is the read that fails.
  ASSERT_EQ(0, latitude.findColumn(table_));
  EXPECT_EQ(-1, latitude.getEarliestTime());
  EXPECT_EQ(-1, latitude.getLatestTime());
  double value = -1;
  EXPECT_EQ(1, latitude.getValue(100, value));
}

}
