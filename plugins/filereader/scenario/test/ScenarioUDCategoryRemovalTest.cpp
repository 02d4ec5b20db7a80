/*
 * Removes categories, category values and entities from a scenario and checks that no entity or
 * map keeps data under a stale id. Category and value ids are positions that close up after a
 * removal, so the samples stored in the entities have to be renumbered in the same step. The tests
 * look ids up by name again after each removal instead of reusing earlier ones.
 */
#include <gtest/gtest.h>

#include "plugins/filereader/scenario/CustomRenderingHeaderUD.h"
#include "plugins/filereader/scenario/CustomRenderingUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/LaserUD.h"
#include "plugins/filereader/scenario/LOBGroupHeaderUD.h"
#include "plugins/filereader/scenario/LOBGroupUD.h"
#include "plugins/filereader/scenario/test/BeamFixture.h"

namespace
{

class ScenarioUDCategoryRemovalTest : public ::testing::Test, public BeamFixture
{
protected:
  // The answer is read from the out parameter, so a name that is not found comes back as -1.
  int id(const std::string& name)
  {
    int nameId = -1;
    scenario.categoryManager.getCategoryName(name, &nameId);
    return nameId;
  }
  int valueId(const std::string& name, const std::string& value)
  {
    int nameId = -1;
    int found = -1;
    scenario.categoryManager.getCategoryNameAndValue(name, value, &nameId, &found);
    return found;
  }
};

TEST_F(ScenarioUDCategoryRemovalTest, RemovingACategoryTakesItFromEveryEntityAndRenumbersTheRest)
{
  GateUD* gate = addGate(3);
  auto createdGroup = std::make_unique<LOBGroupUD>(host, std::make_unique<LOBGroupHeaderUD>(4));
  LOBGroupUD* group = createdGroup.get();
  scenario.addLOBGroup(std::move(createdGroup));
  auto createdRendering = std::make_unique<CustomRenderingUD>(host, std::make_unique<CustomRenderingHeaderUD>(5));
  CustomRenderingUD* rendering = createdRendering.get();
  scenario.addCustomRendering(std::move(createdRendering));
  Laser* createdLaser = nullptr;
  ASSERT_TRUE(scenario.AddLaser("Pointer", 6, &createdLaser));
  auto* laser = dynamic_cast<LaserUD*>(createdLaser);
  // One entity of each kind that the scenario stores separately, so a kind left out of the removal
  // shows up in the loop at the end.
  const std::initializer_list<ObjectUD*> entities{host, beam, gate, group, rendering, laser};
  for (ObjectUD* entity : entities)
  {
    scenario.addCategoryData(entity, 1.0, "Mode", "Search", false);
    scenario.addCategoryData(entity, 1.0, "Side", "Blue", false);
  }
  // Id 0 is already taken, so Mode gets 1 and Side 2. Once Mode is gone Side moves down to 1, and
  // the samples must move with it.
  ASSERT_EQ(2, id("Side"));
  scenario.removeCategory("Unknown Category");
  scenario.removeCategory("Mode");
  EXPECT_EQ(-1, id("Mode"));
  ASSERT_EQ(1, id("Side"));
  // No entity keeps data under an id that now names another category.
  for (ObjectUD* entity : entities)
    EXPECT_EQ((CategoryDataMap{{1, {{1.0, valueId("Side", "Blue")}}}}), *entity->categoryData());
}

TEST_F(ScenarioUDCategoryRemovalTest, RemovingAValueTakesItsSamplesAndRenumbersTheValuesAbove)
{
  scenario.addCategoryData(host, 1.0, "Mode", "Search", false);
  scenario.addCategoryData(host, 2.0, "Mode", "Track", false);
  scenario.addCategoryData(beam, 3.0, "Mode", "Track", false);
  scenario.addCategoryData(beam, 4.0, "Mode", "No Value", false);
  // The qualified call runs the base class update without virtual dispatch. It makes Track, set at
  // time 2, the current value, so the removal has a current value to renumber too.
  host->ObjectUD::Update(5.0);
  scenario.removeCategoryValue("Mode", "Search");
  const int mode = id("Mode");
  ASSERT_EQ(0, valueId("Mode", "Track"));
  EXPECT_EQ((CategoryDataMap{{mode, {{2.0, 0}}}}), *host->categoryData());
  EXPECT_EQ((CategoryCurrentMap{{mode, {0, 2.0}}}), host->currentCategoryValues());
  // Track drops from 1 to 0 when Search goes, but "No Value" is stored as the fixed id -2 and must
  // not be shifted.
  EXPECT_EQ((CategoryDataMap{{mode, {{3.0, 0}, {4.0, -2}}}}), *beam->categoryData());
  scenario.removeCategoryValue("Mode", "No Value");
  EXPECT_EQ((CategoryDataMap{{mode, {{3.0, 0}}}}), *beam->categoryData());
  EXPECT_EQ(0, valueId("Mode", "Track"));
}

TEST_F(ScenarioUDCategoryRemovalTest, DeletedEntitiesTakeTheirGenericDataWithThem)
{
  GateUD* gate = addGate(3);
  scenario.addGenericData(1, "Note", "host", 1.0, -1.0);
  scenario.addGenericData(2, "Note", "beam", 1.0, -1.0);
  scenario.addGenericData(3, "Note", "gate", 1.0, -1.0);
  ASSERT_EQ(3u, scenario.genericDataMap.size());
  scenario.deleteGate(gate, true);
  EXPECT_EQ(0u, scenario.genericDataMap.count(3));
  // Deleting the host also deletes its beam, so the entries of ids 1 and 2 both go. Neither
  // pointer may be used after this.
  scenario.deletePlatform(host);
  EXPECT_TRUE(scenario.genericDataMap.empty());
}

}
