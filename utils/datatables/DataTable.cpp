/*
 * Keeps the rows of a table in one or more sub-tables, each with its own time index, so that
 * columns filled at different times need no empty cells. A column id is a position in columns_,
 * which leads to the sub-table and the index of the column there. addRow spreads a row's cells
 * over the sub-tables and splits one whose columns were not all filled. The row readers go the
 * other way and join the cells of equal times into one row. The byte form is built on these joined
 * rows and carries a presence mask once there are two sub-tables.
 */
#include "utils/datatables/DataTable.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>
#include <limits>

#include "utils/datatables/AddRowFunctor.h"
#include "utils/datatables/CallbackLists.h"
#include "utils/datatables/CountRowsFunctor.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/ResultCodes.h"
#include "utils/datatables/ValueTypes.h"

namespace
{

/// Appends the byte form of a value (big-endian numbers, zero-terminated texts) to the bytes.
template <class T>
void appendBinary(const T& value, std::vector<unsigned char>& bytes)
{
  // Writing starts at the current end of the bytes, so repeated calls lay the values one after
  // another.
  unsigned int offset = static_cast<unsigned int>(bytes.size());
  DataTableCellTyped<T>(value).getBinaryFormatValue(offset, bytes);
}

/// Reads the byte form of a value at `offset`, advancing it; false when it runs past `length`.
template <class T>
bool readBinary(const unsigned char* source, const unsigned long& length, unsigned long& offset, T& value)
{
  DataTableCellTyped<T> cell;
  // The offset is tested first because `length - offset` is unsigned and would wrap to a huge
  // length. On failure neither `offset` nor `value` changes.
  if (offset > length || !cell.getValueFromBinaryFormat(source + offset, length - offset))
    return false;
  value = cell.value();
  offset += cell.getBinaryFormatSize();
  return true;
}

}

bool AddRowFunctor::operator()(const DataTableRowT& row)
{
  // The result of addRow is dropped and the walk goes on, so one row that fails does not end a
  // copy.
  if (target_ != nullptr)
    target_->addRow(&row);
  return true;
}

DataTable::DataTable(const unsigned long& ownerId, const std::string& name, const long& tableId,
  const unsigned char& storageMode)
  : storageMode_(storageMode), ownerId_(ownerId), name_(name), tableId_(tableId)
{
}

DataTable::DataTable(const DataTable& other, bool copyRows)
  : storageMode_(other.storageMode_), ownerId_(other.ownerId_), name_(other.name_), tableId_(other.tableId_),
    limitingEnabled_(other.limitingEnabled_), limitType_(other.limitType_), limitPoints_(other.limitPoints_),
    limitSeconds_(other.limitSeconds_), lastUpdateTime_(other.lastUpdateTime_)
{
  // The copy has no rows yet, so its columns all join one sub-table, however many `other` has. The
  // rows added below split it again where they leave columns out. Callbacks and the current state
  // are not copied.
  for (const DataColumn* column : other.columns_)
  {
    unsigned long id = 0;
    addColumn(column->name(), column->variableType(), id, column->unitType());
  }
  if (copyRows)
  {
    AddRowFunctor addRows(this);
    // Negative times leave both ends of the walk open. Cells of one time from several sub-tables
    // arrive as a single row.
    other.forEachRow(-1.0, -1.0, &addRows);
  }
}

DataTable::~DataTable()
{
  // The callbacks are told while the table's members still exist; the rows go only afterwards.
  invalidateCallbacks(addColumnCallbacks_);
  invalidateCallbacks(removeColumnCallbacks_);
  invalidateCallbacks(addRowCallbacks_);
  flush();
}

