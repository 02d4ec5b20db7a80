// The main sample's rule file on the sample's platforms and categories.

#include <fstream>
#include "extensions/prefstool/prefrules/test/RulesFixture.h"
#include "testing/NotifyCapture.h"

namespace
{

class SampleRulesTest : public RulesFixture
{
};

TEST_F(SampleRulesTest, TheCoastalWatchRulesColourByCategoryLabelAndWidenTracks)
{
  const ObjectId patrol = addPlatform("Patrol Boat");
  const ObjectId freighter = addPlatform("Freighter Aurora");
  const ObjectId truck = addPlatform("Supply Truck");
  const ObjectId scout = addPlatform("Scout");
  setCategory(patrol, "Mission", "Patrol");
  setCategory(truck, "Cargo", "Fuel");

  std::ifstream in(std::string(ORVANE_SAMPLES_DIR) + "/coastal-watch.rul");
  ASSERT_TRUE(in.is_open());
  // The capture has to exist before the file is read, so that a message about any line would show
  // up in its text.
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, manager->deserializeRules(in));
  EXPECT_EQ("", capture.text());

  struct Case
  {
    ObjectId id;
    bool overridden;
    uint32_t colour;
    double width;
  };
  // Colour and width vary independently. The patrol and the truck have categories and get an
  // override colour, while the freighter and the scout keep the override off. The patrol and the
  // freighter get width 3, the other two width 2.
  const Case cases[] = {
    {patrol, true, 0x00FF00FF, 3},
    {freighter, false, 0xFFFFFFFF, 3},
    {truck, true, 0xFF0000FF, 2},
    {scout, false, 0xFFFFFFFF, 2},
  };
  for (const Case& c : cases)
  {
    // common() returns a copy, so the values stay usable after its transaction has ended.
    const kelData::CommonPrefs prefs = common(c.id);
    EXPECT_EQ(c.overridden, prefs.useoverridecolor()) << prefs.name();
    EXPECT_EQ(c.colour, prefs.overridecolor()) << prefs.name();
    EXPECT_TRUE(prefs.labelprefs().draw()) << prefs.name();
    EXPECT_EQ(0xFFFF00FFu, prefs.labelprefs().color()) << prefs.name();
    EXPECT_EQ(c.width, trackWidth(c.id)) << prefs.name();
  }
  // The patrol returns: the rules follow its category.
  setCategory(patrol, "Mission", "Return", 1800);
  // Both categories start at time 1800 but come in separate transactions. The colour is checked
  // after the second, without reading the rules again, so it must follow the new Mission value and
  // still hold once Crew is set.
  setCategory(patrol, "Crew", "12", 1800);
  EXPECT_EQ(0xFFBF00FFu, common(patrol).overridecolor());
}

}
