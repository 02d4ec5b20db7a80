/*
 * Splits the column descriptions into the parallel name, type and unit lists that the host's table
 * calls take.
 */
#include "plugins/scenarioeditor/shell/DataTableCreation.h"

namespace QtSep
{

bool createDataTable(uint64_t owner, const std::string& name, const std::vector<TableColumn>& columns,
  DataTableId_t* tableId)
{
  if (columns.empty())
    return false;
  std::vector<std::string> names;
  std::vector<UTILS::VariableType_t> types;
  std::vector<UTILS::UnitType_t> units;
  for (const TableColumn& column : columns)
  {
    names.push_back(column.name);
    types.push_back(column.type);
    units.push_back(column.units);
  }
  DataTableId_t table = 0;
  // The table calls answer 1 for success.
  if (DOVeri::addDataTable(owner, name, &names, &types, &table) == 0)
    return false;
  // Stored before the units are set, so the caller has the id even when the units are refused and
  // the answer is false.
  if (tableId)
    *tableId = table;
  return DOVeri::setDataTableColumnUnits(table, &units) != 0;
}

}
