#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "utils/datatables/DTAddColumnCallback.h"
#include "utils/datatables/DTAddRowCallback.h"
#include "utils/datatables/DTRemoveColumnCallback.h"
#include "utils/datatables/DataColumn.h"
#include "utils/datatables/DataLimitType.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "utils/datatables/SubDataTable.h"
#include "utils/records/VariableType.h"
#include "utils/units/Units.h"

/// A named, time-indexed table of typed columns that belongs to one owner.
/// Rows are keyed by a row time in seconds and hold at most one cell per
/// column. The columns are grouped into sub-tables that each share one row
/// index; a row is split over them, and a sub-table whose columns a row
/// reaches only in part is split in two. Reads give the row at a time, the
/// state at or before a time, and a walk over all rows in time order that
/// merges the sub-tables. The table limits its size by points or seconds,
/// keeps a current-state row and tells registered callbacks about added rows
/// and added or removed columns. Column ids are the dense positions 0 to n-1.
///
/// Binary form: a header (big-endian owner id and table id, the name, the
/// column count, the column names, type names and unit names, each text
/// followed by a zero byte) and rows (big-endian time, a presence mask of
/// getNullMaskLength() bytes, then each present cell's byte form). The
/// readers take the length of the buffer and answer code 30 when a field
/// would run past it.
class DataTable
{
public:
  DataTable(const unsigned long& ownerId, const std::string& name, const long& tableId, const unsigned char& storageMode);
  /// A table with the other's definition and settings (all columns in one sub-table), and its rows when asked.
  DataTable(const DataTable& other, bool copyRows);
  virtual ~DataTable();
  DataTable& operator=(const DataTable&) = delete;

  /// Adds a column: code 5 for an empty name, code 4 (and the existing id) for a name in use.
  int addColumn(const std::string& name, const UTILS::VariableType_t& type, unsigned long& columnId,
    UTILS::UnitType_t unit = UTILS::CU_UNKNOWN);
  /// Removes a column; the later columns' ids drop by one. Code 6 for an invalid id, 9 without sub-table.
  int removeColumn(const unsigned long& columnId);
  /// The id of the column with exactly that name: 0, or code 3.
  int getColumnId(const std::string& name, unsigned long& columnId) const;
  bool columnIdValid(const unsigned long& columnId) const { return columnId < columns_.size(); }
  /// The column, null for an invalid id.
  DataColumn* getColumn(const unsigned long& columnId) const;
  /// The column's name, "" for an invalid id.
  std::string getColumnName(const unsigned long& columnId) const;
  /// The column's value type; 0 and an error line for an invalid id.
  UTILS::VariableType_t getColumnStorageType(const unsigned long& columnId) const;
  /// The column's unit; 0 and an error line for an invalid id.
  UTILS::UnitType_t getColumnUnitType(const unsigned long& columnId) const;
  void getColumnNames(std::vector<std::string>& names) const;
  void getColumnStorageTypes(std::vector<UTILS::VariableType_t>& types) const;
  void getColumnUnitTypes(std::vector<UTILS::UnitType_t>& units) const;
  /// Code 6 for an invalid id.
  int setColumnUnitType(const unsigned long& columnId, const UTILS::UnitType_t& unit);
  /// Entry i on column i; the last entry's result.
  int setColumnUnitTypes(const std::vector<UTILS::UnitType_t>& units);

  // Column reads, through the column's sub-table: code 6 for an invalid id, 9 without sub-table.
  int columnBegin(const unsigned long& columnId, SubTableRowIter& row) const;
  int columnEnd(const unsigned long& columnId, SubTableRowIter& row) const;
  int columnLowerBound(const unsigned long& columnId, const double& time, SubTableRowIter& row) const;
  int columnUpperBound(const unsigned long& columnId, const double& time, SubTableRowIter& row) const;
  int forEachValueInColumn(const unsigned long& columnId, const double& beginTime, const double& endTime,
    TimeValueFunctor* functor) const;
  int getColumnBeginEndTimes(const unsigned long& columnId, double& beginTime, double& endTime) const;
  int getCellValueInterpolated(const unsigned long& columnId, const double& time, double& value,
    const SubDataTable::Interpolator* interpolator) const;
  /// The last row at or before the time in the column's sub-table; code 10 when there is none.
  int getIteratorAtOrBeforeTime(const unsigned long& columnId, const double& time, SubTableRowIter& row) const;
  /// The row count of the column's sub-table; 0 for an invalid id or a column without sub-table.
  unsigned long getColumnNumRows(const unsigned long& columnId) const;

