// The platform source over the host's real scenario data: columns of every coordinate system, cells in
// display units, typed text read back in the same, the derived columns, commits and refusals.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"
#include "core/geodesy/Units.h"
#include "core/time/Angle.h"
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "kelData/LinearInterpolator.h"
#include "kelData/MemoryDataStore.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataModel.h"
#include "plugins/scenarioeditor/pointeditor/PlatformDataSource.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"
#include "testing/NotifyCapture.h"
#include "testing/PluginDataHost.h"

namespace
{

using QtSep::DataSource;
using Column = QtSep::PlatformDataSource::Column;

constexpr double DEG = kelCore::DEG2RAD;

DOVeri::PIPlatformPoint pointAt(double time, double latDeg, double lonDeg, double yawDeg = 0.0)
{
  return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(latDeg * DEG, lonDeg * DEG, 100.0),
    DOVeri::PIPoint(yawDeg * DEG, 0.0, 0.0), DOVeri::PIPoint(0.0, 50.0, 0.0), DOVeri::PI_INVALID_POINT,
    DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
}

class PlatformDataSourceTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    editor.host.api.setSettings(&freshHome);
    units.setCoordinateSystem(kelCore::COORD_SYS_LLA);
    units.setGeodeticFormat(kelCore::FMT_DEGREES);
    units.setSpeedUnits(kelCore::Units::KNOTS);
    const DOVeri::PIPlatformHeader header("plane", 0, "aircraft");
    const DOVeri::PIPlatformPoint first = pointAt(10.0, 10.0, 20.0);
    plane = DOVeri::createPlatform(&header, &first);
    add({pointAt(20.0, 10.0, 20.0), pointAt(30.0, 10.1, 20.0, 270.0)});
  }

  void add(const std::vector<DOVeri::PIPlatformPoint>& points) { ASSERT_EQ(0, DOVeri::addDataPoints(plane, &points)); }

  std::vector<double> heldTimes() const
  {
    std::vector<DOVeri::PIPlatformPoint> points;
    DOVeri::getDataPoints(plane, -DBL_MAX, DBL_MAX, &points);
    std::vector<double> times;
    for (const auto& point : points)
      times.push_back(point.time);
    return times;
  }

  std::vector<QVariant> rowCells(int row) const
  {
    std::vector<QVariant> cells;
    for (int column = 0; column < source->columnCount(); ++column)
      cells.push_back(source->data(row, column, DataSource::RAW));
    return cells;
  }

  double raw(int row, int column) const { return source->data(row, column, DataSource::RAW).toDouble(); }

  /// The settings of a fresh home: Generate Orientation on.
  kelTest::DataSettings freshHome{true};
  ShellTest::EditorHost editor;
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter{&units};
  std::unique_ptr<QtSep::PlatformDataSource> source;
  uint64_t plane = 0;
};

TEST_F(PlatformDataSourceTest, HeadersFollowTheCoordinateSystemAndTheUnits)
{
  source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
  std::vector<std::string> headers;
  for (int column = 0; column < source->columnCount(); ++column)
    headers.push_back(source->columnName(column));
  EXPECT_EQ((std::vector<std::string>{"Time", "Lat (deg)", "Lon (deg)", "Alt (m)", "Calc. Head (deg)", "Yaw (deg)",
              "Pitch (deg)", "Roll (deg)", "Calc. Speed (kts)", "Speed (kts)", "Vel (E) (kts)", "Vel (N) (kts)",
              "Vel (U) (kts)"}),
    headers);
  EXPECT_EQ("", source->columnName(13));
  EXPECT_TRUE(source->isColumnEditable(Column::SPEED));

  // The headers of the position, orientation and velocity columns (1 to 3, 5 to 7 and 10 to 12).
  struct Case
  {
    kelCore::CoordinateSystem system;
    std::vector<std::string> named;
  };
  const std::vector<int> namedColumns{1, 2, 3, 5, 6, 7, 10, 11, 12};
  source->setUniqueId(plane, true);
  for (const Case& c : std::vector<Case>{
         {kelCore::COORD_SYS_NED, {"North (m)", "East (m)", "Down (m)", "Yaw (deg)", "Pitch (deg)", "Roll (deg)",
                                    "Vel (N) (kts)", "Vel (E) (kts)", "Vel (D) (kts)"}},
         {kelCore::COORD_SYS_NWU, {"North (m)", "West (m)", "Up (m)", "Yaw (deg)", "Pitch (deg)", "Roll (deg)",
                                    "Vel (N) (kts)", "Vel (W) (kts)", "Vel (U) (kts)"}},
         {kelCore::COORD_SYS_ENU, {"East (m)", "North (m)", "Up (m)", "Yaw (deg)", "Pitch (deg)", "Roll (deg)",
                                    "Vel (E) (kts)", "Vel (N) (kts)", "Vel (U) (kts)"}},
         {kelCore::COORD_SYS_ECEF, {"X ECEF (m)", "Y ECEF (m)", "Z ECEF (m)", "Psi (deg)", "Theta (deg)", "Phi (deg)",
                                     "Vel (X) (kts)", "Vel (Y) (kts)", "Vel (Z) (kts)"}},
         {kelCore::COORD_SYS_ECI, {"X ECI (m)", "Y ECI (m)", "Z ECI (m)", "Psi (deg)", "Theta (deg)", "Phi (deg)",
                                    "Vel (X) (kts)", "Vel (Y) (kts)", "Vel (Z) (kts)"}},
         {kelCore::COORD_SYS_XEAST, {"X East TP (m)", "Y North TP (m)", "Z Up TP (m)", "Yaw (deg)", "Pitch (deg)",
                                      "Roll (deg)", "Vel (E) (kts)", "Vel (N) (kts)", "Vel (U) (kts)"}},
         {kelCore::COORD_SYS_GTP, {"X GTP (m)", "Y GTP (m)", "Z GTP (m)", "Yaw (deg)", "Pitch (deg)", "Roll (deg)",
                                    "Vel (X) (kts)", "Vel (Y) (kts)", "Vel (Z) (kts)"}}})
  {
    units.setCoordinateSystem(c.system);
    source->applyUnitsChange();
    EXPECT_EQ(13, source->columnCount()) << c.system;
    EXPECT_EQ(3, source->rowCount()) << c.system;
    std::vector<std::string> named;
    for (int column : namedColumns)
      named.push_back(source->columnName(column));
    EXPECT_EQ(c.named, named) << c.system;
    EXPECT_FALSE(source->isColumnEditable(Column::SPEED)) << c.system;
    EXPECT_FALSE(source->isColumnEditable(Column::CALC_HEADING)) << c.system;
  }
  units.setCoordinateSystem(kelCore::CoordinateSystem(0));
  source->applyUnitsChange();
  EXPECT_EQ(0, source->columnCount());
}

