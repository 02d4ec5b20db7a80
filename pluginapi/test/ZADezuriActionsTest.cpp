#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/ZADezuriActions.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

constexpr ZADezuri::PIHotKey_t CTRL_F8 = 0x05000037;
constexpr ZADezuri::PIHotKey_t CTRL_MINUS = 0x0400002D;

NullCallback g_callback;

std::string actionNamesAfterKept()
{
  std::vector<std::string> names{"kept"};
  ZADezuri::getActionNames(names);
  std::string joined;
  for (const std::string& name : names)
    joined += (joined.empty() ? "" : ",") + name;
  return joined;
}

void appendsTwoNames(PI_DATA_CATCHALL& record)
{
  auto* names = static_cast<std::vector<std::string>*>(record.pointers[0]);
  names->push_back("Alpha");
  names->push_back("Beta");
}

const CatchAllCase HOT_KEY_CALLS[] = {
  {"parseAccelerator", resultOf([] { return ZADezuri::parseAccelerator("Ctl-F8"); }), PI_SERVERFUNC_COMMON_HOTKEYS,
   {0, 0}, {}, {"Ctl-F8"}, {}, writesInt(1, int32_t(CTRL_F8)), "0", shown(CTRL_F8)},
  {"unparseAccelerator", resultOf([] { return ZADezuri::unparseAccelerator(CTRL_F8); }), PI_SERVERFUNC_COMMON_HOTKEYS,
   {1, int32_t(CTRL_F8)}, {}, {""}, {}, writesString(0, "Ctrl+F8"), "", "Ctrl+F8"},
  {"createAction", resultOf([] { return ZADezuri::createAction("Tools", "Record Video", &g_callback); }),
   PI_SERVERFUNC_COMMON_HOTKEYS, {2, 1}, {}, {"Tools", "Record Video"}, {&g_callback}, writesInt(1, -1), "1", "-1"},
  {"executeAction", resultOf([] { return ZADezuri::executeAction("Record Video"); }), PI_SERVERFUNC_COMMON_HOTKEYS,
   {3, 1}, {}, {"Record Video"}, {}, writesInt(1, 0), "1", "0"},
  {"doesActionExist", resultOf([] { return ZADezuri::doesActionExist("Record Video"); }),
   PI_SERVERFUNC_COMMON_HOTKEYS, {4, 0}, {}, {"Record Video"}, {}, writesInt(1, 1), "false", "true"},
  {"getHotKey", resultOf([] { return ZADezuri::getHotKey("Zoom Out", 1); }), PI_SERVERFUNC_COMMON_HOTKEYS, {5, 0, 1},
   {}, {"Zoom Out"}, {}, writesInt(1, int32_t(CTRL_MINUS)), "0", shown(CTRL_MINUS)},
  {"getPrimaryHotKey", resultOf([] { return ZADezuri::getHotKey("Zoom Out"); }), PI_SERVERFUNC_COMMON_HOTKEYS,
   {5, 0, 0}, {}, {"Zoom Out"}, {}, writesInt(1, int32_t(CTRL_MINUS)), "0", shown(CTRL_MINUS)},
  {"setHotKey", resultOf([] { return ZADezuri::setHotKey("Zoom Out", CTRL_MINUS, 2); }), PI_SERVERFUNC_COMMON_HOTKEYS,
   {6, 1, int32_t(CTRL_MINUS), 2}, {}, {"Zoom Out"}, {}, writesInt(1, 0), "1", "0"},
  {"setPrimaryHotKey", resultOf([] { return ZADezuri::setHotKey("Zoom Out", CTRL_MINUS); }),
   PI_SERVERFUNC_COMMON_HOTKEYS, {6, 1, int32_t(CTRL_MINUS), 0}, {}, {"Zoom Out"}, {}, writesInt(1, 0), "1", "0"},
  {"getActionForHotKey", resultOf([] { return ZADezuri::getActionForHotKey(CTRL_F8); }), PI_SERVERFUNC_COMMON_HOTKEYS,
   {7, int32_t(CTRL_F8)}, {}, {""}, {}, writesString(0, "Record Video"), "", "Record Video"},
  {"isActionEnabled", resultOf([] { return ZADezuri::isActionEnabled("Record Video"); }),
   PI_SERVERFUNC_COMMON_HOTKEYS, {8, 0}, {}, {"Record Video"}, {}, writesInt(1, 1), "false", "true"},
  {"isActionChecked", resultOf([] { return ZADezuri::isActionChecked("Record Video"); }),
   PI_SERVERFUNC_COMMON_HOTKEYS, {9, 0}, {}, {"Record Video"}, {}, writesInt(1, 1), "false", "true"},
  {"isActionShown", resultOf([] { return ZADezuri::isActionShown("Record Video"); }), PI_SERVERFUNC_COMMON_HOTKEYS,
   {10, 0}, {}, {"Record Video"}, {}, writesInt(1, 1), "false", "true"},
  {"loadHotKeyFile", resultOf([] { return ZADezuri::loadHotKeyFile("hotkeys.ini"); }), PI_SERVERFUNC_COMMON_HOTKEYS,
   {11, 1}, {}, {"hotkeys.ini"}, {}, writesInt(1, 0), "1", "0"},
  {"saveHotKeyFile", effectOf([] { ZADezuri::saveHotKeyFile("$(HOME)/hotkeys.ini"); }), PI_SERVERFUNC_COMMON_HOTKEYS,
   {12}, {}, {"$(HOME)/hotkeys.ini"}, {}, writesNothing(), "", ""},
  {"setActionEnabled", resultOf([] { return ZADezuri::setActionEnabled("Record Video", true); }),
   PI_SERVERFUNC_COMMON_HOTKEYS, {13, 1, 1}, {}, {"Record Video"}, {}, writesInt(1, 0), "1", "0"},
  {"setActionChecked", resultOf([] { return ZADezuri::setActionChecked("Record Video", false); }),
   PI_SERVERFUNC_COMMON_HOTKEYS, {14, 1, 0}, {}, {"Record Video"}, {}, writesInt(1, 0), "1", "0"},
  {"setActionVisible", resultOf([] { return ZADezuri::setActionVisible("Record Video", true); }),
   PI_SERVERFUNC_COMMON_HOTKEYS, {15, 1, 1}, {}, {"Record Video"}, {}, writesInt(1, 0), "1", "0"},
  {"getActionNamesAppends", actionNamesAfterKept, PI_SERVERFUNC_COMMON_HOTKEYS, {16}, {}, {}, {stubAddress()},
   appendsTwoNames, "kept", "kept,Alpha,Beta"},
};

