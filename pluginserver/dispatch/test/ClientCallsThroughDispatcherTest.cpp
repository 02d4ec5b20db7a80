// The client library's calls, made by a plug-in bound to the function map of a
// plug-in server that hands them to the dispatcher, reach the sub-APIs with
// the right operation and arguments, and the answers come back to the caller:
// both halves of the protocol agree on every record they share.

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PICanvas.h"
#include "pluginapi/PILintraArrays.h"
#include "pluginapi/PILintraDataObjects.h"
#include "pluginapi/PILintraGOG.h"
#include "pluginapi/PILintraGraphics.h"
#include "pluginapi/PILintraOptions.h"
#include "pluginapi/PILintraPlotPairs.h"
#include "pluginapi/PILintraPlots.h"
#include "pluginapi/PILintraScripts.h"
#include "pluginapi/PILintraTabs.h"
#include "pluginapi/PILintraTrackStatus.h"
#include "pluginapi/PIList.h"
#include "pluginapi/PIOptionMenu.h"
#include "pluginapi/PIProgressDialog.h"
#include "pluginapi/PITabWidget.h"
#include "pluginapi/ZADezuriActions.h"
#include "pluginapi/ZADezuriCursors.h"
#include "pluginapi/ZADezuriServerStatus.h"
#include "pluginapi/PIORVANEAntenna.h"
#include "pluginapi/PIORVANEBookmark.h"
#include "pluginapi/PIORVANEContextMenu.h"
#include "pluginapi/PIORVANEEntityCalculation.h"
#include "pluginapi/PIORVANEEntityDisplay.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/PIORVANEGOG.h"
#include "pluginapi/PIORVANEHook.h"
#include "pluginapi/PIORVANEHudWindow.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIORVANERFProp.h"
#include "pluginapi/PIORVANESceneOptions.h"
#include "pluginapi/PIORVANESceneQuery.h"
#include "pluginapi/PIORVANEShader.h"
#include "pluginapi/PIORVANEShapes.h"
#include "pluginapi/PIORVANETerrain.h"
#include "pluginapi/PIORVANETexture.h"
#include "pluginapi/PIORVANEReplay.h"
#include "pluginapi/PIORVANEView.h"
#include "pluginapi/PIRegistry.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriFileDialogs.h"
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/ZADezuriOverlayText.h"
#include "pluginapi/ZADezuriSettings.h"
#include "pluginserver/dispatch/test/Describe.h"
#include "pluginserver/dispatch/test/DispatchingPluginServer.h"
#include "pluginserver/dispatch/test/RecordingApiContext.h"
#include "pluginserver/server/PluginClientData.h"
#include "pluginserver/server/test/ServerTestSupport.h"
#include "testing/NotifyCapture.h"

using PIServerTest::address;
using PIServerTest::answering;
using PIServerTest::describe;
using PIServerTest::OperationLog;
using PIServerTest::RecordedOperation;

namespace
{

/// One client call: what it sends, the operation it must reach and what comes back.
struct CrossCase
{
  // The family and the call name serve only the failure trace that run builds from them; neither
  // takes part in a comparison. Being plain pointers, they must outlive the row, which the string
  // literals used throughout do.
  const char* family;
  const char* call;
  // May be null for a call that needs no scripted answer; run tests for that before using it. An
  // answer is filed under the name of the server-side operation, which need not be the client's
  // name: the showFileLoadDialog row scripts showLoadDialog.
  std::function<void(OperationLog&)> script; ///< the sub-API's answers
  std::function<std::string()> make;         ///< makes the call; its result as text
  // Called by run after the call has been made, and compared with the whole log. An operation too
  // many, one missing or one out of order therefore fails the row just as a wrong argument does.
  std::function<std::vector<RecordedOperation>()> expected;
  // The text that make must return, in the notation of describe: a string keeps its quotes
  // ("\"ORVANE\""), a number or a flag has none ("2.5", "true"). It is empty for a call made
  // through effect.
  std::string result;
};

// Holds one plug-in served by one recording context. Members are built in the order they are
// declared, and that order matters: the capture comes first, so it already exists while the others
// are set up, and the server stands before the context that receives its address. GoogleTest
// builds a new fixture for each test, but the static locals inside the tests stay the same objects
// for the life of the process.
class ClientCallsThroughDispatcherTest : public ::testing::Test
{
protected:
  ClientCallsThroughDispatcherTest()
  {
    // This name turns up in the expected arguments: a settings key "SETTINGS" arrives as
    // "Example/SETTINGS" and a registry key "Tracks/count" as "Example/Tracks/count". Changing it
    // here means changing those rows too.
    plugin.metaData().name = "Example";
    // Has to come before the first client call. The client functions are free functions that are
    // given neither the server nor the plug-in, yet rows such as registerHudWindow expect the
    // address of this plug-in among the arguments, so the binding has to be in place by then.
    server.serve(api, plugin);
  }

  // Plays the rows one after the other against the same plug-in and server. For each row the log
  // is emptied, the answers are scripted, the call is made, and then the returned text and the
  // recorded operations are compared. Both comparisons are EXPECTs, so a failing row does not stop
  // the later ones.
  void run(const std::vector<CrossCase>& cases)
  {
    for (const CrossCase& c : cases)
    {
      // Names the row in the output of a failure, for example "common: getViewport". Without it
      // the checks of all rows would report the same two source lines and nothing would tell them
      // apart.
      SCOPED_TRACE(std::string(c.family) + ": " + c.call);
      // The operations are compared as a complete list, so what the previous row, or the set-up of
      // the test, has recorded must be gone first. It has to happen before the script runs, since
      // the script writes to the same log.
      api.log.clear();
      if (c.script)
        c.script(api.log);
      // This is where the client call is made, as a side effect of evaluating make. The comparison
      // of operations below depends on it, so the two checks can't change places.
      EXPECT_EQ(c.result, c.make());
      EXPECT_EQ(c.expected(), api.log.operations());
    }
    // Looked at once, after the last row and outside the trace, so a report that appears here is
    // not tied to a row by name. It covers what was captured since the fixture was built,
    // including the widget set-up that some tests do before run. A test that expects a report
    // therefore can't go through run.
    EXPECT_EQ("", capture.text()) << "no record was refused";
  }

  // The plug-in as a recorded argument. Operations that need to know who is calling show this
  // address although the client call names no plug-in. Rows using it in a lambda must capture
  // this.
  std::string self() const { return address(&plugin); }

