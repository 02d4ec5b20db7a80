/*
 * Each test builds a custom rendering with one data table, steps its shape to a time with update,
 * and then reads the result from the scene node: child names, matrix, locator and picking points.
 * The setup goes through addLine, which finalizes the shapes last, so a test must call update
 * before it looks at a drawing. An update result of 0 goes with a drawn line, and 1 with a line
 * that has no valid row, host or target. Angles are in radians and ranges in metres, while picking
 * points are compared in ECEF.
 */
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <osgEarth/LineDrawable>
#include "kelVis/Math.h"
#include "extensions/labelcontent/uncertainties/test/ShapeFixture.h"

namespace {

/// The length of the drawn piece's local axis `axis` (x 0, y 1, z 2) under `matrix`.
double axisLength(const osg::Matrixd& matrix, int axis)
{
  // OSG multiplies row vectors from the left, so row `axis` of the matrix is the image of that
  // local axis, and its length is the scale along it, whatever the rotation.
  return osg::Vec3d(matrix(axis, 0), matrix(axis, 1), matrix(axis, 2)).length();
}

/// The ECEF point of a geodetic position.
osg::Vec3d ecefOf(const kelCore::Vec3& lla)
{
  // Platform positions are given as latitude, longitude and altitude, so they need this conversion
  // before they can be compared with picking points.
  kelCore::Vec3 ecef;
  kelCore::CoordinateConverter::convertGeodeticPosToEcef(lla, ecef);
  return osg::Vec3d(ecef.x(), ecef.y(), ecef.z());
}

class UncertaintyLineTest : public ShapeFixture
{
protected:
  /// A custom rendering of `renderer` whose table `tableName` holds `rows`, finalized.
  kelData::ObjectId addLine(const std::string& renderer, const std::string& tableName, const std::vector<Column>& columns,
    const std::map<double, std::map<std::string, kelData::TableValue>>& rows, double persistence = -1,
    kelData::ObjectId host = 0)
  {
    const kelData::ObjectId id = addRendering(renderer, host);
    // With -1 the row at 100 is still drawn at 200; with 10 it is gone at 110.
    setPrefs(id, [persistence](kelData::CustomRenderingPrefs& prefs) { prefs.set_persistence(persistence); });
    kelData::DataTable* table = addTable(id, tableName, columns);
    // The map is ordered by time, so rows enter the table from earliest to latest however the test
    // lists them.
    for (const auto& row : rows)
      addRow(table, row.first, row.second);
    // Preferences, columns and rows are in place by now, so the test's first update meets a
    // complete table.
    manager_->finalizeShapes();
    return id;
  }

  /// The names of the drawn pieces of `id`.
  std::vector<std::string> pieces(kelData::ObjectId id) const
  {
    std::vector<std::string> names;
    // Without a drawing the list stays empty, so a comparison with expected names fails instead of
    // dereferencing null. The names keep child order, which the tests compare too.
    if (const osg::MatrixTransform* transform = drawing(id))
    {
      for (unsigned i = 0; i < transform->getNumChildren(); ++i)
        names.push_back(transform->getChild(i)->getName());
    }
    return names;
  }

