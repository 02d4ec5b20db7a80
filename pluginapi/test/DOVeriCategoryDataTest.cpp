/*
 * Checks how the client calls for category data, pre-authorization callbacks and generic data
 * build their requests and turn the host's answers into results. Rows of one table feed the shared
 * CatchAllCall tests, and the tests below it script a RecordingHost for what a row cannot express,
 * such as a lookup by tag. Rows and captureless lambdas name the same file-level objects, so that
 * the addresses sent can be compared.
 */
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;
using namespace DOVeri;

namespace
{

PICategoryDataPoint CATEGORY_POINT(2.0, "Mission", "Patrol");
std::vector<PICategoryDataPoint> CATEGORY_POINTS;
std::map<std::string, std::set<std::string>*> SCENARIO_CATEGORIES;
std::map<std::string, std::string> CURRENT_VALUES;
std::vector<UniqueID_t> IDS;
std::vector<PIGenericDataPoint> CURRENT_GENERIC_POINTS;
int USER_DATA;
// Only the address of this byte matters: it serves as a handle that no other object shares, and
// nothing here reads through it.
char REGISTRATION_TAG;
void* const REGISTRATION = &REGISTRATION_TAG;

void onCategoryChange(UniqueID_t, void*) {}
int onPlatformPoint(UniqueID_t, PIPlatformPoint*, void*)
{
  return 0;
}

// Requests carry callbacks as void*, so the row needs the address in that form. Initialization
// follows the order of definition, so this must stay above the table that copies it.
void* const CATEGORY_FUNCTION = reinterpret_cast<void*>(&onCategoryChange);
void* const PREAUTH_FUNCTION = reinterpret_cast<void*>(&onPlatformPoint);

/// Writes the registration handle into the result slot.
void writesRegistration(PI_DATA_CATCHALL& record)
{
  record.pointers.at(0) = REGISTRATION;
}

const PIServerFunctions_t CATEGORY = PI_SERVERFUNC_DATA_CATEGORYDATA;
const PIServerFunctions_t PREAUTH = PI_SERVERFUNC_DATA_PREAUTHORIZECALLBACK;

// In a row the first integer is the selector, and a second one is the preset of the result that
// writesInt(1, ...) replaces. The two closing texts are the result with the preset kept and with
// the answer written: removeCBCategoryDataChange sends {6, 1}, so it gives 1 when unanswered and 0
// once the host writes 0. Registrations have no integer result; they start with a null in pointer
// 0, which writesRegistration fills.
const CatchAllCase CATEGORY_CALLS[] = {
  {"addCategoryData", resultOf([] { return addCategoryData(5, &CATEGORY_POINT); }), CATEGORY, {0, 0}, {}, {},
   {ID, &CATEGORY_POINT}, writesInt(1, 1), "0", "1"},
  {"removeCategoryData", resultOf([] { return removeCategoryData(5, &CATEGORY_POINT); }), CATEGORY, {1, 0}, {}, {},
   {ID, &CATEGORY_POINT}, writesInt(1, 1), "0", "1"},
  {"retrieveAllCategoryData", resultOf([] { return retrieveAllCategoryData(5, &CATEGORY_POINTS); }), CATEGORY, {2, 0},
   {}, {}, {ID, &CATEGORY_POINTS}, writesInt(1, 5), "0", "5"},
  {"retrieveScenarioCategories", resultOf([] { return retrieveScenarioCategories(&SCENARIO_CATEGORIES); }), CATEGORY,
   {3, 0}, {}, {}, {&SCENARIO_CATEGORIES}, writesInt(1, 2), "0", "2"},
  {"retrieveCurrentCategoryData", resultOf([] { return retrieveCurrentCategoryData(5, &CURRENT_VALUES); }), CATEGORY,
   {4, 0, 1}, {}, {}, {ID, &CURRENT_VALUES}, writesInt(1, 3), "0", "3"},
  {"retrieveDisplayedCategoryData", resultOf([] { return retrieveCurrentCategoryData(5, &CURRENT_VALUES, false); }),
   CATEGORY, {4, 0, 0}, {}, {}, {ID, &CURRENT_VALUES}, writesInt(1, 3), "0", "3"},
  {"regCBCategoryDataChange",
   resultOf([] { return regCBCategoryDataChange(7, &onCategoryChange, &USER_DATA) == REGISTRATION; }), CATEGORY, {5},
   {}, {}, {nullptr, ID, CATEGORY_FUNCTION, &USER_DATA}, writesRegistration, "false", "true"},
  {"removeCBCategoryDataChange", resultOf([] { return removeCBCategoryDataChange(REGISTRATION); }), CATEGORY, {6, 1},
   {}, {}, {REGISTRATION}, writesInt(1, 0), "1", "0"},
  {"getEntitiesByCategoryString", resultOf([] { return getEntitiesByCategoryString("Mission(Patrol)", &IDS); }),
   CATEGORY, {7, 1}, {}, {"Mission(Patrol)"}, {&IDS}, writesInt(1, 0), "1", "0"},
  {"getEntitiesByCategoryAndValue",
   resultOf([] { return getEntitiesByCategoryAndValue("Mission", "Patrol", PI_OBJECT_BEAM, &IDS); }), CATEGORY,
   {8, 1, 2}, {}, {"Mission", "Patrol"}, {&IDS}, writesInt(1, 0), "1", "0"},
  {"regCBPreAuthorizePlatformData",
   resultOf([] { return regCBPreAuthorizePlatformData(7, &onPlatformPoint, &USER_DATA) == REGISTRATION; }), PREAUTH,
   {0}, {}, {}, {nullptr, ID, PREAUTH_FUNCTION, &USER_DATA}, writesRegistration, "false", "true"},
  {"removeCBPreAuthorize", resultOf([] { return removeCBPreAuthorize(REGISTRATION); }), PREAUTH, {1, 1}, {}, {},
   {REGISTRATION}, writesInt(1, 0), "1", "0"},
  {"getCurrentGenericData", resultOf([] { return getCurrentGenericData(5, &CURRENT_GENERIC_POINTS); }),
   PI_SERVERFUNC_DATA_GENERICDATA, {0, 1, 1}, {}, {}, {ID, &CURRENT_GENERIC_POINTS}, writesInt(1, 0), "1", "0"},
};

INSTANTIATE_TEST_SUITE_P(DOVeriCategoryData, CatchAllCall, testing::ValuesIn(CATEGORY_CALLS), rowName<CatchAllCase>);

TEST(DOVeriCategoryData, RegistrationsPassTheEntityIdentifierByAddress)
{
  RecordingHost host;
  uint64_t seen = 0;
  host.answer(PREAUTH, 0, [&seen](PI_DATA_CATCHALL& record) -> void* {
    seen = *static_cast<const uint64_t*>(record.pointers.at(1));
    return nullptr;
  });
  // The identifier fills all 64 bits, so a cut to 32 would show up as 0x76543210. The result is
  // null because the handler leaves pointer 0 as it was sent.
  EXPECT_EQ(nullptr, regCBPreAuthorizePlatformData(0xFEDCBA9876543210ull, &onPlatformPoint, nullptr));
  EXPECT_EQ(0xFEDCBA9876543210ull, seen);
}

/// A host whose entity 5 has the current generic data given, answering result.
void answersGenericData(RecordingHost& host, std::vector<PIGenericDataPoint> points, int32_t result = 0)
{
  // Captures by value, since the handler runs after this function has returned.
  host.answer(PI_SERVERFUNC_DATA_GENERICDATA, 0, [points, result](PI_DATA_CATCHALL& record) -> void* {
    auto* out = static_cast<std::vector<PIGenericDataPoint>*>(record.pointers.at(1));
    out->insert(out->end(), points.begin(), points.end());
    record.ints.at(1) = result;
    return nullptr;
  });
}

TEST(DOVeriCategoryData, GenericDataByTagTakesTheFirstExactMatch)
{
  RecordingHost host;
  // Neither a longer tag nor a shorter one may match: "winds" stands before the two "wind" points,
  // and "win" is asked for below. Of the two equal tags the first wins, giving 12 and not 13.
  answersGenericData(host, {PIGenericDataPoint(1.0, -1.0, "winds", "x"), PIGenericDataPoint(1.0, -1.0, "wind", "12"),
                            PIGenericDataPoint(1.0, -1.0, "wind", "13")});
  std::string data = "before";
  EXPECT_EQ(0, getCurrentGenericData(5, "wind", &data));
  EXPECT_EQ("12", data);
  data = "before";
  EXPECT_EQ(1, getCurrentGenericData(5, "win", &data));
  EXPECT_EQ("before", data);
}

TEST(DOVeriCategoryData, GenericDataByTagFailsWithoutTouchingTheOutput)
{
  struct Case
  {
    const char* name;
    std::vector<PIGenericDataPoint> points;
    int32_t hostResult;
    int expected;
  };
  // The first row has a matching point, yet the host's 3 must win over it; the second has a
  // successful host but nothing to match, which gives the call's own 1.
  const Case cases[] = {
    {"host failure is passed on", {PIGenericDataPoint(1.0, -1.0, "wind", "12")}, 3, 3},
    {"no data", {}, 0, 1},
  };
  for (const Case& c : cases)
  {
    RecordingHost host;
    answersGenericData(host, c.points, c.hostResult);
    std::string data = "before";
    EXPECT_EQ(c.expected, getCurrentGenericData(5, "wind", &data)) << c.name;
    EXPECT_EQ("before", data) << c.name;
  }
}

TEST(DOVeriCategoryData, GenericDataByTagWithANullOutputAsksNothing)
{
  // With a host installed, an empty call list proves that the null check comes before the request.
  RecordingHost host;
  EXPECT_EQ(1, getCurrentGenericData(5, "wind", nullptr));
  EXPECT_TRUE(host.calls().empty());
}

TEST(DOVeriCategoryData, RegistrationsWithoutAHostGiveNull)
{
  // Stops here if an earlier test left a host installed, since the results below would then come
  // from it.
  ASSERT_EQ(nullptr, g_FunctionMap);
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, regCBCategoryDataChange(5, &onCategoryChange, nullptr));
  EXPECT_EQ(nullptr, regCBPreAuthorizePlatformData(5, &onPlatformPoint, nullptr));
  EXPECT_EQ(1, removeCBPreAuthorize(REGISTRATION));
  testing::internal::GetCapturedStderr();
}

}
