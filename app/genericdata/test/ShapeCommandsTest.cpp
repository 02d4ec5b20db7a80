// Cylinders, rocket burns and vapour trails of platforms as the clock moves: their states by
// start time, clearing, removal with the key, and the warnings of their values.

#include <osg/Image>
#include <osgDB/FileUtils>
#include <osgDB/WriteFile>
#include "GenericDataFixture.h"
#include "genericdata/CommandCylinder.h"
#include "genericdata/CommandRocketBurn.h"
#include "genericdata/CommandVaporTrail.h"
#include "kelVis/CylinderStorage.h"
#include "kelVis/RocketBurnStorage.h"
#include "kelVis/VaporTrailStorage.h"
#include "testing/ScratchDirectory.h"

using genericDataTest::GenericDataFixture;
using genericDataTest::warnings;

namespace {
bool shown(const osg::Node* node) { return node && node->getNodeMask() != 0; }
}

class ShapeCommandsTest : public GenericDataFixture
{
protected:
  void SetUp() override
  {
    GenericDataFixture::SetUp();
    ship = platform("ship", 0.0, 0.0);
  }
  /// A record of the ship for a command used alone.
  static kelData::GenericData record(const std::string& value, double time, double duration = -1.0)
  {
    kelData::GenericData data;
    data.set_time(time);
    data.set_expiretime(duration);
    auto* entry = data.add_entry();
    entry->set_key("key");
    entry->set_value(value);
    return data;
  }
  template <class Command>
  void move(Command& command, double time)
  {
    at(time);
    command.update(time);
  }
  uint64_t ship = 0;
};

TEST_F(ShapeCommandsTest, CylinderStatesBySegmentAndClear)
{
  Orvane::Plugin::CommandCylinder cylinders(store, *scenario);
  cylinders.execute(ship, record("st=0,radiusNear=1,l=10:st=5,radiusNear=2", 10.0), "CYLINDER", "3");
  move(cylinders, 9.0);
  EXPECT_FALSE(shown(cylinders.storage().shapeNode(ship, 3)));
  move(cylinders, 10.0);
  EXPECT_TRUE(shown(cylinders.storage().shapeNode(ship, 3)));
  cylinders.execute(ship, record("cleargendata", 20.0), "CYLINDER", "3");
  move(cylinders, 16.0);
  EXPECT_TRUE(shown(cylinders.storage().shapeNode(ship, 3)));
  move(cylinders, 20.0);
  EXPECT_FALSE(shown(cylinders.storage().shapeNode(ship, 3)));
  // Without pointing vector and length the cylinder has no length and never shows.
  cylinders.execute(ship, record("radiusNear=5", 30.0), "CYLINDER", "-3");
  move(cylinders, 31.0);
  EXPECT_FALSE(shown(cylinders.storage().shapeNode(ship, 0)));
  cylinders.execute(ship, record("px=1", 30.0), "CYLINDER", "");
  move(cylinders, 32.0);
  EXPECT_TRUE(shown(cylinders.storage().shapeNode(ship, 0)));
  cylinders.remove(ship);
  EXPECT_EQ(cylinders.storage().shapeNode(ship, 0), nullptr);
}

TEST_F(ShapeCommandsTest, CylinderWarnings)
{
  Orvane::Plugin::CommandCylinder cylinders(store, *scenario);
  struct Case { const char* value; std::vector<std::string> warnings; };
  const Case cases[] = {
    {"", {"Invalid ORVANE_Cylinder generic data entry."}},
    {",,", {"Invalid ORVANE_Cylinder generic data entry."}},
    {":", {"Invalid ORVANE_Cylinder generic data entry."}},
    {"radiusNear=abc", {"ORVANE_Cylinder: Failed to parse radiusNear 'abc'."}},
    {"st=x", {"ORVANE_Cylinder: Failed to parse start time 'x'."}},
    {"x=0x10", {"ORVANE_Cylinder: Failed to parse x '0x10'."}},
    {"X=1, y=2", {"Unrecognized ORVANE_Cylinder token name (X).", "Unrecognized ORVANE_Cylinder token name ( y)."}},
    {"l,colorNear=zz", {"ORVANE_Cylinder:  (l) Incorrect Token Format (pattern format: name=value)."}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.value);
    notes.clear();
    cylinders.execute(ship, record(c.value, 1.0), "CYLINDER", "");
    EXPECT_EQ(warnings(notes), c.warnings);
  }
}

