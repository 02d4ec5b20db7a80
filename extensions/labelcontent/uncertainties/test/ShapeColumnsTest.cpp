#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "extensions/labelcontent/uncertainties/ShapeColumns.h"
#include "extensions/labelcontent/uncertainties/test/TableFixture.h"
#include "utils/units/Units.h"

namespace {

using Orvane::CustomUncertainties::ShapeColumns;
namespace cu = Orvane::CustomUncertainties;

using ShapeColumnsTest = TableFixture;

/// Declares the columns of an ellipse: position, then attitude and size.
ShapeColumns ellipseColumns()
{
  ShapeColumns columns;
  cu::addPositionColumns(columns);
  cu::addAttitudeAndSizeColumns(columns);
  return columns;
}

TEST_F(ShapeColumnsTest, MissingOptionalColumnsReadTheirDefaults)
{
  kelData::TableRow row(10);
  for (const char* name : {"Latitude", "Longitude", "Heading", "X Size", "Y Size"})
    row.setValue(addColumn(name, kelData::VT_DOUBLE, 0), 0.5);
  ASSERT_TRUE(table_->addRow(row).isSuccess());
  ShapeColumns columns = ellipseColumns();
  columns.findColumns(table_);
  EXPECT_EQ("", errors_->text);

  struct Case { const char* name; double value; };
  for (const Case& c : {Case{"Latitude", 0.5}, Case{"Altitude", 40}, Case{"Pitch", 0}, Case{"Roll", 0}, Case{"Z Size", 1},
         Case{"Y Size", 0.5}})
  {
    double value = -1;
    EXPECT_EQ(0, columns.getValue(c.name, 12, value)) << c.name;
    EXPECT_EQ(c.value, value) << c.name;
  }
  double value = -1;
  EXPECT_EQ(1, columns.getValue("Azimuth", 12, value));
  EXPECT_EQ(10, columns.getEarliestTime());
  EXPECT_EQ(10, columns.getLatestTime());
  columns.clearColumns();
  EXPECT_EQ(1, columns.getValue("Latitude", 12, value));
  EXPECT_EQ(-1, columns.getEarliestTime());
}

TEST_F(ShapeColumnsTest, ReportsEveryMissingRequiredColumnInNameOrder)
{
  addRow(0, addColumn("Latitude", kelData::VT_DOUBLE, UTILS::CU_RADIANS), 0.1);
  addColumn("Longitude", kelData::VT_DOUBLE, UTILS::CU_RADIANS);
  ShapeColumns columns = ellipseColumns();
  columns.findColumns(table_);
  EXPECT_EQ("Failed to find column Heading in table Custom Ellipse\n"
            "Failed to find column X Size in table Custom Ellipse\n"
            "Failed to find column Y Size in table Custom Ellipse\n",
    errors_->text);
  double value = -1;
  EXPECT_EQ(1, columns.getValue("Heading", 0, value));
  EXPECT_EQ(0, columns.getValue("Latitude", 0, value));
}

TEST(ShapeColumnsDeclarationTest, FirstRequiredColumnIsPrimary)
{
  struct Case { std::string kind; std::function<void(ShapeColumns&)> declare; std::string primary; };
  const std::vector<Case> cases = {
    {"static", [](ShapeColumns& c) { cu::addPositionColumns(c); cu::addAttitudeAndSizeColumns(c); }, "Latitude"},
    {"relative", [](ShapeColumns& c) { cu::addAttitudeAndSizeColumns(c); }, "Heading"},
    {"relative line", [](ShapeColumns& c) { cu::addLineColumns(c); cu::addUncertaintyColumns(c); }, "Azimuth"},
    {"absolute line",
      [](ShapeColumns& c) { cu::addPositionColumns(c); cu::addLineColumns(c); cu::addUncertaintyColumns(c); }, "Latitude"},
    {"target line", [](ShapeColumns& c) { cu::addTargetColumns(c); cu::addUncertaintyColumns(c); }, "Name"},
  };
  for (const Case& c : cases)
  {
    ShapeColumns columns;
    c.declare(columns);
    ASSERT_NE(nullptr, columns.primaryColumn()) << c.kind;
    EXPECT_EQ(c.primary, columns.primaryColumn()->name()) << c.kind;
  }

  ShapeColumns columns;
  EXPECT_EQ(nullptr, columns.primaryColumn());
  EXPECT_EQ(-1, columns.getLatestTime());
  EXPECT_EQ(0, columns.addOptionalColumn("Altitude", UTILS::CU_METERS, 40));
  EXPECT_EQ(nullptr, columns.primaryColumn());
  EXPECT_EQ(1, columns.addRequiredColumn("Altitude", UTILS::CU_METERS));
  EXPECT_EQ(nullptr, columns.primaryColumn());
  double value = -1;
  EXPECT_EQ(0, columns.getValue("Altitude", 0, value));
  EXPECT_EQ(40, value);
}

TEST_F(ShapeColumnsTest, ReadsTargetColumnsAsTextAndIdentifier)
{
  kelData::TableRow row(3);
  row.setValue(addColumn("Name", kelData::VT_STRING, 0), std::string("Ship"));
  row.setValue(addColumn("Original ID", kelData::VT_UINT64, 0), uint64_t{42});
  ASSERT_TRUE(table_->addRow(row).isSuccess());
  ShapeColumns columns;
  cu::addTargetColumns(columns);
  cu::addUncertaintyColumns(columns);
  columns.findColumns(table_);
  std::string name;
  uint64_t id = 0;
  double horizontal = -1;
  EXPECT_EQ(0, columns.getValue("Name", 3, name));
  EXPECT_EQ(0, columns.getValue("Original ID", 3, id));
  EXPECT_EQ(0, columns.getValue("Horizontal Uncertainty", 3, horizontal));
  EXPECT_EQ("Ship", name);
  EXPECT_EQ(42u, id);
  EXPECT_EQ(0, horizontal);
  EXPECT_EQ(1, columns.getValue("Target", 3, name));
}

}
