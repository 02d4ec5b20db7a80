#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include "plugins/filereader/asireader/test/ReadHarness.h"
#include "plugins/filereader/scenario/LaserUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "testing/ScratchDirectory.h"

// A scenario read into the file reader's own model and saved again reads back, through the ASI
// reader and through the model's loader, as the same scenario.

namespace
{

/// An older file: a version 8 radar with a beam and a gate, generic data by reference id, a
/// scenario data table and a static missile.
const char OLD_FILE[] = R"(Version 8
ReferenceYear 2020
CoordSystem LLA
RefLLA 30 -80 0
DegreeAngles 1
ScenarioInfo "An \"old\" file"
PlatformID 1
PlatformName 1 "Radar site"
PlatformIcon 1 radar.png
PlatformType 1 landsite
PlatformData 1 -1 30.01 -80.02 15 0 0 0
PlatformID 2
PlatformName 2 Interceptor
PlatformIcon 2 missile.png
PlatformType 2 missile
PlatformData 2 0 30.1 -80.1 1000 45 5 0
PlatformData 2 10 30.11 -80.09 1500 45 5 0
PlatformData 2 20 30.12 -80.08 2100 45 5 0
CategoryData 2 0 Stage Boost
CategoryData 2 15 Stage Coast
BeamID 2 3
BeamDesc 3 "Seeker"
BeamType 3 ABSOLUTE
HorzBW 3 4
VertBW 3 4
BeamOnOffCmd 3 0 1
BeamData 3 0 0 45 5 20000
BeamData 3 10 0 45 5 20000
GateID 3 4
GateDesc 4 "Seeker gate"
GateType 4 RANGE
GateOnOffCmd 4 0 1
GateData 4 0 0 45 5 4 4 1000 5000 3000
GateData 4 10 0 45 5 4 4 1000 5000 3000
)";

/// Every host call that carries scenario content, with the host ids the reader handed out
/// replaced by the creating call (so that the order of creation does not matter), the original
/// ids left out (the model keeps 0 for entities read without one), and sorted.
std::vector<std::string> content(const std::vector<std::string>& calls, bool withData)
{
  static const std::regex creation("^(create(Platform|Beam|Gate|Laser|Lob|Projector|CustomRendering)|addDataTable)\\(");
  static const std::regex firstArgument("^([A-Za-z]+)\\(([0-9]+)");
  static const std::regex platformOriginalId("^(createPlatform\\([^/]*/[^/]*)/[0-9]+");
  static const std::regex laserOriginalId("^(createLaser\\(.*), [0-9]+\\)$");
  static const std::regex scenarioData("GenericData|DataTable|Projector");
  static const std::regex colour("^setColor\\((.*), ([0-9]+), [-0-9.e+]+\\)$");
  static const std::regex notContent("^(setReferenceYear|setClassification|setClassificationColor|setDescription|"
                                     "setWindSpeed|setWindDirection|setEntityInterpolate|get[A-Za-z]*|find[A-Za-z]*|"
                                     "flushEntityData)\\(");
  std::map<std::string, std::string> created;
  std::map<std::string, std::string> lastColour;
  std::vector<std::string> result;
  uint64_t nextId = 101;
  for (const std::string& call : calls)
  {
    // The scenario header, which the save writes in full; the interpolation flag, which it writes
    // for every platform; and the reader's questions and flushes.
    if (std::regex_search(call, notContent))
      continue;
    std::string shown = std::regex_replace(call, platformOriginalId, "$1");
    shown = std::regex_replace(shown, laserOriginalId, "$1)");
    std::smatch id;
    if (std::regex_search(shown, id, firstArgument) && created.count(id[2]))
      shown = id[1].str() + "(<" + created[id[2]] + ">" + id.suffix().str();
    std::smatch colourCall;
    if (std::regex_match(shown, colourCall, colour))
    {
      // A colour that repeats the one in force changes nothing.
      std::string& last = lastColour[colourCall[1]];
      if (last == colourCall[2])
        continue;
      last = colourCall[2];
    }
    if (std::regex_search(call, creation))
      created[std::to_string(nextId++)] = shown;
    if (withData || !std::regex_search(shown, scenarioData))
      result.push_back(shown);
  }
  std::sort(result.begin(), result.end());
  return result;
}