TEST_F(PlatformDataSourceTest, CellsShowStoredValuesConvertedAndTheDerivedColumns)
{
  source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
  add({pointAt(-5.0, 10.0, 20.0, 0.0)});
  source->setUniqueId(plane, true);
  ASSERT_EQ(4, source->rowCount());
  EXPECT_EQ(-5.0, source->time(0));
  EXPECT_EQ(QVariant(QString("Static")), source->data(0, Column::TIME, DataSource::DISPLAY));
  // Row 0 has no row before it; the row at 20 stands where the row at 10 stood.
  EXPECT_EQ(0.0, raw(0, Column::CALC_SPEED));
  EXPECT_EQ(0.0, raw(2, Column::CALC_SPEED));
  EXPECT_GT(raw(3, Column::CALC_SPEED), 1000.0);
  EXPECT_NEAR(0.0, raw(3, Column::CALC_HEADING), 1e-6);
  EXPECT_NEAR(10.0 * DEG, raw(1, Column::POSITION_1), 1e-12);
  EXPECT_NEAR(50.0, raw(1, Column::SPEED), 1e-6);
  EXPECT_EQ(QString::fromStdString(formatter.formatSpeed(50.0)), source->data(1, Column::VELOCITY_2, DataSource::DISPLAY));
  EXPECT_EQ(QString::fromStdString(formatter.formatAngle(-90.0 * DEG, kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_NONE)),
    source->data(3, Column::ORIENTATION_1, DataSource::DISPLAY));
  EXPECT_FALSE(source->data(-1, 0, DataSource::RAW).isValid());
  EXPECT_FALSE(source->data(0, 13, DataSource::RAW).isValid());

  // A copy keeps its source row's time: both derived cells of the copy are 0.
  source->copyRow(3, source->getCopyDestination(3));
  EXPECT_EQ(0.0, raw(4, Column::CALC_SPEED));
  EXPECT_EQ(0.0, raw(4, Column::CALC_HEADING));
  EXPECT_TRUE(source->isAddedRow(4));
  for (int column = 0; column < source->columnCount(); ++column)
    EXPECT_FALSE(source->isDirty(4, column)) << column;
}

TEST_F(PlatformDataSourceTest, LatitudeAndLongitudeHeadersNameTheGeodeticFormat)
{
  source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
  const std::vector<std::string> abbreviations{"deg", "dmd", "dms", "rad", "bam", "mil", "mrad", "n/a"};
  for (int format = 0; format < static_cast<int>(abbreviations.size()); ++format)
  {
    units.setGeodeticFormat(static_cast<kelCore::GeodeticFormat>(format));
    EXPECT_EQ("Lat (" + abbreviations[format] + ")", source->columnName(Column::POSITION_1)) << format;
    EXPECT_EQ("Lon (" + abbreviations[format] + ")", source->columnName(Column::POSITION_2)) << format;
  }
}

TEST_F(PlatformDataSourceTest, PitchIsShownWithinAQuarterTurnAndYawAndRollWithinAHalfTurn)
{
  source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
  struct Case
  {
    int column;
    double storedDeg;
    double shownDeg;
  };
  // The angles are set as raw values: stored as given, as a host's own round trip would not keep them.
  for (const Case& c : std::vector<Case>{{Column::ORIENTATION_1, 270.0, -90.0}, {Column::ORIENTATION_2, 100.0, 90.0},
         {Column::ORIENTATION_2, 300.0, -60.0}, {Column::ORIENTATION_3, 270.0, -90.0}})
  {
    source->setUniqueId(plane, true);
    ASSERT_EQ(0, source->setData(0, c.column, QVariant(c.storedDeg * DEG)));
    EXPECT_EQ(formatter.formatAngle(c.shownDeg * DEG, kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_NONE),
      source->data(0, c.column, DataSource::DISPLAY).toString().toStdString())
      << c.column << " " << c.storedDeg;
  }
}

TEST_F(PlatformDataSourceTest, TimesBeforeTheInertialReferenceTimeAreShownAtThatTime)
{
  {
    kelData::DataStore::Transaction txn;
    editor.host.store.mutable_scenarioProperties(&txn)->mutable_coordinateframe()->set_ecireferencetime(25.0);
    txn.commit();
  }
  units.setCoordinateSystem(kelCore::COORD_SYS_ECI);
  add({pointAt(40.0, 10.0, 20.0)});
  source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
  source->setUniqueId(plane, true);
  ASSERT_EQ(4, source->rowCount());
  // Rows at 10, 20 and 40 s stand at one place; the earth turns under the inertial axes after 25 s only.
  EXPECT_EQ(raw(0, Column::POSITION_1), raw(1, Column::POSITION_1));
  EXPECT_EQ(raw(0, Column::POSITION_2), raw(1, Column::POSITION_2));
  EXPECT_GT(std::fabs(raw(3, Column::POSITION_2) - raw(0, Column::POSITION_2)), 1000.0);
}

TEST_F(PlatformDataSourceTest, TypedTextIsReadInTheShownUnits)
{
  source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
  struct Case
  {
    int column;
    std::string text;
    int result;
    int checked;      // the column whose raw value is checked
    double expected;  // its raw value afterwards
  };
  const std::vector<Case> cases{
    {Column::POSITION_1, "45 30 0 S", 0, Column::POSITION_1, -45.5 * DEG},
    {Column::POSITION_1, "91", 1, Column::POSITION_1, 10.0 * DEG},
    {Column::POSITION_1, "north", 1, Column::POSITION_1, 10.0 * DEG},
    {Column::POSITION_2, "180", 0, Column::POSITION_2, M_PI},
    {Column::POSITION_2, "180.5", 1, Column::POSITION_2, 20.0 * DEG},
    {Column::POSITION_3, "+250", 0, Column::POSITION_3, 250.0},
    {Column::POSITION_3, " 250", 1, Column::POSITION_3, 100.0},
    {Column::ORIENTATION_1, "90", 0, Column::ORIENTATION_1, M_PI / 2.0},
    {Column::VELOCITY_2, "10", 0, Column::VELOCITY_2, 10.0 * 0.51444444},
    {Column::VELOCITY_2, "nan", 1, Column::VELOCITY_2, 50.0},
    {Column::SPEED, "-5", 1, Column::VELOCITY_2, 50.0},
    {Column::SPEED, "0", 0, Column::VELOCITY_2, 0.0},
    {Column::CALC_HEADING, "10", 1, Column::CALC_HEADING, 0.0},
    {Column::CALC_SPEED, "10", 1, Column::CALC_SPEED, 0.0},
    {Column::TIME, "Static", 0, Column::TIME, -1.0},
    {Column::TIME, "-1", 0, Column::TIME, -1.0},
    {Column::TIME, "later", 1, Column::TIME, 10.0},
  };
  for (const Case& c : cases)
  {
    source->setUniqueId(plane, true);
    const std::vector<QVariant> before = rowCells(0);
    EXPECT_EQ(c.result, source->setData(0, c.column, QString::fromStdString(c.text))) << c.column << c.text;
    EXPECT_NEAR(c.expected, raw(0, c.checked), 1e-6) << c.column << c.text;
    EXPECT_EQ(c.result == 0, source->isDirty()) << c.column << c.text;
    if (c.result != 0)
    {
      EXPECT_EQ(before, rowCells(0)) << c.column << c.text;
    }
  }
  // Raw numbers are stored values; the derived and speed columns ignore them.
  source->setUniqueId(plane, true);
  for (int column : {Column::CALC_HEADING, Column::CALC_SPEED, Column::SPEED})
    EXPECT_EQ(0, source->setData(0, column, QVariant(5.0))) << column;
  EXPECT_FALSE(source->isDirty());
  EXPECT_EQ(0, source->setData(0, Column::POSITION_1, QVariant(0.25)));
  EXPECT_EQ(0.25, raw(0, Column::POSITION_1));
  EXPECT_EQ(1, source->setData(0, Column::POSITION_1, QVariant(5)));
  EXPECT_EQ(0, source->revert(0, Column::POSITION_1));
  EXPECT_FALSE(source->isDirty());

  // In ECEF one typed number moves latitude, longitude and altitude together.
  units.setCoordinateSystem(kelCore::COORD_SYS_ECEF);
  source->applyUnitsChange();
  const double x = raw(0, Column::POSITION_1);
  EXPECT_EQ(0, source->setData(0, Column::POSITION_1, QString::number(x + 100000.0, 'f', 3)));
  EXPECT_NEAR(x + 100000.0, raw(0, Column::POSITION_1), 1e-3);
  EXPECT_TRUE(source->isDirty(0, Column::POSITION_2));
}

