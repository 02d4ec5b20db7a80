/*
 * Keeps the values of several columns lined up with one shared time index, so that a row's
 * position found once in the index addresses its value in each column. Writes find or add the time
 * first and then store the cell at that position; reads go the other way, from a time to a
 * position to the cells. Deleting, limiting and flushing must therefore change the index and the
 * columns together, and where a row iterator is still needed the columns go first. When a row
 * reaches just some of the columns, splitIfNeeded restores the match by moving columns to a second
 * sub-table with its own copy of the index.
 */
#include "utils/datatables/SubDataTable.h"

#include <algorithm>
#include <iostream>

#include "core/geodesy/Interpolation.h"
#include "utils/datatables/TimeDeque.h"
#include "utils/datatables/TimeIndexDBContainer.h"

// Works out how far `time` lies on the way from time0 to time1, as a fraction held to 0..1, and
// applies it to the difference of the values. The column is not used.
double SubDataTable::LinearInterpolate::interpolate(const DataColumn*, double value0, double value1, double time0,
  double time, double time1) const
{
  double fraction;
  // Equal times end up here and never reach the division: a time at or before them gives 0, a
  // later one gives 1.
  if (time0 <= time1)
  {
    if (time <= time0)
      fraction = 0.0;
    else if (time >= time1)
      fraction = 1.0;
    else
      fraction = (time - time0) / (time1 - time0);
  }
  else
  {
    // The times run backwards, so the fraction is measured from time1 and inverted. With time0 =
    // 10, time1 = 0 and time = 4 it is 1 - 4/10 = 0.6, which is 60 % of the way from value0 to
    // value1.
    if (time <= time1)
      fraction = 1.0;
    else if (time >= time0)
      fraction = 0.0;
    else
      fraction = 1.0 - (time - time1) / (time0 - time1);
  }
  return value0 + (value1 - value0) * fraction;
}

double SubDataTable::AngleInterpolate::interpolate(const DataColumn* column, double value0, double value1,
  double time0, double time, double time1) const
{
  // Without a column there is no unit to convert from, so the values are taken and returned as
  // they are.
  if (column == nullptr)
    return kelCore::linearInterpolateAngle(value0, value1, time0, time, time1);
  // The angle helper is given radians, so both values are scaled on the way in and the result is
  // scaled back to the column's unit.
  const double toRadians = UTILS::unitsGetConversionFactor(column->unitType(), UTILS::CU_RADIANS);
  const double fromRadians = UTILS::unitsGetConversionFactor(UTILS::CU_RADIANS, column->unitType());
  return fromRadians * kelCore::linearInterpolateAngle(value0 * toRadians, value1 * toRadians, time0, time, time1);
}

SubDataTable::SubDataTable(const unsigned char& storageMode) : storageMode_(storageMode)
{
  createTimeContainer_();
}

SubDataTable::~SubDataTable() = default;

void SubDataTable::createTimeContainer_()
{
  switch (storageMode_)
  {
  case 0: timeContainer_ = std::make_unique<TimeDeque>(); break;
  case 2: timeContainer_ = std::make_unique<TimeIndexDBMap>(); break;
  default:
    // The mode is normalised here and not just defaulted, because addColumn builds each column
    // with storageMode_ and limitData chooses its method by it; both have to agree with the index
    // created here.
    storageMode_ = 1;
    timeContainer_ = std::make_unique<TimeIndexDBDeque>();
    break;
  }
}

int SubDataTable::addColumn(const std::string& name, const unsigned long& columnId, const UTILS::VariableType_t& type,
  DataColumn** column, UTILS::UnitType_t unit)
{
  // A new column starts without values, so adding it beside existing rows would break the rule
  // that each column holds one value per row.
  if (!timeContainer_->empty())
    return DT_POPULATED_SUBTABLE;
  if (column == nullptr)
    return DT_INVALID_COLUMN_POINTER;
  *column = columns_.emplace_back(std::make_unique<DataColumn>(storageMode_, name, columnId, columns_.size(), type)).get();
  (*column)->setUnitType(unit);
  (*column)->setSubTable(this);
  return 0;
}

