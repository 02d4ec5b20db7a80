// Cylinders, rocket burns and vapour trails of platforms as the clock moves: their states by
// start time, clearing, removal with the key, and the warnings of their values.

#include <cmath>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Image>
#include <osgDB/FileUtils>
#include <osgDB/WriteFile>
#include "app/genericdata/CommandCylinder.h"
#include "app/genericdata/CommandRocketBurn.h"
#include "app/genericdata/CommandVaporTrail.h"
#include "app/genericdata/test/GenericDataFixture.h"
#include "kelVis/CylinderStorage.h"
#include "kelVis/Math.h"
#include "kelVis/RocketBurnStorage.h"
#include "kelVis/VaporTrailStorage.h"
#include "testing/ScratchDirectory.h"

using genericDataTest::GenericDataFixture;
using genericDataTest::warnings;

namespace {
// OSG skips a node whose mask is 0 in traversal. A missing node counts as not shown too, so a test
// that needs the node gone compares the pointer with nullptr.
bool shown(const osg::Node* node) { return node && node->getNodeMask() != 0; }

/// What a shape node draws relative to its entity: the position offset and the rotation.
struct Placement
{
  osg::Vec3d offset;
  osg::Quat rotation;
};

Placement placementOf(const osg::MatrixTransform& node, const kelVis::EntityNode& entity)
{
  // OSG multiplies row vectors, so a node's world matrix is its local one times the entity's.
  // Multiplying by the entity's inverse on the right leaves the local part; the other order would
  // give a different placement.
  const osg::Matrixd relative = node.getMatrix() * osg::Matrixd::inverse(entity.getLocator()->getLocatorMatrix());
  return {relative.getTrans(), relative.getRotate()};
}

/// The rotation is the one of yaw, pitch and roll (radians), axis by axis.
void expectRotation(const osg::Quat& rotation, double yaw, double pitch, double roll)
{
  const osg::Quat expected = kelVis::Math::eulerRadToQuat(yaw, pitch, roll);
  // A quaternion and its negative describe the same rotation, so comparing components could fail
  // for equal rotations. Comparing the rotated axes avoids that.
  for (const osg::Vec3d& axis : {osg::Vec3d(1, 0, 0), osg::Vec3d(0, 1, 0), osg::Vec3d(0, 0, 1)})
    EXPECT_NEAR(((rotation * axis) - (expected * axis)).length(), 0.0, 1e-6) << "axis " << axis.x() << axis.y();
}

void expectOffset(const osg::Vec3d& offset, double x, double y, double z)
{
  EXPECT_NEAR((offset - osg::Vec3d(x, y, z)).length(), 0.0, 1e-6);
}

/// A drawn cylinder's side: near and far radius, length and colours from its first two vertices.
struct CylinderSide
{
  double radiusNear, radiusFar, length;
  osg::Vec4f colorNear, colorFar;
};

CylinderSide sideOf(const osg::MatrixTransform& node)
{
  // The side is expected as the first drawable of the node's first child. If it is not there, the
  // dimensions are returned as -1, which no case expects, so the comparison fails without a null
  // pointer being used.
  const osg::Geode* geode = node.getNumChildren() ? node.getChild(0)->asGeode() : nullptr;
  const osg::Geometry* side = geode && geode->getNumDrawables() ? geode->getDrawable(0)->asGeometry() : nullptr;
  if (!side)
    return {-1.0, -1.0, -1.0, {}, {}};
  // Vertex 0 lies on the near rim and vertex 1 on the far rim, both where x is the whole radius.
  // The shape runs along y, so y of vertex 1 is its length. The casts rely on the arrays being
  // Vec3 and Vec4 arrays.
  const auto& vertices = *static_cast<const osg::Vec3Array*>(side->getVertexArray());
  const auto& colors = *static_cast<const osg::Vec4Array*>(side->getColorArray());
  return {vertices[0].x(), vertices[1].x(), vertices[1].y(), colors[0], colors[1]};
}
}

// Most tests here drive a command object directly: execute() takes a record, move() advances the
// clock and calls update(), and the result is read from the command's storage(). Only the last
// test makes a handler.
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
    // The clock goes first, so that update() meets the store and the scenario at the new time.
    // Tests also move backwards.
    at(time);
    command.update(time);
  }
  /// Whether the command's shape of the ship under the id shows once the clock has moved to the time.
  template <class Command>
  bool shownAt(Command& command, double time, int id)
  {
    move(command, time);
    return shown(command.storage().shapeNode(ship, id));
  }
  uint64_t ship = 0;
};

