#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "utils/datatables/BaseColumnDataContainer.h"
#include "utils/datatables/CellValueCast.h"
#include "utils/datatables/ColumnValues.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/ResultCodes.h"
#include "utils/datatables/SetCellValueT.h"
#include "utils/datatables/ValueTypes.h"

/// The value operations that both column storages share, written once over
/// the storage's way of resolving a row. `Storage` supplies
/// - `int locate_(const SubTableRowIter& row, bool checked, Position& position) const`: the row's bin and
///   index, with `checked` also requiring a bin of 0 or 1 and a value at the index;
/// - `int checkPosition_(const Position& position) const`: that check alone;
/// - `ColumnValues<T>& valuesOfBin_(signed char bin)` (and its const form) and `unsigned long& bytesOfBin_(signed char bin)`:
///   the values and the byte count of a bin.
template <class Storage, class T>
class TypedColumnDataContainer : public BaseColumnDataContainer
{
public:
  int insert(const bool& replace, const SubTableRowIter& row, const unsigned char& value) override { return insert_(replace, row, value); }
  int insert(const bool& replace, const SubTableRowIter& row, const signed char& value) override { return insert_(replace, row, value); }
  int insert(const bool& replace, const SubTableRowIter& row, const unsigned short& value) override { return insert_(replace, row, value); }
  int insert(const bool& replace, const SubTableRowIter& row, const short& value) override { return insert_(replace, row, value); }
  int insert(const bool& replace, const SubTableRowIter& row, const unsigned int& value) override { return insert_(replace, row, value); }
  int insert(const bool& replace, const SubTableRowIter& row, const int& value) override { return insert_(replace, row, value); }
  int insert(const bool& replace, const SubTableRowIter& row, const unsigned long& value) override { return insert_(replace, row, value); }
  int insert(const bool& replace, const SubTableRowIter& row, const long& value) override { return insert_(replace, row, value); }
  int insert(const bool& replace, const SubTableRowIter& row, const float& value) override { return insert_(replace, row, value); }
  int insert(const bool& replace, const SubTableRowIter& row, const double& value) override { return insert_(replace, row, value); }
  int insert(const bool& replace, const SubTableRowIter& row, const std::string& value) override { return insert_(replace, row, value); }
  int insert(const bool& replace, const SubTableRowIter& row, const UTILS::Blob& value) override { return insert_(replace, row, value); }

  int insert(const bool& replace, const SubTableRowIter& row, const DataTableCell* cell) override
  {
    if (cell == nullptr)
      return DT_INVALID_CELL;
    Position position;
    const int code = storage_().locate_(row, false, position);
    return code != 0 ? code : insertAt(replace, position, cell);
  }

  int insertAt(const bool& replace, const Position& position, const DataTableCell* cell) override
  {
    if (cell == nullptr)
      return DT_INVALID_CELL;
    // A cell of the column's own type, as rows built for a table have, is stored without a conversion call.
    if (typeid(*cell) == typeid(DataTableCellTyped<T>))
      return store_(replace, position, static_cast<const DataTableCellTyped<T>*>(cell)->value());
    T value{};
    cell->getValue(value);
    return store_(replace, position, value);
  }

  int getValue(const SubTableRowIter& row, unsigned char& value) const override { return read_(row, value); }
  int getValue(const SubTableRowIter& row, signed char& value) const override { return read_(row, value); }
  int getValue(const SubTableRowIter& row, unsigned short& value) const override { return read_(row, value); }
  int getValue(const SubTableRowIter& row, short& value) const override { return read_(row, value); }
  int getValue(const SubTableRowIter& row, unsigned int& value) const override { return read_(row, value); }
  int getValue(const SubTableRowIter& row, int& value) const override { return read_(row, value); }
  int getValue(const SubTableRowIter& row, unsigned long& value) const override { return read_(row, value); }
  int getValue(const SubTableRowIter& row, long& value) const override { return read_(row, value); }
  int getValue(const SubTableRowIter& row, float& value) const override { return read_(row, value); }
  int getValue(const SubTableRowIter& row, double& value) const override { return read_(row, value); }
  int getValue(const SubTableRowIter& row, std::string& value) const override { return read_(row, value); }
  int getValue(const SubTableRowIter& row, UTILS::Blob& value) const override { return read_(row, value); }

