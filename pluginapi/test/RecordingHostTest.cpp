#include <gtest/gtest.h>
#include "pluginapi/PIBase.h"
#include "pluginapi/test/RecordingHost.h"

namespace
{

TEST(RecordingHost, KnowsTheArgumentFormOfEachCode)
{
  struct Case
  {
    int code;
    PITest::RecordForm form;
  };
  const Case cases[] = {
    {10, PITest::RecordForm::Plain},          {15, PITest::RecordForm::CatchAll},
    {100, PITest::RecordForm::PointerRecord}, {104, PITest::RecordForm::Plain},
    {142, PITest::RecordForm::Plain},         {155, PITest::RecordForm::CatchAll},
    {168, PITest::RecordForm::CatchAll},      {201, PITest::RecordForm::Plain},
    {215, PITest::RecordForm::DataStruct},    {246, PITest::RecordForm::CatchAll},
    {266, PITest::RecordForm::DataStruct},    {306, PITest::RecordForm::PointerRecord},
    {311, PITest::RecordForm::Plain},         {315, PITest::RecordForm::CatchAll},
    {423, PITest::RecordForm::CatchAll},      {500, PITest::RecordForm::RegisterHandler},
    {501, PITest::RecordForm::RegisterHandler}, {520, PITest::RecordForm::CatchAll},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.form, PITest::RecordingHost::formOf(PIServerFunctions_t(c.code))) << c.code;
}

TEST(RecordingHost, CopiesWhatEachRecordHeldOnArrival)
{
  PITest::RecordingHost host;

  PI_DATA_POINTER_INT_AND_STRING list;
  list.pointer = &host;
  list.intValue = 40;
  list.text = "Name\tTime";
  list.options->flags = PI_LAYOUT_FILL;
  handle(PI_SERVERFUNC_LIST_ADDLIST, &list);
  PITest::RecordedRequest request = host.lastCall();
  EXPECT_EQ(&host, request.pointer);
  EXPECT_EQ(40, request.intValue);
  EXPECT_EQ("Name\tTime", request.text);
  EXPECT_EQ(PI_LAYOUT_FILL, request.options.flags);
  EXPECT_EQ(-1, request.selector());

  PI_DATA_POINTER_AND_BOOL hide;
  hide.boolValue = true;
  handle(PI_SERVERFUNC_OBJECT_HIDE, &hide);
  EXPECT_TRUE(host.lastCall().boolValue);

  PI_DATA_POINTER_POINTER_AND_INT range;
  range.pointer2 = &range;
  range.intValue = -3;
  handle(PI_SERVERFUNC_CONTROL_SPINNERSETLIMIT, &range);
  EXPECT_EQ(&range, host.lastCall().pointer2);
  EXPECT_EQ(-3, host.lastCall().intValue);

  PI_REGISTER_HANDLER_DATA handler;
  handler.filePatterns = "*.asi";
  handler.description = "Scenario files";
  handler.priority = 3;
  handle(PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, &handler);
  request = host.lastCall();
  EXPECT_EQ("*.asi", request.filePatterns);
  EXPECT_EQ("Scenario files", request.description);
  EXPECT_EQ(3u, request.priority);

  DOVeri::PI_DATA_STRUCT data;
  data.id = 7;
  data.text = "ship";
  data.objectType = DOVeri::PI_OBJECT_PLATFORM;
  handle(PI_SERVERFUNC_DATA_FINDOBJECT, &data);
  request = host.lastCall();
  EXPECT_EQ(7u, request.id);
  EXPECT_EQ("ship", request.text);
  EXPECT_EQ(DOVeri::PI_OBJECT_PLATFORM, request.objectType);
  EXPECT_EQ(DOVeri::PI_INVALID_DOUBLE, request.value1);

  int plain = 5;
  handle(PI_SERVERFUNC_COMMON_GETVIEWPORT, &plain);
  request = host.lastCall();
  EXPECT_EQ(PITest::RecordForm::Plain, request.form);
  EXPECT_EQ(&plain, request.record);
}

TEST(RecordingHost, PrefersASelectorsResponderToTheCodesOne)
{
  PITest::RecordingHost host;
  host.answer(PI_SERVERFUNC_COMMON_NOTIFY, [](void*) { return reinterpret_cast<void*>(1); });
  host.answer(PI_SERVERFUNC_COMMON_NOTIFY, 2, [](PI_DATA_CATCHALL& r) {
    r.ints[1] = 0;
    return &r;
  });
  PI_DATA_CATCHALL first;
  first.ints = {2, 1};
  EXPECT_EQ(&first, handle(PI_SERVERFUNC_COMMON_NOTIFY, &first));
  EXPECT_EQ(0, first.ints[1]);
  PI_DATA_CATCHALL second;
  second.ints = {1, 1};
  EXPECT_EQ(reinterpret_cast<void*>(1), handle(PI_SERVERFUNC_COMMON_NOTIFY, &second));
  EXPECT_EQ(1, second.ints[1]);
  EXPECT_EQ(2u, host.calls().size());
  EXPECT_EQ(4u, host.requests().size());
}

TEST(RecordingHost, PicksTheCallsOfACodeASelectorAndTheMessagesOfASeverity)
{
  PITest::RecordingHost host;
  PI_DATA_CATCHALL setLevel;
  setLevel.ints = {0, ZADezuri::NOTIFY_ERROR};
  handle(PI_SERVERFUNC_COMMON_NOTIFY, &setLevel);
  PI_DATA_CATCHALL warning;
  warning.ints = {2, ZADezuri::NOTIFY_WARN};
  warning.strings = {"Low memory", ""};
  handle(PI_SERVERFUNC_COMMON_NOTIFY, &warning);
  PI_DATA_CATCHALL dialog;
  dialog.ints = {2, ZADezuri::NOTIFY_ERROR};
  dialog.strings = {"Not a dialog"};
  handle(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, &dialog);
  PI_DATA_CATCHALL error;
  error.ints = {2, ZADezuri::NOTIFY_ERROR};
  error.strings = {"File \"a.asi\" not found", "Reader"};
  handle(PI_SERVERFUNC_COMMON_NOTIFY, &error);

  EXPECT_EQ(3u, host.callsOf(PI_SERVERFUNC_COMMON_NOTIFY).size());
  const std::vector<PITest::RecordedRequest> messages = host.callsOf(PI_SERVERFUNC_COMMON_NOTIFY, 2);
  ASSERT_EQ(2u, messages.size());
  EXPECT_EQ("Low memory", messages[0].strings.at(0));
  EXPECT_EQ(1u, host.callsOf(PI_SERVERFUNC_COMMON_NOTIFY, 0).size());
  EXPECT_TRUE(host.callsOf(PI_SERVERFUNC_COMMON_NOTIFY, 1).empty());
  EXPECT_TRUE(host.callsOf(PI_SERVERFUNC_ENGINE_THISPOINTER).empty()); // the override queries are left out
  EXPECT_EQ(std::vector<std::string>{"File \"a.asi\" not found"}, host.notices(ZADezuri::NOTIFY_ERROR));
  EXPECT_EQ(std::vector<std::string>{"Low memory"}, host.notices(ZADezuri::NOTIFY_WARN));
  EXPECT_TRUE(host.notices(ZADezuri::NOTIFY_INFO).empty());
}

TEST(RecordingHost, RestoresThePreviousBindingWhenDestroyed)
{
  PITest::RecordingHost outer;
  {
    char context;
    PITest::RecordingHost inner(&context);
    EXPECT_EQ(&inner, g_FunctionMap);
    EXPECT_EQ(&context, g_This);
  }
  EXPECT_EQ(&outer, g_FunctionMap);
  EXPECT_EQ(outer.context(), g_This);
}

}
