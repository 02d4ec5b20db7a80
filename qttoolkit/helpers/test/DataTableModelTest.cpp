/*
 * Checks the item model that shows a data table as a grid, with row times in column 0 and the
 * table's columns after it. The fixture owns the manager, the table and the model; helpers fill
 * the table and read cells back by role. Tests fill the table first and then hand it to the model,
 * so the expected counts and texts describe the contents at that moment. Display texts and sort
 * values are checked separately because they differ in type and precision.
 */
#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/TableColumn.h"
#include "kelData/TableRow.h"
#include "qttoolkit/helpers/DataTableModel.h"
#include "testing/QtTestApplication.h"

namespace
{

using kelQt::DataTableModel;

class DataTableModelTest : public testing::Test
{
protected:
  DataTableModelTest()
  {
    EXPECT_TRUE(manager_.addTable(7, "Sensors", &table_).isSuccess());
  }

  kelData::ColumnId addColumn(const char* name, kelData::VariableType type)
  {
    kelData::TableColumn* column = nullptr;
    EXPECT_TRUE(table_->addColumn(name, type, 0, &column).isSuccess());
    return column->columnId();
  }

  // Columns left out of the cells get no value at this time. A failed ASSERT returns from this
  // helper only, so the calling test goes on.
  void addRow(double time, std::initializer_list<std::pair<kelData::ColumnId, kelData::TableValue>> cells)
  {
    kelData::TableRow row(time);
    for (const auto& cell : cells)
      row.setValue(cell.first, cell.second);
    ASSERT_TRUE(table_->addRow(row).isSuccess());
  }

  QVariant cell(int row, int column, int role = Qt::DisplayRole) const
  {
    return model_.data(model_.index(row, column), role);
  }