TEST_F(ShapeCommandsTest, RocketBurnStatesAndSpecialCase)
{
  Orvane::Plugin::CommandRocketBurn burns(store, *scenario);
  burns.execute(ship, record("st=4,rn=2,d=1`0`0,sc=1", 10.0), "ROCKETBURN", "1");
  move(burns, 10.0);
  EXPECT_TRUE(shown(burns.storage().shapeNode(ship, 1)));
  // The special case makes the start time a duration: gone 4 s later.
  move(burns, 14.0);
  EXPECT_FALSE(shown(burns.storage().shapeNode(ship, 1)));
  burns.execute(ship, record("st=0,rn=1:st=5,rf=2", 20.0), "ROCKETBURN", "");
  move(burns, 26.0);
  EXPECT_TRUE(shown(burns.storage().shapeNode(ship, 0)));
  burns.execute(ship, record("NULL", 30.0), "ROCKETBURN", "");
  move(burns, 30.0);
  EXPECT_FALSE(shown(burns.storage().shapeNode(ship, 0)));
}

TEST_F(ShapeCommandsTest, RocketBurnWarnings)
{
  Orvane::Plugin::CommandRocketBurn burns(store, *scenario);
  struct Case { const char* value; std::vector<std::string> warnings; };
  const Case cases[] = {
    {"p=1`2", {"ORVANE_RocketBurn:  a position token does not have 3 values.", "          tokenValue = 1`2",
               "          number of tokens = 2"}},
    {"p= 1 ` 2 `3", {}},
    {"p=1`a`3", {"ORVANE_RocketBurn: Failed to parse position '1`a`3'."}},
    {"d=1`a`3", {"ORVANE_RocketBurn: Failed to parse direction '1`a`3'."}},
    {"s=256", {"ORVANE_RocketBurn: Failed to parse scale alpha '256'."}},
    {"rn=x", {"ORVANE_RocketBurn: Failed to parse near radius 'x'."}},
    {"sc=1,bogus=1", {}},
    {"bogus=1", {"Unrecognized ORVANE_RocketBurn token name (bogus)."}},
    {"", {"Invalid ORVANE_RocketBurn generic data entry."}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.value);
    notes.clear();
    burns.execute(ship, record(c.value, 1.0), "ROCKETBURN", "");
    EXPECT_EQ(warnings(notes), c.warnings);
  }
}

TEST_F(ShapeCommandsTest, VaporTrailIsAddedWithItsSettingsAndWarnings)
{
  Orvane::Plugin::CommandVaporTrail trails(store, *scenario);
  at(0.0);
  trails.execute(ship, record("initialRadius=2,fadeTime=10,radiusExpansionRate=0.5,numRadiFromPreviousSmoke=1.5,"
                              "metersBehindCurrentPosition=20,wake=1", 0.0, 30.0), "VAPORTRAIL", "3");
  ASSERT_NE(trails.storage().trail(ship, 3), nullptr);
  move(trails, 5.0);
  const kelVis::VaporTrail* trail = trails.storage().trail(ship, 3);
  ASSERT_FALSE(trail->puffs().empty());
  const kelVis::VaporTrail::Puff& puff = trail->puffs().front();
  EXPECT_DOUBLE_EQ(trail->radiusAt(puff, puff.time), 2.0);
  struct Case { const char* value; std::vector<std::string> warnings; };
  const Case cases[] = {
    {",", {"Invalid ORVANE_VaporTrail generic data entry."}},
    {"initialRadius=abc", {"ORVANE_VaporTrail: Failed to parse initialRadius'abc'."}},
    {"numRadiFromPreviousSmoke=x", {"ORVANE_VaporTrail: Failed to parse numRadiiFromPreviousSmoke'x'."}},
    {"wake=300", {"ORVANE_VaporTrail: Failed to parse wake'300'."}},
    {"fadeTime", {"Invalid ORVANE_VaporTrail generic data entry.(fadeTime) Incorrect Token Format (pattern format: "
                  "name=value)"}},
    {"si=1,si=1", {"ORVANE_VaporTrail: si is not implemented."}},
    {"si=1", {}},
    {"initialRadius=2, fadeTime=3", {"Unrecognized ORVANE_VaporTrail token name ( fadeTime)."}},
    {"vaporTextureNames=:", {"ORVANE_VaporTrail: Failed to parse vaporTextureNames':'."}},
    {"vaporTextureNames=none.png", {"ORVANE_VaporTrail: vaporTextureNames failed to find specified texture "
                                    "'none.png'."}},
  };
  uint32_t id = 10;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.value);
    notes.clear();
    trails.execute(ship, record(c.value, 1.0), "VAPORTRAIL", std::to_string(id++));
    EXPECT_EQ(warnings(notes), c.warnings);
  }
  trails.clearStorage();
  notes.clear();
  trails.execute(ship, record("si=1", 1.0), "VAPORTRAIL", "99");
  EXPECT_EQ(warnings(notes), std::vector<std::string>{"ORVANE_VaporTrail: si is not implemented."});
  notes.clear();
  trails.execute(ship, record("fadeTime=1", 1.0), "VAPORTRAIL", "99");
  EXPECT_EQ(warnings(notes), std::vector<std::string>{"Failed to add vapor trail to platform " + std::to_string(ship)});
  trails.remove(ship);
  EXPECT_EQ(trails.storage().trail(ship, 3), nullptr);
}