int DataTable::addColumn(const std::string& name, const UTILS::VariableType_t& type, unsigned long& columnId,
  UTILS::UnitType_t unit)
{
  if (name.empty())
    return DT_COLUMN_NAME_EMPTY;
  // When the name is taken, `columnId` comes back as the id of the column that has it.
  if (getColumnId(name, columnId) == 0)
    return DT_COLUMN_NAME_IN_USE;
  columnId = columns_.size();
  SubDataTable* target = nullptr;
  // A new column may only join a sub-table without rows, since the columns of a sub-table must be
  // equally long. The search runs from the newest sub-table backwards. If each of them has rows,
  // the column gets a sub-table of its own.
  for (auto subTable = subTables_.rbegin(); subTable != subTables_.rend() && target == nullptr; ++subTable)
    if ((*subTable)->timeContainer()->empty())
      target = subTable->get();
  const bool madeHere = target == nullptr;
  if (madeHere)
  {
    target = subTables_.emplace_back(std::make_unique<SubDataTable>(storageMode_)).get();
    // The limits set on the table so far were passed only to the sub-tables of that time, so a new
    // one has to be given them here.
    target->setLimitingEnabled(limitingEnabled_);
    target->setLimitType(limitType_);
    target->setLimitNumPoints(limitPoints_);
    target->setLimitSeconds(limitSeconds_);
  }
  DataColumn* column = nullptr;
  const int code = target->addColumn(name, columnId, type, &column, unit);
  if (code != 0)
  {
    // A sub-table made just for this column is taken back, so that a failed call leaves no
    // sub-table without columns behind.
    if (madeHere)
      subTables_.pop_back();
    return code;
  }
  columns_.push_back(column);
  for (DTAddColumnCallback* callback : addColumnCallbacks_)
    (*callback)(column);
  postColumnAddOrRemove_();
  return 0;
}

int DataTable::removeColumn(const unsigned long& columnId)
{
  if (!columnIdValid(columnId))
    return DT_COLUMN_INDEX_NOT_FOUND;
  DataColumn* column = columns_[columnId];
  SubDataTable* subTable = column->subTable();
  if (subTable == nullptr)
    return DT_UNABLE_TO_OBTAIN_SUBTABLE;
  // The callbacks run while the column can still be read under its id. They have been told even if
  // the sub-table then refuses the removal.
  for (DTRemoveColumnCallback* callback : removeColumnCallbacks_)
    (*callback)(columnId);
  const int code = subTable->removeColumn(column->subTableColumnIndex());
  if (code != 0)
    return code;
  // columns_ holds plain pointers to columns kept by the sub-tables, so the pointer has to go once
  // the column is removed. The later columns move down by one and get new ids to keep id and
  // position equal: after removing id 1 of 4 columns, ids 2 and 3 become 1 and 2. Ids a caller has
  // kept are stale from then on.
  columns_.erase(columns_.begin() + columnId);
  for (unsigned long id = columnId; id < columns_.size(); ++id)
    columns_[id]->setColumnId(id);
  return 0;
}

int DataTable::getColumnId(const std::string& name, unsigned long& columnId) const
{
  for (const DataColumn* column : columns_)
    if (column->name() == name)
    {
      columnId = column->columnId();
      return 0;
    }
  return DT_COLUMN_NAME_NOT_FOUND;
}

DataColumn* DataTable::getColumn(const unsigned long& columnId) const
{
  return columnIdValid(columnId) ? columns_[columnId] : nullptr;
}

std::string DataTable::getColumnName(const unsigned long& columnId) const
{
  return columnIdValid(columnId) ? columns_[columnId]->name() : std::string();
}

UTILS::VariableType_t DataTable::getColumnStorageType(const unsigned long& columnId) const
{
  if (columnIdValid(columnId))
    return columns_[columnId]->variableType();
  std::cerr << "ERROR:  Table (" << (name_.empty() ? std::string(" ") : name_) << ") Column Id (" << columnId
            << ") is not within the valid range of columns.\n";
  return UTILS::VT_UNKNOWN;
}

UTILS::UnitType_t DataTable::getColumnUnitType(const unsigned long& columnId) const
{
  if (columnIdValid(columnId))
    return columns_[columnId]->unitType();
  std::cerr << "ERROR:  Table (" << (name_.empty() ? std::string(" ") : name_) << ") Column Id (" << columnId
            << ") is not within the valid range of columns.\n";
  return UTILS::CU_UNKNOWN;
}

void DataTable::getColumnNames(std::vector<std::string>& names) const
{
  names.clear();
  for (const DataColumn* column : columns_)
    names.push_back(column->name());
}

void DataTable::getColumnStorageTypes(std::vector<UTILS::VariableType_t>& types) const
{
  types.clear();
  for (const DataColumn* column : columns_)
    types.push_back(column->variableType());
}

void DataTable::getColumnUnitTypes(std::vector<UTILS::UnitType_t>& units) const
{
  units.clear();
  for (const DataColumn* column : columns_)
    units.push_back(column->unitType());
}

int DataTable::setColumnUnitType(const unsigned long& columnId, const UTILS::UnitType_t& unit)
{
  if (!columnIdValid(columnId))
    return DT_COLUMN_INDEX_NOT_FOUND;
  return columns_[columnId]->setUnitType(unit);
}

