/*
 * Tests the drawn result of the ellipse, rectangle, ellipsoid and mixed shapes by inspecting the
 * scene graph under each shape's node. A table row passes through the shape's update(), which sets
 * the node's locator for position and heading, and a scaling transform for size, above a prototype
 * shared by the manager. Tests compare that prototype by pointer, so a private copy would fail
 * them. update() answers 0 when something is drawn and 1 when nothing is. Preferences and rows
 * changed between updates take effect at the next update(), so each change here is followed by
 * one.
 */
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "kelData/LinearInterpolator.h"
#include "kelVis/OverrideColor.h"
#include "extensions/labelcontent/uncertainties/test/ShapeFixture.h"

namespace {

class ErrorUnitShapeTest : public ShapeFixture
{
protected:
  /// The geodetic position and attitude of the node's locator.
  kelCore::Coordinate placement(kelData::ObjectId id) const
  {
    kelCore::Coordinate coordinate;
    EXPECT_TRUE(node(id)->getLocator()->getCoordinate(&coordinate, kelCore::COORD_SYS_LLA));
    return coordinate;
  }

  /// The history copies of `id`: the x size and the colour of each.
  std::vector<std::pair<double, osg::Vec4f>> history(kelData::ObjectId id) const
  {
    std::vector<std::pair<double, osg::Vec4f>> copies;
    // The history copies hang in a group that is the node's second child, so fewer than two
    // children means there is no history.
    if (node(id)->getNumChildren() < 2)
      return copies;
    const osg::Group* group = node(id)->getChild(1)->asGroup();
    for (unsigned i = 0; i < group->getNumChildren(); ++i)
    {
      const osg::Node* copy = group->getChild(i);
      // Each copy's first child carries its scale; the tests use the x size to tell which row a
      // copy came from.
      const auto* scale = dynamic_cast<const osg::MatrixTransform*>(copy->asGroup()->getChild(0));
      copies.emplace_back(scale->getMatrix().getScale().x(),
        kelVis::OverrideColor::colorUnder(copy->getStateSet(), osg::Vec4f(1, 1, 1, 1)));
    }
    return copies;
  }

