#pragma once

#include <string>

#include "utils/datatables/Blob.h"
#include "utils/datatables/DataTableCell.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/datatables/SubTableRowIter.h"
#include "utils/datatables/TimeValueFunctor.h"

/// The values of one column. A row is addressed by a SubTableRowIter of the
/// column's sub-table; every operation that takes a row first resolves it:
/// code 23 for a row without iterator, 20 for an iterator of another
/// container kind, 24 for an invalid one, 21 for a bin other than 0 or 1
/// (double-buffered storage), and 8 when a value must exist at the position
/// and does not. Values convert between the twelve value types by the data
/// tables' conversion matrix. The bytes due to data are the sum of the
/// values' byte-form sizes.
class BaseColumnDataContainer
{
public:
  virtual ~BaseColumnDataContainer() = default;

  /// Stores the value, converted, at the row: with `replace` over the row's value (code 8 when
  /// there is none), else as a new value at the row's position. 0 on success.
  virtual int insert(const bool& replace, const SubTableRowIter& row, const unsigned char& value) = 0;
  virtual int insert(const bool& replace, const SubTableRowIter& row, const signed char& value) = 0;
  virtual int insert(const bool& replace, const SubTableRowIter& row, const unsigned short& value) = 0;
  virtual int insert(const bool& replace, const SubTableRowIter& row, const short& value) = 0;
  virtual int insert(const bool& replace, const SubTableRowIter& row, const unsigned int& value) = 0;
  virtual int insert(const bool& replace, const SubTableRowIter& row, const int& value) = 0;
  virtual int insert(const bool& replace, const SubTableRowIter& row, const unsigned long& value) = 0;
  virtual int insert(const bool& replace, const SubTableRowIter& row, const long& value) = 0;
  virtual int insert(const bool& replace, const SubTableRowIter& row, const float& value) = 0;
  virtual int insert(const bool& replace, const SubTableRowIter& row, const double& value) = 0;
  virtual int insert(const bool& replace, const SubTableRowIter& row, const std::string& value) = 0;
  virtual int insert(const bool& replace, const SubTableRowIter& row, const UTILS::Blob& value) = 0;
  /// As the typed inserts with the cell's value read as the stored type; code 28 for a null cell.
  virtual int insert(const bool& replace, const SubTableRowIter& row, const DataTableCell* cell) = 0;

  /// The number of values.
  virtual unsigned long size() const = 0;
  /// True when no value is stored.
  virtual bool empty() const = 0;
  /// Removes the row's value; later values of its buffer move down one position.
  virtual int deleteCell(const SubTableRowIter& row) = 0;
  /// Removes every value.
  virtual void flush() = 0;

  /// The row's value converted to the asked type; `value` is untouched on failure.
  virtual int getValue(const SubTableRowIter& row, unsigned char& value) const = 0;
  virtual int getValue(const SubTableRowIter& row, signed char& value) const = 0;
  virtual int getValue(const SubTableRowIter& row, unsigned short& value) const = 0;
  virtual int getValue(const SubTableRowIter& row, short& value) const = 0;
  virtual int getValue(const SubTableRowIter& row, unsigned int& value) const = 0;
  virtual int getValue(const SubTableRowIter& row, int& value) const = 0;
  virtual int getValue(const SubTableRowIter& row, unsigned long& value) const = 0;
  virtual int getValue(const SubTableRowIter& row, long& value) const = 0;
  virtual int getValue(const SubTableRowIter& row, float& value) const = 0;
  virtual int getValue(const SubTableRowIter& row, double& value) const = 0;
  virtual int getValue(const SubTableRowIter& row, std::string& value) const = 0;
  virtual int getValue(const SubTableRowIter& row, UTILS::Blob& value) const = 0;

  /// Puts a cell of the stored type holding the row's value into `target` under the column id.
  virtual int addCellValueToDataRow(const unsigned long& columnId, const SubTableRowIter& row, DataTableRowT& target) const = 0;

  /// Where a row's value lies: its bin (always 0 in sequential storage) and its index there.
  struct Position
  {
    unsigned long index = 0;
    signed char bin = 0;
  };
  /// The row's position, not yet checked against the values (code 23, 20 or 24 as above). The columns
  /// of one sub-table share their rows' positions, so a row read over them is located once.
  virtual int locate(const SubTableRowIter& row, Position& position) const = 0;
  /// As addCellValueToDataRow for a located row: code 21 or 8 when no value lies at the position.
  virtual int addCellValueToDataRowAt(const unsigned long& columnId, const Position& position, DataTableRowT& target) const = 0;
  /// As the insert of a cell, at a located row.
  virtual int insertAt(const bool& replace, const Position& position, const DataTableCell* cell) = 0;
  /// Hands the row time and the stored value to the functor and returns its result; code 27 for a null functor.
  virtual int getCellValueAndTime(const SubTableRowIter& row, TimeValueFunctor* functor) const = 0;
  /// The byte-form size of the row's value; 0 when the row does not resolve to a value.
  virtual unsigned long getBinaryFormatNumBytesST(const SubTableRowIter& row) const = 0;
  /// The bytes due to data.
  virtual unsigned long getNumberOfBytesDueToData() const = 0;

  /// Sequential storage: removes the first `count` values.
  virtual void timeSequentialLimitData(unsigned long) {}
  /// Double-buffered storage: empties the bin (0 or 1).
  virtual void doubleBufferFlush(const signed char&) {}
  /// Double-buffered storage: exchanges the two bins with their byte counts.
  virtual void doubleBufferSwapOldNew() {}
};
