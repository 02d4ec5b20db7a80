// Data tables of entities and of the scenario: tables and typed columns, rows given as plug-in rows or as
// dense arrays, walks over the rows of a time range and column iterators handed to plug-ins.

#include <cfloat>
#include <cmath>
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/TableList.h"
#include "kelData/TableRow.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginserver/dataapi/DataApiValues.h"
#include "pluginserver/dataapi/DataTableUnitsChangeObserver.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/server/CaughtExceptionReport.h"
#include "pluginserver/server/MinimalPluginServer.h"

namespace PIServer
{

namespace
{

/// What a failed row walk names in its report.
const char WALK_CONTEXT[] = "in DOVeri::forEachDataTableRow()";

/// The store type of a plug-in storage type; 64-bit float for unknown, blob and any other number.
kelData::VariableType toStore(UTILS::VariableType_t type)
{
  // Plug-in type numbers run one ahead of the store's, so 1 to 11 become 0 to 10. A type of 0 or
  // 12 falls outside that range and becomes store type 9, so a column can still be made for it.
  return type >= 1 && type <= 11 ? static_cast<kelData::VariableType>(type - 1) : static_cast<kelData::VariableType>(9);
}

/// The plug-in storage type of a store type; unknown for any other value.
UTILS::VariableType_t toPlugin(kelData::VariableType type)
{
  // The value is compared as a plain int, so a store value outside the shared range is caught
  // before it is cast to a plug-in type.
  const int value = static_cast<int>(type);
  // Undoes toStore() for the shared types: store 9 gives plug-in 10. Types that toStore() replaced
  // do not come back: a column requested with type 0 is stored as 9 and reads back as 10.
  return static_cast<UTILS::VariableType_t>(value >= 0 && value <= 10 ? value + 1 : 0);
}

/// Fills a plug-in row with the values of a store row, one typed cell per value.
class CopyCellsToOrvane9Row : public kelData::TableRow::CellVisitor
{
public:
  // The row is borrowed, not owned, and must outlive this visitor. Its time is not set here; both
  // users fill it in themselves before the cells are copied.
  explicit CopyCellsToOrvane9Row(DataTableRowT* row) : row_(row) {}

  // The overloads differ only in the value type. Each lets the compiler deduce T in add_(), so the
  // plug-in cell gets the same C++ type as the value that the store row holds.
  void visit(kelData::ColumnId column, uint8_t value) override { add_(column, value); }
  void visit(kelData::ColumnId column, int8_t value) override { add_(column, value); }
  void visit(kelData::ColumnId column, uint16_t value) override { add_(column, value); }
  void visit(kelData::ColumnId column, int16_t value) override { add_(column, value); }
  void visit(kelData::ColumnId column, uint32_t value) override { add_(column, value); }
  void visit(kelData::ColumnId column, int32_t value) override { add_(column, value); }
  void visit(kelData::ColumnId column, uint64_t value) override { add_(column, value); }
  void visit(kelData::ColumnId column, int64_t value) override { add_(column, value); }
  void visit(kelData::ColumnId column, float value) override { add_(column, value); }
  void visit(kelData::ColumnId column, double value) override { add_(column, value); }
  void visit(kelData::ColumnId column, const std::string& value) override { add_(column, value); }

private:
  template <class T>
  void add_(kelData::ColumnId column, const T& value)
  {
    // The cell is allocated here and handed to the row by raw pointer; this class keeps no
    // reference to it. The store's column id becomes the key under which the plug-in row holds the
    // cell.
    row_->addCell(static_cast<unsigned long>(column), new DataTableCellTyped<T>(value));
  }

  DataTableRowT* row_;
};

/// Hands each store row of a walk to the plug-in's functor as a plug-in row, valid during the call.
class Orvane9RowVisitorAdapter : public kelData::DataTable::RowVisitor
{
public:
  // The functor is borrowed for one walk. forEachDataTableRow() rejects a null functor before it
  // builds the adapter, which is why visit() dereferences the pointer without a check.
  explicit Orvane9RowVisitorAdapter(PerDataTableRowFunctor* functor) : functor_(functor) {}

