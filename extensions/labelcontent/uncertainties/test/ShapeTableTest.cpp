#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "extensions/labelcontent/uncertainties/ShapeTable.h"
#include "extensions/labelcontent/uncertainties/test/TableFixture.h"
#include "utils/units/Units.h"

namespace {

using Orvane::CustomUncertainties::ShapeTable;

class ShapeTableTest : public TableFixture
{
protected:
  ShapeTableTest() { range_ = addColumn("Range", kelData::VT_DOUBLE, UTILS::CU_METERS); }

  void declare(ShapeTable& shape) { shape.columns().addRequiredColumn("Range", UTILS::CU_METERS); }

  kelData::ColumnId range_ = -1;
};

TEST_F(ShapeTableTest, BindsOnlyTheFirstTableOfItsName)
{
  ShapeTable shape("Custom Ellipse", false);
  kelData::DataTable* other = nullptr;
  ASSERT_TRUE(manager_.addTable(5, "Custom Line", &other).isSuccess());
  kelData::DataTable* second = nullptr;
  ASSERT_TRUE(manager_.addTable(6, "Custom Ellipse", &second).isSuccess());
  EXPECT_FALSE(shape.bind(nullptr));
  EXPECT_FALSE(shape.bind(other));
  EXPECT_TRUE(shape.bind(table_));
  EXPECT_FALSE(shape.bind(second));
  EXPECT_EQ(table_, shape.dataTable());
  shape.clear();
  EXPECT_EQ(nullptr, shape.dataTable());
  EXPECT_TRUE(shape.bind(second));
}

TEST_F(ShapeTableTest, FileModeReadsAtFinalizeFromTimeZero)
{
  ShapeTable shape("Custom Ellipse", false);
  declare(shape);
  for (double time : {-5.0, 10.0, 20.0, 30.0})
    addRow(time, range_, time * 2);
  ASSERT_TRUE(shape.bind(table_));
  double rowTime = -1;
  EXPECT_EQ(1, shape.rowTimeAtOrBefore(25, rowTime));
  shape.finalize();
  EXPECT_FALSE(shape.live());
  EXPECT_EQ((std::vector<double>{10, 20, 30}), shape.rowTimes().times());
  ASSERT_EQ(0, shape.rowTimeAtOrBefore(25, rowTime));
  EXPECT_EQ(20, rowTime);
  double value = 0;
  ASSERT_EQ(0, shape.columns().getValue("Range", rowTime, value));
  EXPECT_EQ(40, value);
  addRow(40, range_, 80.0);
  EXPECT_EQ(3u, shape.rowTimes().times().size());
  shape.flush();
  EXPECT_TRUE(shape.rowTimes().empty());
  EXPECT_EQ(table_, shape.dataTable());
  shape.finalize();
  EXPECT_EQ((std::vector<double>{10, 20, 30, 40}), shape.rowTimes().times());
}

TEST_F(ShapeTableTest, LiveModeFollowsRowsAddedAfterBinding)
{
  addRow(5, range_, 1.0);
  ShapeTable shape("Custom Ellipse", true);
  declare(shape);
  ASSERT_TRUE(shape.bind(table_));
  for (double time : {30.0, 10.0, 20.0, 20.0, -3.0})
    addRow(time, range_, time);
  EXPECT_TRUE(shape.live());
  EXPECT_EQ((std::vector<double>{-3, 10, 20, 30}), shape.rowTimes().times());
  double rowTime = -1;
  ASSERT_EQ(0, shape.rowTimeAtOrBefore(1000, rowTime));
  EXPECT_EQ(30, rowTime);
  double value = 0;
  ASSERT_EQ(0, shape.columns().getValue("Range", 20, value));
  EXPECT_EQ(20, value);

  shape.finalize();
  EXPECT_FALSE(shape.live());
  EXPECT_EQ((std::vector<double>{5, 10, 20, 20, 30}), shape.rowTimes().times());
  addRow(50, range_, 50.0);
  EXPECT_EQ(30, shape.rowTimes().times().back());
}

TEST_F(ShapeTableTest, LiveModeLooksColumnsUpAtTheFirstRow)
{
  ShapeTable shape("Custom Ellipse", true);
  declare(shape);
  shape.columns().addOptionalColumn("Altitude", UTILS::CU_METERS, 40);
  ASSERT_TRUE(shape.bind(table_));
  addRow(1, range_, 7.0);
  const auto altitude = addColumn("Altitude", kelData::VT_DOUBLE, UTILS::CU_METERS);
  addRow(2, altitude, 100.0);
  double value = 0;
  ASSERT_EQ(0, shape.columns().getValue("Altitude", 2, value));
  EXPECT_EQ(40, value);
  shape.finalize();
  ASSERT_EQ(0, shape.columns().getValue("Altitude", 2, value));
  EXPECT_EQ(100, value);
}

TEST_F(ShapeTableTest, ClearedOrDestroyedShapesStopFollowing)
{
  {
    ShapeTable shape("Custom Ellipse", true);
    declare(shape);
    ASSERT_TRUE(shape.bind(table_));
    addRow(1, range_, 1.0);
    shape.clear();
    EXPECT_TRUE(shape.rowTimes().empty());
    addRow(2, range_, 2.0);
    EXPECT_TRUE(shape.rowTimes().empty());
    double value = 0;
    EXPECT_EQ(1, shape.columns().getValue("Range", 2, value));
    ASSERT_TRUE(shape.bind(table_));
  }
  // The destroyed shape is no longer called.
  addRow(3, range_, 3.0);
  EXPECT_EQ(3u, table_->rowCount());
}

TEST_F(ShapeTableTest, LiveRowRemovalDropsTheTime)
{
  ShapeTable shape("Custom Ellipse", true);
  ASSERT_TRUE(shape.bind(table_));
  addRow(1, range_, 1.0);
  addRow(2, range_, 2.0);
  // Held here, so that the shape can still let go of the deleted table.
  const std::shared_ptr<kelData::DataTable> held = table_->shared_from_this();
  ASSERT_TRUE(manager_.deleteTable(table_->tableId()).isSuccess());
  EXPECT_TRUE(shape.rowTimes().empty());
  shape.clear();
  EXPECT_EQ(nullptr, shape.dataTable());
}

}
