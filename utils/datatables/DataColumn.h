#pragma once

#include <memory>
#include <string>
#include <vector>

#include "utils/datatables/BaseColumnDataContainer.h"
#include "utils/records/VariableType.h"
#include "utils/units/Units.h"

class SubDataTable;

/// One named, typed column of a data table. It lives in one SubDataTable and
/// keeps its values in a column storage chosen by its value type and the
/// sub-table's storage mode: SequentialDataDeque for mode 0,
/// DoubleBufferDataVectors over the deque or map index for modes 1 and 2.
/// Value type 0, types above 12 and other modes get no storage; such a column
/// answers 0 for sizes and code 23 for reads.
class DataColumn
{
public:
  DataColumn(const unsigned char& storageMode, const std::string& name, const unsigned long& columnId,
    const unsigned long& subTableColumnIndex, const UTILS::VariableType_t& variableType);
  ~DataColumn();
  DataColumn(const DataColumn&) = delete;
  DataColumn& operator=(const DataColumn&) = delete;

  /// Stores the unit; 0.
  int setUnitType(const UTILS::UnitType_t& unitType);
  /// The number of stored values.
  unsigned long getSize() const;
  /// The storage's bytes due to data.
  unsigned long getNumBytes() const;
  /// Removes the row's value; 0 without storage.
  int deleteCell(const SubTableRowIter& row);
  /// Removes every value.
  void flush();
  /// Hands the storage over to `containers` and continues with a new, empty one.
  void flush(std::vector<std::unique_ptr<BaseColumnDataContainer>>& containers);
  /// The byte-form size of the row's value.
  unsigned long getCellBinaryFormatSize(const SubTableRowIter& row) const;
  /// The storage's getCellValueAndTime; code 23 without storage.
  int getCellValueAndTime(const SubTableRowIter& row, TimeValueFunctor* functor) const;
  /// The row's value as a cell of `target` under this column's id; code 23 without storage.
  int addCellValueToDataRow(const SubTableRowIter& row, DataTableRowT& target) const;
  /// Drops the first `count` values of a sequential storage.
  void timeSequentialLimitData(unsigned long count);
  /// Drops the old bin of a double-buffered storage and exchanges its bins.
  void doubleBufferSwapOldNew();

  const std::string& name() const { return name_; }
  unsigned long columnId() const { return columnId_; }
  void setColumnId(const unsigned long& columnId) { columnId_ = columnId; }
  UTILS::VariableType_t variableType() const { return variableType_; }
  UTILS::UnitType_t unitType() const { return unitType_; }
  SubDataTable* subTable() const { return subTable_; }
  void setSubTable(SubDataTable* subTable) { subTable_ = subTable; }
  unsigned long subTableColumnIndex() const { return subTableColumnIndex_; }
  void setSubTableColumnIndex(const unsigned long& index) { subTableColumnIndex_ = index; }
  /// The storage, null when the type or mode has none.
  BaseColumnDataContainer* storage() const { return storage_.get(); }
  unsigned char storageMode() const { return storageMode_; }

private:
  void createDataContainer_();

  std::string name_;
  unsigned long columnId_;
  UTILS::VariableType_t variableType_;
  UTILS::UnitType_t unitType_ = UTILS::CU_UNKNOWN;
  SubDataTable* subTable_ = nullptr;
  unsigned long subTableColumnIndex_;
  std::unique_ptr<BaseColumnDataContainer> storage_;
  unsigned char storageMode_;
};
