#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/DOVeriTypes.h"
#include "utils/records/VariableType.h"
#include "utils/units/Units.h"

/// A data table's identifier.
typedef int64_t DataTableId_t;
/// A column's identifier within its table: 0, 1, 2 ... in the order the columns were added.
typedef int64_t DataColumnId_t;

// The row and visitor types of the data tables library; the calls below pass them by address only.
class DataTableCell;
template <typename Cells>
class DataTableRow;
/// A row: a time and its (column identifier, cell) pairs.
typedef DataTableRow<std::vector<std::pair<uint64_t, DataTableCell*>>> DataTableRowT;
/// The plug-in's visitor of rows: returns true to go on to the next row, false to stop.
class PerDataTableRowFunctor;

/**
 * Data tables of entities (owner 0: the scenario) in the host's data store:
 * tables of typed columns whose rows are indexed by time. Unlike most data
 * calls these answer 1 for success, except addDataTableColumn,
 * getAllDataTableIDs and getDataTableColumns, which answer 0 for success.
 * Outputs are written only on success; identifier lists are appended to.
 */
namespace DOVeri
{

class TableColumnIterator;

/// Creates a table with columns of the names and storage types, units unknown; 1 created and *tableId written.
int addDataTable(UniqueID_t const ownerId, const std::string& tableName, const std::vector<std::string>* columnNames,
                 const std::vector<UTILS::VariableType_t>* columnStorageTypes, DataTableId_t* tableId);
/// Finds the owner's table of that name; 1 found and *tableId written (when not null).
int findDataTable(UniqueID_t const ownerId, const std::string& tableName, DataTableId_t* tableId);
/// Removes the table; 1 removed.
int removeDataTable(DataTableId_t const tableId);
/// Gives unit i to column i; 1 all set (columns before a failing one keep their new units).
int setDataTableColumnUnits(DataTableId_t const tableId, const std::vector<UTILS::UnitType_t>* columnUnits);
/// Finds the table's column of that name; 1 found and *columnId written (when not null).
int findDataTableColumn(DataTableId_t const tableId, const std::string& columnName, DataColumnId_t* columnId);
/// Adds a row of cells; 1 added.
int addDataTableRow(DataTableId_t const tableId, const DataTableRowT* dataRow);
/// Calls the functor once per row in [beginTime, endTime] (a negative bound is open) until it returns false;
/// 1 done.
int forEachDataTableRow(DataTableId_t const tableId, double beginTime, double endTime,
                        PerDataTableRowFunctor* perDataTableRowFunctor);

/// Adds a row at time with values[i] in column i, one value per column; 1 added.
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const unsigned char* values);
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const signed char* values);
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const unsigned short* values);
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const short* values);
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const unsigned int* values);
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const int* values);
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const unsigned long* values);
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const long* values);
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const float* values);
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const double* values);

/// The column's name into *name; 1 written.
int getDataTableColumnName(DataTableId_t const tableId, DataColumnId_t const columnId, std::string* name);
/// The column's units into *units; 1 written.
int getDataTableColumnUnits(DataTableId_t const tableId, DataColumnId_t const columnId, UTILS::UnitType_t* units);
/// The column's storage type into *type; 1 written.
int getDataTableColumnStorageType(DataTableId_t const tableId, DataColumnId_t const columnId,
                                  UTILS::VariableType_t* type);
/// The table's number of columns into *count; 1 written.
int getDataTableNumColumns(DataTableId_t const tableId, long* count);
/// Adds a column; 0 added and *columnId written (when not null), 1 failure.
int addDataTableColumn(DataTableId_t const tableId, DataColumnId_t* columnId, const std::string& columnName,
                       UTILS::VariableType_t variableType, UTILS::UnitType_t units = UTILS::CU_UNKNOWN);
/// Appends the owner's table identifiers; 0 done (also for an owner without tables), 1 failure.
int getAllDataTableIDs(UniqueID_t ownerId, std::vector<DataTableId_t>* tableIds);
/// The table's name; empty when unknown.
std::string getDataTableName(DataTableId_t tableId);
/// Appends the table's column identifiers; 0 done, 1 failure.
int getDataTableColumns(DataTableId_t tableId, std::vector<DataColumnId_t>* columnIds);

/// The time of the iterator's cell into *time; 1 written, 0 when the iterator is unknown or on no cell.
int getDataTableCellTime(const TableColumnIterator* timeIter, double* time);
/// Releases the host iterator timeIter held, then positions a new one in the column at timeStamp; 1 positioned.
int getDataTableColumnValueIterator(DataTableId_t const tableId, DataColumnId_t const columnId,
                                    const double& timeStamp, TableColumnIterator* timeIter);
/// The value of the iterator's cell as the output's type; 1 written.
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, unsigned char* value);
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, signed char* value);
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, unsigned short* value);
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, short* value);
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, unsigned int* value);
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, int* value);
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, unsigned long* value);
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, long* value);
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, float* value);
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, double* value);
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, std::string* value);
/// Deletes a host iterator; 1 deleted, 0 unknown or null handle.
int deleteDataTableIterator(void* iteratorHandle);

}