TEST_F(PlatformDataSourceTest, TheCommitReplacesThePointsAndKeepsThePlatformsOtherData)
{
  const DOVeri::PICategoryDataPoint kind(5.0, "Kind", "kept");
  ASSERT_EQ(0, DOVeri::addCategoryData(plane, &kind));
  add({pointAt(-5.0, 10.0, 20.0)});
  source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
  source->setUniqueId(plane, true);
  ASSERT_EQ(4, source->rowCount());
  source->deleteRows({2, 2});
  EXPECT_EQ(0, source->setData(2, Column::TIME, QString("25")));
  ASSERT_TRUE(source->isValid());
  source->commitChanges(true);

  EXPECT_EQ((std::vector<double>{-5.0, 10.0, 25.0}), heldTimes());
  std::vector<DOVeri::PICategoryDataPoint> categories;
  DOVeri::retrieveAllCategoryData(plane, &categories);
  EXPECT_EQ(1u, categories.size());
  EXPECT_FALSE(source->isDirty());
  EXPECT_EQ(3, source->rowCount());
}

TEST_F(PlatformDataSourceTest, ARefusedPointPutsTheLoadedPointsBackAndKeepsTheEdits)
{
  source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
  source->setUniqueId(plane, true);
  source->deleteRows({0});
  // The host refuses a point holding its undefined value.
  EXPECT_EQ(0, source->setData(0, Column::POSITION_1, QVariant(DOVeri::PI_INVALID_DOUBLE)));
  kelTest::NotifyCapture capture;
  source->commitChanges(true);
  EXPECT_EQ((std::vector<double>{10.0, 20.0, 30.0}), heldTimes());
  EXPECT_TRUE(source->isDirty());
  EXPECT_EQ(2, source->rowCount());
  bool named = false;
  for (const auto& message : capture.messages())
    named = named || (message.severity == kelNotify::NOTIFY_WARN && message.text.find("plane") != std::string::npos);
  EXPECT_TRUE(named);
}

TEST_F(PlatformDataSourceTest, StaticPlatformsAndEmptyTables)
{
  const DOVeri::PIPlatformHeader header("mast", 0, "tower");
  const DOVeri::PIPlatformPoint fixed = pointAt(-1.0, 1.0, 2.0);
  const uint64_t mast = DOVeri::createPlatform(&header, &fixed);
  source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
  source->setUniqueId(mast, true);
  ASSERT_EQ(1, source->rowCount());
  EXPECT_EQ(QVariant(QString("Static")), source->data(0, Column::TIME, DataSource::DISPLAY));
  EXPECT_TRUE(source->isValid());
  EXPECT_FALSE(source->canDeleteRow());
  EXPECT_EQ(0, source->setData(0, Column::TIME, QString("12")));
  EXPECT_FALSE(source->isValid());
  source->copyRow(0, 1);
  EXPECT_TRUE(source->isValid());
  EXPECT_EQ(0, source->setData(1, Column::TIME, QString("static")));
  EXPECT_FALSE(source->isValid());

  // A first row stands at the scenario's origin, raised to the ground when the origin lies below it.
  DOVeri::setOriginLLA(0.2, 0.3, -50.0);
  source->setUniqueId(0, true);
  EXPECT_EQ(0, source->rowCount());
  source->copyRow(0, 0);
  ASSERT_EQ(1, source->rowCount());
  EXPECT_TRUE(source->isAddedRow(0));
  EXPECT_EQ(DOVeri::clockGetBegin(), source->time(0));
  EXPECT_NEAR(0.2, raw(0, Column::POSITION_1), 1e-12);
  EXPECT_NEAR(0.3, raw(0, Column::POSITION_2), 1e-12);
  EXPECT_EQ(0.0, raw(0, Column::POSITION_3));
  EXPECT_EQ(0.0, raw(0, Column::SPEED));

  // Written to a platform without points, the row's velocity and orientation are given as made.
  const DOVeri::PIPlatformHeader emptiedHeader("emptied", 0, "boat");
  const DOVeri::PIPlatformPoint emptiedFirst = pointAt(10.0, 10.0, 20.0);
  const uint64_t emptied = DOVeri::createPlatform(&emptiedHeader, &emptiedFirst);
  DOVeri::flushEntityData(emptied, DOVeri::FLUSH_TSPI);
  source->setUniqueId(emptied, true);
  source->copyRow(0, 0);
  source->commitChanges(true);
  ASSERT_EQ(1, source->rowCount());
  EXPECT_EQ(std::vector<double>(), ShellTest::workedOutTimes(emptied, false));
  EXPECT_EQ(std::vector<double>(), ShellTest::workedOutTimes(emptied, true));
}

}

namespace
{

/// A position of the test's tracks: the time and the latitude at longitude 5 degrees, on the ellipsoid.
struct TrackPoint
{
  double time;
  double latDeg;
};

DOVeri::PIPlatformPoint positionOnly(const TrackPoint& p)
{
  return DOVeri::PIPlatformPoint(p.time, DOVeri::PIPoint(p.latDeg * DEG, 5.0 * DEG, 0.0), DOVeri::PI_INVALID_POINT,
    DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
}

kelCore::Vec3 ecefOf(const TrackPoint& p)
{
  kelCore::Vec3 ecef;
  kelCore::CoordinateConverter::convertGeodeticPosToEcef(kelCore::Vec3(p.latDeg * DEG, 5.0 * DEG, 0.0), ecef);
  return ecef;
}

double norm(const kelCore::Vec3& v)
{
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

/// The speeds the host works out for a track along the meridian at 5 E at height 0, that of the surface path of the
/// leg arriving at each point at its end and, at the first point, that of the first leg at its start: along the
/// meridian its speed is M dlat / dt, with M the meridian's radius of curvature at the point.
std::vector<double> speedsOf(const std::vector<TrackPoint>& track)
{
  const auto meridianRadius = [](double latDeg) {
    const double sine = std::sin(latDeg * DEG);
    return kelCore::WGS_A * kelCore::WGS_ONE_MINUS_E2 / std::pow(1.0 - kelCore::WGS_E2 * sine * sine, 1.5);
  };
  const auto rate = [&track](size_t to) {
    return std::fabs(track[to].latDeg - track[to - 1].latDeg) * DEG / (track[to].time - track[to - 1].time);
  };
  std::vector<double> speeds{meridianRadius(track[0].latDeg) * rate(1)};
  for (size_t i = 1; i < track.size(); ++i)
    speeds.push_back(meridianRadius(track[i].latDeg) * rate(i));
  return speeds;
}

/// The held speeds of the platform, from its earth-fixed velocities.
std::vector<double> heldSpeeds(uint64_t id)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  DOVeri::getDataPoints(id, -DBL_MAX, DBL_MAX, &points, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF));
  std::vector<double> speeds;
  for (const DOVeri::PIPlatformPoint& point : points)
    speeds.push_back(norm(kelCore::Vec3(point.velocity.x, point.velocity.y, point.velocity.z)));
  return speeds;
}

}

