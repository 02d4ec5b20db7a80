#pragma once

#include "plugins/filewriter/hdf5/CellWrapperBase.h"
#include "plugins/filewriter/hdf5/HDF5Array.h"
#include "plugins/filewriter/hdf5/HDF5Attribute.h"
#include "plugins/filewriter/hdf5/HDF5Compound.h"
#include "plugins/filewriter/hdf5/StringTable.h"
#include "utils/units/Units.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PUHDF5
{

/// The valid flags of a table: one bit per cell, 1 where the cell held a
/// value. The dataset is created at the first missing cell; the rows ended
/// before it are then entered as all valid.
class NullFlags
{
public:
  NullFlags(HDF5Composite* parent, const std::string& name, int32_t columns);
  NullFlags(const NullFlags&) = delete;
  NullFlags& operator=(const NullFlags&) = delete;

  /// Records the flag of the next cell of the current row (cells in the order 0, 1, ...).
  void updateRow(int32_t column, bool present);
  /// Ends the current row; returns the rows ended so far, this one included.
  int32_t commitRow();

private:
  std::string name_;
  HDF5Composite* parent_;
  bool active_ = false;
  std::vector<bool> row_;
  int32_t columns_;
  /// Belongs to the parent composite.
  HDF5ArrayBool* flags_ = nullptr;
  int32_t rowsEnded_ = 0;
};

/// A table of a scenario file: one compound dataset named after the table
/// and, as the table needs them, the companions named after it in the same
/// group: " Header", " Columns" (the column catalogue), " Index" and
/// " Valid Flags". Every dataset belongs to the group.
class CustomTable
{
public:
  /// A table whose members bear the column names.
  CustomTable(HDF5Composite* parent, const HDF5AttributeList& columns, const HDF5ConversionList& layout,
    const std::string& name);
  /// A table whose members are numbered "0", "1", ... and whose column names, types, units and blob
  /// indexes go to the column catalogue (names through the string table, not pooled). The units hold
  /// at least one entry per column.
  CustomTable(HDF5Composite* parent, const HDF5AttributeList& columns, const HDF5ConversionList& layout,
    const std::vector<UTILS::UnitType_t>& units, StringTable* strings, const std::string& name);
  ~CustomTable();
  CustomTable(const CustomTable&) = delete;
  CustomTable& operator=(const CustomTable&) = delete;

  std::string name() const;
  HDF5Compound* table() const;
  /// Makes the header from the lists at the first call; later calls return it and ignore their lists.
  HDF5Compound* createHeader(const HDF5AttributeList& columns, const HDF5ConversionList& layout);
  HDF5Compound* header() const;
  bool hasHeader() const;
  /// The header's rows, buffered ones included; 0 without header.
  int numberOfHeaderRows() const;
  /// The table's valid flags, made at the first call.
  NullFlags* nullFlags();
  /// The table owns the vector and its wrappers from then on.
  void setCellWrappers(std::vector<CellWrapperBase*>* wrappers);
  std::vector<CellWrapperBase*>* cellWrappers() const;
  bool hasCellWrappers() const;
  const HDF5ConversionList& conversionList() const;
  const HDF5AttributeList& attributeList() const;
  /// Appends a row of the two values to the index table, made at the first call.
  void updateIndex(uint32_t hdf5Id, uint32_t samples);

private:
  void writeCatalogue(const std::vector<UTILS::UnitType_t>& units, StringTable* strings);

  HDF5Composite* parent_;
  HDF5Compound* table_ = nullptr;
  HDF5Compound* index_ = nullptr;
  HDF5Compound* header_ = nullptr;
  HDF5Compound* catalogue_ = nullptr;
  HDF5AttributeList columns_;
  HDF5ConversionList layout_;
  // Declared in reverse order of their destruction: the wrappers first, then the valid flags.
  std::unique_ptr<NullFlags> nullFlags_;
  std::unique_ptr<std::vector<CellWrapperBase*>> wrappers_;
  std::string name_;
};

}
