/*
 * Checks the preference calls together with preference rules, screen texts, file operations and
 * entity status callbacks. Each group has its own table, and all of them run through the same
 * CatchAllCall suite under different prefixes. The groups do not agree on where a reply goes:
 * preferences answer in ints[1], while rules and texts overwrite the selector in ints[0]. Two
 * final tests check that output objects stay as they were without an answer and are filled when
 * the host replies.
 */
#include <gtest/gtest.h>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;
using namespace PIORVANE;

namespace
{

const PIServerFunctions_t PREFERENCES = PI_SERVERFUNC_ORVANE_PREFERENCES;
const PIServerFunctions_t PREFRULES = PI_SERVERFUNC_ORVANE_PREFRULES;
const PIServerFunctions_t SCREENTEXT = PI_SERVERFUNC_ORVANE_SCREENTEXT;
const PIServerFunctions_t FILES = PI_SERVERFUNC_ORVANE_FILEOPERATIONS;
const PIServerFunctions_t ENTITY_STATUS = PI_SERVERFUNC_DATA_PREAUTHORIZECALLBACK;
// Does not fit in 32 bits, so forEntity can tell a complete identifier from a narrowed one, which
// would be 9.
const DOVeri::UniqueID_t PREFS_ENTITY = 0x400000009ull;
// The tables copy this string as they are built, so it has to be defined before them.
const std::string FIELD = "commonPrefs.labelPrefs.draw";

// Caller objects whose addresses the stubs pass through unchanged.
std::string g_prefsValue;
std::istringstream g_prefsIn("prefs");
std::ostringstream g_prefsOut;
std::vector<PISetPreferenceEntry> g_entries;
std::vector<unsigned int> g_prefsIds;
PIPrefRuleID_t g_ruleId;
PIScreenTextID_t g_textId;
// The options are const but the expected pointers are plain void*, which is why the row that uses
// them casts the const away. Only the address is compared.
const ZADezuri::FileImportExportDelegate::Options IMPORT_OPTIONS{{"Append", "True"}};

class StatusCallback : public EntityStatusCallback
{
public:
  void change(const std::map<DOVeri::UniqueID_t, bool>&) override {}
};
StatusCallback g_statusCallback;
// Its address serves as an opaque registration handle that is distinct from null and never read
// through.
char g_registrationTag;
const PICBStatusRegistrationPtr_t STATUS_REGISTRATION = reinterpret_cast<PICBStatusRegistrationPtr_t>(&g_registrationTag);

/// Applies the answer only when the identifier arrived whole through pointers[0].
std::function<void(PI_DATA_CATCHALL&)> forEntity(std::function<void(PI_DATA_CATCHALL&)> answer)
{
  // Wraps another answer so that it takes effect only for PREFS_ENTITY. With any other identifier
  // the preset status 1 remains, and a row that expects "0" when answered fails. The wrapped
  // function is captured by value because the lambda outlives this call.
  return [=](PI_DATA_CATCHALL& record) {
    if (*static_cast<const DOVeri::UniqueID_t*>(record.pointers.at(0)) == PREFS_ENTITY)
      answer(record);
  };
}

// Rows that name an entity send its address in pointers[0], ahead of any output object or stream,
// and wrap their answer in forEntity. The other rows have no identifier to check and use the plain
// answer. The object type in getPreferenceList follows the status, so {6, 1, 2} ends with
// PI_OBJECT_BEAM as 2.
const CatchAllCase PREFERENCE_CALLS[] = {
  {"getPreference", resultOf([] { return getPreference(PREFS_ENTITY, FIELD, &g_prefsValue); }), PREFERENCES, {0, 1}, {}, {FIELD},
   {stubAddress(), &g_prefsValue}, forEntity(writesInt(1, 0)), "1", "0"},
  {"setPreference", resultOf([] { return setPreference(PREFS_ENTITY, FIELD, "true"); }), PREFERENCES, {1, 1}, {},
   {FIELD, "true"}, {stubAddress()}, forEntity(writesInt(1, 0)), "1", "0"},
  {"savePreferencesStream", resultOf([] { return savePreferencesStream(g_prefsOut); }), PREFERENCES, {2, 1}, {}, {},
   {&g_prefsOut}, writesInt(1, 0), "1", "0"},
  {"loadPreferencesStream", resultOf([] { return loadPreferencesStream(g_prefsIn); }), PREFERENCES, {3, 1}, {}, {}, {&g_prefsIn},
   writesInt(1, 0), "1", "0"},
  {"saveEntityPreferencesStream", resultOf([] { return saveEntityPreferencesStream(PREFS_ENTITY, g_prefsOut); }), PREFERENCES,
   {4, 1}, {}, {}, {stubAddress(), &g_prefsOut}, forEntity(writesInt(1, 0)), "1", "0"},
  {"loadEntityPreferencesStream", resultOf([] { return loadEntityPreferencesStream(PREFS_ENTITY, g_prefsIn); }), PREFERENCES,
   {5, 1}, {}, {}, {stubAddress(), &g_prefsIn}, forEntity(writesInt(1, 0)), "1", "0"},
  {"getPreferenceList", resultOf([] { return getPreferenceList(DOVeri::PI_OBJECT_BEAM, g_entries); }), PREFERENCES,
   {6, 1, 2}, {}, {}, {&g_entries}, writesInt(1, 0), "1", "0"},
};

// These requests have no separate status slot: the host writes its reply over the selector in
// ints[0]. An unanswered call therefore returns its own selector, for example 3 for addPrefRule
// and 5 for savePrefRuleFile. Changing a selector changes that result as well. For the two load
// calls the selector is 0, which reads as nothing loaded. Unsigned rule identifiers travel as
// signed integers, so 0xFFFFFFF0 is sent as -16.
const CatchAllCase RULE_AND_TEXT_CALLS[] = {
  {"loadPrefRuleFile", resultOf([] { return loadPrefRuleFile("rules.pr", &g_prefsIds); }), PREFRULES, {0}, {},
   {"rules.pr"}, {&g_prefsIds}, writesInt(0, 3), "0", "3"},
  {"removePrefRule", resultOf([] { return removePrefRule(0xFFFFFFF0u); }), PREFRULES, {1, -16}, {}, {}, {},
   writesInt(0, 0), "1", "0"},
  {"forceApplyAllPrefRules", effectOf([] { forceApplyAllPrefRules(); }), PREFRULES, {2}, {}, {}, {}, writesNothing(),
   "", ""},
  {"addPrefRuleWithDefaultVersion", resultOf([] { return addPrefRule("rule", &g_ruleId); }), PREFRULES, {3, 2}, {},
   {"rule"}, {&g_ruleId}, writesInt(0, 0), "3", "0"},
  {"addPrefRule", resultOf([] { return addPrefRule("rule", &g_ruleId, 1); }), PREFRULES, {3, 1}, {}, {"rule"},
   {&g_ruleId}, writesInt(0, 0), "3", "0"},
  {"removeAllPrefRules", resultOf([] { return removeAllPrefRules(); }), PREFRULES, {4}, {}, {}, {}, writesInt(0, 0),
   "4", "0"},
  {"savePrefRuleFile", resultOf([] { return savePrefRuleFile("out.pr"); }), PREFRULES, {5}, {}, {"out.pr"}, {},
   writesInt(0, 0), "5", "0"},
  {"loadScreenTextFile", resultOf([] { return loadScreenTextFile("texts.st", &g_prefsIds); }), SCREENTEXT, {0}, {},
   {"texts.st"}, {&g_prefsIds}, writesInt(0, 2), "0", "2"},
  {"removeScreenText", resultOf([] { return removeScreenText(12u); }), SCREENTEXT, {1, 12}, {}, {}, {},
   writesInt(0, 0), "1", "0"},
  {"addScreenText", resultOf([] { return addScreenText("text", &g_textId); }), SCREENTEXT, {2}, {}, {"text"},
   {&g_textId}, writesInt(0, 0), "2", "0"},
};

// Preset replies vary by call. loadDataFile sends -100 but still returns 0 when that value is left
// in place, whereas the bookmark and option-based saves return their preset -1 unchanged.
const CatchAllCase FILE_CALLS[] = {
  {"loadDataFileForwards", resultOf([] { return PIORVANE::loadDataFile("scenario.asi"); }), FILES, {0, -100}, {},
   {"scenario.asi"}, {}, writesInt(1, 3), "0", "3"},
  {"saveDataFileAnswersBetweenTheFlags", resultOf([] {
     // Sends {1, 4, 4, 1, 0, 1, 1}: selector, coordinate system, time format, two flags, the
     // status in ints[5], then the last flag. The answer must go to index 5, as index 6 belongs to
     // an argument.
     return saveDataFile("", "out.asi", DOVeri::PI_COORDSYS_ECEF, DOVeri::PI_TIMEFORMAT_ORDINAL, true, false, true);
   }),
   FILES, {1, 4, 4, 1, 0, 1, 1}, {}, {"", "out.asi"}, {}, writesInt(5, 0), "1", "0"},
  {"loadMediaFileAnswersWhetherItLoaded", resultOf([] { return loadMediaFile("clip.mp4"); }), FILES, {2, 1}, {},
   {"clip.mp4"}, {}, writesInt(1, 0), "1", "0"},
  {"loadAudioFile", effectOf([] { loadAudioFile("sound.wav", 0.5, 2.0); }), FILES, {3}, {0.5, 2.0}, {"sound.wav"}, {},
   writesNothing(), "", ""},
  {"exportAsi", resultOf([] {
     // The doubles are gathered in their own list, so 0.5 leaves the middle of the arguments and
     // the integers close up around it: after selector and status come 3, 1, the flags 1 and 0,
     // the file name mode 2, and the flags 1, 0, 1, 0.
     return exportAsi("out.asi", 10.0, 20.0, DOVeri::PI_COORDSYS_LLA, DOVeri::PI_TIMEFORMAT_SECONDS, true, false, 0.5,
                      PI_FILENAME_STRIPPED, true, false, true, false);
   }),
   FILES, {4, 1, 3, 1, 1, 0, 2, 1, 0, 1, 0}, {10.0, 20.0, 0.5}, {"out.asi"}, {}, writesInt(1, 0), "1", "0"},
  {"saveBookmarksFile", resultOf([] { return saveBookmarksFile("marks.bml"); }), FILES, {5, -1}, {}, {"marks.bml"}, {},
   writesInt(1, 0), "-1", "0"},
  {"saveDataFileWithOptions", resultOf([] { return saveDataFile("out.asi", IMPORT_OPTIONS); }), FILES, {6, -1}, {},
   {"out.asi"}, {const_cast<ZADezuri::FileImportExportDelegate::Options*>(&IMPORT_OPTIONS)}, writesInt(1, 0), "-1", "0"},
};

// Registration returns its handle in pointers[0], preset to null, with the callback behind it.
// Removal sends that handle back, not the callback.
const CatchAllCase ENTITY_STATUS_CALLS[] = {
  {"regCBEntityStatus", resultOf([] { return regCBEntityStatus(&g_statusCallback) == STATUS_REGISTRATION; }), ENTITY_STATUS, {2},
   {}, {}, {nullptr, &g_statusCallback}, [](PI_DATA_CATCHALL& record) { record.pointers.at(0) = STATUS_REGISTRATION; }, "false",
   "true"},
  {"removeCBEntityStatus", resultOf([] { return removeCBEntityStatus(STATUS_REGISTRATION); }), ENTITY_STATUS, {3, 1}, {}, {},
   {STATUS_REGISTRATION}, writesInt(1, 0), "1", "0"},
};

// The prefixes keep the instantiations of the one shared suite apart, so a new table needs a
// prefix of its own.
INSTANTIATE_TEST_SUITE_P(Preferences, CatchAllCall, testing::ValuesIn(PREFERENCE_CALLS), rowName<CatchAllCase>);
INSTANTIATE_TEST_SUITE_P(RulesAndTexts, CatchAllCall, testing::ValuesIn(RULE_AND_TEXT_CALLS),
                         rowName<CatchAllCase>);
INSTANTIATE_TEST_SUITE_P(Files, CatchAllCall, testing::ValuesIn(FILE_CALLS), rowName<CatchAllCase>);
INSTANTIATE_TEST_SUITE_P(EntityStatus, CatchAllCall, testing::ValuesIn(ENTITY_STATUS_CALLS), rowName<CatchAllCase>);

TEST(PreferenceOutputs, StayUntouchedWhenUnanswered)
{
  RecordingHost host;
  std::string value = "before";
  // Starting with one entry makes both clearing and appending visible through the size alone.
  std::vector<PISetPreferenceEntry> entries(1);
  PIPrefRuleID_t ruleId = 77;
  EXPECT_EQ(1, getPreference(PREFS_ENTITY, FIELD, &value));
  EXPECT_EQ(1, getPreferenceList(DOVeri::PI_OBJECT_PLATFORM, entries));
  // The expected 3 is the selector of addPrefRule, which doubles as its status until the host
  // replaces it.
  EXPECT_EQ(3, addPrefRule("rule", &ruleId));
  EXPECT_EQ("before", value);
  EXPECT_EQ(1u, entries.size());
  EXPECT_EQ(77u, ruleId);
}

TEST(PreferenceOutputs, HostFillsTheCallersValueListAndIdentifier)
{
  RecordingHost host;
  host.answer(PI_SERVERFUNC_ORVANE_PREFERENCES, 0, [](PI_DATA_CATCHALL& record) -> void* {
    *static_cast<std::string*>(record.pointers.at(1)) = "true";
    record.ints.at(1) = 0;
    return nullptr;
  });
  host.answer(PI_SERVERFUNC_ORVANE_PREFERENCES, 6, [](PI_DATA_CATCHALL& record) -> void* {
    // Appends to the vector it is given; the caller passes an empty one and so ends up with
    // exactly this entry.
    static_cast<std::vector<PISetPreferenceEntry>*>(record.pointers.at(0))->push_back({FIELD, "bool", "true"});
    record.ints.at(1) = 0;
    return nullptr;
  });
  host.answer(PI_SERVERFUNC_ORVANE_PREFRULES, 3, [](PI_DATA_CATCHALL& record) -> void* {
    *static_cast<PIPrefRuleID_t*>(record.pointers.at(0)) = 9;
    // The reply goes to ints[0] here, unlike the two handlers above, which write ints[1]. Left
    // out, the call would return 3.
    record.ints.at(0) = 0;
    return nullptr;
  });
  std::string value;
  std::vector<PISetPreferenceEntry> entries;
  PIPrefRuleID_t ruleId = 0;
  EXPECT_EQ(0, getPreference(PREFS_ENTITY, FIELD, &value));
  EXPECT_EQ(0, getPreferenceList(DOVeri::PI_OBJECT_PLATFORM, entries));
  EXPECT_EQ(0, addPrefRule("rule", &ruleId));
  EXPECT_EQ("true", value);
  // Stops the test if the size is wrong, so that entries[0] is never read from an empty vector.
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ("bool", entries[0].dataType);
  EXPECT_EQ(9u, ruleId);
}

}