TEST_F(PlatformDataSourceTest, AnEditedTrackOfPositionsOnlyWorksOutTheVelocitiesThatDependOnTheEditedPoint)
{
  const std::vector<TrackPoint> loaded{{0.0, 43.0}, {60.0, 43.05}, {120.0, 43.1}, {180.0, 43.15}};
  kelData::LinearInterpolator interpolator;
  editor.host.store.setInterpolator(&interpolator);
  struct Case
  {
    const char* edit;
    void (*apply)(QtSep::PlatformDataSource& source);
    std::vector<TrackPoint> expected;
  } cases[] = {
    {"the second point moved north", [](QtSep::PlatformDataSource& source) {
       EXPECT_EQ(0, source.setData(1, Column::POSITION_1, QVariant(43.2 * DEG)));
     }, {{0.0, 43.0}, {60.0, 43.2}, {120.0, 43.1}, {180.0, 43.15}}},
    {"a point inserted after the second", [](QtSep::PlatformDataSource& source) {
       source.copyRow(1, source.getCopyDestination(1));
       EXPECT_EQ(0, source.setData(2, Column::TIME, QVariant(90.0)));
       EXPECT_EQ(0, source.setData(2, Column::POSITION_1, QVariant(43.3 * DEG)));
     }, {{0.0, 43.0}, {60.0, 43.05}, {90.0, 43.3}, {120.0, 43.1}, {180.0, 43.15}}},
    {"the second point removed", [](QtSep::PlatformDataSource& source) { source.deleteRows({1}); },
     {{0.0, 43.0}, {120.0, 43.1}, {180.0, 43.15}}},
    {"the first point removed", [](QtSep::PlatformDataSource& source) { source.deleteRows({0}); },
     {{60.0, 43.05}, {120.0, 43.1}, {180.0, 43.15}}},
  };
  for (const Case& c : cases)
  {
    const DOVeri::PIPlatformHeader header(c.edit, 0, "boat");
    const DOVeri::PIPlatformPoint first = positionOnly(loaded.front());
    const uint64_t boat = DOVeri::createPlatform(&header, &first);
    std::vector<DOVeri::PIPlatformPoint> rest;
    for (size_t i = 1; i < loaded.size(); ++i)
      rest.push_back(positionOnly(loaded[i]));
    ASSERT_EQ(0, DOVeri::addDataPoints(boat, &rest)) << c.edit;
    source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
    source->setUniqueId(boat, true);
    c.apply(*source);
    source->commitChanges(true);

    const std::vector<double> expected = speedsOf(c.expected);
    const std::vector<double> held = heldSpeeds(boat);
    ASSERT_EQ(expected.size(), held.size()) << c.edit;
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_NEAR(expected[i], held[i], 1e-5 * expected[i]) << c.edit << ", point " << i;
    // The velocities worked out again are worked out again at the next edit too.
    std::vector<double> calculated;
    DOVeri::getCalculatedVelocityTimes(boat, -DBL_MAX, DBL_MAX, &calculated);
    EXPECT_EQ(c.expected.size(), calculated.size()) << c.edit;
    // Midway between two points the boat moves with the leg's own velocity, the way the edit sent it, not with a
    // blend of the leg before.
    DOVeri::setPlatformInterpolate(boat, true);
    for (size_t i = 0; i + 1 < c.expected.size(); ++i)
    {
      const double span = c.expected[i + 1].time - c.expected[i].time;
      const kelCore::Vec3 leg = (ecefOf(c.expected[i + 1]) - ecefOf(c.expected[i])) / span;
      DOVeri::PIPlatformPoint midway;
      ASSERT_EQ(0, DOVeri::getDataPoint(boat, c.expected[i].time + span / 2.0, &midway, DOVeri::PI_RETRIEVE_INTERPOLATE,
                                        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF))) << c.edit;
      const kelCore::Vec3 velocity(midway.velocity.x, midway.velocity.y, midway.velocity.z);
      EXPECT_NEAR(0.0, norm(velocity - leg), 1e-4 * norm(leg)) << c.edit << ", leg " << i;
    }
  }
}

TEST_F(PlatformDataSourceTest, AVelocityTheFileGaveOrTheUserTypedIsWrittenAsItStands)
{
  // The plane's points came with the velocity (0, 50, 0) east, north and up.
  source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
  source->setUniqueId(plane, true);
  EXPECT_EQ(0, source->setData(1, Column::POSITION_1, QVariant(10.05 * DEG)));
  source->commitChanges(true);
  for (int row = 0; row < 3; ++row)
    EXPECT_NEAR(50.0, raw(row, Column::VELOCITY_2), 1e-5) << row;

  // The boat's came with none: the velocity typed at its last point stays when its point before moves.
  const std::vector<TrackPoint> track{{0.0, 43.0}, {60.0, 43.05}, {120.0, 43.1}};
  const DOVeri::PIPlatformHeader header("boat", 0, "boat");
  const DOVeri::PIPlatformPoint first = positionOnly(track[0]);
  const uint64_t boat = DOVeri::createPlatform(&header, &first);
  const std::vector<DOVeri::PIPlatformPoint> rest{positionOnly(track[1]), positionOnly(track[2])};
  ASSERT_EQ(0, DOVeri::addDataPoints(boat, &rest));
  source->setUniqueId(boat, true);
  EXPECT_EQ(0, source->setData(2, Column::VELOCITY_1, QVariant(7.0)));
  EXPECT_EQ(0, source->setData(1, Column::POSITION_1, QVariant(43.2 * DEG)));
  source->commitChanges(true);
  EXPECT_NEAR(7.0, raw(2, Column::VELOCITY_1), 1e-5);
  std::vector<double> calculated;
  DOVeri::getCalculatedVelocityTimes(boat, -DBL_MAX, DBL_MAX, &calculated);
  EXPECT_EQ((std::vector<double>{0.0, 60.0}), calculated);

  // Of two points at one time, one given a velocity and a heading and one given neither, in either order, each keeps
  // its own when another point moves: the given values stay, the others are worked out again.
  for (const bool givenFirst : {true, false})
  {
    const std::string name = givenFirst ? "the given point first" : "the given point last";
    DOVeri::PIPlatformPoint given = positionOnly(track[1]);
    given.velocity = DOVeri::PIPoint(0.0, 7.0, 0.0);
    given.orientation = DOVeri::PIPoint(30.0 * DEG, 0.0, 0.0);
    const uint64_t pair = DOVeri::createPlatform(&header, &first);
    const std::vector<DOVeri::PIPlatformPoint> points{givenFirst ? given : positionOnly(track[1]),
      givenFirst ? positionOnly(track[1]) : given, positionOnly(track[2])};
    ASSERT_EQ(0, DOVeri::addDataPoints(pair, &points));
    source->setUniqueId(pair, true);
    EXPECT_EQ(0, source->setData(3, Column::POSITION_1, QVariant(43.2 * DEG)));
    source->commitChanges(true);
    const int givenRow = givenFirst ? 1 : 2;
    EXPECT_NEAR(7.0, raw(givenRow, Column::VELOCITY_2), 1e-5) << name;
    EXPECT_NEAR(30.0, raw(givenRow, Column::ORIENTATION_1) / DEG, 1e-5) << name;
    std::vector<std::pair<double, int>> marks;
    DOVeri::getWorkedOutMarks(pair, 60.0, 60.0, &marks);
    const int both = DOVeri::WORKED_OUT_VELOCITY | DOVeri::WORKED_OUT_ORIENTATION;
    EXPECT_EQ((std::vector<std::pair<double, int>>{{60.0, givenFirst ? 0 : both}, {60.0, givenFirst ? both : 0}}), marks)
      << name;
  }
}

namespace
{

using ShellTest::Fix;

/// The text of a latitude in degrees, as the user types it.
QVariant typed(double degrees)
{
  return QVariant(QString::number(degrees, 'f', 10));
}

}

