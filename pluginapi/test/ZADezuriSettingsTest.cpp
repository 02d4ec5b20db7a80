/*
 * Checks the calls that store and read settings under a key, one table row for each call and value
 * type. Plain values travel in the integers, doubles and strings of the record, lists through
 * pointers. The rows also fix what a read gives when nobody answers: the caller's default for
 * single values, but an empty list for lists.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/ZADezuriSettings.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

const std::string KEY = "Units/Global/Time Format";

// Turns a list into one text that a row can compare: {"d1", "d2"} gives "d1,d2" and an empty list
// gives "".
std::string joinedTexts(const std::vector<std::string>& texts)
{
  std::string result;
  for (const std::string& text : texts)
    result += (result.empty() ? "" : ",") + text;
  return result;
}

/// Answers a list store with 0 only when the list arrived through pointers[0].
void storesTheListAB(PI_DATA_CATCHALL& record)
{
  // The row sees only that a pointer was sent; this comparison checks the list itself, and a
  // different list leaves the result at 1.
  if (*static_cast<const std::vector<std::string>*>(record.pointers[0]) == std::vector<std::string>{"a", "b"})
    record.ints[1] = 0;
}

/// Answers a list read of a missing key: a copy of the default values.
void answersTheDefaults(PI_DATA_CATCHALL& record)
{
  *static_cast<std::vector<std::string>*>(record.pointers[1]) =
    *static_cast<const std::vector<std::string>*>(record.pointers[0]);
}

// The first integer selects the operation. A store returns its result from the last integer, which
// starts at 1; where the value itself takes ints[1], as in {3, 42, 1}, the answer goes to index 2,
// otherwise to index 1. A read sends its default in the slot the answer overwrites, so
// getSettingsValueInt gives "9" unanswered and "42" answered. A list read keeps defaults and
// result apart, in pointers[0] and pointers[1], so the defaults appear only if the host copies
// them. The int32_t cast is needed because 0xFF0000FF does not fit a signed integer, and braces
// refuse such a narrowing.
const CatchAllCase SETTINGS_CALLS[] = {
  {"setSettingsValueStr", resultOf([] { return ZADezuri::setSettingsValueStr(KEY, "Ordinal"); }),
   PI_SERVERFUNC_ORVANE_SIMOPTION, {2, 1}, {}, {KEY, "Ordinal"}, {}, writesInt(1, 0), "1", "0"},
  {"setSettingsValueInt", resultOf([] { return ZADezuri::setSettingsValueInt(KEY, 42); }),
   PI_SERVERFUNC_ORVANE_SIMOPTION, {3, 42, 1}, {}, {KEY}, {}, writesInt(2, 0), "1", "0"},
  {"setSettingsValueDouble", resultOf([] { return ZADezuri::setSettingsValueDouble(KEY, 2.5); }),
   PI_SERVERFUNC_ORVANE_SIMOPTION, {4, 1}, {2.5}, {KEY}, {}, writesInt(1, 0), "1", "0"},
  {"setSettingsValueBool", resultOf([] { return ZADezuri::setSettingsValueBool(KEY, true); }),
   PI_SERVERFUNC_ORVANE_SIMOPTION, {5, 1, 1}, {}, {KEY}, {}, writesInt(2, 0), "1", "0"},
  {"setSettingsValueColor", resultOf([] { return ZADezuri::setSettingsValueColor(KEY, 0x11223344); }),
   PI_SERVERFUNC_ORVANE_SIMOPTION, {6, 0x11223344, 1}, {}, {KEY}, {}, writesInt(2, 0), "1", "0"},
  {"setSettingsValueStringVec", resultOf([] { return ZADezuri::setSettingsValueStringVec(KEY, {"a", "b"}); }),
   PI_SERVERFUNC_ORVANE_SIMOPTION, {13, 1}, {}, {KEY}, {stubAddress()}, storesTheListAB, "1", "0"},
  {"getSettingsValueStr", resultOf([] { return ZADezuri::getSettingsValueStr(KEY, "Seconds"); }),
   PI_SERVERFUNC_ORVANE_SIMOPTION, {7}, {}, {KEY, "Seconds"}, {}, writesString(1, "Ordinal"), "Seconds", "Ordinal"},
  {"getSettingsValueStrWithoutDefault", resultOf([] { return ZADezuri::getSettingsValueStr(KEY); }),
   PI_SERVERFUNC_ORVANE_SIMOPTION, {7}, {}, {KEY, ""}, {}, writesString(1, "Ordinal"), "", "Ordinal"},
  {"getSettingsValueInt", resultOf([] { return ZADezuri::getSettingsValueInt(KEY, 9); }),
   PI_SERVERFUNC_ORVANE_SIMOPTION, {8, 9}, {}, {KEY}, {}, writesInt(1, 42), "9", "42"},
  {"getSettingsValueDouble", resultOf([] { return ZADezuri::getSettingsValueDouble(KEY, 1.5); }),
   PI_SERVERFUNC_ORVANE_SIMOPTION, {9}, {1.5}, {KEY}, {}, writesDouble(0, 2.25), "1.5", "2.25"},
  {"getSettingsValueBool", resultOf([] { return ZADezuri::getSettingsValueBool(KEY, true); }),
   PI_SERVERFUNC_ORVANE_SIMOPTION, {10, 1}, {}, {KEY}, {}, writesInt(1, 0), "true", "false"},
  {"getSettingsValueColor", resultOf([] { return ZADezuri::getSettingsValueColor(KEY, 0xFF0000FF); }),
   PI_SERVERFUNC_ORVANE_SIMOPTION, {11, int32_t(0xFF0000FF)}, {}, {KEY}, {}, writesInt(1, 0x0000FFFF),
   shown(0xFF0000FFu), shown(0x0000FFFFu)},
  {"doesSettingExist", resultOf([] { return ZADezuri::doesSettingExist(KEY); }), PI_SERVERFUNC_ORVANE_SIMOPTION,
   {12, 0}, {}, {KEY}, {}, writesInt(1, 1), "false", "true"},
  {"getSettingsValueStringVecGivesNoDefaultUnserved",
   [] { return joinedTexts(ZADezuri::getSettingsValueStringVec(KEY, {"d1", "d2"})); }, PI_SERVERFUNC_ORVANE_SIMOPTION,
   {14}, {}, {KEY}, {stubAddress(), stubAddress()}, answersTheDefaults, "", "d1,d2"},
};

// gtest requires the row names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ZADezuriSettings, CatchAllCall, testing::ValuesIn(SETTINGS_CALLS), rowName<CatchAllCase>);

}
