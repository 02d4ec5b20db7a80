// Lasers, line-of-bearing groups, projectors and custom renderings on a platform, without drawing.

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineStipple>
#include <osg/LineWidth>
#include <osg/NodeVisitor>
#include "core/time/Angle.h"
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/InternalTableNames.h"
#include "kelData/TableRow.h"
#include "kelVis/ColorUtils.h"
#include "kelVis/CustomRenderingNode.h"
#include "kelVis/LaserNode.h"
#include "kelVis/LobGroupNode.h"
#include "kelVis/OverrideColor.h"
#include "kelVis/ProjectorNode.h"
#include "kelVis/ScenarioManager.h"
#include "test/StoreBuilder.h"

using kelVis::ScenarioManager;
using kelVisTest::StoreBuilder;

namespace {

using kelCore::DEG2RAD;

/// Says it has something to show from 10 s on, and counts its calls.
class ShowFromTen : public kelVis::CustomRenderingNode::UpdateCallback
{
public:
  // The node is held by plain pointer and the store by reference, so both have to outlive the
  // calls to update().
  ShowFromTen(kelVis::CustomRenderingNode* node, const kelData::DataStore& store) : node_(node), store_(store) {}
  // Neither argument is looked at: whether the node is active follows from the store's time alone,
  // so moving the store back before 10 s would switch it off again.
  bool update(const kelData::DataStore::CustomRenderingCommandSlice*, bool) override
  {
    ++calls;
    node_->setCustomActive(store_.updateTime() >= 10.0);
    return true;
  }
  int calls = 0;

private:
  kelVis::CustomRenderingNode* node_;
  const kelData::DataStore& store_;
};

class TwoPoints : public kelVis::CustomRenderingNode::AbstractPointPicker
{
public:
  // Assigns the vector, so whatever the caller had in it is gone. The picking test passes one that
  // still holds a point and counts two afterwards, not three.
  void getPickingPoints(std::vector<osg::Vec3d>& points) override { points = {osg::Vec3d(1, 2, 3), osg::Vec3d(4, 5, 6)}; }
};

/// The far end of the laser's line in its own frame, found in its drawing.
bool lineEnd(const osg::Node& node, osg::Vec3d& end)
{
  // Collects the second vertex of each two-vertex geometry. Geometry with another number of
  // vertices, or whose vertices are not a Vec3Array, is passed over.
  struct Finder : public osg::NodeVisitor
  {
    // With all children traversed, those a switch has turned off are visited too. A node whose
    // mask is zero is still skipped.
    Finder() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
    void apply(osg::Geode& geode) override
    {
      // The geode's drawables are read here directly, and no traverse() follows, so each is looked
      // at once per visit of its geode.
      for (unsigned i = 0; i < geode.getNumDrawables(); ++i)
        if (const osg::Geometry* geometry = geode.getDrawable(i)->asGeometry())
          if (const auto* vertices = dynamic_cast<const osg::Vec3Array*>(geometry->getVertexArray()))
            if (vertices->size() == 2)
              ends.push_back((*vertices)[1]);
    }
    std::vector<osg::Vec3d> ends;
  } finder;
  // accept() is not const, although this visitor changes nothing in the graph.
  const_cast<osg::Node&>(node).accept(finder);
  // Exactly one line must be found: none, or several that could be meant, counts as failure and
  // leaves end untouched.
  if (finder.ends.size() != 1)
    return false;
  end = finder.ends.front();
  return true;
}

/// One line set of a line-of-bearing group as drawn: its colour, stipple pattern and width.
struct DrawnLines
{
  uint32_t color;
  uint16_t pattern;
  float width;
  // Lets whole vectors of line sets be compared. Exact comparison of the widths is enough because
  // those expected are small whole numbers, which a float holds exactly.
  bool operator==(const DrawnLines& other) const
  {
    return color == other.color && pattern == other.pattern && width == other.width;
  }
};

// Google Test prints a mismatch through this operator. It stands in the same namespace as
// DrawnLines so that argument-dependent lookup finds it. The base of a stream sticks, so it is set
// back to decimal after the pattern.
std::ostream& operator<<(std::ostream& out, const DrawnLines& lines)
{
  return out << std::hex << "colour 0x" << lines.color << " pattern 0x" << lines.pattern << std::dec << " width "
             << lines.width;
}

/// The line sets a line-of-bearing group draws now, in drawing order.
std::vector<DrawnLines> drawnLines(kelVis::LobGroupNode& node)
{
  std::vector<DrawnLines> drawn;
  // Relies on the layout of the group node: its first child is a group whose first child is the
  // geode of the lines. Putting another child in front of either breaks this helper and the
  // clamping test, which takes the same path.
  const osg::Geode* geode = node.getChild(0)->asGroup()->getChild(0)->asGeode();
  for (unsigned i = 0; i < geode->getNumDrawables(); ++i)
  {
    const osg::Geometry* geometry = geode->getDrawable(i)->asGeometry();
    const osg::StateSet* state = geometry->getStateSet();
    // An attribute that is not on the state set is recorded as 0, a pattern and a width that no
    // expected row contains, so its absence fails the comparison.
    const auto* stipple = dynamic_cast<const osg::LineStipple*>(state->getAttribute(osg::StateAttribute::LINESTIPPLE));
    const auto* width = dynamic_cast<const osg::LineWidth*>(state->getAttribute(osg::StateAttribute::LINEWIDTH));
    // The first colour stands for the whole line set; further entries of the array are not
    // compared.
    const auto* colors = static_cast<const osg::Vec4Array*>(geometry->getColorArray());
    drawn.push_back({kelVis::ColorUtils::Vec4ToRgba((*colors)[0]), stipple ? stipple->getPattern() : uint16_t(0),
      width ? width->getWidth() : 0.0f});
  }
  return drawn;
}

class HostedEntityNodeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    host = build.addPlatform("host");
    // At latitude 0, longitude 0 and height 0 the ECEF axes line up with up (+x), east (+y) and
    // north (+z). The heading of 90 degrees, east, makes angles relative to the host differ from
    // absolute ones.
    build.addPlatformUpdate(host, 0.0, 0.0, 0.0, 0.0, 90.0);
  }

  // Adds an entity of the kind whose adder is given, with Properties deduced from that member
  // function. The transaction is its own and is committed before the return, so callers can open
  // the next one for prefs and updates. A host id of 0 makes an entity without a host.
  template <class Properties>
  kelData::ObjectId add(Properties* (kelData::DataStore::*adder)(kelData::DataStore::Transaction*), kelData::ObjectId onHost)
  {
    kelData::DataStore::Transaction txn;
    Properties* properties = (store.*adder)(&txn);
    properties->set_hostid(onHost);
    const kelData::ObjectId id = properties->id();
    txn.commit();
    return id;
  }

  // The order matters: build refers to store, so store is constructed first. Destruction runs the
  // other way, and the scenario is released before the store it was bound to.
  kelData::MemoryDataStore store;
  StoreBuilder build{store};
  kelData::ObjectId host = 0;
  osg::ref_ptr<ScenarioManager> scenario = new ScenarioManager;
};

}

