/*
 * Forwards the data table calls of a plug-in to the host, each as one request under a common
 * function code whose first integer selects the operation. The public functions arrange their
 * arguments as addresses, strings, doubles and extra integers and, except for the name read, go
 * through tableRequest; the typed overloads first turn their C++ type into a selector. The answer
 * is read from the second integer, which starts from the failure value of that call, so a request
 * left unanswered reads as failed. Addresses of parameters and locals are sent, so the exchange
 * relies on being finished when send returns.
 */
#include "pluginapi/DOVeriDataTables.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/TableColumnIterator.h"

using PIBase::CatchAllRequest;

namespace DOVeri
{

namespace
{

// The operation codes carried in ints[0]. They are agreed with the receiver, so they can't be
// renumbered to close gaps. 9 to 17 and 41 to 50 have no enumerators because they are formed by
// adding a TypedPosition to the family's first selector; a new enumerator in those ranges would
// collide with a typed call.
enum DataTableSelector : int32_t
{
  TABLE_ADD = 1,
  TABLE_FIND = 2,
  TABLE_REMOVE = 3,
  TABLE_SET_COLUMN_UNITS = 4,
  TABLE_FIND_COLUMN = 5,
  TABLE_ADD_ROW = 6,
  TABLE_FOR_EACH_ROW = 7,
  TABLE_ADD_NULL_LESS_ROW = 8, ///< 8 to 17, by element type
  TABLE_GET_COLUMN_NAME = 18,
  TABLE_GET_COLUMN_UNITS = 19,
  TABLE_GET_COLUMN_STORAGE_TYPE = 20,
  TABLE_GET_NUM_COLUMNS = 21,
  TABLE_ADD_COLUMN = 34,
  TABLE_GET_ALL_IDS = 35,
  TABLE_GET_NAME = 36,
  TABLE_GET_COLUMNS = 37,
  TABLE_GET_CELL_TIME = 38,
  TABLE_GET_COLUMN_ITERATOR = 39,
  TABLE_GET_CELL_VALUE = 40, ///< 40 to 50, by value type
  TABLE_DELETE_ITERATOR = 51
};

/// The element and value types of the typed calls, in selector order after the family's first selector.
enum TypedPosition : int32_t
{
  // Counting starts at 0 so that the first type uses the family's base selector itself. The order
  // is the selector offset: inserting or swapping an entry would send later types to the wrong
  // operation. TYPED_INT32 is 5, so an int row goes out as 8 + 5 = 13 and an int cell read as 40 +
  // 5 = 45.
  TYPED_UINT8,
  TYPED_INT8,
  TYPED_UINT16,
  TYPED_INT16,
  TYPED_UINT32,
  TYPED_INT32,
  TYPED_UINT64,
  TYPED_INT64,
  TYPED_FLOAT,
  TYPED_DOUBLE,
  // Position 10 is valid for cell values only, where it gives 40 + 10 = 50. In the row family it
  // would give 8 + 10 = 18, which is TABLE_GET_COLUMN_NAME.
  TYPED_STRING
};

/// The result slot of the calls that answer 0 for success starts from their failure value.
constexpr int32_t ZERO_SUCCESS_FAILED = 1;
/// The result slot of the calls that answer 1 for success.
constexpr int32_t ONE_SUCCESS_FAILED = 0;

/// A data table request (code 261): ints [selector, preset, further ints...]; the answer in ints[1].
int tableRequest(int32_t selector, int32_t preset, std::vector<void*> pointers, std::vector<std::string> strings = {},
                 std::vector<double> doubles = {}, std::vector<int32_t> furtherInts = {})
{
  // Selector and preset must stay in slots 0 and 1, so the further integers start at ints[2].
  std::vector<int32_t> ints = {selector, preset};
  ints.insert(ints.end(), furtherInts.begin(), furtherInts.end());
  // The lists were taken by value and can be moved into the request. Slot 1 is read back after
  // send: it holds the host's answer, or still the preset if the host wrote nothing.
  return CatchAllRequest(PI_SERVERFUNC_DATA_DATATABLE)
    .ints(std::move(ints))
    .pointers(std::move(pointers))
    .strings(std::move(strings))
    .doubles(std::move(doubles))
    .send()
    .ints[1];
}

// Adds a row from a plain array, with pointers [&tableId, values] and the time in doubles[0]. The
// array loses its type here and no element count is sent, so position must match the real element
// type and the array must hold a value for each column of the table.
int addNullLessRow(TypedPosition position, DataTableId_t tableId, double time, const void* values)
{
  return tableRequest(TABLE_ADD_NULL_LESS_ROW + position, ONE_SUCCESS_FAILED, {&tableId, const_cast<void*>(values)},
                      {}, {time});
}

/// A column query: pointers [&tableId, &columnId, output].
int columnQuery(int32_t selector, DataTableId_t tableId, DataColumnId_t columnId, void* output)
{
  // Both identifiers are by-value parameters, so the addresses sent are those of local copies that
  // live until the answer has been read.
  return tableRequest(selector, ONE_SUCCESS_FAILED, {&tableId, &columnId, output});
}

// Reads one cell, with pointers [&tableId, &columnId, timeIter, value]. The output is untyped from
// here on: position alone tells the receiver what to write, so it must agree with the type value
// really points to.
int cellValue(TypedPosition position, DataTableId_t tableId, DataColumnId_t columnId,
              const TableColumnIterator* timeIter, void* value)
{
  return tableRequest(TABLE_GET_CELL_VALUE + position, ONE_SUCCESS_FAILED,
                      {&tableId, &columnId, const_cast<TableColumnIterator*>(timeIter), value});
}

}

int addDataTable(UniqueID_t const ownerId, const std::string& tableName, const std::vector<std::string>* columnNames,
                 const std::vector<UTILS::VariableType_t>* columnStorageTypes, DataTableId_t* tableId)
{
  // The address of a const parameter doesn't convert to void*, so a mutable copy supplies it. The
  // other functions with const identifiers do the same.
  UniqueID_t owner = ownerId;
  // The vectors travel as whole std::vector objects, not as element arrays, so the receiver must
  // share their memory layout. The const_casts only fit them into the list of void*.
  return tableRequest(TABLE_ADD, ONE_SUCCESS_FAILED,
                      {&owner, const_cast<std::vector<std::string>*>(columnNames),
                       const_cast<std::vector<UTILS::VariableType_t>*>(columnStorageTypes), tableId},
                      {tableName});
}

int findDataTable(UniqueID_t const ownerId, const std::string& tableName, DataTableId_t* tableId)
{
  UniqueID_t owner = ownerId;
  // A null tableId is passed on as it is, which lets a caller ask just whether the table exists.
  return tableRequest(TABLE_FIND, ONE_SUCCESS_FAILED, {&owner, tableId}, {tableName});
}

int removeDataTable(DataTableId_t const tableId)
{
  DataTableId_t table = tableId;
  return tableRequest(TABLE_REMOVE, ONE_SUCCESS_FAILED, {&table});
}

int setDataTableColumnUnits(DataTableId_t const tableId, const std::vector<UTILS::UnitType_t>* columnUnits)
{
  DataTableId_t table = tableId;
  return tableRequest(TABLE_SET_COLUMN_UNITS, ONE_SUCCESS_FAILED,
                      {&table, const_cast<std::vector<UTILS::UnitType_t>*>(columnUnits)});
}

int findDataTableColumn(DataTableId_t const tableId, const std::string& columnName, DataColumnId_t* columnId)
{
  DataTableId_t table = tableId;
  return tableRequest(TABLE_FIND_COLUMN, ONE_SUCCESS_FAILED, {&table, columnId}, {columnName});
}

int addDataTableRow(DataTableId_t const tableId, const DataTableRowT* dataRow)
{
  DataTableId_t table = tableId;
  // The row is neither copied nor inspected here; its address goes straight to the host.
  return tableRequest(TABLE_ADD_ROW, ONE_SUCCESS_FAILED, {&table, const_cast<DataTableRowT*>(dataRow)});
}

int forEachDataTableRow(DataTableId_t const tableId, double beginTime, double endTime,
                        PerDataTableRowFunctor* perDataTableRowFunctor)
{
  DataTableId_t table = tableId;
  // The empty braces fill the strings parameter so that the bounds land in doubles, the begin time
  // first. The functor becomes a void* from its base class pointer, so the receiver has to cast
  // back to exactly that class.
  return tableRequest(TABLE_FOR_EACH_ROW, ONE_SUCCESS_FAILED, {&table, perDataTableRowFunctor}, {},
                      {beginTime, endTime});
}

// In this overload family the element type of values picks the position, from 8 + 0 = 8 for
// unsigned char to 8 + 9 = 17 for double.
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const unsigned char* values)
{
  return addNullLessRow(TYPED_UINT8, tableId, time, values);
}
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const signed char* values)
{
  return addNullLessRow(TYPED_INT8, tableId, time, values);
}
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const unsigned short* values)
{
  return addNullLessRow(TYPED_UINT16, tableId, time, values);
}
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const short* values)
{
  return addNullLessRow(TYPED_INT16, tableId, time, values);
}
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const unsigned int* values)
{
  return addNullLessRow(TYPED_UINT32, tableId, time, values);
}
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const int* values)
{
  return addNullLessRow(TYPED_INT32, tableId, time, values);
}
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const unsigned long* values)
{
  return addNullLessRow(TYPED_UINT64, tableId, time, values);
}
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const long* values)
{
  return addNullLessRow(TYPED_INT64, tableId, time, values);
}
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const float* values)
{
  return addNullLessRow(TYPED_FLOAT, tableId, time, values);
}
int addDataTableRowArrayToNullLessTable(DataTableId_t tableId, const double& time, const double* values)
{
  return addNullLessRow(TYPED_DOUBLE, tableId, time, values);
}

