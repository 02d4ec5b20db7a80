#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include "pluginapi/PIBase.h"
#include "pluginapi/PIWindow.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

char g_hostObject;

/// Answers a range request only for entities 7 and 9 and the slant range.
void answersSlantRangeOf7And9(PI_DATA_CATCHALL& record)
{
  if (*static_cast<uint64_t*>(record.pointers[0]) == 7 && *static_cast<uint64_t*>(record.pointers[1]) == 9 &&
      *static_cast<uint64_t*>(record.pointers[2]) == ZADezuri::PI_RANGECALC_SLANT)
    *static_cast<double*>(record.pointers[3]) = 1234.5;
}

/// Answers an eclipse request for entity 42: in the shadow.
void answersEntity42IsEclipsed(PI_DATA_CATCHALL& record)
{
  if (*static_cast<uint64_t*>(record.pointers[0]) != 42)
    return;
  record.ints[1] = 0;
  *static_cast<bool*>(record.pointers[1]) = true;
}

/// Writes the API version 1.29.0 through the three pointers.
void answersVersion1_29_0(PI_DATA_CATCHALL& record)
{
  *static_cast<int*>(record.pointers[0]) = 1;
  *static_cast<int*>(record.pointers[1]) = 29;
  *static_cast<int*>(record.pointers[2]) = 0;
}

std::string versionNumbers()
{
  int major = 7;
  int minor = 7;
  int revision = 7;
  const int result = ZADezuri::getApplicationPluginVersion(major, minor, revision);
  return shown(result) + " " + shown(major) + "." + shown(minor) + "." + shown(revision);
}