// With Generate Orientation on, as in a fresh home, a track of positions only has every heading worked out by the
// host; an edit leaves them to the host to work out again from the edited positions, and marked so, as it does the
// velocities, but a heading or pitch the user typed stands, and the leg into it turns from the leg's own heading. A
// track that begins at rest heads from its first point on as it first moves, and a track of given speeds without
// courses heads along them.
TEST_F(PlatformDataSourceTest, AnEditedTrackOfPositionsOnlyHeadsAlongItsLegsAsTheyAreNow)
{
  kelData::LinearInterpolator interpolator;
  editor.host.store.setInterpolator(&interpolator);
  const double boatLon = 5.0;
  const std::vector<Fix> boat{{0.0, 43.0, boatLon}, {60.0, 43.05, boatLon}, {120.0, 43.1, boatLon},
    {180.0, 43.15, boatLon}};
  const std::vector<Fix> truck = ShellTest::drive(46.5, 7.0, {{10.0, 90.0, 6}, {0.0, 0.0, 12}, {10.0, 270.0, 6}});
  const std::vector<Fix> coast = ShellTest::drive(43.5, 4.0, {{12.0, 90.0, 70}});
  const std::vector<Fix> car = ShellTest::drive(10.0, -20.0, {{15.0, 90.0, 6}, {15.0, 0.0, 6}});
  const std::vector<Fix> watch = ShellTest::drive(47.0, 8.0, {{0.0, 0.0, 3}, {2.5, 90.0, 6}});
  const DOVeri::PIPoint east(12.0, 0.0, 0.0);
  using Edit = void (*)(QtSep::PlatformDataSource& source, std::vector<Fix>& fixes);
  const struct
  {
    const char* name;
    std::vector<Fix> fixes;
    Edit edit;
    /// The rows whose angle the edit typed: each row's column and its angle in degrees.
    std::vector<std::tuple<int, int, double>> typedAngles;
    /// The velocity, east, north and up, the track gives at every point; none where it gives positions only.
    DOVeri::PIPoint velocity = DOVeri::PI_INVALID_POINT;
    /// Times midway along legs into or out of a point whose heading was typed, and the heading drawn there.
    std::vector<std::pair<double, double>> typedLegs = {};
  } cases[] = {
    {"a truck's point of 00:03:20 typed 46.51 N", truck, [](QtSep::PlatformDataSource& source, std::vector<Fix>& fixes) {
       EXPECT_EQ(0, source.setData(20, Column::POSITION_1, typed(46.51)));
       fixes[20].lat = 46.51;
     }, {}},
    {"a boat's second point moved to 43.2", boat, [](QtSep::PlatformDataSource& source, std::vector<Fix>& fixes) {
       EXPECT_EQ(0, source.setData(1, Column::POSITION_1, QVariant(43.2 * DEG)));
       fixes[1].lat = 43.2;
     }, {}},
    {"a coast drive's point of 00:10:00 moved 0.001 degrees north", coast,
     [](QtSep::PlatformDataSource& source, std::vector<Fix>& fixes) {
       EXPECT_EQ(0, source.setData(60, Column::POSITION_1, typed(fixes[60].lat + 0.001)));
       fixes[60].lat += 0.001;
     }, {}},
    {"a coast drive's point added with Add after 00:10:00", coast,
     [](QtSep::PlatformDataSource& source, std::vector<Fix>& fixes) {
       source.copyRow(60, source.getCopyDestination(60));
       EXPECT_EQ(0, source.setData(61, Column::TIME, QVariant(605.0)));
       EXPECT_EQ(0, source.setData(61, Column::POSITION_1, typed(fixes[60].lat + 0.001)));
       fixes.insert(fixes.begin() + 61, Fix{605.0, fixes[60].lat + 0.001, fixes[60].lon});
     }, {}},
    {"a car turning east to north, its first point moved south", car,
     [](QtSep::PlatformDataSource& source, std::vector<Fix>& fixes) {
       EXPECT_EQ(0, source.setData(0, Column::POSITION_1, typed(fixes[0].lat - 0.0002)));
       fixes[0].lat -= 0.0002;
     }, {}},
    {"a boat's second point moved, a yaw and a pitch typed", boat,
     [](QtSep::PlatformDataSource& source, std::vector<Fix>& fixes) {
       EXPECT_EQ(0, source.setData(1, Column::POSITION_1, QVariant(43.2 * DEG)));
       fixes[1].lat = 43.2;
       EXPECT_EQ(0, source.setData(2, Column::ORIENTATION_1, QVariant("30")));
       EXPECT_EQ(0, source.setData(3, Column::ORIENTATION_2, QVariant("5")));
     }, {{2, Column::ORIENTATION_1, 30.0}, {3, Column::ORIENTATION_2, 5.0}}},
    {"a car's heading typed 10.0 where it turns north", car, [](QtSep::PlatformDataSource& source, std::vector<Fix>&) {
       EXPECT_EQ(0, source.setData(7, Column::ORIENTATION_1, QVariant("10.0")));
     }, {{7, Column::ORIENTATION_1, 10.0}}, DOVeri::PI_INVALID_POINT, {{65.0, 5.0}, {75.0, 0.0}}},
    {"a watch started before the ride, its first fix on the move moved north", watch,
     [](QtSep::PlatformDataSource& source, std::vector<Fix>& fixes) {
       EXPECT_EQ(0, source.setData(4, Column::POSITION_1, typed(fixes[4].lat + 0.0001)));
       fixes[4].lat += 0.0001;
     }, {}},
    {"the truck's stop given a point more", truck, [](QtSep::PlatformDataSource& source, std::vector<Fix>& fixes) {
       source.copyRow(10, source.getCopyDestination(10));
       EXPECT_EQ(0, source.setData(11, Column::TIME, QVariant(105.0)));
       fixes.insert(fixes.begin() + 11, Fix{105.0, fixes[10].lat, fixes[10].lon});
     }, {}},
    {"a coast drive of given speeds without courses, its point of 00:10:00 moved 0.001 degrees north", coast,
     [](QtSep::PlatformDataSource& source, std::vector<Fix>& fixes) {
       EXPECT_EQ(0, source.setData(60, Column::POSITION_1, typed(fixes[60].lat + 0.001)));
       fixes[60].lat += 0.001;
     }, {}, east},
  };
  for (const auto& c : cases)
  {
    const uint64_t id = ShellTest::trackOf(c.name, c.fixes, c.velocity);
    source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
    source->setUniqueId(id, true);
    std::vector<Fix> fixes = c.fixes;
    c.edit(*source, fixes);
    source->commitChanges(true);
    ASSERT_EQ(static_cast<int>(fixes.size()), source->rowCount()) << c.name;

    std::vector<double> givenTimes;
    for (const auto& [row, column, degrees] : c.typedAngles)
    {
      EXPECT_NEAR(degrees, raw(row, column) / DEG, 1e-5) << c.name << ", row " << row;
      givenTimes.push_back(fixes[row].time);
    }
    // Every other orientation is marked worked out, so that the next edit works it out again too, and every velocity.
    std::vector<double> expected;
    for (const double time : ShellTest::timesOf(fixes))
      if (std::find(givenTimes.begin(), givenTimes.end(), time) == givenTimes.end())
        expected.push_back(time);
    EXPECT_EQ(expected, ShellTest::workedOutTimes(id, true)) << c.name;
    const bool positionsOnly = !DOVeri::isDefined(c.velocity);
    EXPECT_EQ(positionsOnly ? ShellTest::timesOf(fixes) : std::vector<double>(), ShellTest::workedOutTimes(id, false))
      << c.name;
    // Along each leg, edited or not, the platform heads along the leg and moves at its speed; beside given
    // velocities each point heads along its own.
    ShellTest::expectAlongLegs(id, fixes, ShellTest::Along::HEADING, c.name, givenTimes);
    ShellTest::expectAlongLegs(id, fixes, ShellTest::Along::SPEED, c.name);
    if (!positionsOnly)
      ShellTest::expectHeadingsAlongVelocities(id, c.name);
    for (const auto& [time, heading] : c.typedLegs)
    {
      DOVeri::PIPlatformPoint midway;
      ASSERT_EQ(0, DOVeri::getDataPoint(id, time, &midway, DOVeri::PI_RETRIEVE_INTERPOLATE,
                     DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA))) << c.name;
      EXPECT_NEAR(0.0, std::remainder(heading - midway.orientation.x / DEG, 360.0), 0.05) << c.name << " at " << time;
    }
    DOVeri::removeEntity(id);
  }
  editor.host.store.setInterpolator(nullptr);
}