TEST_F(HostedEntityNodeTest, LaserPointsAlongItsOrientationFromItsHost)
{
  const kelData::ObjectId laser = add(&kelData::DataStore::addLaser, host);
  {
    kelData::DataStore::Transaction txn;
    kelData::LaserUpdate* update = store.addLaserUpdate(laser, &txn);
    update->set_time(5.0);
    update->mutable_orientation()->set_yaw(0.0);  // north
    txn.commit();
  }
  scenario->bind(&store);
  store.update(1.0);
  auto* node = scenario->find<kelVis::LaserNode>(laser);
  ASSERT_NE(node, nullptr);
  EXPECT_FALSE(node->isActive()) << "no update before 5 s";
  // The update of 5 s is still the latest one at 6 s, so it is in force.
  store.update(6.0);
  EXPECT_TRUE(node->isVisible());
  osg::Vec3d end;
  ASSERT_EQ(node->getEndPosition(&end), 0);
  // At latitude 0, longitude 0 north is ECEF +z.
  const osg::Vec3d shift = end - StoreBuilder::ecef(0.0, 0.0, 0.0);
  EXPECT_NEAR(shift.z(), kelVis::LaserNode::kDefaultLength, 1e-3) << "no maximum range given";
  // Were the host's heading added to the yaw, the line would point east: y would be the whole
  // length and z about 0.
  EXPECT_NEAR(shift.y(), 0.0, 1e-3) << "absolute angles ignore the host's heading";
}

