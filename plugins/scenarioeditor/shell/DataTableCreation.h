#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataTables.h"

namespace QtSep
{

/// One column of a table to create: its name, storage type and units.
struct TableColumn
{
  std::string name;
  UTILS::VariableType_t type;
  UTILS::UnitType_t units;
};

/**
 * Creates the owner's data table with the columns and gives them their units. False when there is no
 * column, or when the host refuses the table or its units; a table that the host made stays. The made
 * table's id goes to the table output, when one is given.
 */
bool createDataTable(uint64_t owner, const std::string& name, const std::vector<TableColumn>& columns,
  DataTableId_t* tableId = nullptr);

}
