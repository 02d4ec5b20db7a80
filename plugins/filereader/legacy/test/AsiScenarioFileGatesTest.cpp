/*
 * Checks the host calls made for gates, which hang off a beam that in turn hangs off a platform.
 * The fixture builds that chain with both parents switched on, a test adds gates and transmits the
 * model, and the calls from the first created gate onwards are compared. The parents take host ids
 * 101 and 102, so the first gate is 103. A gate can be sent only if its beam was, which makes the
 * order platform, beam, gate essential.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "plugins/filereader/legacy/test/ImportFixture.h"
#include "plugins/filereader/scenario/BeamHeaderUD.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/GateHeaderUD.h"
#include "plugins/filereader/scenario/GateUD.h"
#include "plugins/filereader/scenario/LinearBeamMotionUD.h"
#include "plugins/filereader/scenario/LinearGateMotionUD.h"

namespace
{

using namespace LegacyImportTest;

/// The host platform 1 (on from 0, states at 0 to 40 s), its absolute beam 2 (on from 0, states at
/// 0 and 40 s, host id 102) and the gates the test hangs off it.
class AsiScenarioFileGatesTest : public ImportTest
{
protected:
  AsiScenarioFileGatesTest() : model_(newModel())
  {
    PlatformUD* platform = addPlatform(*model_, 1, "HOST", 11, {0, 10, 20, 30, 40});
    auto beam = std::make_unique<BeamUD>(platform, std::make_unique<BeamHeaderUD>(2));
    beam_ = beam.get();
    model_->addBeam(std::move(beam));
    beam_->SetMotion(std::make_unique<LinearBeamMotionUD>());
    // Two equal states at the ends span the times used for the gates, so the beam is present
    // throughout.
    beam_->AddState(0.0, 1000.0, 0.5, 0.25);
    beam_->AddState(40.0, 1000.0, 0.5, 0.25);
    beam_->AddOnOffCmd(0.0, true);
  }

  /// A gate of the type with states (ranges 100 to 300, width 0.1, height 0.2) at the times, on from 0.
  GateUD* addGate(uint64_t id, UTILS::GateType_t type, const std::vector<double>& times, BeamUD* beam = nullptr)
  {
    auto header = std::make_unique<GateHeaderUD>(id);
    header->gateType = type;
    // Without a beam argument the gate goes under the fixture's beam; the orphan test passes its
    // own.
    auto created = std::make_unique<GateUD>(beam ? beam : beam_, std::move(header));
    GateUD* gate = created.get();
    model_->addGate(std::move(created));
    gate->SetOriginalID(id + 40);
    gate->SetMotion(std::make_unique<LinearGateMotionUD>());
    // The ranges are given here as near, far, middle, but the host call lists them in ascending
    // order, as "range(100,200,300)".
    for (double time : times)
      gate->AddState(std::make_unique<GateStateUD>(time, 100.0, 300.0, 200.0, 0.1, 0.2, 0.5, 0.25));
    gate->AddOnOffCmd(0.0, true);
    return gate;
  }

  /// The calls from the first gate call on.
  std::vector<std::string> gateCalls()
  {
    std::vector<std::string> calls = host_.take();
    // If no gate was created the search ends at the end of the list and the result is empty, which
    // the test of the unsent beam relies on.
    const auto first = std::find_if(calls.begin(), calls.end(),
      [](const std::string& call) { return call.rfind("createGate", 0) == 0; });
    return std::vector<std::string>(first, calls.end());
  }

  std::unique_ptr<ScenarioUD> model_;
  BeamUD* beam_;
};

const char* const GATE_POINT_AT_10 = "t=10 az 0.5 el 0.25 w 0.1 h 0.2 range(100,200,300)";
const char* const GATE_POINT_AT_20 = "t=20 az 0.5 el 0.25 w 0.1 h 0.2 range(100,200,300)";

// The orientation offset is sent even when it is all zeros, unlike for beams. A target gate is
// flushed right after its creation, and its point at 10 is then sent again as a data point, so its
// offset comes after the points instead of before them.
TEST_F(AsiScenarioFileGatesTest, ANewGateAlwaysGetsItsOrientationOffsetAndATargetGateIsFlushedFirst)
{
  addGate(3, UTILS::GT_RANGE, {10, 20});
  addGate(4, UTILS::GT_TARGET, {10});
  EXPECT_EQ(0, transmit(std::move(model_)));
  EXPECT_EQ((std::vector<std::string>{
              "createGate 102 Gate 3/43 type 1 " + std::string(GATE_POINT_AT_10) + " status 1",
              "setObjectOrientationOffset 103 (0,0,0)",
              "addDataPoint 103 " + std::string(GATE_POINT_AT_20),
              "setStatus 103 1 t=0",
              "setPlatformInterpolate 103 1",
              "createGate 102 Gate 4/44 type 3 " + std::string(GATE_POINT_AT_10) + " status 1",
              "flushEntityData 104 0",
              "addDataPoint 104 " + std::string(GATE_POINT_AT_10),
              "setObjectOrientationOffset 104 (0,0,0)",
              "setStatus 104 1 t=0",
              "setPlatformInterpolate 104 1",
            }),
            gateCalls());
}

// With this application id the target gate takes the same path as a range gate: creation, offset,
// status and interpolation. The offset standing directly after the creation shows that both the
// flush and the repeated point are gone.
TEST_F(AsiScenarioFileGatesTest, OutsideTheMainProgramsTenSeriesATargetGateIsNotFlushed)
{
  host_.applicationId = 1;
  addGate(4, UTILS::GT_TARGET, {10});
  EXPECT_EQ(0, transmit(std::move(model_)));
  const std::vector<std::string> calls = gateCalls();
  ASSERT_EQ(4u, calls.size());
  EXPECT_EQ("setObjectOrientationOffset 103 (0,0,0)", calls[1]);
}

// The platform has no states and is not sent, so its beam gets no host id and the gate has no
// parent to go under. Unlike a data table without an owner, this raises no error notice, and the
// import still returns 0.
TEST_F(AsiScenarioFileGatesTest, AGateOfABeamThatWasNotSentIsSkippedSilently)
{
  PlatformUD* unsent = addPlatform(*model_, 5, "UNSENT", 12, {});
  auto created = std::make_unique<BeamUD>(unsent, std::make_unique<BeamHeaderUD>(6));
  BeamUD* orphanBeam = created.get();
  model_->addBeam(std::move(created));
  addGate(7, UTILS::GT_RANGE, {10}, orphanBeam);
  EXPECT_EQ(0, transmit(std::move(model_)));
  EXPECT_TRUE(gateCalls().empty());
  EXPECT_TRUE(host_.host.notices(ZADezuri::NOTIFY_ERROR).empty());
}

// The gate is created with a state made for the bound at 15, so the recorded state at 10 is left
// out while those at 20 and 30 follow. The on command at 0 supplies the status at 15, and the off
// command at 25 keeps its own time.
TEST_F(AsiScenarioFileGatesTest, ALowerBoundSendsTheGatesStateAndStatusThere)
{
  GateUD* gate = addGate(3, UTILS::GT_RANGE, {10, 20, 30});
  gate->AddOnOffCmd(25.0, false);
  const kelCore::TimeStamp lower = at(15.0);
  EXPECT_EQ(0, transmit(std::move(model_), &lower));
  EXPECT_EQ((std::vector<std::string>{
              "createGate 102 Gate 3/43 type 1 t=15 az 0.5 el 0.25 w 0.1 h 0.2 range(100,200,300) status 1",
              "setObjectOrientationOffset 103 (0,0,0)",
              "addDataPoint 103 " + std::string(GATE_POINT_AT_20),
              "addDataPoint 103 t=30 az 0.5 el 0.25 w 0.1 h 0.2 range(100,200,300)",
              "setStatus 103 1 t=15", // the status at the bound
              "setStatus 103 1 t=15", // the on/off commands, led by the status at the bound
              "setStatus 103 0 t=25",
              "setPlatformInterpolate 103 1",
            }),
            gateCalls());
}

}