  /// Stores the row's cells at its time. Code 29 for a null row; code 6 (the other cells still stored)
  /// for an invalid column id; code 9 at once for a column without sub-table.
  int addRow(const DataTableRowT* row);
  /// Deletes the row at exactly the time from every sub-table that has it: 0, code 10 or 9.
  int deleteRow(const double& time);
  /// The cells of the sub-tables that have a row at exactly the time; code 10 when there are none.
  int getRow(const double& time, DataTableRowT& row, std::map<unsigned long, SubTableRowIter>* rows = nullptr) const;
  /// The cells of each sub-table's last row at or before the time; the row's time is the asked time.
  int getStateAtOrBeforeTime(const double& time, DataTableRowT& row,
    std::map<unsigned long, SubTableRowIter>* rows = nullptr) const;
  /// Walks the merged rows with begin <= time < end (a negative bound is open) in time order.
  int forEachRow(const double& beginTime, const double& endTime, PerDataTableRowFunctor* functor) const;
  /// The number of merged rows.
  unsigned long getNumRows() const;
  /// True when no sub-table holds a row.
  bool empty() const;
  /// The first row time over the sub-tables: 0, or code 9 without rows (the time then infinite).
  int getLeastTime(double& time) const;
  /// The last row time over the sub-tables.
  int getGreatestTime(double& time) const;
  bool hasRowWithinTimeBounds(const double& beginTime, const double& endTime) const;

  /// The limit settings, stored and passed to every sub-table; 0.
  int setLimitingEnabled(const bool& enabled);
  int setLimitType(const UTILS::EDataLimitType& type);
  /// 0 becomes 1.
  int setLimitNumPoints(const unsigned long& points);
  /// Below 1.0 becomes 1.0.
  int setLimitSeconds(const double& seconds);
  /// Trims old rows when limiting is enabled.
  void limitData(const double& time);
  /// Refreshes the current state at the time, then limits when asked.
  void update(const double& time, bool limit);
  /// Empties every sub-table; the columns stay.
  void flush();
  /// Hands every sub-table's time index and storages over to the vectors.
  void flush(std::vector<std::unique_ptr<SubTableTimeContainer>>& timeContainers,
    std::vector<std::unique_ptr<BaseColumnDataContainer>>& containers);
  /// The sum of the sub-tables' bytes due to data.
  unsigned long getNumberOfBytesDueToData() const;

  /// Registers a callback (null is ignored); an add-row callback is listed once, at the end, while the
  /// column callbacks are listed once per registration.
  void addCallbackAddRowPost(DTAddRowCallback* callback);
  void addCallbackAddColumnPost(DTAddColumnCallback* callback);
  void addCallbackRemoveColumnPre(DTRemoveColumnCallback* callback);
  /// Removes the first entry of the callback; nothing when absent.
  void removeCallbackAddRowPost(DTAddRowCallback* callback);
  void removeCallbackAddColumnPost(DTAddColumnCallback* callback);
  void removeCallbackRemoveColumnPre(DTRemoveColumnCallback* callback);

