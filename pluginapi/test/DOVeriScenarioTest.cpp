/*
 * Checks the scenario calls of the DOVeri client: which server function they ask for, what they
 * send, and how the host's answer becomes the return value. One table holds calls that pass a
 * single plain argument, the other calls that pack a record of integers, doubles, strings and
 * pointers; the parameterised suites PlainCall and CatchAllCall run the rows. Two separate tests
 * cover what a row does not: copying out of a host buffer, and calling with no host installed. The
 * last one needs g_FunctionMap to be null, so a host must not outlive the test that made it.
 */
#include <gtest/gtest.h>
#include <string>
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;
using namespace DOVeri;

namespace
{

/// A host text buffer as the host hands it out: its address is the answer.
void* answersText(const char* text)
{
  // Static storage keeps the returned address valid after the function returns. The rows share
  // this one string, so a later answer replaces the text of an earlier one.
  static std::string buffer;
  buffer = text;
  return const_cast<char*>(buffer.c_str());
}

// A row gives the test name, the call, the server function, how the sent argument is turned into
// text, the text expected, the host's answer, and the result without and with that answer. Number
// getters send a pointer to a preset that the host overwrites: getReferenceYear sends 1970, the
// host writes 2024, and the result moves from 1970 to 2024. Text getters send null and take the
// returned address as the answer.
const PlainCase SCENARIO_PLAIN_CALLS[] = {
  {"getDescription", resultOf([] { return getDescription(); }), PI_SERVERFUNC_DATA_GETDESCRIPTION, presence, "null",
   [](void*) { return answersText("Range day 3"); }, "", "Range day 3"},
  {"setDescription", effectOf([] { setDescription("Range day 4"); }), PI_SERVERFUNC_DATA_SETDESCRIPTION,
   pointee<std::string>(), "Range day 4", returns(nullptr), "", ""},
  {"getClassification", resultOf([] { return getClassification(); }), PI_SERVERFUNC_DATA_GETCLASSIFICATION, presence,
   "null", [](void*) { return answersText("UNCLASSIFIED"); }, "", "UNCLASSIFIED"},
  {"setClassification", effectOf([] { setClassification("SECRET"); }), PI_SERVERFUNC_DATA_SETCLASSIFICATION,
   pointee<std::string>(), "SECRET", returns(nullptr), "", ""},
  {"getClassificationColorStartsFromZero", resultOf([] { return getClassificationColor(); }),
   PI_SERVERFUNC_DATA_GETCLASSIFICATIONCOLOR, pointee<uint32_t>(), "0", writesPlain<uint32_t>(0x00FF0080u), "0",
   shown(0x00FF0080u)},
  {"setClassificationColor", effectOf([] { setClassificationColor(0x11223344u); }),
   PI_SERVERFUNC_DATA_SETCLASSIFICATIONCOLOR, pointee<uint32_t>(), shown(0x11223344u), returns(nullptr), "", ""},
  {"getReferenceYearStartsFrom1970", resultOf([] { return getReferenceYear(); }), PI_SERVERFUNC_DATA_GETREFYEAR,
   pointee<int32_t>(), "1970", writesPlain<int32_t>(2024), "1970", "2024"},
  {"setReferenceYear", effectOf([] { setReferenceYear(2021); }), PI_SERVERFUNC_DATA_SETREFYEAR, pointee<int32_t>(),
   "2021", returns(nullptr), "", ""},
  {"getLatitudeOrigin", resultOf([] { return getLatitudeOrigin(); }), PI_SERVERFUNC_DATA_GETORIGINLAT,
   pointee<double>(), "-999999999", writesPlain(0.5), "-999999999", "0.5"},
  {"setLatitudeOrigin", effectOf([] { setLatitudeOrigin(0.25); }), PI_SERVERFUNC_DATA_SETORIGINLAT, pointee<double>(),
   "0.25", returns(nullptr), "", ""},
  {"getLongitudeOrigin", resultOf([] { return getLongitudeOrigin(); }), PI_SERVERFUNC_DATA_GETORIGINLON,
   pointee<double>(), "-999999999", writesPlain(-1.5), "-999999999", "-1.5"},
  {"setLongitudeOrigin", effectOf([] { setLongitudeOrigin(-0.75); }), PI_SERVERFUNC_DATA_SETORIGINLON,
   pointee<double>(), "-0.75", returns(nullptr), "", ""},
  {"getWindSpeed", resultOf([] { return getWindSpeed(); }), PI_SERVERFUNC_DATA_GETWINDSPEED, pointee<double>(),
   "-999999999", writesPlain(12.5), "-999999999", "12.5"},
  {"setWindSpeed", effectOf([] { setWindSpeed(3.0); }), PI_SERVERFUNC_DATA_SETWINDSPEED, pointee<double>(), "3",
   returns(nullptr), "", ""},
  {"getWindDirection", resultOf([] { return getWindDirection(); }), PI_SERVERFUNC_DATA_GETWINDDIR, pointee<double>(),
   "-999999999", writesPlain(1.25), "-999999999", "1.25"},
  {"setWindDirection", effectOf([] { setWindDirection(2.0); }), PI_SERVERFUNC_DATA_SETWINDDIR, pointee<double>(), "2",
   returns(nullptr), "", ""},
  {"deleteScenario", effectOf([] { deleteScenario(); }), PI_SERVERFUNC_DATA_DELETESCENARIO, presence, "null",
   returns(nullptr), "", ""},
};

// The suffix of a test name comes from rowName, and gtest accepts only unique suffixes of letters,
// digits and underscores, so row names must keep to that.
INSTANTIATE_TEST_SUITE_P(DOVeriScenario, PlainCall, testing::ValuesIn(SCENARIO_PLAIN_CALLS), rowName<PlainCase>);

const CatchAllCase SCENARIO_CATCHALL_CALLS[] = {
  {"initializeScenario", effectOf([] { initializeScenario("track.asi"); }), PI_SERVERFUNC_DATA_INITIALIZESCENARIO,
   {0, 0, 0}, {}, {"track.asi"}, {}, writesNothing(), "", ""},
  {"initializeScenarioLive",
   effectOf([] { initializeScenario("server", 5000, PI_NETWORK_PROTOCOL_UNICAST, true); }),
   PI_SERVERFUNC_DATA_INITIALIZESCENARIO, {5000, 2, 1}, {}, {"server"}, {}, writesNothing(), "", ""},
  {"isScenarioInitialized", resultOf([] { return isScenarioInitialized(); }), PI_SERVERFUNC_DATA_INITIALIZESCENARIO,
   {0}, {}, {}, {}, writesInt(0, 1), "false", "true"},
  {"getAltitudeOrigin", resultOf([] { return getAltitudeOrigin(); }), PI_SERVERFUNC_DATA_ORIGINALT, {0}, {0.0}, {}, {},
   writesDouble(0, 120.5), "0", "120.5"},
  {"setAltitudeOrigin", effectOf([] { setAltitudeOrigin(30.0); }), PI_SERVERFUNC_DATA_ORIGINALT, {1}, {30.0}, {}, {},
   writesNothing(), "", ""},
  {"setOriginLLA", effectOf([] { setOriginLLA(0.1, 0.2); }), PI_SERVERFUNC_DATA_ORIGINALT, {2}, {0.1, 0.2, 0.0}, {},
   {}, writesNothing(), "", ""},
  {"setTangentPlaneOffsets", effectOf([] { setTangentPlaneOffsets(10.0, 20.0, 0.5); }), PI_SERVERFUNC_DATA_ORIGINALT,
   {3}, {10.0, 20.0, 0.5}, {}, {}, writesNothing(), "", ""},
  {"getTangentPlaneOffsetX", resultOf([] { return getTangentPlaneOffsetX(); }), PI_SERVERFUNC_DATA_ORIGINALT, {4},
   {0.0}, {}, {}, writesDouble(0, 10.0), "0", "10"},
  {"getTangentPlaneOffsetY", resultOf([] { return getTangentPlaneOffsetY(); }), PI_SERVERFUNC_DATA_ORIGINALT, {5},
   {0.0}, {}, {}, writesDouble(0, 20.0), "0", "20"},
  {"getTangentPlaneAngle", resultOf([] { return getTangentPlaneAngle(); }), PI_SERVERFUNC_DATA_ORIGINALT, {6}, {0.0},
   {}, {}, writesDouble(0, 0.5), "0", "0.5"},
  {"getScenarioFileName", resultOf([] { return getScenarioFileName(); }), PI_SERVERFUNC_DATA_SCENARIOPROPS, {0}, {},
   {""}, {}, writesString(0, "track.asi"), "", "track.asi"},
  {"setScenarioFileName", effectOf([] { setScenarioFileName("other.asi"); }), PI_SERVERFUNC_DATA_SCENARIOPROPS, {1},
   {}, {"other.asi"}, {}, writesNothing(), "", ""},
  {"loadDataFileRefused", resultOf([] { return loadDataFile("a.gpx"); }), PI_SERVERFUNC_ORVANE_FILEOPERATIONS,
   {0, -100}, {}, {"a.gpx"}, {}, writesInt(1, 1), "0", "1"},
  {"loadDataFileHandedOver", resultOf([] { return loadDataFile("a.asi"); }), PI_SERVERFUNC_ORVANE_FILEOPERATIONS,
   {0, -100}, {}, {"a.asi"}, {}, writesInt(1, 0), "0", "0"},
};

INSTANTIATE_TEST_SUITE_P(DOVeriScenario, CatchAllCall, testing::ValuesIn(SCENARIO_CATCHALL_CALLS), rowName<CatchAllCase>);

// The host's text is 600 characters long and the client must return the first 511 of them.
TEST(DOVeriScenario, HostTextsAreCopiedAtOnceAndReadNoFurtherThanTheHostBuffer)
{
  RecordingHost host;
  std::string buffer = std::string(600, 'd');
  // The buffer is captured by reference, so the host hands out the address of the very string that
  // the test rewrites below.
  host.answer(PI_SERVERFUNC_DATA_GETDESCRIPTION, [&buffer](void*) -> void* { return &buffer[0]; });
  const std::string description = getDescription();
  // The length is unchanged, so the string needs no new storage and the bytes behind the
  // handed-out address change.
  buffer.assign(600, 'x'); // the next answer overwrites the host's buffer
  EXPECT_EQ(std::string(511, 'd'), description);
}

TEST(DOVeriScenario, CallsWithoutAHostAnswerTheirPresets)
{
  // A host still installed would answer the calls below, so the test stops here in that case.
  // Checking before the capture starts also means that a failure leaves no capture open.
  ASSERT_EQ(nullptr, g_FunctionMap);
  // Keeps whatever the calls print to stderr out of the test log. gtest allows one stderr capture
  // at a time, so it has to be closed at the end.
  testing::internal::CaptureStderr();
  EXPECT_EQ("", getDescription());
  EXPECT_EQ(-999999999.0, getLatitudeOrigin());
  EXPECT_FALSE(isScenarioInitialized());
  EXPECT_EQ(0, loadDataFile("a.asi"));
  EXPECT_EQ(1970, getReferenceYear());
  EXPECT_EQ(0u, getClassificationColor());
  // Ends the capture and drops the text; the wording of any message is not checked.
  testing::internal::GetCapturedStderr();
}

}