  // Declared first and so destroyed last: it is there before the server and the context are built
  // and still there while they are torn down.
  kelTest::NotifyCapture capture;
  PIServerTest::ScratchHome home;
  PIServerTest::DispatchingPluginServer server;
  // Takes the address of the server, so it has to stay below it in the class. Its log is both
  // where a row scripts the answers and where the operations are read back.
  PIServerTest::RecordingApiContext api{&server};
  PluginClientData plugin{"example.so"};
};

/// A call made for its effect: shown as the empty text.
template <typename Call>
std::function<std::string()> effect(Call call)
{
  // The callable is copied into the returned function, so a temporary lambda may be passed.
  // Whatever that lambda itself captures by reference must still live when run makes the call. The
  // empty string gives such calls the same signature as those with a result and is what the row's
  // result is compared with.
  return [call] {
    call();
    return std::string();
  };
}

/// A call's result, shown the way the recording shows arguments.
template <typename Call>
std::function<std::string()> result(Call call)
{
  // Using describe on the result means that a returned value and a recorded argument have one
  // notation: a double 2.5 becomes 2.5, a bool becomes true, a string gets quotes and a pointer is
  // shown as its address. The call must return something; for a void function use effect.
  return [call] { return describe(call()); };
}

// Covers calls with plain values, with a pointer and with the plug-in's settings key. An
// enumerator arrives as its number, so NOTIFY_WARN is expected as "3", and a whole double loses
// its fraction, so 0.0 is expected as "0".
TEST_F(ClientCallsThroughDispatcherTest, CommonCalls)
{
  // Static so that the lambdas below can name it without capturing it. The object is never read by
  // this test; the row checks that the very same address reaches the operation, which shows that
  // the pointer crosses the protocol unchanged.
  static ZADezuri::PIOverlayText text;
  run({
    {"common", "getApplicationName", [](OperationLog& log) { log.answer<std::string>("getApplicationName", "ORVANE"); },
     result([] { return ZADezuri::getApplicationName(); }),
     [] { return std::vector<RecordedOperation>{{"getApplicationName", {}}}; }, "\"ORVANE\""},
    {"common", "getApplicationVersion", [](OperationLog& log) { log.answer<double>("getApplicationVersion", 2.5); },
     result([] { return ZADezuri::getApplicationVersion(); }),
     [] { return std::vector<RecordedOperation>{{"getApplicationVersion", {}}}; }, "2.5"},
    {"common", "createViewport", nullptr, effect([] { ZADezuri::createViewport(25, "Inset", 0.5, 0.25, 0.0, 0.75); }),
     [] {
       // The numbers of this call all differ (25, 0.5, 0.25, 0, 0.75), so two exchanged arguments
       // would show up as a different list.
       return std::vector<RecordedOperation>{
         {"createViewport", {"25", "\"Inset\"", "0.5", "0.25", "0", "0.75"}}};
     },
     ""},
    {"common", "getViewport", [](OperationLog& log) { log.answer<std::string>("getViewport", "Second view"); },
     result([] { return ZADezuri::getViewport(2); }),
     [] { return std::vector<RecordedOperation>{{"getViewport", {"2"}}}; }, "\"Second view\""},
    {"common", "createOverlayText", [](OperationLog& log) { log.answer<int>("createOverlayText", 42); },
     result([] { return ZADezuri::createOverlayText(&text); }),
     [] { return std::vector<RecordedOperation>{{"createOverlayText", {address(&text)}}}; }, "42"},
    {"common", "notify", nullptr, effect([] { ZADezuri::notify("Track lost", ZADezuri::NOTIFY_WARN, "Radar"); }),
     [] { return std::vector<RecordedOperation>{{"notify", {"\"Track lost\"", "3", "\"Radar\""}}}; }, ""},
    {"common", "showFileLoadDialog",
     [](OperationLog& log) { log.answer<std::string>("showLoadDialog", "/data/run.asi"); },
     result([] { return ZADezuri::showFileLoadDialog("Open", "Scenario", "*.asi", "SETTINGS", true, nullptr, "/data"); }),
     [] {
       // Two things change on the way. The operation is called showLoadDialog, not
       // showFileLoadDialog, and the settings key "SETTINGS" arrives behind the plug-in's name as
       // "Example/SETTINGS". The other arguments keep their order and value, the null pointer
       // being shown as null.
       return std::vector<RecordedOperation>{{"showLoadDialog",
                                              {"\"Open\"", "\"Scenario\"", "\"*.asi\"", "\"Example/SETTINGS\"", "true",
                                               "null", "\"/data\""}}};
     },
     "\"/data/run.asi\""},
  });
}

// Shows the two forms of a key. A relative one is placed under the plug-in's name: "Tracks/count"
// arrives as "Example/Tracks/count". One that starts with a slash is taken from the root and loses
// the slash: "/Shared/colour" arrives as "Shared/colour" and gets no prefix.
TEST_F(ClientCallsThroughDispatcherTest, RegistryCalls)
{
  run({
    {"common", "PIRegistry::getValue", [](OperationLog& log) { log.answer<std::string>("getRegistryValue", "7"); },
     result([] { return PIGUI::PIRegistry::getValue("Tracks/count"); }),
     [this] { return std::vector<RecordedOperation>{{"getRegistryValue", {self(), "\"Example/Tracks/count\""}}}; },
     "\"7\""},
    {"common", "PIRegistry::setValue", nullptr, effect([] { PIGUI::PIRegistry::setValue("/Shared/colour", "red"); }),
     [this] {
       // The plug-in comes first although the client call passes just a key and a value. The key
       // has no "Example/" in front because it was given with a leading slash.
       return std::vector<RecordedOperation>{{"setRegistryValue", {self(), "\"Shared/colour\"", "\"red\""}}};
     },
     ""},
  });
}

// Follows one list widget from its constructor to its item calls. The constructor is checked by
// hand, because it records two operations and one of them has an argument that can't be predicted;
// the item calls then go through run.
TEST_F(ClientCallsThroughDispatcherTest, WidgetCalls)
{
  // Single characters serve as handles here because nothing looks behind them: only their
  // addresses are passed along and compared. Being separate objects, they have different
  // addresses, so a handle mistaken for the row data would be noticed.
  static char parentHandle;
  static char listHandle;
  static char rowData;
  PIGUI::PIVerticalFrame parent;
  // The frame is given its handle directly instead of being made through the dispatcher, so it
  // leaves nothing in the log and the list's own operations start at index 0.
  parent.setObject(&parentHandle);
  // The handle is the address of a char and not a widget, so the frame must not regard it as its
  // own to dispose of.
  parent.setOwnsObject(false);
  // Has to be scripted before the list is constructed, because the constructor itself makes the
  // addList call and keeps the handle that comes back.
  api.log.answer<void*>("addList", &listHandle);
  auto list = std::make_unique<PIGUI::PIList>(&parent, "Name\tTime", 80);
  // An ASSERT, since the lines below index the log: with fewer than two entries they would read
  // past its end. The two are the creation and the mapping of the handle to the client object.
  ASSERT_EQ(2u, api.log.operations().size());
  // Refers to an entry inside the log, so it may be used only up to the call of run, which clears
  // the log.
  const RecordedOperation& added = api.log.operations()[0];
  EXPECT_EQ("addList", added.name);
  ASSERT_EQ(4u, added.arguments.size()); // the last one is the record's own layout block
  // Compares the first three of the four arguments: parent handle, column text and the number 80.
  // The ASSERT on the size above makes taking begin() + 3 valid.
  EXPECT_EQ((std::vector<std::string>{address(&parentHandle), "\"Name\tTime\"", "80"}),
            std::vector<std::string>(added.arguments.begin(), added.arguments.begin() + 3));
  // The second operation ties the handle that addList answered to the client's own object. It can
  // only come after the creation, as the handle isn't known earlier, hence the fixed index 1.
  EXPECT_EQ((RecordedOperation{"mapObjectToClass", {address(&listHandle), address(list.get())}}),
            api.log.operations()[1]);
  // Closes the circle: the scripted handle has travelled back through the protocol and been stored
  // in the client object. The rows below rely on it, because they expect this handle as the first
  // argument.
  EXPECT_EQ(&listHandle, list->getObject());

  // The lambdas that make the calls capture the list by reference, which is fine because run has
  // finished with them before it returns. The item numbers are free choices of the script:
  // appendItem returns 3 because the row answers 3, not because the list holds that many items.
  run({
    {"widget", "PIList::appendItem", [](OperationLog& log) { log.answer<int>("appendListItem", 3); },
     result([&] { return list->appendItem("Row", &rowData); }),
     [] {
       return std::vector<RecordedOperation>{{"appendListItem", {address(&listHandle), "\"Row\"", address(&rowData)}}};
     },
     "3"},
    {"widget", "PIList::getItemText", [](OperationLog& log) { log.answer<std::string>("getListItemText", "Row"); },
     result([&] { return list->getItemText(3); }),
     [] { return std::vector<RecordedOperation>{{"getListItemText", {address(&listHandle), "3"}}}; }, "\"Row\""},
    {"widget", "PIList::getSelectedItem", [](OperationLog& log) { log.answer<int>("selectedListItem", 2); },
     result([&] { return list->getSelectedItem(1); }),
     [] { return std::vector<RecordedOperation>{{"selectedListItem", {address(&listHandle), "1"}}}; }, "2"},
  });
  // Unlike the frame, the list got its handle from its own constructor and has not been told so
  // far that the handle isn't its to dispose of. This must happen before the unique_ptr deletes
  // the list at the end of the test.
  list->setOwnsObject(false);
}

/// A row of a call that reaches one operation, in the family given.
template <typename Call>
CrossCase reaches(const char* family, const char* call, Call make, const char* operation,
                  std::vector<std::string> arguments, std::function<void(OperationLog&)> script = nullptr,
                  std::string result = "")
{
  // The expected list is built inside a lambda that copies the arguments, so the row doesn't
  // depend on this function's parameters after it returns. The operation is copied as a pointer,
  // so pass a literal. In here the name result means the text parameter and hides the helper
  // function of that name. The callable given as make must already return a string, which is why
  // callers wrap it in result or end their lambda with an empty string.
  return {family, call, script, make, [=] { return std::vector<RecordedOperation>{{operation, arguments}}; },
          result};
}

// Covers a plain frame, an option menu, a tab widget and a progress dialog. The first two are
// handed their handles directly; the other two are created through the dispatcher. All four
// handles differ, so a call that used the wrong widget would show the wrong address.
TEST_F(ClientCallsThroughDispatcherTest, EveryWidgetKind)
{
  static char frameHandle, tabsHandle, progressHandle, menuHandle;
  PIGUI::PIVerticalFrame frame;
  frame.setObject(&frameHandle);
  frame.setOwnsObject(false);
  // The menu is constructed without a parent, all its arguments being zero, and gets its handle on
  // the next line. This keeps its creation out of what the test checks; only the calls on its
  // options matter here.
  PIGUI::PIOptionMenu menu(0, 0, 0, 0, 0, 0, 0);
  menu.setObject(&menuHandle);
  menu.setOwnsObject(false);

  // Widgets made through the dispatcher: the handle comes back and the proxy is mapped to it.
  api.log.answer<void*>("addTabWidget", &tabsHandle);
  // The constructor makes the addTabWidget call, so its answer is scripted just above. Here only
  // the returned handle is checked; what was recorded is left in the log, which the progress
  // dialog then adds to.
  PIGUI::PITabWidget tabs(&frame);
  EXPECT_EQ(&tabsHandle, tabs.getObject());
  // The tab handle is only the address of a char, and the client object is destroyed at the end of
  // the test, so ownership is given up as soon as the handle has been checked.
  tabs.setOwnsObject(false);
  api.log.answer<void*>("createProgressDialog", &progressHandle);
  PIGUI::PIProgressDialog progress(&frame, "Loading", "Files", true, 10);
  EXPECT_EQ(&progressHandle, progress.getObject());
  // The log still holds what the tab widget recorded, so the dialog's two operations are looked up
  // from the end, as the last but one and the last. That way the check doesn't depend on how many
  // operations the tab widget needed.
  const std::vector<RecordedOperation>& made = api.log.operations();
  // Guards the subtraction below: the size is unsigned, so with fewer than two entries size() - 2
  // would wrap round to a huge index.
  ASSERT_LE(2u, made.size());
  // The plug-in stands in front of the parent handle although the constructor isn't given it; the
  // remaining arguments follow in the order of the constructor.
  EXPECT_EQ((RecordedOperation{"createProgressDialog", {self(), address(&frameHandle), "\"Loading\"", "\"Files\"",
                                                        "true", "10"}}),
            made[made.size() - 2]);
  EXPECT_EQ((RecordedOperation{"mapObjectToClass", {address(&progressHandle), address(&progress)}}), made.back());

  // The four handles as text, worked out once because nearly all rows below start their argument
  // list with one of them. The rows copy these strings.
  const std::string f = address(&frameHandle);
  const std::string t = address(&tabsHandle);
  const std::string p = address(&progressHandle);
  const std::string m = address(&menuHandle);
  // Several client methods share one operation and differ in what they send. The three setValue
  // overloads all reach setPiObjectValue, with "abc", 5 or 2.5 as the value, so the type chosen by
  // the overload has to survive the crossing. Likewise uncheck has no operation of its own and is
  // checkPiObject with false, while hide and enable send true.
  run({
    reaches("widget", "hide", [&] { frame.hide(); return std::string(); }, "hidePiObject", {f, "true"}),
    reaches("widget", "enable", [&] { frame.enable(); return std::string(); }, "enablePiObject", {f, "true"}),
    reaches("widget", "uncheck", [&] { frame.uncheck(); return std::string(); }, "checkPiObject", {f, "false"}),
    reaches("widget", "hasFocus", result([&] { return frame.hasFocus(); }), "hasFocus", {f},
            answering("hasFocus", true), "true"),
    reaches("widget", "setFocus", [&] { frame.setFocus(); return std::string(); }, "setFocus", {f}),
    reaches("widget", "shown", result([&] { return frame.shown(); }), "isShown", {f}, answering("isShown", true),
            "true"),
    reaches("widget", "setValue text", [&] { frame.setValue(std::string("abc")); return std::string(); },
            "setPiObjectValue", {f, "\"abc\""}),
    reaches("widget", "setValue int", [&] { frame.setValue(5); return std::string(); }, "setPiObjectValue",
            {f, "5"}),
    reaches("widget", "setValue double", [&] { frame.setValue(2.5); return std::string(); }, "setPiObjectValue",
            {f, "2.5"}),
    reaches("widget", "getValueText", result([&] { return frame.getValueText(); }), "piObjectValueText", {f},
            answering("piObjectValueText", std::string("xyz")), "\"xyz\""),
    reaches("widget", "getValueInt", result([&] { return frame.getValueInt(); }), "piObjectValueInt", {f},
            answering("piObjectValueInt", 7), "7"),
    reaches("widget", "getValueDouble", result([&] { return frame.getValueDouble(); }), "piObjectValueDouble", {f},
            answering("piObjectValueDouble", 1.25), "1.25"),
    reaches("widget", "setMinimumSize", [&] { frame.setMinimumSize(10, 20); return std::string(); },
            "setWindowMinimumSize", {f, "10", "20"}),
    reaches("widget", "setStyleSheet", [&] { frame.setStyleSheet("color: red"); return std::string(); },
            "setStyleSheet", {f, "\"color: red\""}),
    reaches("widget", "getStyleSheet", result([&] { return frame.getStyleSheet(); }), "getStyleSheet", {f},
            answering("getStyleSheet", std::string("color: blue")), "\"color: blue\""),
    reaches("widget", "beginCursorOverride", [&] { frame.beginCursorOverride(ZADezuri::PICursorShape_t(3)); return std::string(); },
            "beginCursorOverride", {f, "3"}),
    reaches("widget", "endCursorOverride", [&] { frame.endCursorOverride(); return std::string(); },
            "endCursorOverride", {f}),
    reaches("widget", "appendOption", result([&] { return menu.appendOption("First"); }), "appendOptionMenuItem",
            {m, "\"First\""}, answering("appendOptionMenuItem", 2), "2"),
    reaches("widget", "getNumOptions", result([&] { return menu.getNumOptions(); }), "getOptionMenuNumItems", {m},
            answering("getOptionMenuNumItems", 3), "3"),
    reaches("widget", "getOptionText", result([&] { return menu.getOptionText(1); }), "getOptionMenuItemText",
            {m, "1"}, answering("getOptionMenuItemText", std::string("Second")), "\"Second\""),
    reaches("widget", "setOptionText", result([&] { return menu.setOptionText(1, "Other"); }),
            "setOptionMenuItemText", {m, "1", "\"Other\""}, answering("setOptionMenuItemText", 4), "4"),
    reaches("widget", "removeOption", result([&] { return menu.removeOption(1); }), "removeOptionMenuItem", {m, "1"},
            answering("removeOptionMenuItem", 5), "5"),
    reaches("widget", "numTabs", result([&] { return tabs.numTabs(); }), "tabWidgetNumTabs", {t},
            answering("tabWidgetNumTabs", 4), "4"),
    reaches("widget", "current", result([&] { return tabs.current(); }), "tabWidgetCurrent", {t},
            answering("tabWidgetCurrent", 1), "1"),
    reaches("widget", "setCurrent", [&] { tabs.setCurrent(2); return std::string(); }, "tabWidgetSetCurrent",
            {t, "2"}),
    reaches("widget", "tabText", result([&] { return tabs.tabText(1); }), "tabWidgetGetText", {t, "1"},
            answering("tabWidgetGetText", std::string("Map")), "\"Map\""),
    reaches("widget", "setTabText", [&] { tabs.setTabText(1, "Plot"); return std::string(); }, "tabWidgetSetText",
            {t, "1", "\"Plot\""}),
    reaches("widget", "removeTab", [&] { tabs.removeTab(1); return std::string(); }, "tabWidgetRemoveTab", {t, "1"}),
    reaches("widget", "progress show", [&] { progress.show(); return std::string(); }, "progressShow", {p}),
    reaches("widget", "progress isCanceled", result([&] { return progress.isCanceled(); }), "progressIsCanceled",
            {p}, answering("progressIsCanceled", true), "true"),
    reaches("widget", "progress maximum", result([&] { return progress.maximum(); }), "progressMaximum", {p},
            answering("progressMaximum", 100), "100"),
    reaches("widget", "progress value", result([&] { return progress.value(); }), "progressValue", {p},
            answering("progressValue", 5), "5"),
    reaches("widget", "progress setValue", [&] { progress.setValue(3); return std::string(); }, "progressSetValue",
            {p, "3"}),
    reaches("widget", "progress setLabelText", [&] { progress.setLabelText("Done"); return std::string(); },
            "progressSetLabelText", {p, "\"Done\""}),
  });
  // Comes after run, since the rows still use the dialog. It must come before the end of the test,
  // where the dialog is destroyed holding a handle that is just the address of a char.
  progress.setOwnsObject(false);
}

// Goes through actions, hot keys, status, cursors, overlay text, notification, preferences,
// recording and file dialogs. The using directive is local to this test, so the short names can't
// clash with functions of the same name that other tests take from other namespaces.
TEST_F(ClientCallsThroughDispatcherTest, EveryCommonKind)
{
  using namespace ZADezuri;
  // Static so that the lambda without captures can take its address. The row compares that address
  // and does not look at the content.
  static PIOverlayText overlay;
  // Enumerators are checked as numbers in both directions: PI_SERVERSTATUS_GOOD is sent as 2, and
  // a scripted PI_SERVERSTATUS_PROBLEM comes back as 1. Some rows expect more arguments than the
  // call gives. startRecording passes four and records seven, the rest being false, -1 and -1,
  // while setActionEnabled and registerFoxVersion gain the plug-in in front. A change of those
  // defaults breaks the row even if the protocol is intact.
  run({
    reaches("common", "parseAccelerator", result([] { return parseAccelerator("Ctrl+A"); }), "parseAccelerator",
            {"\"Ctrl+A\""}, answering("parseAccelerator", 65u), "65"),
    reaches("common", "unparseAccelerator", result([] { return unparseAccelerator(65); }), "unparseAccelerator",
            {"65"}, answering("unparseAccelerator", std::string("Ctrl+A")), "\"Ctrl+A\""),
    reaches("common", "executeAction", result([] { return executeAction("Zoom"); }), "executeAction", {"\"Zoom\""},
            answering("executeAction", 0), "0"),
    reaches("common", "doesActionExist", result([] { return doesActionExist("Zoom"); }), "doesActionExist",
            {"\"Zoom\""}, answering("doesActionExist", true), "true"),
    reaches("common", "getHotKey", result([] { return getHotKey("Zoom", 1); }), "getHotKey", {"\"Zoom\"", "1"},
            answering("getHotKey", 90u), "90"),
    reaches("common", "setHotKey", result([] { return setHotKey("Zoom", 90, 1); }), "setHotKey",
            {"\"Zoom\"", "90", "1"}, answering("setHotKey", 0), "0"),
    reaches("common", "getActionForHotKey", result([] { return getActionForHotKey(90); }), "getActionForHotKey",
            {"90"}, answering("getActionForHotKey", std::string("Zoom")), "\"Zoom\""),
    reaches("common", "isActionEnabled", result([] { return isActionEnabled("Zoom"); }), "isActionEnabled",
            {"\"Zoom\""}, answering("isActionEnabled", true), "true"),
    reaches("common", "setActionEnabled", result([] { return setActionEnabled("Zoom", false); }), "setActionEnabled",
            {address(&plugin), "\"Zoom\"", "false"}, answering("setActionEnabled", 0), "0"),
    reaches("common", "loadHotKeyFile", result([] { return loadHotKeyFile("keys.txt"); }), "loadHotKeyFile",
            {"\"keys.txt\""}, answering("loadHotKeyFile", 0), "0"),
    reaches("common", "setServerStatus", [] { setServerStatus(PI_SERVERSTATUS_GOOD); return std::string(); },
            "setServerStatus", {"2"}),
    reaches("common", "getServerStatus", result([] { return getServerStatus(); }), "getServerStatus", {},
            answering("getServerStatus", PI_SERVERSTATUS_PROBLEM), "1"),
    reaches("common", "getServerStatusColor", result([] { return getServerStatusColor(); }), "getServerStatusColor",
            {}, answering("getServerStatusColor", 0xffu), "255"),
    reaches("common", "beginWaitCursor", [] { beginWaitCursor(); return std::string(); }, "beginWaitCursor", {}),
    reaches("common", "beginCursorOverride", [] { beginCursorOverride(PICursorShape_t(4)); return std::string(); },
            "beginCursorOverride", {"4"}),
    reaches("common", "endCursorOverride", [] { endCursorOverride(); return std::string(); }, "endCursorOverride",
            {}),
    reaches("common", "updateOverlayText", result([] { return updateOverlayText(42, &overlay); }),
            "updateOverlayText", {"42", address(&overlay)}, answering("updateOverlayText", 0), "0"),
    reaches("common", "removeOverlayText", result([] { return removeOverlayText(42); }), "removeOverlayText",
            {"42"}, answering("removeOverlayText", 0), "0"),
    reaches("common", "setOverlayTextBackgroundColor", result([] { return setOverlayTextBackgroundColor(42, 0x80u); }),
            "setOverlayTextBackgroundColor", {"42", "128"}, answering("setOverlayTextBackgroundColor", 0), "0"),
    reaches("common", "showToastNotification", result([] { return showToastNotification("Saved", TOASTDURATION_LONG); }),
            "showToastNotification", {"\"Saved\"", "1"}, answering("showToastNotification", 0), "0"),
    reaches("common", "setNotifyLevel", [] { setNotifyLevel(NOTIFY_DEBUG_INFO); return std::string(); },
            "setNotifyLevel", {"6"}),
    reaches("common", "getNotifyLevel", result([] { return getNotifyLevel(); }), "getNotifyLevel", {},
            answering("getNotifyLevel", NOTIFY_WARN), "3"),
    reaches("common", "loadPrefsFile", result([] { return loadPrefsFile("p.prefs"); }), "loadPrefsFile",
            {"\"p.prefs\""}, answering("loadPrefsFile", 0), "0"),
    reaches("common", "savePrefsFile", [] { savePrefsFile("p.prefs"); return std::string(); }, "savePrefsFile",
            {"\"p.prefs\""}),
    reaches("common", "startRecording", result([] { return startRecording("rec.mp4", true, false, 30.0); }),
            "startRecording", {"\"rec.mp4\"", "true", "false", "30", "false", "-1", "-1"},
            answering("startRecording", PI_RECORDING_PENDING), "7"),
    reaches("common", "stopRecording", result([] { return stopRecording(); }), "stopRecording", {},
            answering("stopRecording", PI_RECORDING_OK), "0"),
    reaches("common", "registerFoxVersion", result([] { return registerFoxVersion(1, 6); }), "registerFoxVersion",
            {address(&plugin), "1", "6"}, answering("registerFoxVersion", 0), "0"),
    reaches("common", "showFileSaveDialog",
            result([] { return showFileSaveDialog("Save", "Dir", "*.txt", true, "SETTINGS", nullptr, "/out"); }),
            "showSaveDialog", {"\"Save\"", "\"Dir\"", "\"*.txt\"", "true", "\"Example/SETTINGS\"", "null", "\"/out\""},
            answering("showSaveDialog", std::string("/out/a.txt")), "\"/out/a.txt\""),
    reaches("common", "setStoredDirectory", [] { setStoredDirectory("Dir", "/out", "SETTINGS"); return std::string(); },
            "setStoredDirectory", {"\"Dir\"", "\"/out\"", "\"Example/SETTINGS\""}),
    reaches("common", "showDirectorySelectDialog",
            result([] { return showDirectorySelectDialog("Pick", "Dir", "SETTINGS", nullptr, "/in"); }),
            "showDirectorySelectDialog", {"\"Pick\"", "\"Dir\"", "\"Example/SETTINGS\"", "null", "\"/in\""},
            answering("showDirectorySelectDialog", std::string("/in/x")), "\"/in/x\""),
  });
}

// Here the rows are written out in full, which shows the shape that the helpers answered and
// effectOnly below produce for the longer tables.
TEST_F(ClientCallsThroughDispatcherTest, ApplicationCalls)
{
  // The answers are chosen so that they can't be confused with what was sent: getSettingsValueStr
  // is given "feet" as its default and must return "metres", so a call that merely handed back its
  // default would fail.
  run({
    {"application", "setCameraRAE", nullptr, effect([] { PIORVANE::setCameraRAE(1000.0, 0.5, 0.25); }),
     [] { return std::vector<RecordedOperation>{{"setCameraRAE", {"1000", "0.5", "0.25"}}}; }, ""},
    {"application", "enableReplay", [](OperationLog& log) { log.answer<int>("enableReplay", 7); },
     result([] { return PIORVANE::enableReplay(true, "Live feed", "Review"); }),
     [] { return std::vector<RecordedOperation>{{"enableReplay", {"true", "\"Live feed\"", "\"Review\""}}}; }, "7"},
    {"application", "setSettingsValueInt", [](OperationLog& log) { log.answer<int>("setSettingsValueInt", 0); },
     result([] { return ZADezuri::setSettingsValueInt("Display/Rate", 42); }),
     [] { return std::vector<RecordedOperation>{{"setSettingsValueInt", {"\"Display/Rate\"", "42"}}}; }, "0"},
    {"application", "getSettingsValueStr",
     [](OperationLog& log) { log.answer<std::string>("getSettingsValueStr", "metres"); },
     result([] { return ZADezuri::getSettingsValueStr("Display/Units", "feet"); }),
     [] { return std::vector<RecordedOperation>{{"getSettingsValueStr", {"\"Display/Units\"", "\"feet\""}}}; },
     "\"metres\""},
  });
}

/// A row whose call answers the scripted value of its one operation.
template <typename Result, typename Call>
CrossCase answered(const char* call, const char* operation, Result answer, Call make,
                   std::vector<std::string> arguments, std::string result)
{
  // The result type is deduced from the scripted value, so the form of the literal matters: 33ul
  // scripts an unsigned long, 255u an unsigned int and 0 an int. A text must be given as
  // std::string, since a bare literal would be deduced as a character pointer. The make argument
  // already has to return text, so callers pass it through result. The captures are copies and the
  // row can outlive this call.
  return {"application", call, [=](OperationLog& log) { log.answer<Result>(operation, answer); }, make,
          [=] { return std::vector<RecordedOperation>{{operation, arguments}}; }, result};
}

/// A row whose call has no result.
template <typename Call>
CrossCase effectOnly(const char* call, const char* operation, Call make, std::vector<std::string> arguments)
{
  // No script is needed as nothing is returned, so run skips that step. Unlike answered, this
  // wraps the callable in effect itself, so callers pass the bare lambda.
  return {"application", call, nullptr, effect(make),
          [=] { return std::vector<RecordedOperation>{{operation, arguments}}; }, ""};
}

/// A row of a call that first asks whether it runs in this program (twice: as either of its two host ids).
CrossCase inThisProgram(CrossCase row)
{
  // The original function is copied out first because row.script is about to be replaced. The new
  // lambda holds that copy; if it went through the row it would end up calling itself or using a
  // parameter that is gone.
  const auto script = row.script;
  row.script = [script](OperationLog& log) {
    log.answer<int>("getApplicationID", ZADezuri::PI_APPLICATIONHOST_ORVANE10);
    // Called without a test for null, so the wrapped row must have a script, as the rows made by
    // answered do. A row from effectOnly has none, and calling an empty std::function throws
    // std::bad_function_call.
    script(log);
  };
  const auto expected = row.expected;
  row.expected = [expected] {
    // The two questions about the program come before the row's own operations, because the client
    // asks before it makes the real call. For getOverheadMode the complete list is therefore
    // getApplicationID, getApplicationID, getOverheadMode.
    std::vector<RecordedOperation> operations = {{"getApplicationID", {}}, {"getApplicationID", {}}};
    for (const RecordedOperation& operation : expected())
      operations.push_back(operation);
    return operations;
  };
  // The row was taken by value, so what goes back is a changed copy: family, call, make and result
  // are untouched, and only the script and the expected operations are extended.
  return row;
}

// One long table of calls on entities, views, ranges, terrain, textures, shaders and more. Rows
// are independent: the log is cleared between them and no row uses what an earlier one returned,
// so they can be added, removed or moved freely.
TEST_F(ClientCallsThroughDispatcherTest, EveryApplicationCode)
{
  using namespace PIORVANE;
  // The variables up to the landmark are places for output pointers or containers. They are static
  // because the lambdas have no captures, and they are distinct objects so that exchanged pointers
  // are noticed: getCameraCenterPos must deliver a, b and c in just that order. The recorded
  // addresses are compared; the values stored there are not.
  static std::string text;
  static double a = 0, b = 0, c = 0;
  static int32_t newId = 0;
  static long texture = 0;
  static char gog, bookmark;
  static std::vector<unsigned int> ruleIds;
  static std::vector<double> values;
  static std::vector<std::string> names = {"x"};
  static PISim3dLandmark landmark;
  // How the entity number 12, which the calls below pass as a number, looks in the recording. It
  // is used in the argument lists only, which are built right here, so it needn't be static like
  // the variables above.
  const std::string entity = "12";
  // Colours are recorded as decimal numbers: 0xc02040ff is 3223339263. An argument taken by
  // pointer is shown as its address, one taken by reference as the address behind an ampersand,
  // which is why calculateEntityValue expects "&" before the address of values. The two forms of
  // getMagneticVariance reach an operation of the same name and are told apart by their arguments:
  // four numbers for a place, entity and time for an entity.
  run({
    answered("getUseAlias", "getUseAlias", true, result([] { return getUseAlias(12); }), {entity}, "true"),
    answered("setUseAlias", "setUseAlias", 4, result([] { return setUseAlias(12, true); }), {entity, "true"}, "4"),
    answered("getPreference", "getPreference", 3, result([] { return getPreference(12, "commonPrefs.name", &text); }),
             {entity, "\"commonPrefs.name\"", address(&text)}, "3"),
    answered("setPreference", "setPreference", 2, result([] { return setPreference(12, "a.b", "3"); }),
             {entity, "\"a.b\"", "\"3\""}, "2"),
    inThisProgram(answered("getOverheadMode", "getOverheadMode", true, result([] { return getOverheadMode(); }), {},
                           "true")),
    inThisProgram(answered("getMostRecentCursorLatLon", "getMostRecentCursorLatLon", true,
                           result([] { return getMostRecentCursorLatLon(&a, &b); }), {address(&a), address(&b)},
                           "true")),
    answered("getCurrentSelection", "getCurrentSelection", 33ul, result([] { return getCurrentSelection(); }), {},
             "33"),
    effectOnly("setCurrentSelection", "setCurrentSelection", [] { setCurrentSelection(34); }, {"34"}),
    answered("getMagneticVariance at a place", "getMagneticVariance", 0.25,
             result([] { return getMagneticVariance(0.5, 0.75, 30.0, 5.0); }), {"0.5", "0.75", "30", "5"}, "0.25"),
    answered("getMagneticVariance of an entity", "getMagneticVariance", 0.25,
             result([] { return getMagneticVariance(DOVeri::UniqueID_t(12), 5.0); }), {entity, "5"}, "0.25"),
    answered("getAlphaVolume", "getAlphaVolume", true, result([] { return getAlphaVolume(12); }), {entity}, "true"),
    effectOnly("setAlphaVolume", "setAlphaVolume", [] { setAlphaVolume(12, true); }, {entity, "true"}),
    effectOnly("rangeRemoveAll", "rangeRemoveAll", [] { rangeRemoveAll(); }, {}),
    effectOnly("removeAnimatedLine", "removeAnimatedLine", [] { removeAnimatedLine(4); }, {"4"}),
    answered("createSim3dLandmark", "createSim3dLandmark", 3, result([] { return createSim3dLandmark(&landmark); }),
             {address(&landmark)}, "3"),
    answered("getLabelVisibility", "getLabelVisibility", true, result([] { return getLabelVisibility(12); }),
             {entity}, "true"),
    effectOnly("setLabelVisibility", "setLabelVisibility", [] { setLabelVisibility(12, true, false); },
               {entity, "true", "false"}),
    effectOnly("setPrefDrawFlag", "setPrefDrawFlag", [] { setPrefDrawFlag(12, false, true); },
               {entity, "false", "true"}),
    answered("getPrefDrawFlag", "getPrefDrawFlag", true, result([] { return getPrefDrawFlag(12); }), {entity},
             "true"),
    effectOnly("createView", "createView", [] { createView("eye"); }, {"\"eye\""}),
    answered("getViewString", "getViewString", std::string("view"), result([] { return getViewString("Main"); }),
             {"\"Main\""}, "\"view\""),
    answered("tetherCamera", "tetherCamera", 5, result([] { return tetherCamera("Main", DOVeri::UniqueID_t(12)); }),
             {"\"Main\"", entity}, "5"),
    answered("getCameraCenterPos", "getCameraCenterPos", 0, result([] { return getCameraCenterPos(&a, &b, &c); }),
             {address(&a), address(&b), address(&c)}, "0"),
    effectOnly("showHeadingCompass", "showHeadingCompass", [] { showHeadingCompass(false); }, {"false"}),
    answered("getSimOverlayFormat", "getSimOverlayFormat", PISimOverlayInfo_t(2),
             result([] { return getSimOverlayFormat(); }), {}, "2"),
    answered("getAltitudeForLL", "getAltitudeForLL", 12.5,
             result([] { return getAltitudeForLL(0.5, 0.25, DOVeri::PI_VERTDATA_MSL); }), {"0.5", "0.25", "2"},
             "12.5"),
    answered("setCircleHighlight", "setCircleHighlight", 6,
             result([] { return setCircleHighlight(12, true, 0xc02040ffu, false); }),
             {entity, "true", "3223339263", "false"}, "6"),
    effectOnly("setTrackHistory", "setTrackHistory", [] { setTrackHistory(12, 30); }, {entity, "30"}),
    answered("getTrackHistory", "getTrackHistory", 30, result([] { return getTrackHistory(12); }), {entity}, "30"),
    answered("getOverrideColor", "getOverrideColor", 255u, result([] { return getOverrideColor(12); }), {entity},
             "255"),
    answered("loadGOGFile", "loadGOGFile", static_cast<void*>(&gog),
             result([] { return static_cast<void*>(loadGOGFile("zone.gog", 12, false)); }),
             {"\"zone.gog\"", entity, "false"}, address(&gog)),
    answered("showGOGFile", "showGOGFile", 8, result([] { return showGOGFile(reinterpret_cast<PIGOGObject_t>(&gog), true); }), {address(&gog), "true"},
             "8"),
    answered("setAntennaGain", "setAntennaGain", 1, result([] { return setAntennaGain(12, 3.5); }), {entity, "3.5"},
             "1"),
    answered("getAntennaFilename", "getAntennaFilename", std::string("pattern.txt"),
             result([] { return getAntennaFilename(12); }), {entity}, "\"pattern.txt\""),
    answered("createSphere", "createSphere", 9, result([] { return createSphere("Sky", &newId); }),
             {"\"Sky\"", address(&newId)}, "9"),
    answered("setTextureLayerOpacity", "setTextureLayerOpacity", 0,
             result([] { return setTextureLayerOpacity(3, 0.5); }), {"3", "0.5"}, "0"),
    answered("loadPrefRuleFile", "loadPrefRuleFile", 4, result([] { return loadPrefRuleFile("rules.rul", &ruleIds); }),
             {"\"rules.rul\"", address(&ruleIds)}, "4"),
    answered("removeScreenText", "removeScreenText", 1, result([] { return removeScreenText(7); }), {"7"}, "1"),
    answered("rfpropGetPOD", "rfpropGetPOD", 0.75, result([] { return rfpropGetPOD(12, 1.5f, 2.5f, 3.5f); }),
             {entity, "1.5", "2.5", "3.5"}, "0.75"),
    answered("loadDISCNFile", "loadDISCNFile", 1, result([] { return loadDISCNFile("net.discn"); }),
             {"\"net.discn\""}, "1"),
    answered("addTextureFile", "addTextureFile", 0, result([] { return addTextureFile("t.png", 1, 2, 0, &texture); }),
             {"\"t.png\"", "1", "2", "0", address(&texture)}, "0"),
    answered("getViewFile", "getViewFile", std::string("a.view"), result([] { return getViewFile(); }), {},
             "\"a.view\""),
    answered("setPlatformTrackDrawMode", "setPlatformTrackDrawMode", 0,
             result([] { return setPlatformTrackDrawMode(12, DOVeri::PI_TRACKSTYLE_POINT); }), {entity, "1"}, "0"),
    answered("loadRangeConfiguration", "loadRangeConfiguration", 0,
             result([] { return loadRangeConfiguration("cfg", true, "range.xml"); }),
             {"\"cfg\"", "true", "\"range.xml\""}, "0"),
    answered("getRangeConfiguration", "getRangeConfiguration", std::string("cfg"),
             result([] { return getRangeConfiguration(); }), {}, "\"cfg\""),
    answered("calculateEntityValue", "calculateEntityValue", 0,
             result([] { return calculateEntityValue(CALC_SUN_ILLUMINANCE, 12, 5.0, values); }),
             {"1", entity, "5", "&" + address(&values)}, "0"),
    answered("addBookmarkEvent", "addBookmarkEvent", 0,
             result([] { return addBookmarkEvent(5.0, "cat", "text", reinterpret_cast<void**>(&bookmark)); }),
             {"5", "\"cat\"", "\"text\"", address(&bookmark)}, "0"),
    answered("setEntityHooked", "setEntityHooked", 0, result([] { return setEntityHooked(12, true); }),
             {entity, "true"}, "0"),
    answered("isEntityHooked", "isEntityHooked", true, result([] { return isEntityHooked(12); }), {entity}, "true"),
    answered("registerHudWindow", "registerHudWindow", 0, result([] { return registerHudWindow("HUD", 0.25, 0.5); }),
             {address(&plugin), "\"HUD\"", "0.25", "0.5"}, "0"),
    answered("attachShader", "attachShader", 0,
             result([] { return attachShader(SHADER_PLATFORMMODEL, 12, "glow", "void main() {}"); }),
             {"1", entity, "\"glow\"", "\"void main() {}\""}, "0"),
  });
}

/// A call-back of the plug-in that the host only passes on.
class PassedCallback : public FunctorTwoParams__
{
public:
  // Both functions exist so that the class can be instantiated. The rows that use it compare the
  // address of the object, so the returned 0 plays no part in the result.
  long operator()(PIObject*, void*) override { return 0; }
  long Call(PIObject*, void*) override { return 0; }
};

// Picks calls with many arguments of the same type, where an exchange would still compile. The
// values are chosen so that neighbouring arguments look different in the recording; keep it that
// way when adding a row, and remember that 1 and 1.0 are both shown as 1.
TEST_F(ClientCallsThroughDispatcherTest, ArgumentOrderOfTheLongerCalls)
{
  using namespace PIORVANE;
  // Three separate objects, so that the output pointers of getMouseCursorLLA can be told apart.
  // Both overloads are covered: one with the pointers alone, the other with the point 10, 20 in
  // front of them.
  static double a = 0, b = 0, c = 0;
  static unsigned int ruleId = 0, textId = 0;
  static std::vector<PIGOGObject_t> gogs;
  static PassedCallback callback;
  // Stands for a menu that the plug-in can't look into. It is cast to the menu type at the call
  // and recognised by its address afterwards.
  static char menu;
  run({
    answered("createAnimatedLine", "createAnimatedLine", 11,
             result([] {
               // Sixteen arguments, recorded one for one in the order of the call. Whole numbers
               // lose their type on the way to text, so the 30.0 given here is expected as 30.
               return createAnimatedLine(0.125, 0.25, 30.0, 0.375, 0.5, 40.0, 1, 2, 3, 4, 1.5, 20, 0.75, 1.0, 2.0, true);
             }),
             {"0.125", "0.25", "30", "0.375", "0.5", "40", "1", "2", "3", "4", "1.5", "20", "0.75", "1", "2", "true"},
             "11"),
    answered("createCircle", "createCircle", 12,
             result([] { return createCircle(0.125, 0.25, 30.0, 500.0, 5u, 1.5, 1.0, 2.0, true); }),
             {"0.125", "0.25", "30", "500", "5", "1.5", "1", "2", "true"}, "12"),
    effectOnly("rangeAssociationOptions", "rangeAssociationOptions",
               [] { rangeAssociationOptions(12, 13, true, EEarthModelCalculations_t(1)); }, {"12", "13", "true", "1"}),
    answered("getMouseCursorLLA", "getMouseCursorLLA", 0,
             result([] { return getMouseCursorLLA(&a, &b, &c, DOVeri::PI_VERTDATA_MSL); }),
             {address(&a), address(&b), address(&c), "2"}, "0"),
    answered("getMouseCursorLLA at a point", "getMouseCursorLLA", 0,
             result([] { return getMouseCursorLLA(10, 20, &a, &b, &c, DOVeri::PI_VERTDATA_WGS84); }),
             {"10", "20", address(&a), address(&b), address(&c), "1"}, "0"),
    answered("addPrefRule", "addPrefRule", 0, result([] { return addPrefRule("rule", &ruleId, 3); }),
             {"\"rule\"", address(&ruleId), "3"}, "0"),
    answered("addScreenText", "addScreenText", 0, result([] { return addScreenText("text", &textId); }),
             {"\"text\"", address(&textId)}, "0"),
    answered("getAllGOGObjects", "getAllGOGObjects", 0,
             result([] { return getAllGOGObjects(&gogs, GOGStorageType(1)); }), {address(&gogs), "1"}, "0"),
    answered("addContextMenuItem", "addContextMenuItem", 0,
             result([] {
               // Six arguments go in and seven are recorded, because the plug-in is put in front.
               // The callback arrives as the address of the very object given here, so the host
               // holds the plug-in's own object and not a copy.
               return addContextMenuItem(reinterpret_cast<ContextMenu*>(&menu), "Item", &callback, 5, nullptr, false);
             }),
             {address(&plugin), address(&menu), "\"Item\"", address(&callback), "5", "null", "false"}, "0"),
    {"common", "rangeCalculateValue", [](OperationLog& log) { log.answer<double>("rangeCalculateValue", 3.5); },
     result([] { return ZADezuri::rangeCalculateValue(12, 13, ZADezuri::PI_RANGECALC_SLANT, ZADezuri::PIEarthModelCalculations_t(1)); }),
     [] { return std::vector<RecordedOperation>{{"rangeCalculateValue", {"12", "13", "2", "1"}}}; }, "3.5"},
    {"common", "createAction", [](OperationLog& log) { log.answer<int>("createAction", 0); },
     result([] { return ZADezuri::createAction("View", "Zoom", &callback); }),
     [this] {
       // The same pattern as for the menu item: the plug-in first, then the arguments of the call,
       // with the callback as an address. This row needs the fixture and is the reason why its
       // lambda captures this.
       return std::vector<RecordedOperation>{{"createAction", {self(), "\"View\"", "\"Zoom\"", address(&callback)}}};
     },
     "0"},
    {"common", "debugMsgBox", nullptr, effect([] { ZADezuri::debugMsgBox("Title", "Text"); }),
     [] { return std::vector<RecordedOperation>{{"debugMessageBox", {"null", "\"Title\"", "\"Text\""}}}; }, ""},
    {"common", "toggleViewport", nullptr, effect([] { ZADezuri::toggleViewport("Inset", false); }),
     [] { return std::vector<RecordedOperation>{{"toggleViewport", {"\"Inset\"", "false"}}}; }, ""},
    {"common", "setViewport", nullptr, effect([] { ZADezuri::setViewport("Inset"); }),
     [] { return std::vector<RecordedOperation>{{"setViewport", {"\"Inset\""}}}; }, ""},
    {"common", "getNumViewports", [](OperationLog& log) { log.answer<int>("getNumViewports", 3); },
     result([] { return ZADezuri::getNumViewports(); }),
     [] { return std::vector<RecordedOperation>{{"getNumViewports", {}}}; }, "3"},
    {"common", "deleteViewport", nullptr, effect([] { ZADezuri::deleteViewport("Inset"); }),
     [] { return std::vector<RecordedOperation>{{"deleteViewport", {"\"Inset\""}}}; }, ""},
    {"common", "deleteAllViewports", nullptr, effect([] { ZADezuri::deleteAllViewports(); }),
     [] { return std::vector<RecordedOperation>{{"deleteAllViewports", {}}}; }, ""},
    {"common", "forceOpenGLRedraw", nullptr, effect([] { ZADezuri::forceOpenGLRedraw(); }),
     [] { return std::vector<RecordedOperation>{{"forceOpenGLRedraw", {}}}; }, ""},
  });
}

// One row per value type of the settings functions, for writing and for reading. All use the same
// key, so what tells the rows apart is the operation, which names the type, and the value.
TEST_F(ClientCallsThroughDispatcherTest, EverySettingsValue)
{
  // Passed by reference to the calls and so expected as an ampersand and its address. Its content
  // differs from the scripted answer, which holds just "c".
  static std::vector<std::string> list = {"a", "b"};
  // Contains the quotation marks that describe puts round a string, because it is compared with a
  // recorded argument. The calls themselves use the plain key.
  const std::string key = "\"Display/Key\"";
  // In the reading rows the default and the answer differ, for example default 4 and answer 9, or
  // default false and answer true, so returning the default instead of the answer would be
  // noticed. For the list, at(0) picks the first element of the returned vector: it must be "c"
  // and not the "a" of the default, and an empty vector would make at throw rather than read past
  // the end. The colour 0x20c040ff is expected as 549470463.
  run({
    answered("setSettingsValueStr", "setSettingsValueStr", 0,
             result([] { return ZADezuri::setSettingsValueStr("Display/Key", "text"); }), {key, "\"text\""}, "0"),
    answered("setSettingsValueDouble", "setSettingsValueDouble", 0,
             result([] { return ZADezuri::setSettingsValueDouble("Display/Key", 2.5); }), {key, "2.5"}, "0"),
    answered("setSettingsValueBool", "setSettingsValueBool", 0,
             result([] { return ZADezuri::setSettingsValueBool("Display/Key", true); }), {key, "true"}, "0"),
    answered("setSettingsValueColor", "setSettingsValueColor", 0,
             result([] { return ZADezuri::setSettingsValueColor("Display/Key", 0x20c040ffu); }), {key, "549470463"},
             "0"),
    answered("getSettingsValueInt", "getSettingsValueInt", 9,
             result([] { return ZADezuri::getSettingsValueInt("Display/Key", 4); }), {key, "4"}, "9"),
    answered("getSettingsValueDouble", "getSettingsValueDouble", 9.5,
             result([] { return ZADezuri::getSettingsValueDouble("Display/Key", 4.5); }), {key, "4.5"}, "9.5"),
    answered("getSettingsValueBool", "getSettingsValueBool", true,
             result([] { return ZADezuri::getSettingsValueBool("Display/Key", false); }), {key, "false"}, "true"),
    answered("getSettingsValueColor", "getSettingsValueColor", 7u,
             result([] { return ZADezuri::getSettingsValueColor("Display/Key", 3u); }), {key, "3"}, "7"),
    answered("doesSettingExist", "doesSettingExist", true,
             result([] { return ZADezuri::doesSettingExist("Display/Key"); }), {key}, "true"),
    answered("setSettingsValueStringVec", "setSettingsValueStringVec", 0,
             result([] { return ZADezuri::setSettingsValueStringVec("Display/Key", list); }), {key, "&" + address(&list)},
             "0"),
    answered("getSettingsValueStringVec", "getSettingsValueStringVec", std::vector<std::string>{"c"},
             result([] { return ZADezuri::getSettingsValueStringVec("Display/Key", list).at(0); }),
             {key, "&" + address(&list)}, "\"c\""),
    answered("getSimOption", "getSimOption", 1.5,
             result([] { return PIORVANE::getSimOption(PIORVANE::SimOptionName_t(3)); }), {"3"}, "1.5"),
  });
}

// Two file-loading calls that sit in different client namespaces but both get the family "data" in
// the trace. Their answers differ, 1 and 0, so both values of the return code are seen to come
// back.
TEST_F(ClientCallsThroughDispatcherTest, DataCallsOfTheApplicationCodes)
{
  run({
    {"data", "loadDataFile", [](OperationLog& log) { log.answer<int>("loadDataFile", 1); },
     result([] { return DOVeri::loadDataFile("run.asi"); }),
     [] { return std::vector<RecordedOperation>{{"loadDataFile", {"\"run.asi\""}}}; }, "1"},
    {"data", "loadMediaFile", [](OperationLog& log) { log.answer<int>("loadMediaFile", 0); },
     result([] { return PIORVANE::loadMediaFile("run_master.pst"); }),
     [] { return std::vector<RecordedOperation>{{"loadMediaFile", {"\"run_master.pst\""}}}; }, "0"},
  });
}

/// The row in the plotting program's family.
CrossCase plotting(CrossCase row)
{
  // Changes the trace text only. answered and effectOnly put "application" in their rows, which
  // would be misleading for a failure in this table; call, script and expectation stay as they
  // were.
  row.family = "plotting";
  return row;
}

// Follows the operation codes 502 to 513 in order, with a few calls from each. Some names exist
// for the other program too, such as createCircle, createAnimatedLine and loadGOGFile; the local
// using directive selects the plotting versions, whose argument lists are different.
TEST_F(ClientCallsThroughDispatcherTest, PlottingCalls)
{
  using namespace PILintra;
  static std::vector<DOVeri::UniqueID_t> objects;
  static std::vector<PIPlotGatePoint> gates;
  static std::vector<double> values;
  static std::vector<std::string> names;
  static double x = 0.0;
  static double y = 0.0;
  static UTILS::UnitType_t unitsX = UTILS::CU_UNKNOWN;
  static UTILS::UnitType_t unitsY = UTILS::CU_UNKNOWN;
  static PlotDataColumn_t xColumn{};
  static PlotDataColumn_t yColumn{};
  // The plotting program's handles: addresses that only it could dereference.
  static char objectsOfThePlottingProgram[4];
  // The four handles point at different elements of one array, so pair, overlay, graphic and event
  // have different addresses and a mix-up of handle kinds fails the comparison. They are static
  // for the same reason as the variables above: the lambdas below use them without a capture.
  static const auto pair = reinterpret_cast<PIPlotPair_t>(&objectsOfThePlottingProgram[0]);
  static const auto overlay = reinterpret_cast<PIGOGObject_t>(&objectsOfThePlottingProgram[1]);
  static const auto graphic = reinterpret_cast<PlotGraphic_t>(&objectsOfThePlottingProgram[2]);
  static const auto event = reinterpret_cast<TrackStatusEvent_t>(&objectsOfThePlottingProgram[3]);
  // The colour that createGeoCircle is expected to send when the caller gives none. It is computed
  // with PIRGBA rather than written as a number, so the row follows the way that macro or function
  // packs the four parts.
  const std::string green = std::to_string(PIRGBA(0, 0xFF, 0x10, 0xFF));
  // Client and server names part in places: the overlay calls arrive with the prefix lnt, as in
  // lntLoadGOGFile, and getPlotOptionBool has no operation of its own but reads getPlotOption, so
  // a scripted 1.0 has to come back as true. createGeoCircle is called with four arguments and
  // recorded with nine, the rest being the client's defaults. createPlotPair reaches one operation
  // from two overloads, with two column addresses or with four names.
  run({
    // Code 502: data objects and columns
    plotting(answered("createDataObject", "createDataObject", 99ul, result([] { return createDataObject("Track"); }),
                      {"\"Track\""}, "99")),
    plotting(answered("createColumn", "createColumn", 3,
                      result([] { return createColumn(17, "Range", UTILS::UnitType_t(20)); }),
                      {"17", "\"Range\"", "20"}, "3")),
    plotting(answered("getColumnName", "getColumnName", std::string("Range"),
                      result([] { return getColumnName(17, 3); }), {"17", "3"}, "\"Range\"")),
    plotting(answered("getDataObjectList", "getDataObjectList", 2, result([] { return getDataObjectList(&objects); }),
                      {address(&objects)}, "2")),
    plotting(answered("getColumnForDataTableCell", "getColumnForDataTableCell", 6,
                      result([] { return getColumnForDataTableCell(40, 41); }), {"40", "41"}, "6")),
    // Code 503: arrays
    plotting(answered("createArray", "createArray", 4,
                      result([] {
                        // The two units stand together in the middle and the two labels at the
                        // end. Units 1 and 20 and the labels differ, so an exchange between the
                        // two axes would be seen.
                        return createArray(17, "Spectrum", UTILS::UnitType_t(1), UTILS::UnitType_t(20), "Frequency",
                                           "Power");
                      }),
                      {"17", "\"Spectrum\"", "1", "20", "\"Frequency\"", "\"Power\""}, "4")),
    plotting(effectOnly("addArrayData", "addArrayData", [] { addArrayData(17, 2, 1.5, 0.25, 0.5, &values); },
                        {"17", "2", "1.5", "0.25", "0.5", address(&values)})),
    plotting(answered("get3DArrayGate", "get3DArrayGate", 0,
                      result([] { return get3DArrayGate(17, 2, 12.5, DOVeri::PI_RETRIEVE_LAST, &gates, &x); }),
                      {"17", "2", "12.5", "6", address(&gates), address(&x)}, "0")),
    // Code 504: plot scripts
    plotting(answered("loadPMLScript", "loadPMLScript", 3, result([] { return loadPMLScript("layout.pml"); }),
                      {"\"layout.pml\""}, "3")),
    // Codes 505 and 506: plot and pair options
    plotting(answered("getPlotOption", "getPlotOption", 2.5,
                      result([] { return getPlotOption(5, PI_PLOTSET_WIDTH); }), {"5", "7"}, "2.5")),
    plotting(answered("getPlotOptionBool", "getPlotOption", 1.0,
                      result([] { return getPlotOptionBool(5, PI_PLOTSET_SHOWN); }), {"5", "2"}, "true")),
    plotting(effectOnly("setPlotOptionString", "setPlotOptionString",
                        [] { setPlotOptionString(5, PI_PLOTSET_NAME, "Range"); }, {"5", "0", "\"Range\""})),
    plotting(answered("getPairOptionString", "getPairOptionString", std::string("m"),
                      result([] { return getPairOptionString(pair, PI_PAIRSET_DISPLAYUNITX); }), {address(pair), "0"},
                      "\"m\"")),
    plotting(effectOnly("setPairOption", "setPairOption", [] { setPairOption(pair, PI_PAIRSET_LINECOLOR, 3.0); },
                        {address(pair), "4", "3"})),
    // Code 507: plots, cursor and scrolling
    plotting(answered("createPlot", "createPlot", 5, result([] { return createPlot("Range", PI_PLOTTYPE_RTI); }),
                      {"\"Range\"", "3"}, "5")),
    plotting(answered("getColumnWidth", "getColumnWidth", 64.5, result([] { return getColumnWidth(5, 1); }),
                      {"5", "1"}, "64.5")),
    plotting(effectOnly("setColumnWidth", "setColumnWidth", [] { setColumnWidth(5, 1, 30.0, false); },
                        {"5", "1", "30", "false"})),
    plotting(answered("getMouseCursorXY", "getMouseCursorXY", 0,
                      result([] { return getMouseCursorXY(5, &x, &y, &unitsX, &unitsY); }),
                      {"5", address(&x), address(&y), address(&unitsX), address(&unitsY)}, "0")),
    // Code 508: overlay files on plots
    plotting(answered("loadGOGFile", "lntLoadGOGFile", static_cast<void*>(overlay),
                      result([] { return loadGOGFile(5, "range.gog", true); }), {"5", "\"range.gog\"", "true"},
                      address(overlay))),
    plotting(answered("isGOGShown", "lntIsGOGShown", true, result([] { return isGOGShown(overlay); }),
                      {address(overlay)}, "true")),
    plotting(answered("setGOGOverrideColor", "lntSetGOGOverrideColor", 0,
                      result([] { return setGOGOverrideColor(overlay, 0xc02040ffu); }),
                      {address(overlay), "3223339263"}, "0")),
    // Code 509: plot pairs
    plotting(answered("createPlotPair from columns", "createPlotPair", static_cast<void*>(pair),
                      result([] { return createPlotPair(5, &xColumn, &yColumn); }),
                      {"5", address(&xColumn), address(&yColumn)}, address(pair))),
    plotting(answered("createPlotPair from names", "createPlotPair", static_cast<void*>(pair),
                      result([] { return createPlotPair(5, "Track", "Range", "Track", "Speed"); }),
                      {"5", "\"Track\"", "\"Range\"", "\"Track\"", "\"Speed\""}, address(pair))),
    plotting(answered("getPlotColumnX", "getPlotColumnX", 0, result([] { return getPlotColumnX(pair, &xColumn); }),
                      {address(pair), address(&xColumn)}, "0")),
    // Code 510: data object properties
    plotting(answered("setDataObjectColor", "setDataObjectColor", 0,
                      result([] { return setDataObjectColor(17, 0x20c040ffu); }), {"17", "549470463"}, "0")),
    plotting(answered("getDataObjectIcon", "getDataObjectIcon", std::string("jet.png"),
                      result([] { return getDataObjectIcon(17); }), {"17"}, "\"jet.png\"")),
    // Code 511: tabs
    plotting(answered("getTabNames", "getTabNames", 2, result([] { return getTabNames(&names); }), {address(&names)},
                      "2")),
    plotting(answered("renameTab", "renameTab", 0, result([] { return renameTab("Main", "Radar"); }),
                      {"\"Main\"", "\"Radar\""}, "0")),
    plotting(answered("getCurrentTab", "getCurrentTab", std::string("Radar"), result([] { return getCurrentTab(); }),
                      {}, "\"Radar\"")),
    // Code 512: graphics
    plotting(answered("createCircle", "createCircle", static_cast<void*>(graphic),
                      result([] {
                        // All the numbers differ, so the twelve arguments can be followed one by
                        // one. The units are recorded as plain numbers, 20 and 21, and the colour
                        // 0xc02040ff as 3223339263.
                        return createCircle(5, 1.0, 2.0, 3.0, 4.0, UTILS::UnitType_t(20), UTILS::UnitType_t(21),
                                            0xc02040ffu, 2.0, 10.0, 20.0, true);
                      }),
                      {"5", "1", "2", "3", "4", "20", "21", "3223339263", "2", "10", "20", "true"}, address(graphic))),
    plotting(answered("createGeoCircle", "createGeoCircle", static_cast<void*>(graphic),
                      result([] { return createGeoCircle(5, 0.5, 0.25, 1000.0); }),
                      {"5", "0.5", "0.25", "1000", green, "1", "0", "-1", "false"}, address(graphic))),
    plotting(answered("createAnimatedLine", "createAnimatedLine", static_cast<void*>(graphic),
                      result([] {
                        // Two patterns and two colours follow each other here as unsigned numbers,
                        // which the compiler would let pass in any order. In the recording they
                        // are 61680 for 0xf0f0, 3855 for 0x0f0f, then 7 and 8.
                        return createAnimatedLine(5, 1.0, 2.0, 3.0, 4.0, UTILS::UnitType_t(20), UTILS::UnitType_t(21),
                                                  0xf0f0u, 0x0f0fu, 7u, 8u, 1.5, 2.5, 10.0, 20.0);
                      }),
                      {"5", "1", "2", "3", "4", "20", "21", "61680", "3855", "7", "8", "1.5", "2.5", "10", "20"},
                      address(graphic))),
    plotting(answered("removeGraphic", "removeGraphic", 0, result([] { return removeGraphic(5, graphic); }),
                      {"5", address(graphic)}, "0")),
    // Code 513: track-status events
    plotting(answered("createTSEvent", "createTSEvent", static_cast<void*>(event),
                      result([] { return createTSEvent(5, 12.5, "Launch"); }), {"5", "12.5", "\"Launch\""},
                      address(event))),
    plotting(answered("getTSEventTime", "getTSEventTime", 3.5, result([] { return getTSEventTime(event); }),
                      {address(event)}, "3.5")),
    plotting(effectOnly("setTSEventText", "setTSEventText", [] { setTSEventText(event, "Burn out"); },
                        {address(event), "\"Burn out\""})),
    plotting(answered("clearTSEvents", "clearTSEvents", 0, result([] { return clearTSEvents(5); }), {"5"}, "0")),
  });
}

// The handler of code 514 asks for a pointer that the client's call does not
// send: the call is refused, reaches nothing and returns its placeholder.
TEST_F(ClientCallsThroughDispatcherTest, RunningPythonCodeIsRefused)
{
  // The 1 is what the client returns when no answer came back; nothing was scripted here that
  // could have supplied it.
  EXPECT_EQ(1, PILintra::runPythonCode("print(1)"));
  EXPECT_TRUE(api.log.operations().empty());
  // Compares the complete captured text, so it must be this one report and no other. That is also
  // why the test doesn't use run, which insists on an empty capture.
  EXPECT_EQ("Invalid parameters sent to Plug-in API function: lntPython.runPythonCode", capture.text());
}

// Covers scenario properties, creating and listing entities, data points, category data, the clock
// and data tables. Structures cross as addresses, so the default contents of the headers and
// points below are of no importance to the rows.
TEST_F(ClientCallsThroughDispatcherTest, ScenarioDataCalls)
{
  // The inputs are const and the places for results are not, matching what the client functions
  // accept. Everything is static so that the lambdas, which capture nothing, can refer to it.
  static const DOVeri::PIPlatformHeader header("Ship 1");
  static const DOVeri::PIPlatformPoint point;
  static const DOVeri::PIBeamHeader beamHeader;
  static const DOVeri::PIBeamPoint beamPoint;
  static DOVeri::PIPlatformPoint readPoint;
  static DOVeri::PIGateHeader gateHeader;
  static std::vector<DOVeri::UniqueID_t> ids;
  static const DOVeri::PICategoryDataPoint category;
  static std::map<std::string, std::string> current;
  static const std::vector<std::string> columns = {"Fuel"};
  static const std::vector<UTILS::VariableType_t> types = {UTILS::VT_FLOAT64};
  static DataTableId_t table = 0;
  static const DOVeri::PILobDrawStyle style;
  // The numbers 11 to 14 are simply arguments: createPlatform returns 11 because it is scripted,
  // and the later rows write 11 themselves instead of taking it from there. The last row changes
  // its name on the way, addLobDrawStyle being recorded as addLobGroupDrawStyle.
  run({
    {"data", "setDescription", nullptr, effect([] { DOVeri::setDescription("Exercise"); }),
     [] { return std::vector<RecordedOperation>{{"setDescription", {"\"Exercise\""}}}; }, ""},
    {"data", "getDescription", [](OperationLog& log) { log.answer<std::string>("getDescription", "Exercise"); },
     result([] { return DOVeri::getDescription(); }),
     [] { return std::vector<RecordedOperation>{{"getDescription", {}}}; }, "\"Exercise\""},
    {"data", "getReferenceYear", [](OperationLog& log) { log.answer<int>("getReferenceYear", 2026); },
     result([] { return DOVeri::getReferenceYear(); }),
     [] { return std::vector<RecordedOperation>{{"getReferenceYear", {}}}; }, "2026"},
    {"data", "setOriginLLA", nullptr, effect([] { DOVeri::setOriginLLA(0.5, 1.0, 20.0); }),
     [] { return std::vector<RecordedOperation>{{"setOriginLLA", {"0.5", "1", "20"}}}; }, ""},
    {"data", "createPlatform", [](OperationLog& log) { log.answer<unsigned long>("createPlatform", 11ul); },
     result([] { return DOVeri::createPlatform(&header, &point); }),
     [] { return std::vector<RecordedOperation>{{"createPlatform", {address(&header), address(&point)}}}; }, "11"},
    {"data", "createBeam", [](OperationLog& log) { log.answer<unsigned long>("createBeam", 12ul); },
     result([] { return DOVeri::createBeam(11, &beamHeader, &beamPoint, false); }),
     [] {
       // The false at the end is passed on as given, and the two structures keep their order:
       // header first, then point.
       return std::vector<RecordedOperation>{{"createBeam", {"11", address(&beamHeader), address(&beamPoint), "false"}}};
     },
     "12"},
    {"data", "getBeamList", [](OperationLog& log) { log.answer<int>("getBeamList", 0); },
     result([] { return DOVeri::getBeamList(11, &ids); }),
     [] { return std::vector<RecordedOperation>{{"getBeamList", {"11", address(&ids)}}}; }, "0"},
    {"data", "addDataPoint", [](OperationLog& log) { log.answer<int>("addDataPoint", 0); },
     result([] { return DOVeri::addDataPoint(11, &point); }),
     [] { return std::vector<RecordedOperation>{{"addDataPoint", {"11", address(&point)}}}; }, "0"},
    {"data", "getHeader", [](OperationLog& log) { log.answer<int>("getHeader", 1); },
     result([] { return DOVeri::getHeader(13, &gateHeader); }),
     [] { return std::vector<RecordedOperation>{{"getHeader", {"13", address(&gateHeader)}}}; }, "1"},
    {"data", "addCategoryData", [](OperationLog& log) { log.answer<int>("addCategoryData", 0); },
     result([] { return DOVeri::addCategoryData(11, &category); }),
     [] { return std::vector<RecordedOperation>{{"addCategoryData", {"11", address(&category)}}}; }, "0"},
    {"data", "retrieveCurrentCategoryData", [](OperationLog& log) { log.answer<int>("retrieveCurrentCategoryData", 0); },
     result([] { return DOVeri::retrieveCurrentCategoryData(11, &current, false); }),
     [] { return std::vector<RecordedOperation>{{"retrieveCurrentCategoryData", {"11", address(&current), "false"}}}; },
     "0"},
    {"data", "clockGetTime", [](OperationLog& log) { log.answer<double>("clockGetTime", 42.5); },
     result([] { return DOVeri::clockGetTime(); }),
     [] { return std::vector<RecordedOperation>{{"clockGetTime", {}}}; }, "42.5"},
    {"data", "addDataTable", [](OperationLog& log) { log.answer<int>("addDataTable", 1); },
     result([] { return DOVeri::addDataTable(11, "Status", &columns, &types, &table); }),
     [] {
       // Five arguments, three of them addresses. The last is where the id of the new table
       // belongs; the row checks that the pointer arrives, while the returned 1 is the scripted
       // answer and not that id.
       return std::vector<RecordedOperation>{
         {"addDataTable", {"11", "\"Status\"", address(&columns), address(&types), address(&table)}}};
     },
     "1"},
    {"data", "addLobDrawStyle", [](OperationLog& log) { log.answer<int>("addLobGroupDrawStyle", 0); },
     result([] { return DOVeri::addLobDrawStyle(14, &style); }),
     [] { return std::vector<RecordedOperation>{{"addLobGroupDrawStyle", {"14", address(&style)}}}; }, "0"},
  });

  // The platform read passes the frame it was given by value, so only the arguments before it are compared here.
  for (const auto& c : {std::make_pair(0, 0), std::make_pair(2, 1)})
  {
    // This loop does by hand what run does for a row, because run compares complete argument
    // lists. The log therefore has to be cleared here as well, or the single operation expected
    // below would be joined by earlier ones.
    api.log.clear();
    api.log.answer<int>("getDataPoint", c.first);
    // The first number of the pair is what the sub-API answers, the second what the caller must
    // get. A 0 stays 0, but a 2 comes back as 1, so the caller doesn't see the sub-API's own
    // number in that case.
    EXPECT_EQ(c.second, DOVeri::getDataPoint(11, 5.0, &readPoint, DOVeri::PI_RETRIEVE_INTERPOLATE));
    // An ASSERT because the next line takes the first entry. run has already looked at the capture
    // by now, so a refused record would show itself here, as a missing operation.
    ASSERT_EQ(1u, api.log.operations().size());
    const RecordedOperation& read = api.log.operations()[0];
    EXPECT_EQ("getDataPoint", read.name);
    // Takes the four arguments in front of the frame: platform, time, the address for the result
    // and the retrieval mode, whose enumerator is recorded as 0. The range needs at least four
    // recorded arguments to be valid.
    EXPECT_EQ((std::vector<std::string>{"11", "5", address(&readPoint), "0"}),
              std::vector<std::string>(read.arguments.begin(), read.arguments.begin() + 4));
  }
}

}