/// The calls only the first list holds, each after "-", and those only the second holds, after
/// "+"; empty for equal lists.
std::string difference(const std::vector<std::string>& expected, const std::vector<std::string>& actual)
{
  std::vector<std::string> missing;
  std::vector<std::string> extra;
  std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(), std::back_inserter(missing));
  std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(), std::back_inserter(extra));
  std::string text;
  for (const std::string& call : missing)
    text += "-" + call + "\n";
  for (const std::string& call : extra)
    text += "+" + call + "\n";
  return text;
}

/// The ASI reader's calls for the file, after a read without messages.
std::vector<std::string> readCalls(const std::string& path)
{
  AsiReaderTest::ScenarioRead read;
  read.readFile(path);
  EXPECT_EQ(0, read.result) << path;
  EXPECT_EQ(std::vector<std::string>{}, read.texts()) << path;
  return read.calls();
}

/// The model as it saves itself in latitude, longitude and altitude, every platform in the
/// scenario's frame, with the entities' data.
std::string modelText(ScenarioUD& scenario)
{
  std::ostringstream text;
  scenario.save(text, UTILS::CS_LLA, true, false);
  return text.str();
}

struct Source
{
  const char* name;
  std::string text;  ///< empty for a file of samples/
  /// The entities of the file that the model finds invalid and leaves out of a save, with what
  /// they host: beams and gates without on/off commands.
  std::vector<std::string> invalid;
  friend void PrintTo(const Source& source, std::ostream* out) { *out << source.name; }
};

class ScenarioSaveRoundTripTest : public ::testing::TestWithParam<Source>
{
protected:
  std::string sourcePath()
  {
    if (GetParam().text.empty())
      return std::string(SAMPLES_DIR) + "/" + GetParam().name;
    return scratch.write(GetParam().name, GetParam().text);
  }

  /// The content of the source's calls that a save keeps: without the entities the model finds
  /// invalid.
  std::vector<std::string> expectedContent(const std::vector<std::string>& calls) const
  {
    std::vector<std::string> kept;
    for (const std::string& call : content(calls, true))
      if (std::none_of(GetParam().invalid.begin(), GetParam().invalid.end(),
            [&call](const std::string& name) { return call.find(", " + name) != std::string::npos; }))
        kept.push_back(call);
    return kept;
  }

  ErrorStreamCapture errors;
  kelTest::ScratchDirectory scratch;
};

TEST_P(ScenarioSaveRoundTripTest, TheSavedFileReadsBackAsTheSameScenario)
{
  const std::string source = sourcePath();
  const std::vector<std::string> original = expectedContent(readCalls(source));
  for (const bool frame : {false, true})
  {
    SCOPED_TRACE(::testing::Message() << "frame " << frame);
    ScenarioUD scenario;
    ASSERT_EQ(UD_NO_ERROR, scenario.load(source, nullptr, false, nullptr));
    const std::string saved = scratch.file("saved.asi");
    ASSERT_EQ(UD_NO_ERROR, scenario.save(saved, scenario.coordSystem, frame, false));
    errors.take();
    EXPECT_EQ("", difference(original, content(readCalls(saved), true)));
    ScenarioUD reloaded;
    ASSERT_EQ(UD_NO_ERROR, reloaded.load(saved, nullptr, false, nullptr));
    EXPECT_EQ("", errors.take());
    EXPECT_EQ(modelText(scenario), modelText(reloaded));
  }
}