int DataTable::setColumnUnitTypes(const std::vector<UTILS::UnitType_t>& units)
{
  int code = 0;
  for (unsigned long id = 0; id < units.size(); ++id)
    code = setColumnUnitType(id, units[id]);
  return code;
}

// Translates a table-wide column id into the sub-table that holds the column and its index there;
// the two numbers differ as soon as there are several sub-tables. The column methods below go
// through it and return its code unchanged, leaving their iterator or value outputs as they were.
int DataTable::columnSubTable_(const unsigned long& columnId, const SubDataTable*& subTable, unsigned long& index) const
{
  if (!columnIdValid(columnId))
    return DT_COLUMN_INDEX_NOT_FOUND;
  subTable = columns_[columnId]->subTable();
  if (subTable == nullptr)
    return DT_UNABLE_TO_OBTAIN_SUBTABLE;
  index = columns_[columnId]->subTableColumnIndex();
  return 0;
}

int DataTable::columnBegin(const unsigned long& columnId, SubTableRowIter& row) const
{
  const SubDataTable* subTable = nullptr;
  unsigned long index = 0;
  const int code = columnSubTable_(columnId, subTable, index);
  // The iterator runs over the rows of the whole sub-table, so it also fits the other columns of
  // that sub-table, but not columns of another one.
  if (code == 0)
    row = subTable->begin();
  return code;
}

int DataTable::columnEnd(const unsigned long& columnId, SubTableRowIter& row) const
{
  const SubDataTable* subTable = nullptr;
  unsigned long index = 0;
  const int code = columnSubTable_(columnId, subTable, index);
  if (code == 0)
    row = subTable->end();
  return code;
}

int DataTable::columnLowerBound(const unsigned long& columnId, const double& time, SubTableRowIter& row) const
{
  const SubDataTable* subTable = nullptr;
  unsigned long index = 0;
  const int code = columnSubTable_(columnId, subTable, index);
  if (code == 0)
    subTable->lowerBound(time, row);
  return code;
}

int DataTable::columnUpperBound(const unsigned long& columnId, const double& time, SubTableRowIter& row) const
{
  const SubDataTable* subTable = nullptr;
  unsigned long index = 0;
  const int code = columnSubTable_(columnId, subTable, index);
  if (code == 0)
    subTable->upperBound(time, row);
  return code;
}

int DataTable::forEachValueInColumn(const unsigned long& columnId, const double& beginTime, const double& endTime,
  TimeValueFunctor* functor) const
{
  const SubDataTable* subTable = nullptr;
  unsigned long index = 0;
  const int code = columnSubTable_(columnId, subTable, index);
  return code != 0 ? code : subTable->forEachValueInColumn(index, beginTime, endTime, functor);
}

int DataTable::getColumnBeginEndTimes(const unsigned long& columnId, double& beginTime, double& endTime) const
{
  const SubDataTable* subTable = nullptr;
  unsigned long index = 0;
  const int code = columnSubTable_(columnId, subTable, index);
  return code != 0 ? code : subTable->getColumnBeginEndTimes(index, beginTime, endTime);
}

int DataTable::getCellValueInterpolated(const unsigned long& columnId, const double& time, double& value,
  const SubDataTable::Interpolator* interpolator) const
{
  const SubDataTable* subTable = nullptr;
  unsigned long index = 0;
  const int code = columnSubTable_(columnId, subTable, index);
  return code != 0 ? code : subTable->getCellValueInterpolated(index, time, value, interpolator);
}

int DataTable::getIteratorAtOrBeforeTime(const unsigned long& columnId, const double& time, SubTableRowIter& row) const
{
  const SubDataTable* subTable = nullptr;
  unsigned long index = 0;
  const int code = columnSubTable_(columnId, subTable, index);
  // Only the time index of the sub-table is searched; the column serves to choose the sub-table.
  return code != 0 ? code : subTable->findTimeAtOrBeforeGivenTime(time, row);
}

unsigned long DataTable::getColumnNumRows(const unsigned long& columnId) const
{
  const SubDataTable* subTable = nullptr;
  unsigned long index = 0;
  return columnSubTable_(columnId, subTable, index) != 0 ? 0 : subTable->getColumnNumRows(index);
}