INSTANTIATE_TEST_SUITE_P(ZADezuriActions, CatchAllCall, testing::ValuesIn(HOT_KEY_CALLS), rowName<CatchAllCase>);

/// A host's view of one action for initializeHotKey, and what the call must do.
struct InitializeCase
{
  const char* name;
  bool exists;
  ZADezuri::PIHotKey_t primary;
  const char* holder;
  bool setAnswered;
  int expected;
  bool setsTheKey;
};

void PrintTo(const InitializeCase& row, std::ostream* out)
{
  *out << row.name;
}

const InitializeCase INITIALIZE_CASES[] = {
  {"NoSuchAction", false, 0, "", true, 1, false},
  {"ActionHasAPrimaryHotKey", true, CTRL_MINUS, "", true, 2, false},
  {"KeyHeldElsewhere", true, 0, "Other Action", true, 3, false},
  {"KeyBecomesThePrimary", true, 0, "", true, 0, true},
  {"SetRefused", true, 0, "", false, 1, true},
};

class InitializeHotKey : public testing::TestWithParam<InitializeCase>
{
};

TEST_P(InitializeHotKey, AsksInTurnAndSetsOnlyAFreeKeyAsThePrimary)
{
  const InitializeCase& row = GetParam();
  RecordingHost host;
  host.answer(PI_SERVERFUNC_COMMON_HOTKEYS, 4, [&row](PI_DATA_CATCHALL& record) -> void* {
    record.ints[1] = row.exists ? 1 : 0;
    return nullptr;
  });
  host.answer(PI_SERVERFUNC_COMMON_HOTKEYS, 5, [&row](PI_DATA_CATCHALL& record) -> void* {
    record.ints[1] = int32_t(row.primary);
    return nullptr;
  });
  host.answer(PI_SERVERFUNC_COMMON_HOTKEYS, 7, [&row](PI_DATA_CATCHALL& record) -> void* {
    record.strings[0] = row.holder;
    return nullptr;
  });
  if (row.setAnswered)
    host.answer(PI_SERVERFUNC_COMMON_HOTKEYS, 6, [](PI_DATA_CATCHALL& record) -> void* {
      record.ints[1] = 0;
      return nullptr;
    });

  EXPECT_EQ(row.expected, ZADezuri::initializeHotKey("Record Video", CTRL_F8));

  const std::vector<RecordedRequest> calls = host.calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(row.setsTheKey, calls.back().selector() == 6);
  if (row.setsTheKey)
  {
    EXPECT_EQ((std::vector<int32_t>{6, 1, int32_t(CTRL_F8), 0}), calls.back().ints);
    EXPECT_EQ((std::vector<std::string>{"Record Video"}), calls.back().strings);
  }
}

INSTANTIATE_TEST_SUITE_P(ZADezuri, InitializeHotKey, testing::ValuesIn(INITIALIZE_CASES), rowName<InitializeCase>);

TEST(ZADezuriActions, InitializeHotKeyThatIsNotServedAnswersNoSuchAction)
{
  RecordingHost host;
  EXPECT_EQ(1, ZADezuri::initializeHotKey("Record Video", CTRL_F8));
  EXPECT_EQ(1u, host.calls().size());
}

}
