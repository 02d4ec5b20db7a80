#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "utils/datatables/BaseColumnDataContainer.h"
#include "utils/datatables/DataColumn.h"
#include "utils/datatables/DataLimitType.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/datatables/ResultCodes.h"
#include "utils/datatables/SubTableRowIter.h"
#include "utils/datatables/SubTableTimeContainer.h"
#include "utils/datatables/TimeValueFunctor.h"

/// A group of a table's columns that share one row-time index: every column
/// holds one value per row of the index. Storage mode 0 keeps the times in a
/// TimeDeque (a row's index is its position, also in every column), modes 1
/// and 2 in a double-buffered TimeIndexDBContainer over a deque or a map (a
/// row's bin and index address its value in every column). The table adds
/// rows through setCellValue and calls splitIfNeeded after each row, which
/// moves the columns that a row reached only in part to a new sub-table.
/// Limiting drops the oldest rows (sequential) or a whole generation
/// (double-buffered).
class SubDataTable
{
public:
  /// Turns the values at two rows into the value at a time between them.
  class Interpolator
  {
  public:
    virtual ~Interpolator() = default;
    /// The value at `time` from `value0` at `time0` and `value1` at `time1`.
    virtual double interpolate(const DataColumn* column, double value0, double value1, double time0, double time,
      double time1) const = 0;
  };

  /// The straight line between the two values, clamped to them (no extrapolation).
  class LinearInterpolate : public Interpolator
  {
  public:
    double interpolate(const DataColumn* column, double value0, double value1, double time0, double time,
      double time1) const override;
  };

  /// The shorter way round the circle, in the column's angle unit (radians without one); not clamped.
  class AngleInterpolate : public Interpolator
  {
  public:
    double interpolate(const DataColumn* column, double value0, double value1, double time0, double time,
      double time1) const override;
  };

  /// An empty sub-table of the storage mode (any mode but 0, 1 and 2 becomes 1).
  explicit SubDataTable(const unsigned char& storageMode);
  virtual ~SubDataTable();
  SubDataTable(const SubDataTable&) = delete;
  SubDataTable& operator=(const SubDataTable&) = delete;

  /// Adds a column (only while the sub-table has no rows: code 18; a null out-pointer: code 33).
  int addColumn(const std::string& name, const unsigned long& columnId, const UTILS::VariableType_t& type,
    DataColumn** column, UTILS::UnitType_t unit);
  /// Takes over a column at the end of the columns (a null column is ignored).
  void addColumn_(std::unique_ptr<DataColumn> column);
  /// Takes the column out and hands it to the caller; null for an invalid index.
  std::unique_ptr<DataColumn> removeColumn_(const unsigned long& index);
  /// Takes the column out and destroys it; code 6 for an invalid index.
  int removeColumn(const unsigned long& index);
  /// True when the index is below the column count.
  bool columnIndexValid_(const unsigned long& index) const { return index < columns_.size(); }

  /// Stores the cell at the row in the column: over the row's value unless `newRow`. Code 7 for an
  /// invalid index, 23 for a column without storage, else the storage's result.
  int setCellValue(const bool& newRow, const SubTableRowIter& row, const unsigned long& index, const DataTableCell* cell);
  /// Finds or adds the time, then stores the cell; a failed first cell takes the added time out again.
  int setCellValue(const double& time, const unsigned long& index, const DataTableCell* cell, bool& newRow,
    SubTableRowIter& row);
  /// As setCellValue at the time, giving the row's position in the column storages, at which the row's
  /// other cells are stored, instead of its iterator.
  int setCellValue(const double& time, const unsigned long& index, const DataTableCell* cell, bool& newRow,
    BaseColumnDataContainer::Position& position);
  /// Deletes the row at exactly the time from every column and the index; code 10 when there is none.
  int deleteRow(const double& time);

  /// Adds every column's value at the row to `target` (and, when given, the row to `rows` under each
  /// column id); code 11 without columns.
  int getDataRowCellValues(const SubTableRowIter& row, DataTableRowT& target,
    std::map<unsigned long, SubTableRowIter>* rows) const;
  /// As getDataRowCellValues for the row at exactly the time; code 10 when there is none.
  int getDataRowCellValuesAtTime(const double& time, DataTableRowT& target,
    std::map<unsigned long, SubTableRowIter>* rows) const;
  /// As getDataRowCellValues for the last row at or before the time; code 10 when there is none.
  int getDataRowCellValuesAtOrBeforeTime(const double& time, DataTableRowT& target,
    std::map<unsigned long, SubTableRowIter>* rows) const;
  /// The last row at or before the time: 0, or code 10.
  int findTimeAtOrBeforeGivenTime(const double& time, SubTableRowIter& row) const;