int DataTable::addRow(const DataTableRowT* row)
{
  if (row == nullptr)
    return DT_INVALID_ROW;
  // The list is a member so that its memory is reused from row to row. It has one entry for each
  // sub-table the row has reached, with the position of the row there and the number of cells
  // stored.
  std::vector<ReachedSubTable_>& reached = reachedScratch_;
  reached.clear();
  int result = 0;
  for (const auto& entry : row->cells)
  {
    if (!columnIdValid(entry.first))
    {
      // A cell with an unknown id is skipped and the others are still stored. The result is the
      // last error met, so a code other than 0 does not mean that nothing was added.
      result = DT_COLUMN_INDEX_NOT_FOUND;
      continue;
    }
    const DataColumn* column = columns_[entry.first];
    SubDataTable* subTable = column->subTable();
    if (subTable == nullptr)
      return DT_UNABLE_TO_OBTAIN_SUBTABLE;
    auto known = std::find_if(reached.begin(), reached.end(),
      [subTable](const ReachedSubTable_& r) { return r.subTable == subTable; });
    int code;
    if (known == reached.end())
    {
      ReachedSubTable_& first = reached.emplace_back(subTable);
      // The first cell for a sub-table looks up the time and makes the row if needed. It fills in
      // `added` and `position`, which the row's later cells for this sub-table use instead of
      // searching again.
      code = subTable->setCellValue(row->time, column->subTableColumnIndex(), entry.second, first.added,
        first.position);
      if (code == 0)
        first.filled = 1;
      else
        reached.pop_back();
    }
    else
    {
      // The row's other cells go straight to their column's storage, at the position its first cell located.
      BaseColumnDataContainer* storage = column->storage();
      code = storage == nullptr ? DT_UNEXPECTED_NULL : storage->insertAt(!known->added, known->position, entry.second);
      if (code == 0)
        ++known->filled;
    }
    if (code != 0)
      result = code;
  }
  for (ReachedSubTable_& r : reached)
  {
    // A row stored in every column of its sub-table leaves the columns as long as each other.
    if (r.filled == r.subTable->columns().size())
      continue;
    // Only a row that left columns out needs its iterator, for the split.
    SubTableRowIter stored;
    r.subTable->timeContainer()->findTime(row->time, stored);
    // A row with 2 of a sub-table's 3 columns has `filled` 2 and gets here; the columns that were
    // left out may then move to a sub-table of their own. A null result means that no split was
    // needed.
    if (std::unique_ptr<SubDataTable> split = r.subTable->splitIfNeeded(stored))
    {
      subTables_.push_back(std::move(split));
      // A second sub-table makes the byte form of a row need a presence mask, so its length is
      // worked out again.
      postColumnAddOrRemove_();
    }
  }
  // The callbacks run after the splits and get the caller's row, including cells that could not be
  // stored.
  for (DTAddRowCallback* callback : addRowCallbacks_)
    (*callback)(row);
  return result;
}

int DataTable::deleteRow(const double& time)
{
  if (subTables_.empty())
    return DT_UNABLE_TO_OBTAIN_SUBTABLE;
  // "No row at this time" is normal for a single sub-table, so it is the result only if no
  // sub-table had one. Any other error stops at once, with the row already gone from the
  // sub-tables before it.
  int result = DT_UNABLE_TO_OBTAIN_STATE;
  for (const auto& subTable : subTables_)
  {
    const int code = subTable->deleteRow(time);
    if (code == 0)
      result = 0;
    else if (code != DT_UNABLE_TO_OBTAIN_STATE)
      return code;
  }
  return result;
}

int DataTable::getRow(const double& time, DataTableRowT& row, std::map<unsigned long, SubTableRowIter>* rows) const
{
  // Only the time is set here. Cells already in the row stay and count as found in the test below,
  // so callers pass a row without cells.
  row.time = time;
  for (const auto& subTable : subTables_)
    subTable->getDataRowCellValuesAtTime(time, row, rows);
  return row.cells.empty() ? DT_UNABLE_TO_OBTAIN_STATE : 0;
}

int DataTable::getStateAtOrBeforeTime(const double& time, DataTableRowT& row,
  std::map<unsigned long, SubTableRowIter>* rows) const
{
  // Unlike in getRow, iterators from an earlier call are removed first.
  if (rows != nullptr)
    rows->clear();
  row.time = time;
  for (const auto& subTable : subTables_)
    subTable->getDataRowCellValuesAtOrBeforeTime(time, row, rows);
  return row.cells.empty() ? DT_UNABLE_TO_OBTAIN_STATE : 0;
}