TEST_P(ScenarioSaveRoundTripTest, WithTheSkipFlagThePlatformsReadBackWithoutTheScenarioData)
{
  const std::string source = sourcePath();
  const auto platforms = [](const std::vector<std::string>& calls) {
    std::vector<std::string> kept;
    for (const std::string& call : calls)
      if (call.rfind("createPlatform(", 0) == 0 || call.rfind("addDataPoint(<createPlatform(", 0) == 0)
        kept.push_back(call);
    return kept;
  };
  const std::vector<std::string> original = content(readCalls(source), true);
  ScenarioUD scenario;
  ASSERT_EQ(UD_NO_ERROR, scenario.load(source, nullptr, false, nullptr));
  const std::string saved = scratch.file("saved.asi");
  ASSERT_EQ(UD_NO_ERROR, scenario.save(saved, scenario.coordSystem, false, true));
  const std::vector<std::string> again = content(readCalls(saved), true);
  EXPECT_EQ("", difference(platforms(original), platforms(again)));
  EXPECT_EQ(content(again, false), again);
}

TEST_P(ScenarioSaveRoundTripTest, EverySystemReadsBackAsTheSameScenario)
{
  const std::string source = sourcePath();
  ScenarioUD scenario;
  ASSERT_EQ(UD_NO_ERROR, scenario.load(source, nullptr, false, nullptr));
  const std::string expected = modelText(scenario);
  static const std::regex system(" system=[0-9]+");
  const auto withoutSystem = [](std::vector<std::string> calls) {
    for (std::string& call : calls)
      call = std::regex_replace(call, system, "");
    return calls;
  };
  const std::vector<std::string> original = withoutSystem(expectedContent(readCalls(source)));
  for (const UTILS::ECoordSystemType written : {UTILS::CS_LLA, UTILS::CS_ECEF, UTILS::CS_NED, UTILS::CS_ENU,
         UTILS::CS_NWU, UTILS::CS_XEAST, UTILS::CS_GTP, UTILS::CS_ECI})
  {
    SCOPED_TRACE(::testing::Message() << "system " << written);
    ScenarioUD copy;
    ASSERT_EQ(UD_NO_ERROR, copy.load(source, nullptr, false, nullptr));
    const std::string saved = scratch.file("saved.asi");
    ASSERT_EQ(UD_NO_ERROR, copy.save(saved, written, false, false));
    EXPECT_EQ("", difference(original, withoutSystem(content(readCalls(saved), true))));
    ScenarioUD reloaded;
    ASSERT_EQ(UD_NO_ERROR, reloaded.load(saved, nullptr, false, nullptr));
    EXPECT_EQ(written, reloaded.coordSystem);
    EXPECT_EQ(expected, modelText(reloaded));
  }
}

TEST(ScenarioSaveTextsTest, TextsWithLineFeedsAndQuotesReadBackWithoutARefusedLine)
{
  ErrorStreamCapture errors;
  kelTest::ScratchDirectory scratch;
  ScenarioUD scenario;
  ASSERT_EQ(UD_NO_ERROR, scenario.load(std::string(SAMPLES_DIR) + "/air-corridor.asi", nullptr, false, nullptr));
  scenario.desc = "Line one\nsays \"hi\"";
  scenario.setClassification("SECRET \"X\"\r\nRELEASABLE");
  scenario.platforms.begin()->second->header()->SetCallSign("North \"bound\"\nleg");
  scenario.addGenericData(0, "Note", "a \"quoted\"\nvalue", 10.0, -1.0);
  const std::string saved = scratch.file("saved.asi");
  ASSERT_EQ(UD_NO_ERROR, scenario.save(saved, UTILS::CS_LLA, false, false));

  AsiReaderTest::ScenarioRead read;
  read.readFile(saved);
  EXPECT_EQ(0, read.result);
  EXPECT_EQ(std::vector<std::string>{}, read.texts());
  // Line feeds become blanks and texts keep their quotes; a platform name holds none (its reader leaves them out).
  for (const char* call : {"setDescription(Line one says \"hi\")", "setClassification(SECRET \"X\"  RELEASABLE)",
         "createPlatform(North bound leg/aircraft.png/0, t=0 system=3)",
         "createGenericData(0, t=10 Note=a \"quoted\" value)"})
    EXPECT_NE(read.calls().end(), std::find(read.calls().begin(), read.calls().end(), call)) << call;

  ScenarioUD reloaded;
  EXPECT_EQ(UD_NO_ERROR, reloaded.load(saved, nullptr, false, nullptr));
  EXPECT_EQ("", errors.take());
  EXPECT_EQ("Line one says \"hi\"", reloaded.desc);
  EXPECT_EQ("SECRET \"X\"  RELEASABLE", reloaded.classification);
  EXPECT_NE(nullptr, reloaded.findPlatform("North bound leg"));
}