  SubTableRowIter begin() const { return timeContainer_->begin(); }
  SubTableRowIter end() const { return timeContainer_->end(); }
  void lowerBound(const double& time, SubTableRowIter& row) const { timeContainer_->lowerBound(time, row); }
  void upperBound(const double& time, SubTableRowIter& row) const { timeContainer_->upperBound(time, row); }
  /// True when the rows' span meets [begin, end].
  bool hasRowWithinTimeBounds(const double& beginTime, const double& endTime) const;
  /// The first and last row times: 0, or code 6 for an invalid index or no rows.
  int getColumnBeginEndTimes(const unsigned long& index, double& beginTime, double& endTime) const;
  /// The sub-table's row count; 0 for an invalid index.
  unsigned long getColumnNumRows(const unsigned long& index) const;
  /// Hands each row's time and value, begin and end included (negative bounds open), to the functor
  /// until it answers non-zero.
  int forEachValueInColumn(const unsigned long& index, const double& beginTime, const double& endTime,
    TimeValueFunctor* functor) const;
  /// The column's value at the time, interpolated between the rows around it (linearly without an
  /// interpolator); the last row's value after the last row; code 10 before the first.
  int getCellValueInterpolated(const unsigned long& index, const double& time, double& value,
    const Interpolator* interpolator) const;

  /// The limit settings, stored and passed to the time index; 0.
  int setLimitingEnabled(const bool& enabled);
  int setLimitType(const UTILS::EDataLimitType& type);
  /// Stores the points (0 becomes 1).
  int setLimitNumPoints(const unsigned long& points);
  /// Stores the seconds (below 1.0 becomes 1.0).
  int setLimitSeconds(const double& seconds);
  /// Records the time and, with limiting enabled, drops old rows by the limit settings.
  void limitData(const double& time);

  /// After a row was added at `row`: when the columns no longer hold equally many values, moves those
  /// that differ from column 0 to a new sub-table and returns it; else null.
  std::unique_ptr<SubDataTable> splitIfNeeded(const SubTableRowIter& row);

  /// Drops every row.
  void flush();
  /// Hands the time index and the column storages over to the vectors and continues with empty ones.
  void flush(std::vector<std::unique_ptr<SubTableTimeContainer>>& timeContainers,
    std::vector<std::unique_ptr<BaseColumnDataContainer>>& containers);

  /// The sum of the columns' bytes due to data.
  unsigned long getNumberOfBytesDueToData() const;

  unsigned char storageMode() const { return storageMode_; }
  const std::vector<std::unique_ptr<DataColumn>>& columns() const { return columns_; }
  const SubTableTimeContainer* timeContainer() const { return timeContainer_.get(); }
  bool limitingEnabled() const { return limitingEnabled_; }
  UTILS::EDataLimitType limitType() const { return limitType_; }
  unsigned long limitNumPoints() const { return limitPoints_; }
  double limitSeconds() const { return limitSeconds_; }
  double lastLimitTime() const { return lastLimitTime_; }

private:
  /// The storage of the column at `index`: 0, or code 7 for an invalid index, 23 for a column without storage.
  int storageAt_(const unsigned long& index, BaseColumnDataContainer*& storage) const
  {
    if (!columnIndexValid_(index))
      return DT_SUBTABLE_COLUMN_INDEX_NOT_FOUND;
    storage = columns_[index] != nullptr ? columns_[index]->storage() : nullptr;
    return storage != nullptr ? 0 : DT_UNEXPECTED_NULL;
  }
  /// getDataRowCellValuesAtOrBeforeTime, or with `exact` getDataRowCellValuesAtTime.
  int cellValuesAtOrBefore_(const double& time, bool exact, DataTableRowT& target,
    std::map<unsigned long, SubTableRowIter>* rows) const;
  /// getDataRowCellValues for a row at a known position in the column storages; without a position
  /// (a row that did not resolve) only the map of rows is filled.
  int cellValuesAt_(const SubTableRowIter& row, const BaseColumnDataContainer::Position* position,
    DataTableRowT& target, std::map<unsigned long, SubTableRowIter>* rows) const;
  /// The setCellValue at a time; the row iterator is set when `row` is given.
  int setCellValue_(const double& time, const unsigned long& index, const DataTableCell* cell, bool& newRow,
    SubTableRowIter* row, BaseColumnDataContainer::Position& position);
  void createTimeContainer_();
  void timeSequentialLimitData_();
  void doubleBufferLimitData_();
  template <class Index>
  void doubleBufferLimitData_(Index& index);
  void initializeNewlySplitSubTable_(SubDataTable& newSubTable, bool dropRow, const SubTableRowIter& row);

  unsigned char storageMode_;
  std::unique_ptr<SubTableTimeContainer> timeContainer_;
  std::vector<std::unique_ptr<DataColumn>> columns_;
  bool limitingEnabled_ = false;
  UTILS::EDataLimitType limitType_ = UTILS::DATA_LIMIT_POINTS;
  unsigned long limitPoints_ = 6000;
  double limitSeconds_ = 600.0;
  double lastLimitTime_ = -1.0;
};