// Unlike addColumn this accepts a populated sub-table, so the caller must make sure that the
// column's values match the rows of the index. The column's back pointer and index are rewritten,
// since they still describe its former owner.
void SubDataTable::addColumn_(std::unique_ptr<DataColumn> column)
{
  if (column == nullptr)
    return;
  column->setSubTable(this);
  column->setSubTableColumnIndex(columns_.size());
  columns_.push_back(std::move(column));
}

std::unique_ptr<DataColumn> SubDataTable::removeColumn_(const unsigned long& index)
{
  if (!columnIndexValid_(index))
    return nullptr;
  std::unique_ptr<DataColumn> column = std::move(columns_[index]);
  columns_.erase(columns_.begin() + index);
  // The columns behind the gap have moved down one place, and their stored index must follow.
  for (unsigned long i = index; i < columns_.size(); ++i)
    if (columns_[i] != nullptr)
      columns_[i]->setSubTableColumnIndex(i);
  // The removed column was not renumbered, so it should still carry the index it was asked for by;
  // a difference means that the stored indices had drifted from the vector.
  if (column != nullptr && column->subTableColumnIndex() != index)
    std::cerr << "ERROR:  index mismatch.\n";
  return column;
}

int SubDataTable::removeColumn(const unsigned long& index)
{
  // The returned pointer is a temporary, so the column is destroyed at the end of this statement.
  // A null entry at a valid index also gives the not-found code.
  return removeColumn_(index) == nullptr ? DT_COLUMN_INDEX_NOT_FOUND : 0;
}

int SubDataTable::setCellValue(const bool& newRow, const SubTableRowIter& row, const unsigned long& index,
  const DataTableCell* cell)
{
  BaseColumnDataContainer* storage = nullptr;
  const int code = storageAt_(index, storage);
  // The storage's flag has the opposite sense to `newRow`: true means that the row already has a
  // value to overwrite.
  return code != 0 ? code : storage->insert(!newRow, row, cell);
}

int SubDataTable::setCellValue(const double& time, const unsigned long& index, const DataTableCell* cell,
  bool& newRow, SubTableRowIter& row)
{
  BaseColumnDataContainer::Position position;
  return setCellValue_(time, index, cell, newRow, &row, position);
}

int SubDataTable::setCellValue(const double& time, const unsigned long& index, const DataTableCell* cell,
  bool& newRow, BaseColumnDataContainer::Position& position)
{
  return setCellValue_(time, index, cell, newRow, nullptr, position);
}

// Looks the time up once and uses the resulting position for the cell, so no iterator has to be
// made unless the caller asked for one. After a failure with `newRow` true the added time is taken
// out again, so neither `row` nor `position` may be used.
int SubDataTable::setCellValue_(const double& time, const unsigned long& index, const DataTableCell* cell,
  bool& newRow, SubTableRowIter* row, BaseColumnDataContainer::Position& position)
{
  newRow = timeContainer_->findOrAddTime(time, row, position.index, position.bin);
  BaseColumnDataContainer* storage = nullptr;
  int code = storageAt_(index, storage);
  if (code == 0)
    code = storage->insertAt(!newRow, position, cell);
  // A time that was there before the call stays, since other columns may hold values for it; just
  // a time added by this call is withdrawn.
  if (newRow && code != 0)
  {
    SubTableRowIter added;
    if (timeContainer_->findTime(time, added))
      timeContainer_->erase(added);
  }
  return code;
}

namespace
{

/// After the values of a double-buffered row were deleted, the later entries of its bin move down one index.
template <class Index>
bool renumberDeletedRow(SubTableTimeContainer* container, const SubTableRowIter& row)
{
  Index* index = dynamic_cast<Index*>(container);
  // False means that the index is of another kind, which lets the caller try the next one.
  if (index == nullptr)
    return false;
  const auto* iter = dynamic_cast<const typename Index::Iter*>(row.iter());
  // If the row at index 1 of a bin is deleted, the values at 2 and 3 slide to 1 and 2, and the
  // index entries pointing at them must drop by one as well.
  if (iter != nullptr && iter->isValid())
    index->decrementIndicesAbove(iter->getBin(), iter->getIndex());
  return true;
}

}

