// Every selector of the catch-all codes whose records carry only numbers,
// texts and entity ids (and of the RF propagation code), and every object
// kind of the find code, reaches its own operation, listed in the order of
// the selectors.

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "pluginapi/PIDataStruct.h"
#include "pluginserver/dispatch/Demarshall.h"
#include "pluginserver/dispatch/test/RecordingApiContext.h"
#include "pluginserver/server/PluginClientData.h"
#include "testing/NotifyCapture.h"

namespace
{

/// A selector's operation, null for a selector that the code does not serve, and the second pointer it reads.
struct Selector
{
  const char* operation;
  void* second = nullptr;
};

/// A catch-all code and its selectors in order from 0.
struct CodeSelectors
{
  int code;
  std::vector<Selector> selectors;
};

class SelectorsTest : public ::testing::Test
{
protected:
  /// The names of the operations that the record reached; no record may be refused.
  std::vector<std::string> reached(int code, void* record)
  {
    api.log.clear();
    kelTest::NotifyCapture capture;
    bool handled = false;
    dispatcher.execute(&plugin, PIServerFunctions_t(code), record, &handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ("", capture.text());
    std::vector<std::string> names;
    for (const PIServerTest::RecordedOperation& operation : api.log.operations())
      names.push_back(operation.name);
    return names;
  }

  PIServerTest::RecordingApiContext api;
  PIServer::Demarshall dispatcher{&api};
  PluginClientData plugin{"radar.so"};
};

TEST_F(SelectorsTest, EveryCatchAllSelectorReachesItsOwnOperation)
{
  static uint64_t entity = 12;
  static std::vector<float> thresholds;
  static std::map<float, unsigned int> colours;
  static std::vector<std::string> files;
  static std::vector<PIORVANE::PIRFPropSlotData*> slots;
  static std::vector<PIORVANE::PIRFPropSlotData> slotData;
  const CodeSelectors codes[] = {
    {246, {{nullptr}, {"clockSetMode"}, {"clockGetMode"}, {"clockGetTime"}, {"clockSetTime"}, {"clockGetTALO"},
           {"clockSetTALO"}, {"clockIsPlaying"}, {"clockStop"}, {"clockPlay"}, {"clockAutoConfigureBeginEnd"},
           {"clockSetBegin"}, {"clockGetBegin"}, {"clockSetEnd"}, {"clockGetEnd"}, {"clockSetStep"},
           {"clockGetStep"}, {"clockDisableUserControls"}, {"clockGetUserControlsDisabled"},
           {"clockSetTimeFormat"}, {"clockGetTimeFormat"}, {"convertTime"}, {"convertToScenarioTime"},
           {"clockGetVisualTime"}, {"clockSetVisualTime"}, {"clockIsVisualTimeActive"}}},
    {262, {{"getScenarioFileName"}, {"setScenarioFileName"}, {"commitObject"}}},
    {263, {{"getAzimuthOffset"}, {"setAzimuthOffset"}, {"getElevationOffset"}, {"setElevationOffset"}}},
    {264, {{"setPlatformRCSPatternFileName"}, {"getPlatformRCSPatternFileName"}, {"getRCSPolarization"},
           {"setRCSPolarization"}, {"getRCSFrequency"}, {"setRCSFrequency"}, {"getRCSdB"}}},
    {429, {{"setAntennaInfo"}, {"clearAntennaInfo"}, {"setAntennaGain"}, {"setAntennaPower"},
           {"setAntennaFrequency"}, {"getAntennaName"}, {"getAntennaAlgorithm"}, {"getAntennaFilename"},
           {"getAntennaGain"}, {"getAntennaPower"}, {"getAntennaFrequency"}, {"getAntennaPatternGain"},
           {"setAntennaPolarity"}, {"getAntennaPolarity"}}},
    {433, {{"rfpropRegister"}, {"rfpropSetModelType"}, {"rfpropSetRadarParams"},
           {"rfpropSetPODLossThreshold", &thresholds}, {"rfpropSetColorMap", &colours}, {nullptr},
           {"rfpropGetPOD"}, {"rfpropGetLoss"}, {"rfpropGetPPF"}, {"rfpropGetSNR"}, {"rfpropGetCNR"},
           {"rfpropGetOneWayPower"}, {"rfpropGetReceivedPower"}, {"rfpropSetInputFiles", &files},
           {"rfpropSetDisplay"}, {"rfpropSetPreCalc"}, {"rfpropSetRangeTool"}, {"rfpropSetAGLHeight"},
           {"rfpropSetDrawSpace"}, {"rfpropSetHeight"}, {"rfpropSetThickness"}, {"rfpropSetHistory"},
           {"rfpropSetTransparency"}, {"rfpropSetThresholdMode"}, {"rfpropSetThresholdType"},
           {"rfpropSetThresholdValue"}, {"rfpropSetAboveColor"}, {"rfpropSetBelowColor"}, {"rfpropClearCache"},
           {"rfpropSlotExists"}, {"rfpropSetSlotData", &slots}, {"rfpropGetInputFiles", &files}, {"rfpropValid"},
           {"rfpropGetSlotData", &slotData}}},
    {505, {{"getPlotOption"}, {"getPlotOptionString"}, {"setPlotOption"}, {"setPlotOptionString"}}},
    {506, {{"getPairOption"}, {"getPairOptionString"}, {"setPairOption"}, {"setPairOptionString"}}},
    {510, {{"setDataObjectColor"}, {"getDataObjectColor"}, {"setDataObjectIcon"}, {"getDataObjectIcon"}}},
  };
  for (const CodeSelectors& code : codes)
  {
    for (int32_t selector = 0; selector < int32_t(code.selectors.size()); ++selector)
    {
      const Selector& expected = code.selectors[selector];
      if (!expected.operation)
        continue;
      SCOPED_TRACE(std::to_string(code.code) + " selector " + std::to_string(selector));
      // Slots enough for every selector of the codes; only the selector and the second pointer differ.
      PI_DATA_CATCHALL record;
      record.ints = std::vector<int32_t>(9, 0);
      record.ints[0] = selector;
      record.doubles = std::vector<double>(9, 0.0);
      record.pointers = {&entity, expected.second};
      record.strings = {"pattern.txt"};
      EXPECT_EQ(std::vector<std::string>{expected.operation}, reached(code.code, &record));
    }
  }
}

TEST_F(SelectorsTest, EveryKindOfTheFindCodeReachesItsOwnOperation)
{
  const struct
  {
    int kind;
    const char* operation;
  } cases[] = {
    {DOVeri::PI_OBJECT_PLATFORM, "findPlatform"},
    {DOVeri::PI_OBJECT_BEAM, "findBeam"},
    {DOVeri::PI_OBJECT_GATE, "findGate"},
    {DOVeri::PI_OBJECT_ALL, "findPlatformBeamOrGate"},
    {DOVeri::PI_OBJECT_LOB, "findPlatformBeamOrGate"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.operation);
    DOVeri::PI_DATA_STRUCT record;
    record.text = "Ship";
    record.objectType = c.kind;
    EXPECT_EQ(std::vector<std::string>{c.operation}, reached(215, &record));
  }
}

}
