// The client library's antenna, radar cross-section and range calls through the Qt plug-in
// server's dispatcher into the application adapter: the beam's and the platform's preferences in the
// store, the beam's drawn pattern, and the range calculation service of the extension services.

#include <cmath>
#include <fstream>
#include "app/adapter/test/qt/QtAdapterFixture.h"
#include "app/extensions/RangeCalculationManager.h"
#include "core/text/FileSearch.h"
#include "kelData/kelData.pb.h"
#include "kelVis/BeamNode.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIORVANEAntenna.h"
#include "pluginapi/PIORVANEEntityCalculation.h"
#include "pluginapi/PIORVANESceneQuery.h"
#include "pluginserver/dispatch/NullDoVeri.h"
#include "testing/ScratchDirectory.h"

namespace {

using Pattern = kelData::BeamPrefs::AntennaPattern;

/// Files found where they are named; anything else is not found.
class ExistingFiles : public kelCore::FileSearch
{
public:
  // Succeeds only if the name can be opened for reading as it stands, relative to no folder. An
  // empty string means not found, which the adapter turns into a warning in the missing-file test.
  std::string findFile(const std::string& name, SearchFileType type) override
  {
    // Recorded before the file is opened, so a search that finds nothing is counted too.
    kinds.push_back(type);
    std::FILE* file = std::fopen(name.c_str(), "r");
    if (!file)
      return std::string();
    std::fclose(file);
    return name;
  }
  // One entry for each search, in call order, so a test can check both the type asked for and how
  // often the adapter searched.
  std::vector<int> kinds;
};

/// The scenario at a fixed time, loaded or not.
class ScenarioClock : public PIServer::NullDoVeri
{
public:
  bool isScenarioInitialized() override { return initialized; }
  // A fixed value lets the range test recognise the clock's time when it passes a negative one.
  double clockGetTime() override { return 250.0; }
  // Cleared by the range test, through the pointer it shares with the host, to see the range calls
  // refused.
  bool initialized = true;
};

/// A range calculation service that records its calls.
class RecordingRanges : public Orvane::Extensions::RangeCalculationManager
{
public:
  // Keeps only a line of text for each call: ("<ranges/>", true) is recorded as "load <ranges/>
  // append" and ("bad", false) as "load bad". The result is whatever the test put in loadAnswer,
  // whatever the text.
  int loadConfiguration(const std::string& text, bool append) override
  {
    calls.push_back("load " + text + (append ? " append" : ""));
    return loadAnswer;
  }
  std::string getConfiguration() override { return "configured"; }
  void clear() override { calls.push_back("clear"); }
  std::string getFilename() override { return fileName; }
  void setFilename(const std::string& name) override { fileName = name; }
  int getNumberOfCalculations() override { return 0; }
  int calculateEntityValue(CalculationType type, uint64_t id, double time, std::vector<double>& values) override
  {
    // The type is written as its number and the time with the six decimals of std::to_string, so
    // expected strings have to be built with std::to_string as well.
    calls.push_back("calculate " + std::to_string(type) + " " + std::to_string(id) + " " + std::to_string(time));
    // Appended, not assigned: the caller's vector has to be empty for the result to be exactly
    // {1.5}.
    values.push_back(1.5);
    return 0;
  }
  std::vector<std::string> calls;
  std::string fileName;
  int loadAnswer = 0;
};

// Each test starts with one platform and one beam hosted on it, the beam having no antenna
// pattern. Calls go in through the client functions, and their effect is read from the store, from
// the getters or from the console lines. takeLines() hands over the lines since it was last
// called, so a test has to take the expected ones before it can claim that later calls were
// silent.
class AntennasAndRangesTest : public AdapterTest::QtOrvaneAdapterFixture
{
protected:
  // The platform is made in the initialiser list because its id is const, and it has to exist
  // before the beam can name it as host. The address of files is handed out in the body, when that
  // member has been constructed.
  AntennasAndRangesTest() : platform(kelVisTest::StoreBuilder(store).addPlatform("ship"))
  {
    support.search = &files;
    host.context->setDoVeri(scenario);
    kelData::DataStore::Transaction txn;
    kelData::BeamProperties* properties = store.addBeam(&txn);
    properties->set_hostid(platform);
    // The store assigns the id; it is read while the transaction that owns the properties is still
    // open.
    beam = properties->id();
    txn.commit();
  }

