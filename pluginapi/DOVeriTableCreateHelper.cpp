/*
 * Gathers column names, types and units in parallel lists, then creates the table and sets its
 * units through two host calls.
 */
#include "pluginapi/DOVeriTableCreateHelper.h"

namespace DOVeri
{

const char* DOVeriTableCreateHelper::CreateException::what() const noexcept
{
  return "Must addColumn() before create()";
}

DOVeriTableCreateHelper::DOVeriTableCreateHelper(const std::string& tableName) : tableName_(tableName) {}

void DOVeriTableCreateHelper::addColumn(const std::string& columnName, UTILS::VariableType_t storageType,
                                        UTILS::UnitType_t units)
{
  // The three lists grow together, so one index names the same column in each.
  columnNames_.push_back(columnName);
  columnTypes_.push_back(storageType);
  columnUnits_.push_back(units);
}

DataTableId_t DOVeriTableCreateHelper::create(UniqueID_t ownerId)
{
  if (columnNames_.empty())
    throw CreateException();
  if (addDataTable(ownerId, tableName_, &columnNames_, &columnTypes_, &tableId_) == 0)
    throw CreateException();
  // Needs the identifier that addDataTable wrote to tableId_, so it comes second.
  if (setDataTableColumnUnits(tableId_, &columnUnits_) == 0)
    throw CreateException();
  return tableId_;
}

}