TEST_F(HostedEntityNodeTest, LaserReachesAsFarAsItsMaximumRangeInForce)
{
  const kelData::ObjectId laser = add(&kelData::DataStore::addLaser, host);
  {
    kelData::DataStore::Transaction txn;
    kelData::LaserUpdate* update = store.addLaserUpdate(laser, &txn);
    // The orientation is given from 0 s on, so the laser has a direction at each time tested and
    // the commands alone change its length.
    update->set_time(0.0);
    update->mutable_orientation()->set_yaw(0.0);  // north
    txn.commit();
  }
  // Each command sets the range from its own time until the next: the default before 2 s, then
  // 2500 m, 40000 m from 4 s and -10 m from 6 s.
  for (const auto& [time, range] : {std::pair{2.0, 2500.0}, std::pair{4.0, 40000.0}, std::pair{6.0, -10.0}})
  {
    kelData::DataStore::Transaction txn;
    kelData::LaserCommand* command = store.addLaserCommand(laser, &txn);
    command->set_time(time);
    command->mutable_updateprefs()->set_maxrange(range);
    txn.commit();
  }
  scenario->bind(&store);
  auto* node = scenario->find<kelVis::LaserNode>(laser);
  ASSERT_NE(node, nullptr);

  struct Case
  {
    double time;
    double length;
  };
  // Times lie between the commands. The last case steps from 7 s back to 3.5 s, where the command
  // of 2 s is in force again, so the length may not simply be carried over from the step before.
  const Case cases[] = {
    {1.0, kelVis::LaserNode::kDefaultLength},
    {3.0, 2500.0},
    {5.0, 40000.0},
    {7.0, 0.0},  // a negative range
    {3.5, 2500.0},  // back in time
  };
  for (const Case& c : cases)
  {
    store.update(c.time);
    EXPECT_DOUBLE_EQ(node->length(), c.length) << c.time;
    osg::Vec3d end;
    ASSERT_EQ(node->getEndPosition(&end), 0);
    EXPECT_NEAR((end - StoreBuilder::ecef(0.0, 0.0, 0.0)).z(), c.length, 1e-3) << c.time;
    // The line drawn ends there too.
    osg::Vec3d drawnEnd;
    // This holds for the negative range as well: a line of length 0 still has to be there with its
    // two vertices, or lineEnd() finds none.
    ASSERT_TRUE(lineEnd(*node, drawnEnd)) << c.time;
    // In its own frame the laser points along +y, whereas the same end lies along +z in ECEF
    // above.
    EXPECT_NEAR(drawnEnd.y(), c.length, 1e-3) << c.time;
  }
}

TEST_F(HostedEntityNodeTest, LobGroupHoldsTheBearingsOfItsRecentUpdates)
{
  const kelData::ObjectId lob = add(&kelData::DataStore::addLobGroup, host);
  {
    kelData::DataStore::Transaction txn;
    kelData::LobGroupPrefs* prefs = store.mutable_lobGroupPrefs(lob, &txn);
    // Two limits work together. At 13 s the age limit of 10 s drops the update of 0 s and leaves
    // those of 4, 8 and 12 s; the limit of two then drops the oldest of these, 4 s.
    prefs->set_maxdataseconds(10.0);
    prefs->set_maxdatapoints(2);
    txn.commit();
  }
  for (int t : {0, 4, 8, 12})
  {
    kelData::DataStore::Transaction txn;
    kelData::LobGroupUpdate* update = store.addLobGroupUpdate(lob, &txn);
    update->set_time(t);
    kelData::LobGroupUpdatePoint* point = update->add_datapoints();
    point->set_time(t);
    point->set_azimuth(t * DEG2RAD);
    point->set_range(1000.0);
    txn.commit();
  }
  scenario->bind(&store);
  store.update(13.0);
  auto* node = scenario->find<kelVis::LobGroupNode>(lob);
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(node->getCurrentPoints().size(), 2u) << "at most two updates";
  // The newest comes first.
  EXPECT_DOUBLE_EQ(node->getCurrentPoints()[0].time(), 12.0);
  EXPECT_DOUBLE_EQ(node->getCurrentPoints()[1].time(), 8.0);
  EXPECT_TRUE(node->isVisible());
  // The newest update, of 12 s, is now 13 s old. With no bearing left the node is hidden as well.
  store.update(25.0);
  EXPECT_TRUE(node->getCurrentPoints().empty()) << "all older than 10 s";
  EXPECT_FALSE(node->isVisible());
}