int getDataTableColumnName(DataTableId_t const tableId, DataColumnId_t const columnId, std::string* name)
{
  return columnQuery(TABLE_GET_COLUMN_NAME, tableId, columnId, name);
}

int getDataTableColumnUnits(DataTableId_t const tableId, DataColumnId_t const columnId, UTILS::UnitType_t* units)
{
  return columnQuery(TABLE_GET_COLUMN_UNITS, tableId, columnId, units);
}

int getDataTableColumnStorageType(DataTableId_t const tableId, DataColumnId_t const columnId,
                                  UTILS::VariableType_t* type)
{
  return columnQuery(TABLE_GET_COLUMN_STORAGE_TYPE, tableId, columnId, type);
}

int getDataTableNumColumns(DataTableId_t const tableId, long* count)
{
  DataTableId_t table = tableId;
  // The count is sent as an untyped address, so the receiver has to write exactly a long through
  // it.
  return tableRequest(TABLE_GET_NUM_COLUMNS, ONE_SUCCESS_FAILED, {&table, count});
}

int addDataTableColumn(DataTableId_t const tableId, DataColumnId_t* columnId, const std::string& columnName,
                       UTILS::VariableType_t variableType, UTILS::UnitType_t units)
{
  DataTableId_t table = tableId;
  // Success is 0 here, so the slot has to start at 1 for an unanswered request to read as failure.
  // The empty braces skip the doubles, and the integers become {34, 1, variableType, units}.
  return tableRequest(TABLE_ADD_COLUMN, ZERO_SUCCESS_FAILED, {&table, columnId}, {columnName}, {},
                      {variableType, units});
}

