// The handlers of the scenario data calls for the clock, category data, the
// current generic data, lasers, projectors, draw styles and data tables:
// their checks, the optional flags and what comes back into the record.

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginserver/dispatch/Demarshall.h"
#include "pluginserver/dispatch/test/Describe.h"
#include "pluginserver/dispatch/test/RecordingApiContext.h"
#include "pluginserver/server/PluginClientData.h"
#include "testing/NotifyCapture.h"

using PIServerTest::address;
using PIServerTest::RecordedOperation;

namespace
{

// The fixture runs one real dispatcher over a recording API, so a test sees both what the handler
// wrote back into the record and which operation it reached with which arguments. In the records
// used here ints[0] holds the selector within the code, and ints[1], where present, is often where
// the operation's answer is stored.
class DataServiceHandlersTest : public ::testing::Test
{
protected:
  // Requires the code to be handled even when its parameters are refused, since a failed check
  // still counts as handled.
  void* execute(int code, PI_DATA_CATCHALL& record)
  {
    // Clearing first leaves only this call's operations to compare. Answers prepared with
    // api.log.answer must outlast the clear, because the tests set them before calling execute.
    api.log.clear();
    bool handled = false;
    void* result = dispatcher.execute(&plugin, PIServerFunctions_t(code), &record, &handled);
    EXPECT_TRUE(handled);
    return result;
  }
  std::vector<RecordedOperation> operations() const { return api.log.operations(); }

  /// Runs the code and expects it to fail with the name, reaching no operation and leaving the ints alone.
  void expectFailure(int code, PI_DATA_CATCHALL& record, const std::string& name)
  {
    // Copied before the call because the handler works on the record itself. The comparison at the
    // end then shows that a refused call stored no answer in the ints.
    const std::vector<int32_t> ints = record.ints;
    kelTest::NotifyCapture capture;
    EXPECT_EQ(nullptr, execute(code, record));
    EXPECT_EQ("Invalid parameters sent to Plug-in API function: " + name, capture.text());
    EXPECT_TRUE(operations().empty());
    EXPECT_EQ(ints, record.ints);
  }

