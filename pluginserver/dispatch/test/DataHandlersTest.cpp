// The handlers of the scenario data calls for the scenario, entities, points
// and headers: which operation each record reaches, what comes back into the
// record and the failures of short or unknown records.

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PIDataStruct.h"
#include "pluginserver/dispatch/Demarshall.h"
#include "pluginserver/dispatch/test/Describe.h"
#include "pluginserver/dispatch/test/RecordingApiContext.h"
#include "pluginserver/server/PluginClientData.h"
#include "testing/NotifyCapture.h"

using DOVeri::PI_DATA_STRUCT;
using PIServerTest::address;
using PIServerTest::RecordedOperation;

namespace
{

// A rejected record is reported as this prefix followed directly by the name. The name belongs to
// the handler and sometimes carries a suffix for the branch taken, as in
// "dataGetDataPoint.GenericData".
const std::string failurePrefix = "Invalid parameters sent to Plug-in API function: ";

// Drives the dispatcher with raw function codes and untyped records, then compares the operations
// that reached the recording context. Googletest builds a new fixture for each test, so prepared
// answers and text buffers held by the plugin data don't carry over from one test to the next.
class DataHandlersTest : public ::testing::Test
{
protected:
  // Also expects the code to be reported as handled. This holds for rejected records too, since
  // expectFailure runs through here: a bad record still counts as handled.
  void* execute(int code, void* record)
  {
    // Drops the operations of earlier calls, so that operations() shows this call alone. Prepared
    // answers survive the clearing; the tests rely on that when they set an answer first and
    // execute afterwards.
    api.log.clear();
    bool handled = false;
    void* result = dispatcher.execute(&plugin, PIServerFunctions_t(code), record, &handled);
    EXPECT_TRUE(handled);
    return result;
  }
  std::vector<RecordedOperation> operations() const { return api.log.operations(); }

  /// Runs the code and expects it to fail with the name, reaching no operation.
  void expectFailure(int code, void* record, const std::string& name)
  {
    // Has to exist before the call so that it receives the notification. The text is compared as a
    // whole, so a second message would fail the test as well.
    kelTest::NotifyCapture capture;
    EXPECT_EQ(nullptr, execute(code, record));
    EXPECT_EQ(failurePrefix + name, capture.text());
    EXPECT_TRUE(operations().empty());
  }