  int visit(const kelData::TableRow& row) override
  {
    // A new plug-in row is built for each visit, so no cell of one row can show up in the next
    // when the rows fill different columns.
    DataTableRowT pluginRow;
    pluginRow.time = row.time();
    CopyCellsToOrvane9Row copy(&pluginRow);
    row.accept(copy);
    // The functor's answer goes back to acceptRows() as 1 for true and 0 for false. An exception
    // from the functor is not caught here; it passes through the store's walk to the handlers in
    // forEachDataTableRow().
    return (*functor_)(pluginRow) ? 1 : 0;
  }

private:
  PerDataTableRowFunctor* functor_;
};

/// Appends the ids of the tables it visits.
class TableIdsToVec : public kelData::TableList::Visitor
{
public:
  // The vector is borrowed and only appended to, so ids that the caller already had in it stay in
  // front.
  explicit TableIdsToVec(std::vector<long>* ids) : ids_(ids) {}
  void visit(kelData::DataTable* table) override { ids_->push_back(table->tableId()); }

private:
  std::vector<long>* ids_;
};

/// Appends the ids of the columns it visits.
class ColumnIdsToVec : public kelData::DataTable::ColumnVisitor
{
public:
  explicit ColumnIdsToVec(std::vector<long>* ids) : ids_(ids) {}
  void visit(kelData::TableColumn* column) override { ids_->push_back(column->columnId()); }

private:
  std::vector<long>* ids_;
};

/// Copies one plug-in cell into the store row; with rejectNaN a NaN or infinite floating-point cell is left out.
void copyCellToRow(const DataTableCell* cell, uint64_t column, kelData::TableRow& row, bool rejectNaN)
{
  // Reads the cell as a double whatever its own floating-point type is. A float infinity stays
  // infinite when widened, so comparing with DBL_MAX catches it for both types.
  const auto finite = [cell]() {
    double value = 0.0;
    cell->getValue(value);
    return !std::isnan(value) && std::fabs(value) <= DBL_MAX;
  };
  const auto id = static_cast<kelData::ColumnId>(column);
  // The casts look for the cell's exact type. Double, float, string and unsigned long each keep
  // their own kind of value; what matches none of them goes through the integer branch at the end.
  if (const auto* typed = dynamic_cast<const DataTableCellTyped<double>*>(cell))
  {
    // A rejected value is skipped without a message and the column stays unset in this row. The
    // caller notices only if no cell at all is left.
    if (!rejectNaN || finite())
      row.setValue(id, typed->value());
  }
  else if (const auto* typed = dynamic_cast<const DataTableCellTyped<float>*>(cell))
  {
    if (!rejectNaN || finite())
      row.setValue(id, typed->value());
  }
  else if (const auto* typed = dynamic_cast<const DataTableCellTyped<std::string>*>(cell))
    row.setValue(id, typed->value());
  else if (const auto* typed = dynamic_cast<const DataTableCellTyped<unsigned long>*>(cell))
    row.setValue(id, static_cast<uint64_t>(typed->value()));
  else
  {
    // The remaining cells are read as long and stored as signed 64-bit, so a short cell holding -3
    // arrives as the 64-bit value -3. Unsigned long has its own branch above because its upper
    // half does not fit into a long.
    long value = 0;
    cell->getValue(value);
    row.setValue(id, static_cast<int64_t>(value));
  }
}

}

// Tables and columns

int DoVeriImpl::addDataTable(unsigned long ownerId, std::string const& tableName,
                             std::vector<std::string> const* columnNames,
                             std::vector<UTILS::VariableType_t> const* columnTypes, long* tableId)
{
  // Names and types are parallel lists: entry i of both describes column i. Two empty lists pass
  // this test and give a table without columns.
  if (!columnNames || !columnTypes || columnNames->size() != columnTypes->size())
  {
    errorMsg_("addDataTable(): column names or column storage types is NULL or size of names and types do not "
              "match.\n");
    return 0;
  }
  // Owner 0 skips the existence check because it stands for the scenario itself, which has no
  // entity record to look up.
  if (ownerId != 0 && store_.objectTypeOf(ownerId) == kelData::NONE)
  {
    errorMsg_("addDataTable(): invalid ID (" + std::to_string(ownerId) + "); entity does not exist.\n");
    return 0;
  }
  kelData::DataTableManager& tables = store_.dataTableManager();
  kelData::DataTable* table = nullptr;
  const kelData::TableStatus status = tables.addTable(ownerId, tableName, &table);
  if (status.isError() || !table)
  {
    errorMsg_("addDataTable(): could not add table: " + tableName + "; Error: " + status.what() + ".\n");
    return 0;
  }
  // The table is logged before its columns are added, so that a log replayed in order meets the
  // table before the columns that refer to it.
  const long id = table->tableId();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->addDataTable(clockGetTime(), id, ownerId, tableName);
  for (size_t i = 0; i < columnNames->size(); ++i)
  {
    // addDataTableColumn() returns 0 for success, the opposite of this method, hence the test
    // against 0. Columns are created in list order with unit 0; setDataTableColumnUnits() can set
    // other units later.
    if (addDataTableColumn(id, nullptr, (*columnNames)[i], (*columnTypes)[i], UTILS::UnitType_t(0)) != 0)
    {
      // No half-built table is left behind, also in what live logging recorded.
      errorMsg_("addDataTable(): could not add data table column.\n");
      removeDataTable(id);
      return 0;
    }
  }
  // The id is handed out only once all columns exist, so the caller's variable is untouched
  // whenever 0 is returned. A null pointer is allowed for callers that do not need the id.
  if (tableId)
    *tableId = id;
  return 1;
}

// Adds one typed column to an existing table. Returns 0 on success and 1 on failure, and
// addDataTable() relies on that convention. The plug-in type goes through toStore(), so an unknown
// type is accepted and stored as a 64-bit float.
int DoVeriImpl::addDataTableColumn(long tableId, long* columnId, std::string const& columnName,
                                   UTILS::VariableType_t type, UTILS::UnitType_t unit)
{
  kelData::DataTable* table = store_.dataTableManager().getTable(tableId);
  if (!table)
  {
    errorMsg_("addDataTableColumn(): table does not exist.\n");
    return 1;
  }
  kelData::TableColumn* column = nullptr;
  // A refusal by the table is passed on as 1 without a message here; addDataTable() adds its own
  // message when it is the caller.
  if (table->addColumn(columnName, toStore(type), unit, &column).isError() || !column)
    return 1;
  if (columnId)
    *columnId = column->columnId();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->addDataTableColumn(clockGetTime(), tableId, columnId, columnName, type, unit);
  return 0;
}

// Returns 1 if the owner has a table of that name and 0 if not. A missing table is an ordinary
// answer and raises no error message, so callers can use this to test for a table before adding
// it.
int DoVeriImpl::findDataTable(unsigned long ownerId, std::string const& tableName, long* tableId)
{
  const kelData::DataTable* table = store_.dataTableManager().findTable(ownerId, tableName);
  if (!table)
    return 0;
  if (tableId)
    *tableId = table->tableId();
  return 1;
}

// Returns 0 on success and 1 only for a null vector. The ids are appended; the vector is not
// cleared first.
int DoVeriImpl::getAllDataTableIDs(unsigned long ownerId, std::vector<long>* tableIds)
{
  if (!tableIds)
  {
    errorMsg_("getAllDataTableIDs(): table ids is NULL.\n");
    return 1;
  }
  // An owner without a table list is not an error: nothing is appended and the result is still 0.
  if (const kelData::TableList* list = store_.dataTableManager().tablesForOwner(ownerId))
  {
    TableIdsToVec visitor(tableIds);
    list->acceptTables(visitor);
  }
  return 0;
}

// A missing table gives an empty string together with an error message, so the string alone does
// not report the failure.
std::string DoVeriImpl::getDataTableName(long tableId)
{
  const kelData::DataTable* table = store_.dataTableManager().getTable(tableId);
  if (!table)
  {
    errorMsg_("getDataTableName(): table does not exist.\n");
    return std::string();
  }
  return table->tableName();
}

// Appends the column ids in the order in which the table visits its columns. Returns 0 on success
// and 1 on failure, unlike the getters for single columns further down, which return 1 on success.
int DoVeriImpl::getDataTableColumns(long tableId, std::vector<long>* columnIds)
{
  if (!columnIds)
  {
    errorMsg_("getDataTableColumns(): column ids is NULL.\n");
    return 1;
  }
  const kelData::DataTable* table = store_.dataTableManager().getTable(tableId);
  if (!table)
  {
    errorMsg_("getDataTableColumns(): table does not exist.\n");
    return 1;
  }
  ColumnIdsToVec visitor(columnIds);
  table->acceptColumns(visitor);
  return 0;
}

// Returns 1 when the store reports that the table was deleted, otherwise 0. addDataTable() also
// calls this to undo a table whose columns could not all be added.
int DoVeriImpl::removeDataTable(long tableId)
{
  // Starts as a failure, so an exception during the deletion is reported and leaves 0 as the
  // result instead of reaching the plug-in.
  int result = 0;
  try
  {
    result = store_.dataTableManager().deleteTable(tableId).isSuccess() ? 1 : 0;
  }
  catch (...)
  {
    reportCaughtException("during DoVeriImpl removeDataTable");
  }
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->removeDataTable(clockGetTime(), tableId);
  return result;
}

// Entry i of the list applies to the column with id i. A list shorter than the table leaves the
// later columns alone; a longer one fails at the first id without a column.
int DoVeriImpl::setDataTableColumnUnits(long tableId, std::vector<UTILS::UnitType_t> const* units)
{
  if (!units)
  {
    errorMsg_("setDataTableColumnUnits(): column units is NULL.\n");
    return 0;
  }
  const kelData::DataTable* table = store_.dataTableManager().getTable(tableId);
  if (!table)
  {
    errorMsg_("setDataTableColumnUnits(): table does not exist.\n");
    return 0;
  }
  for (size_t i = 0; i < units->size(); ++i)
  {
    kelData::TableColumn* column = table->column(static_cast<kelData::ColumnId>(i));
    if (!column)
    {
      // Columns handled before this point keep their new units; nothing is rolled back.
      errorMsg_("setDataTableColumnUnits(): column in table is NULL.\n");
      return 0;
    }
    // A column that already has the unit is skipped, so the observer hears only of real changes.
    // With units {a, b} on columns {a, c}, it is told about column 1 alone.
    if (column->unitType() == (*units)[i])
      continue;
    column->setUnitType((*units)[i]);
    if (unitsObserver_)
      unitsObserver_->onUnitsChange(tableId, column->columnId());
  }
  return 1;
}

// Unlike findDataTable(), a name that is not found is reported as an error here, besides the
// result of 0.
int DoVeriImpl::findDataTableColumn(long tableId, std::string const& columnName, long* columnId)
{
  const kelData::DataTable* table = store_.dataTableManager().getTable(tableId);
  if (!table)
  {
    errorMsg_("findDataTableColumn(): table does not exist.\n");
    return 0;
  }
  const kelData::TableColumn* column = table->findColumn(columnName);
  if (!column)
  {
    errorMsg_("findDataTableColumn(): column is NULL.\n");
    return 0;
  }
  if (columnId)
    *columnId = column->columnId();
  return 1;
}

// Returns 1 on success. The count also tells callers of addDataTableRowArrayToNullLessTable() how
// many values their array has to hold.
int DoVeriImpl::getDataTableNumColumns(long tableId, long* count)
{
  const kelData::DataTable* table = store_.dataTableManager().getTable(tableId);
  if (!table)
  {
    errorMsg_("getDataTableNumColumns(): table does not exist.\n");
    return 0;
  }
  if (count)
    *count = static_cast<long>(table->columnCount());
  return 1;
}

// Returns 1 on success; the output string is left as it was when the table or the column is
// missing.
int DoVeriImpl::getDataTableColumnName(long tableId, long columnId, std::string* name)
{
  const kelData::DataTable* table = store_.dataTableManager().getTable(tableId);
  if (!table)
  {
    errorMsg_("getDataTableColumnName(): table does not exist.\n");
    return 0;
  }
  const kelData::TableColumn* column = table->column(columnId);
  if (!column)
  {
    errorMsg_("getDataTableColumnName(): column is NULL.\n");
    return 0;
  }
  if (name)
    *name = column->columnName();
  return 1;
}

// A missing table is reported with a message, while a missing column just gives 0.
int DoVeriImpl::getDataTableColumnUnits(long tableId, long columnId, UTILS::UnitType_t* unit)
{
  const kelData::DataTable* table = store_.dataTableManager().getTable(tableId);
  if (!table)
  {
    errorMsg_("getDataTableColumnUnits(): table does not exist.\n");
    return 0;
  }
  const kelData::TableColumn* column = table->column(columnId);
  if (!column)
    return 0;
  if (unit)
    *unit = static_cast<UTILS::UnitType_t>(column->unitType());
  return 1;
}

// The stored type is translated back with toPlugin(), so this returns the type really used for
// storage, which can differ from the one requested when the column was added.
int DoVeriImpl::getDataTableColumnStorageType(long tableId, long columnId, UTILS::VariableType_t* type)
{
  const kelData::DataTable* table = store_.dataTableManager().getTable(tableId);
  if (!table)
  {
    errorMsg_("getDataTableColumnStorageType(): table does not exist.\n");
    return 0;
  }
  const kelData::TableColumn* column = table->column(columnId);
  if (!column)
  {
    errorMsg_("getDataTableColumnStorageType(): column is NULL.\n");
    return 0;
  }
  if (type)
    *type = toPlugin(column->variableType());
  return 1;
}

// Rows

int DoVeriImpl::addDataTableRow(long tableId, DataTableRowT const* row)
{
  if (!row)
  {
    errorMsg_("addDataTableRow(): data row is NULL.\n");
    return 0;
  }
  // The time is checked before the table is looked up, so a row with an unacceptable time is
  // refused whatever the table id is.
  if (!isValidTime_(row->time))
    return 0;
  kelData::DataTable* table = store_.dataTableManager().getTable(tableId);
  if (!table)
  {
    errorMsg_("addDataTableRow(): table does not exist.\n");
    return 0;
  }
  kelData::TableRow storeRow(row->time);
  storeRow.reserve(row->cells.size());
  // Read once for the whole row, so all its cells follow the same rule. Without settings, NaN and
  // infinite values are stored.
  const bool rejectNaN = settings_ && settings_->rejectNaN();
  for (const auto& [column, cell] : row->cells)
  {
    // A row may hold a null cell: that column is left out.
    if (cell)
      copyCellToRow(cell, column, storeRow, rejectNaN);
  }
  // Reached when the plug-in row had no cells, only null cells, or only cells left out as NaN or
  // infinite. A row with a single NaN cell therefore fails if rejectNaN is on and is stored if it
  // is off.
  if (storeRow.empty())
  {
    errorMsg_("addDataTableRow(): row has no valid cells.\n");
    return 0;
  }
  if (!table->addRow(storeRow).isSuccess())
    return 0;
  // Only rows that the table accepted are logged. The plug-in's own row is passed on, so cells
  // left out above are still in what the logger receives.
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->addDataTableRow(clockGetTime(), tableId, row);
  return 1;
}

// Shared body of the array overloads below. The array carries no length, so the caller must supply
// at least as many values as the table has columns, in order of column id. In a table of three
// columns, values[0] to values[2] go to columns 0 to 2, and every column gets a value.
template <class T>
int DoVeriImpl::addNullLessRow_(long tableId, double time, const T* values)
{
  kelData::DataTable* table = store_.dataTableManager().getTable(tableId);
  // A missing table and a null array both give 0 without a message.
  if (!table || !values)
    return 0;
  kelData::TableRow row(time);
  const size_t count = table->columnCount();
  row.reserve(count);
  for (size_t i = 0; i < count; ++i)
    row.setValue(static_cast<kelData::ColumnId>(i), values[i]);
  if (!table->addRow(row).isSuccess())
    return 0;
  // The logger takes plug-in rows, so the stored row is converted back for it. This is done only
  // while logging is on, which spares the extra allocations on the ordinary path.
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
  {
    DataTableRowT pluginRow;
    pluginRow.time = row.time();
    CopyCellsToOrvane9Row copy(&pluginRow);
    row.accept(copy);
    logging->addDataTableRow(clockGetTime(), tableId, &pluginRow);
  }
  return 1;
}

// The overloads from here on exist because a template cannot be called through the plug-in
// interface's fixed signatures. Each fixes T by its pointer type, and the values keep that type
// when they are put into the store row.
int DoVeriImpl::addDataTableRowArrayToNullLessTable(long tableId, double time, unsigned char const* values)
{
  return addNullLessRow_(tableId, time, values);
}

int DoVeriImpl::addDataTableRowArrayToNullLessTable(long tableId, double time, signed char const* values)
{
  return addNullLessRow_(tableId, time, values);
}

int DoVeriImpl::addDataTableRowArrayToNullLessTable(long tableId, double time, unsigned short const* values)
{
  return addNullLessRow_(tableId, time, values);
}

int DoVeriImpl::addDataTableRowArrayToNullLessTable(long tableId, double time, short const* values)
{
  return addNullLessRow_(tableId, time, values);
}

int DoVeriImpl::addDataTableRowArrayToNullLessTable(long tableId, double time, unsigned int const* values)
{
  return addNullLessRow_(tableId, time, values);
}

int DoVeriImpl::addDataTableRowArrayToNullLessTable(long tableId, double time, int const* values)
{
  return addNullLessRow_(tableId, time, values);
}

int DoVeriImpl::addDataTableRowArrayToNullLessTable(long tableId, double time, unsigned long const* values)
{
  return addNullLessRow_(tableId, time, values);
}

int DoVeriImpl::addDataTableRowArrayToNullLessTable(long tableId, double time, long const* values)
{
  return addNullLessRow_(tableId, time, values);
}

int DoVeriImpl::addDataTableRowArrayToNullLessTable(long tableId, double time, float const* values)
{
  return addNullLessRow_(tableId, time, values);
}

int DoVeriImpl::addDataTableRowArrayToNullLessTable(long tableId, double time, double const* values)
{
  return addNullLessRow_(tableId, time, values);
}

int DoVeriImpl::forEachDataTableRow(PluginClientData* plugin, long tableId, double begin, double end,
                                    PerDataTableRowFunctor* functor)
{
  if (!functor)
  {
    errorMsg_("forEachDataTableRow(): per data table row functor is NULL.\n");
    return 0;
  }
  const kelData::DataTable* table = store_.dataTableManager().getTable(tableId);
  if (!table)
  {
    errorMsg_("forEachDataTableRow(): table does not exist.\n");
    return 0;
  }
  // A negative limit means no limit on that side: begin -1 and end -1 walk the whole table.
  // Otherwise the end is moved out by END_SLACK, so that rounding does not drop a row lying right
  // at the end time. Begin gets no such margin.
  begin = begin < 0.0 ? -DBL_MAX : begin;
  end = end < 0.0 ? DBL_MAX : end + END_SLACK;
  try
  {
    // The walk runs on the caller's thread of control and returns only when acceptRows() is
    // finished, so an adapter on the stack is enough.
    Orvane9RowVisitorAdapter adapter(functor);
    table->acceptRows(adapter, begin, end);
  }
  // A functor that throws ends the walk; the exception is the calling plug-in's, reported as such.
  catch (const std::exception& exception)
  {
    MinimalPluginServer::catchStdException(plugin, WALK_CONTEXT, exception);
  }
  catch (...)
  {
    MinimalPluginServer::catchUnknownException(plugin, WALK_CONTEXT);
  }
  // The result says that the walk was started, not that it covered all rows: it is 1 as well after
  // a functor has thrown.
  return 1;
}

// Column iterators

int DoVeriImpl::getDataTableColumnValueIterator(long tableId, long columnId, double time,
                                                DOVeri::TableColumnIterator* holder)
{
  if (!holder)
  {
    errorMsg_("getDataTableColumnValueIterator(): time iterator is NULL.\n");
    return 0;
  }
  // A holder can be used again: its previous iterator is released first. This is done quietly,
  // since a new holder with a null handle is the normal case and not worth a message.
  deleteDataTableIterator_(holder->iteratorHandle, true);
  // Cleared before the checks below, so that after any failure the holder has no handle left to
  // the iterator just released.
  holder->iteratorHandle = nullptr;
  const kelData::DataTable* table = store_.dataTableManager().getTable(tableId);
  if (!table)
  {
    errorMsg_("getDataTableColumnValueIterator(): table does not exist.\n");
    return 0;
  }
  const kelData::TableColumn* column = table->column(columnId);
  if (!column)
  {
    errorMsg_("getDataTableColumnValueIterator(): column does not exist.\n");
    return 0;
  }
  const kelData::TableColumn::Iterator found = column->iteratorAt(time);
  // With no next element from this time on, the result is 0 without a message, and the holder
  // keeps its null handle.
  if (!found.hasNext())
    return 0;
  // The iterator is cloned onto the heap because its address serves as the handle given to the
  // plug-in and has to stay the same until the iterator is deleted.
  auto iterator = std::make_unique<kelData::TableColumn::Iterator>(found.clone());
  holder->iteratorHandle = iterator.get();
  // The map owns the iterator and the holder has only its address. Moving the pointer in the
  // argument list does not spoil the key: std::move() is just a cast, and the ownership changes
  // hands inside emplace(), after get() has been evaluated.
  iterators_.emplace(iterator.get(), std::move(iterator));
  return 1;
}

// Releases an iterator at the plug-in's request, with messages for a null or unknown handle.
// Returns 1 if an iterator was released.
int DoVeriImpl::deleteDataTableIterator(void* iterator)
{
  return deleteDataTableIterator_(iterator, false);
}

// Common release path; quiet suppresses the messages when getDataTableColumnValueIterator() clears
// a holder that may be empty.
int DoVeriImpl::deleteDataTableIterator_(void* iterator, bool quiet)
{
  if (!iterator)
  {
    if (!quiet)
      errorMsg_("deleteDataTableIterator(): iterator is NULL.\n");
    return 0;
  }
  // The handle is used only as a key and is not dereferenced, so a handle that is not registered
  // gives 0 instead of a second delete. Erasing the entry destroys the iterator that it owns.
  if (iterators_.erase(iterator) == 0)
  {
    if (!quiet)
      errorMsg_("deleteDataTableIterator(): iterator does not exist.\n");
    return 0;
  }
  return 1;
}

// Finds the element that the holder's iterator stands before. A null holder, an unregistered
// handle and an iterator at its end all give null, so cellValue_() needs just one test.
std::shared_ptr<kelData::TableColumn::IteratorData> DoVeriImpl::iteratorElement_(
  const DOVeri::TableColumnIterator* holder) const
{
  const auto found = holder ? iterators_.find(holder->iteratorHandle) : iterators_.end();
  if (found == iterators_.end() || !found->second->hasNext())
    return nullptr;
  return found->second->peekNext();
}

// Does the same lookup as iteratorElement_(), but step by step, so that each cause of failure gets
// its own message. It peeks at the element as cellValue_() does, so time and value come from the
// same cell.
int DoVeriImpl::getDataTableCellTime(DOVeri::TableColumnIterator const* holder, double* time)
{
  if (!holder || !time)
  {
    errorMsg_("getDataTableCellTime(): time iterator or time value is NULL.\n");
    return 0;
  }
  const auto found = iterators_.find(holder->iteratorHandle);
  if (found == iterators_.end())
  {
    errorMsg_("getDataTableCellTime(): iterator does not exist.\n");
    return 0;
  }
  if (!found->second->hasNext())
  {
    errorMsg_("getDataTableCellTime(): iterator invalid.\n");
    return 0;
  }
  *time = found->second->peekNext()->time();
  return 1;
}

// Shared body of the getDataTableCellValue() overloads. The pointer and the element are tested
// before the value is read, and every failure gives 0 without a message.
template <class T>
int DoVeriImpl::cellValue_(const DOVeri::TableColumnIterator* holder, T* value) const
{
  const std::shared_ptr<kelData::TableColumn::IteratorData> element = iteratorElement_(holder);
  return value && element && element->value(*value).isSuccess() ? 1 : 0;
}

// The table and column ids are unnamed in these overloads because the handle alone determines the
// column being read. The overloads differ in the type in which the value is requested.
int DoVeriImpl::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, unsigned char* value)
{
  return cellValue_(holder, value);
}

int DoVeriImpl::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, signed char* value)
{
  return cellValue_(holder, value);
}

int DoVeriImpl::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, unsigned short* value)
{
  return cellValue_(holder, value);
}

int DoVeriImpl::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, short* value)
{
  return cellValue_(holder, value);
}

int DoVeriImpl::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, unsigned int* value)
{
  return cellValue_(holder, value);
}

int DoVeriImpl::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, int* value)
{
  return cellValue_(holder, value);
}

int DoVeriImpl::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, unsigned long* value)
{
  return cellValue_(holder, value);
}

int DoVeriImpl::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, long* value)
{
  return cellValue_(holder, value);
}

int DoVeriImpl::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, float* value)
{
  return cellValue_(holder, value);
}

int DoVeriImpl::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, double* value)
{
  return cellValue_(holder, value);
}

int DoVeriImpl::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, std::string* value)
{
  return cellValue_(holder, value);
}

}