  // Must stay declared above the dispatcher: members are built in this order, and the dispatcher
  // is given this object's address.
  PIServerTest::RecordingApiContext api;
  PIServer::Demarshall dispatcher{&api};
  PluginClientData plugin{"reader.so"};
};

// One int is enough for selector 8 but not for selector 3, whose failure names its own operation.
// Selectors 26 and 0 match no operation, so only the group name dataClock is reported.
TEST_F(DataServiceHandlersTest, ClockSelectorsCheckTheirOwnCounts)
{
  PI_DATA_CATCHALL record;
  record.ints = {8};
  execute(246, record);
  EXPECT_EQ((std::vector<RecordedOperation>{{"clockStop", {}}}), operations());
  record.ints = {3};
  expectFailure(246, record, "dataClock.clockGetTime");
  record.ints = {26};
  expectFailure(246, record, "dataClock");
  record.ints = {0};
  expectFailure(246, record, "dataClock");

  // The answer comes back in doubles[0], while the time to convert is read from doubles[1]. With
  // ints {21, 2025, 2026} and doubles {0.0, 10.0} the operation gets 2025, 10 and 2026, and the
  // 0.0 is replaced by 86400.0.
  api.log.answer<double>("convertTime", 86400.0);
  record.ints = {21, 2025, 2026};
  record.doubles = {0.0, 10.0};
  execute(246, record);
  EXPECT_EQ(86400.0, record.doubles[0]);
  EXPECT_EQ((std::vector<RecordedOperation>{{"convertTime", {"2025", "10", "2026"}}}), operations());
}

// The flag is an optional trailing int. Without it the operation gets true; with it, 0 gives false
// and a nonzero value such as 2 gives true.
TEST_F(DataServiceHandlersTest, CurrentCategoryDataFlagIsTrueUnlessAThirdIntSaysOtherwise)
{
  uint64_t id = 6;
  std::map<std::string, std::string> current;
  PI_DATA_CATCHALL record;
  record.pointers = {&id, &current};
  for (const auto& c : {std::make_pair(std::vector<int32_t>{4, 0}, "true"),
                        std::make_pair(std::vector<int32_t>{4, 0, 0}, "false"),
                        std::make_pair(std::vector<int32_t>{4, 0, 2}, "true")})
  {
    record.ints = c.first;
    execute(247, record);
    EXPECT_EQ((std::vector<RecordedOperation>{{"retrieveCurrentCategoryData", {"6", address(&current), c.second}}}),
              operations());
  }
  record.ints = {9, 0};
  expectFailure(247, record, "dataCategory");
  // Here the selector is served but the id pointer is null. The id has to be read through that
  // pointer, so the call is refused under the operation's own name.
  record.ints = {0, 0};
  record.pointers = {nullptr, &current};
  expectFailure(247, record, "dataCategory.addCategoryData");
}

// The host checks the point itself and answers for it: a null point is passed on, not refused here with the
// preset 0 left standing, which would tell the plug-in that a value was stored or removed.
TEST_F(DataServiceHandlersTest, ANullCategoryPointIsPassedOnToTheHost)
{
  uint64_t id = 6;
  // Both selectors take the same record: the id is read through its pointer as 6, and the null
  // point travels on as it is. ints[1] starts at 0, so finding 1 there proves that the host's
  // answer was stored.
  for (const auto& [selector, operation] : {std::make_pair(0, "addCategoryData"), std::make_pair(1, "removeCategoryData")})
  {
    api.log.answer<int>(operation, 1);
    PI_DATA_CATCHALL record;
    record.ints = {selector, 0};
    record.pointers = {&id, nullptr};
    kelTest::NotifyCapture capture;
    execute(247, record);
    EXPECT_EQ((std::vector<RecordedOperation>{{operation, {"6", "null"}}}), operations());
    EXPECT_EQ(1, record.ints[1]) << operation;
    EXPECT_EQ("", capture.text()) << operation;
  }
}

// Selector 1 is refused even though both pointers are valid. The second call adds a third int of
// 0, which arrives at the operation as the flag false.
TEST_F(DataServiceHandlersTest, CurrentGenericDataServesOnlySelectorZero)
{
  uint64_t id = 6;
  std::vector<DOVeri::PIGenericDataPoint> points;
  PI_DATA_CATCHALL record;
  record.ints = {1, 0};
  record.pointers = {&id, &points};
  expectFailure(257, record, "getCurrentGenericData");
  record.ints = {0, 0, 0};
  api.log.answer<int>("getCurrentGenericData", 1);
  execute(257, record);
  EXPECT_EQ(1, record.ints[1]);
  EXPECT_EQ((std::vector<RecordedOperation>{{"getCurrentGenericData", {"6", address(&points), "false"}}}),
            operations());
}

// The count is checked before the selector is looked at, so a lone int fails under the group name
// whatever its value. In {3, 0, 4} the 3 selects the operation and the 4 becomes its last
// argument; the width 12.0 is recorded as 12, the shortest form of the double.
TEST_F(DataServiceHandlersTest, LaserNeedsTwoIntsBeforeItsSelector)
{
  PI_DATA_CATCHALL record;
  record.ints = {1};
  expectFailure(274, record, "dataLaser");
  uint64_t id = 2;
  record.ints = {3, 0, 4};
  record.doubles = {12.0};
  record.pointers = {&id};
  execute(274, record);
  EXPECT_EQ((std::vector<RecordedOperation>{{"addLaserWidthDataPoint", {"2", "12", "4"}}}), operations());
}

// The record's string order is the reverse of the operation's: strings[0], the host name carrier,
// becomes the second argument and strings[1] the first. Reading them in the operation's order
// would silently swap the two names.
TEST_F(DataServiceHandlersTest, AddProjectorReadsTheHostNameFirstAsTheClientSendsIt)
{
  unsigned long newId = 0;
  PI_DATA_CATCHALL record;
  record.ints = {1, 0};
  record.strings = {"carrier", "searchlight"};
  record.pointers = {&newId};
  execute(260, record);
  EXPECT_EQ((std::vector<RecordedOperation>{{"addProjector", {"\"searchlight\"", "\"carrier\"", address(&newId)}}}),
            operations());
}

TEST_F(DataServiceHandlersTest, ProjectorAndDrawStyleNameTheirOperationOnFailure)
{
  uint64_t id = 2;
  PI_DATA_CATCHALL record;
  record.ints = {6, 0};
  record.pointers = {&id};
  expectFailure(260, record, "dataProjector.setProjectorRasterID");
  // Read through its pointer as a signed 64-bit value, so the negative id arrives as -4.
  int64_t texture = -4;
  record.pointers = {&id, &texture};
  execute(260, record);
  EXPECT_EQ((std::vector<RecordedOperation>{{"setProjectorRasterID", {"2", "-4"}}}), operations());

  record.ints = {1, 0};
  expectFailure(277, record, "dataLob");
  record.ints = {0, 0};
  record.pointers = {&id};
  expectFailure(277, record, "dataLob.addLobGroupDrawStyle");
}

// Selectors 25 and 52 match nothing and give the bare group name. Selectors that differ only in
// value type add that type to the name, such as float for 16 and string for 50. Both fail here for
// having one pointer too few: 16 needs two and 50 needs four.
TEST_F(DataServiceHandlersTest, DataTableSelectorsNameTheirTypeOnFailure)
{
  int64_t table = 3;
  PI_DATA_CATCHALL record;
  record.ints = {25, 0};
  expectFailure(261, record, "dataTable");
  record.ints = {52, 0};
  expectFailure(261, record, "dataTable");
  record.ints = {16, 0};
  record.doubles = {1.0};
  record.pointers = {&table};
  expectFailure(261, record, "dataTable.addDataTableRowArrayToNullLessTable.float");
  record.ints = {50, 0};
  record.pointers = {&table, &table, &table};
  expectFailure(261, record, "dataTable.getDataTableCellValue.string");

  // The table id is read through its pointer, but the row values are handed over as the caller's
  // own address. The const_cast is needed only because the record holds plain void pointers.
  const float values[] = {1.5f, 2.5f};
  record.ints = {16, 0};
  record.doubles = {30.0};
  record.pointers = {&table, const_cast<float*>(values)};
  api.log.answer<int>("addDataTableRowArrayToNullLessTable", 1);
  execute(261, record);
  EXPECT_EQ(1, record.ints[1]);
  EXPECT_EQ((std::vector<RecordedOperation>{{"addDataTableRowArrayToNullLessTable", {"3", "30", address(values)}}}),
            operations());
}

// Ids are read through their pointers, whereas the caller's objects are passed on untouched, so a
// null object is no reason to refuse the call.
TEST_F(DataServiceHandlersTest, DataTableObjectsOfTheCallerReachTheOperationAlsoWhenNull)
{
  uint64_t owner = 12;
  int64_t table = 3;
  int64_t column = 9;
  // The local name hides the fixture's member, hence the explicit this. Its address is expected as
  // the first argument of forEachDataTableRow, the one operation here that is also given the
  // calling plug-in.
  const std::string plugin = address(&this->plugin);
  struct Case
  {
    std::vector<int32_t> ints;
    std::vector<double> doubles;
    std::vector<std::string> strings;
    std::vector<void*> pointers;
    RecordedOperation reached;
  };
  // In {34, 1, 10, 4} the 34 is the selector, the 1 is overwritten by the answer, and 10 and 4 end
  // up as the last two arguments. Selector 38 takes no id at all, so both of its pointers may be
  // null.
  const Case cases[] = {
    {{1, 0}, {}, {"Fuel"}, {&owner, nullptr, nullptr, nullptr},
     {"addDataTable", {"12", "\"Fuel\"", "null", "null", "null"}}},
    {{2, 0}, {}, {"Fuel"}, {&owner, nullptr}, {"findDataTable", {"12", "\"Fuel\"", "null"}}},
    {{4, 0}, {}, {}, {&table, nullptr}, {"setDataTableColumnUnits", {"3", "null"}}},
    {{5, 0}, {}, {"Mass"}, {&table, nullptr}, {"findDataTableColumn", {"3", "\"Mass\"", "null"}}},
    {{6, 0}, {}, {}, {&table, nullptr}, {"addDataTableRow", {"3", "null"}}},
    {{7, 0}, {-1.0, 20.5}, {}, {&table, nullptr}, {"forEachDataTableRow", {plugin, "3", "-1", "20.5", "null"}}},
    {{13, 0}, {4.5}, {}, {&table, nullptr}, {"addDataTableRowArrayToNullLessTable", {"3", "4.5", "null"}}},
    {{18, 0}, {}, {}, {&table, &column, nullptr}, {"getDataTableColumnName", {"3", "9", "null"}}},
    {{19, 0}, {}, {}, {&table, &column, nullptr}, {"getDataTableColumnUnits", {"3", "9", "null"}}},
    {{20, 0}, {}, {}, {&table, &column, nullptr}, {"getDataTableColumnStorageType", {"3", "9", "null"}}},
    {{21, 0}, {}, {}, {&table, nullptr}, {"getDataTableNumColumns", {"3", "null"}}},
    {{34, 1, 10, 4}, {}, {"Mass"}, {&table, nullptr}, {"addDataTableColumn", {"3", "null", "\"Mass\"", "10", "4"}}},
    {{35, 1}, {}, {}, {&owner, nullptr}, {"getAllDataTableIDs", {"12", "null"}}},
    {{37, 1}, {}, {}, {&table, nullptr}, {"getDataTableColumns", {"3", "null"}}},
    {{38, 0}, {}, {}, {nullptr, nullptr}, {"getDataTableCellTime", {"null", "null"}}},
    {{39, 0}, {7.0}, {}, {&table, &column, nullptr}, {"getDataTableColumnValueIterator", {"3", "9", "7", "null"}}},
    {{44, 0}, {}, {}, {&table, &column, nullptr, nullptr}, {"getDataTableCellValue", {"3", "9", "null", "null"}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.reached.name);
    // The records start with 0 or 1 in ints[1], so a 5 found there afterwards can only be the
    // operation's answer.
    api.log.answer<int>(c.reached.name, 5);
    PI_DATA_CATCHALL record;
    record.ints = c.ints;
    record.doubles = c.doubles;
    record.strings = c.strings;
    record.pointers = c.pointers;
    execute(261, record);
    EXPECT_EQ(std::vector<RecordedOperation>{c.reached}, operations());
    EXPECT_EQ(5, record.ints[1]);
  }
}

// A single int is enough for this selector, as the result goes into the string behind pointers[1]
// and no status is stored. Writing to ints[1] here would run past the end of the vector.
TEST_F(DataServiceHandlersTest, TableNameFillsTheCallersStringAndLeavesTheInts)
{
  int64_t table = 3;
  std::string name;
  PI_DATA_CATCHALL record;
  record.ints = {36};
  record.pointers = {&table, &name};
  api.log.answer<std::string>("getDataTableName", "Fuel");
  execute(261, record);
  EXPECT_EQ("Fuel", name);
  EXPECT_EQ((std::vector<int32_t>{36}), record.ints);
}

// Selector 50 is the string variant, and its last pointer is the caller's string. The recorded
// operation has the same name as for selector 44, so the test compares the arguments: two ids by
// value, then the iterator and the string by address.
TEST_F(DataServiceHandlersTest, CellValueReachesTheOperationOfItsType)
{
  int64_t table = 3;
  int64_t column = 9;
  DOVeri::TableColumnIterator iterator;
  std::string value;
  PI_DATA_CATCHALL record;
  record.ints = {50, 0};
  record.pointers = {&table, &column, &iterator, &value};
  execute(261, record);
  EXPECT_EQ((std::vector<RecordedOperation>{{"getDataTableCellValue", {"3", "9", address(&iterator), address(&value)}}}),
            operations());
}

}
