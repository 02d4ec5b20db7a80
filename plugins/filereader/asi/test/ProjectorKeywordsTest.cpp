/*
 * Runs projector keyword lines through a command harness and checks the parsed values, the error
 * texts and the host each projector ends up on. Both tests start from the same declared entities
 * and then add lines to that one scenario, so later expectations build on earlier lines. An empty
 * expected text stands for a line that is accepted.
 */
#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/ProjectorFOV.h"
#include "plugins/filereader/asi/ProjectorId.h"
#include "plugins/filereader/asi/ProjectorInterpolateFov.h"
#include "plugins/filereader/asi/ProjectorOn.h"
#include "plugins/filereader/asi/ProjectorRasterFile.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;

// Expected both for an id that is not a number, as in "Projector 1 p x", and for a number that was
// never declared.
const char* const NO_PROJECTOR = "Invalid Projector ID";

/// A harness with platform 1, its beam 2, gate 3, laser 4 and line-of-bearing group 6, and projector 1 on the platform.
struct Projectors : KeywordHarness
{
  // The order matters: each line names a host declared above it, so beam 2 needs platform 1 and
  // gate 3 needs beam 2.
  Projectors()
  {
    run<PlatformId>("PlatformID 1");
    run<BeamId>("BeamID 1 2");
    run<GateId>("GateID 2 3");
    run<LaserId>("Laser 1 4 pointer");
    run<LobId>("LOBID 1 6");
    run<ProjectorId>("Projector 1 1 \"map lamp\"");
  }
};

TEST(ProjectorKeywords, DeclarationInItsOwnIdSpace)
{
  Projectors h;
  EXPECT_FALSE(h.last->canDelayStage1());
  Projector* projector = h.scenario->getProjector(1);
  ASSERT_NE(projector, nullptr);
  EXPECT_EQ(projector->name(), "map lamp");
  EXPECT_EQ(projector->hostAsiId(), 1u);
  // Platform 1 and projector 1 share a number without displacing each other.
  EXPECT_NE(h.scenario->getPlatformEntity(1), nullptr);
  // Beam 2 is accepted as a host, while gate 3, laser 4 and group 6 are refused with the same text
  // as the undeclared 8.
  h.expectMessages<ProjectorId>({{"Projector 2 2 onbeam", ""},
                                 {"Projector 2 1 again", "Projector ID already used"},
                                 {"Projector 3 5 ongate", "Invalid Host ID"},
                                 {"Projector 4 5 onlaser", "Invalid Host ID"},
                                 {"Projector 6 5 onbearings", "Invalid Host ID"},
                                 {"Projector 8 5 nothing", "Invalid Host ID"},
                                 {"Projector 1 p x", NO_PROJECTOR},
                                 {"Projector 1 5", "Expecting 3 arguments"}});
  // The refused second declaration named host 1, yet projector 2 stays on beam 2.
  EXPECT_EQ(h.scenario->getProjector(2)->hostAsiId(), 2u);
}

TEST(ProjectorKeywords, ImageFieldOfViewStateAndInterpolation)
{
  Projectors h;
  EXPECT_EQ(h.run<ProjectorRasterFile>("ProjectorRasterFile 1 \"images/a b.png\"").fileName(), "images/a b.png");
  h.expectMessages<ProjectorRasterFile>({{"ProjectorRasterFile 2 a.png", NO_PROJECTOR}});
  // A negative angle is accepted, whereas the negative time below is not.
  ProjectorFOV& fov = h.run<ProjectorFOV>("ProjectorFOV 1 4 -10");
  EXPECT_EQ(fov.time(), 4.0);
  EXPECT_EQ(fov.fov(), -10.0);
  // The last line has both an unknown projector and a bad time; the projector is the one reported.
  h.expectMessages<ProjectorFOV>({{"ProjectorFOV 1 4 abc", "Invalid angle"},
                                  {"ProjectorFOV 1 -4 10", "Invalid time"},
                                  {"ProjectorFOV 7 -4 10", NO_PROJECTOR}});
  // A state other than 0 or 1 still counts as on: 2 gives true, but 256 is refused.
  EXPECT_TRUE(h.run<ProjectorOn>("ProjectorOn 1 4 2").state());
  EXPECT_FALSE(h.run<ProjectorOn>("ProjectorOn 1 4 0").state());
  h.expectMessages<ProjectorOn>({{"ProjectorOn 1 4 256", "Invalid state"}});
  EXPECT_FALSE(h.run<ProjectorInterpolateFov>("ProjectorInterpolateFOV 1 0").interpolate());
  EXPECT_TRUE(h.run<ProjectorInterpolateFov>("ProjectorInterpolateFOV 1 1").interpolate());
  h.expectMessages<ProjectorInterpolateFov>({{"ProjectorInterpolateFOV 1 x", "Invalid state"}});
  EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_ERROR);
}

}
