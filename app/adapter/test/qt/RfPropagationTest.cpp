// The client library's RF propagation calls through the Qt plug-in server's dispatcher into the
// application adapter, over the beams' propagation facades of the extension services' manager.

#include <functional>
#include "app/adapter/test/qt/QtAdapterFixture.h"
#include "core/text/FileSearch.h"
#include "kelData/kelData.pb.h"
#include "kelRF/BeamRFPropagationManager.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIORVANERFProp.h"
#include "testing/ScratchDirectory.h"

namespace {

// Adds a platform with one beam to the store. The propagation manager is made but not installed,
// so a test can run the calls without it or call install() first.
class RfPropagationTest : public AdapterTest::QtOrvaneAdapterFixture
{
protected:
  RfPropagationTest() : platform(kelVisTest::StoreBuilder(store).addPlatform("ship"))
  {
    // The adapter already holds a pointer to the support object, so the search can still be filled
    // in here.
    support.search = &search;
    kelData::DataStore::Transaction txn;
    kelData::BeamProperties* properties = store.addBeam(&txn);
    properties->set_hostid(platform);
    beam = properties->id();
    txn.commit();
  }

  /// Installs the manager over the store's beams; its facade of the beam.
  kelRF::RFPropagationFacade& install()
  {
    // Installing makes the manager reachable for the client calls. Asking it for the beam creates
    // the facade if there is none yet, so the returned reference is the object the calls work on.
    services.installRFPropagationManager(manager);
    return *manager->getOrCreateRFPropagation(beam);
  }

  const uint64_t platform;
  uint64_t beam = 0;
  kelCore::NoSearchFileSearch search;
  std::shared_ptr<kelRF::BeamRFPropagationManager> manager = std::make_shared<kelRF::BeamRFPropagationManager>(store);
  kelTest::ScratchDirectory scratch;
};

}

TEST_F(RfPropagationTest, WithoutAManagerEveryBeamLacksPropagation)
{
  EXPECT_FALSE(PIORVANE::rfpropValid(beam));
  EXPECT_EQ(PIORVANE::rfpropSetDisplay(beam, true), 1);
  EXPECT_EQ(takeLines(), (Lines{error("rfpropValid(): beamId does not specify a valid beam entity")[0],
                           error("rfpropSetDisplay(): beamId does not specify a valid beam entity")[0]}));
  // The queries answer with fixed values when there is no data: 0 for the probability of detection
  // and -300 for the loss. The errors are their only other sign of failure.
  EXPECT_EQ(PIORVANE::rfpropGetPOD(beam, 0, 0, 0), 0.0);
  EXPECT_EQ(PIORVANE::rfpropGetLoss(beam, 0, 0, 0), -300.0);
  const std::string noData =
    "(): beamId does not specify a valid beam entity or the beam entity lacks propagation data";
  EXPECT_EQ(takeLines(), (Lines{error("rfpropGetPOD" + noData)[0], error("rfpropGetLoss" + noData)[0]}));
  // The entry already in the vector shows that the call succeeds without touching its output when
  // there is no manager.
  std::vector<std::string> files{"kept"};
  EXPECT_EQ(PIORVANE::rfpropGetInputFiles(beam, &files), 0);
  EXPECT_EQ(files, std::vector<std::string>{"kept"});
  EXPECT_EQ(PIORVANE::rfpropRegister(), 0);
}