// The steps depend on their order: the columns need the row's bin and index to find their values,
// the renumbering reads the same iterator, and erasing the time comes last because it ends the
// iterator's use.
int SubDataTable::deleteRow(const double& time)
{
  SubTableRowIter row;
  if (!timeContainer_->findTime(time, row))
    return DT_UNABLE_TO_OBTAIN_STATE;
  for (const auto& column : columns_)
  {
    if (column == nullptr)
      continue;
    const int code = column->deleteCell(row);
    if (code != 0)
      return code;
  }
  // With a TimeDeque both calls return false and nothing is renumbered, because there a row's
  // index is simply its position.
  if (!renumberDeletedRow<TimeIndexDBDeque>(timeContainer_.get(), row))
    renumberDeletedRow<TimeIndexDBMap>(timeContainer_.get(), row);
  timeContainer_->erase(row);
  return 0;
}

int SubDataTable::getDataRowCellValues(const SubTableRowIter& row, DataTableRowT& target,
  std::map<unsigned long, SubTableRowIter>* rows) const
{
  if (columns_.empty())
    return DT_TABLE_HAS_NO_COLUMNS;
  // Every column storage of a sub-table takes its rows' positions from the same index: the row is
  // located once, by the first storage, and read at that position in each.
  BaseColumnDataContainer::Position position;
  // Stays an error when no column has storage, so that the row counts as unresolved below.
  int located = DT_UNEXPECTED_NULL;
  for (const auto& column : columns_)
    if (column != nullptr && column->storage() != nullptr)
    {
      located = column->storage()->locate(row, position);
      break;
    }
  // A row that could not be located still returns 0: `target` gains no cells, but `rows` is
  // filled.
  return cellValuesAt_(row, located == 0 ? &position : nullptr, target, rows);
}

int SubDataTable::getDataRowCellValuesAtTime(const double& time, DataTableRowT& target,
  std::map<unsigned long, SubTableRowIter>* rows) const
{
  return cellValuesAtOrBefore_(time, true, target, rows);
}

int SubDataTable::cellValuesAtOrBefore_(const double& time, bool exact, DataTableRowT& target,
  std::map<unsigned long, SubTableRowIter>* rows) const
{
  // The row iterator is made only for the caller's map of rows.
  SubTableRowIter row;
  double rowTime = 0.0;
  BaseColumnDataContainer::Position position;
  // The search accepts an earlier row, so an exact request also compares the time found, with no
  // tolerance. This test precedes the one for columns, so a sub-table with neither a matching row
  // nor columns reports code 10, not 11.
  if (!timeContainer_->findTimeAtOrBeforeGivenTime(time, rows != nullptr ? &row : nullptr, rowTime, position.index,
        position.bin) ||
      (exact && rowTime != time))
    return DT_UNABLE_TO_OBTAIN_STATE;
  if (columns_.empty())
    return DT_TABLE_HAS_NO_COLUMNS;
  return cellValuesAt_(row, &position, target, rows);
}

int SubDataTable::cellValuesAt_(const SubTableRowIter& row, const BaseColumnDataContainer::Position* position,
  DataTableRowT& target, std::map<unsigned long, SubTableRowIter>* rows) const
{
  for (const auto& column : columns_)
  {
    if (column == nullptr)
      continue;
    const BaseColumnDataContainer* storage = column->storage();
    if (storage != nullptr && position != nullptr)
      storage->addCellValueToDataRowAt(column->columnId(), *position, target);
    // Entered even for a column whose value was not read, so the map can name more columns than
    // `target` received.
    if (rows != nullptr)
      (*rows)[column->columnId()] = row;
  }
  return 0;
}

