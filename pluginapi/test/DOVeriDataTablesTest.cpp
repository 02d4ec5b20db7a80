/*
 * Tests the data table calls, the iterator over a column's cells and the helper that creates a
 * table with its units. Plain requests are rows for the shared CatchAllCall tests; typed overloads
 * are checked by the selector they send. The iterator asks the host for its time and has the host
 * delete its handle when destroyed. The helper sends one request for the table, then one for the
 * units, and throws when either is refused. Where the host must fill outputs, handlers write
 * through the pointers of the record.
 */
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriTableCreateHelper.h"
#include "pluginapi/TableColumnIterator.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;
using namespace DOVeri;

namespace
{

const PIServerFunctions_t TABLE = PI_SERVERFUNC_DATA_DATATABLE;

// These inputs and outputs live at file level because the lambdas in the table capture nothing,
// and because a row compares the addresses that the call passes on.
std::vector<std::string> NAMES = {"range", "bearing"};
std::vector<UTILS::VariableType_t> TYPES = {UTILS::VT_FLOAT64, UTILS::VT_INT32};
std::vector<UTILS::UnitType_t> UNITS = {UTILS::CU_METERS, UTILS::CU_DEGREES};
DataTableId_t TABLE_ID = 0;
DataColumnId_t COLUMN_ID = 0;
std::string TEXT;
UTILS::UnitType_t UNIT_OUT;
UTILS::VariableType_t TYPE_OUT;
long COUNT = 0;
std::vector<DataTableId_t> TABLE_IDS;
std::vector<DataColumnId_t> COLUMN_IDS;
double TIME_OUT = 0.0;
const double VALUES[3] = {1.0, 2.0, 3.0};
const int INT_VALUES[3] = {1, 2, 3};
double DOUBLE_OUT = 0.0;
std::string STRING_OUT;
char ROW_TAG;
// Only the address of the row is compared, so a single byte is cast instead of building a real
// row. Reading a row through this pointer would be undefined.
auto* const ROW = reinterpret_cast<const DataTableRowT*>(&ROW_TAG);
char FUNCTOR_TAG;
auto* const FUNCTOR = reinterpret_cast<PerDataTableRowFunctor*>(&FUNCTOR_TAG);
char HOST_ITERATOR_TAG;

TableColumnIterator& sharedIterator()
{
  // A local static gives the lambdas and the expected pointers the same object, built on first use
  // while the table is being initialized. Its handle stays null, so its destruction at exit sends
  // no delete request.
  static TableColumnIterator iterator;
  return iterator;
}

// Two conventions meet in this table. Most calls preset their result to 0 and report success as 1,
// but selectors 34, 35 and 37 preset 1 and report success as 0, so an unanswered request counts as
// failure in both. Selector 34 also sends the storage type and the units as integers: VT_FLOAT64
// and CU_METERS give 10 and 20, and leaving the units out gives 0. getDataTableName gets its text
// through pointer 1, which the host fills.
const CatchAllCase TABLE_CALLS[] = {
  {"addDataTable", resultOf([] { return addDataTable(5, "Track", &NAMES, &TYPES, &TABLE_ID); }), TABLE, {1, 0}, {},
   {"Track"}, {ID, &NAMES, &TYPES, &TABLE_ID}, writesInt(1, 1), "0", "1"},
  {"findDataTable", resultOf([] { return findDataTable(5, "Track", &TABLE_ID); }), TABLE, {2, 0}, {}, {"Track"},
   {ID, &TABLE_ID}, writesInt(1, 1), "0", "1"},
  {"removeDataTable", resultOf([] { return removeDataTable(3); }), TABLE, {3, 0}, {}, {}, {ID}, writesInt(1, 1), "0",
   "1"},
  {"setDataTableColumnUnits", resultOf([] { return setDataTableColumnUnits(3, &UNITS); }), TABLE, {4, 0}, {}, {},
   {ID, &UNITS}, writesInt(1, 1), "0", "1"},
  {"findDataTableColumn", resultOf([] { return findDataTableColumn(3, "range", &COLUMN_ID); }), TABLE, {5, 0}, {},
   {"range"}, {ID, &COLUMN_ID}, writesInt(1, 1), "0", "1"},
  {"addDataTableRow", resultOf([] { return addDataTableRow(3, ROW); }), TABLE, {6, 0}, {}, {},
   {ID, const_cast<DataTableRowT*>(ROW)}, writesInt(1, 1), "0", "1"},
  {"forEachDataTableRow", resultOf([] { return forEachDataTableRow(3, -1.0, 20.0, FUNCTOR); }), TABLE, {7, 0},
   {-1.0, 20.0}, {}, {ID, FUNCTOR}, writesInt(1, 1), "0", "1"},
  {"addNullLessRowOfInts", resultOf([] { return addDataTableRowArrayToNullLessTable(3, 4.5, INT_VALUES); }), TABLE,
   {13, 0}, {4.5}, {}, {ID, const_cast<int*>(INT_VALUES)}, writesInt(1, 1), "0", "1"},
  {"addNullLessRowOfDoubles", resultOf([] { return addDataTableRowArrayToNullLessTable(3, 4.5, VALUES); }), TABLE,
   {17, 0}, {4.5}, {}, {ID, const_cast<double*>(VALUES)}, writesInt(1, 1), "0", "1"},
  {"getDataTableColumnName", resultOf([] { return getDataTableColumnName(3, 1, &TEXT); }), TABLE, {18, 0}, {}, {},
   {ID, ID, &TEXT}, writesInt(1, 1), "0", "1"},
  {"getDataTableColumnUnits", resultOf([] { return getDataTableColumnUnits(3, 1, &UNIT_OUT); }), TABLE, {19, 0}, {},
   {}, {ID, ID, &UNIT_OUT}, writesInt(1, 1), "0", "1"},
  {"getDataTableColumnStorageType", resultOf([] { return getDataTableColumnStorageType(3, 1, &TYPE_OUT); }), TABLE,
   {20, 0}, {}, {}, {ID, ID, &TYPE_OUT}, writesInt(1, 1), "0", "1"},
  {"getDataTableNumColumns", resultOf([] { return getDataTableNumColumns(3, &COUNT); }), TABLE, {21, 0}, {}, {},
   {ID, &COUNT}, writesInt(1, 1), "0", "1"},
  {"addDataTableColumnAnswersZeroForSuccess",
   resultOf([] { return addDataTableColumn(3, &COLUMN_ID, "range", UTILS::VT_FLOAT64, UTILS::CU_METERS); }), TABLE,
   {34, 1, 10, 20}, {}, {"range"}, {ID, &COLUMN_ID}, writesInt(1, 0), "1", "0"},
  {"addDataTableColumnWithoutUnits", resultOf([] { return addDataTableColumn(3, nullptr, "n", UTILS::VT_STRING); }),
   TABLE, {34, 1, 11, 0}, {}, {"n"}, {ID, nullptr}, writesInt(1, 0), "1", "0"},
  {"getAllDataTableIDsStartsFromFailure", resultOf([] { return getAllDataTableIDs(5, &TABLE_IDS); }), TABLE, {35, 1},
   {}, {}, {ID, &TABLE_IDS}, writesInt(1, 0), "1", "0"},
  {"getDataTableName", resultOf([] { return getDataTableName(3); }), TABLE, {36}, {}, {}, {ID, ID},
   writesThrough<std::string>(1, "Track"), "", "Track"},
  {"getDataTableColumnsStartsFromFailure", resultOf([] { return getDataTableColumns(3, &COLUMN_IDS); }), TABLE,
   {37, 1}, {}, {}, {ID, &COLUMN_IDS}, writesInt(1, 0), "1", "0"},
  {"getDataTableCellTime", resultOf([] { return getDataTableCellTime(&sharedIterator(), &TIME_OUT); }), TABLE, {38, 0},
   {}, {}, {&sharedIterator(), &TIME_OUT}, writesInt(1, 1), "0", "1"},
  {"getDataTableColumnValueIterator",
   resultOf([] { return getDataTableColumnValueIterator(3, 1, 2.5, &sharedIterator()); }), TABLE, {39, 0}, {2.5}, {},
   {ID, ID, &sharedIterator()}, writesInt(1, 1), "0", "1"},
  {"getDoubleCellValue", resultOf([] { return getDataTableCellValue(3, 1, &sharedIterator(), &DOUBLE_OUT); }), TABLE,
   {49, 0}, {}, {}, {ID, ID, &sharedIterator(), &DOUBLE_OUT}, writesInt(1, 1), "0", "1"},
  {"getStringCellValue", resultOf([] { return getDataTableCellValue(3, 1, &sharedIterator(), &STRING_OUT); }), TABLE,
   {50, 0}, {}, {}, {ID, ID, &sharedIterator(), &STRING_OUT}, writesInt(1, 1), "0", "1"},
  {"deleteDataTableIterator", resultOf([] { return deleteDataTableIterator(&HOST_ITERATOR_TAG); }), TABLE, {51, 0},
   {}, {}, {&HOST_ITERATOR_TAG}, writesInt(1, 1), "0", "1"},
};

INSTANTIATE_TEST_SUITE_P(DOVeriDataTables, CatchAllCall, testing::ValuesIn(TABLE_CALLS), rowName<CatchAllCase>);

/// The selector a typed call sent.
template <typename Call>
int selectorSent(Call call)
{
  // A fresh host for each call makes its last request the one just sent. No handler is set, since
  // only the selector matters.
  RecordingHost host;
  call();
  return host.lastCall().selector();
}

TEST(DOVeriDataTables, TypedCallsTakeTheSelectorOfTheirType)
{
  TableColumnIterator iterator;
  const unsigned char u8[1] = {1};
  const signed char i8[1] = {1};
  const unsigned short u16[1] = {1};
  const short i16[1] = {1};
  const unsigned int u32[1] = {1};
  const unsigned long u64[1] = {1};
  const long i64[1] = {1};
  const float f32[1] = {1};
  // The order is the contract here: selectors run upwards from 8 in this sequence of element
  // types, so int at index 5 must send 13 and double at index 9 must send 17, as in the table
  // above.
  const int rows[] = {
    selectorSent([&] { addDataTableRowArrayToNullLessTable(3, 0.0, u8); }),
    selectorSent([&] { addDataTableRowArrayToNullLessTable(3, 0.0, i8); }),
    selectorSent([&] { addDataTableRowArrayToNullLessTable(3, 0.0, u16); }),
    selectorSent([&] { addDataTableRowArrayToNullLessTable(3, 0.0, i16); }),
    selectorSent([&] { addDataTableRowArrayToNullLessTable(3, 0.0, u32); }),
    selectorSent([&] { addDataTableRowArrayToNullLessTable(3, 0.0, INT_VALUES); }),
    selectorSent([&] { addDataTableRowArrayToNullLessTable(3, 0.0, u64); }),
    selectorSent([&] { addDataTableRowArrayToNullLessTable(3, 0.0, i64); }),
    selectorSent([&] { addDataTableRowArrayToNullLessTable(3, 0.0, f32); }),
    selectorSent([&] { addDataTableRowArrayToNullLessTable(3, 0.0, VALUES); }),
  };
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(8 + i, rows[i]) << "element type " << i;

  // Left uninitialized because only their types and addresses are used; no handler is set that
  // would read or write them.
  unsigned char cu8;
  signed char ci8;
  unsigned short cu16;
  short ci16;
  unsigned int cu32;
  int ci32;
  unsigned long cu64;
  long ci64;
  float cf32;
  double cf64;
  std::string cs;
  // Same sequence of types as the rows, with std::string added at the end: double at index 9 sends
  // 49 and the string at index 10 sends 50.
  const int cells[] = {
    selectorSent([&] { getDataTableCellValue(3, 0, &iterator, &cu8); }),
    selectorSent([&] { getDataTableCellValue(3, 0, &iterator, &ci8); }),
    selectorSent([&] { getDataTableCellValue(3, 0, &iterator, &cu16); }),
    selectorSent([&] { getDataTableCellValue(3, 0, &iterator, &ci16); }),
    selectorSent([&] { getDataTableCellValue(3, 0, &iterator, &cu32); }),
    selectorSent([&] { getDataTableCellValue(3, 0, &iterator, &ci32); }),
    selectorSent([&] { getDataTableCellValue(3, 0, &iterator, &cu64); }),
    selectorSent([&] { getDataTableCellValue(3, 0, &iterator, &ci64); }),
    selectorSent([&] { getDataTableCellValue(3, 0, &iterator, &cf32); }),
    selectorSent([&] { getDataTableCellValue(3, 0, &iterator, &cf64); }),
    selectorSent([&] { getDataTableCellValue(3, 0, &iterator, &cs); }),
  };
  for (int i = 0; i < 11; ++i)
    EXPECT_EQ(40 + i, cells[i]) << "value type " << i;
}

TEST(DOVeriDataTables, IdentifiersTravelByTheAddressOfACopy)
{
  RecordingHost host;
  int64_t table = 0;
  int64_t column = 0;
  // Selector 18 is getDataTableColumnName. The values are copied out inside the handler, because
  // the pointers lead to copies that belong to the running call.
  host.answer(TABLE, 18, [&](PI_DATA_CATCHALL& record) -> void* {
    table = *static_cast<const int64_t*>(record.pointers.at(0));
    column = *static_cast<const int64_t*>(record.pointers.at(1));
    return nullptr;
  });
  std::string name;
  // Both values need more than 32 bits, and the negative one also shows that the sign survives.
  getDataTableColumnName(-0x123456789AB, 0x7FFFFFFFFFFF, &name);
  EXPECT_EQ(-0x123456789AB, table);
  EXPECT_EQ(0x7FFFFFFFFFFF, column);
}

TEST(TableColumnIterator, ADefaultIteratorIsInvalidAndAtTheLargestTime)
{
  RecordingHost host;
  const TableColumnIterator iterator;
  EXPECT_FALSE(iterator.isValid());
  // The literal and the library's maximum are the same double. The host is present but has no
  // handler, so the largest time is what remains when no cell time is supplied.
  EXPECT_EQ(1.7976931348623157e308, iterator.getTime());
  EXPECT_EQ(std::numeric_limits<double>::max(), iterator.getTime());
}

TEST(TableColumnIterator, ReadsTheTimeOfItsCell)
{
  RecordingHost host;
  TableColumnIterator iterator;
  iterator.iteratorHandle = &HOST_ITERATOR_TAG;
  host.answer(TABLE, 38, [&iterator](PI_DATA_CATCHALL& record) -> void* {
    // The request carries the iterator object itself, not the handle inside it.
    EXPECT_EQ(&iterator, record.pointers.at(0));
    *static_cast<double*>(record.pointers.at(1)) = 12.5;
    record.ints.at(1) = 1;
    return nullptr;
  });
  EXPECT_TRUE(iterator.isValid());
  EXPECT_EQ(12.5, iterator.getTime());
  // With the handle still set, the destructor would send a delete request for a byte that is no
  // iterator of the host.
  iterator.iteratorHandle = nullptr;
}

TEST(TableColumnIterator, DestroyingDeletesTheHostIteratorOnce)
{
  RecordingHost host;
  {
    TableColumnIterator empty;
  }
  EXPECT_TRUE(host.calls().empty());
  {
    TableColumnIterator holding;
    holding.iteratorHandle = &HOST_ITERATOR_TAG;
  }
  const std::vector<RecordedRequest> calls = host.calls();
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ(51, calls[0].selector());
  // The handle travels as the pointer itself, unlike identifiers, which go by the address of a
  // copy.
  EXPECT_EQ((std::vector<void*>{&HOST_ITERATOR_TAG}), calls[0].pointers);
}

TEST(DOVeriTableCreateHelper, WithoutColumnsThrowsAndSendsNothing)
{
  RecordingHost host;
  DOVeriTableCreateHelper helper("Track");
  try
  {
    helper.create(5);
    FAIL() << "no exception";
  }
  catch (const DOVeriTableCreateHelper::CreateException& error)
  {
    EXPECT_STREQ("Must addColumn() before create()", error.what());
  }
  EXPECT_TRUE(host.calls().empty());
}

/// A host that creates table 77 (answering addResult) and sets units (answering unitsResult).
void answersTableCreation(RecordingHost& host, int32_t addResult, int32_t unitsResult, std::vector<std::string>* names,
                          std::vector<UTILS::UnitType_t>* units)
{
  // The handlers copy the two output pointers, so the vectors they lead to must still exist when
  // create() runs.
  host.answer(TABLE, 1, [=](PI_DATA_CATCHALL& record) -> void* {
    EXPECT_EQ("Track", record.strings.at(0));
    EXPECT_EQ(5u, *static_cast<const uint64_t*>(record.pointers.at(0)));
    *names = *static_cast<const std::vector<std::string>*>(record.pointers.at(1));
    // The identifier is written only on success, as 77, which the units handler then expects back.
    if (addResult)
      *static_cast<DataTableId_t*>(record.pointers.at(3)) = 77;
    record.ints.at(1) = addResult;
    return nullptr;
  });
  host.answer(TABLE, 4, [=](PI_DATA_CATCHALL& record) -> void* {
    EXPECT_EQ(77, *static_cast<const int64_t*>(record.pointers.at(0)));
    *units = *static_cast<const std::vector<UTILS::UnitType_t>*>(record.pointers.at(1));
    record.ints.at(1) = unitsResult;
    return nullptr;
  });
}

TEST(DOVeriTableCreateHelper, CreatesTheTableThenSetsTheUnits)
{
  RecordingHost host;
  std::vector<std::string> names;
  std::vector<UTILS::UnitType_t> units;
  answersTableCreation(host, 1, 1, &names, &units);
  DOVeriTableCreateHelper helper("Track");
  helper.addColumn("range", UTILS::VT_FLOAT64, UTILS::CU_METERS);
  helper.addColumn("label", UTILS::VT_STRING);
  EXPECT_EQ(77, helper.create(5));
  EXPECT_EQ((std::vector<std::string>{"range", "label"}), names);
  // A column added without units still takes a place as CU_UNKNOWN, so the units stay in step with
  // the names.
  EXPECT_EQ((std::vector<UTILS::UnitType_t>{UTILS::CU_METERS, UTILS::CU_UNKNOWN}), units);
}

TEST(DOVeriTableCreateHelper, ThrowsWhenTheHostRefusesTheTableOrItsUnits)
{
  const struct
  {
    int32_t addResult;
    int32_t unitsResult;
    // A refused table ends create() after one request, with the units never sent. Refused units
    // end it after two, the creation and the units, so no removal of the table is sent.
    size_t requests;
  } cases[] = {{0, 1, 1}, {1, 0, 2}};
  for (const auto& c : cases)
  {
    RecordingHost host;
    std::vector<std::string> names;
    std::vector<UTILS::UnitType_t> units;
    answersTableCreation(host, c.addResult, c.unitsResult, &names, &units);
    DOVeriTableCreateHelper helper("Track");
    helper.addColumn("range", UTILS::VT_FLOAT64);
    EXPECT_THROW(helper.create(5), DOVeriTableCreateHelper::CreateException) << c.addResult << c.unitsResult;
    EXPECT_EQ(c.requests, host.calls().size());
  }
}

TEST(DOVeriDataTables, CallsWithoutAHostAnswerTheirFailureValues)
{
  ASSERT_EQ(nullptr, g_FunctionMap);
  testing::internal::CaptureStderr();
  std::vector<DataTableId_t> ids;
  // The presets decide these results, so failure reads as 0 from removeDataTable but as 1 from the
  // two calls after it.
  EXPECT_EQ(0, removeDataTable(3));
  EXPECT_EQ(1, getAllDataTableIDs(5, &ids));
  EXPECT_EQ(1, addDataTableColumn(3, nullptr, "n", UTILS::VT_INT8));
  EXPECT_EQ("", getDataTableName(3));
  testing::internal::GetCapturedStderr();
}

}