TEST_F(ShapeCommandsTest, CylinderStatesBySegmentAndClear)
{
  Orvane::Plugin::CommandCylinder cylinders(store, *scenario);
  // A colon separates states and a comma the tokens within one. Start times count from the
  // record's time: the states begin at 10 and 15, so 16 falls in the second one, and the clear at
  // 20 ends it.
  cylinders.execute(ship, record("st=0,radiusNear=1,l=10:st=5,radiusNear=2", 10.0), "CYLINDER", "3");
  EXPECT_FALSE(shownAt(cylinders, 9.0, 3));
  EXPECT_TRUE(shownAt(cylinders, 10.0, 3));
  cylinders.execute(ship, record("cleargendata", 20.0), "CYLINDER", "3");
  EXPECT_TRUE(shownAt(cylinders, 16.0, 3));
  EXPECT_FALSE(shownAt(cylinders, 20.0, 3));
  // Without pointing vector and length the cylinder has no length and never shows.
  cylinders.execute(ship, record("radiusNear=5", 30.0), "CYLINDER", "-3");
  EXPECT_FALSE(shownAt(cylinders, 31.0, 0));
  // An empty id addresses shape 0. No l is sent, so the pointing vector, 1 long, gives the
  // cylinder its length.
  cylinders.execute(ship, record("px=1", 30.0), "CYLINDER", "");
  EXPECT_TRUE(shownAt(cylinders, 32.0, 0));
  cylinders.remove(ship);
  EXPECT_EQ(cylinders.storage().shapeNode(ship, 0), nullptr);
}

TEST_F(ShapeCommandsTest, CylinderValuesReachTheDrawnShape)
{
  Orvane::Plugin::CommandCylinder cylinders(store, *scenario);
  // Colours in 0xAABBGGRR; ochre's bytes differ from those of the reversed order.
  const osg::Vec4f green(0, 1, 0, 1), ochre(192 / 255.f, 32 / 255.f, 64 / 255.f, 1), clear(0, 0, 0, 0);
  const osg::Vec4f white(1, 1, 1, 1);
  struct Case
  {
    const char* value;
    osg::Vec3d offset;
    double yaw, pitch;
    CylinderSide side;
  };
  // Positions are turned into the node's axes: x goes to the second axis and y, negated, to the
  // first, so 1,2,3 becomes -2,1,3. The length comes from l, else from the pointing vector: px=2
  // gives 2, and l=7 beats px=1. The far radius and colour follow the near ones unless given. An
  // unreadable or empty colour becomes transparent black, while a missing one gives white.
  const Case cases[] = {
    {"x=1,y=2,z=3,px=1", {-2, 1, 3}, 0, M_PI, {1, 1, 1, white, white}},
    {"py=1", {0, 0, 0}, 3 * M_PI / 2, M_PI, {1, 1, 1, white, white}},
    {"px=2,radiusNear=5", {0, 0, 0}, 0, M_PI, {5, 5, 2, white, white}},
    {"px=1,l=7,radiusNear=5,radiusFar=2,colorNear=ff00ff00", {0, 0, 0}, 0, M_PI, {5, 2, 7, green, green}},
    {"px=1,colorNear=zz", {0, 0, 0}, 0, M_PI, {1, 1, 1, clear, clear}},
    {"px=1,colorNear=", {0, 0, 0}, 0, M_PI, {1, 1, 1, clear, clear}},
    // The second state, at the same time, keeps the far colour of the first.
    {"px=1,colorFar=ff4020c0:colorNear=ff00ff00", {0, 0, 0}, 0, M_PI, {1, 1, 1, green, ochre}},
    // The command after one that gave a far colour gives none: its far colour is its near one.
    {"px=1,colorNear=ff4020c0", {0, 0, 0}, 0, M_PI, {1, 1, 1, ochre, ochre}},
  };
  // A new id per case gives each its own shape, all at the same time. The last case can then show
  // that a far colour does not pass from one command to the next, though it does pass between the
  // states of one.
  uint64_t id = 1;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.value);
    cylinders.execute(ship, record(c.value, 1.0), "CYLINDER", std::to_string(id));
    move(cylinders, 1.0);
    const osg::MatrixTransform* node = cylinders.storage().shapeNode(ship, id++);
    ASSERT_TRUE(shown(node));
    const Placement placement = placementOf(*node, *scenario->find(ship));
    expectOffset(placement.offset, c.offset.x(), c.offset.y(), c.offset.z());
    expectRotation(placement.rotation, c.yaw, c.pitch, 0.0);
    const CylinderSide side = sideOf(*node);
    EXPECT_DOUBLE_EQ(side.radiusNear, c.side.radiusNear);
    EXPECT_DOUBLE_EQ(side.radiusFar, c.side.radiusFar);
    EXPECT_NEAR(side.length, c.side.length, 1e-6);
    EXPECT_EQ(side.colorNear, c.side.colorNear);
    EXPECT_EQ(side.colorFar, c.side.colorFar);
  }
  // A negative start time puts the state before the record's time; the second segment follows 5 s later.
  cylinders.execute(ship, record("st=-2,px=1,radiusNear=1:st=5,radiusNear=2", 10.0), "CYLINDER", "50");
  EXPECT_FALSE(shownAt(cylinders, 7.9, 50));
  ASSERT_TRUE(shownAt(cylinders, 8.0, 50));
  EXPECT_DOUBLE_EQ(sideOf(*cylinders.storage().shapeNode(ship, 50)).radiusFar, 1.0);
  move(cylinders, 15.0);
  const CylinderSide later = sideOf(*cylinders.storage().shapeNode(ship, 50));
  EXPECT_DOUBLE_EQ(later.radiusNear, 2.0);
  EXPECT_DOUBLE_EQ(later.radiusFar, 2.0) << "the far radius follows the near one";
}