// Joins the sub-tables like a merge of sorted lists: each round takes the least current time,
// gathers the cells of the sub-tables that stand at it and advances just those. With times {1, 3}
// and {1, 2} the functor sees the rows 1, 2 and 3, the first one with cells from both.
int DataTable::forEachRow(const double& beginTime, const double& endTime, PerDataTableRowFunctor* functor) const
{
  if (functor == nullptr)
    return DT_INVALID_FUNCTOR;
  // A negative time means no bound on that side, so the order is tested only when both are given.
  // A reversed range is reported but gives 0, as an empty one does.
  if (beginTime >= 0.0 && endTime >= 0.0 && beginTime > endTime)
  {
    std::cerr << "ERROR:  given beginTime is > given endTime\n";
    return 0;
  }
  struct Range
  {
    const SubDataTable* subTable;
    SubTableRowIter current;
    SubTableRowIter stop;
  };
  std::vector<Range> ranges;
  for (const auto& subTable : subTables_)
  {
    Range range{subTable.get(), subTable->begin(), subTable->end()};
    // Both bounds are lower bounds, so the begin time is included and the end time is not: from 2
    // to 5 over the times 2, 3 and 5 visits 2 and 3, and equal bounds visit nothing.
    if (beginTime >= 0.0)
      subTable->lowerBound(beginTime, range.current);
    if (endTime >= 0.0)
      subTable->lowerBound(endTime, range.stop);
    // Ranges without rows are left out, as the loop below reads the current time of each range
    // without testing for its end.
    if (!(range.current == range.stop))
      ranges.push_back(range);
  }
  DataTableRowT row;
  std::vector<size_t> gathered;
  while (!ranges.empty())
  {
    gathered.clear();
    double least = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < ranges.size(); ++i)
    {
      const double time = ranges[i].current.getTime();
      // The test for an empty list takes the first range whatever its time is, even an infinite
      // one, so each round advances at least one range and the loop ends.
      if (gathered.empty() || time < least)
      {
        least = time;
        // A smaller time discards the ranges gathered for the larger one; they have not been
        // advanced and wait for a later round.
        gathered.assign(1, i);
      }
      else if (time == least)
        gathered.push_back(i);
    }
    row.clear();
    for (const size_t i : gathered)
    {
      Range& range = ranges[i];
      row.time = range.current.getTime();
      range.subTable->getDataRowCellValues(range.current, row, nullptr);
      ++range.current;
    }
    // Finished ranges go only now, because `gathered` holds indexes into `ranges` that an earlier
    // removal would shift.
    ranges.erase(std::remove_if(ranges.begin(), ranges.end(), [](const Range& r) { return r.current == r.stop; }),
      ranges.end());
    // The same row object is used again in the next round, so a functor has to copy what it wants
    // to keep. Stopping early also gives 0.
    if (!(*functor)(row))
      break;
  }
  return 0;
}

unsigned long DataTable::getNumRows() const
{
  // Adding up the sub-tables' sizes would count a time held by two of them twice, so the joined
  // rows are counted in a full walk. The cost grows with the number of rows.
  CountRowsFunctor count(this);
  forEachRow(-1.0, -1.0, &count);
  return count.rowCount();
}

bool DataTable::empty() const
{
  for (const auto& subTable : subTables_)
    if (!subTable->timeContainer()->empty())
      return false;
  return true;
}

int DataTable::getLeastTime(double& time) const
{
  // Infinity stands for "nothing found": it is larger than any finite time, and it is what the
  // caller gets along with the error code when there are no rows.
  time = std::numeric_limits<double>::infinity();
  if (subTables_.empty())
    return DT_UNABLE_TO_OBTAIN_SUBTABLE;
  for (const auto& subTable : subTables_)
    if (!subTable->timeContainer()->empty())
      time = std::min(time, subTable->begin().getTime());
  return time == std::numeric_limits<double>::infinity() ? DT_UNABLE_TO_OBTAIN_SUBTABLE : 0;
}