namespace
{

/// The angles, yaw, pitch and roll in degrees, at which the host draws the platform at the time.
DOVeri::PIPoint drawnAngles(uint64_t id, double time)
{
  DOVeri::PIPlatformPoint drawn;
  EXPECT_EQ(0, DOVeri::getDataPoint(id, time, &drawn, DOVeri::PI_RETRIEVE_INTERPOLATE,
                 DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA))) << time;
  return DOVeri::PIPoint(drawn.orientation.x / DEG, drawn.orientation.y / DEG, drawn.orientation.z / DEG);
}

bool holds(const std::vector<double>& times, double time)
{
  return std::find(times.begin(), times.end(), time) != times.end();
}

/// How the points of a drive that climbs at 2.9 degrees give their velocity and orientation.
enum class Climb
{
  POSITIONS_ONLY,
  LEVEL_VELOCITIES,
  GIVEN_ANGLES
};

/// A car driving on 60 degrees at 15 m/s up a slope of 2.9 degrees, a fix every 10 s from 0 to 50 s, drawn between
/// its fixes. Its velocities, where given, are level, as a reader of speed and course gives them; its given angles
/// are (60, 1, 0).
uint64_t climbingCar(Climb given)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  double lat = 45.0;
  double lon = 7.0;
  for (int step = 0; step < 6; ++step)
  {
    const DOVeri::PIPoint velocity = given == Climb::LEVEL_VELOCITIES
      ? DOVeri::PIPoint(15.0 * std::sin(60.0 * DEG), 15.0 * std::cos(60.0 * DEG), 0.0)
      : DOVeri::PI_INVALID_POINT;
    const DOVeri::PIPoint angles =
      given == Climb::GIVEN_ANGLES ? DOVeri::PIPoint(60.0 * DEG, 1.0 * DEG, 0.0) : DOVeri::PI_INVALID_POINT;
    points.emplace_back(step * 10.0, DOVeri::PIPoint(lat * DEG, lon * DEG, 500.0 + step * 150.0 * std::tan(2.9 * DEG)),
      angles, velocity, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
    GeographicLib::Geodesic::WGS84().Direct(lat, lon, 60.0, 150.0, lat, lon);
  }
  const DOVeri::PIPlatformHeader header("car", 0, "car");
  const uint64_t id = DOVeri::createPlatform(&header, &points.front());
  points.erase(points.begin());
  EXPECT_EQ(0, DOVeri::addDataPoints(id, &points));
  DOVeri::setPlatformInterpolate(id, true);
  return id;
}

}

// An angle typed at a fix changes what the scene draws about that fix by that angle alone: the others of an
// orientation the host worked out are given as the scene drew them along the legs, where a fix of a level velocity
// holds a pitch of 0 while the car is drawn climbing; the others of angles the file gave stay as given.
TEST_F(PlatformDataSourceTest, AnAngleTypedAtAFixChangesOnlyThatAngleOfWhatIsDrawnAboutIt)
{
  ShellTest::FreshHome home(editor);
  const struct
  {
    const char* name;
    Climb given;
    int column;
    double degrees;
    /// The angles at the fix after the commit, yaw, pitch and roll in degrees.
    DOVeri::PIPoint atTheFix;
  } cases[] = {
    {"a yaw typed at a fix of a level velocity", Climb::LEVEL_VELOCITIES, Column::ORIENTATION_1, 70.0, {70.0, 2.9, 0.0}},
    {"a roll typed at a fix of a level velocity", Climb::LEVEL_VELOCITIES, Column::ORIENTATION_3, 4.0, {60.0, 2.9, 4.0}},
    {"the pitch shown, 0, typed at a fix of a level velocity", Climb::LEVEL_VELOCITIES, Column::ORIENTATION_2, 0.0,
     {60.0, 0.0, 0.0}},
    {"a yaw typed at a fix of positions only", Climb::POSITIONS_ONLY, Column::ORIENTATION_1, 70.0, {70.0, 2.9, 0.0}},
    {"a yaw typed at a fix of given angles", Climb::GIVEN_ANGLES, Column::ORIENTATION_1, 70.0, {70.0, 1.0, 0.0}},
  };
  const int row = 3;
  const double fixTime = 30.0;
  const std::vector<double> legTimes{25.0, 35.0};
  for (const auto& c : cases)
  {
    const uint64_t id = climbingCar(c.given);
    std::vector<DOVeri::PIPoint> before;
    for (const double time : legTimes)
      before.push_back(drawnAngles(id, time));
    source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
    source->setUniqueId(id, true);
    EXPECT_EQ(0, source->setData(row, c.column, QVariant(QString::number(c.degrees))));
    source->commitChanges(true);

    const DOVeri::PIPoint& expected = c.atTheFix;
    EXPECT_NEAR(0.0, std::remainder(expected.x - raw(row, Column::ORIENTATION_1) / DEG, 360.0), 0.01) << c.name;
    EXPECT_NEAR(expected.y, raw(row, Column::ORIENTATION_2) / DEG, 0.01) << c.name;
    EXPECT_NEAR(expected.z, raw(row, Column::ORIENTATION_3) / DEG, 0.01) << c.name;
    // Midway along the legs into and out of the fix the angles not typed are drawn as before.
    for (size_t leg = 0; leg < legTimes.size(); ++leg)
    {
      const DOVeri::PIPoint after = drawnAngles(id, legTimes[leg]);
      const double was[3] = {before[leg].x, before[leg].y, before[leg].z};
      const double is[3] = {after.x, after.y, after.z};
      for (int angle = 0; angle < 3; ++angle)
      {
        if (angle != c.column - Column::ORIENTATION_1)
        {
          EXPECT_NEAR(0.0, std::remainder(was[angle] - is[angle], 360.0), 0.01)
            << c.name << ", angle " << angle << " at " << legTimes[leg];
        }
      }
    }
    const std::vector<double> workedOut = ShellTest::workedOutTimes(id, true);
    EXPECT_EQ(c.given == Climb::GIVEN_ANGLES, workedOut.empty()) << c.name;
    EXPECT_FALSE(holds(workedOut, fixTime)) << c.name;
    DOVeri::removeEntity(id);
  }
}