const CatchAllCase CATCH_ALL_CALLS[] = {
  {"createViewport", effectOf([] { ZADezuri::createViewport(1, "inset", 50, 50, 0, 50); }),
   PI_SERVERFUNC_COMMON_CREATEVIEWPORT, {1}, {50, 50, 0, 50}, {"inset"}, {}, writesNothing(), "", ""},
  {"toggleViewportHides", effectOf([] { ZADezuri::toggleViewport("inset", false); }),
   PI_SERVERFUNC_COMMON_TOGGLEVIEWPORT, {0, 0}, {}, {"inset"}, {}, writesNothing(), "", ""},
  {"toggleViewportShowsByDefault", effectOf([] { ZADezuri::toggleViewport("inset"); }),
   PI_SERVERFUNC_COMMON_TOGGLEVIEWPORT, {0, 1}, {}, {"inset"}, {}, writesNothing(), "", ""},
  {"getApplicationPluginVersionNumbers", versionNumbers, PI_SERVERFUNC_COMMON_SYSTEMVERSIONS, {0, 1}, {}, {},
   {stubAddress(), stubAddress(), stubAddress()}, answersVersion1_29_0, "1 0.0.0", "0 1.29.0"},
  {"isNetworkEnabled", resultOf([] { return ZADezuri::isNetworkEnabled(); }), PI_SERVERFUNC_COMMON_SERVERSTATUS,
   {4, 1}, {}, {}, {}, writesInt(1, 0), "true", "false"},
  {"registerFoxVersion", resultOf([] { return ZADezuri::registerFoxVersion(1, 6); }),
   PI_SERVERFUNC_ENGINE_REGISTERVERSION, {0, 1, 6, 1}, {}, {}, {}, writesInt(3, 0), "1", "0"},
  {"verifyFoxVersion", resultOf([] { return ZADezuri::verifyFoxVersion(); }), PI_SERVERFUNC_ENGINE_REGISTERVERSION,
   {1, 0}, {}, {}, {}, writesInt(1, 1), "false", "true"},
  {"verifyFoxVersionDirectAccess", resultOf([] { return ZADezuri::verifyFoxVersionDirectAccess(); }),
   PI_SERVERFUNC_ENGINE_REGISTERVERSION, {2, 0}, {}, {}, {}, writesInt(1, 1), "false", "true"},
  {"registerDrawOnRefreshPriority", resultOf([] { return ZADezuri::registerDrawOnRefreshPriority(4); }),
   PI_SERVERFUNC_COMMON_CONFIG, {0, 1, 4}, {}, {}, {}, writesInt(1, 0), "1", "0"},
  {"startRecording",
   resultOf([] { return ZADezuri::startRecording("$(HOME)/live.asi", true, false, 60.0, true, 5.0, 100.0); }),
   PI_SERVERFUNC_COMMON_FILEDELEGATES, {1, 3, 1, 0, 1}, {60.0, 5.0, 100.0}, {"$(HOME)/live.asi"}, {},
   writesInt(1, ZADezuri::PI_RECORDING_PENDING), "3", "7"},
  {"startRecordingWithDefaults", resultOf([] { return ZADezuri::startRecording("live.asi", false, true, 10.0); }),
   PI_SERVERFUNC_COMMON_FILEDELEGATES, {1, 3, 0, 1, 0}, {10.0, -1.0, -1.0}, {"live.asi"}, {},
   writesInt(1, ZADezuri::PI_RECORDING_NOT_IN_LIVE_MODE), "3", "6"},
  {"stopRecording", resultOf([] { return ZADezuri::stopRecording(); }), PI_SERVERFUNC_COMMON_FILEDELEGATES, {2, 3},
   {}, {}, {}, writesInt(1, ZADezuri::PI_RECORDING_NOT_ACTIVE), "3", "2"},
  {"loadPrefsFile", resultOf([] { return ZADezuri::loadPrefsFile("$(HOME)/my.ini"); }),
   PI_SERVERFUNC_COMMON_PREFSFILE, {0, 1}, {}, {"$(HOME)/my.ini"}, {}, writesInt(1, 0), "1", "0"},
  {"savePrefsFile", effectOf([] { ZADezuri::savePrefsFile("my.ini"); }), PI_SERVERFUNC_COMMON_PREFSFILE, {1}, {},
   {"my.ini"}, {}, writesNothing(), "", ""},
  {"checkEarthEclipseInShadow", resultOf([] { return ZADezuri::checkEarthEclipse(42); }),
   PI_SERVERFUNC_ORVANE_EARTHECLIPSE, {0, -1}, {}, {}, {stubAddress(), stubAddress()}, answersEntity42IsEclipsed,
   "-1", "1"},
  {"checkEarthEclipseInSunlight", resultOf([] { return ZADezuri::checkEarthEclipse(42); }),
   PI_SERVERFUNC_ORVANE_EARTHECLIPSE, {0, -1}, {}, {}, {stubAddress(), stubAddress()}, writesInt(1, 0), "-1", "0"},
  {"checkEarthEclipseUnknown", resultOf([] { return ZADezuri::checkEarthEclipse(42); }),
   PI_SERVERFUNC_ORVANE_EARTHECLIPSE, {0, -1}, {}, {}, {stubAddress(), stubAddress()}, writesInt(1, 1), "-1", "-1"},
  {"rangeCalculateValue",
   resultOf([] { return ZADezuri::rangeCalculateValue(7, 9, ZADezuri::PI_RANGECALC_SLANT); }),
   PI_SERVERFUNC_ORVANE_RANGECALCULATION, {0, ZADezuri::PI_WGS84}, {}, {},
   {stubAddress(), stubAddress(), stubAddress(), stubAddress()}, answersSlantRangeOf7And9, "-999999999", "1234.5"},
  {"rangeCalculateValueOnAFlatEarth",
   resultOf([] { return ZADezuri::rangeCalculateValue(7, 9, ZADezuri::PI_RANGECALC_SLANT, ZADezuri::PI_FlatEarth); }),
   PI_SERVERFUNC_ORVANE_RANGECALCULATION, {0, ZADezuri::PI_FlatEarth}, {}, {},
   {stubAddress(), stubAddress(), stubAddress(), stubAddress()}, answersSlantRangeOf7And9, "-999999999", "1234.5"},
};

INSTANTIATE_TEST_SUITE_P(ZADezuriApplication, CatchAllCall, testing::ValuesIn(CATCH_ALL_CALLS), rowName<CatchAllCase>);

char g_viewportName[] = "Inset 2";

