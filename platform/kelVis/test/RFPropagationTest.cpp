/*
 * Checks RF propagation lookups against small tables whose answers can be worked out by hand, then
 * the managers that tie a facade to a beam. Tables of tenths of a dB are wrapped in providers, the
 * providers gathered in a profile, and the profile put into the facade as the slot for its
 * bearing; the tests then query the facade by azimuth, range and height. Radar parameters and
 * detection thresholds have to be set before a profile is built, because its providers are
 * constructed from them. In the lookups -300 stands for no data, except that probability of
 * detection gives 0, while setters and loaders return 0 when they accept and 1 when they refuse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include "core/time/Angle.h"
#include "core/time/TimeStamp.h"
#include "kelData/MemoryDataStore.h"
#include "kelRF/BeamRFPropagationManager.h"
#include "kelRF/LUT1ProfileDataProvider.h"
#include "kelRF/LUTProfileDataProvider.h"
#include "kelRF/NullRFPropagationManager.h"
#include "kelRF/OneWayPowerDataProvider.h"
#include "kelRF/PODProfileDataProvider.h"
#include "kelRF/RFPropagationFacade.h"
#include "kelRF/SNRDataProvider.h"
#include "kelRF/TwoWayPowerDataProvider.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"
#include "test/StoreBuilder.h"

namespace
{

using kelCore::DEG2RAD;
using kelCore::LUT::LUT1;
using kelCore::LUT::LUT2;
using kelRF::Profile;
using kelRF::RFPropagationFacade;

using Rows = std::vector<std::vector<short>>;

/// Ranges 1000, 2000 and 3000 m.
std::unique_ptr<LUT1<short>> rangeTable(const std::vector<short>& values)
{
  auto table = std::make_unique<LUT1<short>>();
  table->initialize(1000.0, 3000.0, 1000.0, 3);
  // The table has three samples, so the list must hold no more than three values.
  for (unsigned int r = 0; r < values.size(); ++r)
    (*table)(r) = values[r];
  return table;
}

/// Heights 0 and 100 m by ranges 1000, 2000 and 3000 m.
std::unique_ptr<LUT2<short>> heightRangeTable(const Rows& rows)
{
  auto table = std::make_unique<LUT2<short>>();
  // Heights come first and ranges second, both here and in the (h, r) index below, so each inner
  // list of Rows is one height.
  table->initialize(0.0, 100.0, 100.0, 2, 1000.0, 3000.0, 1000.0, 3);
  for (unsigned int h = 0; h < rows.size(); ++h)
    for (unsigned int r = 0; r < rows[h].size(); ++r)
      (*table)(h, r) = rows[h][r];
  return table;
}

/// The facade of the fixture: 1000 MHz, 1 W, 1 microsecond pulses, noise figure 3 dB, a
/// horizontal beam 10 degrees wide, and thresholds falling from 130 dB at 0 percent by 0.5 dB a percent.
class RFPropagationTest : public ::testing::Test
{
protected:
  RFPropagationTest() : facade_(7)
  {
    // These values must be in the facade before the first addProfile, which hands them to the
    // power and signal-to-noise providers and takes the slot width from them.
    kelCore::RadarParameters radar;
    radar.frequency = 1000.0;
    radar.transmitPower = 1.0;
    radar.pulseWidth = 1.0;
    radar.noiseFigure = 3.0;
    radar.horizontalBeamWidth = 10.0;
    facade_.setRadarParams(radar);
    std::vector<float> thresholds;
    // Entry i is the greatest loss that still gives i percent: entry 0 is 130 dB, entry 60 is 100
    // dB and entry 99 is 80.5 dB. The facade takes exactly 100 entries.
    for (int i = 0; i < 100; ++i)
      thresholds.push_back(130.0f - 0.5f * i);
    facade_.setPODLossThreshold(thresholds);
  }

  /// A profile at that bearing (degrees) with the given tables (tenths of a dB), built as the
  /// plug-in interface builds one from a slot.
  std::shared_ptr<Profile> addProfile(double bearingDeg, const std::vector<short>& cnr, const Rows& loss,
    const Rows& ppf)
  {
    auto profile = std::make_shared<Profile>();
    kelRF::CompositeProfileProvider& composite = profile->dataProvider();
    // An empty table adds no provider, which is how tests make a profile that lacks one kind of
    // data.
    if (!cnr.empty())
      composite.addProvider(std::make_shared<kelRF::LUT1ProfileDataProvider>(rangeTable(cnr), kelRF::THRESHOLD_CNR, 0.1));
    if (!loss.empty())
    {
      auto lossProvider = std::make_shared<kelRF::LUTProfileDataProvider>(heightRangeTable(loss), kelRF::THRESHOLD_LOSS, 0.1);
      composite.addProvider(lossProvider);
      // Probability of detection has no table of its own; it is derived from the loss provider, so
      // a profile without loss has none.
      composite.addProvider(std::make_shared<kelRF::PODProfileDataProvider>(lossProvider, facade_.getPODLossThreshold()));
    }
    if (!ppf.empty())
    {
      auto ppfProvider = std::make_shared<kelRF::LUTProfileDataProvider>(heightRangeTable(ppf), kelRF::THRESHOLD_PPF, 0.1);
      composite.addProvider(ppfProvider);
      composite.addProvider(std::make_shared<kelRF::OneWayPowerDataProvider>(ppfProvider, facade_.radarParams()));
      // The derived values form a chain: the factor feeds the two-way power, and that feeds the
      // signal-to-noise ratio. Without a factor table the whole chain is absent.
      auto twoWay = std::make_shared<kelRF::TwoWayPowerDataProvider>(ppfProvider, facade_.radarParams());
      composite.addProvider(twoWay);
      composite.addProvider(std::make_shared<kelRF::SNRDataProvider>(twoWay, facade_.radarParams()));
    }
    profile->setBearing(bearingDeg * DEG2RAD);
    // Half of the 10-degree beam, so a slot reaches 5 degrees to either side of its bearing.
    profile->setHalfBeamWidth(0.5 * facade_.radarParams().horizontalBeamWidth * DEG2RAD);
    EXPECT_EQ(0, facade_.setSlotData(profile));
    return profile;
  }

  // Fills all three tables. The loss rises with range at both heights but crosses over with
  // height: 100 m has less loss at 1000 and 2000 m and more at 3000 m, so swapped axes or rows
  // would change the results.
  void addFullProfile(double bearingDeg)
  {
    addProfile(bearingDeg, {100, 200, 400}, {{1000, 1100, 1200}, {900, 1000, 1300}}, {{0, -30, -60}, {0, 0, 0}});
  }

  RFPropagationFacade facade_;
};

TEST_F(RFPropagationTest, LossAndFactorInterpolateBilinearlyByHeightAndRange)
{
  addFullProfile(0.0);
  // On the samples, between four samples, and at uneven fractions (1175 and 1225 tenths a quarter apart).
  EXPECT_DOUBLE_EQ(110.0, facade_.getLoss(0.0, 2000.0, 0.0));
  // The mean of the four samples around the point: (100 + 110 + 90 + 100) / 4 = 100 dB.
  EXPECT_DOUBLE_EQ(100.0, facade_.getLoss(0.0, 1500.0, 50.0));
  // Three quarters of the way from 2000 to 3000 m gives 117.5 dB at height 0 and 122.5 dB at 100
  // m; three quarters of the way up between those is 121.25 dB.
  EXPECT_DOUBLE_EQ(121.25, facade_.getLoss(0.0, 2750.0, 75.0));
  EXPECT_DOUBLE_EQ(-1.5, facade_.getPPF(0.0, 1500.0, 0.0));
  // -45 tenths at height 0 and 0 at 100 m, a quarter of the way up.
  EXPECT_DOUBLE_EQ(-3.375, facade_.getPPF(0.0, 2500.0, 25.0));
}

TEST_F(RFPropagationTest, OutsideTheSamplesOrEverySlotThereIsNoData)
{
  addFullProfile(0.0);
  // Half a metre past the last sample is already outside: values are neither clamped to the edge
  // nor extrapolated.
  EXPECT_EQ(-300.0, facade_.getLoss(0.0, 3000.5, 50.0));
  EXPECT_EQ(-300.0, facade_.getLoss(0.0, 999.0, 50.0));
  EXPECT_EQ(-300.0, facade_.getPPF(0.0, 2000.0, 101.0));
  // Probability of detection answers 0 percent where the other lookups answer -300, so this result
  // alone does not tell missing data from a certain miss.
  EXPECT_EQ(0.0, facade_.getPOD(0.0, 2000.0, -1.0));
  // The only slot covers 5 degrees either side of north, so 20 degrees lies in no slot although
  // range and height are within the samples.
  EXPECT_EQ(-300.0, facade_.getLoss(20.0 * DEG2RAD, 2000.0, 50.0));
  EXPECT_EQ(0.0, facade_.getPOD(20.0 * DEG2RAD, 2000.0, 50.0));
  EXPECT_EQ(-300.0, facade_.getCNR(20.0 * DEG2RAD, 2000.0));
}

TEST_F(RFPropagationTest, ProbabilityOfDetectionIsTheGreatestPercentageWhoseThresholdTheLossMeets)
{
  addFullProfile(0.0);
  // 100 dB meets 130 - 0.5 i up to i = 60; 121.25 dB up to i = 17.
  EXPECT_EQ(60.0, facade_.getPOD(0.0, 1500.0, 50.0));
  // 121.25 dB would meet the threshold at i = 17.5; the result is the whole percentage below, not
  // an interpolated one.
  EXPECT_EQ(17.0, facade_.getPOD(0.0, 2750.0, 75.0));
  // 130 dB meets the 0 percent threshold only.
  EXPECT_EQ(0.0, facade_.getPOD(0.0, 3000.0, 100.0));
}

TEST_F(RFPropagationTest, ClutterToNoiseGoesByRangeAtEveryHeight)
{
  addFullProfile(0.0);
  // Half-way between 20 dB at 2000 m and 40 dB at 3000 m.
  EXPECT_DOUBLE_EQ(30.0, facade_.getCNR(0.0, 2500.0));
  EXPECT_DOUBLE_EQ(10.0, facade_.getCNR(0.0, 1000.0));
  const kelRF::ProfileDataProvider* cnr = facade_.getSlotData(0.0)->dataProvider().getProvider(kelRF::THRESHOLD_CNR);
  ASSERT_NE(nullptr, cnr);
  // The height of 5000 m is ignored, as the table has ranges only; 1500 m lies half-way between 10
  // and 20 dB.
  EXPECT_DOUBLE_EQ(15.0, cnr->interpolateValue(5000.0, 1500.0));
  EXPECT_EQ(1u, cnr->numHeights());
  EXPECT_EQ(3u, cnr->numRanges());
  EXPECT_DOUBLE_EQ(40.0, cnr->value(0, 2));
}

TEST_F(RFPropagationTest, PowersAndSignalToNoiseFollowTheBlakeForm)
{
  addFullProfile(0.0);
  // Free space at 2000 m: one-way -92.4504 dBW at 1000 m less 20 log10 2, two-way -163.4425 dBW
  // less 40 log10 2. The factor at 2000 m and height 0 is -3 dB, added twice one-way and four
  // times two-way. Noise: 10 log10(k 290 K) + 60 dB (1 MHz) + 3 dB = -140.97519 dBW.
  EXPECT_NEAR(-94.4710, facade_.getOneWayPower(0.0, 2000.0, 0.0, 10.0, 2000.0, 0.0), 1e-4);
  // The 10 dB arguments are added to the free-space figure, once one-way and twice here: -163.4425
  // - 12.0412 - 12 + 20 = -167.4837 dBW.
  EXPECT_NEAR(-167.4837, facade_.getReceivedPower(0.0, 2000.0, 0.0, 10.0, 10.0, 1.0, 2000.0), 1e-4);
  // The received power less the noise: -167.4837 + 140.9752 = -26.5085 dB.
  EXPECT_NEAR(-26.5085, facade_.getSNR(0.0, 2000.0, 0.0, 10.0, 10.0, 1.0, 2000.0), 1e-4);
  const auto* snr = facade_.getSlotData(0.0)->dataProvider().getProviderAs<kelRF::SNRDataProvider>(kelRF::THRESHOLD_SNR);
  ASSERT_NE(nullptr, snr);
  EXPECT_NEAR(-140.97519, snr->noisePower(), 1e-5);
  // Only the last argument goes beyond the 3000 m of the table while the second stays at 2000 m,
  // so the factor is looked up by the last one. The one-way call below does the same with its
  // fifth argument.
  EXPECT_EQ(-300.0, facade_.getSNR(0.0, 2000.0, 0.0, 10.0, 10.0, 1.0, 4000.0));
  EXPECT_EQ(-300.0, facade_.getOneWayPower(0.0, 2000.0, 0.0, 10.0, 4000.0, 0.0));
}

TEST_F(RFPropagationTest, WithoutFactorDataThereAreNoPowers)
{
  // Loss is the only table here, so the factor and everything derived from it are missing while
  // the loss lookup still answers.
  addProfile(0.0, {}, {{1000, 1100, 1200}, {900, 1000, 1300}}, {});
  EXPECT_EQ(-300.0, facade_.getOneWayPower(0.0, 2000.0, 0.0, 10.0, 2000.0, 0.0));
  EXPECT_EQ(-300.0, facade_.getReceivedPower(0.0, 2000.0, 0.0, 10.0, 10.0, 1.0, 2000.0));
  EXPECT_EQ(-300.0, facade_.getSNR(0.0, 2000.0, 0.0, 10.0, 10.0, 1.0, 2000.0));
  EXPECT_EQ(-300.0, facade_.getCNR(0.0, 2000.0));
  EXPECT_DOUBLE_EQ(110.0, facade_.getLoss(0.0, 2000.0, 0.0));
}

TEST_F(RFPropagationTest, MarkedSamplesReadUnscaledAndStopInterpolation)
{
  addProfile(0.0, {}, {{1000, -32767, 1200}, {900, 1000, 1300}}, {});
  const kelRF::ProfileDataProvider* loss = facade_.getSlotData(0.0)->dataProvider().getProvider(kelRF::THRESHOLD_LOSS);
  ASSERT_NE(nullptr, loss);
  // A scaled reading would be -3276.7; the marker is passed through as it is, so callers can
  // recognise it.
  EXPECT_EQ(-32767.0, loss->value(0, 1));
  EXPECT_DOUBLE_EQ(90.0, loss->value(1, 0));
  // One of the four surrounding samples is marked, so the result is the marker itself, not a blend
  // of it with the good samples and not the -300 of a point outside the table.
  EXPECT_EQ(-32767.0, facade_.getLoss(0.0, 1500.0, 50.0));
  // Exactly on the 1000 m samples the marked neighbour at 2000 m has no part in the result:
  // half-way between 100 and 90 dB.
  EXPECT_DOUBLE_EQ(95.0, facade_.getLoss(0.0, 1000.0, 50.0));
  // No loss data: no detection.
  EXPECT_EQ(0.0, facade_.getPOD(0.0, 1500.0, 50.0));
}

TEST_F(RFPropagationTest, SlotsHoldTheAzimuthsWithinHalfTheBeamWidthOfTheirBearing)
{
  // Added in descending order on purpose: getProfile numbers the slots by bearing, not by
  // insertion.
  addFullProfile(90.0);
  addFullProfile(0.0);
  ASSERT_EQ(2u, facade_.numProfiles());
  EXPECT_DOUBLE_EQ(0.0, facade_.getProfile(0)->bearing());
  EXPECT_DOUBLE_EQ(90.0 * DEG2RAD, facade_.getProfile(1)->bearing());
  EXPECT_EQ(nullptr, facade_.getProfile(2));

  EXPECT_EQ(facade_.getProfile(0), facade_.getSlotData(3.0 * DEG2RAD));
  // 356 and -4 degrees are the same azimuth, 4 degrees west of north, and must find the slot
  // across the 0/360 seam.
  EXPECT_EQ(facade_.getProfile(0), facade_.getSlotData(356.0 * DEG2RAD));
  EXPECT_EQ(facade_.getProfile(0), facade_.getSlotData(-4.0 * DEG2RAD));
  EXPECT_EQ(facade_.getProfile(1), facade_.getSlotData(88.0 * DEG2RAD));
  EXPECT_EQ(nullptr, facade_.getSlotData(45.0 * DEG2RAD));
  EXPECT_EQ(nullptr, facade_.getSlotData(180.0 * DEG2RAD));
}

TEST_F(RFPropagationTest, BetweenNeighbouringSlotsValuesInterpolateByBearing)
{
  // Slots 10 degrees apart with 10-degree beams meet half-way; the second has 100 dB more loss.
  addFullProfile(0.0);
  addProfile(10.0, {}, {{2000, 2100, 2200}, {1900, 2000, 2300}}, {});
  // Three tenths of the way from 110 dB at 0 degrees to 210 dB at 10 degrees.
  EXPECT_DOUBLE_EQ(140.0, facade_.getLoss(3.0 * DEG2RAD, 2000.0, 0.0));
  EXPECT_DOUBLE_EQ(210.0, facade_.getLoss(10.0 * DEG2RAD, 2000.0, 0.0));
  EXPECT_DOUBLE_EQ(110.0, facade_.getLoss(0.0, 2000.0, 0.0));
  // Beyond the last bearing there is no neighbour to blend with, so the 10-degree slot answers
  // alone: the mean of 210 and 200 dB at half height.
  EXPECT_DOUBLE_EQ(205.0, facade_.getLoss(14.0 * DEG2RAD, 2000.0, 50.0));
  // Where one slot has no data the nearer slot answers.
  EXPECT_DOUBLE_EQ(-3.0, facade_.getPPF(3.0 * DEG2RAD, 2000.0, 0.0));
  // The nearer slot here is the one at 10 degrees, which has no factor data. The farther slot does
  // have some but is not used as a substitute.
  EXPECT_EQ(-300.0, facade_.getPPF(7.0 * DEG2RAD, 2000.0, 0.0));
  EXPECT_EQ(-300.0, facade_.getLoss(3.0 * DEG2RAD, 3500.0, 0.0));
}

TEST_F(RFPropagationTest, SlotsWithAGapBetweenThemDoNotInterpolate)
{
  // This slot ends at 5 degrees and the next begins at 25, so they do not touch. Blending them
  // would raise the loss at 4 degrees above 110 dB.
  addFullProfile(0.0);
  addProfile(30.0, {}, {{2000, 2100, 2200}, {1900, 2000, 2300}}, {});
  EXPECT_DOUBLE_EQ(110.0, facade_.getLoss(4.0 * DEG2RAD, 2000.0, 0.0));
  EXPECT_EQ(-300.0, facade_.getLoss(15.0 * DEG2RAD, 2000.0, 0.0));
  EXPECT_DOUBLE_EQ(210.0, facade_.getLoss(26.0 * DEG2RAD, 2000.0, 0.0));
}

TEST_F(RFPropagationTest, AmongSlotsAllRoundTheNeighboursOfTheAzimuthAnswer)
{
  // Slots every 10 degrees meeting half-way, of 100 dB loss plus a tenth of their bearing at 2 km.
  for (int bearing = 0; bearing < 360; bearing += 10)
    addProfile(bearing, {}, {{0, short(1000 + bearing), 0}, {0, 0, 0}}, {});
  ASSERT_EQ(36u, facade_.numProfiles());
  // The slot is the nearest one, while the loss blends the two neighbours, also across north: 354
  // degrees is four tenths of the way from 135 dB at 350 to 100 dB at 0, which gives 121 dB. 725
  // degrees wraps to 5, where the expected slot is the lower of two equally near ones.
  const struct
  {
    double azimuth;
    double loss;
    double slot;
  } cases[] = {
    {20.0, 102.0, 20.0}, {23.0, 102.3, 20.0}, {26.0, 102.6, 30.0}, {354.0, 121.0, 350.0}, {-2.0, 107.0, 0.0},
    {725.0, 100.5, 0.0}, {359.0, 103.5, 0.0},
  };
  for (const auto& c : cases)
  {
    EXPECT_NEAR(c.loss, facade_.getLoss(c.azimuth * DEG2RAD, 2000.0, 0.0), 1e-9) << c.azimuth;
    ASSERT_NE(nullptr, facade_.getSlotData(c.azimuth * DEG2RAD)) << c.azimuth;
    EXPECT_NEAR(c.slot * DEG2RAD, facade_.getSlotData(c.azimuth * DEG2RAD)->bearing(), 1e-12) << c.azimuth;
  }
}

TEST(RFPropagationFacadeTest, AWideSlotHoldsTheAzimuthsItsNarrowNeighboursLeave)
{
  // Slots 4 degrees wide every 10 degrees, but those at 0 and 100 degrees 60 degrees wide.
  RFPropagationFacade facade(8);
  for (int bearing = 0; bearing < 360; bearing += 10)
  {
    auto profile = std::make_shared<Profile>();
    profile->setBearing(bearing * DEG2RAD);
    // The limit of 100 keeps the slots at 200 and 300 degrees narrow, leaving that side with real
    // gaps.
    profile->setHalfBeamWidth((bearing % 100 == 0 && bearing <= 100 ? 30.0 : 2.0) * DEG2RAD);
    ASSERT_EQ(0, facade.setSlotData(profile));
  }
  // A narrow slot wins where it reaches and its bearing is nearer: 71 degrees is held by both 70
  // and 100, and 70 answers. At 75 the slots at 70 and 80 end at 72 and 78, so the wide one at
  // 100, reaching from 70 to 130, answers although it is not the nearest.
  const struct
  {
    double azimuth;
    double slot;
  } cases[] = {{75.0, 100.0}, {73.0, 100.0}, {71.0, 70.0}, {128.0, 130.0}, {125.0, 100.0}, {131.0, 130.0},
    {335.0, 0.0}, {25.0, 0.0}, {-26.0, 0.0}};
  for (const auto& c : cases)
  {
    const Profile* slot = facade.getSlotData(c.azimuth * DEG2RAD);
    ASSERT_NE(nullptr, slot) << c.azimuth;
    EXPECT_NEAR(c.slot * DEG2RAD, slot->bearing(), 1e-12) << c.azimuth;
  }
  // Between the narrow slots, which end at 142 and resume at 148 degrees, and beyond the wide
  // slot's end at 130.
  EXPECT_EQ(nullptr, facade.getSlotData(145.0 * DEG2RAD));
  EXPECT_EQ(nullptr, facade.getSlotData(215.0 * DEG2RAD));
}

TEST_F(RFPropagationTest, ASlotOfTheSameBearingReplacesTheOldOne)
{
  addFullProfile(10.0);
  const std::shared_ptr<Profile> replacement = addProfile(10.0, {100, 100, 100}, {}, {});
  ASSERT_EQ(1u, facade_.numProfiles());
  EXPECT_EQ(replacement.get(), facade_.getSlotData(10.0 * DEG2RAD));
  // The replacement carries clutter-to-noise only. The old slot's loss is gone with it, as the two
  // are not merged.
  EXPECT_EQ(-300.0, facade_.getLoss(10.0 * DEG2RAD, 2000.0, 0.0));
  EXPECT_EQ(1, facade_.setSlotData(nullptr));
}

TEST_F(RFPropagationTest, ClearingTheCacheDropsTheProfilesAndAResetTheFiles)
{
  addFullProfile(0.0);
  facade_.setInputFiles({"a.in"});
  EXPECT_EQ(0, facade_.clearCache(false));
  EXPECT_EQ(0u, facade_.numProfiles());
  std::vector<std::string> files;
  EXPECT_EQ(0, facade_.getInputFiles(files, kelCore::TimeStamp()));
  EXPECT_EQ(std::vector<std::string>{"a.in"}, files);
  EXPECT_EQ(0, facade_.clearCache(true));
  // getInputFiles adds to the list it is given, so the earlier name has to be removed before the
  // check for an empty result.
  files.clear();
  EXPECT_EQ(1, facade_.getInputFiles(files, kelCore::TimeStamp()));
  EXPECT_TRUE(files.empty());
}

TEST(RFPropagationFacadeTest, SettingsAreKeptAndBadOnesRefused)
{
  RFPropagationFacade facade(3);
  // A facade becomes valid once radar parameters have been set.
  EXPECT_FALSE(facade.valid());
  EXPECT_TRUE(facade.getPODLossThreshold().empty());
  kelCore::RadarParameters radar;
  radar.horizontalBeamWidth = 2.5;
  EXPECT_EQ(0, facade.setRadarParams(radar));
  EXPECT_TRUE(facade.valid());
  EXPECT_EQ(2.5, facade.radarParams().horizontalBeamWidth);

  // There is one threshold for each percentage from 0 to 99, so one entry too few or too many is
  // refused and nothing is stored.
  EXPECT_EQ(1, facade.setPODLossThreshold(std::vector<float>(99, 1.0f)));
  EXPECT_EQ(1, facade.setPODLossThreshold(std::vector<float>(101, 1.0f)));
  EXPECT_TRUE(facade.getPODLossThreshold().empty());
  EXPECT_EQ(0, facade.setPODLossThreshold(std::vector<float>(100, 1.0f)));
  EXPECT_EQ(100u, facade.getPODLossThreshold().size());

  EXPECT_EQ(0, facade.setThresholdType(kelRF::THRESHOLD_CNR));
  EXPECT_EQ(1, facade.setThresholdType(9));
  // The refused type leaves the earlier setting in place.
  EXPECT_EQ(kelRF::THRESHOLD_CNR, facade.thresholdType());
  EXPECT_EQ(0, facade.setDrawMode(6));
  EXPECT_EQ(6, facade.drawMode());
  EXPECT_EQ(0, facade.setThresholdMode(0));
  EXPECT_EQ(0, facade.thresholdMode());
  EXPECT_EQ(0, facade.setAboveColor(osg::Vec4f(0.1f, 0.2f, 0.3f, 0.4f)));
  EXPECT_EQ(osg::Vec4f(0.1f, 0.2f, 0.3f, 0.4f), facade.aboveColor());

  EXPECT_EQ(nullptr, facade.colorMap(kelRF::THRESHOLD_LOSS));
  const RFPropagationFacade::ColorMap colors{{-10.0f, osg::Vec4f(1, 0, 0, 1)}, {20.0f, osg::Vec4f(0, 1, 0, 1)}};
  EXPECT_EQ(0, facade.setColorMap(kelRF::THRESHOLD_LOSS, colors));
  ASSERT_NE(nullptr, facade.colorMap(kelRF::THRESHOLD_LOSS));
  EXPECT_EQ(colors, *facade.colorMap(kelRF::THRESHOLD_LOSS));
  EXPECT_EQ(1, facade.setColorMap(6, colors));
}

TEST(RFPropagationManagerTest, TheNullManagerHasNoFacadesAndLoadsNothing)
{
  kelRF::NullRFPropagationManager manager;
  EXPECT_EQ(nullptr, manager.getRFPropagation(1));
  EXPECT_EQ(nullptr, manager.getOrCreateRFPropagation(1));
  EXPECT_EQ(1, manager.loadFiles(1, {"any.in"}));
}

class BeamRFPropagationManagerTest : public ::testing::Test
{
protected:
  // The builder is needed only while the store is filled; the tests keep the two ids, one of a
  // beam and one of an entity that is not a beam.
  BeamRFPropagationManagerTest()
  {
    kelVisTest::StoreBuilder builder(store_);
    platform_ = builder.addPlatform("host");
    beam_ = builder.addBeam(platform_, 10.0, 5.0, 0xFF0000FF);
  }

  kelData::MemoryDataStore store_;
  kelData::ObjectId platform_ = 0;
  kelData::ObjectId beam_ = 0;
};

TEST_F(BeamRFPropagationManagerTest, FacadesAreMadeForBeamsOnly)
{
  kelRF::BeamRFPropagationManager manager(store_);
  // The plain getter never creates a facade; only getOrCreateRFPropagation does, and repeated
  // calls return the same one.
  EXPECT_EQ(nullptr, manager.getRFPropagation(beam_));
  RFPropagationFacade* facade = manager.getOrCreateRFPropagation(beam_);
  ASSERT_NE(nullptr, facade);
  EXPECT_EQ(beam_, facade->beamId());
  EXPECT_EQ(facade, manager.getOrCreateRFPropagation(beam_));
  EXPECT_EQ(facade, manager.getRFPropagation(beam_));
  EXPECT_EQ(nullptr, manager.getOrCreateRFPropagation(platform_));
  EXPECT_EQ(nullptr, manager.getOrCreateRFPropagation(9999));
}

TEST_F(BeamRFPropagationManagerTest, RemovingTheBeamDropsItsFacade)
{
  kelRF::BeamRFPropagationManager manager(store_);
  // The facade has to exist first, or the null after the removal would prove nothing.
  ASSERT_NE(nullptr, manager.getOrCreateRFPropagation(beam_));
  store_.removeEntity(beam_);
  EXPECT_EQ(nullptr, manager.getRFPropagation(beam_));
}

TEST_F(BeamRFPropagationManagerTest, LoadedFilesBecomeTheBeamsInputFiles)
{
  const kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("coverage.in", "propagation model input\n");
  kelRF::BeamRFPropagationManager manager(store_);
  ASSERT_EQ(0, manager.loadFiles(beam_, {path}));
  RFPropagationFacade* facade = manager.getRFPropagation(beam_);
  ASSERT_NE(nullptr, facade);
  // The entry already in the list shows that names are appended rather than replacing what the
  // caller had.
  std::vector<std::string> files{"kept"};
  EXPECT_EQ(0, facade->getInputFiles(files, kelCore::TimeStamp()));
  EXPECT_EQ((std::vector<std::string>{"kept", path}), files);
}

TEST_F(BeamRFPropagationManagerTest, FilesThatCannotBeLoadedAreReportedAndTheBeamKeepsItsFiles)
{
  const kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("coverage.in", "propagation model input\n");
  kelRF::BeamRFPropagationManager manager(store_);
  // A successful load first, so that the end of the test can show the failed ones left its file
  // list untouched.
  ASSERT_EQ(0, manager.loadFiles(beam_, {path}));
  const kelTest::NotifyCapture capture;
  // One unreadable file fails the whole call: the readable path beside it is not added either.
  EXPECT_EQ(1, manager.loadFiles(beam_, {path, path + ".missing"}));
  // A directory exists but cannot be read as a file, so it gets the same message as a missing one.
  EXPECT_EQ(1, manager.loadFiles(beam_, {scratch.path()}));
  EXPECT_EQ(1, manager.loadFiles(beam_, {}));
  EXPECT_EQ(1, manager.loadFiles(platform_, {path}));
  // Each of the four failed calls reports exactly one message, in call order; the readable file in
  // the first call causes none.
  EXPECT_EQ("Cannot read the RF propagation file \"" + path + ".missing\"\n"
    "Cannot read the RF propagation file \"" + scratch.path() + "\"\n"
    "Cannot load RF propagation files for beam " + std::to_string(beam_) + ": no files given\n"
    "Cannot load RF propagation files: " + std::to_string(platform_) + " is not a beam", capture.text());
  for (const kelTest::NotifyCapture::Message& message : capture.messages())
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, message.severity);
  std::vector<std::string> files;
  manager.getRFPropagation(beam_)->getInputFiles(files, kelCore::TimeStamp());
  EXPECT_EQ(std::vector<std::string>{path}, files);
  // The refused load must not leave a facade behind for an entity that is not a beam.
  EXPECT_EQ(nullptr, manager.getRFPropagation(platform_));
}

}
