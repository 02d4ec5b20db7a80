/*
 * Checks that a column picks its storage from the mode and the value type it is built with and
 * passes its calls on to it. A column that ends up without storage must still answer each call
 * tried here. Rows come from a separate time index that the column doesn't own, so the tests keep
 * the two in step.
 */
#include <gtest/gtest.h>

#include "utils/datatables/DataColumn.h"
#include "utils/datatables/DoubleBufferDataVectors.h"
#include "utils/datatables/SequentialDataDeque.h"
#include "utils/datatables/TimeDeque.h"
#include "utils/datatables/TimeIndexDBContainer.h"

namespace
{

TEST(DataColumn, TypeAndModeChooseTheStorage)
{
  const DataColumn sequential(0, "a", 0, 0, UTILS::VT_FLOAT64);
  EXPECT_NE(nullptr, dynamic_cast<SequentialDataDeque<double>*>(sequential.storage()));
  const DataColumn mapped(2, "a", 0, 0, UTILS::VT_FLOAT64);
  // The extra parentheses keep the macro from splitting its argument at the comma between the
  // template arguments.
  EXPECT_NE(nullptr, (dynamic_cast<DoubleBufferDataVectors<double, TimeIndexDBMap::Iter>*>(mapped.storage())));
  const DataColumn dequed(1, "a", 0, 0, UTILS::VT_BLOB);
  EXPECT_NE(nullptr, (dynamic_cast<DoubleBufferDataVectors<UTILS::Blob, TimeIndexDBDeque::Iter>*>(dequed.storage())));
  // A mode other than 0, 1 and 2, or a type number that has no storage class, leaves the pointer
  // null.
  EXPECT_EQ(nullptr, DataColumn(5, "a", 0, 0, UTILS::VT_INT32).storage());
  EXPECT_EQ(nullptr, DataColumn(0, "a", 0, 0, UTILS::VariableType_t(13)).storage());
}

TEST(DataColumn, WithoutStorageItAnswersZeroOrUnexpectedNull)
{
  DataColumn column(0, "none", 3, 0, UTILS::VT_UNKNOWN);
  TimeDeque times;
  SubTableRowIter row;
  times.findOrAddTime(1.0, row);
  EXPECT_EQ(0u, column.getSize());
  EXPECT_EQ(0u, column.getNumBytes());
  // Deleting from a column without storage counts as success, while reading a value from it below
  // is an error.
  EXPECT_EQ(0, column.deleteCell(row));
  EXPECT_EQ(0u, column.getCellBinaryFormatSize(row));
  TimeValueFunctor functor;
  EXPECT_EQ(DT_UNEXPECTED_NULL, column.getCellValueAndTime(row, &functor));
  DataTableRowT target;
  EXPECT_EQ(DT_UNEXPECTED_NULL, column.addCellValueToDataRow(row, target));
  std::vector<std::unique_ptr<BaseColumnDataContainer>> handed;
  // Without storage there is nothing to hand over, and no null pointer may be put into the vector.
  column.flush(handed);
  EXPECT_TRUE(handed.empty());
  column.flush();
  column.timeSequentialLimitData(1);
  column.doubleBufferSwapOldNew();
}

TEST(DataColumn, ForwardsToItsStorageUnderItsColumnId)
{
  DataColumn column(0, "x", 3, 0, UTILS::VT_INT16);
  EXPECT_EQ(0, column.setUnitType(UTILS::CU_DEGREES));
  EXPECT_EQ(UTILS::CU_DEGREES, column.unitType());
  TimeDeque times;
  SubTableRowIter row;
  times.findOrAddTime(1.0, row);
  column.storage()->insert(false, row, 7);
  DataTableRowT target;
  EXPECT_EQ(0, column.addCellValueToDataRow(row, target));
  ASSERT_EQ(1u, target.cells.size());
  EXPECT_EQ(3u, target.cells[0].first);
  EXPECT_EQ(2u, column.getCellBinaryFormatSize(row));
  column.doubleBufferSwapOldNew();
  EXPECT_EQ(1u, column.getSize());
  std::vector<std::unique_ptr<BaseColumnDataContainer>> handed;
  // The storage moves into the vector together with its value, and the column goes on with a new,
  // empty one. The caller owns the old one from here.
  column.flush(handed);
  ASSERT_EQ(1u, handed.size());
  EXPECT_EQ(1u, handed[0]->size());
  EXPECT_EQ(0u, column.getSize());
  EXPECT_NE(nullptr, column.storage());
  times.findOrAddTime(2.0, row);
  // The index still holds time 1.0, so the new storage needs a value for that row before the one
  // at position 1 can go in.
  column.storage()->insert(false, times.begin(), 1);
  column.storage()->insert(false, row, 2);
  column.timeSequentialLimitData(3);
  EXPECT_EQ(0u, column.getSize());
}

}