int SubDataTable::getDataRowCellValuesAtOrBeforeTime(const double& time, DataTableRowT& target,
  std::map<unsigned long, SubTableRowIter>* rows) const
{
  return cellValuesAtOrBefore_(time, false, target, rows);
}

int SubDataTable::findTimeAtOrBeforeGivenTime(const double& time, SubTableRowIter& row) const
{
  return timeContainer_->findTimeAtOrBeforeGivenTime(time, row) ? 0 : DT_UNABLE_TO_OBTAIN_STATE;
}

// Compares just the first and last row times. Rows at 1 and 10 with bounds 4 to 5 give true,
// although no row lies between 4 and 5.
bool SubDataTable::hasRowWithinTimeBounds(const double& beginTime, const double& endTime) const
{
  if (timeContainer_->empty())
    return false;
  // Stepping back from the end needs at least one row, which the check above ensures.
  SubTableRowIter last = end();
  --last;
  return begin().getTime() <= endTime && last.getTime() >= beginTime;
}

// The times come from the shared index, so they are the same for each valid column. Both outputs
// are left untouched on failure.
int SubDataTable::getColumnBeginEndTimes(const unsigned long& index, double& beginTime, double& endTime) const
{
  if (!columnIndexValid_(index) || timeContainer_->empty())
    return DT_COLUMN_INDEX_NOT_FOUND;
  SubTableRowIter last = end();
  --last;
  beginTime = begin().getTime();
  endTime = last.getTime();
  return 0;
}

unsigned long SubDataTable::getColumnNumRows(const unsigned long& index) const
{
  return columnIndexValid_(index) ? timeContainer_->size() : 0;
}

int SubDataTable::forEachValueInColumn(const unsigned long& index, const double& beginTime, const double& endTime,
  TimeValueFunctor* functor) const
{
  if (functor == nullptr)
    return DT_INVALID_FUNCTOR;
  // The order of the bounds matters only when both are set, because a negative one means open.
  if (beginTime >= 0.0 && endTime >= 0.0 && beginTime > endTime)
    return DT_INVALID_TIME_RANGE;
  if (!columnIndexValid_(index))
    return DT_SUBTABLE_COLUMN_INDEX_NOT_FOUND;
  SubTableRowIter row = begin();
  if (beginTime >= 0.0)
    lowerBound(beginTime, row);
  SubTableRowIter stop = end();
  if (endTime >= 0.0)
    upperBound(endTime, stop);
  // Bounds that fall between two neighbouring rows make both searches stop at the same row, which
  // is an empty range and not an error.
  if (row == stop)
    return 0;
  for (; row < stop; ++row)
  {
    const int code = columns_[index]->getCellValueAndTime(row, functor);
    if (code != 0)
      return code;
  }
  return 0;
}

int SubDataTable::getCellValueInterpolated(const unsigned long& index, const double& time, double& value,
  const Interpolator* interpolator) const
{
  if (!columnIndexValid_(index))
    return DT_SUBTABLE_COLUMN_INDEX_NOT_FOUND;
  SubTableRowIter before;
  if (findTimeAtOrBeforeGivenTime(time, before) != 0)
    return DT_UNABLE_TO_OBTAIN_STATE;
  const DataColumn* column = columns_[index].get();
  const BaseColumnDataContainer* storage = column != nullptr ? column->storage() : nullptr;
  if (storage == nullptr)
    return DT_UNEXPECTED_NULL;
  // The earlier row's value goes straight into the output, because it is already the answer for an
  // exact hit and for a time after the last row.
  int code = storage->getValue(before, value);
  if (code != 0 || before.getTime() == time)
    return code;
  SubTableRowIter after = before;
  ++after;
  if (after == end())
    return 0;
  double valueAfter = 0.0;
  code = storage->getValue(after, valueAfter);
  if (code != 0)
    return code;
  const LinearInterpolate linear;
  const Interpolator* method = interpolator != nullptr ? interpolator : &linear;
  // `value` is both the earlier row's value going in and the result coming out.
  value = method->interpolate(column, value, valueAfter, before.getTime(), time, after.getTime());
  return 0;
}