// A point inserted with Add beside one that the file gave a heading of 90 degrees and a velocity of 10 m/s east,
// on a car's drive west-south-west, is drawn at its own time along the leg it lies on: the host works its velocity
// and, with Generate Orientation on, its heading out from its neighbours, as of the other fixes of positions only.
// A heading or a velocity typed into it stands, also where it is the source's typed again, as a paste types it.
TEST_F(PlatformDataSourceTest, APointAddedWithAddTakesWhatTheHostWorksOutButWhatIsTypedIntoIt)
{
  const double course = 247.5;
  const double speed = 15.0;
  const struct
  {
    const char* name;
    bool generateOrientation;
    /// The yaw typed into the added point, in degrees; none where nothing is typed.
    std::optional<double> typedYaw;
    /// The velocity, east and north in m/s, typed into the added point; none where nothing is typed.
    std::optional<std::pair<double, double>> typedVelocity;
  } cases[] = {
    {"nothing typed", true, std::nullopt, std::nullopt},
    {"nothing typed, Generate Orientation off", false, std::nullopt, std::nullopt},
    {"a yaw typed", true, 200.0, std::nullopt},
    {"the source's yaw and velocity typed again", true, 90.0, std::pair(10.0, 0.0)},
  };
  for (const auto& c : cases)
  {
    kelTest::DataSettings settings{c.generateOrientation};
    editor.host.api.setSettings(&settings);
    kelData::LinearInterpolator interpolator;
    editor.host.store.setInterpolator(&interpolator);
    std::vector<Fix> fixes = ShellTest::drive(45.0, 7.0, {{speed, course, 5}});
    std::vector<DOVeri::PIPlatformPoint> points;
    for (const Fix& fix : fixes)
      points.emplace_back(fix.time, DOVeri::PIPoint(fix.lat * DEG, fix.lon * DEG, 1000.0), DOVeri::PI_INVALID_POINT,
        DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
    points[2].orientation = DOVeri::PIPoint(90.0 * DEG, 0.0, 0.0);
    points[2].velocity = DOVeri::PIPoint(10.0, 0.0, 0.0);
    const DOVeri::PIPlatformHeader header(c.name, 0, "car");
    const uint64_t id = DOVeri::createPlatform(&header, &points.front());
    points.erase(points.begin());
    ASSERT_EQ(0, DOVeri::addDataPoints(id, &points)) << c.name;
    DOVeri::setPlatformInterpolate(id, true);

    // Added after the point of 20 s, at 25 s halfway along the leg to the next.
    source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
    source->setUniqueId(id, true);
    source->copyRow(2, source->getCopyDestination(2));
    Fix added{25.0, 0.0, 0.0};
    GeographicLib::Geodesic::WGS84().Direct(fixes[2].lat, fixes[2].lon, course, speed * 5.0, added.lat, added.lon);
    EXPECT_EQ(0, source->setData(3, Column::TIME, QVariant(added.time)));
    EXPECT_EQ(0, source->setData(3, Column::POSITION_1, typed(added.lat)));
    EXPECT_EQ(0, source->setData(3, Column::POSITION_2, typed(added.lon)));
    if (c.typedYaw)
    {
      EXPECT_EQ(0, source->setData(3, Column::ORIENTATION_1, QVariant(QString::number(*c.typedYaw))));
    }
    if (c.typedVelocity)
    {
      EXPECT_EQ(0, source->setData(3, Column::VELOCITY_1, QVariant(c.typedVelocity->first)));
      EXPECT_EQ(0, source->setData(3, Column::VELOCITY_2, QVariant(c.typedVelocity->second)));
    }
    source->commitChanges(true);
    ASSERT_EQ(7, source->rowCount()) << c.name;

    DOVeri::PIPlatformPoint drawn;
    ASSERT_EQ(0, DOVeri::getDataPoint(id, added.time, &drawn, DOVeri::PI_RETRIEVE_INTERPOLATE,
                   DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA))) << c.name;
    const auto [east, north] =
      c.typedVelocity.value_or(std::pair(speed * std::sin(course * DEG), speed * std::cos(course * DEG)));
    EXPECT_NEAR(east, drawn.velocity.x, 0.01) << c.name;
    EXPECT_NEAR(north, drawn.velocity.y, 0.01) << c.name;
    EXPECT_EQ(!c.typedVelocity, holds(ShellTest::workedOutTimes(id, false), added.time)) << c.name;
    if (c.generateOrientation)
    {
      const double heading = c.typedYaw.value_or(course);
      EXPECT_NEAR(0.0, std::remainder(heading - drawn.orientation.x / DEG, 360.0), 0.01) << c.name;
      EXPECT_EQ(!c.typedYaw, holds(ShellTest::workedOutTimes(id, true), added.time)) << c.name;
    }
    else
    {
      EXPECT_FALSE(DOVeri::isDefined(drawn.orientation)) << c.name;
    }
    DOVeri::removeEntity(id);
    editor.host.store.setInterpolator(nullptr);
    editor.host.api.setSettings(&freshHome);
  }
}

namespace
{

/// Whether the host draws the platform with angles at the time.
bool drawsAngles(uint64_t id, double time)
{
  DOVeri::PIPlatformPoint drawn;
  EXPECT_EQ(0, DOVeri::getDataPoint(id, time, &drawn, DOVeri::PI_RETRIEVE_INTERPOLATE,
                 DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA))) << time;
  return DOVeri::isDefined(drawn.orientation);
}

/// The angle cells of the row as the table shows them.
std::vector<QString> shownAngles(const QtSep::EntityDataModel& model, int row)
{
  std::vector<QString> shown;
  for (int column = Column::ORIENTATION_1; column <= Column::ORIENTATION_3; ++column)
    shown.push_back(model.data(model.index(row, column), Qt::DisplayRole).toString());
  return shown;
}

const std::vector<QString> UNSET_ANGLES(3, QString(QtSep::EMPTY_CELL));

}

