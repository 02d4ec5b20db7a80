// The data-table pass of the legacy import: each table of the model is created under its owner's host
// entity, or joined to the host's table of that name when its columns match, and gets its rows inside
// the time window.

#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/ZADezuriNotify.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableList.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/readers/ProgressPrinter.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "core/time/TimeStamp.h"

namespace
{

/// Sends every row it visits to one host table.
class AddDataTableRow2ScenarioFunctor : public PerDataTableRowFunctor
{
public:
  // The table must already exist in the host, since rows are added by its id alone.
  explicit AddDataTableRow2ScenarioFunctor(int64_t tableId) : tableId_(tableId) {}
  bool operator()(const DataTableRowT& row) override
  {
    DOVeri::addDataTableRow(tableId_, &row);
    return true;
  }

private:
  int64_t tableId_;
};

/// Whether the host table has exactly the columns, by name and in order.
bool hostColumnsMatch(DataTableId_t tableId, const std::vector<std::string>& names)
{
  std::vector<DataColumnId_t> columns;
  // The two host calls report success in opposite ways: getDataTableColumns returns 0 when it
  // worked, getDataTableColumnName returns 0 when it failed. The size check also keeps names[i] in
  // range in the loop below.
  if (DOVeri::getDataTableColumns(tableId, &columns) != 0 || columns.size() != names.size())
    return false;
  for (size_t i = 0; i < columns.size(); ++i)
  {
    std::string name;
    if (DOVeri::getDataTableColumnName(tableId, columns[i], &name) == 0 || name != names[i])
      return false;
  }
  return true;
}

}

void AsiScenarioFile::transmitDataTables_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound)
{
  if (!scenario_)
    return;
  for (const auto& owner : scenario_->dataTableManager.tableLists())
  {
    if (!owner.second)
      continue;
    for (const auto& table : owner.second->tables())
      if (table.second && !transmitDataTable_(*owner.second, *table.second, lowerBound, upperBound))
        return;
  }
}

// False tells transmitDataTables_ to stop the pass, and it comes only from a row walk that
// returned nonzero. A missing owner, a failed creation or a column mismatch is reported and gives
// true, so the tables after it are still tried.
bool AsiScenarioFile::transmitDataTable_(const DataTableList& list, const DataTable& table,
  const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound)
{
  if (printer_ && printer_->incrementTransmits())
    return true;
  // Owner id 0 marks a table that belongs to no entity and is passed on as 0. Any other owner must
  // already have a host id, or its table is skipped.
  uint64_t hostOwner = 0;
  if (list.ownerId() != 0)
  {
    hostOwner = getPluginId_(list.ownerId());
    if (hostOwner == 0)
    {
      ZADezuri::notify("Data Table owner not found with ID = " + std::to_string(list.ownerId()) + "\n",
        ZADezuri::NOTIFY_ERROR);
      return true;
    }
  }
  // The three lists run in parallel, one entry for each column.
  std::vector<std::string> names;
  std::vector<UTILS::VariableType_t> types;
  std::vector<UTILS::UnitType_t> units;
  table.getColumnNames(names);
  table.getColumnStorageTypes(types);
  table.getColumnUnitTypes(units);

  DataTableId_t tableId = 0;
  // A result of 1 means that the owner already has a table of this name, and tableId is then set
  // to it.
  if (DOVeri::findDataTable(hostOwner, table.name(), &tableId) != 1)
  {
    if (DOVeri::addDataTable(hostOwner, table.name(), &names, &types, &tableId) == 0)
    {
      ZADezuri::notify("Unable to create data table.\n", ZADezuri::NOTIFY_ERROR);
      return true;
    }
    // Units are set only on a table created here. A table that was found keeps its own, and only
    // its column names are compared, not types or units.
    DOVeri::setDataTableColumnUnits(tableId, &units);
  }
  else if (!hostColumnsMatch(tableId, names))
  {
    ZADezuri::notify("Appending table \"" + table.name() + "\" does not match existing table.\n",
      ZADezuri::NOTIFY_ERROR);
    return true;
  }
  // A bound that is not given is passed as -1.0, which leaves that side of the window open.
  const double lower = lowerBound ? getSecondsSinceRefYear(scenario_.get(), *lowerBound) : -1.0;
  const double upper = upperBound ? getSecondsSinceRefYear(scenario_.get(), *upperBound) : -1.0;
  AddDataTableRow2ScenarioFunctor sender(tableId);
  return table.forEachRow(lower, upper, &sender) == 0;
}
