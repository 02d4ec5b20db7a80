// The catch-all handlers' checks and slots, with records built by hand: the
// failure each short or unknown record raises, the operation and arguments a
// valid one reaches and the slots it writes.

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginserver/dispatch/Demarshall.h"
#include "pluginserver/dispatch/test/Describe.h"
#include "pluginserver/dispatch/test/RecordingApiContext.h"
#include "pluginserver/server/PluginClientData.h"
#include "testing/NotifyCapture.h"

using PIServerTest::address;
using PIServerTest::answering;
using PIServerTest::OperationLog;
using PIServerTest::RecordedOperation;

namespace
{

/// One catch-all record sent with one code.
struct CatchAllCase
{
  // Goes into the trace with the code, so a failed check can be matched to its row.
  const char* what;
  // Many codes carry a selector in ints[0] that picks the operation: code 308 creates an overlay
  // text for 0 and asks for its background colour for 5. Other codes choose by the sizes of the
  // lists instead.
  int code;
  // The values are copied into the record, so answers written there leave the row as it was. A
  // trailing -1 or 0 often just makes room for an answer: the fox version row sends {0, 1, 6, -1}
  // and gets back {0, 1, 6, 8}.
  std::vector<int32_t> ints;
  std::vector<double> doubles;
  // A null entry still counts towards the list's size, so a row can tell a null pointer from a
  // missing one. Code 514 accepts {nullptr} but refuses an empty list.
  std::vector<void*> pointers;
  std::vector<std::string> strings;
  // Holds the name alone, without the fixed text that run puts before it.
  std::string failure;                         ///< the reported failure name; empty when the record is accepted
  // An empty list is a check too: a refused record must not reach a sub-API.
  std::vector<RecordedOperation> operations;   ///< what reaches the sub-APIs
  // Called after the log is cleared and before the record is sent. The helper answering builds one
  // from an operation's name and its result.
  std::function<void(OperationLog&)> script = nullptr;          ///< the sub-APIs' answers
  // Gets the record as the call left it. Results written through a pointer are not in the record's
  // own lists, so those rows read the test's static variables instead.
  std::function<void(const PI_DATA_CATCHALL&)> check = nullptr; ///< the slots written
};

// GoogleTest builds a new fixture for each test, but within a test one API context and one
// dispatcher serve the whole table. Whatever a row leaves in the static variables is still there
// for the next row.
class CatchAllHandlersTest : public ::testing::Test
{
protected:
  // Sends each row through the dispatcher as a plug-in's record, then compares the reported
  // failure, the operations reached and, where the row has a check, the written slots. The EXPECT
  // macros do not stop the test, so one wrong row does not hide the rows after it.
  void run(const std::vector<CatchAllCase>& cases)
  {
    for (const CatchAllCase& c : cases)
    {
      SCOPED_TRACE(std::string(c.what) + " (code " + std::to_string(c.code) + ")");
      // Without this, operations of earlier rows would be compared with this row's list.
      api.log.clear();
      if (c.script)
        c.script(api.log);
      // Must exist before the call, since the failure text is reported while execute runs.
      kelTest::NotifyCapture capture;
      PI_DATA_CATCHALL record;
      record.ints = c.ints;
      record.doubles = c.doubles;
      record.pointers = c.pointers;
      record.strings = c.strings;
      bool handled = false;
      // Refused and accepted records alike return null and count as handled. Only the reported
      // text tells them apart, and answers travel through the record.
      EXPECT_EQ(nullptr, dispatcher.execute(&plugin, PIServerFunctions_t(c.code), &record, &handled));
      EXPECT_TRUE(handled);
      // An accepted row must report nothing at all. For a refused row the whole text has to match,
      // so the name "commonTextOverlay" is expected right after the fixed prefix and nothing may
      // follow it.
      EXPECT_EQ(c.failure.empty() ? "" : "Invalid parameters sent to Plug-in API function: " + c.failure,
                capture.text());
      EXPECT_EQ(c.operations, api.log.operations());
      if (c.check)
        c.check(record);
    }
  }