  // Declared before the dispatcher, which keeps its address: members are built in this order and
  // destroyed in reverse, so the context outlives its user.
  PIServerTest::RecordingApiContext api;
  PIServer::Demarshall dispatcher{&api};
  PluginClientData plugin{"reader.so"};
};

TEST_F(DataHandlersTest, DescriptionIsCutAt511CharactersInItsOwnBuffer)
{
  api.log.answer<std::string>("getDescription", std::string(600, 'd'));
  api.log.answer<std::string>("getClassification", "UNCLASSIFIED");
  // The dispatcher answers with an untyped pointer to text that stays readable after the call. Of
  // the 600 characters, 511 come back, followed by the terminator.
  const char* description = static_cast<const char*>(execute(201, nullptr));
  EXPECT_EQ(std::string(511, 'd'), std::string(description));
  const char* classification = static_cast<const char*>(execute(203, nullptr));
  EXPECT_STREQ("UNCLASSIFIED", classification);
  // Reading the classification in between must not disturb the description, because a plugin may
  // still hold the earlier pointer.
  EXPECT_EQ(std::string(511, 'd'), std::string(description));

  api.log.answer<std::string>("getDescription", "");
  // The same address comes back for the new text, so a pointer kept from the first call now shows
  // the second answer.
  EXPECT_EQ(description, execute(201, nullptr));
  EXPECT_STREQ("", description);
  // This position held a 'd' from the long text. Writing just a terminator at index 0 would leave
  // it there, so the check demands that old text behind the new end is cleared too.
  EXPECT_EQ('\0', description[1]);
}

// For these codes the record is the address of the value itself. Getters write through it and
// setters read from it, so the variable's type must match what the handler expects behind the void
// pointer.
TEST_F(DataHandlersTest, PlainValuesAreReadAndWrittenAtTheRecord)
{
  api.log.answer<int>("getReferenceYear", 2026);
  api.log.answer<double>("getWindDirection", 1.5);
  api.log.answer<unsigned int>("getClassificationColor", 0xc02040ffu);
  int32_t year = 0;
  execute(207, &year);
  EXPECT_EQ(2026, year);
  double direction = 0.0;
  execute(236, &direction);
  EXPECT_EQ(1.5, direction);
  uint32_t color = 0;
  execute(205, &color);
  EXPECT_EQ(0xc02040ffu, color);

  std::string text = "Exercise";
  execute(202, &text);
  EXPECT_EQ((std::vector<RecordedOperation>{{"setDescription", {"\"Exercise\""}}}), operations());
  double latitude = 0.25;
  execute(210, &latitude);
  EXPECT_EQ((std::vector<RecordedOperation>{{"setLatitudeOrigin", {"0.25"}}}), operations());
  // Needs no value, so a null record is valid here, unlike for the codes in the next test.
  execute(251, nullptr);
  EXPECT_EQ((std::vector<RecordedOperation>{{"deleteScenario", {}}}), operations());
}

TEST_F(DataHandlersTest, NullPlainValueFailsWithTheHandlersName)
{
  const struct
  {
    int code;
    const char* name;
  } cases[] = {{202, "dataSetDescription"},         {204, "dataSetClassification"},
               {205, "dataGetClassificationColor"}, {206, "dataSetClassificationColor"},
               {207, "dataGetRefYear"},             {208, "dataSetRefYear"},
               {209, "dataGetOriginLat"},           {210, "dataSetOriginLat"},
               {211, "dataGetOriginLon"},           {212, "dataSetOriginLon"},
               {234, "dataGetWindSpeed"},           {235, "dataSetWindSpeed"},
               {236, "dataGetWindDir"},             {237, "dataSetWindDir"},
               {248, "dataCreateObject"},           {256, "dataGetDataPoint"},
               {253, "dataRemoveObject"},           {273, "dataGetDataRange"}};
  for (const auto& c : cases)
  {
    // The expectations sit inside a shared helper and fail at the same place for each case; the
    // trace adds the code that was being run.
    SCOPED_TRACE(c.code);
    expectFailure(c.code, nullptr, c.name);
  }
}

TEST_F(DataHandlersTest, BeamIsCreatedOnlyWithItsPointAndItsFlagIsFalseOnlyForMinusOne)
{
  DOVeri::PIBeamHeader header;
  DOVeri::PIBeamPoint point;
  PI_DATA_STRUCT record;
  record.objectType = DOVeri::PI_OBJECT_BEAM;
  record.id2 = 7;
  record.pointer1 = &header;
  // The header is set but pointer2 is not, and the create call is refused before it reaches the
  // context.
  expectFailure(248, &record, "dataCreateObject");

  api.log.answer<unsigned long>("createBeam", 12ul);
  record.pointer2 = &point;
  // The flag isn't read as an ordinary truth value: 0 and 1 both arrive as true, and -1 alone as
  // false.
  for (int32_t flag : {0, 1, -1})
  {
    record.int1 = flag;
    // Reset in each round, so that the 12 found afterwards was written by this call and not left
    // from the previous one.
    record.id = 0;
    EXPECT_EQ(nullptr, execute(248, &record));
    EXPECT_EQ(12u, record.id);
    EXPECT_EQ((std::vector<RecordedOperation>{
                {"createBeam", {"7", address(&header), address(&point), flag == -1 ? "false" : "true"}}}),
              operations());
  }
}

TEST_F(DataHandlersTest, LaserWithoutDataIsCreatedWithZeroAndGenericDataAnswersItsIntResult)
{
  DOVeri::PILaserHeader header;
  PI_DATA_STRUCT record;
  record.objectType = DOVeri::PI_OBJECT_LASER;
  record.id2 = 3;
  record.pointer1 = &header;
  execute(248, &record);
  EXPECT_EQ((std::vector<RecordedOperation>{{"createLaser", {"3", address(&header), "0"}}}), operations());

  DOVeri::PIGenericDataPoint generic;
  api.log.answer<int>("createGenericData", -1);
  record.objectType = DOVeri::PI_OBJECT_GENERICDATA;
  record.pointer1 = nullptr;
  record.pointer2 = &generic;
  execute(248, &record);
  // The int result -1 is widened with its sign into the 64-bit id, giving all bits set. Going
  // through a 32-bit unsigned value would give 4294967295 instead.
  EXPECT_EQ(~uint64_t(0), record.id);

  record.objectType = DOVeri::PI_OBJECT_PLATFORM | DOVeri::PI_OBJECT_BEAM;
  expectFailure(248, &record, "dataCreateObject");
}

TEST_F(DataHandlersTest, FindAndListPickTheirOperationByKind)
{
  PI_DATA_STRUCT record;
  record.text = "Ship";
  record.objectType = DOVeri::PI_OBJECT_LOB;
  api.log.answer<unsigned long>("findPlatformBeamOrGate", 9ul);
  execute(215, &record);
  EXPECT_EQ(9u, record.id);
  EXPECT_EQ((std::vector<RecordedOperation>{{"findPlatformBeamOrGate", {"\"Ship\""}}}), operations());
  record.objectType = DOVeri::PI_OBJECT_LASER;
  expectFailure(215, &record, "dataFindObject");

  std::vector<unsigned long> ids;
  PI_DATA_STRUCT list;
  list.objectType = DOVeri::PI_OBJECT_BEAM;
  list.pointer1 = &ids;
  api.log.answer<int>("getBeamList", 0);
  execute(220, &list);
  EXPECT_EQ((std::vector<RecordedOperation>{{"getBeamList", {address(&ids)}}}), operations());
  // A non-zero id selects the form that takes the id in front of the container; with the id left
  // unset above, the container was the sole argument.
  list.id = 4;
  execute(220, &list);
  EXPECT_EQ((std::vector<RecordedOperation>{{"getBeamList", {"4", address(&ids)}}}), operations());
  list.objectType = DOVeri::PI_OBJECT_NONE;
  expectFailure(220, &list, "dataGetObjectList");
}

TEST_F(DataHandlersTest, PointReadAnswersTheRecordWhenTheReadFailed)
{
  DOVeri::PIPlatformPoint point;
  DOVeri::PICoordReferenceFrame frame;
  PI_DATA_STRUCT record;
  record.objectType = DOVeri::PI_OBJECT_PLATFORM;
  record.id = 5;
  record.time = 10.0;
  record.pointer2 = &point;
  expectFailure(256, &record, "dataGetDataPoint");

  record.pointer1 = &frame;
  // Null means that the read succeeded, but a rejected record returns null as well; the
  // notification tells the two apart.
  EXPECT_EQ(nullptr, execute(256, &record));
  api.log.answer<int>("getDataPoint", 2);
  // A non-zero result, here 2, turns into the address of the record, so the caller learns that the
  // read failed but not the number.
  EXPECT_EQ(&record, execute(256, &record));

  record.objectType = DOVeri::PI_OBJECT_LOB;
  expectFailure(256, &record, "dataGetDataPoint");
  std::vector<DOVeri::PIGenericDataPoint> generic;
  record.objectType = DOVeri::PI_OBJECT_GENERICDATA;
  record.pointer2 = &generic;
  record.int1 = 5;
  expectFailure(256, &record, "dataGetDataPoint.GenericData");
  // For generic data int1 must be -1 in this call; the 5 above was refused with otherwise equal
  // fields. The time of 10.0 still in the record is not passed on.
  record.int1 = -1;
  execute(256, &record);
  EXPECT_EQ((std::vector<RecordedOperation>{{"getDataPoints", {"5", address(&generic)}}}), operations());
}

TEST_F(DataHandlersTest, HeaderReadAnswersTheIntResultAndLaserHeadersAreNotUpdated)
{
  DOVeri::PILaserHeader header;
  PI_DATA_STRUCT record;
  record.objectType = DOVeri::PI_OBJECT_LASER;
  record.pointer1 = &header;
  api.log.answer<int>("getHeader", 1);
  // The int result travels as a pointer value. It is a number to compare and must not be
  // dereferenced.
  EXPECT_EQ(reinterpret_cast<void*>(1), execute(250, &record));
  expectFailure(249, &record, "dataUpdateHeader");
}

// In these records ints[0] selects the variant, and the arrays must be long enough for it. The id
// is passed by address in pointers[0].
TEST_F(DataHandlersTest, CatchAllCallsCheckTheirCountsAndSelectors)
{
  uint64_t id = 21;
  PI_DATA_CATCHALL remove;
  remove.ints = {1};
  remove.pointers = {&id};
  execute(253, &remove);
  EXPECT_EQ((std::vector<RecordedOperation>{{"removeEntity", {"21", "true"}}}), operations());

  PI_DATA_CATCHALL origin;
  origin.ints = {8};
  origin.doubles = {0.0};
  expectFailure(252, &origin, "dataOriginAlt");
  origin.ints = {2};
  expectFailure(252, &origin, "dataOriginAlt");
  // Selector 2 was refused with one double and passes with three, which become the three arguments
  // in order.
  origin.doubles = {0.5, 1.0, 20.0};
  execute(252, &origin);
  EXPECT_EQ((std::vector<RecordedOperation>{{"setOriginLLA", {"0.5", "1", "20"}}}), operations());

  PI_DATA_CATCHALL range;
  range.ints = {0, 0};
  range.doubles = {0.0, 1.0};
  // The second pointer is the container to fill. While it is null, selectors 0, 10, 11 and 12 each
  // fail with their own suffix, whereas 13 fails with the bare name.
  range.pointers = {&id, nullptr};
  expectFailure(273, &range, "dataGetDataRange.PlatformData");
  range.ints = {10, 0};
  expectFailure(273, &range, "dataGetDataRange.CalculatedVelocityTimes");
  range.ints = {11, 0};
  expectFailure(273, &range, "dataGetDataRange.CalculatedOrientationTimes");
  range.ints = {12, 0};
  expectFailure(273, &range, "dataGetDataRange.WorkedOutMarks");
  range.ints = {13, 0};
  expectFailure(273, &range, "dataGetDataRange");
  std::vector<double> times;
  range.pointers = {&id, &times};
  for (const auto& [selector, operation] :
       {std::pair{10, "getCalculatedVelocityTimes"}, std::pair{11, "getCalculatedOrientationTimes"}})
  {
    // Setting ints[1] back to 0 matters because the call stores its result there; otherwise the 3
    // of the first round would satisfy the second.
    range.ints = {selector, 0};
    api.log.answer<int>(operation, 3);
    execute(273, &range);
    EXPECT_EQ((std::vector<RecordedOperation>{{operation, {"21", "0", "1", address(&times)}}}), operations());
    EXPECT_EQ(3, range.ints[1]) << operation;
  }
  // Selector 12 takes a vector of pairs instead of doubles. The container passes through a void
  // pointer, so the compiler can't check that its type fits the selector.
  std::vector<std::pair<double, int>> marks;
  range.pointers = {&id, &marks};
  range.ints = {12, 0};
  api.log.answer<int>("getWorkedOutMarks", 4);
  execute(273, &range);
  EXPECT_EQ((std::vector<RecordedOperation>{{"getWorkedOutMarks", {"21", "0", "1", address(&marks)}}}), operations());
  EXPECT_EQ(4, range.ints[1]);

  PI_DATA_CATCHALL interpolation;
  interpolation.ints = {0};
  interpolation.pointers = {&id};
  expectFailure(254, &interpolation, "dataEntityInterpPos.get");

  PI_DATA_CATCHALL alias;
  alias.ints = {0};
  alias.pointers = {&id};
  alias.strings = {""};
  api.log.answer<std::string>("getObjectAlias", "Blue 1");
  execute(268, &alias);
  EXPECT_EQ("Blue 1", alias.strings[0]);

  PI_DATA_CATCHALL original;
  // Receives the answer through pointers[1]; without that second pointer the call is refused, as
  // shown below.
  uint64_t found = 0;
  original.ints = {0};
  original.pointers = {&id, &found};
  api.log.answer<unsigned long>("getOriginalId", 77ul);
  execute(278, &original);
  EXPECT_EQ(77u, found);
  original.pointers = {&id};
  expectFailure(278, &original, "originalId.getoriginalId");
}

// Unlike the range reads, a null container is no failure here and is handed on. Selector 0 puts
// the entity id in front; 1 and 2 pass the container alone.
TEST_F(DataHandlersTest, BulkPointsReachTheirOperationAlsoWithoutAContainer)
{
  uint64_t id = 21;
  struct Case
  {
    int32_t selector;
    std::vector<void*> pointers;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
    {0, {&id, nullptr}, {"21", "null"}},
    {1, {nullptr}, {"null"}},
    {2, {nullptr}, {"null"}},
  };
  api.log.answer<int>("addDataPoints", -1);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.selector);
    PI_DATA_CATCHALL points;
    // The second int starts at 1 and is overwritten with the operation's result, so finding -1
    // proves the write.
    points.ints = {c.selector, 1};
    points.pointers = c.pointers;
    execute(269, &points);
    EXPECT_EQ((std::vector<RecordedOperation>{{"addDataPoints", c.arguments}}), operations());
    EXPECT_EQ(-1, points.ints[1]);
  }
}