TEST_F(HostedEntityNodeTest, LobGroupDrawsTheDrawStyleInForceFromItsTableElseFromItsPreferences)
{
  const kelData::ObjectId lob = add(&kelData::DataStore::addLobGroup, host);
  {
    kelData::DataStore::Transaction txn;
    kelData::LobGroupPrefs* prefs = store.mutable_lobGroupPrefs(lob, &txn);
    // The single update is of 0 s and the last time tested is 70 s. A shorter limit would let the
    // lines run out part way through the cases.
    prefs->set_maxdataseconds(100.0);
    // The two line sets differ in colour and pattern, so mixing them up shows; the width is common
    // to both.
    prefs->set_color1(0x11223344);
    prefs->set_color2(0x55667788);
    prefs->set_stipple1(0xF0F0);
    prefs->set_stipple2(0x0F0F);
    prefs->set_lobwidth(3);
    kelData::LobGroupUpdate* update = store.addLobGroupUpdate(lob, &txn);
    update->set_time(0.0);
    kelData::LobGroupUpdatePoint* point = update->add_datapoints();
    point->set_azimuth(0.5);
    point->set_range(1000.0);
    txn.commit();
  }
  // A style from 10 s, then one every 10 s that changes one of its values alone, so that the
  // redraw needs each value's comparison.
  kelData::DataTable* table = nullptr;
  ASSERT_TRUE(store.dataTableManager().addTable(lob, kelData::INTERNAL_LOB_DRAWSTYLE_TABLE, &table).isSuccess());
  // Filled by addColumn() below. The rows address their cells by the ids of these columns, so the
  // order here must match that of the values in addStyle.
  kelData::TableColumn* columns[5] = {};
  const std::pair<const char*, kelData::VariableType> specs[5] = {
    {kelData::INTERNAL_LOB_COLOR1_COLUMN, kelData::VT_UINT32}, {kelData::INTERNAL_LOB_COLOR2_COLUMN, kelData::VT_UINT32},
    {kelData::INTERNAL_LOB_STIPPLE1_COLUMN, kelData::VT_UINT16}, {kelData::INTERNAL_LOB_STIPPLE2_COLUMN, kelData::VT_UINT16},
    {kelData::INTERNAL_LOB_LINEWIDTH_COLUMN, kelData::VT_UINT8}};
  for (int c = 0; c < 5; ++c)
    ASSERT_TRUE(table->addColumn(specs[c].first, specs[c].second, 0, &columns[c]).isSuccess());
  // An ASSERT returns from the function it is in, here the lambda. A row that cannot be added is
  // reported, but the test goes on.
  auto addStyle = [&](double time, uint32_t color1, uint32_t color2, uint16_t stipple1, uint16_t stipple2, uint8_t width) {
    kelData::TableRow row;
    row.setTime(time);
    row.setValue(columns[0]->columnId(), color1);
    row.setValue(columns[1]->columnId(), color2);
    row.setValue(columns[2]->columnId(), stipple1);
    row.setValue(columns[3]->columnId(), stipple2);
    row.setValue(columns[4]->columnId(), width);
    ASSERT_TRUE(table->addRow(row).isSuccess());
  };
  addStyle(10.0, 0xFFFF0080, 0xFF000080, 0xFF00, 0x00FF, 2);
  // Compared with the row before, this one changes the first colour. The rows after it change the
  // second colour, the first pattern, the second pattern and finally the width, from 2 to 5.
  addStyle(20.0, 0x00FF00FF, 0xFF000080, 0xFF00, 0x00FF, 2);
  addStyle(30.0, 0x00FF00FF, 0x0000FFFF, 0xFF00, 0x00FF, 2);
  addStyle(40.0, 0x00FF00FF, 0x0000FFFF, 0xAAAA, 0x00FF, 2);
  addStyle(50.0, 0x00FF00FF, 0x0000FFFF, 0xAAAA, 0x5555, 2);
  addStyle(60.0, 0x00FF00FF, 0x0000FFFF, 0xAAAA, 0x5555, 5);

  scenario->bind(&store);
  auto* node = scenario->find<kelVis::LobGroupNode>(lob);
  ASSERT_NE(node, nullptr);
  // At 5 s no row applies yet and the preferences are drawn. A row counts from its own time on, as
  // at 10 s, and holds until the next, as at 19 s. The final case goes from 60 s back to 12 s and
  // expects the style of 10 s again.
  const struct
  {
    double time;
    std::vector<DrawnLines> drawn;
  } cases[] = {
    {5.0, {{0x11223344, 0xF0F0, 3.0f}, {0x55667788, 0x0F0F, 3.0f}}},
    {10.0, {{0xFFFF0080, 0xFF00, 2.0f}, {0xFF000080, 0x00FF, 2.0f}}},
    {19.0, {{0xFFFF0080, 0xFF00, 2.0f}, {0xFF000080, 0x00FF, 2.0f}}},
    {20.0, {{0x00FF00FF, 0xFF00, 2.0f}, {0xFF000080, 0x00FF, 2.0f}}},
    {30.0, {{0x00FF00FF, 0xFF00, 2.0f}, {0x0000FFFF, 0x00FF, 2.0f}}},
    {40.0, {{0x00FF00FF, 0xAAAA, 2.0f}, {0x0000FFFF, 0x00FF, 2.0f}}},
    {50.0, {{0x00FF00FF, 0xAAAA, 2.0f}, {0x0000FFFF, 0x5555, 2.0f}}},
    {60.0, {{0x00FF00FF, 0xAAAA, 5.0f}, {0x0000FFFF, 0x5555, 5.0f}}},
    {12.0, {{0xFFFF0080, 0xFF00, 2.0f}, {0xFF000080, 0x00FF, 2.0f}}},
  };
  for (const auto& c : cases)
  {
    store.update(c.time);
    // Compares the number and the order of the line sets too, not just their values.
    EXPECT_EQ(drawnLines(*node), c.drawn) << "at " << c.time << " s";
  }

  // A pattern without bits draws nothing.
  addStyle(70.0, 0x00FF00FF, 0x0000FFFF, 0xFFFF, 0, 4);
  // The row for this time was added after the scenario was bound and had drawn, so the node has to
  // notice table rows that arrive later.
  store.update(70.0);
  // One entry remains: the line set of the second colour is left out altogether, not drawn with an
  // empty pattern.
  EXPECT_EQ(drawnLines(*node), (std::vector<DrawnLines>{{0x00FF00FF, 0xFFFF, 4.0f}}));
}