  // Returns a copy, so preferences taken before a call can be compared with those after it. The id
  // must be that of a beam in the store, as the pointer is dereferenced directly.
  kelData::BeamPrefs beamPrefs()
  {
    kelData::DataStore::Transaction txn;
    return *store.beamPrefs(beam, &txn);
  }
  // Creates an empty file and returns its path. Empty is enough, because the search only opens the
  // file and the tests using it check preferences, not gains.
  std::string patternFile()
  {
    const std::string file = scratch.file("pattern.aptf");
    std::fclose(std::fopen(file.c_str(), "w"));
    return file;
  }

  const uint64_t platform;
  uint64_t beam = 0;
  ExistingFiles files;
  // Shared with the host's context, so a change made here in the middle of a test is seen by the
  // next client call.
  std::shared_ptr<ScenarioClock> scenario = std::make_shared<ScenarioClock>();
  kelTest::ScratchDirectory scratch;
};

}

TEST_F(AntennasAndRangesTest, AFoundTablePatternIsStoredWithItsFormat)
{
  const std::string file = patternFile();
  EXPECT_EQ(PIORVANE::setAntennaInfo(beam, PIORVANE::PI_ANTNAME_TABLE, PIORVANE::PI_ANTALGO_NONE,
              PIORVANE::PI_POLARITY_VERTICAL, file, 30.0, 500.0, 9000.0), 0);
  const kelData::BeamPrefs prefs = beamPrefs();
  EXPECT_EQ(prefs.antennapattern().type(), Pattern::PATTERN_FILE);
  EXPECT_EQ(prefs.antennapattern().filename(), file);
  EXPECT_EQ(prefs.antennapattern().fileformat(), Pattern::FORMAT_TABLE);
  // Checked before the getters run: the single entry shows that setting the pattern searched
  // exactly once.
  EXPECT_EQ(files.kinds, std::vector<int>{8}) << "antenna pattern files";
  // The name is not stored as such. It is read back from the pattern type together with the file
  // format, here a file in table format.
  EXPECT_EQ(PIORVANE::getAntennaName(beam), PIORVANE::PI_ANTNAME_TABLE);
  EXPECT_EQ(PIORVANE::getAntennaFilename(beam), file);
  EXPECT_EQ(PIORVANE::getAntennaPolarity(beam), PIORVANE::PI_POLARITY_VERTICAL);
  EXPECT_EQ(PIORVANE::getAntennaGain(beam), 30.0);
  EXPECT_EQ(PIORVANE::getAntennaPower(beam), 500.0);
  EXPECT_EQ(PIORVANE::getAntennaFrequency(beam), 9000.0);
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(AntennasAndRangesTest, AFoundFileWithoutAFormatReadsAsNoName)
{
  const std::string file = patternFile();
  // With no antenna name given, the file alone makes this a file pattern, but nothing tells its
  // format. The name therefore reads as none although a pattern is set, and only the file name
  // shows it.
  EXPECT_EQ(PIORVANE::setAntennaInfo(beam, PIORVANE::PI_ANTNAME_NONE, PIORVANE::PI_ANTALGO_NONE,
              PIORVANE::PI_POLARITY_UNKNOWN, file, 20.0, 1.0, 1.0), 0);
  EXPECT_EQ(beamPrefs().antennapattern().type(), Pattern::PATTERN_FILE);
  EXPECT_FALSE(beamPrefs().antennapattern().has_fileformat());
  EXPECT_EQ(PIORVANE::getAntennaName(beam), PIORVANE::PI_ANTNAME_NONE);
  EXPECT_EQ(PIORVANE::getAntennaFilename(beam), file);
}

TEST_F(AntennasAndRangesTest, AMissingMonopulseFileIsWarnedAndStoredEmpty)
{
  const std::string missing = scratch.file("missing.apmf");
  // A missing file is not a failure: the call returns 0, warns, and still stores the type and
  // format. The path that was not found is dropped, not kept for a later try.
  EXPECT_EQ(PIORVANE::setAntennaInfo(beam, PIORVANE::PI_ANTNAME_MONOPULSE, PIORVANE::PI_ANTALGO_NONE,
              PIORVANE::PI_POLARITY_UNKNOWN, missing, 20.0, 1.0, 1.0), 0);
  EXPECT_EQ(takeLines(), warning("setAntennaInfo(): cannot find antenna pattern file: " + missing));
  const kelData::BeamPrefs prefs = beamPrefs();
  EXPECT_EQ(prefs.antennapattern().type(), Pattern::PATTERN_FILE);
  EXPECT_EQ(prefs.antennapattern().fileformat(), Pattern::FORMAT_MONOPULSE);
  EXPECT_EQ(prefs.antennapattern().filename(), "");
}

TEST_F(AntennasAndRangesTest, AlgorithmsNoneAndCruise)
{
  // An algorithm pattern with no algorithm chosen falls back to the pedestal one, and a polarity
  // outside the enumeration is accepted as unknown instead of failing the call.
  EXPECT_EQ(PIORVANE::setAntennaInfo(beam, PIORVANE::PI_ANTNAME_ALGORITHM, PIORVANE::PI_ANTALGO_NONE,
              static_cast<PIORVANE::PIAntennaPolarity_t>(9), "", 20.0, 1.0, 1.0), 0);
  EXPECT_EQ(beamPrefs().antennapattern().algorithm(), Pattern::PEDESTAL);
  EXPECT_EQ(PIORVANE::getAntennaAlgorithm(beam), PIORVANE::PI_ANTALGO_PEDESTAL);
  EXPECT_EQ(PIORVANE::getAntennaName(beam), PIORVANE::PI_ANTNAME_ALGORITHM);
  EXPECT_EQ(PIORVANE::getAntennaPolarity(beam), PIORVANE::PI_POLARITY_UNKNOWN) << "9 is stored as unknown";
  EXPECT_EQ(PIORVANE::setAntennaInfo(beam, PIORVANE::PI_ANTNAME_ALGORITHM, PIORVANE::PI_ANTALGO_SINXX,
              PIORVANE::PI_POLARITY_UNKNOWN, "", 20.0, 1.0, 1.0), 0);
  EXPECT_EQ(PIORVANE::getAntennaAlgorithm(beam), PIORVANE::PI_ANTALGO_SINXX);

  // Taken so that the refused call can be shown to have changed nothing: its polarity and its
  // gain, power and frequency of 5.0 must not be stored before the name is rejected.
  const kelData::BeamPrefs before = beamPrefs();
  EXPECT_EQ(PIORVANE::setAntennaInfo(beam, PIORVANE::PI_ANTNAME_CRUISE, PIORVANE::PI_ANTALGO_NONE,
              PIORVANE::PI_POLARITY_LINEAR, "", 5.0, 5.0, 5.0), 1);
  EXPECT_EQ(takeLines(), error("setAntennaInfo(): unsupported PIORVANE::PIAntennaName_t"));
  EXPECT_EQ(beamPrefs().SerializeAsString(), before.SerializeAsString());
}

TEST_F(AntennasAndRangesTest, ClearingResetsOnlyABeamWithAPattern)
{
  EXPECT_EQ(PIORVANE::setAntennaGain(beam, 33.0), 0);
  PIORVANE::clearAntennaInfo(beam);
  EXPECT_EQ(PIORVANE::getAntennaGain(beam), 33.0) << "no pattern: nothing changes";
  PIORVANE::setAntennaInfo(beam, PIORVANE::PI_ANTNAME_ALGORITHM, PIORVANE::PI_ANTALGO_GAUSS,
    PIORVANE::PI_POLARITY_LINEAR, "", 40.0, 2.0, 3.0);
  PIORVANE::clearAntennaInfo(beam);
  const kelData::BeamPrefs prefs = beamPrefs();
  EXPECT_EQ(prefs.antennapattern().type(), Pattern::PATTERN_NONE);
  // The has_ checks tell a field that was removed from one set back to its default value, which a
  // plain getter could not.
  EXPECT_FALSE(prefs.antennapattern().has_algorithm());
  EXPECT_FALSE(prefs.has_gain());
  EXPECT_FALSE(prefs.has_polarity());
  EXPECT_EQ(PIORVANE::getAntennaAlgorithm(beam), PIORVANE::PI_ANTALGO_NONE);
}

TEST_F(AntennasAndRangesTest, SettersAndAPatternGain)
{
  EXPECT_EQ(PIORVANE::setAntennaPower(beam, 7.0), 0);
  EXPECT_EQ(PIORVANE::setAntennaFrequency(beam, 8.0), 0);
  EXPECT_EQ(PIORVANE::setAntennaPolarity(beam, PIORVANE::PI_POLARITY_CIRCULAR), 0);
  EXPECT_EQ(beamPrefs().polarity(), kelData::POL_CIRCULAR);

  // Without a pattern the answer is 0.0, which could also be a real gain, so only the error line
  // tells the two apart.
  EXPECT_EQ(PIORVANE::getAntennaPatternGain(beam, 0.0, 0.0), 0.0);
  EXPECT_EQ(takeLines(), error("getAntennaPatternGain(): specified beam does not have an antenna pattern defined"));
  PIORVANE::setAntennaInfo(beam, PIORVANE::PI_ANTNAME_ALGORITHM, PIORVANE::PI_ANTALGO_GAUSS,
    PIORVANE::PI_POLARITY_UNKNOWN, "", 20.0, 1.0, 1.0);
  // The gain is compared with that of the beam's scene node, which takes up the new pattern only
  // when the store is updated.
  store.update(1.0);
  const kelVis::BeamNode* node = viewer->getSceneManager()->getScenarioManager()->find<kelVis::BeamNode>(beam);
  ASSERT_NE(node, nullptr);
  // Exact equality needs the same roundings on both sides: 0.01 differs between float and double,
  // so the angles are given as float and the gain is narrowed to float before it is widened.
  EXPECT_EQ(PIORVANE::getAntennaPatternGain(beam, 0.01, 0.02),
    static_cast<double>(static_cast<float>(node->gain(0.01f, 0.02f))));
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(AntennasAndRangesTest, AnIdWithoutBeamPreferencesIsReported)
{
  // The id of an existing entity of another kind is refused just like 999, which belongs to
  // nothing. The messages are compared literally, including that some have no parentheses after
  // the function name.
  EXPECT_EQ(PIORVANE::setAntennaGain(platform, 1.0), 1);
  EXPECT_EQ(takeLines(), error("setAntennaGain: beamId does not specify a valid beam entity"));
  EXPECT_EQ(PIORVANE::setAntennaPower(999, 1.0), 1);
  EXPECT_EQ(takeLines(), error("setAntennaPower(): beamId does not specify a valid beam entity"));
  EXPECT_EQ(PIORVANE::getAntennaName(999), PIORVANE::PI_ANTNAME_NONE);
  EXPECT_EQ(takeLines(), error("getAntennaName(): beamId does not specify a valid beam entity"));
  EXPECT_EQ(PIORVANE::getAntennaPatternGain(999, 0, 0), 0.0);
  EXPECT_EQ(takeLines(), error("getAntennaPatternGain(): beamId does not specify a valid beam entity"));
  // The antenna name is unsupported too, yet only the beam is reported: the id is checked first.
  EXPECT_EQ(PIORVANE::setAntennaInfo(999, PIORVANE::PI_ANTNAME_CRUISE, PIORVANE::PI_ANTALGO_NONE,
              PIORVANE::PI_POLARITY_UNKNOWN, "", 0, 0, 0), 1);
  EXPECT_EQ(takeLines(), error("setAntennaInfo: beamId does not specify a valid beam entity"));
}

TEST_F(AntennasAndRangesTest, RadarCrossSectionSettingsAreThePlatformsPreferences)
{
  // Read before anything is set, so this is the default preference.
  EXPECT_EQ(PIORVANE::getRCSFrequency(platform), 7000.0f);
  PIORVANE::setRCSFrequency(platform, 3500.5f);
  EXPECT_EQ(PIORVANE::getRCSFrequency(platform), 3500.5f);
  PIORVANE::setRCSPolarization(platform, PIORVANE::PI_POLARITY_LEFTCIRC);
  EXPECT_EQ(PIORVANE::getRCSPolarization(platform), PIORVANE::PI_POLARITY_LEFTCIRC);
  PIORVANE::setRCSPolarization(platform, static_cast<PIORVANE::PIAntennaPolarity_t>(12));
  EXPECT_EQ(PIORVANE::getRCSPolarization(platform), PIORVANE::PI_POLARITY_UNKNOWN);
  EXPECT_TRUE(takeLines().empty());
  // The setter returns nothing, so an id without platform preferences shows only in the console
  // line. The space at the end of that message is part of the expected text.
  PIORVANE::setRCSPolarization(beam, PIORVANE::PI_POLARITY_LINEAR);
  EXPECT_EQ(takeLines(), error("setRCSPolarization(): Cannot access NULL prefs. "));
  EXPECT_EQ(PIORVANE::getRCSFrequency(beam), 0.0f);
  EXPECT_EQ(takeLines(), error("getRCSFrequency(): Cannot access NULL prefs."));
}

TEST_F(AntennasAndRangesTest, TheRangeToolAndEntityCalculationsGoToTheService)
{
  auto ranges = std::make_shared<RecordingRanges>();
  services.installRangeCalculationManager(ranges);
  EXPECT_EQ(PIORVANE::loadRangeConfiguration("<ranges/>", true, "ranges.rtt"), 0);
  EXPECT_EQ(ranges->fileName, "ranges.rtt");
  // The service's own code comes back to the plug-in unchanged, and the file name is passed on
  // only after a load that returned 0.
  ranges->loadAnswer = 3;
  EXPECT_EQ(PIORVANE::loadRangeConfiguration("bad", false, "other.rtt"), 3);
  EXPECT_EQ(ranges->fileName, "ranges.rtt") << "a failed load keeps the file name";
  EXPECT_EQ(PIORVANE::getRangeConfiguration(), "configured");
  PIORVANE::rangeRemoveAll();
  std::vector<double> values;
  EXPECT_EQ(PIORVANE::calculateEntityValue(PIORVANE::CALC_MACH, platform, -1.0, values), 0);
  EXPECT_EQ(values, std::vector<double>{1.5});
  // Reading the configuration leaves no entry, and the time of -1.0 arrives as 250.0.
  EXPECT_EQ(ranges->calls, (std::vector<std::string>{"load <ranges/> append", "load bad", "clear",
    "calculate 4 " + std::to_string(platform) + " " + std::to_string(250.0)}))
    << "a negative time is the clock's";
  PIORVANE::rangeAssociationOptions(1, 2, true, static_cast<PIORVANE::EEarthModelCalculations_t>(0));
  EXPECT_EQ(takeLines(), error("rangeAssociationOptions(): not implemented."));

  // The service stays installed, so the failures that follow come from the scenario check alone.
  // The configuration then reads as empty instead of "configured".
  scenario->initialized = false;
  EXPECT_EQ(PIORVANE::loadRangeConfiguration("x", false, ""), 1);
  EXPECT_EQ(PIORVANE::getRangeConfiguration(), "");
  PIORVANE::rangeRemoveAll();
  EXPECT_EQ(PIORVANE::calculateEntityValue(PIORVANE::CALC_MACH, platform, 1.0, values), 1);
  // The four errors are taken together, which checks their order as well; [0] picks the single
  // line out of each expected list.
  EXPECT_EQ(takeLines(), (Lines{error("loadRangeConfiguration(): scenario not initialized")[0],
                           error("getRangeConfiguration(): scenario not initialized")[0],
                           error("rangeRemoveAll(): scenario not initialized")[0],
                           error("calculateEntityValue(): scenario not initialized")[0]}));
}

TEST_F(AntennasAndRangesTest, CrossSectionsComeFromThePlatformsLoadedPattern)
{
  // -300.0 stands for no cross-section. A platform without a loaded file gives a warning, while an
  // id that is no platform, whether a beam's or unknown, gives an error.
  EXPECT_EQ(PIORVANE::getRCSdB(platform, 10000.0, 0.5, 0.1, PIORVANE::PI_POLARITY_HORIZONTAL), -300.0);
  EXPECT_EQ(takeLines(), warning("getRCSdB(): Platform does not have a valid RCS file loaded."));
  EXPECT_EQ(PIORVANE::getRCSdB(beam, 10000.0, 0.5, 0.1, PIORVANE::PI_POLARITY_HORIZONTAL), -300.0);
  EXPECT_EQ(PIORVANE::getRCSdB(987654, 10000.0, 0.5, 0.1, PIORVANE::PI_POLARITY_HORIZONTAL), -300.0);
  EXPECT_EQ(takeLines(), (Lines{error("getRCSdB(): Platform not found.")[0], error("getRCSdB(): Platform not found.")[0]}));

  const std::string file = scratch.file("table.rcs");
  {
    // The inner scope closes the stream, so the whole file is on disk before the platform's
    // preferences name it.
    std::ofstream out(file);
    // 10 dBsm horizontally polarised and 0 dBsm vertically in every direction, at 10 GHz.
    out << "&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_FREQ = 1\nRCS_FREQ = 10\nRCS_POL = H\nRCS_ON_AXIS = 10\n"
           "RCS_POL = V\nRCS_ON_AXIS = 0\n";
  }
  {
    kelData::DataStore::Transaction txn;
    store.mutable_platformPrefs(platform, &txn)->set_rcsfile(file);
    txn.commit();
  }
  // The file named in the preferences is used only after this update; without it the calls below
  // would still answer -300.0.
  store.update(0.0);
  // The frequency is passed in megahertz while the file gives gigahertz, so 10000.0 meets the
  // table's 10.
  EXPECT_EQ(PIORVANE::getRCSdB(platform, 10000.0, 0.5, 0.1, PIORVANE::PI_POLARITY_HORIZONTAL), 10.0);
  // Other angles give the constant of the vertical table. This 0.0 is a real value, as the empty
  // console confirms.
  EXPECT_EQ(PIORVANE::getRCSdB(platform, 10000.0, -1.0, 0.0, PIORVANE::PI_POLARITY_VERTICAL), 0.0);
  EXPECT_TRUE(takeLines().empty());
}