TEST(ScenarioSaveTextsTest, TextsEndingInBackSlashesReadBackAsWritten)
{
  ErrorStreamCapture errors;
  kelTest::ScratchDirectory scratch;
  ScenarioUD scenario;
  ASSERT_EQ(UD_NO_ERROR, scenario.load(std::string(SAMPLES_DIR) + "/air-corridor.asi", nullptr, false, nullptr));
  scenario.desc = "share\\\\";
  scenario.platforms.begin()->second->header()->SetCallSign("C:\\dir\\");
  scenario.addGenericData(0, "Note", "odd\\\\\\", 10.0, -1.0);
  const std::string saved = scratch.file("saved.asi");
  ASSERT_EQ(UD_NO_ERROR, scenario.save(saved, UTILS::CS_LLA, false, false));

  AsiReaderTest::ScenarioRead read;
  read.readFile(saved);
  EXPECT_EQ(0, read.result);
  EXPECT_EQ(std::vector<std::string>{}, read.texts());
  for (const char* call : {"setDescription(share\\\\)", "createPlatform(C:\\dir\\/aircraft.png/0, t=0 system=3)",
         "createGenericData(0, t=10 Note=odd\\\\\\)"})
    EXPECT_NE(read.calls().end(), std::find(read.calls().begin(), read.calls().end(), call)) << call;

  ScenarioUD reloaded;
  EXPECT_EQ(UD_NO_ERROR, reloaded.load(saved, nullptr, false, nullptr));
  EXPECT_EQ("", errors.take());
  EXPECT_EQ("share\\\\", reloaded.desc);
  EXPECT_NE(nullptr, reloaded.findPlatform("C:\\dir\\"));
}

// The reader needs a laser's name to make the laser, and refuses rows of a laser it has not made: a laser
// whose name is empty is left out of the save with its data, and the save says so.
TEST(ScenarioSaveNamelessLaserTest, ALaserWithoutANameIsLeftOutWithItsDataAndAWarning)
{
  ErrorStreamCapture errors;
  kelTest::ScratchDirectory scratch;
  const std::string source = std::string(SAMPLES_DIR) + "/coastal-watch.asi";
  ScenarioUD scenario;
  ASSERT_EQ(UD_NO_ERROR, scenario.load(source, nullptr, false, nullptr));
  LaserUD* laser = scenario.findLaser(30);
  ASSERT_NE(nullptr, laser);
  laser->setLaserName("");
  errors.take();
  const std::string saved = scratch.file("saved.asi");
  ASSERT_EQ(UD_NO_ERROR, scenario.save(saved, UTILS::CS_LLA, false, false));
  // The sample's beam and gate without on/off commands are reported too.
  EXPECT_NE(std::string::npos, errors.take().find("WARNING:  Laser ID = 30 has no name, which the ASI reader "
                                                  "requires; the laser and its data are not saved.\n"));
  for (const std::string& call : readCalls(saved))
    EXPECT_EQ(std::string::npos, call.find("Laser")) << call;
}

INSTANTIATE_TEST_SUITE_P(Files, ScenarioSaveRoundTripTest,
  ::testing::Values(Source{"coastal-watch.asi", "", {"Search beam", "Track gate"}}, Source{"air-corridor.asi", "", {}},
    Source{"old.asi", OLD_FILE, {}}),
  [](const ::testing::TestParamInfo<Source>& info) {
    std::string name = info.param.name;
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
      name.end());
    return name;
  });

}