int SubDataTable::setLimitingEnabled(const bool& enabled)
{
  limitingEnabled_ = enabled;
  timeContainer_->setLimitingEnabled(limitingEnabled_);
  return 0;
}

int SubDataTable::setLimitType(const UTILS::EDataLimitType& type)
{
  limitType_ = type;
  timeContainer_->setLimitType(limitType_);
  return 0;
}

int SubDataTable::setLimitNumPoints(const unsigned long& points)
{
  // At least one point is always kept as the limit; the corrected number, not the argument, is
  // what the index receives.
  limitPoints_ = points == 0 ? 1 : points;
  timeContainer_->setLimitNumPoints(limitPoints_);
  return 0;
}

int SubDataTable::setLimitSeconds(const double& seconds)
{
  limitSeconds_ = seconds < 1.0 ? 1.0 : seconds;
  timeContainer_->setLimitSeconds(limitSeconds_);
  return 0;
}

void SubDataTable::limitData(const double& time)
{
  // Recorded even while limiting is off, so lastLimitTime() reports the latest call either way.
  lastLimitTime_ = time;
  if (!limitingEnabled_)
    return;
  if (storageMode_ == 0)
    timeSequentialLimitData_();
  else if (storageMode_ == 1 || storageMode_ == 2)
    doubleBufferLimitData_();
}

// Works out how many of the oldest rows exceed the limits and drops that many from the front of
// the index and of each column. With rows at 10, 20 to 100, a limit of 6 points or 30 seconds and
// time 100, points ask for 4 and seconds for 6 (the rows before 70), so 6 go and 70 to 100 remain.
void SubDataTable::timeSequentialLimitData_()
{
  const TimeDeque* times = dynamic_cast<const TimeDeque*>(timeContainer_.get());
  if (times == nullptr)
    return;
  const bool byPoints = limitType_ == UTILS::DATA_LIMIT_POINTS || limitType_ == UTILS::DATA_LIMIT_POINTS_OR_SECONDS;
  const bool bySeconds = limitType_ == UTILS::DATA_LIMIT_SECONDS || limitType_ == UTILS::DATA_LIMIT_POINTS_OR_SECONDS;
  unsigned long count = 0;
  if (byPoints && times->size() > limitPoints_)
    count = times->size() - limitPoints_;
  if (bySeconds)
  {
    SubTableRowIter first;
    times->lowerBound(lastLimitTime_ - limitSeconds_, first);
    // No row is recent enough, so everything goes, whatever the point limit would have kept.
    if (first == end())
    {
      flush();
      return;
    }
    // With both limits active the stricter one decides.
    count = std::max(count, times->getIndex(first));
  }
  if (count == 0)
    return;
  // The index and the columns must lose the same count, since position i in one belongs to
  // position i in the other.
  timeContainer_->eraseRange(begin(), count);
  for (const auto& column : columns_)
    if (column != nullptr)
      column->timeSequentialLimitData(count);
}

void SubDataTable::doubleBufferLimitData_()
{
  // Without a positive time no window can be started, so no swap takes place, not even for the
  // point limit.
  if (lastLimitTime_ <= 0.0)
    return;
  if (TimeIndexDBDeque* index = dynamic_cast<TimeIndexDBDeque*>(timeContainer_.get()))
    doubleBufferLimitData_(*index);
  else if (TimeIndexDBMap* index = dynamic_cast<TimeIndexDBMap*>(timeContainer_.get()))
    doubleBufferLimitData_(*index);
}

