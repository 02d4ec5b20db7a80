// Beams and gates in the streaming model over the host's real data store: the state at the host's start
// and at the closing time, the target carried into a window, and gates written once their beam is.

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/filewriter/streaming/Beams.h"
#include "plugins/filewriter/streaming/Platform.h"
#include "plugins/filewriter/streaming/test/StreamingHost.h"

using namespace FileWriterLib;
using Lines = std::vector<std::string>;

namespace
{

class BeamsTest : public ::testing::Test, public FileWriterTest::StreamingHost
{
protected:
  BeamsTest() { format.setScenarioTime(12.0); }

  /// Makes the platform in the file from 5 s on.
  void makePlatform()
  {
    platform_.addData(pointAt(6.0), 6.0);
    EXPECT_EQ(4u, format.take().size());
  }

  std::string beamLine(uint64_t beamId) const
  {
    return "beam " + std::to_string(platformId_) + " " + std::to_string(beamId);
  }

  uint64_t platformId_ = storedPlatform({0.0, 30.0});
  Platform platform_{format, platformId_, 5.0};
};

TEST_F(BeamsTest, ABeamStartsWithItsStateAtThePlatformsStartAndEndsWithItsStateAtTheClose)
{
  const uint64_t id = storedBeam(platformId_, {0.0, 20.0});
  const uint64_t atStart = storedBeam(platformId_, {0.0, 20.0});
  BeamRae beam(format, id, platform_);
  BeamRae startsAtStart(format, atStart, platform_);
  platform_.addChild(&beam);
  platform_.addChild(&startsAtStart);
  makePlatform();

  beam.addData(beamPoint(10.0));
  beam.addData(beamPoint(15.0));
  beam.addData(DOVeri::PIBeamPoint(15.0, 99.0, 0.0, 1000.0));
  startsAtStart.addData(beamPoint(5.0));
  const std::string beamData = "beamData " + std::to_string(id);
  EXPECT_EQ((Lines{beamLine(id), beamData + " 5 0.05", beamData + " 10 0.1", beamLine(atStart),
              "beamData " + std::to_string(atStart) + " 5 0.05"}),
    format.take());
  beam.close(5.0, 16.0);
  EXPECT_EQ((Lines{beamData + " 15 0.15", beamData + " 16 0.16"}), format.take());
  // No end point when the last sample lies at the closing time, and none for a beam not written in the file:
  // the store knows this one's state at the close but not at the platform's start.
  const uint64_t silentId = storedBeam(platformId_, {8.0, 20.0});
  BeamRae silent(format, silentId, platform_);
  platform_.addChild(&silent);
  silent.close(5.0, 11.0);
  startsAtStart.addData(beamPoint(11.0));
  startsAtStart.close(5.0, 11.0);
  EXPECT_EQ((Lines{"beamData " + std::to_string(atStart) + " 11 0.11"}), format.take());
}

TEST_F(BeamsTest, ATargetBeamStartsAWindowWithTheLastTargetDroppedBeforeIt)
{
  // A platform the host's store does not know is made only by its own points.
  Platform platform(format, 999, 5.0);
  BeamTarget dropped(format, 60, platform);
  BeamTarget written(format, 61, platform);
  platform.addChild(&dropped);
  platform.addChild(&written);
  dropped.addTarget(1.0, 70);
  dropped.addTarget(2.0, 77);
  platform.addData(pointAt(6.0), 6.0);
  EXPECT_EQ((Lines{"platform 999", "overlay 999", "point 999 6"}), format.take());
  written.addTarget(8.0, 78);
  EXPECT_EQ((Lines{"beam 999 61", "target 61 8 78"}), format.take());
  platform.close(5.0, 20.0);
  EXPECT_EQ((Lines{"beam 999 60", "target 60 6 77"}), format.take());

  // In the next file only the beam with a dropped target is written without a new change.
  platform.configure(20.0, false);
  platform.addData(pointAt(21.0), 21.0);
  EXPECT_EQ((Lines{"platform 999", "overlay 999", "point 999 21"}), format.take());
  platform.close(20.0, 30.0);
  EXPECT_EQ((Lines{"beam 999 60", "target 60 21 77"}), format.take());
}

TEST_F(BeamsTest, AGateWaitsForItsBeamAndIsWrittenWithTheBeamsWidths)
{
  const uint64_t beamId = storedBeam(platformId_, {0.0, 20.0});
  const DOVeri::PIGateHeader header("gate");
  const DOVeri::PIGatePoint first(0.0, 0.0, 0.0, 1.0, 1.0, 10.0, 20.0, 15.0);
  const uint64_t gateId = DOVeri::createGate(beamId, &header, &first);
  const DOVeri::PIGatePoint last(20.0, 20.0, 0.0, 1.0, 1.0, 10.0, 20.0, 15.0);
  ASSERT_EQ(0, DOVeri::addDataPoint(gateId, &last));

  BeamRae beam(format, beamId, platform_);
  Gate gate(format, gateId, beam);
  platform_.addChild(&beam);
  beam.addChild(&gate);
  makePlatform();
  gate.addData(DOVeri::PIGatePoint(8.0, 8.0));
  EXPECT_TRUE(format.take().empty());
  beam.addData(beamPoint(5.0));
  const std::string gateData = "gateData " + std::to_string(gateId);
  EXPECT_EQ((Lines{beamLine(beamId), "beamData " + std::to_string(beamId) + " 5 0.05",
              "gate " + std::to_string(beamId) + " " + std::to_string(gateId), gateData + " 5 0.25 0.5",
              gateData + " 8 0.25 0.5"}),
    format.take());

  // A gate whose beam the host does not know is written with widths 0.
  BeamRae unknown(format, 999, platform_);
  Gate unsized(format, 998, unknown);
  platform_.addChild(&unknown);
  unknown.addChild(&unsized);
  unsized.addData(DOVeri::PIGatePoint(9.0, 9.0));
  unknown.addData(beamPoint(9.0));
  EXPECT_EQ((Lines{beamLine(999), "beamData 999 9 0.09", "gate 999 998", "gateData 998 9 0 0"}), format.take());
}

TEST_F(BeamsTest, TheCloseAddsTheHostsStateOnlyWhenTheLastSampleLiesAMicrosecondOrMoreBeforeIt)
{
  makePlatform();
  format.setScenarioTime(20.0);
  const struct
  {
    double lastSample;
    bool endPoint;
  } cases[] = {{16.0 - 5e-7, false}, {16.0 - 2e-6, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.lastSample);
    const uint64_t id = storedBeam(platformId_, {0.0, 20.0});
    BeamRae beam(format, id, platform_);
    platform_.addChild(&beam);
    beam.addData(beamPoint(5.0));
    beam.addData(beamPoint(c.lastSample));
    format.take();
    beam.close(5.0, 16.0);
    EXPECT_EQ(c.endPoint ? Lines{"beamData " + std::to_string(id) + " 16 0.16"} : Lines{}, format.take());
    platform_.losingChild(&beam);
  }
}

}