TEST_F(RfPropagationTest, SettingsReachTheBeamsFacadeMapped)
{
  kelRF::RFPropagationFacade& facade = install();
  // A facade alone does not make a beam valid; it becomes valid once radar parameters are set.
  EXPECT_FALSE(PIORVANE::rfpropValid(beam));
  // The numbers compared below all differ, so two swapped parameters would show. The second
  // argument after the beam, 3, becomes the horizontal beam width, the fifth, 9000, the frequency,
  // and the ninth, 6, the noise figure. The first and the sixth are not among the compared fields.
  EXPECT_EQ(PIORVANE::rfpropSetRadarParams(beam, 1.f, 3.f, 30.f, 1000.f, 9000.f, 2.f, 0.5f, 4.f, 6.f,
              static_cast<PIORVANE::PIRFPropAntPatternType_t>(0), static_cast<PIORVANE::PIRFPropAntPolarType_t>(0)), 0);
  EXPECT_TRUE(PIORVANE::rfpropValid(beam));
  const kelCore::RadarParameters& params = facade.radarParams();
  EXPECT_EQ((std::vector<double>{params.frequency, params.antennaGain, params.noiseFigure, params.pulseWidth,
              params.reserved5, params.systemLoss, params.transmitPower, params.reserved8, params.horizontalBeamWidth}),
    (std::vector<double>{9000, 30, 6, 0.5, 0, 4, 1000, 0, 3}));

  // Client enumerators are mapped to the facade's own numbers and not cast: the draw space
  // PIRFP_RAE becomes 6, and 7, which the mapping does not know, falls back to 0.
  EXPECT_EQ(PIORVANE::rfpropSetDrawSpace(beam, PIORVANE::PIRFP_RAE), 0);
  EXPECT_EQ(facade.drawMode(), 6);
  EXPECT_EQ(PIORVANE::rfpropSetDrawSpace(beam, static_cast<PIORVANE::PIRFPropDrawSpaceType_t>(7)), 0);
  EXPECT_EQ(facade.drawMode(), 0);
  EXPECT_EQ(PIORVANE::rfpropSetThresholdMode(beam, PIORVANE::PIRFP_ABOVE_THRESH), 0);
  EXPECT_EQ(facade.thresholdMode(), 1);
  EXPECT_EQ(PIORVANE::rfpropSetThresholdMode(beam, PIORVANE::PIRFP_BELOW_THRESH), 0);
  EXPECT_EQ(facade.thresholdMode(), 0);
  // An unknown threshold type is not refused either. The call answers 0, and the facade receives
  // type 2.
  EXPECT_EQ(PIORVANE::rfpropSetThresholdType(beam, static_cast<PIORVANE::PIRFPropThresholdType_t>(9)), 0);
  EXPECT_EQ(facade.thresholdType(), 2);
  EXPECT_EQ(PIORVANE::rfpropSetAGLHeight(beam, true, 250.0), 0);
  EXPECT_TRUE(facade.aglActive());
  EXPECT_EQ(facade.height(), 250.0);
  EXPECT_EQ(PIORVANE::rfpropSetThickness(beam, 4), 0);
  EXPECT_EQ(PIORVANE::rfpropSetHistory(beam, 12), 0);
  EXPECT_EQ(PIORVANE::rfpropSetTransparency(beam, 40), 0);
  EXPECT_EQ(PIORVANE::rfpropSetThresholdValue(beam, -20), 0);
  EXPECT_EQ((std::vector<int>{static_cast<int>(facade.thickness()), facade.history(), facade.transparency(),
              facade.thresholdValue()}), (std::vector<int>{4, 12, 40, -20}));
  // Colours whose four bytes differ, so that a reversed or rotated byte order shows.
  EXPECT_EQ(PIORVANE::rfpropSetAboveColor(beam, 0xFF4020C0), 0);
  // The colour is packed as red, green, blue and alpha from the highest byte down: 0xFF4020C0
  // gives red 0xFF, green 0x40, blue 0x20 and alpha 0xC0, each divided by 255.
  EXPECT_EQ(facade.aboveColor(), osg::Vec4f(0xFF / 255.f, 0x40 / 255.f, 0x20 / 255.f, 0xC0 / 255.f));
  const std::map<float, unsigned int> colors{{-10.f, 0x10E08040}};
  EXPECT_EQ(PIORVANE::rfpropSetColorMap(beam, PIORVANE::PIRFP_THRESH_LOSS, &colors), 0);
  // The loss threshold's map is kept under index 1. It must exist before the next line looks into
  // it.
  ASSERT_NE(facade.colorMap(1), nullptr);
  EXPECT_EQ(facade.colorMap(1)->at(-10.f), osg::Vec4f(0x10 / 255.f, 0xE0 / 255.f, 0x80 / 255.f, 0x40 / 255.f));
  EXPECT_EQ(PIORVANE::rfpropSetDisplay(beam, true), 0);
  EXPECT_TRUE(facade.display());
  // Valid parameters are not enough for a slot to exist; that takes slot data. The question itself
  // is no error and writes no line.
  EXPECT_FALSE(PIORVANE::rfpropSlotExists(beam, 45.0)) << "no propagation data yet";
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(RfPropagationTest, DetectionThresholdsNeedAHundredValues)
{
  install();
  // Both sides of the limit: 99 values are refused with a message, and exactly 100 are taken.
  const std::vector<float> short99(99, 1.f), exact(100, 1.f);
  EXPECT_EQ(PIORVANE::rfpropSetPODLossThreshold(beam, &short99), 1);
  EXPECT_EQ(takeLines(), error("rfpropSetPODLossThreshold(): podLoss vector does not have 100 elements."));
  EXPECT_EQ(PIORVANE::rfpropSetPODLossThreshold(beam, &exact), 0);
}

TEST_F(RfPropagationTest, ModelsPreCalculationAndTheRangeToolAreNotTheFacades)
{
  // No manager is installed here, so these answers cannot depend on a beam's facade. Only the
  // AREPS model is accepted, and that without a message.
  EXPECT_EQ(PIORVANE::rfpropSetModelType(beam, PIORVANE::PIRFP_MODEL_AREPS), 0);
  EXPECT_EQ(PIORVANE::rfpropSetModelType(beam, PIORVANE::PIRFP_MODEL_APMF), 1);
  EXPECT_EQ(PIORVANE::rfpropSetPreCalc(beam, true), 1);
  EXPECT_EQ(PIORVANE::rfpropSetRangeTool(beam, true), 1);
  EXPECT_EQ(takeLines(), (Lines{error("rfpropSetModelType(): requested model type is not supported.")[0],
                           error("rfpropSetPreCalc(): deprecated method.")[0],
                           error("rfpropSetRangeTool(): currently is not supported.")[0]}));
}

TEST_F(RfPropagationTest, InputFilesAreFoundLoadedAndListed)
{
  install();
  // Two missing files give two warnings, which shows that the search goes on after the first one
  // and that every missing file is named.
  const std::vector<std::string> missing{scratch.file("a.aprf"), scratch.file("b.aprf")};
  EXPECT_EQ(PIORVANE::rfpropSetInputFiles(beam, &missing), 1);
  EXPECT_EQ(takeLines(), (Lines{warning("rfpropSetInputFiles(): cannot find input file: " + missing[0])[0],
                           warning("rfpropSetInputFiles(): cannot find input file: " + missing[1])[0]}));
  const std::string file = scratch.file("loss.aprf");
  // Creates an empty file. It only has to exist for the call to accept it, since the test gives it
  // no content.
  std::fclose(std::fopen(file.c_str(), "w"));
  const std::vector<std::string> present{file};
  EXPECT_EQ(PIORVANE::rfpropSetInputFiles(beam, &present), 0);
  std::vector<std::string> listed;
  EXPECT_EQ(PIORVANE::rfpropGetInputFiles(beam, &listed), 0);
  EXPECT_EQ(listed, present);
  // With a manager installed an id that is no beam's is an error, while the same call without a
  // manager answers 0.
  EXPECT_EQ(PIORVANE::rfpropGetInputFiles(platform, &listed), 1);
  EXPECT_EQ(takeLines(), error("rfpropGetInputFiles(): id specified is not a beam id"));
  EXPECT_EQ(PIORVANE::rfpropSetInputFiles(platform, &present), 1) << "a platform has no facade";
}

namespace {

/// A slot of `ranges` x `heights` samples over 1 to 3 km and 0 to 100 m, every value `value`.
PIORVANE::PIRFPropSlotData slotAt(float azimuth, int ranges, int heights, float value = 10.f)
{
  // Only loss data is filled in; the factors and the clutter ratios stay empty. The lower height
  // limit keeps the record's default, which reads back as 0.
  PIORVANE::PIRFPropSlotData slot;
  slot.az = azimuth;
  slot.nrout = ranges;
  slot.nzout = heights;
  slot.min_range = 1000.f;
  slot.max_range = 3000.f;
  slot.max_height = 100.f;
  // One value for each pair of range and height, so 3 ranges and 2 heights need 6. The cast makes
  // the multiplication run in size_t.
  slot.ploss.assign(static_cast<size_t>(ranges) * heights, value);
  return slot;
}

/// A facade that can take records: radar parameters with a 2 degree beam and a pulse width.
class RfSlotsTest : public RfPropagationTest
{
protected:
  // install() runs in the initializer because the reference has to be bound there. The base class
  // has already made the beam and the manager by then.
  RfSlotsTest() : facade(install())
  {
    // The second argument after the beam is the horizontal width of 2 degrees, so a slot covers 1
    // degree on either side of its azimuth.
    PIORVANE::rfpropSetRadarParams(beam, 2.f, 2.f, 30.f, 1000.f, 3000.f, 1000.f, 1.f, 3.f, 5.f,
      static_cast<PIORVANE::PIRFPropAntPatternType_t>(0), static_cast<PIORVANE::PIRFPropAntPolarType_t>(0));
  }

  /// Hands the records to the beam.
  int set(std::vector<PIORVANE::PIRFPropSlotData> records)
  {
    // The call takes pointers, and these point into the by-value parameter, which no longer grows.
    // They are valid only until this function returns, yet the tests read the slots back later, so
    // the data must have been copied by then.
    std::vector<PIORVANE::PIRFPropSlotData*> pointers;
    for (PIORVANE::PIRFPropSlotData& slot : records)
      pointers.push_back(&slot);
    return PIORVANE::rfpropSetSlotData(beam, &pointers);
  }

  kelRF::RFPropagationFacade& facade;
};

}

TEST_F(RfSlotsTest, SlotsAreCheckedInOrderAndTheRefusedOnesNamed)
{
  struct Case
  {
    const char* what;
    std::function<void(PIORVANE::PIRFPropSlotData&)> change;
    std::string message;
  };
  // Each case spoils one thing in a good slot of 3 ranges and 2 heights. Where several checks
  // could apply, the message shows which one comes first: a single range sample is refused for its
  // range limits although its one clutter value fits, and one height with 3 matching losses is
  // refused because its limits are 0 and 100.
  const std::vector<Case> cases{
    {"no data", [](auto& s) { s.ploss.clear(); }, "rfpropSetSlotData(): no valid slot data at azimuth 12.5"},
    {"no ranges", [](auto& s) { s.nrout = 0; },
      "rfpropSetSlotData(): range limits are not valid for slot data at azimuth 12.5"},
    {"equal ranges", [](auto& s) { s.max_range = s.min_range; },
      "rfpropSetSlotData(): range limits are not valid for slot data at azimuth 12.5"},
    {"one range sample", [](auto& s) { s.nrout = 1; s.cnr_db = {1.f}; s.ploss.clear(); },
      "rfpropSetSlotData(): range limits are not valid for slot data at azimuth 12.5"},
    {"reversed ranges", [](auto& s) { std::swap(s.min_range, s.max_range); },
      "rfpropSetSlotData(): range limits are not valid for slot data at azimuth 12.5"},
    {"short clutter", [](auto& s) { s.cnr_db = {1.f, 2.f}; },
      "rfpropSetSlotData(): Clutter-to-Noise Ratio data at azimuth 12.5 is not valid"},
    {"no heights", [](auto& s) { s.nzout = 0; },
      "rfpropSetSlotData(): invalid height data for slot at azimuth 12.5"},
    {"reversed heights", [](auto& s) { std::swap(s.min_height, s.max_height); },
      "rfpropSetSlotData(): invalid height data for slot at azimuth 12.5"},
    {"one height of two limits", [](auto& s) { s.nzout = 1; s.ploss.resize(3); },
      "rfpropSetSlotData(): invalid height data for slot at azimuth 12.5"},
    {"five losses", [](auto& s) { s.ploss.resize(5); },
      "rfpropSetSlotData(): Propagation Loss data at azimuth 12.5 is not valid"},
    {"five factors", [](auto& s) { s.ppf.assign(5, 1.f); },
      "rfpropSetSlotData(): Pattern Propagation Factor data at azimuth 12.5 is not valid"},
  };
  for (const Case& c : cases)
  {
    // A new slot for every case, so that the changes do not add up.
    PIORVANE::PIRFPropSlotData slot = slotAt(12.5f, 3, 2);
    c.change(slot);
    EXPECT_EQ(set({slot}), 1) << c.what;
    EXPECT_EQ(takeLines(), error(c.message)) << c.what;
  }
  EXPECT_EQ(facade.numProfiles(), 0u);
  // Heights matter only to losses and factors. A slot that has just clutter ratios, one for each
  // of its 3 ranges, is accepted with no heights at all.
  PIORVANE::PIRFPropSlotData clutterOnly = slotAt(40.f, 3, 0);
  clutterOnly.ploss.clear();
  clutterOnly.cnr_db = {1.f, 2.f, 3.f};
  // Slots of different content can go in with one call, and each becomes a profile of its own.
  EXPECT_EQ(set({slotAt(20.f, 3, 2), clutterOnly}), 0);
  EXPECT_EQ(facade.numProfiles(), 2u);
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(RfSlotsTest, OnlyTheValidSlotsReachTheFacade)
{
  PIORVANE::PIRFPropSlotData first = slotAt(10.f, 3, 2), third = slotAt(30.f, 3, 2);
  // The first slot has 5 losses and the third 4 factors where 3 x 2 = 6 are needed, so only the
  // middle one is good.
  first.ploss.resize(5);
  third.ppf.assign(4, 0.f);
  PIORVANE::PIRFPropSlotData second = slotAt(20.f, 3, 2);
  first.ant_height = 25.f;
  // One accepted slot is enough for the answer 0. The refused ones are known only from the error
  // lines, so a caller cannot take 0 to mean that all were stored.
  EXPECT_EQ(set({first, second, third}), 0);
  ASSERT_EQ(facade.numProfiles(), 1u);
  // Azimuths are given in degrees and kept in radians, hence the factor of pi / 180. The half
  // width is 1 degree, half of the 2 set in the radar parameters.
  EXPECT_DOUBLE_EQ(facade.getProfile(0)->bearing(), 20.0 * 0.017453292519943295);
  EXPECT_DOUBLE_EQ(facade.getProfile(0)->halfBeamWidth(), 1.0 * 0.017453292519943295);
  EXPECT_EQ(facade.antennaHeight(), 25.0) << "from the first slot, refused or not";
  EXPECT_EQ(takeLines(),
    (Lines{error("rfpropSetSlotData(): Propagation Loss data at azimuth 10 is not valid")[0],
      error("rfpropSetSlotData(): Pattern Propagation Factor data at azimuth 30 is not valid")[0]}));
  // The slot at 20 with its half width of 1 reaches from 19 to 21 degrees, so 20.5 is inside and
  // 25 is not.
  EXPECT_TRUE(PIORVANE::rfpropSlotExists(beam, 20.5));
  EXPECT_FALSE(PIORVANE::rfpropSlotExists(beam, 25.0));
}

TEST_F(RfSlotsTest, SlotsNeedDataAndRadarParameters)
{
  // An empty list has an answer of its own, 2, while other failures in these tests answer 1.
  EXPECT_EQ(set({}), 2);
  EXPECT_EQ(takeLines(), error("rfpropSetSlotData(): Slot data is empty"));
  // A second beam that never gets radar parameters. It is a real beam, so the refusal below is
  // about its parameters and not its id.
  const uint64_t otherBeam = [this] {
    kelData::DataStore::Transaction txn;
    kelData::BeamProperties* properties = store.addBeam(&txn);
    properties->set_hostid(platform);
    const uint64_t id = properties->id();
    txn.commit();
    return id;
  }();
  std::vector<PIORVANE::PIRFPropSlotData> records{slotAt(0.f, 3, 2)};
  std::vector<PIORVANE::PIRFPropSlotData*> pointers{&records[0]};
  EXPECT_EQ(PIORVANE::rfpropSetSlotData(otherBeam, &pointers), 1);
  EXPECT_EQ(takeLines(), error("rfpropSetSlotData(): beam handler does not have valid parameter data"));
  // The same records with a platform's id: here the id is refused, with a different message.
  EXPECT_EQ(PIORVANE::rfpropSetSlotData(platform, &pointers), 1);
  EXPECT_EQ(takeLines(), error("rfpropSetSlotData(): beamId does not specify a valid beam entity"));
}

TEST_F(RfSlotsTest, TableValuesAreTenthsOfADbRoundedAwayFromZero)
{
  PIORVANE::PIRFPropSlotData slot = slotAt(0.f, 3, 2);
  // Values are rounded to one decimal: 12.34 becomes 12.3 and -12.36 becomes -12.4. A table entry
  // holds at most 32767 tenths, so 4000 is cut to 3276.7.
  slot.ploss = {-32767.f, 12.34f, -12.36f, 4000.f, -3000.f, 0.04f};
  // Halves go away from zero, so 1.25 becomes 1.3 and -1.25 becomes -1.3. The large negative
  // markers are not counted in tenths: -32766.5 loses its fraction and becomes -32766, and -40000
  // stops at -32767.
  slot.ppf = {1.25f, -1.25f, -32766.5f, 0.f, 0.f, -40000.f};
  slot.cnr_db = {-3000.f, 12.36f, 0.f};
  ASSERT_EQ(set({slot}), 0);
  std::vector<PIORVANE::PIRFPropSlotData> read;
  ASSERT_EQ(PIORVANE::rfpropGetSlotData(beam, &read, 0.0), 0);
  ASSERT_EQ(read.size(), 1u);
  // Compares with a small tolerance because tenths have no exact float form. The size check leaves
  // only this lambda when it fails, and it keeps the loop within both vectors.
  const auto near = [](const std::vector<float>& values, const std::vector<double>& expected) {
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < values.size(); ++i)
      EXPECT_NEAR(values[i], expected[i], 1e-4) << i;
  };
  // Markers keep their integer part; values beyond the table are clamped.
  near(read[0].ploss, {-32767, 12.3, -12.4, 3276.7, -3000, 0});
  near(read[0].ppf, {1.3, -1.3, -32766, 0, 0, -32767});
  near(read[0].cnr_db, {-3000, 12.4, 0});
}

TEST_F(RfSlotsTest, SlotsAreReadBackByAzimuthOrAll)
{
  // The two slots differ in kind and size: one has losses over 3 ranges and 2 heights, the other
  // only clutter ratios for 2 ranges.
  PIORVANE::PIRFPropSlotData loss = slotAt(10.f, 3, 2), clutter = slotAt(50.f, 2, 0);
  // Values from 0 to 5, so that a changed order of ranges and heights would show when they are
  // read back.
  for (size_t i = 0; i < loss.ploss.size(); ++i)
    loss.ploss[i] = static_cast<float>(i);
  clutter.ploss.clear();
  clutter.cnr_db = {-5.f, -6.f};
  loss.ant_height = 12.f;
  ASSERT_EQ(set({loss, clutter}), 0);

  // The vector starts with one entry to show that results are added behind it: 1 + 2 slots make 3,
  // and the first slot read is at index 1.
  std::vector<PIORVANE::PIRFPropSlotData> read(1);
  // An azimuth of -1 asks for all slots. Other negative values are ordinary azimuths, as the query
  // for -0.5 further down shows.
  EXPECT_EQ(PIORVANE::rfpropGetSlotData(beam, &read, -1.0), 0);
  ASSERT_EQ(read.size(), 3u) << "appended, never cleared";
  const PIORVANE::PIRFPropSlotData& first = read[1];
  // Time, in_use and f_water_slot were not set by the test and come back as -1, 0 and 1. The
  // sizes, limits and antenna height are those handed in.
  EXPECT_EQ((std::vector<double>{first.time, double(first.in_use), double(first.f_water_slot), double(first.nrout),
              double(first.nzout), first.min_range, first.max_range, first.min_height, first.max_height,
              first.ant_height}),
    (std::vector<double>{-1, 0, 1, 3, 2, 1000, 3000, 0, 100, 12}));
  // Compared with a tolerance because the azimuth goes to radians and back.
  EXPECT_NEAR(first.az, 10.f, 1e-4);
  EXPECT_EQ(first.ploss, (std::vector<float>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(first.cnr_db.empty());
  EXPECT_TRUE(first.ppf.empty());
  const PIORVANE::PIRFPropSlotData& second = read[2];
  EXPECT_NEAR(second.az, 50.f, 1e-4);
  EXPECT_EQ(second.nrout, 2);
  EXPECT_EQ(second.cnr_db, (std::vector<float>{-5.f, -6.f}));
  // This slot was given no antenna height. There is one height for the whole beam, taken from the
  // first slot handed in, so 12 comes back here too.
  EXPECT_EQ(second.ant_height, 12.f);

  read.clear();
  // 50.5 lies within 1 degree of the slot at 50, so the query need not name the exact azimuth.
  EXPECT_EQ(PIORVANE::rfpropGetSlotData(beam, &read, 50.5), 0);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].cnr_db.size(), 2u);
  EXPECT_EQ(PIORVANE::rfpropGetSlotData(beam, &read, -0.5), 1);
  EXPECT_EQ(PIORVANE::rfpropGetSlotData(beam, &read, 30.0), 1);
  // The two failed queries have left the vector as it was.
  EXPECT_EQ(read.size(), 1u);
  EXPECT_EQ(takeLines(),
    (Lines{error("rfpropGetSlotData(): could not retrieve any slot data at requested azimuth -0.5")[0],
      error("rfpropGetSlotData(): could not retrieve any slot data at requested azimuth 30")[0]}));
  EXPECT_EQ(PIORVANE::rfpropGetSlotData(platform, &read, -1.0), 1);
  EXPECT_EQ(takeLines(), error("rfpropGetSlotData(): beamId does not specify a valid beam entity or the beam "
                               "entity lacks propagation data"));
}

TEST_F(RfSlotsTest, PowerAndRatioQueriesAreTheFacadesOverTheFactorTable)
{
  const std::string noData =
    "(): beamId does not specify a valid beam entity or the beam entity lacks propagation data";
  // The platform has no propagation data, so each query answers -300 and writes an error; the
  // checks further down use that value as the mark of no answer.
  EXPECT_EQ(PIORVANE::rfpropGetSNR(platform, 0, 2000, 50, 30, 30, 1, 2000), -300.0);
  EXPECT_EQ(PIORVANE::rfpropGetOneWayPower(platform, 0, 2000, 50, 30, 2000, 0), -300.0);
  EXPECT_EQ(PIORVANE::rfpropGetReceivedPower(platform, 0, 2000, 50, 30, 30, 1, 2000), -300.0);
  EXPECT_EQ(takeLines(), (Lines{error("rfpropGetSNR" + noData)[0], error("rfpropGetOneWayPower" + noData)[0],
                           error("rfpropGetReceivedPower" + noData)[0]}));

  PIORVANE::PIRFPropSlotData slot = slotAt(0.f, 3, 2);
  // Only factors are handed in, with no losses, so the power results below must come from the
  // factor table.
  slot.ploss.clear();
  slot.ppf = {-3.f, -2.f, -1.f, 0.f, 1.f, 2.f};
  ASSERT_EQ(set({slot}), 0);
  // Slant and ground range differ, as do the two gains, so that arguments passed in the wrong
  // order would change the results.
  const float az = 0.f, slant = 2100.f, height = 50.f, xmt = 30.f, rcv = 28.f, rcs = 10.f, ground = 2000.f;
  const double snr = PIORVANE::rfpropGetSNR(beam, az, slant, height, xmt, rcv, rcs, ground);
  // The one-way call takes the ground range before the receiver gain and has no cross section,
  // unlike the other two.
  const double oneWay = PIORVANE::rfpropGetOneWayPower(beam, az, slant, height, xmt, ground, rcv);
  const double received = PIORVANE::rfpropGetReceivedPower(beam, az, slant, height, xmt, rcv, rcs, ground);
  EXPECT_GT(snr, -300.0);
  EXPECT_GT(oneWay, -300.0);
  EXPECT_GT(received, -300.0);
  // Exact equality, since the client call must hand its arguments to the facade and return the
  // result without any conversion of its own.
  EXPECT_EQ(snr, facade.getSNR(az, slant, height, xmt, rcv, rcs, ground));
  EXPECT_EQ(oneWay, facade.getOneWayPower(az, slant, height, xmt, ground, rcv));
  EXPECT_EQ(received, facade.getReceivedPower(az, slant, height, xmt, rcv, rcs, ground));
  EXPECT_GT(PIORVANE::rfpropGetReceivedPower(beam, az, slant, height, xmt, rcv, 100.f, ground), received)
    << "a larger cross section sends more back";
  // 2000 m and 50 m are the middle of the table's 1000 to 3000 m and 0 to 100 m. No stored factor
  // is -0.5, so the value must be interpolated between two heights, halfway between neighbouring
  // entries.
  EXPECT_NEAR(PIORVANE::rfpropGetPPF(beam, az, ground, height), -0.5, 1e-9);
  EXPECT_TRUE(takeLines().empty());
}