TEST_F(HostedEntityNodeTest, ProjectorGivesItsCurrentUpdateAsACopy)
{
  const kelData::ObjectId projector = add(&kelData::DataStore::addProjector, host);
  {
    kelData::DataStore::Transaction txn;
    kelData::ProjectorUpdate* update = store.addProjectorUpdate(projector, &txn);
    update->set_time(2.0);
    update->set_fov(0.5);
    txn.commit();
  }
  scenario->bind(&store);
  store.update(1.0);
  auto* node = scenario->find<kelVis::ProjectorNode>(projector);
  ASSERT_NE(node, nullptr);
  // The first update is of 2 s, so at 1 s there is nothing to give and the pointer is null.
  EXPECT_EQ(node->getLastUpdateFromDS(), nullptr);
  store.update(3.0);
  ASSERT_NE(node->getLastUpdateFromDS(), nullptr);
  EXPECT_DOUBLE_EQ(node->getLastUpdateFromDS()->fov(), 0.5);
  EXPECT_DOUBLE_EQ(node->getFov(), 0.5);
  {
    kelData::DataStore::Transaction txn;
    kelData::ProjectorPrefs* prefs = store.mutable_projectorPrefs(projector, &txn);
    // The override comes from the preferences while the update keeps its 0.5, so getFov() has to
    // choose between the two.
    prefs->set_overridefov(true);
    prefs->set_overridefovangle(0.25);
    txn.commit();
  }
  // The time stays at 3 s: a change of preferences has to get through even when the store's time
  // has not moved.
  store.update(3.0);
  EXPECT_DOUBLE_EQ(node->getFov(), 0.25);
}