const PlainCase APPLICATION_PLAIN_CALLS[] = {
  {"debugPrint", effectOf([] { ZADezuri::debugPrint("hello console"); }), PI_SERVERFUNC_COMMON_DEBUGPRINT,
   [](void* record) { return std::string(static_cast<const char*>(record)); }, "hello console", returns(nullptr),
   "", ""},
  {"setViewport", effectOf([] { ZADezuri::setViewport("inset"); }), PI_SERVERFUNC_COMMON_SETVIEWPORT,
   pointee<std::string>(), "inset", returns(nullptr), "", ""},
  {"getViewport", resultOf([] { return ZADezuri::getViewport(2); }), PI_SERVERFUNC_COMMON_GETVIEWPORT,
   pointee<int32_t>(), "2", returns(g_viewportName), "", "Inset 2"},
  {"getViewportOfTheFocusedView", resultOf([] { return ZADezuri::getViewport(); }), PI_SERVERFUNC_COMMON_GETVIEWPORT,
   pointee<int32_t>(), "-1", returns(g_viewportName), "", "Inset 2"},
  {"getNumViewports", resultOf([] { return ZADezuri::getNumViewports(); }), PI_SERVERFUNC_COMMON_GETNUMVIEWPORTS,
   pointee<int32_t>(), "0", writesPlain<int32_t>(3), "0", "3"},
  {"nextViewport", effectOf([] { ZADezuri::nextViewport(); }), PI_SERVERFUNC_COMMON_NEXTVIEWPORT, presence, "null",
   returns(nullptr), "", ""},
  {"deleteViewport", effectOf([] { ZADezuri::deleteViewport("inset"); }), PI_SERVERFUNC_COMMON_DELETEVIEWPORT,
   pointee<std::string>(), "inset", returns(nullptr), "", ""},
  {"deleteAllViewports", effectOf([] { ZADezuri::deleteAllViewports(); }), PI_SERVERFUNC_COMMON_DELETEVIEWPORT,
   presence, "null", returns(nullptr), "", ""},
  {"forceOpenGLRedraw", effectOf([] { ZADezuri::forceOpenGLRedraw(); }), PI_SERVERFUNC_COMMON_FORCEREDRAW, presence,
   "null", returns(nullptr), "", ""},
  {"getApplication", resultOf([] { return ZADezuri::getApplication(); }), PI_SERVERFUNC_ENGINE_GETAPPLICATION,
   presence, "null", returns(&g_hostObject), shown<void*>(nullptr), shown<void*>(&g_hostObject)},
  {"getMainWindow", resultOf([] { return ZADezuri::getMainWindow(); }), PI_SERVERFUNC_ENGINE_GETMAINWINDOW, presence,
   "null", returns(&g_hostObject), shown<void*>(nullptr), shown<void*>(&g_hostObject)},
  {"getMainWindowHandle", resultOf([] { return ZADezuri::getMainWindowHandle(); }),
   PI_SERVERFUNC_ENGINE_GETMAINWINDOWHANDLE, pointee<void*>(), shown<void*>(nullptr),
   writesPlain<void*>(&g_hostObject), shown<void*>(nullptr), shown<void*>(&g_hostObject)},
  {"getPluginMenuPane", resultOf([] { return ZADezuri::getPluginMenuPane(); }), PI_SERVERFUNC_ENGINE_GETPLUGINMENUPANE,
   presence, "null", returns(&g_hostObject), shown<void*>(nullptr), shown<void*>(&g_hostObject)},
  {"getPluginToolbar", resultOf([] { return ZADezuri::getPluginToolbar(); }), PI_SERVERFUNC_ENGINE_GETPLUGINTOOLBAR,
   presence, "null", returns(&g_hostObject), shown<void*>(nullptr), shown<void*>(&g_hostObject)},
  {"unloadSelf", effectOf([] { ZADezuri::unloadSelf(); }), PI_SERVERFUNC_COMMON_UNLOADSELF, presence, "null",
   returns(nullptr), "", ""},
  {"getApplicationId", resultOf([] { return ZADezuri::getApplicationId(); }), PI_SERVERFUNC_COMMON_GETAPPLICATIONID,
   pointee<int32_t>(), "0", writesPlain<int32_t>(ZADezuri::PI_APPLICATIONHOST_ORVANE10), "0", "5"},
  {"getApplicationName", resultOf([] { return ZADezuri::getApplicationName(); }),
   PI_SERVERFUNC_COMMON_GETAPPLICATIONNAME, pointee<std::string>(), "Unknown",
   writesPlain<std::string>("ORVANE 10"), "Unknown", "ORVANE 10"},
  {"getApplicationVersion", resultOf([] { return ZADezuri::getApplicationVersion(); }),
   PI_SERVERFUNC_COMMON_GETAPPLICATIONVERSION, pointee<double>(), "0", writesPlain(10.0), "0", "10"},
  {"getApplicationPluginVersion", resultOf([] { return ZADezuri::getApplicationPluginVersion(); }),
   PI_SERVERFUNC_COMMON_GETAPPLICATIONPLUGINVERSION, pointee<double>(), "0", writesPlain(1.9029), "0", "1.9029"},
};