template <class Index>
void SubDataTable::doubleBufferLimitData_(Index& index)
{
  // The window is started on first use, and again when the time has jumped back to before its
  // start; otherwise the next swap would wait for a time far ahead.
  if (index.windowStart() < 0.0 || index.windowStart() > lastLimitTime_)
    index.startWindow(lastLimitTime_);
  // The limit itself is still allowed: with 6000 points, a swap needs 6001 rows in bin 1.
  const bool pointsReached = index.size(1) > limitPoints_;
  const bool secondsReached = lastLimitTime_ >= index.nextSwapTime();
  bool reached = false;
  switch (limitType_)
  {
  case UTILS::DATA_LIMIT_POINTS: reached = pointsReached; break;
  case UTILS::DATA_LIMIT_SECONDS: reached = secondsReached; break;
  case UTILS::DATA_LIMIT_POINTS_OR_SECONDS: reached = pointsReached || secondsReached; break;
  default: break;
  }
  if (!reached)
    return;
  // Columns and index swap in the same pass, because a row's bin number has to mean the same
  // generation in both.
  for (const auto& column : columns_)
    if (column != nullptr)
      column->doubleBufferSwapOldNew();
  index.swapBins();
  index.startWindow(lastLimitTime_);
}

// Must run after each added row, while the sizes can differ by that one row alone: the columns in
// `differing` are then all of one size, and the first of them can stand for the rest.
std::unique_ptr<SubDataTable> SubDataTable::splitIfNeeded(const SubTableRowIter& row)
{
  if (columns_.empty())
    return nullptr;
  const unsigned long size0 = columns_[0]->getSize();
  std::vector<unsigned long> differing;
  for (unsigned long i = 1; i < columns_.size(); ++i)
    if (columns_[i]->getSize() != size0)
      differing.push_back(i);
  if (differing.empty())
    return nullptr;
  auto split = std::make_unique<SubDataTable>(storageMode_);
  const unsigned long size1 = columns_[differing.front()]->getSize();
  // The copy is taken while the index still has the row. If column 0 has the extra value, the new
  // sub-table drops the row; otherwise this one does, in the next step.
  initializeNewlySplitSubTable_(*split, size0 > size1, row);
  if (size0 < size1)
    timeContainer_->erase(row);
  // Each removal shifts the later columns down by one, hence the `- k`: for columns 1 and 3, index
  // 1 is removed first and then 3 - 1 = 2.
  for (unsigned long k = 0; k < differing.size(); ++k)
    split->addColumn_(removeColumn_(differing[k] - k));
  return split;
}

void SubDataTable::initializeNewlySplitSubTable_(SubDataTable& newSubTable, bool dropRow, const SubTableRowIter& row)
{
  // Replaces the empty index made by the constructor, so the limits are set afterwards in order to
  // reach the copy.
  newSubTable.timeContainer_ = timeContainer_->createCopy();
  newSubTable.setLimitingEnabled(limitingEnabled_);
  newSubTable.setLimitType(limitType_);
  newSubTable.setLimitNumPoints(limitPoints_);
  newSubTable.setLimitSeconds(limitSeconds_);
  if (!dropRow)
    return;
  // `row` belongs to the original index and cannot address the copy, so the row is looked up again
  // by its time.
  SubTableRowIter copied;
  if (newSubTable.timeContainer_->findTime(row.getTime(), copied))
    newSubTable.timeContainer_->erase(copied);
  else
    std::cerr << "ERROR:  Unable to find time iterator for time from previous table.\n";
}

void SubDataTable::flush()
{
  timeContainer_->flush();
  for (const auto& column : columns_)
    if (column != nullptr)
      column->flush();
}

void SubDataTable::flush(std::vector<std::unique_ptr<SubTableTimeContainer>>& timeContainers,
  std::vector<std::unique_ptr<BaseColumnDataContainer>>& containers)
{
  timeContainers.push_back(std::move(timeContainer_));
  // The move left the pointer null, while the other methods use it without a check, so a fresh
  // index is needed at once.
  createTimeContainer_();
  for (const auto& column : columns_)
    if (column != nullptr)
      column->flush(containers);
}

// Counts the column values alone; the time index is not part of the sum.
unsigned long SubDataTable::getNumberOfBytesDueToData() const
{
  unsigned long bytes = 0;
  for (const auto& column : columns_)
    if (column != nullptr)
      bytes += column->getNumBytes();
  return bytes;
}
