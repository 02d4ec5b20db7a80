#pragma once

#include "plugins/filewriter/hdf5/CustomTable.h"
#include "plugins/filewriter/hdf5/StringTable.h"
#include "pluginapi/DOVeriDataTables.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/units/Units.h"
#include "utils/records/VariableType.h"
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PUHDF5
{

/// The column layout that host tables must share to go into one data table.
struct DataTableLayout
{
  std::vector<std::string> names;
  std::vector<UTILS::VariableType_t> types;
  std::vector<UTILS::UnitType_t> units;

  bool operator==(const DataTableLayout& other) const;
};

/// One HDF5 table "Table <n>" shared by every host table of one layout: members "0" (the row of
/// the host table's entry in " Header"), "1" (the time) and one per host column, named in the
/// " Columns" catalogue, with " Valid Flags" and one " Blob <k>" array per blob column.
class DataTable
{
public:
  DataTable(HDF5Composite* group, StringTable* strings, const std::string& name);
  virtual ~DataTable();
  DataTable(const DataTable&) = delete;
  DataTable& operator=(const DataTable&) = delete;

  bool areEqual(const DataTableLayout& layout) const;
  /// Enters one host table in the header, making the table at the first entry; returns the entry's row.
  uint32_t add(uint64_t ownerId, const std::string& tableName, const DataTableLayout& layout);
  /// Writes one data row whose cells are read with the column ids, position i feeding the member of
  /// host column i; returns the table's row count.
  int32_t addRow(uint64_t headerRow, const std::vector<uint64_t>& columnIds, const DataTableRowT& row);

private:
  void createTable(const DataTableLayout& layout);

  HDF5Composite* group_;
  StringTable* strings_;
  std::string name_;
  DataTableLayout layout_;
  std::unique_ptr<CustomTable> table_;
  /// Shared by header and data rows: 8 bytes per member.
  std::vector<char> row_;
};

/// Stores the host's data tables: host tables of one layout share one data table.
class DataTableManager
{
public:
  DataTableManager(HDF5Composite* group, StringTable* strings);
  virtual ~DataTableManager() = default;
  DataTableManager(const DataTableManager&) = delete;
  DataTableManager& operator=(const DataTableManager&) = delete;

  /// Enters the host table under the key and appends its column ids to the vector, in host order;
  /// columns of an unknown storage type are left out with a warning. A key entered before changes
  /// nothing.
  void writeDataTableHeader(uint64_t ownerId, uint64_t hostTableId, uint64_t tableKey,
    const std::string& tableName, std::vector<uint64_t>& columnIds);
  /// Writes the row into the key's data table; returns that table's row count, or 0 for a key
  /// never entered, when nothing is written.
  int32_t writeDataTableRow(uint64_t tableKey, const std::vector<uint64_t>& columnIds,
    const DataTableRowT& row);

private:
  struct DataTableInfo
  {
    DataTable* table;
    uint64_t headerRow;
  };

  HDF5Composite* group_;
  StringTable* strings_;
  std::deque<std::unique_ptr<DataTable>> tables_;
  std::map<uint64_t, DataTableInfo> entries_;
};

}