  int deleteCell(const SubTableRowIter& row) override
  {
    Position position;
    const int code = storage_().locate_(row, true, position);
    if (code != 0)
      return code;
    ColumnValues<T>& values = storage_().valuesOfBin_(position.bin);
    storage_().bytesOfBin_(position.bin) -= countedSize(values[position.index]);
    values.erase(position.index);
    return 0;
  }

  int addCellValueToDataRow(const unsigned long& columnId, const SubTableRowIter& row, DataTableRowT& target) const override
  {
    Position position;
    const int code = locate(row, position);
    return code != 0 ? code : addCellValueToDataRowAt(columnId, position, target);
  }

  int locate(const SubTableRowIter& row, Position& position) const override
  {
    return storage_().locate_(row, false, position);
  }

  int addCellValueToDataRowAt(const unsigned long& columnId, const Position& position, DataTableRowT& target) const override
  {
    const int code = storage_().checkPosition_(position);
    if (code != 0)
      return code;
    setCellValueT(target.cells, columnId, storage_().valuesOfBin_(position.bin)[position.index]);
    return 0;
  }

  int getCellValueAndTime(const SubTableRowIter& row, TimeValueFunctor* functor) const override
  {
    Position position;
    const int code = storage_().locate_(row, true, position);
    if (code != 0)
      return code;
    if (functor == nullptr)
      return DT_INVALID_FUNCTOR;
    return (*functor)(row.getTime(), storage_().valuesOfBin_(position.bin)[position.index]);
  }

  unsigned long getBinaryFormatNumBytesST(const SubTableRowIter& row) const override
  {
    Position position;
    if (storage_().locate_(row, true, position) != 0)
      return 0;
    return countedSize(storage_().valuesOfBin_(position.bin)[position.index]);
  }

protected:
  /// The row's iterator as an Iter, null when it holds none or one of another class. Iter is a final
  /// class, so that comparing the classes answers as a dynamic cast would, without its search.
  template <class Iter>
  static Iter* iterOf_(const SubTableRowIter& row)
  {
    static_assert(std::is_final_v<Iter>, "only a final class is recognised by its type");
    BaseTimeContainerIter* iter = row.iter();
    return iter != nullptr && typeid(*iter) == typeid(Iter) ? static_cast<Iter*>(iter) : nullptr;
  }

  /// The common body of the typed inserts. A new value is converted into a
  /// zero value of T and inserted at the row's index, which may not lie
  /// beyond the values of its bin (code 8, nothing changed).
  template <class U>
  int insert_(const bool& replace, const SubTableRowIter& row, const U& value)
  {
    Position position;
    const int code = storage_().locate_(row, false, position);
    return code != 0 ? code : store_(replace, position, value);
  }

  /// The typed inserts at a located row.
  template <class U>
  int store_(const bool& replace, const Position& position, const U& value)
  {
    ColumnValues<T>& values = storage_().valuesOfBin_(position.bin);
    unsigned long& bytes = storage_().bytesOfBin_(position.bin);
    if (replace)
    {
      if (position.index >= values.size())
        return DT_ROW_INDEX_NOT_FOUND;
      T& stored = values[position.index];
      const unsigned long before = countedSize(stored);
      convertCellValue(value, stored);
      bytes = bytes - before + countedSize(stored);
      return 0;
    }
    if (position.index > values.size())
      return DT_ROW_INDEX_NOT_FOUND;
    T fresh{};
    convertCellValue(value, fresh);
    const unsigned long added = countedSize(fresh);
    if (position.index == values.size())
      values.push_back(std::move(fresh));
    else
      values.insert(position.index, std::move(fresh));
    bytes += added;
    return 0;
  }

private:
  template <class U>
  int read_(const SubTableRowIter& row, U& value) const
  {
    Position position;
    const int code = storage_().locate_(row, true, position);
    if (code != 0)
      return code;
    convertCellValue(storage_().valuesOfBin_(position.bin)[position.index], value);
    return 0;
  }

  Storage& storage_() { return static_cast<Storage&>(*this); }
  const Storage& storage_() const { return static_cast<const Storage&>(*this); }
};