TEST_F(ShapeCommandsTest, CylinderWarnings)
{
  Orvane::Plugin::CommandCylinder cylinders(store, *scenario);
  // Empty tokens do not count, so an empty value, bare commas and a bare colon each end as one
  // invalid entry. Hexadecimal numbers are refused, and names are matched exactly: X is not x, and
  // the space before y becomes part of the name. A bad colour adds no warning to this list.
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
  EXPECT_TRUE(shownAt(burns, 10.0, 1));
  // The special case makes the start time a duration: gone 4 s later.
  EXPECT_FALSE(shownAt(burns, 14.0, 1));
  burns.execute(ship, record("st=0,rn=1:st=5,rf=2", 20.0), "ROCKETBURN", "");
  EXPECT_TRUE(shownAt(burns, 26.0, 0));
  burns.execute(ship, record("NULL", 30.0), "ROCKETBURN", "");
  EXPECT_FALSE(shownAt(burns, 30.0, 0));
}

TEST_F(ShapeCommandsTest, RocketBurnValuesReachTheDrawnShape)
{
  Orvane::Plugin::CommandRocketBurn burns(store, *scenario);
  struct Case
  {
    const char* value;
    osg::Vec3d offset;
    double yaw, pitch;
    double length;
    float farAlpha;  ///< 0 while the alpha is scaled down along the burn
  };
  // Spaces around the numbers of a position are accepted. The length is that of d, so 2`0`0 gives
  // 2; without d it is 1 and the burn stays unrotated. Alpha scaling is on when s is missing and
  // for a nonzero s such as 2. It is off for 0 and also for 256, which RocketBurnWarnings shows is
  // refused.
  const Case cases[] = {
    {"p=1`2`3,d=1`0`0,c=ff4020c0", {-2, 1, 3}, 0, M_PI, 1, 0.0f},
    {"p= 1 ` 2 ` 3,d=0`1`0,c=ff4020c0", {-2, 1, 3}, 3 * M_PI / 2, M_PI, 1, 0.0f},
    {"d=2`0`0,c=ff4020c0,s=0", {0, 0, 0}, 0, M_PI, 2, 1.0f},
    {"d=1`0`0,c=ff4020c0,s=2", {0, 0, 0}, 0, M_PI, 1, 0.0f},
    {"d=1`0`0,c=ff4020c0,s=256", {0, 0, 0}, 0, M_PI, 1, 1.0f},
    {"c=ff4020c0", {0, 0, 0}, 0, 0, 1, 0.0f},
  };
  uint64_t id = 1;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.value);
    burns.execute(ship, record(c.value, 1.0), "ROCKETBURN", std::to_string(id));
    move(burns, 1.0);
    const osg::MatrixTransform* node = burns.storage().shapeNode(ship, id++);
    ASSERT_TRUE(shown(node));
    const Placement placement = placementOf(*node, *scenario->find(ship));
    expectOffset(placement.offset, c.offset.x(), c.offset.y(), c.offset.z());
    expectRotation(placement.rotation, c.yaw, c.pitch, 0.0);
    const CylinderSide side = sideOf(*node);
    EXPECT_NEAR(side.length, c.length, 1e-6);
    // Colour ff4020c0 in 0xAABBGGRR, whose bytes differ from those of the reversed order.
    EXPECT_EQ(side.colorNear, osg::Vec4f(192 / 255.f, 32 / 255.f, 64 / 255.f, 1));
    EXPECT_EQ(side.colorFar, osg::Vec4f(192 / 255.f, 32 / 255.f, 64 / 255.f, c.farAlpha));
  }
  // The second segment, 5 s later, keeps the near radius of the first and sets the far one.
  burns.execute(ship, record("d=1`0`0,st=0,rn=1:st=5,rf=2", 10.0), "ROCKETBURN", "50");
  move(burns, 15.0);
  const CylinderSide later = sideOf(*burns.storage().shapeNode(ship, 50));
  EXPECT_FLOAT_EQ(later.radiusNear, 1.0f);
  EXPECT_FLOAT_EQ(later.radiusFar, 2.0f);
}