INSTANTIATE_TEST_SUITE_P(ZADezuriApplication, PlainCall, testing::ValuesIn(APPLICATION_PLAIN_CALLS), rowName<PlainCase>);

TEST(ZADezuriApplication, MessageBoxCarriesTheOwnersHandleAndBothTexts)
{
  RecordingHost host;
  PIGUI::PIWindow owner(0, 0, 0, 0, 0, 0, 0, 0, 0);
  owner.setObject(&g_hostObject);
  owner.setOwnsObject(false);
  host.clearRequests();

  ZADezuri::debugMsgBox("Title", "Some text", &owner);
  ZADezuri::debugMsgBox("Alone", "No owner");

  const std::vector<RecordedRequest> calls = host.calls();
  ASSERT_EQ(2u, calls.size());
  for (const RecordedRequest& call : calls)
  {
    EXPECT_EQ(PI_SERVERFUNC_COMMON_DEBUGMSGBOX, call.code);
    EXPECT_EQ(RecordForm::PointerRecord, call.form);
  }
  EXPECT_EQ(&g_hostObject, calls[0].pointer);
  EXPECT_EQ("Title", calls[0].text);
  EXPECT_EQ("Some text", calls[0].text2);
  EXPECT_EQ(nullptr, calls[1].pointer);
  EXPECT_EQ("Alone", calls[1].text);
  EXPECT_EQ("No owner", calls[1].text2);
}

TEST(ZADezuriApplication, ViewportNameIsCopiedBeforeTheHostReusesItsBuffer)
{
  RecordingHost host;
  char buffer[16] = "main";
  host.answer(PI_SERVERFUNC_COMMON_GETVIEWPORT, [&buffer](void*) { return buffer; });
  const std::string name = ZADezuri::getViewport(0);
  std::strcpy(buffer, "overwritten");
  EXPECT_EQ("main", name);
}

TEST(ZADezuriApplication, BuildNumberComesFromTheThreeVersionNumbers)
{
  {
    RecordingHost host;
    host.answer(PI_SERVERFUNC_COMMON_SYSTEMVERSIONS, 0, [](PI_DATA_CATCHALL& record) -> void* {
      answersVersion1_29_0(record);
      return nullptr;
    });
    EXPECT_EQ(12900, ZADezuri::getApplicationPluginVersionBuildNumber());
  }
  RecordingHost silentHost;
  EXPECT_EQ(0, ZADezuri::getApplicationPluginVersionBuildNumber());
}

TEST(ZADezuriApplication, WithoutAHostEveryCallReturnsItsPreset)
{
  Functor__* previousMap = g_FunctionMap;
  void* previousThis = g_This;
  PIBase::bindFunctionMap(nullptr, nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ("Unknown", ZADezuri::getApplicationName());
  EXPECT_EQ("", ZADezuri::getViewport(0));
  EXPECT_EQ(nullptr, ZADezuri::getApplication());
  EXPECT_EQ(ZADezuri::PI_RECORDING_NO_SERVICE, ZADezuri::startRecording("f", false, false, 1.0));
  int major = 3;
  int minor = 3;
  int revision = 3;
  EXPECT_EQ(1, ZADezuri::getApplicationPluginVersion(major, minor, revision));
  EXPECT_EQ(0, major + minor + revision);
  testing::internal::GetCapturedStderr();
  PIBase::bindFunctionMap(previousMap, previousThis);
}

}