  // Declared before the dispatcher, which keeps its address, and therefore destroyed after it.
  PIServerTest::RecordingApiContext api;
  PIServer::Demarshall dispatcher{&api};
  // This text is not the name in the plug-in's metadata, which stays "Unknown": the file dialog
  // row for code 163 expects the key "Unknown/SETTINGS".
  PluginClientData plugin{"radar.so"};
};

// An unknown selector does not have one common outcome. Selector 6 of code 308 is reported as
// "commonTextOverlay", while selector 7 of code 318 is accepted in silence and reaches nothing.
// The rows fix the outcome for each code, so keep the difference when changing a handler.
TEST_F(CatchAllHandlersTest, CommonCalls)
{
  // The order of the rows matters here: "create overlay" overwrites 9 with the scripted 12, and
  // the background colour row after it expects "12" as the id. The variable is static so that
  // lambdas without a capture can read it.
  static int32_t overlayId = 9;
  static ZADezuri::PIOverlayText overlay;
  // The three values differ, so the logged "1", "2", "4" prove that begin, end and type arrive in
  // this order.
  static uint64_t begin = 1, end = 2, type = 4;
  static double value = 0.0;
  // Only the list's address is compared. The "&" before it in the expected text marks an argument
  // passed by reference, and a null pointer in its place is refused before a reference could be
  // made from it.
  static std::vector<std::string> names;
  // Optional values depend on the size of the list, not on a zero. The open handler with ints {5,
  // -1} gets weight 5, but {5, -1, 0} gets the given 0. A recording with the single double 30 gets
  // -1 for both later numbers, while {30, 5} fills the first of them. Its date flag is set for 1
  // alone, so ints[4] of 2 gives false. The network flag is answered without a sub-API: {4, 0}
  // becomes {4, 1} and the operation list stays empty.
  run({
    {"overlay selector 6", 308, {6}, {}, {}, {}, "commonTextOverlay", {}},
    {"overlay selector -1", 308, {-1}, {}, {}, {}, "commonTextOverlay", {}},
    {"overlay without ints", 308, {}, {}, {}, {}, "commonTextOverlay", {}},
    {"create overlay without text", 308, {0}, {}, {&overlayId, nullptr}, {}, "commonTextOverlay.createOverlayText", {}},
    {"create overlay", 308, {0}, {}, {&overlayId, &overlay}, {}, "", {{"createOverlayText", {address(&overlay)}}},
     answering("createOverlayText", 12), [](const PI_DATA_CATCHALL&) { EXPECT_EQ(12, overlayId); }},
    {"background colour into a null output", 308, {5, -1}, {}, {&overlayId, nullptr}, {}, "",
     {{"getOverlayTextBackgroundColor", {"12", "null"}}}},
    {"range with a null result address", 436, {0, 0}, {}, {&begin, &end, &type, nullptr}, {},
     "commonRangeCalculateValue.rangeCalculateValue", {}},
    {"range", 436, {0, 1}, {}, {&begin, &end, &type, &value}, {}, "",
     {{"rangeCalculateValue", {"1", "2", "4", "1"}}}, answering("rangeCalculateValue", 3.5),
     [](const PI_DATA_CATCHALL&) { EXPECT_EQ(3.5, value); }},
    {"export open handler with two ints takes weight 5", 323, {5, -1}, {}, {nullptr}, {".x", "X files"}, "",
     {{"registerFileOpenAdvancedGui", {address(&plugin), "\".x\"", "\"X files\"", "null", "5"}}}},
    {"export open handler with three ints takes ints[2]", 323, {5, -1, 0}, {}, {nullptr}, {".x", "X files"}, "",
     {{"registerFileOpenAdvancedGui", {address(&plugin), "\".x\"", "\"X files\"", "null", "0"}}}},
    {"recording with four ints and one double", 323, {1, -1, 1, 0}, {30.0}, {}, {"rec"}, "",
     {{"startRecording", {"\"rec\"", "true", "false", "30", "false", "-1", "-1"}}}},
    {"recording organised by date only for 1", 323, {1, -1, 0, 0, 2}, {30.0, 5.0}, {}, {"rec"}, "",
     {{"startRecording", {"\"rec\"", "false", "false", "30", "false", "5", "-1"}}}},
    {"fox version result in ints[3]", 15, {0, 1, 6, -1}, {}, {}, {}, "",
     {{"registerFoxVersion", {address(&plugin), "1", "6"}}}, answering("registerFoxVersion", 8),
     [](const PI_DATA_CATCHALL& r) { EXPECT_EQ((std::vector<int32_t>{0, 1, 6, 8}), r.ints); }},
    {"fox version selector 3", 15, {3, 0}, {}, {}, {}, "commonRegisterFoxVersion.switch", {}},
    {"save hot keys needs one int", 319, {12}, {}, {}, {"keys"}, "", {{"saveHotKeyFile", {"\"keys\""}}}},
    {"action names", 319, {16}, {}, {&names}, {}, "", {{"getActionNames", {"&" + address(&names)}}}},
    {"action names into no list", 319, {16}, {}, {nullptr}, {}, "commonHotKeys.getActionNames", {}},
    {"hot keys selector 17", 319, {17, 0}, {}, {}, {"x"}, "commonHotKeys", {}},
    {"wait cursor selector 7", 318, {7}, {}, {}, {}, "", {}},
    {"server status selector 5", 309, {5}, {}, {&overlayId}, {}, "commonServerStatus", {}},
    {"network flag", 309, {4, 0}, {}, {}, {}, "", {}, nullptr,
     [](const PI_DATA_CATCHALL& r) { EXPECT_EQ((std::vector<int32_t>{4, 1}), r.ints); }},
    {"network flag without its slot", 309, {4}, {}, {&overlayId}, {}, "commonServerStatus.isNetworkEnabled", {}},
    {"server status with a null value", 309, {0}, {}, {nullptr}, {}, "commonServerStatus.setServerStatus", {}},
    {"create viewport short", 315, {50}, {0.0, 0.5, 0.0}, {}, {"view"}, "commonCreateViewPort", {}},
    {"toggle viewport", 320, {0, 1}, {}, {}, {"view"}, "", {{"toggleViewport", {"\"view\"", "true"}}}},
    {"notify", 325, {2, 3}, {}, {}, {"text", "channel"}, "", {{"notify", {"\"text\"", "3", "\"channel\""}}}},
    {"file dialog section completed", 163, {2}, {}, {}, {"Dir", "/out", "SETTINGS"}, "",
     {{"setStoredDirectory", {"\"Dir\"", "\"/out\"", "\"Unknown/SETTINGS\""}}}},
    {"file dialog selector 4", 163, {4, 0}, {}, {nullptr}, {"", "", "", "", "", ""}, "commonShowFileDialog", {}},
    {"load dialog short", 163, {0, 0}, {}, {nullptr}, {"", "", "", "", ""}, "showFileLoadDialog", {}},
  });
}

// The failure name shows how far the handler got. For code 165 a record without ints fails as
// "TabWidget", an unknown selector as "Tabs" and a short creation record as "TabWidget.create".
// Unknown selectors of codes 160 and 161 are not reported at all.
TEST_F(CatchAllHandlersTest, WidgetCalls)
{
  // Only the addresses of these two are compared, so plain chars are enough. The factory is passed
  // on by reference, which is why the row with a null factory must be refused first.
  static char widget, factory;
  // The appended list item shows a slot used twice: ints[0] goes in as -1, which asks for an
  // append, and comes back as the new item's answer, 4. The popup row skips its selector 2 and
  // passes on 10 and 20 as the place.
  run({
    {"icon by file needs two ints", 158, {2}, {}, {}, {"icon.png"}, "setObjectIcon", {}},
    {"icon selector 8", 158, {8, 0}, {}, {&widget, &widget}, {}, "setObjectIcon", {}},
    {"tab widget with two pointers", 165, {0}, {}, {nullptr, &widget}, {}, "TabWidget.create", {}},
    {"tab widget selector 12", 165, {12, 0}, {}, {&widget}, {}, "Tabs", {}},
    {"tab widget without ints", 165, {}, {}, {&widget}, {}, "TabWidget", {}},
    {"tab added through a null factory", 165, {7}, {}, {&widget, nullptr, nullptr}, {"Tab"}, "TabWidget.addTab", {}},
    {"tab added", 165, {7}, {}, {&widget, nullptr, &factory}, {"Tab"}, "",
     {{"tabWidgetAddTab", {address(&widget), "\"Tab\"", "&" + address(&factory)}}}},
    {"progress selector -1", 162, {-1, 0, 0}, {}, {&widget, nullptr}, {}, "PIProgressDialog", {}},
    {"dialog property selector 7", 161, {7, 0}, {}, {&widget}, {}, "", {}},
    {"close observer selector 2", 160, {2}, {}, {&widget, nullptr}, {}, "", {}},
    {"mouse selector 4", 155, {4}, {}, {}, {}, "mouseFunction", {}},
    {"window selector 6", 166, {6, 0, 0}, {}, {&widget}, {}, "PIWindowEx", {}},
    {"text field selector 1", 164, {1}, {}, {&widget}, {"x"}, "TextFieldEx", {}},
    {"popup at a place", 171, {2, 10, 20}, {}, {&widget}, {}, "", {{"popupExecute", {address(&widget), "10", "20"}}}},
    {"list item appended", 127, {-1}, {}, {&widget, nullptr}, {"Row"}, "",
     {{"appendListItem", {address(&widget), "\"Row\"", "null"}}}, answering("appendListItem", 4),
     [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(4, r.ints[0]); }},
    {"option menu text", 159, {1, 2}, {}, {&widget}, {}, "PIOptionMenu.getOptionText", {}},
  });
}

// Code 403 has no selector and goes by the number of doubles. Four of them mean a place, even when
// an entity pointer is present; two mean an entity at the time in doubles[1], here 7; one means an
// entity now, which is passed on as time -1. With one double and a null entity nothing can be
// asked, and the record is refused. In the answered row the result overwrites doubles[0].
TEST_F(CatchAllHandlersTest, ApplicationCalls)
{
  // Read through its pointer, so the operations log the id "12" and not an address.
  static uint64_t entity = 12;
  // There is no variable for longitude: the cursor row sends null in its place, and one missing
  // output is enough to refuse the record.
  static double lat = 0, alt = 0;
  static std::string text;
  static char gog;
  // Expected by reference in the log, next to the key, as the value to fall back on.
  static std::vector<std::string> defaults = {"a"};
  // Starts with two entries so that the expected {"new"} proves the answer replaces the list and
  // is not appended to it.
  static std::vector<std::string> list = {"old", "older"};
  static int32_t newId = 0;
  // The texture row shows an answer landing on an input: {1, 4, 5, 6} becomes {1, 0, 5, 6}, since
  // the result goes to ints[1], where 4 was sent. A caller that reuses the record has to fill that
  // slot again.
  static long texture = 0;
  // A missing result slot is handled per operation: tetherCamera and loadDataFile run and drop the
  // answer, but setSettingsValueInt refuses {3, 42}. The rule calls answer in ints[0], over the
  // selector. Missing flags have defaults: a save with six ints passes true last, and ints[6] of 2
  // makes it false. An overlay loaded with {0} is finalised, with {0, 0} it is not. The terrain
  // calls find the layer at different places: ints[3] for opacity, ints[1] for the name and
  // ints[2] for the active state, whose answer goes to ints[1].
  run({
    {"variance at a place even with a pointer", 403, {}, {0.5, 0.25, 10.0, 7.0}, {&entity}, {}, "",
     {{"getMagneticVariance", {"0.5", "0.25", "10", "7"}}}},
    {"variance of an entity at a time", 403, {}, {0.0, 7.0}, {&entity}, {}, "",
     {{"getMagneticVariance", {"12", "7"}}}},
    {"variance of an entity now", 403, {}, {0.0}, {&entity}, {}, "", {{"getMagneticVariance", {"12", "-1"}}},
     answering("getMagneticVariance", 0.125), [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(0.125, r.doubles[0]); }},
    {"variance without a place or entity", 403, {}, {0.0}, {nullptr}, {}, "orvaneMagneticVariance", {}},
    {"tether with only the selector writes nothing", 418, {10}, {}, {&entity}, {"Main"}, "",
     {{"tetherCamera", {"\"Main\"", "12"}}}, answering("tetherCamera", 5),
     [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(std::vector<int32_t>{10}, r.ints); }},
    {"tether to a null entity", 418, {10, 0}, {}, {nullptr}, {"Main"}, "orvaneScriptViews.tetherCamera", {}},
    {"field of view defaults", 418, {19, -1}, {30.0}, {}, {"Main"}, "",
     {{"setViewportFov", {"\"Main\"", "30", "false", "60"}}}},
    {"views selector 22", 418, {22}, {}, {}, {}, "orvaneScriptViews", {}},
    {"landmark selector 0", 425, {0, 0}, {}, {}, {}, "orvaneSimLandmark", {}},
    {"range configuration with one string", 442, {0, -1, 1}, {}, {}, {"cfg"}, "",
     {{"loadRangeConfiguration", {"\"cfg\"", "true", "\"\""}}}},
    {"range configuration selector 2", 442, {2}, {}, {}, {}, "", {}},
    {"bookmark without pointers stores no handle", 444, {0, -1}, {5.0}, {}, {"cat", "text"}, "",
     {{"addBookmarkEvent", {"5", "\"cat\"", "\"text\"", "null"}}}},
    {"preference into a null value", 280, {0, -1}, {}, {&entity, nullptr}, {"a.b"}, "getPreference", {}},
    {"preferences selector 7", 280, {7, 0}, {}, {}, {}, "orvanePreferences", {}},
    {"alpha volume switched on from ints[0]", 405, {1}, {}, {&entity}, {}, "", {{"setAlphaVolume", {"12", "true"}}}},
    {"alpha volume with only the entity", 404, {}, {}, {&entity}, {}, "orvaneGetAlphaVolume", {}},
    {"alias selector 2", 275, {2, 0, 0}, {}, {&entity}, {}, "orvaneAlias", {}},
    {"circle highlight answers in ints[4]", 422, {0, 1, 255, 0, -1}, {}, {&entity}, {}, "",
     {{"setCircleHighlight", {"12", "true", "255", "false"}}}, answering("setCircleHighlight", 3),
     [](const PI_DATA_CATCHALL& r) { EXPECT_EQ((std::vector<int32_t>{0, 1, 255, 0, 3}), r.ints); }},
    {"text settings of a null entity", 413, {0, 0}, {}, {nullptr, &text}, {}, "orvaneTextSettings.getTextSettings",
     {}},
    {"save with six ints keeps the last flag", 417, {1, 3, 1, 0, 1, -1}, {}, {}, {"f", "g"}, "",
     {{"saveDataFile", {"\"f\"", "\"g\"", "3", "1", "false", "true", "true"}}}},
    {"save with ints[6] 2 clears the last flag", 417, {1, 3, 1, 0, 1, -1, 2}, {}, {}, {"f", "g"}, "",
     {{"saveDataFile", {"\"f\"", "\"g\"", "3", "1", "false", "true", "false"}}}},
    {"export with ten ints", 417, {4, -1, 3, 1, 0, 1, 2, 1, 0, 1}, {1.0, 2.0, 3.0}, {}, {"out.asi"}, "",
     {{"exportAsi", {"\"out.asi\"", "1", "2", "3", "1", "false", "true", "3", "2", "true", "false", "true",
                     "true"}}}},
    {"load data with one int drops the result", 417, {0}, {}, {}, {"run.asi"}, "",
     {{"loadDataFile", {"\"run.asi\""}}}, answering("loadDataFile", 5),
     [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(std::vector<int32_t>{0}, r.ints); }},
    {"overlay loaded finalised with one int", 428, {0}, {}, {&entity, nullptr}, {"a.gog"}, "",
     {{"loadGOGFile", {"\"a.gog\"", "12", "true"}}}, answering("loadGOGFile", static_cast<void*>(&gog)),
     [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(&gog, r.pointers[1]); }},
    {"overlay loaded with ints (0, 0)", 428, {0, 0}, {}, {&entity, nullptr}, {"a.gog"}, "",
     {{"loadGOGFile", {"\"a.gog\"", "12", "false"}}}},
    {"overlay loaded for a null host", 428, {0}, {}, {nullptr, nullptr}, {"a.gog"}, "orvaneLoadGog.loadGOGFile", {}},
    {"overlay shown answers in ints[2]", 428, {2, 1, -1}, {}, {&gog}, {}, "", {{"showGOGFile", {address(&gog), "true"}}},
     answering("showGOGFile", 6), [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(6, r.ints[2]); }},
    {"rule removed answers in ints[0]", 431, {1, 7}, {}, {}, {}, "", {{"removePrefRule", {"7"}}},
     answering("removePrefRule", 0), [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(0, r.ints[0]); }},
    {"rules applied keep the selector", 431, {2}, {}, {}, {}, "", {{"forceApplyAllPrefRules", {}}},
     nullptr, [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(2, r.ints[0]); }},
    // The host loads a rule file without an id list and refuses a screen-text file without one itself.
    {"rules loaded without an id list", 431, {0}, {}, {nullptr}, {"r.rul"}, "",
     {{"loadPrefRuleFile", {"\"r.rul\"", "null"}}}, answering("loadPrefRuleFile", 0),
     [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(0, r.ints[0]); }},
    {"screen texts loaded without an id list", 432, {0}, {}, {nullptr}, {"t.sst"}, "",
     {{"loadScreenTextFile", {"\"t.sst\"", "null"}}}, answering("loadScreenTextFile", 1),
     [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(1, r.ints[0]); }},
    {"DISCN selector 1", 434, {1}, {}, {}, {}, "orvaneLoadDiscn", {}},
    {"file information selector 13", 439, {13}, {}, {}, {}, "orvaneFileInfo", {}},
    {"opacity takes the layer from ints[3]", 430, {14, 1, 9, 3}, {0.5}, {}, {}, "",
     {{"setTextureLayerOpacity", {"3", "0.5"}}}},
    {"layer name from ints[1]", 430, {34, 5}, {}, {}, {""}, "", {{"getLayerName", {"5"}}},
     answering("getLayerName", std::string("Base")), [](const PI_DATA_CATCHALL& r) { EXPECT_EQ("Base", r.strings[0]); }},
    {"layer active from ints[2]", 430, {35, 0, 5}, {}, {}, {}, "", {{"getTextureLayerActive", {"5"}}},
     answering("getTextureLayerActive", true), [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(1, r.ints[1]); }},
    {"terrain selector 21", 430, {21, 0}, {}, {nullptr}, {""}, "orvaneTerrain", {}},
    {"layer file name failure", 430, {38}, {}, {}, {""}, "orvaneTerrain.getTextureLayerFilename", {}},
    {"sphere into a null id", 430, {2, 0}, {}, {nullptr}, {"Sky"}, "orvaneTerrain.createSphere", {}},
    {"sphere", 430, {2, 0}, {}, {&newId}, {"Sky"}, "", {{"createSphere", {"\"Sky\"", address(&newId)}}}},
    {"texture file overwrites its input", 435, {1, 4, 5, 6}, {}, {&texture}, {"t.png"}, "",
     {{"addTextureFile", {"\"t.png\"", "4", "5", "6", address(&texture)}}}, answering("addTextureFile", 0),
     [](const PI_DATA_CATCHALL& r) { EXPECT_EQ((std::vector<int32_t>{1, 0, 5, 6}), r.ints); }},
    {"texture file short", 435, {1, 4, 5}, {}, {&texture}, {"t.png"}, "orvaneTexture.addTextureFile", {}},
    {"boolean uniform needs a value", 448, {1, 0, 2}, {}, {&entity}, {"u"}, "orvaneShader.setShaderValueB", {}},
    {"probability of detection from floats", 433, {6}, {0.0, 1.5, 2.5, 3.5}, {&entity}, {}, "",
     {{"rfpropGetPOD", {"12", "1.5", "2.5", "3.5"}}}, answering("rfpropGetPOD", 0.75),
     [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(0.75, r.doubles[0]); }},
    {"RF selector 5", 433, {5}, {}, {&entity}, {}, "orvaneRfProp", {}},
    {"int setting without a result slot", 423, {3, 42}, {}, {}, {"k"}, "orvaneSimOption.setSettingsValueInt", {}},
    {"int setting answers in ints[2]", 423, {3, 42, 0}, {}, {}, {"k"}, "", {{"setSettingsValueInt", {"\"k\"", "42"}}},
     answering("setSettingsValueInt", 1), [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(1, r.ints[2]); }},
    {"string list replaces the result", 423, {14}, {}, {&defaults, &list}, {"k"}, "",
     {{"getSettingsValueStringVec", {"\"k\"", "&" + address(&defaults)}}},
     answering("getSettingsValueStringVec", std::vector<std::string>{"new"}),
     [](const PI_DATA_CATCHALL&) { EXPECT_EQ(std::vector<std::string>{"new"}, list); }},
    {"cursor position into null outputs", 424, {0, -1, 1}, {}, {&lat, nullptr, &alt}, {},
     "orvaneCursorLla.getMouseCursorLLA_1", {}},
    {"hooks into no list", 445, {0}, {}, {nullptr}, {}, "orvaneHook.getEntityHooks", {}},
    {"hook state of a null entity", 445, {2, -1}, {}, {nullptr}, {}, "orvaneHook.isEntityHooked", {}},
    {"context sub-menu short", 440, {4, 0}, {}, {nullptr}, {"Sub"}, "orvaneContextMenu.addContextMenuSubMenu", {}},
    {"track style of a null entity", 441, {0, 1, -1}, {}, {nullptr}, {}, "orvaneTrackStyle.setPlatformTrackDrawMode",
     {}},
    {"replay selector 1", 447, {1}, {}, {}, {}, "orvaneReplay", {}},
  });
}

// A failure name need not follow its neighbours: the row for code 508 expects "lntGog.isGOGShown"
// exactly as written. Plug-in authors see these names, so changing one breaks its row here.
TEST_F(CatchAllHandlersTest, PlottingCalls)
{
  // The object's 17 and the column's 2 are read through their pointers and logged as numbers,
  // while the output variable is logged by its address.
  static uint64_t object = 17;
  static int32_t column = 2;
  static double out = 5.0;
  static char gates;
  static std::vector<int> plots;
  // The script needs a selector and ten flags, eleven ints in all, so ten are refused; its
  // alternating 1 and 0 would show two neighbouring flags that changed places. The gate row sends
  // {13, 1, 6} and expects method 6, so ints[1] must not be taken for it. The plot list answers 3,
  // yet ints stays {4}: that count is not written back. Python code with a null pointer is
  // accepted but reaches no operation.
  run({
    {"data selector 14", 502, {14}, {}, {}, {}, "lntPlotData", {}},
    {"data selector -1", 502, {-1}, {}, {}, {}, "lntPlotData", {}},
    {"column of a null object", 502, {1, 0}, {}, {nullptr, &column}, {"c"}, "lntPlotData.createColumn", {}},
    {"column value", 502, {4, 1, 20}, {3.0, 0.0}, {&object, &column, &out}, {}, "",
     {{"getDataFromColumn", {"17", "2", "3", "1", "20", address(&out)}}}},
    {"gate takes the method from ints[2]", 503, {13, 1, 6}, {12.5}, {&object, &column, &gates, &out}, {}, "",
     {{"get3DArrayGate", {"17", "2", "12.5", "6", address(&gates), address(&out)}}}},
    {"plot list leaves ints alone", 507, {4}, {}, {&plots}, {}, "", {{"retrievePlotList", {address(&plots)}}},
     answering("retrievePlotList", 3), [](const PI_DATA_CATCHALL& r) { EXPECT_EQ(std::vector<int32_t>{4}, r.ints); }},
    {"pair with two pointers", 509, {0, 1}, {}, {nullptr, nullptr}, {}, "lntPlotPair.createPlotPair1", {}},
    {"pair with three strings", 509, {5, 1}, {}, {nullptr}, {"a", "b", "c"}, "lntPlotPair.createPlotPair2", {}},
    {"script with ten ints", 504, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {}, {}, {"s.pml"}, "lntPml.savePMLScript", {}},
    {"script", 504, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, {}, {}, {"s.pml"}, "",
     {{"savePMLScript", {"\"s.pml\"", "true", "false", "true", "false", "true", "false", "true", "false", "true",
                         "false"}}}},
    {"python", 514, {0, 0}, {}, {nullptr}, {"print()"}, "", {}},
    {"python without a pointer", 514, {0, 0}, {}, {}, {"print()"}, "lntPython.runPythonCode", {}},
    {"geographic circle short", 512, {1, 1, 2}, {0, 0, 0, 0, 0, 0}, {nullptr}, {}, "lntGraphics.createGeoCircle", {}},
    {"graphics selector 4", 512, {4}, {}, {}, {}, "lntGraphics", {}},
    {"gog names its failures without the prefix", 508, {3}, {}, {nullptr}, {}, "lntGog.isGOGShown", {}},
  });
}

// The values of a uniform are of variable number and close their list: booleans follow the first
// three ints, floats are the doubles. The test stores the vectors it receives and compares them
// directly.
TEST_F(CatchAllHandlersTest, UniformValuesAreTheRecordsTail)
{
  // Overrides just the two setters under test and inherits the other operations from the recording
  // class.
  struct Uniforms : PIServerTest::RecordingPiOrvane
  {
    using RecordingPiOrvane::RecordingPiOrvane;
    int setShaderValueB(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<bool> const& v) override
    {
      bools = v;
      return 0;
    }
    int setShaderValueF(PIORVANE::ShaderContext, unsigned long, std::string const&, std::vector<float> const& v) override
    {
      floats = v;
      return 0;
    }
    std::vector<bool> bools;
    std::vector<float> floats;
  };
  // The test keeps its own share, so it can still read the stored vectors after the context has
  // taken the object.
  auto uniforms = std::make_shared<Uniforms>(api.log);
  // Replaces the sub-API after the dispatcher was built. That works because the dispatcher was
  // given the context and not the sub-API.
  api.setPiOrvane(uniforms);
  uint64_t entity = 12;
  bool handled = false;
  PI_DATA_CATCHALL booleans;
  // Selector 1, two more leading ints, then the values 0 and 7. Without the last two the record
  // would be refused, as the row "boolean uniform needs a value" shows.
  booleans.ints = {1, 0, 2, 0, 7};
  booleans.pointers = {&entity};
  booleans.strings = {"u"};
  dispatcher.execute(&plugin, PIServerFunctions_t(448), &booleans, &handled);
  // 0 becomes false and 7 becomes true, so a value other than 1 counts as set.
  EXPECT_EQ((std::vector<bool>{false, true}), uniforms->bools);
  PI_DATA_CATCHALL floats;
  // No ints follow the first three here, as the float values come from doubles, starting at
  // doubles[0].
  floats.ints = {3, 0, 2};
  floats.doubles = {0.5, 1.5};
  floats.pointers = {&entity};
  floats.strings = {"u"};
  dispatcher.execute(&plugin, PIServerFunctions_t(448), &floats, &handled);
  // 0.5 and 1.5 are exact in both double and float, so the narrowing loses nothing and plain
  // equality holds.
  EXPECT_EQ((std::vector<float>{0.5f, 1.5f}), uniforms->floats);
}

// In this host the plotting program's calls answer the Null object's defaults through the records.
TEST(PlottingDefaultsTest, RecordsCarryTheNullDefaults)
{
  // Nothing is installed, so the calls below end in the Null objects made by the constructor. The
  // null server is allowed and plays no part in them.
  PIServer::PluginApiContext api(nullptr);
  PIServer::Demarshall dispatcher(&api);
  PluginClientData plugin{"radar.so"};
  bool handled = false;
  uint64_t object = 1;
  int32_t column = 0;
  // Starts at a value the Null object does not answer, so a write through the pointer would show.
  double out = 5.0;
  PI_DATA_CATCHALL value;
  value.ints = {4, 0, 0};
  value.doubles = {3.0, 0.0};
  value.pointers = {&object, &column, &out};
  dispatcher.execute(&plugin, PIServerFunctions_t(502), &value, &handled);
  // doubles[0] carries the input 3.0, so the answer goes into the second slot, which was sent as
  // 0.0.
  EXPECT_EQ(-999999999.0, value.doubles[1]);
  // The default comes back through the record alone; the variable behind the pointer keeps its
  // 5.0.
  EXPECT_EQ(5.0, out);

  PI_DATA_CATCHALL width;
  width.ints = {15, 1, 2};
  width.doubles = {0.0};
  dispatcher.execute(&plugin, PIServerFunctions_t(507), &width, &handled);
  // This answer goes to doubles[0], the only double sent, and replaces its 0.0.
  EXPECT_EQ(100.0, width.doubles[0]);

  PI_DATA_CATCHALL plot;
  plot.ints = {2, 1, 0};
  plot.strings = {"Range"};
  dispatcher.execute(&plugin, PIServerFunctions_t(507), &plot, &handled);
  // ints[2] was sent as 0, so -1 proves that the Null object's answer was written and not just
  // left over.
  EXPECT_EQ(-1, plot.ints[2]);
}

}
