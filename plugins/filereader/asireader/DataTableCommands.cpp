/*
 * Moves table rows into host data tables. The first row that finds its table without a host id
 * binds it: the name is claimed for the entity, a matching host table is looked for, and failing
 * that a new one is created with columns and units. The id is kept on the table object the rows
 * share, so later rows skip the binding.
 */
#include "plugins/filereader/asireader/DataTableCommands.h"

#include "plugins/filereader/asi/Table.h"

namespace AsiReader
{

void TableRow::transmit()
{
  if (hasError())
    return;
  AsiInterface::Entity* host = table_->hostEntity();
  if (host->ignore())
    return;
  if (!host->doesExist())
    return holdFor_(*host, host->asiId());
  // Binding waits until here because it needs the entity's host id as the owner.
  if (table_->uniqueId() == 0 && !bindTable_(*host))
    return;
  if (normalize_(row_.time))
    return;
  if (transfer_().addDataTableRow(static_cast<DataTableId_t>(table_->uniqueId()), &row_) == 0)
    setMessage(ZADezuri::NOTIFY_WARN, "Failed to add row to data table; check console for error messages");
}

bool TableRow::bindTable_(const AsiInterface::Entity& host)
{
  // The claim is per entity and uses the full name: two entities may each have "Fuel", and one
  // entity may have "Fuel" and "Fuel_Modified_2", but a second "Fuel" on it is refused.
  const std::string key = "TableName:" + table_->name();
  if (scenario_->doneOnce(host.asiId(), key))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Entity has tables with duplicate name of \"" + table_->name() + "\"\n");
    return false;
  }
  scenario_->setDoneOnce(host.asiId(), key);
  std::string name;
  uint64_t id = findUpdateTable_(name);
  if (id == 0)
  {
    std::vector<std::string> names;
    std::vector<UTILS::VariableType_t> types;
    table_->names(names);
    table_->types(types);
    DataTableId_t created = 0;
    // A return of 0 is failure here, whereas getDataTableColumns below reports failure by a value
    // other than 0.
    if (transfer_().addDataTable(host.uniqueId(), name, &names, &types, &created) == 0)
    {
      setMessage(ZADezuri::NOTIFY_ERROR, "Failed to make table; check console for error messages");
      return false;
    }
    std::vector<UTILS::UnitType_t> units;
    table_->units(units);
    if (!units.empty() && transfer_().setDataTableColumnUnits(created, &units) == 0)
    {
      setMessage(ZADezuri::NOTIFY_ERROR, "Failed to add units to table; check console for error messages");
      return false;
    }
    id = static_cast<uint64_t>(created);
  }
  table_->setUniqueId(id);
  return true;
}

uint64_t TableRow::findUpdateTable_(std::string& name)
{
  std::vector<std::string> names;
  std::vector<UTILS::VariableType_t> types;
  std::vector<UTILS::UnitType_t> units;
  table_->names(names);
  table_->types(types);
  table_->units(units);
  const std::string fullName = table_->name();
  // "Fuel_Modified_2" gives "Fuel". Without the marker find returns npos, and substr then keeps
  // the whole name.
  name = fullName.substr(0, fullName.find("_Modified_"));

  const uint64_t owner = table_->hostEntity()->uniqueId();
  DataTableId_t found = 0;
  if (transfer_().findDataTable(owner, name, &found) == 0)
    return 0;
  const std::string mismatch = "Appending table \"" + fullName + "\" does not match existing table.\n";
  std::vector<DataColumnId_t> columns;
  if (transfer_().getDataTableColumns(found, &columns) != 0)
  {
    name = fullName;
    setMessage(ZADezuri::NOTIFY_INFO, mismatch);
    return 0;
  }
  // Columns are compared by position over the shorter of the two lists. Host A, B against file A,
  // B, C agrees and C is added below; host A, C against file A, B fails at index 1.
  for (size_t i = 0; i < columns.size() && i < names.size(); ++i)
  {
    std::string columnName;
    if (transfer_().getDataTableColumnName(found, columns[i], &columnName) == 0 || columnName != names[i])
    {
      setMessage(ZADezuri::NOTIFY_INFO, mismatch);
      return 0;
    }
  }
  // The type and unit lists may be shorter than the names, so a missing entry falls back to a
  // default rather than being read past the end.
  for (size_t i = columns.size(); i < names.size(); ++i)
  {
    DataColumnId_t column = 0;
    transfer_().addDataTableColumn(found, &column, names[i], i < types.size() ? types[i] : UTILS::VT_FLOAT64,
                                   i < units.size() ? units[i] : UTILS::CU_UNKNOWN);
  }
  return static_cast<uint64_t>(found);
}

}