int DataTable::getGreatestTime(double& time) const
{
  time = -std::numeric_limits<double>::infinity();
  if (subTables_.empty())
    return DT_UNABLE_TO_OBTAIN_SUBTABLE;
  for (const auto& subTable : subTables_)
  {
    // An empty sub-table has no last row, so stepping back from its end would not be valid.
    if (subTable->timeContainer()->empty())
      continue;
    SubTableRowIter last = subTable->end();
    --last;
    time = std::max(time, last.getTime());
  }
  return time == -std::numeric_limits<double>::infinity() ? DT_UNABLE_TO_OBTAIN_SUBTABLE : 0;
}

bool DataTable::hasRowWithinTimeBounds(const double& beginTime, const double& endTime) const
{
  for (const auto& subTable : subTables_)
    if (subTable->hasRowWithinTimeBounds(beginTime, endTime))
      return true;
  return false;
}

int DataTable::setLimitingEnabled(const bool& enabled)
{
  limitingEnabled_ = enabled;
  for (const auto& subTable : subTables_)
    subTable->setLimitingEnabled(limitingEnabled_);
  return 0;
}

int DataTable::setLimitType(const UTILS::EDataLimitType& type)
{
  limitType_ = type;
  for (const auto& subTable : subTables_)
    subTable->setLimitType(limitType_);
  return 0;
}

int DataTable::setLimitNumPoints(const unsigned long& points)
{
  // At least one point is kept: 0 becomes 1, both here and in the sub-tables.
  limitPoints_ = points == 0 ? 1 : points;
  for (const auto& subTable : subTables_)
    subTable->setLimitNumPoints(limitPoints_);
  return 0;
}

int DataTable::setLimitSeconds(const double& seconds)
{
  // Spans below one second are raised to it, so 0.25 becomes 1.0.
  limitSeconds_ = seconds < 1.0 ? 1.0 : seconds;
  for (const auto& subTable : subTables_)
    subTable->setLimitSeconds(limitSeconds_);
  return 0;
}

void DataTable::limitData(const double& time)
{
  if (!limitingEnabled_)
    return;
  for (const auto& subTable : subTables_)
    subTable->limitData(time);
}

void DataTable::update(const double& time, bool limit)
{
  // getStateAtOrBeforeTime does not remove old cells from the row it is given, so the previous
  // state has to be cleared first.
  currentState_.clear();
  lastUpdateTime_ = time;
  getStateAtOrBeforeTime(lastUpdateTime_, currentState_, nullptr);
  // Limiting comes last, so the current state may still hold values that are dropped here.
  if (limit)
    limitData(lastUpdateTime_);
}

void DataTable::flush()
{
  // Only the rows go; the sub-tables, the columns and their ids stay.
  for (const auto& subTable : subTables_)
    subTable->flush();
}

void DataTable::flush(std::vector<std::unique_ptr<SubTableTimeContainer>>& timeContainers,
  std::vector<std::unique_ptr<BaseColumnDataContainer>>& containers)
{
  // The containers are handed to the caller's lists instead of being emptied here, so the caller
  // decides when the old rows are freed.
  for (const auto& subTable : subTables_)
    subTable->flush(timeContainers, containers);
}

unsigned long DataTable::getNumberOfBytesDueToData() const
{
  unsigned long bytes = 0;
  for (const auto& subTable : subTables_)
    bytes += subTable->getNumberOfBytesDueToData();
  return bytes;
}

void DataTable::addCallbackAddRowPost(DTAddRowCallback* callback)
{
  if (callback == nullptr)
    return;
  // Removing it first keeps a callback in the list once: registering it again moves it to the end.
  // The two column lists below have no such step, and a callback added twice there is called
  // twice.
  addRowCallbacks_.remove(callback);
  addRowCallbacks_.push_back(callback);
}

void DataTable::addCallbackAddColumnPost(DTAddColumnCallback* callback)
{
  if (callback != nullptr)
    addColumnCallbacks_.push_back(callback);
}

void DataTable::addCallbackRemoveColumnPre(DTRemoveColumnCallback* callback)
{
  if (callback != nullptr)
    removeColumnCallbacks_.push_back(callback);
}

void DataTable::removeCallbackAddRowPost(DTAddRowCallback* callback)
{
  removeFirstCallback(addRowCallbacks_, callback);
}

void DataTable::removeCallbackAddColumnPost(DTAddColumnCallback* callback)
{
  removeFirstCallback(addColumnCallbacks_, callback);
}

void DataTable::removeCallbackRemoveColumnPre(DTRemoveColumnCallback* callback)
{
  removeFirstCallback(removeColumnCallbacks_, callback);
}