TEST_F(ShapeCommandsTest, VaporTrailTexturesAreReadFromTheFilesFound)
{
  // Two images told apart by their widths, found on the scene graph's data path.
  kelTest::ScratchDirectory directory;
  const struct { const char* name; int width; } files[] = {{"a.png", 2}, {"b.png", 3}};
  for (const auto& file : files)
  {
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(file.width, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    ASSERT_TRUE(osgDB::writeImageFile(*image, directory.file(file.name)));
  }
  const osgDB::FilePathList dataPath = osgDB::getDataFilePathList();
  osgDB::getDataFilePathList().push_back(directory.path());
  Orvane::Plugin::CommandVaporTrail trails(store, *scenario);
  at(0.0);
  trails.execute(ship, record("vaporTextureNames=b.png:a.png", 0.0), "VAPORTRAIL", "1");
  notes.clear();
  trails.execute(ship, record("vaporTextureNames=a.png:none.png", 0.0), "VAPORTRAIL", "2");
  osgDB::getDataFilePathList() = dataPath;
  EXPECT_EQ(warnings(notes), std::vector<std::string>{
    "ORVANE_VaporTrail: vaporTextureNames failed to find specified texture 'a.png:none.png'."});
  const struct { uint32_t trail; std::vector<int> widths; } cases[] = {{1, {3, 2}}, {2, {2}}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.trail);
    const kelVis::VaporTrail* trail = trails.storage().trail(ship, c.trail);
    ASSERT_NE(trail, nullptr);
    std::vector<int> widths;
    for (const osg::ref_ptr<osg::Texture2D>& texture : trail->textures())
      widths.push_back(texture->getImage() ? texture->getImage()->s() : 0);
    EXPECT_EQ(widths, c.widths);
  }
}

TEST_F(ShapeCommandsTest, ShapeKeysReachTheirCommandsThroughTheHandler)
{
  make(false);
  EXPECT_EQ(send(ship, "ORVANE_Cylinder 1", "px=1,radiusNear=2", 1.0), 0);
  EXPECT_EQ(send(ship, "ORVANE_RocketBurn 1", "d=1`0`0", 1.0), 0);
  at(0.0);
  EXPECT_EQ(send(ship, "ORVANE_VaporTrail 1", "fadeTime=5", 0.0, 50.0), 0);
  at(2.0);
  const auto shapesShown = [this]() {
    int count = 0;
    for (unsigned i = 0; i < scenario->getNumChildren(); ++i)
    {
      osg::Group* group = scenario->getChild(i)->asGroup();
      if (!group || dynamic_cast<kelVis::EntityNode*>(group))
        continue;
      for (unsigned j = 0; j < group->getNumChildren(); ++j)
        count += shown(group->getChild(j)) ? 1 : 0;
    }
    return count;
  };
  EXPECT_EQ(shapesShown(), 3);
  // Deleting the keys removes the shapes of the platform.
  handler->remove(ship, "ORVANE_Cylinder 1");
  handler->remove(ship, "ORVANE_RocketBurn");
  handler->remove(ship, "ORVANE_VaporTrail");
  at(3.0);
  EXPECT_EQ(shapesShown(), 0);
}
