// The client library's RF propagation calls through the Qt plug-in server's dispatcher into the
// application adapter, over the beams' propagation facades of the extension services' manager.

#include "QtAdapterFixture.h"
#include "kelData/kelData.pb.h"
#include "kelRF/BeamRFPropagationManager.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIORVANERFProp.h"
#include "testing/ScratchDirectory.h"
#include "time/FileSearch.h"

namespace {

class RfPropagationTest : public AdapterTest::QtOrvaneAdapterFixture
{
protected:
  RfPropagationTest() : platform(kelVisTest::StoreBuilder(store).addPlatform("ship"))
  {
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
  EXPECT_EQ(PIORVANE::rfpropGetPOD(beam, 0, 0, 0), 0.0);
  EXPECT_EQ(PIORVANE::rfpropGetLoss(beam, 0, 0, 0), -300.0);
  const std::string noData =
    "(): beamId does not specify a valid beam entity or the beam entity lacks propagation data";
  EXPECT_EQ(takeLines(), (Lines{error("rfpropGetPOD" + noData)[0], error("rfpropGetLoss" + noData)[0]}));
  std::vector<std::string> files{"kept"};
  EXPECT_EQ(PIORVANE::rfpropGetInputFiles(beam, &files), 0);
  EXPECT_EQ(files, std::vector<std::string>{"kept"});
  EXPECT_EQ(PIORVANE::rfpropRegister(), 0);
}

TEST_F(RfPropagationTest, SettingsReachTheBeamsFacadeMapped)
{
  kelRF::RFPropagationFacade& facade = install();
  EXPECT_FALSE(PIORVANE::rfpropValid(beam));
  EXPECT_EQ(PIORVANE::rfpropSetRadarParams(beam, 1.f, 3.f, 30.f, 1000.f, 9000.f, 2.f, 0.5f, 4.f, 6.f,
              static_cast<PIORVANE::PIRFPropAntPatternType_t>(0), static_cast<PIORVANE::PIRFPropAntPolarType_t>(0)), 0);
  EXPECT_TRUE(PIORVANE::rfpropValid(beam));
  const kelCore::RadarParameters& params = facade.radarParams();
  EXPECT_EQ((std::vector<double>{params.frequency, params.antennaGain, params.noiseFigure, params.pulseWidth,
              params.reserved5, params.systemLoss, params.transmitPower, params.reserved8, params.horizontalBeamWidth}),
    (std::vector<double>{9000, 30, 6, 0.5, 0, 4, 1000, 0, 3}));

  EXPECT_EQ(PIORVANE::rfpropSetDrawSpace(beam, PIORVANE::PIRFP_RAE), 0);
  EXPECT_EQ(facade.drawMode(), 6);
  EXPECT_EQ(PIORVANE::rfpropSetDrawSpace(beam, static_cast<PIORVANE::PIRFPropDrawSpaceType_t>(7)), 0);
  EXPECT_EQ(facade.drawMode(), 0);
  EXPECT_EQ(PIORVANE::rfpropSetThresholdMode(beam, PIORVANE::PIRFP_ABOVE_THRESH), 0);
  EXPECT_EQ(facade.thresholdMode(), 1);
  EXPECT_EQ(PIORVANE::rfpropSetThresholdMode(beam, PIORVANE::PIRFP_BELOW_THRESH), 0);
  EXPECT_EQ(facade.thresholdMode(), 0);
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
  EXPECT_EQ(PIORVANE::rfpropSetAboveColor(beam, 0xFF0000FF), 0);
  EXPECT_EQ(facade.aboveColor(), osg::Vec4f(1, 0, 0, 1));
  const std::map<float, unsigned int> colors{{-10.f, 0x00FF00FF}};
  EXPECT_EQ(PIORVANE::rfpropSetColorMap(beam, PIORVANE::PIRFP_THRESH_LOSS, &colors), 0);
  ASSERT_NE(facade.colorMap(1), nullptr);
  EXPECT_EQ(facade.colorMap(1)->at(-10.f), osg::Vec4f(0, 1, 0, 1));
  EXPECT_EQ(PIORVANE::rfpropSetDisplay(beam, true), 0);
  EXPECT_TRUE(facade.display());
  EXPECT_FALSE(PIORVANE::rfpropSlotExists(beam, 45.0)) << "no propagation data yet";
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(RfPropagationTest, DetectionThresholdsNeedAHundredValues)
{
  install();
  const std::vector<float> short99(99, 1.f), exact(100, 1.f);
  EXPECT_EQ(PIORVANE::rfpropSetPODLossThreshold(beam, &short99), 1);
  EXPECT_EQ(takeLines(), error("rfpropSetPODLossThreshold(): podLoss vector does not have 100 elements."));
  EXPECT_EQ(PIORVANE::rfpropSetPODLossThreshold(beam, &exact), 0);
}

TEST_F(RfPropagationTest, ModelsPreCalculationAndTheRangeToolAreNotTheFacades)
{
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
  const std::vector<std::string> missing{scratch.file("a.aprf"), scratch.file("b.aprf")};
  EXPECT_EQ(PIORVANE::rfpropSetInputFiles(beam, &missing), 1);
  EXPECT_EQ(takeLines(), (Lines{warning("rfpropSetInputFiles(): cannot find input file: " + missing[0])[0],
                           warning("rfpropSetInputFiles(): cannot find input file: " + missing[1])[0]}));
  const std::string file = scratch.file("loss.aprf");
  std::fclose(std::fopen(file.c_str(), "w"));
  const std::vector<std::string> present{file};
  EXPECT_EQ(PIORVANE::rfpropSetInputFiles(beam, &present), 0);
  std::vector<std::string> listed;
  EXPECT_EQ(PIORVANE::rfpropGetInputFiles(beam, &listed), 0);
  EXPECT_EQ(listed, present);
  EXPECT_EQ(PIORVANE::rfpropGetInputFiles(platform, &listed), 1);
  EXPECT_EQ(takeLines(), error("rfpropGetInputFiles(): id specified is not a beam id"));
  EXPECT_EQ(PIORVANE::rfpropSetInputFiles(platform, &present), 1) << "a platform has no facade";
}