int getAllDataTableIDs(UniqueID_t ownerId, std::vector<DataTableId_t>* tableIds)
{
  // An owner without tables also answers 0, so only the growth of the list shows whether there
  // were any.
  return tableRequest(TABLE_GET_ALL_IDS, ZERO_SUCCESS_FAILED, {&ownerId, tableIds});
}

std::string getDataTableName(DataTableId_t tableId)
{
  // Stays empty if the host writes nothing. This request has no status slot, just the selector,
  // which is why it does not use tableRequest.
  std::string name;
  CatchAllRequest(PI_SERVERFUNC_DATA_DATATABLE).ints({TABLE_GET_NAME}).pointers({&tableId, &name}).send();
  return name;
}

int getDataTableColumns(DataTableId_t tableId, std::vector<DataColumnId_t>* columnIds)
{
  return tableRequest(TABLE_GET_COLUMNS, ZERO_SUCCESS_FAILED, {&tableId, columnIds});
}

int getDataTableCellTime(const TableColumnIterator* timeIter, double* time)
{
  // The iterator alone identifies the cell, so no table or column identifier is sent.
  return tableRequest(TABLE_GET_CELL_TIME, ONE_SUCCESS_FAILED, {const_cast<TableColumnIterator*>(timeIter), time});
}

int getDataTableColumnValueIterator(DataTableId_t const tableId, DataColumnId_t const columnId,
                                    const double& timeStamp, TableColumnIterator* timeIter)
{
  DataTableId_t table = tableId;
  DataColumnId_t column = columnId;
  // timeIter is input and output at once: the iterator it held is released before the new one is
  // stored. It must therefore point to a constructed TableColumnIterator.
  return tableRequest(TABLE_GET_COLUMN_ITERATOR, ONE_SUCCESS_FAILED, {&table, &column, timeIter}, {}, {timeStamp});
}

// In this overload family the type of the output pointer, not the column's storage type, picks the
// selector, from 40 for unsigned char to 50 for std::string.
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, unsigned char* value)
{
  return cellValue(TYPED_UINT8, tableId, columnId, timeIter, value);
}
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, signed char* value)
{
  return cellValue(TYPED_INT8, tableId, columnId, timeIter, value);
}
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, unsigned short* value)
{
  return cellValue(TYPED_UINT16, tableId, columnId, timeIter, value);
}
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, short* value)
{
  return cellValue(TYPED_INT16, tableId, columnId, timeIter, value);
}
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, unsigned int* value)
{
  return cellValue(TYPED_UINT32, tableId, columnId, timeIter, value);
}
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, int* value)
{
  return cellValue(TYPED_INT32, tableId, columnId, timeIter, value);
}
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, unsigned long* value)
{
  return cellValue(TYPED_UINT64, tableId, columnId, timeIter, value);
}
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, long* value)
{
  return cellValue(TYPED_INT64, tableId, columnId, timeIter, value);
}
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, float* value)
{
  return cellValue(TYPED_FLOAT, tableId, columnId, timeIter, value);
}
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, double* value)
{
  return cellValue(TYPED_DOUBLE, tableId, columnId, timeIter, value);
}
int getDataTableCellValue(DataTableId_t const tableId, DataColumnId_t const columnId,
                          const TableColumnIterator* timeIter, std::string* value)
{
  // The host assigns to the caller's std::string object, so value must point to a constructed
  // string and not to a character buffer.
  return cellValue(TYPED_STRING, tableId, columnId, timeIter, value);
}

int deleteDataTableIterator(void* iteratorHandle)
{
  // The handle itself is the pointer sent, not the address of a variable holding it as with the
  // identifiers elsewhere. A null handle goes through and is answered with 0.
  return tableRequest(TABLE_DELETE_ITERATOR, ONE_SUCCESS_FAILED, {iteratorHandle});
}

}
