/*
 * Pins down what the do-nothing versions of the five API parts answer, since plug-ins act on these
 * values when a host offers no such service. The answers are not uniform: depending on the call,
 * failure is 1, -1, a null pointer or a large negative number. Output arguments are preset to
 * recognisable values to show whether a call touches them.
 */
#include <gtest/gtest.h>
#include "pluginserver/dispatch/NullDoVeri.h"
#include "pluginserver/dispatch/NullPiGui.h"
#include "pluginserver/dispatch/NullPiLintra.h"
#include "pluginserver/dispatch/NullPiOrvane.h"
#include "pluginserver/dispatch/NullZaDezuri.h"

namespace
{

TEST(NullSubApisTest, CommonServicesAnswerTheirDefaults)
{
  PIServer::NullZaDezuri common;
  // Settings queries hand back the caller's own default, as if the key had never been stored.
  EXPECT_EQ(7, common.getSettingsValueInt("key", 7));
  EXPECT_EQ("given", common.getSettingsValueStr("key", "given"));
  EXPECT_EQ(2.5, common.getSettingsValueDouble("key", 2.5));
  EXPECT_TRUE(common.getSettingsValueBool("key", true));
  EXPECT_EQ(0xff00ffu, common.getSettingsValueColor("key", 0xff00ffu));
  const std::vector<std::string> defaults = {"a", "b"};
  const std::vector<std::string> list = common.getSettingsValueStringVec("key", defaults);
  EXPECT_EQ(defaults, list);
  // Different storage shows that the list is a copy, so changing it cannot alter the defaults.
  EXPECT_NE(defaults.data(), list.data());
  EXPECT_EQ(ZADezuri::PI_RECORDING_NO_SERVICE, common.startRecording("f", false, false, 1.0, false, -1.0, -1.0));
  EXPECT_EQ(ZADezuri::PI_RECORDING_NO_SERVICE, common.stopRecording());
  EXPECT_EQ(ZADezuri::NOTIFY_INFO, common.getNotifyLevel());
  EXPECT_EQ(1, common.registerService(nullptr));
  EXPECT_EQ(1, common.unregisterService(nullptr));
  EXPECT_EQ(1, common.registerFileExportHandler(nullptr, "x", "y", static_cast<ZADezuri::FileExportDelegate*>(nullptr), 0));
  EXPECT_EQ(1, common.registerFileOpenAdvancedGui(nullptr, "x", "y", static_cast<ZADezuri::FileExportDelegate*>(nullptr)));
  EXPECT_EQ(0, common.getApplicationID());
  EXPECT_EQ("", common.getApplicationName());
}

TEST(NullSubApisTest, WidgetsMakeNoWidgetsAndWriteNoOutputs)
{
  PIServer::NullPiGui widgets;
  EXPECT_EQ(nullptr, widgets.addMenu(nullptr, nullptr, "menu"));
  EXPECT_EQ(nullptr, widgets.createDialog(nullptr, "dialog", nullptr, nullptr));
  EXPECT_EQ(nullptr, widgets.addTabWidget(nullptr, nullptr));
  // No current tab is -1, while the number of tabs is 0.
  EXPECT_EQ(-1, widgets.tabWidgetCurrent(nullptr));
  EXPECT_EQ(0, widgets.tabWidgetNumTabs(nullptr));
  int width = 11, height = 12;
  widgets.getWindowMinimumSize(nullptr, width, height);
  EXPECT_EQ(11, width);
  EXPECT_EQ(12, height);
}

TEST(NullSubApisTest, ScenarioDataAnswersItsDefaults)
{
  PIServer::NullDoVeri data;
  EXPECT_EQ(kelCore::TIMEFORMAT_SECONDS, data.clockGetTimeFormat());
  // The same number marks a missing time and a missing offset. For the offsets a different
  // component is checked in each call.
  EXPECT_EQ(-999999999.0, data.convertTime(1, 2.0, 3));
  EXPECT_EQ(-999999999.0, data.convertToScenarioTime(1, 2.0));
  EXPECT_EQ(-999999999.0, data.getObjectOffset(1).y);
  EXPECT_EQ(-999999999.0, data.getPlatformOrientationOffset(1).z);
  EXPECT_EQ(-999999999.0, data.getObjectOrientationOffset(1).x);
  // The entry 5 must survive: the search reports 1 and neither clears nor fills the list.
  std::vector<unsigned long> found = {5};
  EXPECT_EQ(1, data.findObject(DOVeri::PI_OBJECT_PLATFORM, "name", &found));
  EXPECT_EQ(std::vector<unsigned long>{5}, found);
  EXPECT_EQ(0u, data.findPlatform("name"));
  DOVeri::PIBeamPoint point;
  point.azimuth = 0.25;
  // Unlike findObject this answers 0, yet the point keeps its azimuth of 0.25.
  EXPECT_EQ(0, data.getDataPoint(1, 2.0, &point, DOVeri::PI_RETRIEVE_INTERPOLATE));
  EXPECT_EQ(0.25, point.azimuth);
}

TEST(NullSubApisTest, ApplicationCallsAnswerTheirDefaults)
{
  PIServer::NullPiOrvane application;
  std::string text = "held";
  // The output pointer decides the answer: null gives 1, a real string gives 0 and is emptied, so
  // "held" is lost. The other outputs tested here are left alone.
  EXPECT_EQ(1, application.getPreference(1, "x", nullptr));
  EXPECT_EQ(0, application.getPreference(1, "x", &text));
  EXPECT_EQ("", text);
  // The second argument picks the overload, and the two differ: the map form answers 1, the form
  // with a second name answers 0.
  EXPECT_EQ(1, application.saveDataFile("f", std::map<std::string, std::string>()));
  EXPECT_EQ(0, application.saveDataFile("f", "g", DOVeri::PI_COORDSYS_LLA, DOVeri::PITimeFormat_t(1), false, false,
                                        false));
  double x = 3.0, y = 4.0;
  EXPECT_EQ(PIORVANE::GTSXY_INVALID_INPUT, application.geodeticToScreenXY(0, 0, 0, &x, &y, "view"));
  EXPECT_EQ(3.0, x);
  EXPECT_EQ(4.0, y);
  EXPECT_EQ(1, application.removeCBEntityStatus(nullptr));
  EXPECT_EQ(nullptr, application.loadGOGFile("f", 0, false));
}

TEST(NullSubApisTest, PlottingProgramAnswersItsDefaults)
{
  PIServer::NullPiLintra plotting;
  EXPECT_EQ(-1, plotting.createPlot("plot", PILintra::PIPlotType_t(0)));
  EXPECT_EQ(100.0, plotting.getColumnWidth(1, 2));
  // The missing value comes back only as the return value; the output keeps its 5.0.
  double out = 5.0;
  EXPECT_EQ(-999999999.0, plotting.getDataFromColumn(1, 2, 3.0, DOVeri::PI_RETRIEVE_INTERPOLATE, UTILS::UnitType_t(20), &out));
  EXPECT_EQ(5.0, out);
  EXPECT_EQ(1, plotting.runPythonCode("print()"));
  EXPECT_EQ(0u, plotting.createDataObject("x"));
}

}