  /// Writes the header into `bytes` (exactly its length) and sets `length`; with `countOnly` only the length.
  int getBinaryFormatTableHeader(std::vector<unsigned char>& bytes, unsigned long& length, const bool& countOnly) const;
  int getBinaryFormatTableHeaderNumBytes(unsigned long& length) const;
  /// Writes one row into `bytes` from offset 0 and sets its length.
  int getBinaryFormatRow(const DataTableRowT& row, std::vector<unsigned char>& bytes, unsigned long& length) const;
  /// The bytes all rows take, and their count.
  unsigned long getBinaryFormatAllRowsNumBytes(unsigned long& rowCount) const;
  /// Reads one row of `length` bytes written for a table of these column definitions and this mask
  /// length, and adds it. Code 30 for a null source or a row that runs past `length`, 31 for a mask
  /// too short for the columns, 19 for a column whose type has no byte form; else addRow's result.
  int addRowFromBinaryFormat(const unsigned int& maskLength, const unsigned char* source, const unsigned long& length);

  unsigned char storageMode() const { return storageMode_; }
  unsigned long ownerId() const { return ownerId_; }
  const std::string& name() const { return name_; }
  long tableId() const { return tableId_; }
  bool limitingEnabled() const { return limitingEnabled_; }
  UTILS::EDataLimitType limitType() const { return limitType_; }
  unsigned long limitNumPoints() const { return limitPoints_; }
  double limitSeconds() const { return limitSeconds_; }
  double lastUpdateTime() const { return lastUpdateTime_; }
  /// The state at the last update time.
  const DataTableRowT& currentState() const { return currentState_; }
  /// The presence-mask length of a binary row.
  unsigned int getNullMaskLength() const { return nullMaskLength_; }
  const std::list<std::unique_ptr<SubDataTable>>& subTables() const { return subTables_; }
  unsigned long getNumberOfColumns() const { return columns_.size(); }

protected:
  /// Recomputes the null-mask length: 0 below two sub-tables, else the column count / 8 rounded up.
  virtual void postColumnAddOrRemove_();

private:
  /// A sub-table that a row being added has reached: whether the row is new there, and where it lies.
  struct ReachedSubTable_
  {
    explicit ReachedSubTable_(SubDataTable* reached) : subTable(reached) {}
    SubDataTable* subTable;
    bool added = false;
    BaseColumnDataContainer::Position position;  ///< the row's position in the column storages
    unsigned long filled = 0;                    ///< the row's cells stored there
  };

  int columnSubTable_(const unsigned long& columnId, const SubDataTable*& subTable, unsigned long& index) const;
  void writeNullMaskBinary_(const std::vector<bool>& presence, unsigned char* destination) const;
  int readNullMaskBinary_(const unsigned int& maskLength, const unsigned char* source, std::vector<bool>& presence) const;

  unsigned char storageMode_;
  unsigned long ownerId_;
  std::string name_;
  long tableId_;
  std::list<std::unique_ptr<SubDataTable>> subTables_;
  std::vector<DataColumn*> columns_;  ///< by column id; each owned by its sub-table
  bool limitingEnabled_ = false;
  UTILS::EDataLimitType limitType_ = UTILS::DATA_LIMIT_POINTS;
  unsigned long limitPoints_ = 1000;
  double limitSeconds_ = 600.0;
  double lastUpdateTime_ = -1.0;
  DataTableRowT currentState_;
  std::list<DTAddRowCallback*> addRowCallbacks_;
  std::list<DTAddColumnCallback*> addColumnCallbacks_;
  std::list<DTRemoveColumnCallback*> removeColumnCallbacks_;
  unsigned int nullMaskLength_ = 0;
  /// The sub-tables the row in addRow has reached, kept between calls so that adding a row costs no allocation.
  std::vector<ReachedSubTable_> reachedScratch_;
};

/// The table header in `source` (`length` bytes): owner id, table id and name, and the columns' names,
/// types and units appended to the vectors (left as they are for a count of 0 or less). Code 2 for a
/// null argument, 30 for a header that runs past `length` or a column count beyond its bytes.
int getTableHeaderFromBinaryFormat(const unsigned char* source, const unsigned long& length, unsigned long* ownerId,
  long* tableId, std::string& name, std::vector<std::string>& columnNames, std::vector<UTILS::VariableType_t>& types,
  std::vector<UTILS::UnitType_t>& units);