TEST_F(HostedEntityNodeTest, CustomRenderingIsActiveWhenItsDrawingSaysSo)
{
  const kelData::ObjectId custom = add(&kelData::DataStore::addCustomRendering, host);
  scenario->bind(&store);
  auto* node = scenario->find<kelVis::CustomRenderingNode>(custom);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->host(), scenario->find(host));
  // Made after bind() because it needs the node, which the scenario creates for the entity.
  osg::ref_ptr<ShowFromTen> callback = new ShowFromTen(node, store);
  node->setUpdateCallback(callback);
  store.update(5.0);
  EXPECT_FALSE(node->isActive());
  store.update(11.0);
  EXPECT_TRUE(node->isVisible());
  // One call for each store.update() since the callback was set. Setting it made no call of its
  // own.
  EXPECT_EQ(callback->calls, 2);

  std::vector<osg::Vec3d> points;
  // Without a point picker there is a single point, the node's own position.
  node->getPickingPoints(points);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_LT((points[0] - StoreBuilder::ecef(0.0, 0.0, 0.0)).length(), 1e-3) << "on its host";
  // The vector is passed on with the host's point still in it; the result must be the picker's two
  // points alone.
  node->setPointPicker(std::make_shared<TwoPoints>());
  node->getPickingPoints(points);
  EXPECT_EQ(points.size(), 2u);

  // Without a host it places itself.
  const kelData::ObjectId free = add(&kelData::DataStore::addCustomRendering, 0);
  // Neither bind() nor store.update() is called again: an entity added to a bound store has its
  // node as soon as the transaction is committed.
  auto* alone = scenario->find<kelVis::CustomRenderingNode>(free);
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(alone->host(), nullptr);
  alone->getLocator()->setCoordinate(kelCore::Coordinate(kelCore::COORD_SYS_LLA, kelCore::Vec3(0.0, 0.0, 100.0)), 0.0);
  // At latitude 0, longitude 0 the ECEF x is the equatorial radius plus the height: 6378137 + 100
  // = 6378237 m.
  EXPECT_NEAR(alone->locatorNode()->getMatrix().getTrans().x(), 6378237.0, 1e-3);
}