// With Generate Orientation off the points of a track of positions only, or of positions and velocities, hold no
// angles: the host draws none along the track, and the scene draws the platform level, heading north, as it draws one
// that never had angles. The table shows the angles unset. An angle typed at such a point is given with the others
// as the scene draws them, 0: the row shows them so before the commit, and the host holds and draws them so after it,
// at that point alone. A platform standing at its points, whose heading the host waits to work out from a first move
// also with Generate Orientation on, is the same.
TEST_F(PlatformDataSourceTest, AnAngleTypedAtAPointWithoutAnglesIsGivenWithTheOthersLevel)
{
  const std::vector<Fix> drive = ShellTest::drive(45.0, 7.0, {{15.0, 90.0, 5}});
  const std::vector<Fix> standing = ShellTest::drive(45.0, 7.0, {{0.0, 0.0, 5}});
  const DOVeri::PIPoint east(15.0, 0.0, 0.0);
  const struct
  {
    const char* name;
    bool generateOrientation;
    std::vector<Fix> fixes;
    DOVeri::PIPoint velocity;
    kelCore::CoordinateSystem system;
    int column;
    /// The angles at the edited point after the edit, yaw, pitch and roll in degrees.
    DOVeri::PIPoint atThePoint;
  } cases[] = {
    {"a yaw typed on a track of positions only", false, drive, DOVeri::PI_INVALID_POINT, kelCore::COORD_SYS_LLA,
     Column::ORIENTATION_1, {70.0, 0.0, 0.0}},
    {"a yaw typed on a track of positions and velocities", false, drive, east, kelCore::COORD_SYS_LLA,
     Column::ORIENTATION_1, {70.0, 0.0, 0.0}},
    {"a pitch typed on a track of positions only", false, drive, DOVeri::PI_INVALID_POINT, kelCore::COORD_SYS_LLA,
     Column::ORIENTATION_2, {0.0, 70.0, 0.0}},
    {"a yaw typed in NED on a track of positions and velocities", false, drive, east, kelCore::COORD_SYS_NED,
     Column::ORIENTATION_1, {70.0, 0.0, 0.0}},
    {"a yaw typed on a standing track, Generate Orientation on", true, standing, DOVeri::PI_INVALID_POINT,
     kelCore::COORD_SYS_LLA, Column::ORIENTATION_1, {70.0, 0.0, 0.0}},
  };
  const int row = 3;
  for (const auto& c : cases)
  {
    kelTest::DataSettings settings{c.generateOrientation};
    editor.host.api.setSettings(&settings);
    kelData::LinearInterpolator interpolator;
    editor.host.store.setInterpolator(&interpolator);
    units.setCoordinateSystem(c.system);
    const uint64_t id = ShellTest::trackOf(c.name, c.fixes, c.velocity);
    const double fixTime = c.fixes[row].time;
    for (const double time : {fixTime - 5.0, fixTime, fixTime + 5.0})
      EXPECT_FALSE(drawsAngles(id, time)) << c.name << " at " << time;

    source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
    source->setUniqueId(id, true);
    QtSep::EntityDataModel model;
    model.setDataSource(source.get());
    for (int r = 0; r < source->rowCount(); ++r)
    {
      EXPECT_EQ(UNSET_ANGLES, shownAngles(model, r)) << c.name << ", row " << r;
      EXPECT_FALSE(source->data(r, Column::ORIENTATION_1, DataSource::RAW).isValid()) << c.name << ", row " << r;
    }
    EXPECT_NE(QString(QtSep::EMPTY_CELL), model.data(model.index(row, Column::VELOCITY_1), Qt::DisplayRole)) << c.name;

    EXPECT_TRUE(model.setData(model.index(row, c.column), QString("70"))) << c.name;
    const double expected[3] = {c.atThePoint.x, c.atThePoint.y, c.atThePoint.z};
    const auto expectAnglesAtTheRow = [&](const char* when) {
      for (int angle = 0; angle < 3; ++angle)
      {
        const QVariant shown = source->data(row, Column::ORIENTATION_1 + angle, DataSource::RAW);
        ASSERT_TRUE(shown.isValid()) << c.name << ", " << when << ", angle " << angle;
        EXPECT_NEAR(0.0, std::remainder(expected[angle] - shown.toDouble() / DEG, 360.0), 1e-4)
          << c.name << ", " << when << ", angle " << angle;
      }
    };
    expectAnglesAtTheRow("before the commit");
    source->commitChanges(true);
    ASSERT_EQ(static_cast<int>(c.fixes.size()), source->rowCount()) << c.name;
    expectAnglesAtTheRow("after the commit");
    const DOVeri::PIPoint drawn = drawnAngles(id, fixTime);
    EXPECT_NEAR(0.0, std::remainder(c.atThePoint.x - drawn.x, 360.0), 1e-4) << c.name;
    EXPECT_NEAR(c.atThePoint.y, drawn.y, 1e-4) << c.name;
    EXPECT_NEAR(c.atThePoint.z, drawn.z, 1e-4) << c.name;
    EXPECT_FALSE(holds(ShellTest::workedOutTimes(id, true), fixTime)) << c.name;
    EXPECT_EQ(UNSET_ANGLES, shownAngles(model, row - 1)) << c.name;
    // The point after has none either, but where it stands and the host works its angles out: it keeps those typed.
    EXPECT_EQ(c.generateOrientation ? shownAngles(model, row) : UNSET_ANGLES, shownAngles(model, row + 1)) << c.name;

    model.setDataSource(nullptr);
    DOVeri::removeEntity(id);
    editor.host.store.setInterpolator(nullptr);
    editor.host.api.setSettings(&freshHome);
  }
  units.setCoordinateSystem(kelCore::COORD_SYS_LLA);
}

// With Generate Orientation off, an edit at a point without angles that gives no angle leaves it without: a position
// typed in any system, a speed, which goes along the heading the scene draws, north, a refused angle and an angle
// reverted, which takes the angles given with it back too.
TEST_F(PlatformDataSourceTest, AnEditAtAPointWithoutAnglesThatGivesNoAngleLeavesItWithout)
{
  kelTest::DataSettings settings{false};
  editor.host.api.setSettings(&settings);
  const std::vector<Fix> fixes = ShellTest::drive(45.0, 7.0, {{15.0, 90.0, 5}});
  const DOVeri::PIPoint east(15.0, 0.0, 0.0);
  using Edit = void (*)(QtSep::PlatformDataSource& source);
  const struct
  {
    const char* name;
    kelCore::CoordinateSystem system;
    Edit edit;
    /// The velocity, east, north and up in m/s, at the edited point after the commit.
    DOVeri::PIPoint velocity;
  } cases[] = {
    {"an earth-centred X typed", kelCore::COORD_SYS_ECEF, [](QtSep::PlatformDataSource& source) {
       const double x = source.data(3, Column::POSITION_1, DataSource::RAW).toDouble();
       EXPECT_EQ(0, source.setData(3, Column::POSITION_1, QVariant(QString::number(x + 10.0, 'f', 3))));
     }, east},
    {"a north typed", kelCore::COORD_SYS_NED, [](QtSep::PlatformDataSource& source) {
       const double north = source.data(3, Column::POSITION_1, DataSource::RAW).toDouble();
       EXPECT_EQ(0, source.setData(3, Column::POSITION_1, QVariant(QString::number(north + 10.0, 'f', 3))));
     }, east},
    {"a speed of 20 knots typed", kelCore::COORD_SYS_LLA, [](QtSep::PlatformDataSource& source) {
       EXPECT_EQ(0, source.setData(3, Column::SPEED, QVariant(QString("20"))));
     }, {0.0, 20.0 * 1852.0 / 3600.0, 0.0}},
    {"a yaw refused", kelCore::COORD_SYS_LLA, [](QtSep::PlatformDataSource& source) {
       EXPECT_EQ(1, source.setData(3, Column::ORIENTATION_1, QVariant(QString("east"))));
     }, east},
    {"a yaw typed and the pitch given with it reverted", kelCore::COORD_SYS_LLA, [](QtSep::PlatformDataSource& source) {
       EXPECT_EQ(0, source.setData(3, Column::ORIENTATION_1, QVariant(QString("70"))));
       EXPECT_TRUE(source.isDirty(3, Column::ORIENTATION_2));
       EXPECT_EQ(0, source.revert(3, Column::ORIENTATION_2));
       for (int column = Column::ORIENTATION_1; column <= Column::ORIENTATION_3; ++column)
         EXPECT_FALSE(source.isDirty(3, column)) << column;
       EXPECT_FALSE(source.isDirty());
     }, east},
  };
  for (const auto& c : cases)
  {
    units.setCoordinateSystem(c.system);
    const uint64_t id = ShellTest::trackOf(c.name, fixes, east);
    source = std::make_unique<QtSep::PlatformDataSource>(formatter, units);
    source->setUniqueId(id, true);
    c.edit(*source);
    EXPECT_FALSE(source->data(3, Column::ORIENTATION_1, DataSource::RAW).isValid()) << c.name << ", before the commit";
    source->commitChanges(true);
    std::vector<DOVeri::PIPlatformPoint> held;
    ASSERT_EQ(0, DOVeri::getDataPoints(id, -DBL_MAX, DBL_MAX, &held,
                   DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA))) << c.name;
    ASSERT_EQ(fixes.size(), held.size()) << c.name;
    for (const DOVeri::PIPlatformPoint& point : held)
      EXPECT_FALSE(DOVeri::isDefined(point.orientation)) << c.name << ", point of " << point.time << " s";
    EXPECT_NEAR(c.velocity.x, held[3].velocity.x, 1e-4) << c.name;
    EXPECT_NEAR(c.velocity.y, held[3].velocity.y, 1e-4) << c.name;
    EXPECT_NEAR(c.velocity.z, held[3].velocity.z, 1e-4) << c.name;
    DOVeri::removeEntity(id);
  }
  units.setCoordinateSystem(kelCore::COORD_SYS_LLA);
  editor.host.api.setSettings(&freshHome);
}
