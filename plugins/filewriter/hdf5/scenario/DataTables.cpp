/*
 * Groups the host's data tables by column layout, so that tables with the same names, types and
 * units share one HDF5 table. The manager reads a host table's columns, finds or makes the
 * matching table and remembers, under the caller's key, that table and the header row it got.
 * Later rows are looked up by key and written with that header row in their first member, which
 * tells the mixed rows apart. A key therefore has to be entered before its rows, and the column
 * ids filled in at entry must come back in the same order with each row.
 */
#include "plugins/filewriter/hdf5/scenario/DataTables.h"
#include "kelNotify/Notify.h"
#include "plugins/filewriter/hdf5/scenario/CellWrappers.h"
#include "utils/text/StringConversion.h"

namespace PUHDF5
{

namespace
{

/// The wrapper of a host column of the storage type, bound to its member.
CellWrapperBase* makeWrapper(UTILS::VariableType_t type, char* row, const HDF5Conversion* conversion,
  StringTable* strings, const std::string& tableName, uint32_t blobIndex, HDF5Composite* group)
{
  switch (type)
  {
  case UTILS::VT_UINT8: return new CellWrapperCompound8UnsignedInt(row, conversion);
  case UTILS::VT_INT8: return new CellWrapperCompound8Int(row, conversion);
  case UTILS::VT_UINT16: return new CellWrapperCompound16UnsignedInt(row, conversion);
  case UTILS::VT_INT16: return new CellWrapperCompound16Int(row, conversion);
  case UTILS::VT_UINT32: return new CellWrapperCompound32UnsignedInt(row, conversion);
  case UTILS::VT_INT32: return new CellWrapperCompound32Int(row, conversion);
  case UTILS::VT_UINT64: return new CellWrapperCompound64UnsignedInt(row, conversion);
  case UTILS::VT_INT64: return new CellWrapperCompound64Int(row, conversion);
  case UTILS::VT_FLOAT32: return new CellWrapperCompoundFloat(row, conversion);
  case UTILS::VT_FLOAT64: return new CellWrapperCompoundDouble(row, conversion);
  case UTILS::VT_STRING: return new CellWrapperCompoundString(row, conversion, strings);
  // The manager filters types with isStorable before they get here, so this branch is reached by
  // blob columns.
  default: return new CellWrapperCompoundBlob(row, conversion, tableName, blobIndex, group);
  }
}

bool isStorable(UTILS::VariableType_t type)
{
  // The range test relies on the storable types being contiguous in the enumeration, from VT_UINT8
  // up to VT_BLOB.
  return type >= UTILS::VT_UINT8 && type <= UTILS::VT_BLOB;
}

}

bool DataTableLayout::operator==(const DataTableLayout& other) const
{
  // Order counts: the same columns in another sequence make a different layout. Units count too,
  // because they are recorded once per table and not per row.
  return names == other.names && types == other.types && units == other.units;
}

DataTable::DataTable(HDF5Composite* group, StringTable* strings, const std::string& name)
  : group_(group), strings_(strings), name_(name)
{
}

DataTable::~DataTable() = default;

bool DataTable::areEqual(const DataTableLayout& layout) const
{
  return layout_ == layout;
}

void DataTable::createTable(const DataTableLayout& layout)
{
  layout_ = layout;
  HDF5AttributeList names;
  HDF5ConversionList conversions;
  // Runs parallel to names and conversions, so the two fixed members need entries before the host
  // columns add theirs.
  std::vector<UTILS::UnitType_t> units = {UTILS::UnitType_t(0), UTILS::UnitType_t(1)};
  const size_t members = 2 + layout.names.size();
  // Reserving the full count prevents reallocation, so the pointer from previous() stays valid
  // while the next conversion is placed after it.
  conversions.reserve(members);
  int rowLength = 0;
  const auto previous = [&]() { return conversions.empty() ? nullptr : &conversions.back(); };
  names.emplace_back("HDF5 Index", "", "", 0);
  conversions.emplace_back(UTILS::VT_UINT64, &rowLength, previous());
  names.emplace_back("Time", "", "", 0);
  conversions.emplace_back(UTILS::VT_FLOAT64, &rowLength, previous());
  uint32_t blobs = 0;
  for (size_t i = 0; i < layout.names.size(); ++i)
  {
    const UTILS::VariableType_t type = layout.types[i];
    names.emplace_back(layout.names[i], "", "", 0);
    // Text and blob columns keep only an unsigned integer in the row. Blobs are numbered among
    // themselves: columns blob, int32, blob get blob indexes 0 and 1.
    if (type == UTILS::VT_STRING)
      conversions.emplace_back(H5T_NATIVE_UINT, type, &rowLength, previous());
    else if (type == UTILS::VT_BLOB)
      conversions.emplace_back(H5T_NATIVE_UINT, type, blobs++, &rowLength, previous());
    else
      conversions.emplace_back(type, &rowLength, previous());
    units.push_back(layout.units[i]);
  }
  table_ = std::make_unique<CustomTable>(group_, names, conversions, units, strings_, name_);

  HDF5AttributeList headerNames;
  HDF5ConversionList headerConversions;
  headerConversions.reserve(2);
  int headerLength = 0;
  headerNames.emplace_back("Owner's Orvane Unique ID", "", "", 0);
  headerConversions.emplace_back(UTILS::VT_UINT64, &headerLength, nullptr);
  headerNames.emplace_back("Name", "", "", 0);
  headerConversions.emplace_back(UTILS::VT_UINT32, &headerLength, &headerConversions.back());
  table_->createHeader(headerNames, headerConversions);

  // No member is wider than 8 bytes, so 8 per member also covers alignment gaps: three host
  // columns make five members and 40 bytes. The wrappers below keep this buffer's address, so it
  // must not be resized afterwards.
  row_.assign(8 * members, 0);
  // The wrappers are bound to the table's own conversions, which stay in place for its life.
  const HDF5ConversionList& placed = table_->table()->layout();
  auto* wrappers = new std::vector<CellWrapperBase*>;
  wrappers->push_back(new CellWrapperCompound64UnsignedInt(row_.data(), &placed[0]));
  wrappers->push_back(new CellWrapperCompoundDouble(row_.data(), &placed[1]));
  for (size_t i = 0; i < layout.types.size(); ++i)
  {
    const HDF5Conversion& conversion = placed[2 + i];
    wrappers->push_back(makeWrapper(layout.types[i], row_.data(), &conversion, strings_, name_,
      conversion.GetBlobIndex(), group_));
  }
  table_->setCellWrappers(wrappers);
}

uint32_t DataTable::add(uint64_t ownerId, const std::string& tableName, const DataTableLayout& layout)
{
  // Only the first entry's layout shapes the table. For later entries the caller must have checked
  // areEqual, since the layout is not looked at again.
  if (!table_)
    createTable(layout);
  HDF5Compound* header = table_->header();
  const HDF5ConversionList& conversions = header->layout();
  const uint64_t owner = ownerId;
  const uint32_t name = strings_->addString(tableName, true);
  conversions[0].Transfer(row_.data(), &owner);
  conversions[1].Transfer(row_.data(), &name);
  header->WriteRow(row_.data());
  // Counted after the write, so the first host table gets row 0.
  return static_cast<uint32_t>(table_->numberOfHeaderRows() - 1);
}

int32_t DataTable::addRow(uint64_t headerRow, const std::vector<uint64_t>& columnIds,
  const DataTableRowT& row)
{
  const std::vector<CellWrapperBase*>& wrappers = *table_->cellWrappers();
  NullFlags* flags = table_->nullFlags();
  // The cast holds because createTable fills the list with compound wrappers only; any new wrapper
  // kind must derive from the same class.
  const auto member = [&](size_t index) { return static_cast<CellWrapperCompound*>(wrappers[index]); };
  member(0)->conversion()->Transfer(row_.data(), &headerRow);
  flags->updateRow(0, true);
  member(1)->conversion()->Transfer(row_.data(), &row.time);
  flags->updateRow(1, true);
  // Cells are found by the ids passed with this row; a row with fewer ids leaves the rest missing.
  static const DataTableRowT noCells;
  for (size_t i = 0; i + 2 < wrappers.size(); ++i)
  {
    // Ids are matched by position, not by value, as host tables sharing this layout can have
    // different ids. With three host columns and two ids, the third column reads from the empty
    // row and is flagged as missing.
    const bool hasId = i < columnIds.size();
    const bool present = member(2 + i)->getCell(hasId ? row : noCells, hasId ? columnIds[i] : 0);
    flags->updateRow(static_cast<int32_t>(2 + i), present);
  }
  table_->table()->WriteRow(row_.data());
  // One set of flags is committed for each data row written, which keeps flag rows and data rows
  // in step.
  return flags->commitRow();
}

DataTableManager::DataTableManager(HDF5Composite* group, StringTable* strings) : group_(group), strings_(strings)
{
}

void DataTableManager::writeDataTableHeader(uint64_t ownerId, uint64_t hostTableId, uint64_t tableKey,
  const std::string& tableName, std::vector<uint64_t>& columnIds)
{
  if (entries_.count(tableKey) != 0)
    return;
  std::vector<DataColumnId_t> hostColumns;
  DOVeri::getDataTableColumns(hostTableId, &hostColumns);
  DataTableLayout layout;
  for (const DataColumnId_t column : hostColumns)
  {
    std::string name;
    UTILS::VariableType_t type = UTILS::VT_UNKNOWN;
    UTILS::UnitType_t unit = UTILS::UnitType_t(0);
    DOVeri::getDataTableColumnName(hostTableId, column, &name);
    DOVeri::getDataTableColumnStorageType(hostTableId, column, &type);
    DOVeri::getDataTableColumnUnits(hostTableId, column, &unit);
    if (!isStorable(type))
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Data table \"" << tableName << "\": column \"" << name
                                                << "\" has an unknown storage type and is not written." << std::endl;
      continue;
    }
    // Id and layout entry are added together, so a skipped column leaves no gap: ids 4, 7, 9 with
    // 7 not storable give 4 and 9 for host columns 0 and 1. This needs the vector to arrive empty.
    columnIds.push_back(column);
    layout.names.push_back(name);
    layout.types.push_back(type);
    layout.units.push_back(unit);
  }
  for (const std::unique_ptr<DataTable>& table : tables_)
  {
    if (table->areEqual(layout))
    {
      entries_[tableKey] = {table.get(), table->add(ownerId, tableName, layout)};
      return;
    }
  }
  // The number is the count before the new table is added, so names run "Table 0", "Table 1" and
  // so on.
  const std::string name = "Table " + UTILS::stringConvertToString(static_cast<uint32_t>(tables_.size()));
  // The entries hold plain pointers to these tables; they stay valid as the list grows because
  // each table is allocated on its own.
  tables_.push_back(std::make_unique<DataTable>(group_, strings_, name));
  entries_[tableKey] = {tables_.back().get(), tables_.back()->add(ownerId, tableName, layout)};
}

int32_t DataTableManager::writeDataTableRow(uint64_t tableKey, const std::vector<uint64_t>& columnIds,
  const DataTableRowT& row)
{
  const auto entry = entries_.find(tableKey);
  if (entry == entries_.end())
    return 0;
  return entry->second.table->addRow(entry->second.headerRow, columnIds, row);
}

}
