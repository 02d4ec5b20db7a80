#pragma once

#include "plugins/filewriter/hdf5/CellWrapperBase.h"
#include "plugins/filewriter/hdf5/HDF5Array.h"
#include "plugins/filewriter/hdf5/HDF5Compound.h"
#include "plugins/filewriter/hdf5/StringTable.h"
#include "pluginapi/DOVeriDataTables.h"
#include "utils/datatables/DataTableRow.h"
#include <cstdint>
#include <string>

namespace PUHDF5
{

/// Moves the cell of one host column into its member of the shared row buffer and tells whether
/// the cell held a value.
class CellWrapperCompound : public CellWrapperBase
{
public:
  CellWrapperCompound(char* row, const HDF5Conversion* conversion);

  const HDF5Conversion* conversion() const;
  /// Writes the member from the row's cell of that column; true when the cell gave its value. A
  /// missing cell, a null one or one that cannot give the value writes the member's zero value.
  virtual bool getCell(const DataTableRowT& row, uint64_t columnId) = 0;

protected:
  const HDF5Conversion* conversion_;
  char* row_;
};

/// A numeric column whose member is of the value type.
template <typename T>
class CellWrapperCompoundNumber final : public CellWrapperCompound
{
public:
  using CellWrapperCompound::CellWrapperCompound;

  bool getCell(const DataTableRowT& row, uint64_t columnId) override
  {
    T value = 0;
    const bool present = row.getCell(columnId, value) == 0;
    // A failed lookup leaves the value as it stood.
    conversion_->Transfer(row_, &value);
    return present;
  }
};

using CellWrapperCompound8UnsignedInt = CellWrapperCompoundNumber<unsigned char>;
using CellWrapperCompound8Int = CellWrapperCompoundNumber<signed char>;
using CellWrapperCompound16UnsignedInt = CellWrapperCompoundNumber<unsigned short>;
using CellWrapperCompound16Int = CellWrapperCompoundNumber<short>;
using CellWrapperCompound32UnsignedInt = CellWrapperCompoundNumber<unsigned int>;
using CellWrapperCompound32Int = CellWrapperCompoundNumber<int>;
using CellWrapperCompound64UnsignedInt = CellWrapperCompoundNumber<unsigned long>;
using CellWrapperCompound64Int = CellWrapperCompoundNumber<long>;
using CellWrapperCompoundFloat = CellWrapperCompoundNumber<float>;
using CellWrapperCompoundDouble = CellWrapperCompoundNumber<double>;

/// A text column: the member holds the text's pooled row in the string table; a missing text is
/// the empty one.
class CellWrapperCompoundString final : public CellWrapperCompound
{
public:
  CellWrapperCompoundString(char* row, const HDF5Conversion* conversion, StringTable* strings);
  bool getCell(const DataTableRowT& row, uint64_t columnId) override;

private:
  StringTable* strings_;
};

/// A blob column: the member holds the blob's length and the bytes go to the blob array
/// "<table> Blob <k>", one row per data row from its first row on. Rows missing a blob before the
/// first bytes arrive are only counted, and an empty blob then counts as missing, so that array
/// row r always stays with data row r.
class CellWrapperCompoundBlob final : public CellWrapperCompound
{
public:
  /// Makes the blob array in the group.
  CellWrapperCompoundBlob(char* row, const HDF5Conversion* conversion, const std::string& tableName,
    uint32_t blobIndex, HDF5Composite* group);
  bool getCell(const DataTableRowT& row, uint64_t columnId) override;

private:
  /// Belongs to the group.
  HDF5ArrayByte* blobs_;
  int32_t pendingRows_ = 0;
};

}