void DataTable::postColumnAddOrRemove_()
{
  // With a single sub-table its rows fill all the columns, so no mask is needed. From two on, a
  // row takes one bit for each column, rounded up to whole bytes: 9 columns give (9 + 7) / 8 = 2
  // bytes.
  nullMaskLength_ = subTables_.size() < 2 ? 0 : static_cast<unsigned int>((columns_.size() + 7) / 8);
}

int DataTable::getBinaryFormatTableHeader(std::vector<unsigned char>& bytes, unsigned long& length,
  const bool& countOnly) const
{
  // The order of the fields is the format that getTableHeaderFromBinaryFormat reads: owner, table
  // id, name, column count, then the names of all columns, their types and their units. A change
  // has to be made in both places.
  std::vector<unsigned char> header;
  appendBinary(ownerId_, header);
  appendBinary(tableId_, header);
  appendBinary(name_, header);
  appendBinary(static_cast<unsigned long>(columns_.size()), header);
  for (const DataColumn* column : columns_)
    appendBinary(column->name(), header);
  for (const DataColumn* column : columns_)
    appendBinary(std::string(UTILS::getVariableTypeString(column->variableType())), header);
  for (const DataColumn* column : columns_)
  {
    const char* unit = UTILS::unitsGetTypeString(column->unitType());
    appendBinary(std::string(unit != nullptr ? unit : "Unknown"), header);
  }
  length = header.size();
  // With `countOnly` the header is still built in full to learn its length, but `bytes` is left
  // alone.
  if (!countOnly)
    bytes.swap(header);
  return 0;
}

int DataTable::getBinaryFormatTableHeaderNumBytes(unsigned long& length) const
{
  std::vector<unsigned char> unused;
  return getBinaryFormatTableHeader(unused, length, true);
}

int DataTable::getBinaryFormatRow(const DataTableRowT& row, std::vector<unsigned char>& bytes, unsigned long& length) const
{
  std::vector<bool> presence(columns_.size(), false);
  bytes.clear();
  appendBinary(row.time, bytes);
  // The 8 bytes are the time just written. The room for the mask is reserved now, since the cells
  // follow it.
  bytes.resize(8 + nullMaskLength_);
  unsigned int offset = static_cast<unsigned int>(bytes.size());
  for (unsigned long id = 0; id < columns_.size(); ++id)
  {
    const DataTableCell* cell = row.cellOf(id);
    // A missing cell leaves no bytes behind, only a zero bit in the mask. When there is no mask
    // the reader expects a value for each column, so the row must then be complete.
    if (cell == nullptr)
      continue;
    presence[id] = true;
    cell->getBinaryFormatValue(offset, bytes);
  }
  if (nullMaskLength_ != 0)
    writeNullMaskBinary_(presence, bytes.data() + 8);
  length = offset;
  return 0;
}

unsigned long DataTable::getBinaryFormatAllRowsNumBytes(unsigned long& rowCount) const
{
  if (subTables_.empty())
  {
    rowCount = 0;
    return 0;
  }
  // With one sub-table its row count is the table's, so the walk of getNumRows is not needed and a
  // row adds only its 8 byte time.
  if (subTables_.size() == 1)
  {
    rowCount = subTables_.front()->timeContainer()->size();
    return getNumberOfBytesDueToData() + 8 * rowCount;
  }
  rowCount = getNumRows();
  // Each joined row adds its time and the mask to the data: with a 2 byte mask, 10 rows add 100
  // bytes.
  return getNumberOfBytesDueToData() + (nullMaskLength_ + 8UL) * rowCount;
}

void DataTable::writeNullMaskBinary_(const std::vector<bool>& presence, unsigned char* destination) const
{
  if (destination == nullptr || nullMaskLength_ == 0)
    return;
  std::memset(destination, 0, nullMaskLength_);
  for (size_t i = 0; i < presence.size() && i / 8 < nullMaskLength_; ++i)
    if (presence[i])
      destination[i / 8] |= static_cast<unsigned char>(1u << (i % 8));
}

int DataTable::readNullMaskBinary_(const unsigned int& maskLength, const unsigned char* source,
  std::vector<bool>& presence) const
{
  if (source == nullptr)
    return DT_INVALID_BUFFER;
  // A mask may be longer than this table needs, but not shorter, or the loop would read past it.
  // The caller makes sure that `source` has `maskLength` bytes.
  if (maskLength == 0 || maskLength < (columns_.size() + 7) / 8)
    return DT_INVALID_NULL_MASK_SIZE;
  presence.resize(columns_.size(), false);
  for (size_t i = 0; i < columns_.size(); ++i)
    presence[i] = (source[i / 8] >> (i % 8)) & 1u;
  return 0;
}

