/*
 * Tests the operations that window proxies share, checking both the requests sent and the results.
 * Simple setters go through a table of pointer-first records, size, style sheet and cursor
 * operations through the shared catch-all table, and getters, focus queries and conditional
 * updates through tests of their own. A fixture supplies a window with a fixed handle and an empty
 * request list. Later tests follow handle lifetime through the registry: deleting a container
 * makes the handles below it dead, and proxies still holding them send nothing more.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "kelNotify/Notify.h"
#include "pluginapi/PICanvas.h"
#include "pluginapi/PIHandleRegistry.h"
#include "pluginapi/test/WidgetHost.h"
#include "testing/NotifyCapture.h"

using namespace PITest;
using PIGUI::PIWindow;

namespace
{

char g_window;

/// A window proxy whose host object is g_window, not deleted by the proxy.
class WindowOpsTest : public WidgetTest
{
protected:
  // The host is a base class member, so it exists before window_ is built and outlives it.
  WindowOpsTest()
    : window_(PI_ALL_NORMAL, 0, 0, 2, 2, 2, 2, 2, 2)
  {
    window_.setObject(&g_window);
    window_.setOwnsObject(false);
    // Drops anything sent during setup, so tests can index their own requests from 0.
    host_.clearRequests();
  }

  PIWindow window_;
};

/// An operation that sends one pointer-first record with the handle and one value.
struct PointerRecordCase
{
  const char* name;
  std::function<void(PIWindow&)> call;
  PIServerFunctions_t code;
  // Each row picks the member its record uses, so bool, int, double, text and function rows share
  // one comparison.
  std::function<std::string(const RecordedRequest&)> value; ///< the record's value member, shown
  std::string expected;
};

void PrintTo(const PointerRecordCase& row, std::ostream* out)
{
  *out << row.name;
}

std::string boolOf(const RecordedRequest& r)
{
  return shown(r.boolValue);
}

// Opposite operations share a code and differ in the flag. The hide request carries true for hide
// and false for show, while enable and check carry the state to set.
const PointerRecordCase POINTER_RECORD_CASES[] = {
  {"show", [](PIWindow& w) { w.show(); }, PI_SERVERFUNC_OBJECT_HIDE, boolOf, "false"},
  {"hide", [](PIWindow& w) { w.hide(); }, PI_SERVERFUNC_OBJECT_HIDE, boolOf, "true"},
  {"enable", [](PIWindow& w) { w.enable(); }, PI_SERVERFUNC_OBJECT_ENABLE, boolOf, "true"},
  {"disable", [](PIWindow& w) { w.disable(); }, PI_SERVERFUNC_OBJECT_ENABLE, boolOf, "false"},
  {"setEnabledTrue", [](PIWindow& w) { w.setEnabled(true); }, PI_SERVERFUNC_OBJECT_ENABLE, boolOf, "true"},
  {"setEnabledFalse", [](PIWindow& w) { w.setEnabled(false); }, PI_SERVERFUNC_OBJECT_ENABLE, boolOf, "false"},
  {"check", [](PIWindow& w) { w.check(); }, PI_SERVERFUNC_OBJECT_CHECK, boolOf, "true"},
  {"uncheck", [](PIWindow& w) { w.uncheck(); }, PI_SERVERFUNC_OBJECT_CHECK, boolOf, "false"},
  {"setCheckDefault", [](PIWindow& w) { w.setCheck(); }, PI_SERVERFUNC_OBJECT_CHECK, boolOf, "true"},
  {"setCheckFalse", [](PIWindow& w) { w.setCheck(false); }, PI_SERVERFUNC_OBJECT_CHECK, boolOf, "false"},
  {"setValueText", [](PIWindow& w) { w.setValue(std::string("Title\tTip")); }, PI_SERVERFUNC_OBJECT_SETSTRING,
   [](const RecordedRequest& r) { return r.text; }, "Title\tTip"},
  {"setValueInt", [](PIWindow& w) { w.setValue(-7); }, PI_SERVERFUNC_OBJECT_SETINT,
   [](const RecordedRequest& r) { return shown(r.intValue); }, "-7"},
  {"setValueDouble", [](PIWindow& w) { w.setValue(2.5); }, PI_SERVERFUNC_OBJECT_SETDOUBLE,
   [](const RecordedRequest& r) { return shown(r.doubleValue); }, "2.5"},
  {"mapFunction", [](PIWindow& w) { w.mapFunction(&g_noCallback); }, PI_SERVERFUNC_OBJECT_MAPFUNCTION,
   [](const RecordedRequest& r) { return shown(r.function == &g_noCallback); }, "true"},
  {"mapFunctionNull", [](PIWindow& w) { w.mapFunction(); }, PI_SERVERFUNC_OBJECT_MAPFUNCTION,
   [](const RecordedRequest& r) { return shown(r.function == nullptr); }, "true"},
};

class PointerRecordCall : public WindowOpsTest, public testing::WithParamInterface<PointerRecordCase>
{
};

// Runs the operation once with a handle and once without. The second run must be silent, since a
// setter without a host object has nothing to address.
TEST_P(PointerRecordCall, SendsTheHandleAndValueAndNothingWithoutAHandle)
{
  const PointerRecordCase& row = GetParam();
  row.call(window_);
  const std::vector<RecordedRequest> calls = host_.calls();
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ(row.code, calls[0].code);
  EXPECT_EQ(RecordForm::PointerRecord, calls[0].form);
  EXPECT_EQ(&g_window, calls[0].pointer);
  EXPECT_EQ(row.expected, row.value(calls[0]));

  host_.clearRequests();
  window_.setObject(nullptr);
  row.call(window_);
  EXPECT_TRUE(host_.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(PIWindow, PointerRecordCall, testing::ValuesIn(POINTER_RECORD_CASES),
                         rowName<PointerRecordCase>);

// Unlike the setters, the getters still send their request when the handle is null. Each result is
// the preset left in the record: -1, -1.0 and an empty text.
TEST_F(WindowOpsTest, GettersSendTheirPresetsAlsoWithoutAHandleAndReturnThemUnanswered)
{
  window_.setObject(nullptr);
  EXPECT_EQ(-1, window_.getValueInt());
  EXPECT_EQ(-1.0, window_.getValueDouble());
  EXPECT_EQ("", window_.getValueText());
  const std::vector<RecordedRequest> calls = host_.calls();
  ASSERT_EQ(3u, calls.size());
  EXPECT_EQ(PI_SERVERFUNC_OBJECT_GETINT, calls[0].code);
  EXPECT_EQ(-1, calls[0].intValue);
  EXPECT_EQ(PI_SERVERFUNC_OBJECT_GETDOUBLE, calls[1].code);
  EXPECT_EQ(-1.0, calls[1].doubleValue);
  EXPECT_EQ(PI_SERVERFUNC_OBJECT_GETSTRING, calls[2].code);
  EXPECT_EQ(nullptr, calls[2].pointer);
}

// The answers return nullptr, so the values must come from the record the host changed and not
// from the call's result.
TEST_F(WindowOpsTest, GettersReturnWhatTheHostWrote)
{
  host_.answerRecord<PI_DATA_POINTER_AND_INT>(PI_SERVERFUNC_OBJECT_GETINT, [](PI_DATA_POINTER_AND_INT& r) -> void* {
    r.intValue = 3;
    return nullptr;
  });
  host_.answerRecord<PI_DATA_POINTER_AND_DOUBLE>(PI_SERVERFUNC_OBJECT_GETDOUBLE,
                                                 [](PI_DATA_POINTER_AND_DOUBLE& r) -> void* {
                                                   r.doubleValue = 0.25;
                                                   return nullptr;
                                                 });
  host_.answerRecord<PI_DATA_POINTER_AND_STRING>(PI_SERVERFUNC_OBJECT_GETSTRING,
                                                 [](PI_DATA_POINTER_AND_STRING& r) -> void* {
                                                   r.text = "Title";
                                                   return nullptr;
                                                 });
  EXPECT_EQ(3, window_.getValueInt());
  EXPECT_EQ(0.25, window_.getValueDouble());
  EXPECT_EQ("Title", window_.getValueText());
}

// These requests pass the bare handle in place of a record. A null result means false and a
// non-null one true, so registering g_window as the result switches both queries.
TEST_F(WindowOpsTest, FocusAndShownQueriesPassTheHandleAndAnswerByTheResult)
{
  EXPECT_FALSE(window_.hasFocus());
  EXPECT_FALSE(window_.shown());
  host_.answer(PI_SERVERFUNC_OBJECT_HASFOCUS, returns(&g_window));
  host_.answer(PI_SERVERFUNC_OBJECT_SHOWN, returns(&g_window));
  EXPECT_TRUE(window_.hasFocus());
  EXPECT_TRUE(window_.shown());
  window_.setFocus();
  const std::vector<RecordedRequest> calls = host_.calls();
  // Two unanswered queries, two answered ones and setFocus make five.
  ASSERT_EQ(5u, calls.size());
  for (const RecordedRequest& call : calls)
    EXPECT_EQ(&g_window, call.record);
  EXPECT_EQ(PI_SERVERFUNC_OBJECT_SETFOCUS, calls[4].code);

  host_.clearRequests();
  window_.setObject(nullptr);
  EXPECT_FALSE(window_.hasFocus());
  EXPECT_FALSE(window_.shown());
  window_.setFocus();
  EXPECT_TRUE(host_.calls().empty());
}

// updateValue asks for the focus first and sets the value only if the window lacks it, so a
// refresh can't overwrite what the user is typing.
TEST_F(WindowOpsTest, UpdateValueSendsOnlyTheFocusQueryWhileTheUserEdits)
{
  host_.answer(PI_SERVERFUNC_OBJECT_HASFOCUS, returns(&g_window));
  window_.updateValue(std::string("x"));
  window_.updateValue(1);
  window_.updateValue(1.0);
  EXPECT_EQ((std::vector<int>{PI_SERVERFUNC_OBJECT_HASFOCUS, PI_SERVERFUNC_OBJECT_HASFOCUS,
                              PI_SERVERFUNC_OBJECT_HASFOCUS}),
            codes());

  // With the answer removed hasFocus is false, and each update sends its query followed by the
  // matching setter.
  host_.clearAnswers();
  host_.clearRequests();
  window_.updateValue(std::string("x"));
  window_.updateValue(1);
  window_.updateValue(1.0);
  EXPECT_EQ((std::vector<int>{PI_SERVERFUNC_OBJECT_HASFOCUS, PI_SERVERFUNC_OBJECT_SETSTRING,
                              PI_SERVERFUNC_OBJECT_HASFOCUS, PI_SERVERFUNC_OBJECT_SETINT,
                              PI_SERVERFUNC_OBJECT_HASFOCUS, PI_SERVERFUNC_OBJECT_SETDOUBLE}),
            codes());
}

/// Runs the operation on a window proxy whose handle is g_window and which does not own it.
template <typename Operation>
auto onWindow(Operation operation)
{
  PIWindow window(PI_ALL_NORMAL, 0, 0, 2, 2, 2, 2, 2, 2);
  window.setObject(&g_window);
  window.setOwnsObject(false);
  return operation(window);
}

void* windowHandle()
{
  return &g_window;
}

// Formats both out parameters as one text so that the row can compare them, for example 100x50.
std::string minimumSize()
{
  // Starting at 7 shows that the getter overwrites both values: an unanswered call must give 0x0,
  // not 7x7.
  int width = 7;
  int height = 7;
  onWindow([&](PIWindow& w) { w.getMinimumSize(width, height); });
  return shown(width) + "x" + shown(height);
}

std::string maximumSize()
{
  int width = 7;
  int height = 7;
  onWindow([&](PIWindow& w) { w.getMaximumSize(width, height); });
  return shown(width) + "x" + shown(height);
}

// Writes width and height behind the selector in int 0, which turns the unanswered 0x0 into
// 100x50.
void writesSize(PI_DATA_CATCHALL& record)
{
  record.ints[1] = 100;
  record.ints[2] = 50;
}

// Int 0 is the selector within each code, so 2 means setMaximumSize under the window code and
// beginCursorOverride under the mouse code. getMinimumSize sends {1, 0, 0}, where the zeros are
// the presets that remain when the host gives no answer.
const CatchAllCase WINDOW_EX_CALLS[] = {
  {"setMinimumSize", effectOf([] { onWindow([](PIWindow& w) { w.setMinimumSize(100, 50); }); }), PI_SERVERFUNC_OBJECT_WINDOWEX,
   {0, 100, 50}, {}, {}, {windowHandle()}, writesNothing(), "", ""},
  {"getMinimumSize", minimumSize, PI_SERVERFUNC_OBJECT_WINDOWEX, {1, 0, 0}, {}, {}, {windowHandle()}, writesSize,
   "0x0", "100x50"},
  {"setMaximumSize", effectOf([] { onWindow([](PIWindow& w) { w.setMaximumSize(300, 200); }); }), PI_SERVERFUNC_OBJECT_WINDOWEX,
   {2, 300, 200}, {}, {}, {windowHandle()}, writesNothing(), "", ""},
  {"getMaximumSize", maximumSize, PI_SERVERFUNC_OBJECT_WINDOWEX, {3, 0, 0}, {}, {}, {windowHandle()}, writesSize,
   "0x0", "100x50"},
  {"setStyleSheet", effectOf([] { onWindow([](PIWindow& w) { w.setStyleSheet("color: red"); }); }), PI_SERVERFUNC_OBJECT_WINDOWEX,
   {4}, {}, {"color: red"}, {windowHandle()}, writesNothing(), "", ""},
  {"getStyleSheet", resultOf([] { return onWindow([](PIWindow& w) { return w.getStyleSheet(); }); }), PI_SERVERFUNC_OBJECT_WINDOWEX, {5},
   {}, {""}, {windowHandle()}, writesString(0, "color: blue"), "", "color: blue"},
  {"beginCursorOverride", effectOf([] { onWindow([](PIWindow& w) { w.beginCursorOverride(ZADezuri::PICursorShape_t(3)); }); }),
   PI_SERVERFUNC_GUI_MOUSE, {2, 3}, {}, {}, {windowHandle()}, writesNothing(), "", ""},
  {"endCursorOverride", effectOf([] { onWindow([](PIWindow& w) { w.endCursorOverride(); }); }), PI_SERVERFUNC_GUI_MOUSE, {3}, {},
   {}, {windowHandle()}, writesNothing(), "", ""},
};

INSTANTIATE_TEST_SUITE_P(PIWindow, CatchAllCall, testing::ValuesIn(WINDOW_EX_CALLS), rowName<CatchAllCase>);

// Builds a chain of three frames and deletes the outermost, then uses the two proxies left behind.
// They stay allocated as C++ objects, but their handles are dead.
TEST_F(WidgetTest, AWidgetDeletedWithItsContainerIsNeverAddressedAgain)
{
  makesHandles(PI_SERVERFUNC_CONTAINER_ADDVERTICALFRAME);
  PIGUI::PIVerticalFrame root;
  root.setObject(nextHandle());
  auto* outer = new PIGUI::PIVerticalFrame(&root);
  auto* inner = new PIGUI::PIVerticalFrame(outer);
  auto* innermost = new PIGUI::PIVerticalFrame(inner);
  void* const innerHandle = inner->getObject();
  delete outer;
  host_.clearRequests();

  // Starts after the deletion, so only messages from the uses below are counted.
  kelTest::NotifyCapture capture;
  inner->hide();
  EXPECT_EQ(-1, inner->getValueInt());
  PIGUI::PIVerticalFrame orphan(innermost);
  EXPECT_EQ(nullptr, orphan.getObject());
  delete innermost;
  delete inner;
  EXPECT_TRUE(codes().empty());
  EXPECT_FALSE(PIGUI::PIHandleRegistry::isLive(innerHandle));
  // Five steps touch a dead widget: hide, getValueInt, the construction under innermost and the
  // two deletions.
  ASSERT_EQ(5u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, capture.messages()[0].severity);
  EXPECT_NE(std::string::npos, capture.messages()[0].text.find("was ignored"));
}

// Deletion removes only the frame's own handle from the live set; the parent's stays live.
TEST_F(WidgetTest, DeletingAnOwningProxySendsOneDeletionAndReleasesTheHandle)
{
  makesHandles(PI_SERVERFUNC_CONTAINER_ADDVERTICALFRAME);
  PIGUI::PIVerticalFrame root;
  root.setObject(nextHandle());
  auto* frame = new PIGUI::PIVerticalFrame(&root);
  void* const frameHandle = frame->getObject();
  EXPECT_TRUE(PIGUI::PIHandleRegistry::isLive(frameHandle));
  delete frame;
  const std::vector<RecordedRequest> deletions = callsOf(PI_SERVERFUNC_OBJECT_DELETE);
  ASSERT_EQ(1u, deletions.size());
  EXPECT_EQ(frameHandle, deletions[0].record);
  EXPECT_FALSE(PIGUI::PIHandleRegistry::isLive(frameHandle));
  EXPECT_TRUE(PIGUI::PIHandleRegistry::isLive(root.getObject()));
  // Root gives up ownership before it goes out of scope, so its destructor sends no deletion.
  root.setOwnsObject(false);
}

// Four distinct addresses make an accessor that used the wrong code fail. The casts to void
// pointers allow the comparison, as the accessors' types differ from char.
TEST_F(WidgetTest, ObjectFoxAccessorsReturnWhatTheHostCallsAnswer)
{
  char application;
  char mainWindow;
  char menuPane;
  char toolbar;
  host_.answer(PI_SERVERFUNC_ENGINE_GETAPPLICATION, returns(&application));
  host_.answer(PI_SERVERFUNC_ENGINE_GETMAINWINDOW, returns(&mainWindow));
  host_.answer(PI_SERVERFUNC_ENGINE_GETPLUGINMENUPANE, returns(&menuPane));
  host_.answer(PI_SERVERFUNC_ENGINE_GETPLUGINTOOLBAR, returns(&toolbar));
  PIObject object;
  EXPECT_EQ(static_cast<void*>(&application), static_cast<void*>(object.getFoxApplication()));
  EXPECT_EQ(static_cast<void*>(&mainWindow), static_cast<void*>(object.getFoxMainWindow()));
  EXPECT_EQ(static_cast<void*>(&menuPane), static_cast<void*>(object.getFoxPluginMenuPane()));
  EXPECT_EQ(static_cast<void*>(&toolbar), static_cast<void*>(object.getFoxPluginToolbar()));
}

}