  const Orvane::CustomUncertainties::UnitShapes& prototypes() const { return manager_->unitShapes(); }
};

auto withPersistence(double persistence)
{
  // The value is captured by copy because the returned function is used after this one has ended.
  return [persistence](kelData::CustomRenderingPrefs& prefs) { prefs.set_persistence(persistence); };
}

TEST_F(ErrorUnitShapeTest, DrawsTheRowScaledPlacedAndTurnedWhileItPersists)
{
  const kelData::ObjectId id = addShape("Custom Ellipse", staticColumns(), {{100, staticRow(2000, 1000, 0.3)}},
    withPersistence(30));
  // The row at 100 with a persistence of 30 is drawn from 100 up to but not including 130: 99.9 is
  // too early, 129.9 still draws, and 130 clears the drawing.
  EXPECT_EQ(1, shape(id)->update(99.9));
  EXPECT_EQ(nullptr, drawing(id));

  ASSERT_EQ(0, shape(id)->update(129.9));
  ASSERT_NE(nullptr, drawing(id));
  EXPECT_TRUE(node(id)->customActive());
  EXPECT_EQ(prototypes().circleLod(), drawing(id)->getChild(0));
  // The prototype is 1 across, so the row's sizes serve directly as scale factors.
  EXPECT_EQ(osg::Matrixd::scale(2000, 1000, 1), drawing(id)->getMatrix()) << "z size defaults to 1";
  const kelCore::Coordinate at = placement(id);
  EXPECT_NEAR(0.5, at.position()[0], 1e-9);
  EXPECT_NEAR(0.2, at.position()[1], 1e-9);
  EXPECT_NEAR(40, at.position()[2], 1e-6) << "altitude defaults to 40 m";
  EXPECT_NEAR(0.3, at.orientation()[0], 1e-9);
  EXPECT_NEAR(0, at.orientation()[1], 1e-9);

  // The life span: drawn from the row's time for its persistence.
  const kelData::DataStore::CustomRenderingCommandSlice* commands = store_.customRenderingCommandSlice(id);
  ASSERT_NE(nullptr, commands);
  EXPECT_EQ(2u, commands->numItems());

  EXPECT_EQ(1, shape(id)->update(130));
  EXPECT_EQ(nullptr, drawing(id));
  EXPECT_FALSE(node(id)->customActive());
}

TEST_F(ErrorUnitShapeTest, ColumnProblemsAreReportedAndTheShapeIsNotDrawn)
{
  struct Case { const char* name; std::vector<Column> columns; std::string message; bool drawn; };
  std::vector<Column> withoutHeading = staticColumns();
  // Both edits go by position: index 2 must be the heading here and index 0 the latitude, so they
  // depend on the order of staticColumns().
  withoutHeading.erase(withoutHeading.begin() + 2);
  std::vector<Column> latitudeInMetres = staticColumns();
  latitudeInMetres[0].unit = UTILS::CU_METERS;
  std::vector<Column> latitudeInDegrees = staticColumns();
  latitudeInDegrees[0].unit = UTILS::CU_DEGREES;
  const Case cases[] = {
    {"missing heading", withoutHeading, "Failed to find column Heading in table Custom Ellipse\n", false},
    {"latitude in metres", latitudeInMetres,
      "For table Custom Ellipse the column Latitude with units of Meters not compatible with expected units of Radians\n",
      false},
    {"latitude in degrees", latitudeInDegrees, "", true},
  };
  for (const Case& c : cases)
  {
    errors_->text.clear();
    std::map<std::string, kelData::TableValue> row = staticRow(5, 5);
    // The same 45 is stored whatever the column's unit; only the column in degrees turns it into
    // 0.785398 radians.
    row["Latitude"] = 45.0;
    // The row must not carry a value for a column that its table lacks.
    if (std::none_of(c.columns.begin(), c.columns.end(), [](const Column& column) { return column.name == "Heading"; }))
      row.erase("Heading");
    const kelData::ObjectId id = addShape("Custom Ellipse", c.columns, {{10, row}}, withPersistence(-1));
    EXPECT_EQ(c.message, errors_->text) << c.name;
    EXPECT_EQ(c.drawn ? 0 : 1, shape(id)->update(20)) << c.name;
    if (c.drawn)
    {
      EXPECT_NEAR(0.785398, placement(id).position()[0], 1e-6) << c.name;
    }
    store_.removeEntity(id);
  }
}

// At 10.5 a history of 5 seconds reaches back to 5.5, and the row in force, at 10, is not copied.
// Rows 1 to 4 are therefore too old, and of 6, 7, 8 and 9 a limit of three points keeps the latest
// three.
TEST_F(ErrorUnitShapeTest, HistoryCopiesTheRowsWithinItsSecondsAndPoints)
{
  struct Case { const char* name; std::vector<double> rows; uint32_t points; double seconds; std::vector<double> copies; };
  const Case cases[] = {
    {"no earlier row within the seconds", {1, 2, 3, 4, 10}, 3, 5, {}},
    {"the last three points", {6, 7, 8, 9, 10}, 3, 5, {7, 8, 9}},
    {"more points than rows", {8, 9, 10}, 5, 5, {8, 9}},
    {"no points", {6, 7, 8, 9, 10}, 0, 5, {}},
    {"negative seconds", {6, 7, 8, 9, 10}, 3, -1, {}},
  };
  for (const Case& c : cases)
  {
    std::map<double, std::map<std::string, kelData::TableValue>> rows;
    for (double time : c.rows)
      rows[time] = staticRow(time, 1);
    const kelData::ObjectId id = addShape("Custom Ellipse", staticColumns(), rows,
      [&c](kelData::CustomRenderingPrefs& prefs) {
        prefs.set_persistence(-1);
        prefs.set_pointshistory(c.points);
        prefs.set_secondshistory(c.seconds);
      });
    EXPECT_EQ(0, shape(id)->update(10.5)) << c.name;
    std::vector<double> sizes;
    for (const auto& copy : history(id))
      sizes.push_back(copy.first);
    EXPECT_EQ(c.copies, sizes) << c.name;
    store_.removeEntity(id);
  }
}

TEST_F(ErrorUnitShapeTest, HistoryCopiesTakeTheOverrideOrTheEntitysColourAtTheirTime)
{
  std::map<double, std::map<std::string, kelData::TableValue>> rows;
  for (double time : {7.0, 8.0, 9.0})
    rows[time] = staticRow(time, 1);
  const kelData::ObjectId id = addShape("Custom Ellipse", staticColumns(), rows, [](kelData::CustomRenderingPrefs& prefs) {
    prefs.set_persistence(-1);
    prefs.set_pointshistory(5);
    prefs.set_secondshistory(5);
  });
  // The colour is stored for time 7 alone, as red, green, blue and alpha bytes, here opaque green;
  // the copy at 8 has to fall back.
  colors_[{id, 7.0}] = 0x00ff00ff;
  const osg::Vec4f green(0, 1, 0, 1);
  const osg::Vec4f yellow(1, 1, 0, 1);
  ASSERT_EQ(0, shape(id)->update(9));
  const auto copies = history(id);
  // At time 9 the row at 9 is in force, which leaves the rows at 7 and 8 as copies.
  ASSERT_EQ(2u, copies.size());
  EXPECT_EQ(green, copies[0].second);
  EXPECT_EQ(yellow, copies[1].second) << "an entity without a data colour gives yellow";

  setPrefs(id, [](kelData::CustomRenderingPrefs& prefs) {
    prefs.set_usehistoryoverridecolor(true);
    prefs.set_historyoverridecolor(0x0000ffff);
  });
  ASSERT_EQ(0, shape(id)->update(9));
  // The override, opaque blue, wins over the stored colour at 7 as well as the fallback at 8.
  for (const auto& copy : history(id))
    EXPECT_EQ(osg::Vec4f(0, 0, 1, 1), copy.second);
}

TEST_F(ErrorUnitShapeTest, OutlineAndCentreAxisFollowThePreferences)
{
  const kelData::ObjectId id = addShape("Custom Rectangle", staticColumns(), {{10, staticRow(5, 5)}}, withPersistence(-1));
  ASSERT_EQ(0, shape(id)->update(20));
  // The prototype is the transform's first child; the centre axis, when wanted, is the second.
  EXPECT_EQ(1u, drawing(id)->getNumChildren());
  EXPECT_EQ(prototypes().squareLod(), drawing(id)->getChild(0));

  setPrefs(id, [](kelData::CustomRenderingPrefs& prefs) { prefs.set_centeraxis(true); });
  ASSERT_EQ(0, shape(id)->update(20));
  ASSERT_EQ(2u, drawing(id)->getNumChildren());
  EXPECT_EQ("3D Plus Sign", drawing(id)->getChild(1)->getName());

  setPrefs(id, [](kelData::CustomRenderingPrefs& prefs) { prefs.set_outline(true); });
  ASSERT_EQ(0, shape(id)->update(20));
  // Turning the outline on swaps the filled prototype for its outline in the same place, rather
  // than adding to it.
  EXPECT_EQ(prototypes().squareOutlineLod(), drawing(id)->getChild(0));
  EXPECT_EQ(2u, drawing(id)->getNumChildren()) << "the axis comes back with the new prototype";

  setPrefs(id, [](kelData::CustomRenderingPrefs& prefs) { prefs.set_centeraxis(false); });
  ASSERT_EQ(0, shape(id)->update(20));
  EXPECT_EQ(1u, drawing(id)->getNumChildren());
}

TEST_F(ErrorUnitShapeTest, VariousShapesDrawTheFormThatEachRowNames)
{
  std::vector<Column> columns = staticColumns();
  columns.push_back({"Shape", 0, kelData::VT_STRING});
  std::map<std::string, kelData::TableValue> rectangle = staticRow(5, 5);
  rectangle["Shape"] = std::string("Rectangle");
  std::map<std::string, kelData::TableValue> ellipse = staticRow(5, 5);
  ellipse["Shape"] = std::string("Ellipse");
  std::map<std::string, kelData::TableValue> triangle = staticRow(5, 5);
  triangle["Shape"] = std::string("Triangle");
  const kelData::ObjectId id = addShape("Various Shapes", columns, {{10, rectangle}, {20, ellipse}, {30, triangle}},
    withPersistence(-1));
  // Each row names its form, so the prototype must change as time moves: 15 uses the row at 10 and
  // 25 the row at 20. At 35 the row names "Triangle", which is not drawn, and the ellipse before
  // it must be cleared.
  ASSERT_EQ(0, shape(id)->update(15));
  EXPECT_EQ(prototypes().squareLod(), drawing(id)->getChild(0));
  ASSERT_EQ(0, shape(id)->update(25));
  EXPECT_EQ(prototypes().circleLod(), drawing(id)->getChild(0));
  EXPECT_EQ(1, shape(id)->update(35));
  EXPECT_EQ(nullptr, drawing(id));

  const kelData::ObjectId without = addShape("Various Shapes", staticColumns(), {{10, staticRow(5, 5)}},
    withPersistence(-1));
  // Without the Shape column there is no form to choose, so even a complete row draws nothing.
  EXPECT_EQ(1, shape(without)->update(15));
}

TEST_F(ErrorUnitShapeTest, RelativeEllipseFollowsItsHostInterpolatedOrNot)
{
  kelData::LinearInterpolator interpolator;
  store_.setInterpolator(&interpolator);
  const kelData::ObjectId host = addPlatform("Host");
  // The host's latitude runs from 0.1 at time 0 to 0.3 at time 10. At 5, interpolation gives the
  // midpoint 0.2, and without it the last update's 0.1 holds.
  addPlatformUpdate(host, 0, kelCore::Vec3(0.1, 0.2, 1000));
  addPlatformUpdate(host, 10, kelCore::Vec3(0.3, 0.2, 1000));
  std::vector<Column> columns;
  std::map<std::string, kelData::TableValue> row = staticRow(5, 5);
  for (const Column& column : staticColumns())
  {
    // The relative shape takes its place from the host, so neither its table nor its row has
    // latitude or longitude.
    if (column.name != "Latitude" && column.name != "Longitude")
      columns.push_back(column);
  }
  row.erase("Latitude");
  row.erase("Longitude");
  const kelData::ObjectId id = addShape("Custom Ellipse Relative", columns, {{0, row}}, withPersistence(-1), host);
  for (bool interpolate : {true, false})
  {
    kelData::DataStore::Transaction txn;
    store_.mutable_platformPrefs(host, &txn)->set_interpolatepos(interpolate);
    txn.commit();
    ASSERT_EQ(0, shape(id)->update(5)) << interpolate;
    EXPECT_NEAR(interpolate ? 0.2 : 0.1, placement(id).position()[0], 1e-3) << interpolate;
    if (!interpolate)
    {
      // The altitude is checked only here, where the place is exactly that of one host update.
      EXPECT_NEAR(1000, placement(id).position()[2], 1e-3);
    }
  }
  const kelData::ObjectId hostless = addShape("Custom Ellipse Relative", columns, {{0, row}}, withPersistence(-1));
  // With no host there is nothing to be placed by, so the shape is not drawn.
  EXPECT_EQ(1, shape(hostless)->update(5));
  // The interpolator is a local of this test and the store outlives it, so the store must let go
  // of it before the test returns.
  store_.setInterpolator(nullptr);
}

TEST_F(ErrorUnitShapeTest, EllipsoidLightingFollowsItsPreference)
{
  const kelData::ObjectId id = addShape("Custom Ellipsoid", staticColumns(), {{10, staticRow(5, 5)}}, withPersistence(-1));
  ASSERT_EQ(0, shape(id)->update(20));
  EXPECT_EQ(prototypes().sphere(), drawing(id)->getChild(0));
  const osg::StateSet* state = node(id)->getStateSet();
  // INHERIT is what a state set answers for a mode that was never set on it.
  EXPECT_EQ(osg::StateAttribute::INHERIT, state->getMode(GL_LIGHTING)) << "lighting off at first changes nothing";
  // On comes before off so that the second pass shows lighting being turned off again, not merely
  // left unset.
  for (bool lighted : {true, false})
  {
    setPrefs(id, [lighted](kelData::CustomRenderingPrefs& prefs) { prefs.set_showlighted(lighted); });
    ASSERT_EQ(0, shape(id)->update(20));
    // The ON bit is tested alone because a mode value can carry other flags, such as OVERRIDE.
    EXPECT_EQ(lighted, (state->getMode(GL_LIGHTING) & osg::StateAttribute::ON) != 0) << lighted;
  }
}

}