// Takes a row apart in the order getBinaryFormatRow writes it: time, mask, then the values of the
// present columns by id. The mask length comes from the caller, because the sending table may be
// split differently from this one. The row is added only after it has been read completely, so a
// broken one changes nothing.
int DataTable::addRowFromBinaryFormat(const unsigned int& maskLength, const unsigned char* source,
  const unsigned long& length)
{
  if (source == nullptr)
    return DT_INVALID_BUFFER;
  DataTableRowT row;
  unsigned long offset = 0;
  if (!readBinary(source, length, offset, row.time))
    return DT_INVALID_BUFFER;
  // Without a mask each column counts as present.
  std::vector<bool> presence(columns_.size(), true);
  if (maskLength != 0)
  {
    if (length - offset < maskLength)
      return DT_INVALID_BUFFER;
    const int code = readNullMaskBinary_(maskLength, source + offset, presence);
    if (code != 0)
      return code;
    offset += maskLength;
  }
  for (unsigned long id = 0; id < columns_.size(); ++id)
  {
    if (!presence[id])
      continue;
    DataTableCell* cell = nullptr;
    // The bytes carry no types, so the type of the column decides which cell is made and how many
    // bytes it takes. The cell stays null for a type without a value class.
    withValueType(columns_[id]->variableType(), [&cell](auto tag) {
      cell = new DataTableCellTyped<typename decltype(tag)::type>();
    });
    if (cell == nullptr)
    {
      std::cerr << "ERROR:  unhandled storage type.\n";
      return DT_UNRECOGNIZED_STORAGE_TYPE;
    }
    // The row gets the cell before it is read, so the early return below does not lose it.
    row.addCell(id, cell);
    if (!cell->getValueFromBinaryFormat(source + offset, length - offset))
      return DT_INVALID_BUFFER;
    offset += cell->getBinaryFormatSize();
  }
  return addRow(&row);
}

int getTableHeaderFromBinaryFormat(const unsigned char* source, const unsigned long& length, unsigned long* ownerId,
  long* tableId, std::string& name, std::vector<std::string>& columnNames, std::vector<UTILS::VariableType_t>& types,
  std::vector<UTILS::UnitType_t>& units)
{
  if (source == nullptr || ownerId == nullptr || tableId == nullptr)
    return DT_INVALID_ARGUMENT;
  unsigned long offset = 0;
  unsigned long owner = 0;
  long table = 0;
  std::string tableName;
  long count = 0;
  if (!readBinary(source, length, offset, owner) || !readBinary(source, length, offset, table) ||
      !readBinary(source, length, offset, tableName) || !readBinary(source, length, offset, count))
    return DT_INVALID_BUFFER;
  // Each of the 3 texts of a column takes at least its zero byte.
  if (count > 0 && static_cast<unsigned long>(count) > (length - offset) / 3)
    return DT_INVALID_BUFFER;
  // The texts lie in three runs, not column by column: with 2 columns, 0 and 1 are the names, 2
  // and 3 the types, 4 and 5 the units. A negative count gives no columns.
  std::vector<std::string> texts(count > 0 ? 3 * static_cast<unsigned long>(count) : 0);
  for (std::string& text : texts)
    if (!readBinary(source, length, offset, text))
      return DT_INVALID_BUFFER;
  *ownerId = owner;
  *tableId = table;
  // The outputs are written only from here on, so a header that cannot be read leaves them alone.
  // The vectors are appended to, not cleared.
  name = tableName;
  const size_t columns = texts.size() / 3;
  for (size_t i = 0; i < columns; ++i)
    columnNames.push_back(texts[i]);
  for (size_t i = 0; i < columns; ++i)
    types.push_back(UTILS::getVariableType(texts[columns + i]));
  for (size_t i = 0; i < columns; ++i)
  {
    std::string lower = texts[2 * columns + i];
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "Unknown", which the writer uses for a unit without a text, is matched here in any case of
    // letters. Other texts are looked up as they were read.
    units.push_back(lower == "unknown" ? UTILS::CU_UNKNOWN : UTILS::unitsGetTypeFromString(texts[2 * columns + i].c_str()));
  }
  return 0;
}