TEST_F(ShapeCommandsTest, RocketBurnWarnings)
{
  Orvane::Plugin::CommandRocketBurn burns(store, *scenario);
  struct Case { const char* value; std::vector<std::string> warnings; };
  // A position with the wrong number of values is reported in three notes: the problem, the token
  // and the count. An unknown name such as bogus is reported on its own but passes silently after
  // sc=1.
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
  // At its own time a puff has age 0, so the expansion rate of 0.5 has added nothing and the
  // radius is the initial 2.
  EXPECT_DOUBLE_EQ(trail->radiusAt(puff, puff.time), 2.0);
  struct Case { const char* value; std::vector<std::string> warnings; };
  // The order of these cases matters: the notice about si is given once per command object, so the
  // first si case has one warning for two tokens and the next has none. clearStorage() below
  // resets that, and si is reported again.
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
  // Ids go up with the cases because a second trail under a used id is refused, as the repeated id
  // 99 below shows.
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

TEST_F(ShapeCommandsTest, VaporTrailLastsItsDurationAndTheLastSettingWins)
{
  // A platform that moves 0.01° east every 10 s, far enough to leave a puff at each of those times.
  const uint64_t jet = build.addPlatform("jet");
  for (int step = 0; step <= 10; ++step)
    build.addPlatformUpdate(jet, 10.0 * step, 0.0, 0.01 * step, 1000.0);
  Orvane::Plugin::CommandVaporTrail trails(store, *scenario);
  at(0.0);
  trails.execute(jet, record("fadeTime=1000", 0.0, 30.0), "VAPORTRAIL", "1");
  trails.execute(jet, record("fadeTime=1000", 0.0, -1.0), "VAPORTRAIL", "2");
  trails.execute(jet, record("fadeTime=1000", 0.0), "VAPORTRAIL", "3");
  trails.execute(jet, record("fadeTime=5,fadeTime=7", 0.0), "VAPORTRAIL", "4");
  // The clock visits 0 to 50 in six steps. Trail 1 leaves puffs at 0, 10, 20 and 30, its end
  // included, hence 4; trails 2 and 3 leave 6. The fade time of 1000 keeps early puffs alive until
  // they are counted.
  for (double time = 0.0; time <= 50.0; time += 10.0)
    move(trails, time);
  // With a duration of 30 the trail stops leaving puffs after 30; without one it never stops.
  EXPECT_EQ(trails.storage().trail(jet, 1)->puffs().size(), 4u);
  EXPECT_EQ(trails.storage().trail(jet, 2)->puffs().size(), 6u);
  EXPECT_EQ(trails.storage().trail(jet, 3)->puffs().size(), 6u);
  const kelVis::VaporTrail* faded = trails.storage().trail(jet, 4);
  ASSERT_FALSE(faded->puffs().empty());
  const kelVis::VaporTrail::Puff& puff = faded->puffs().back();
  // Opacity falls from 1 to half after 3.5 of 7 seconds. Had the first fadeTime of 5 won, a linear
  // fade would leave 1 - 3.5 / 5 = 0.3.
  EXPECT_DOUBLE_EQ(faded->opacityAt(puff, puff.time + 3.5), 0.5) << "a fade time of 7";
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
  // The data path is a process-wide OSG list, so it is saved here and put back after both records;
  // otherwise later tests would search the scratch directory too. Keep ASSERTs out of the lines
  // between, since one that failed would return early and skip the restore.
  const osgDB::FilePathList dataPath = osgDB::getDataFilePathList();
  osgDB::getDataFilePathList().push_back(directory.path());
  Orvane::Plugin::CommandVaporTrail trails(store, *scenario);
  at(0.0);
  trails.execute(ship, record("vaporTextureNames=b.png:a.png", 0.0), "VAPORTRAIL", "1");
  notes.clear();
  trails.execute(ship, record("vaporTextureNames=a.png:none.png", 0.0), "VAPORTRAIL", "2");
  osgDB::getDataFilePathList() = dataPath;
  // The warning quotes the whole list, not just the missing name, and the trail is still made from
  // the textures that were found: trail 2 has a.png alone.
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
  // The shapes hang in groups directly under the scenario. Entity nodes are groups as well and are
  // skipped, so that a platform's own children are not counted. The test makes no update() call
  // here; at() alone has to bring the shapes up to date.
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
  // The burn was made under id 1 but goes with the bare command name, as does the trail; the
  // cylinder above is removed by the key with its id.
  handler->remove(ship, "ORVANE_RocketBurn");
  handler->remove(ship, "ORVANE_VaporTrail");
  at(3.0);
  EXPECT_EQ(shapesShown(), 0);
}