  kelData::DataTableManager manager_;
  kelData::DataTable* table_ = nullptr;
  DataTableModel model_;
};

TEST_F(DataTableModelTest, WithoutATableOrColumns)
{
  EXPECT_EQ(0, model_.rowCount());
  EXPECT_EQ(0, model_.columnCount());
  // The headers answer even without a table: column 0 is the time, and a column that does not
  // exist reads NULL.
  EXPECT_EQ("Time", model_.headerData(0, Qt::Horizontal).toString());
  EXPECT_EQ("NULL", model_.headerData(1, Qt::Horizontal).toString());
  QSignalSpy reset(&model_, &QAbstractItemModel::modelReset);
  model_.setDataTable(table_);
  EXPECT_EQ(1, reset.count());
  // A table without columns shows no time column either; one column then makes the count 2.
  EXPECT_EQ(0, model_.columnCount());
  EXPECT_EQ(table_, model_.dataTable());
  addColumn("Range", kelData::VT_DOUBLE);
  model_.setDataTable(table_);
  EXPECT_EQ(0, model_.rowCount());
  EXPECT_EQ(2, model_.columnCount());
  EXPECT_EQ("Range", model_.headerData(1, Qt::Horizontal).toString());
  // With no rows there is no time to return, so the result is INVALID_TIME, the same as for an
  // invalid index.
  EXPECT_EQ(DataTableModel::INVALID_TIME, model_.getTime(model_.index(0, 0)));
  EXPECT_EQ(DataTableModel::INVALID_TIME, model_.getTime(QModelIndex()));
}

TEST_F(DataTableModelTest, CellsByTypeAtTheRowTimes)
{
  const kelData::ColumnId range = addColumn("Range", kelData::VT_DOUBLE);
  const kelData::ColumnId gain = addColumn("Gain", kelData::VT_FLOAT);
  const kelData::ColumnId count = addColumn("Count", kelData::VT_UINT8);
  const kelData::ColumnId offset = addColumn("Offset", kelData::VT_INT8);
  const kelData::ColumnId big = addColumn("Big", kelData::VT_INT64);
  const kelData::ColumnId label = addColumn("Label", kelData::VT_STRING);
  // 200 and -56 share the byte pattern 0xC8, so mixing up the signed and unsigned 8-bit types
  // would show. -5000000000 does not fit in 32 bits, so a narrowed integer would show too.
  addRow(12.5, {{range, 2.75}, {gain, std::numeric_limits<float>::quiet_NaN()}, {count, uint8_t(200)},
    {offset, int8_t(-56)}, {big, int64_t(-5000000000)}, {label, std::string("east")}});
  addRow(20.0, {{gain, std::numeric_limits<float>::infinity()}});
  addRow(30.0, {{gain, -std::numeric_limits<float>::infinity()}});
  model_.setDataTable(table_);

  ASSERT_EQ(3, model_.rowCount());
  // Six table columns plus the time, so table column n sits at model column n + 1.
  ASSERT_EQ(7, model_.columnCount());
  EXPECT_EQ("12.500", cell(0, 0).toString());
  EXPECT_EQ(12.5, cell(0, 0, DataTableModel::SORT_ROLE).toDouble());
  // The time belongs to the row, so an index in column 5 gives it as well.
  EXPECT_EQ(20.0, model_.getTime(model_.index(1, 5)));
  EXPECT_EQ("2.750", cell(0, 1).toString());
  EXPECT_EQ(2.75, cell(0, 1, DataTableModel::SORT_ROLE).toDouble());
  EXPECT_EQ("NaN", cell(0, 2).toString());
  EXPECT_EQ("Infinity", cell(1, 2).toString());
  EXPECT_EQ("-Infinity", cell(2, 2).toString());
  EXPECT_TRUE(std::isinf(cell(2, 2, DataTableModel::SORT_ROLE).toFloat()));
  // The sort role keeps the stored float, where the display role gives the text "-Infinity".
  EXPECT_EQ(QMetaType::Float, cell(2, 2, DataTableModel::SORT_ROLE).userType());
  EXPECT_EQ(200, cell(0, 3).toInt());
  EXPECT_EQ(-56, cell(0, 4).toInt());
  EXPECT_EQ(-5000000000LL, cell(0, 5).toLongLong());
  EXPECT_EQ("east", cell(0, 6).toString());
  // A column without a value at the row's time.
  EXPECT_EQ("NULL", cell(1, 1).toString());
  // An empty cell is the string NULL for sorting too, so a numeric column can hand a sorter both
  // numbers and text.
  EXPECT_EQ("NULL", cell(1, 1, DataTableModel::SORT_ROLE).toString());

  EXPECT_EQ(Qt::AlignLeft, cell(0, 0, Qt::TextAlignmentRole).toInt());
  EXPECT_EQ(Qt::AlignRight, cell(0, 1, Qt::TextAlignmentRole).toInt());
  EXPECT_EQ(Qt::AlignLeft, cell(0, 6, Qt::TextAlignmentRole).toInt());
  // An empty cell is aligned left like text, although its column is numeric.
  EXPECT_EQ(Qt::AlignLeft, cell(1, 1, Qt::TextAlignmentRole).toInt());
  EXPECT_FALSE(cell(0, 1, Qt::ToolTipRole).isValid());
  EXPECT_FALSE(model_.index(3, 0).isValid());
  EXPECT_FALSE(model_.index(0, 7).isValid());
  // The model is flat: a cell has no child rows.
  EXPECT_EQ(0, model_.rowCount(model_.index(0, 0)));
}

TEST_F(DataTableModelTest, GenericPrecision)
{
  QSignalSpy changed(&model_, &QAbstractItemModel::dataChanged);
  model_.setGenericPrecision(2);
  // Without a table there are no cells to refresh, so the new precision is stored without a
  // signal.
  EXPECT_EQ(0, changed.count());
  const kelData::ColumnId range = addColumn("Range", kelData::VT_DOUBLE);
  addRow(1.25, {{range, 2.75}});
  model_.setDataTable(table_);
  // Precision 2 was kept from before the table was set, so setting it again changes nothing.
  model_.setGenericPrecision(2);
  EXPECT_EQ(0, changed.count());
  model_.setGenericPrecision(0);
  ASSERT_EQ(1, changed.count());
  // Argument 1 of dataChanged is the bottom right corner, here the last row and last column.
  EXPECT_EQ(model_.index(0, 1), changed.first().at(1).value<QModelIndex>());
  EXPECT_EQ("3", cell(0, 1).toString());
  // With precision 0, 2.75 rounds to "3", but the time keeps its three decimals.
  EXPECT_EQ("1.250", cell(0, 0).toString());

  model_.setDataTable(nullptr);
  EXPECT_EQ(0, model_.rowCount());
  EXPECT_FALSE(cell(0, 0).isValid());
}

}
