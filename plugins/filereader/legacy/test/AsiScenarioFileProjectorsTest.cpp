/*
 * Checks under which host entity a projector is created and which of its points are sent. A
 * projector names its carrier by text alone, so the import searches the platforms for the name
 * first and the beams only if that fails. The fixture supplies one carrier of each kind, and the
 * tests add projectors, transmit the model and compare the log from the first search on. Host ids
 * follow the order of creation: platform 101, beam 102, then the projectors from 103.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "plugins/filereader/legacy/test/ImportFixture.h"
#include "plugins/filereader/scenario/BeamHeaderUD.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/LinearBeamMotionUD.h"
#include "plugins/filereader/scenario/Projector.h"

namespace
{

using namespace LegacyImportTest;

/// The host platform 1 "HOST" (host id 101), its beam 2 "Radar" (host id 102) and the projectors the test adds.
class AsiScenarioFileProjectorsTest : public ImportTest
{
protected:
  AsiScenarioFileProjectorsTest() : model_(newModel())
  {
    PlatformUD* platform = addPlatform(*model_, 1, "HOST", 11, {0, 10, 20});
    auto header = std::make_unique<BeamHeaderUD>(2);
    header->SetDesc("Radar");
    auto created = std::make_unique<BeamUD>(platform, std::move(header));
    // Kept because the model owns the beam after addBeam, while its motion, state and on/off
    // command are still to be added.
    BeamUD* beam = created.get();
    model_->addBeam(std::move(created));
    // The motion is set before the state is added, as it is what holds the beam's states.
    beam->SetMotion(std::make_unique<LinearBeamMotionUD>());
    beam->AddState(0.0, 1000.0, 0.5, 0.25);
    beam->AddOnOffCmd(0.0, true);
  }

  /// A projector carried by the named entity, with field-of-view points at 5 and 25 s and on/off at 5 and 25 s.
  void addProjector(const std::string& name, const std::string& carrier)
  {
    Projector* projector = nullptr;
    // A failed ASSERT leaves only this helper, not the test that called it; it keeps the lines
    // below from using a null projector.
    ASSERT_TRUE(model_->AddProjector(name, &projector));
    projector->setSelectableName(carrier);
    projector->setRasterFileName("/data/" + name + ".png");
    projector->addFovDataPoint(5.0, 30.0);
    projector->addFovDataPoint(25.0, 45.0);
    projector->addOnOffDataPoint(5.0, true);
    projector->addOnOffDataPoint(25.0, false);
  }

  /// The calls from the first projector call on.
  std::vector<std::string> projectorCalls()
  {
    std::vector<std::string> calls = host_.take();
    // The first search for a platform by name belongs to a projector, as neither the platform nor
    // the beam is sent by way of such a search.
    const auto first = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
      return call.rfind("find 1 ", 0) == 0;
    });
    return std::vector<std::string>(first, calls.end());
  }

  std::unique_ptr<ScenarioUD> model_;
};

TEST_F(AsiScenarioFileProjectorsTest, ProjectorsGoWholeUnderThePlatformOrBeamTheyName)
{
  addProjector("Front", "HOST");
  addProjector("Cone", "Radar");
  // The points at 5 and 25 s both lie outside this window and are expected all the same: projector
  // data is not cut by the bounds.
  const kelCore::TimeStamp lower = at(10.0);
  const kelCore::TimeStamp upper = at(20.0);
  EXPECT_EQ(0, transmit(std::move(model_), &lower, &upper));
  // "Front" is found by the platform search, so no beam search follows. "Radar" is no platform, so
  // a second search among the beams finds 102, under which "Cone" is created.
  EXPECT_EQ((std::vector<std::string>{
              "find 1 HOST", "createProjector 101 Front/0", "setProjectorRasterFileName 103 /data/Front.png",
              "addProjectorFOV 103 t=5 30", "addProjectorFOV 103 t=25 45", "setStatus 103 1 t=5",
              "setStatus 103 0 t=25",
              "find 1 Radar", "find 2 Radar", "createProjector 102 Cone/0",
              "setProjectorRasterFileName 104 /data/Cone.png", "addProjectorFOV 104 t=5 30",
              "addProjectorFOV 104 t=25 45", "setStatus 104 1 t=5", "setStatus 104 0 t=25",
            }),
            projectorCalls());
}

TEST_F(AsiScenarioFileProjectorsTest, AProjectorOfAnUnknownCarrierIsLeftOutAlone)
{
  addProjector("Lost", "NOBODY");
  addProjector("Front", "HOST");
  EXPECT_EQ(0, transmit(std::move(model_)));
  const std::vector<std::string> calls = projectorCalls();
  // Guards the range of three calls below, which would run past the end of a shorter log.
  ASSERT_LE(3u, calls.size());
  EXPECT_EQ((std::vector<std::string>{"find 1 NOBODY", "find 2 NOBODY", "find 1 HOST"}),
    std::vector<std::string>(calls.begin(), calls.begin() + 3));
  // The search for "HOST" alone would not show that the second projector was sent, so its creation
  // is looked for as well.
  EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "createProjector 101 Front/0"));
}

}