  static std::vector<Column> directionColumns(bool withSpread)
  {
    std::vector<Column> columns = {{"Azimuth", UTILS::CU_RADIANS}, {"Elevation", UTILS::CU_RADIANS},
      {"Range", UTILS::CU_METERS}};
    if (withSpread)
    {
      columns.push_back({"Horizontal Uncertainty", UTILS::CU_RADIANS});
      columns.push_back({"Vertical Uncertainty", UTILS::CU_RADIANS});
    }
    return columns;
  }
};

TEST_F(UncertaintyLineTest, UncertaintiesChooseWedgeOrConeAndScaleThem)
{
  struct Case { double horizontal; double vertical; std::vector<std::string> pieces; };
  const std::string line = "Uncertainty Line";
  // The horizontal value decides first: without it a vertical spread of 0.05 still leaves the bare
  // line. Horizontal alone adds the flat wedge and its outline, and both together give the cone.
  const Case cases[] = {
    {0, 0, {line}},
    {0.05, 0, {line, "Uncertainty Line Triangle", "Uncertainty Outline"}},
    {0.05, 0.05, {line, "Cone"}},
    {0, 0.05, {line}},
  };
  std::vector<Column> columns = {{"Latitude", UTILS::CU_RADIANS}, {"Longitude", UTILS::CU_RADIANS}};
  for (const Column& column : directionColumns(true))
    columns.push_back(column);
  for (const Case& c : cases)
  {
    const kelData::ObjectId id = addLine("Custom Line Absolute", "Custom Line", columns,
      {{100, {{"Latitude", 0.5}, {"Longitude", 0.2}, {"Azimuth", 0.5}, {"Elevation", 0.0}, {"Range", 10000.0},
        {"Horizontal Uncertainty", c.horizontal}, {"Vertical Uncertainty", c.vertical}}}});
    ASSERT_EQ(0, shape(id)->update(150)) << c.horizontal << " " << c.vertical;
    EXPECT_EQ(c.pieces, pieces(id)) << c.horizontal << " " << c.vertical;
    // Pre-multiplying puts the scale before the rotation for a row vector: the unit piece is
    // stretched along its own axes and then turned to the azimuth. The expected matrix has no
    // translation, because the position comes from the locator.
    osg::Matrixd expected;
    expected.preMultRotate(kelVis::Math::eulerRadToQuat(0.5, 0.0, 0.0));
    // The pieces have length 1 along y and half-width 1 at their far end, so x and z take range
    // times the tangent of the angle: 10000 * tan(0.05) is about 500.4. A zero angle flattens that
    // axis to zero.
    expected.preMultScale(osg::Vec3d(10000 * std::tan(c.horizontal), 10000, 10000 * std::tan(c.vertical)));
    const osg::Matrixd& matrix = drawing(id)->getMatrix();
    for (int i = 0; i < 16; ++i)
      EXPECT_NEAR(expected.ptr()[i], matrix.ptr()[i], 1e-6) << i;
    if (c.horizontal != 0)
    {
      EXPECT_NEAR(500.4, axisLength(matrix, 0), 0.1) << "the wedge is about 500 m wide on each side at 10 km";
    }

    // Placed at the table's position, 40 m up without an altitude column, and picked at both ends.
    kelCore::Coordinate at;
    ASSERT_TRUE(node(id)->getLocator()->getCoordinate(&at, kelCore::COORD_SYS_LLA));
    EXPECT_NEAR(0.5, at.position()[0], 1e-9);
    EXPECT_NEAR(40, at.position()[2], 1e-6);
    std::vector<osg::Vec3d> points;
    node(id)->getPickingPoints(points);
    ASSERT_EQ(2u, points.size());
    // The picking points are the origin and the far end, so their straight distance is the range.
    EXPECT_NEAR(10000, (points[1] - points[0]).length(), 1);
    // Each case adds its own entity, so it is removed before the next one is drawn.
    store_.removeEntity(id);
  }
}

// One shape is kept through all the steps, unlike the test above, so pieces of an earlier row must
// be taken away as well as added.
TEST_F(UncertaintyLineTest, PiecesFollowTheUncertaintiesOfEachRowWhileDrawn)
{
  std::vector<Column> columns = {{"Latitude", UTILS::CU_RADIANS}, {"Longitude", UTILS::CU_RADIANS}};
  for (const Column& column : directionColumns(true))
    columns.push_back(column);
  const auto row = [](double horizontal, double vertical) {
    return std::map<std::string, kelData::TableValue>{{"Latitude", 0.5}, {"Longitude", 0.2}, {"Azimuth", 0.5},
      {"Elevation", 0.0}, {"Range", 10000.0}, {"Horizontal Uncertainty", horizontal},
      {"Vertical Uncertainty", vertical}};
  };
  const kelData::ObjectId id = addLine("Custom Line Absolute", "Custom Line", columns,
    {{100, row(0, 0)}, {200, row(0.05, 0)}, {300, row(0.05, 0.05)}, {400, row(0, 0.05)}});
  const std::string line = "Uncertainty Line";
  // Each time falls between two rows and uses the earlier one, so 250 draws the row at 200. The
  // last step goes back from 450 to 250 and must bring the wedge back.
  const std::pair<double, std::vector<std::string>> drawings[] = {
    {150, {line}},
    {250, {line, "Uncertainty Line Triangle", "Uncertainty Outline"}},
    {350, {line, "Cone"}},
    {450, {line}},
    {250, {line, "Uncertainty Line Triangle", "Uncertainty Outline"}},
  };
  for (const auto& drawing : drawings)
  {
    ASSERT_EQ(0, shape(id)->update(drawing.first)) << drawing.first;
    EXPECT_EQ(drawing.second, pieces(id)) << drawing.first;
  }
}

// The long-lived shape is compared with a new one that holds just the current row. The new shape
// has no earlier state, so a point left over from the previous row shows up as a difference.
TEST_F(UncertaintyLineTest, PickingPointsFollowTheLineWhenOneOfItsValuesChanges)
{
  std::vector<Column> columns = {{"Latitude", UTILS::CU_RADIANS}, {"Longitude", UTILS::CU_RADIANS}};
  for (const Column& column : directionColumns(false))
    columns.push_back(column);
  const auto row = [](double latitude, double azimuth, double range) {
    return std::map<std::string, kelData::TableValue>{{"Latitude", latitude}, {"Longitude", 0.2},
      {"Azimuth", azimuth}, {"Elevation", 0.0}, {"Range", range}};
  };
  // Each row changes one value of the row before it: the range, the azimuth, the origin.
  const std::map<double, std::map<std::string, kelData::TableValue>> rows = {{100, row(0.5, 0.5, 10000)},
    {200, row(0.5, 0.5, 20000)}, {300, row(0.5, 1.0, 20000)}, {400, row(0.6, 1.0, 20000)}};
  const kelData::ObjectId id = addLine("Custom Line Absolute", "Custom Line", columns, rows);
  for (const auto& drawn : rows)
  {
    // Rows are 100 apart, so 50 later the same row is still the current one.
    const double time = drawn.first + 50;
    ASSERT_EQ(0, shape(id)->update(time)) << time;
    std::vector<osg::Vec3d> points;
    node(id)->getPickingPoints(points);
    // The reference gets its row at time 0 and is updated at 1; its line does not depend on the
    // time, just on the row's values.
    const kelData::ObjectId alone = addLine("Custom Line Absolute", "Custom Line", columns, {{0, drawn.second}});
    ASSERT_EQ(0, shape(alone)->update(1)) << time;
    std::vector<osg::Vec3d> expected;
    node(alone)->getPickingPoints(expected);
    ASSERT_EQ(2u, expected.size());
    ASSERT_EQ(2u, points.size()) << time;
    for (size_t i = 0; i < points.size(); ++i)
      EXPECT_LT((expected[i] - points[i]).length(), 1e-6) << time << " point " << i;
    store_.removeEntity(alone);
  }
}

// A line without latitude and longitude columns takes its origin from the host, here 500 m up.
TEST_F(UncertaintyLineTest, RelativeLineStartsAtItsHostAndExpiresWithItsPersistence)
{
  const kelData::ObjectId host = addPlatform("Sensor");
  addPlatformUpdate(host, 0, kelCore::Vec3(0.4, 0.1, 500));
  const std::map<std::string, kelData::TableValue> row = {{"Azimuth", 0.5}, {"Elevation", 0.0}, {"Range", 10000.0}};
  const kelData::ObjectId id = addLine("Custom Line", "Custom Line", directionColumns(false), {{100, row}}, 10, host);
  // The row at 100 has a persistence of 10: at 109 its age is 9 and it is drawn, at 110 its age
  // equals the persistence and it is gone. The end of the interval is therefore excluded.
  EXPECT_EQ(0, shape(id)->update(109));
  EXPECT_EQ((std::vector<std::string>{"Uncertainty Line"}), pieces(id));
  kelCore::Coordinate at;
  ASSERT_TRUE(node(id)->getLocator()->getCoordinate(&at, kelCore::COORD_SYS_LLA));
  EXPECT_NEAR(0.4, at.position()[0], 1e-9);
  EXPECT_NEAR(500, at.position()[2], 1e-3);
  EXPECT_EQ(1, shape(id)->update(110));
  // Expiry takes the drawing away and also clears the node's active flag; both are checked because
  // they are separate results of the update.
  EXPECT_EQ(nullptr, drawing(id));
  EXPECT_FALSE(node(id)->customActive());

  // This row does not expire by 105, as the default persistence applies, so the missing host is
  // what makes the update return 1.
  const kelData::ObjectId hostless = addLine("Custom Line", "Custom Line", directionColumns(false), {{100, row}});
  EXPECT_EQ(1, shape(hostless)->update(105));
}

TEST_F(UncertaintyLineTest, PickingPointsFollowTheLineAfterItsHostMoves)
{
  const kelData::ObjectId host = addPlatform("Sensor");
  const kelCore::Vec3 before(0.4, 0.1, 0);
  // A step of 0.01 radians in latitude is over 60 km on the ground, so a start point kept from the
  // old position would miss the tolerance by far.
  const kelCore::Vec3 after(0.41, 0.1, 0);
  addPlatformUpdate(host, 100, before);
  addPlatformUpdate(host, 200, after);
  const std::map<std::string, kelData::TableValue> row = {{"Azimuth", 0.0}, {"Elevation", 0.0}, {"Range", 10000.0}};
  const kelData::ObjectId id = addLine("Custom Line", "Custom Line", directionColumns(false), {{100, row}}, -1, host);
  // Both times use the single row at 100. No table value changes between them, so the host's
  // movement alone has to refresh the points.
  for (const std::pair<double, kelCore::Vec3>& drawn : {std::make_pair(100.0, before), std::make_pair(200.0, after)})
  {
    ASSERT_EQ(0, shape(id)->update(drawn.first)) << drawn.first;
    std::vector<osg::Vec3d> points;
    node(id)->getPickingPoints(points);
    ASSERT_EQ(2u, points.size()) << drawn.first;
    EXPECT_NEAR(0, (ecefOf(drawn.second) - points[0]).length(), 1e-3) << drawn.first;
    EXPECT_NEAR(10000, (points[1] - points[0]).length(), 1) << drawn.first;
  }
}

TEST_F(UncertaintyLineTest, TargetLinePointsAtThePlatformOfItsNameAndOriginalId)
{
  const kelData::ObjectId host = addPlatform("Sensor");
  addPlatformUpdate(host, 0, kelCore::Vec3(0.4, 0.1, 0));
  // The two ships lie roughly 590 m and 1180 m east of the host, far enough apart for a 5 m
  // tolerance to tell which one the line reaches.
  const kelCore::Vec3 nearAt(0.4, 0.1001, 0);
  const kelCore::Vec3 farAt(0.4, 0.1002, 0);
  const kelData::ObjectId near = addPlatform("Ship", 11);
  addPlatformUpdate(near, 0, nearAt);
  const kelData::ObjectId far = addPlatform("Ship", 12);
  addPlatformUpdate(far, 0, farAt);
  struct Case { const char* name; bool withOriginalId; uint64_t originalId; kelData::ObjectId target; };
  // Two platforms share the name, so the name alone settles on `near`, the one added first and
  // also the closer. An original ID must match together with the name: 13 fits neither ship, and
  // no line is drawn. A target of 0 marks the cases without a match.
  const Case cases[] = {
    {"Ship", false, 0, near},
    {"Ship", true, 12, far},
    {"Ship", true, 11, near},
    {"Ship", true, 13, 0},
    {"Boat", false, 0, 0},
    {"", false, 0, 0},
  };
  for (const Case& c : cases)
  {
    std::vector<Column> columns = {{"Name", 0, kelData::VT_STRING}};
    std::map<std::string, kelData::TableValue> row = {{"Name", std::string(c.name)}};
    // The column is left out altogether when the case has no ID, so a table without it is tested
    // rather than one holding 0.
    if (c.withOriginalId)
    {
      columns.push_back({"Original ID", 0, kelData::VT_UINT64});
      row["Original ID"] = c.originalId;
    }
    const kelData::ObjectId id = addLine("Custom Line Target", "Custom Line Target", columns, {{0, row}}, -1, host);
    const std::string label = std::string(c.name) + " " + std::to_string(c.originalId);
    if (c.target == 0)
    {
      // With no target there is no line to measure, so the case ends after the update result.
      EXPECT_EQ(1, shape(id)->update(1)) << label;
      store_.removeEntity(id);
      continue;
    }
    ASSERT_EQ(0, shape(id)->update(1)) << label;
    std::vector<osg::Vec3d> points;
    node(id)->getPickingPoints(points);
    ASSERT_EQ(2u, points.size()) << label;
    const osg::Vec3d target = ecefOf(c.target == near ? nearAt : farAt);
    // The drawn piece runs along local y, so the length of that axis must equal the distance from
    // the origin to the target.
    EXPECT_NEAR((target - points[0]).length(), axisLength(drawing(id)->getMatrix(), 1), 1e-3) << label;
    EXPECT_LT((target - points[1]).length(), 5.0) << label;
    store_.removeEntity(id);
  }
}

}
