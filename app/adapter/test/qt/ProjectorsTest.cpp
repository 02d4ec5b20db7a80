// The client library's projector call through the Qt plug-in server's dispatcher into the
// application adapter: an entity accepts a projector's image or drops it.

#include "app/adapter/test/qt/QtAdapterFixture.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ProjectorNode.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIORVANEEntityDisplay.h"

namespace {

// The ship hosts the projector and the buoy is the entity that accepts it, so host and target are
// different nodes.
class ProjectorsTest : public AdapterTest::QtOrvaneAdapterFixture
{
protected:
  ProjectorsTest()
  {
    kelVisTest::StoreBuilder build(store);
    ship = build.addPlatform("ship");
    build.addPlatformUpdate(ship, 0.0, 0.0, 0.0, 0.0);
    buoy = build.addPlatform("buoy");
    build.addPlatformUpdate(buoy, 0.0, 1.0, 0.0, 0.0);
    // The projector and its first update go in with one transaction. The id is read before the
    // commit because the update needs it.
    kelData::DataStore::Transaction txn;
    kelData::ProjectorProperties* properties = store.addProjector(&txn);
    properties->set_hostid(ship);
    projector = properties->id();
    kelData::ProjectorUpdate* update = store.addProjectorUpdate(projector, &txn);
    update->set_time(0.0);
    update->set_fov(0.5);
    txn.commit();
    // Moves the store past the updates at time 0, so that the entities and the projector have data
    // when the scene is asked for their nodes.
    store.update(1.0);
  }

  kelVis::ScenarioManager* scenario() const { return viewer->getSceneManager()->getScenarioManager(); }
  // Reads the result from the scene itself and not from the call's answer. Both nodes must exist,
  // since neither lookup is checked for null.
  bool casting() const
  {
    return scenario()->find<kelVis::ProjectorNode>(projector)->isCastingOn(
      scenario()->find<kelVis::PlatformNode>(buoy)->getModel());
  }

  uint64_t ship = 0, buoy = 0, projector = 0;
};

}

TEST_F(ProjectorsTest, AnEntityAcceptsAProjectorAndDropsIt)
{
  ASSERT_NE(scenario()->find<kelVis::ProjectorNode>(projector), nullptr);
  EXPECT_EQ(PIORVANE::setEntityAcceptsProjector(buoy, projector, true), 0);
  EXPECT_TRUE(casting());
  // The platform call has the same effect as the entity call. Accepting a projector twice is no
  // error, and a single drop further down is enough to undo it.
  EXPECT_EQ(PIORVANE::setPlatformAcceptsProjector(buoy, projector, true), 0) << "again changes nothing";
  EXPECT_TRUE(casting());
  EXPECT_EQ(PIORVANE::setEntityAcceptsProjector(buoy, projector, false), 0);
  EXPECT_FALSE(casting());
  EXPECT_EQ(PIORVANE::setEntityAcceptsProjector(buoy, projector, false), 0) << "dropping it again changes nothing";
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(ProjectorsTest, UnknownEntitiesAndProjectorsAreRefused)
{
  struct Case
  {
    uint64_t entity, projector;
    std::string message;
  };
  // Each case has one wrong id, and the message tells which of the two it was. The last one passes
  // an id that exists but belongs to a platform.
  const std::vector<Case> cases = {
    {12345, projector, "setEntityAcceptsProjector(): Invalid Entity ID."},
    {buoy, 12345, "setEntityAcceptsProjector(): Invalid Projector ID."},
    {buoy, ship, "setEntityAcceptsProjector(): Invalid Projector ID."},  // a node, but no projector's
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(PIORVANE::setEntityAcceptsProjector(c.entity, c.projector, true), 1) << c.message;
    EXPECT_EQ(takeLines(), error(c.message));
  }
  // None of the refused calls may have left the buoy accepting the projector.
  EXPECT_FALSE(casting());

  // The ids are valid here, so the refusal comes from the window having no viewer. It is reported
  // as a configuration error and not as a bad id.
  window.viewer_ = nullptr;
  EXPECT_EQ(PIORVANE::setEntityAcceptsProjector(buoy, projector, true), 1);
  EXPECT_EQ(takeLines(), error("setEntityAcceptsProjector(): Invalid internal configuration."));
}