TEST_F(DataHandlersTest, ScenarioInitialisationIsAskedWithoutStrings)
{
  PI_DATA_CATCHALL record;
  record.ints = {0};
  api.log.answer<bool>("isScenarioInitialized", true);
  // With no strings the code is a query, and its answer replaces the selector in ints[0].
  execute(200, &record);
  EXPECT_EQ(1, record.ints[0]);

  record.strings = {"scenario.asi"};
  // One string turns the same code into the initialisation, for which the single int left from the
  // query is too few.
  expectFailure(200, &record, "initializeScenario");
  record.ints = {5000, 1, 1};
  execute(200, &record);
  // The third int arrives as a bool, and the dispatcher adds the calling plugin's data as the last
  // argument.
  EXPECT_EQ((std::vector<RecordedOperation>{{"initializeScenario", {"\"scenario.asi\"", "5000", "1", "true",
                                                                     address(&plugin)}}}),
            operations());
}

TEST_F(DataHandlersTest, PreAuthorisationHandsThePluginsCallbackOn)
{
  int (*callback)(unsigned long, DOVeri::PIPlatformPoint*, void*) = [](unsigned long, DOVeri::PIPlatformPoint*,
                                                                      void*) { return 0; };
  uint64_t id = 3;
  int user = 0;
  PI_DATA_CATCHALL record;
  record.ints = {0};
  // Slot 0 receives the operation's return value, followed by the address of the id, the callback
  // and the user data. The callback and user data are passed on unchanged, while the id is read
  // through its pointer.
  record.pointers = {nullptr, &id, reinterpret_cast<void*>(callback), &user};
  // The record's address serves merely as a recognisable non-null value to find again in slot 0.
  api.log.answer<void*>("regCBPreAuthorizePlatformData", static_cast<void*>(&record));
  execute(265, &record);
  EXPECT_EQ(&record, record.pointers[0]);
  EXPECT_EQ((std::vector<RecordedOperation>{{"regCBPreAuthorizePlatformData",
                                             {address(&plugin), "3", address(reinterpret_cast<void*>(callback)),
                                              address(&user)}}}),
            operations());
  record.pointers = {nullptr, &id};
  expectFailure(265, &record, "dataPreAuthCallback.addPreAuth");
}

}