TEST_F(HostedEntityNodeTest, CustomRenderingColoursItsDrawingWithTheColourInForce)
{
  const kelData::ObjectId custom = build.addCustomRendering(host, 0x10203040);
  struct Command
  {
    double time;
    uint32_t color;
    bool useOverride;
    uint32_t overrideColor;
  };
  // Both commands carry the same plain colour, and the first has its override switched off, with
  // colour 0. So 3 s shows that an unused override is ignored, and 5 s that one in use wins over
  // the plain colour.
  for (const Command& c : {Command{2.0, 0x50607080, false, 0}, Command{4.0, 0x50607080, true, 0x90A0B0C0}})
  {
    kelData::DataStore::Transaction txn;
    kelData::CustomRenderingCommand* command = store.addCustomRenderingCommand(custom, &txn);
    command->set_time(c.time);
    kelData::CommonPrefs* common = command->mutable_updateprefs()->mutable_commonprefs();
    common->set_color(c.color);
    common->set_useoverridecolor(c.useOverride);
    common->set_overridecolor(c.overrideColor);
    txn.commit();
  }
  scenario->bind(&store);
  auto* node = scenario->find<kelVis::CustomRenderingNode>(custom);
  ASSERT_NE(node, nullptr);
  // Unpacks a colour with red in the highest byte and alpha in the lowest: 0x10203040 gives 16,
  // 32, 48 and 64, each over 255.
  const auto rgba = [](uint32_t color) {
    return osg::Vec4f(float(color >> 24) / 255.0f, float((color >> 16) & 0xFF) / 255.0f,
      float((color >> 8) & 0xFF) / 255.0f, float(color & 0xFF) / 255.0f);
  };
  struct Case
  {
    double time;
    uint32_t drawn;
  };
  // One time in each stretch between the commands, then back to 1.5 s, before the first command,
  // where the colour of the preferences must return.
  const Case cases[] = {{1.0, 0x10203040}, {3.0, 0x50607080}, {5.0, 0x90A0B0C0}, {1.5, 0x10203040}};
  for (const Case& c : cases)
  {
    store.update(c.time);
    // What the drawing code hangs under the locator node in white is drawn in the colour in force.
    const osg::Vec4f drawn =
      kelVis::OverrideColor::colorUnder(node->locatorNode()->getStateSet(), osg::Vec4f(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_LT((drawn - rgba(c.drawn)).length(), 1e-6f) << c.time;
  }
  // What hangs beside the locator node (an uncertainty shape's history) keeps its own colours.
  EXPECT_EQ(kelVis::OverrideColor::colorUnder(node->getStateSet(), rgba(0x304050FF)), rgba(0x304050FF));
}

TEST_F(HostedEntityNodeTest, AClampedLobGroupDrawsItsLinesOnTheGroundAlongTheirTrueBearings)
{
  const kelData::ObjectId high = build.addPlatform("high");
  build.addPlatformUpdate(high, 0.0, 10.0, 20.0, 5000.0, 90.0);
  const kelData::ObjectId lob = add(&kelData::DataStore::addLobGroup, high);
  {
    kelData::DataStore::Transaction txn;
    // Azimuth 0 now means straight ahead of the host, which is east here. Taken as absolute it
    // would be north, and the checks of x and y below would fail.
    store.mutable_lobGroupProperties(lob, &txn)->set_azelrelativetohostori(true);
    kelData::LobGroupPrefs* prefs = store.mutable_lobGroupPrefs(lob, &txn);
    prefs->set_lobuseclampalt(true);
    kelData::LobGroupUpdate* update = store.addLobGroupUpdate(lob, &txn);
    update->set_time(0.0);
    kelData::LobGroupUpdatePoint* point = update->add_datapoints();
    point->set_time(0.0);
    point->set_azimuth(0.0);
    point->set_elevation(30.0 * DEG2RAD);
    point->set_range(2000.0);
    txn.commit();
  }
  scenario->bind(&store);
  store.update(0.0);
  auto* node = scenario->find<kelVis::LobGroupNode>(lob);
  ASSERT_NE(node, nullptr);
  // Fetches the geometry anew at each call and returns a copy of its vertices, so the clamped line
  // can still be read after the node has been redrawn.
  auto line = [node] {
    const osg::Geometry* geometry = node->getChild(0)->asGroup()->getChild(0)->asGeode()->getDrawable(0)->asGeometry();
    const auto* vertices = static_cast<const osg::Vec3Array*>(geometry->getVertexArray());
    return std::vector<osg::Vec3>(vertices->begin(), vertices->end());
  };
  // Straight ahead of a host heading east, 30 degrees up for 2 km: 1732 m east along the ground,
  // from 5 km below the host (in its level east-north-up frame), falling with the earth's curve.
  const std::vector<osg::Vec3> clamped = line();
  ASSERT_EQ(clamped.size(), 2u);
  EXPECT_NEAR(clamped[0].z(), -5000.0f, 0.01f);
  // Clamping keeps the horizontal part of the 2000 m, 2000 * cos 30 = 1732 m, and drops the climb.
  EXPECT_NEAR(clamped[1].x(), 2000.0f * std::cos(30.0f * DEG2RAD), 0.5f);
  EXPECT_NEAR(clamped[1].y(), 0.0f, 0.5f);
  // Over a distance d the ground falls by about d * d / 2R, here 3000000 / 12756274 = 0.24 m. The
  // tolerance of 0.1 m is tight enough to tell this from a flat plane.
  EXPECT_NEAR(clamped[1].z(), -5000.0f - 1732.05f * 1732.05f / (2.0f * 6378137.0f), 0.1f);

  {
    kelData::DataStore::Transaction txn;
    store.mutable_lobGroupPrefs(lob, &txn)->set_lobuseclampalt(false);
    txn.commit();
  }
  // Same time as before, so the change of preference alone has to bring about the redraw.
  store.update(0.0);
  const std::vector<osg::Vec3> free = line();
  EXPECT_EQ(free[0], osg::Vec3()) << "from the host";
  // Unclamped, the line has its full range again, and its end is 2000 * sin 30 = 1000 m up.
  EXPECT_NEAR(free[1].length(), 2000.0f, 0.01f);
  EXPECT_NEAR(free[1].z(), 1000.0f, 0.01f) << "in the host's body frame, 30 degrees up";
}
