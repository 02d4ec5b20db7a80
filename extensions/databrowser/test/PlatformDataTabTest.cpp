/*
 * Checks how the platform tab turns stored Earth-centred positions into each coordinate system,
 * which origin it measures from, and what it does with titles, missing values and warnings. The
 * fixture converts geodetic positions with GeographicLib, stores them, sets a scenario origin,
 * binds the scene and moves time to 35. Tests then change the shared unit context, fill or update
 * the tab, and read cells from the tree models. Numbers are mostly read through the role
 * Qt::UserRole + 2, which spares them the rounding of displayed text, and times through
 * Qt::UserRole. Two tests use the item model directly, without a panel.
 */
#include <cmath>
#include <map>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <GeographicLib/Geocentric.hpp>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "extensions/databrowser/EntityDataGui.h"
#include "extensions/databrowser/PlatformDataTab.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "kelData/MemoryDataStore.h"
#include "kelVis/ScenarioManager.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/EnvironmentGuard.h"
#include "utils/qt/UnitContextAdapter.h"
#include "testing/NotifyCapture.h"

namespace
{

using Orvane::DataBrowser::EntityDataGui;
using Orvane::DataBrowser::PlatformDataTab;
using Orvane::Dictionary::FieldDictionary;

// Degrees to radians. The frame origins and the tab's latitude and longitude values are in
// radians, whereas GeographicLib takes degrees, so POSITIONS is multiplied by this in some places
// and passed as it is in others.
constexpr double DEG = kelCore::DEG2RAD;
/// The scenario's reference origin.
constexpr double LAT0 = 43.5, LON0 = 7.25, ALT0 = 120.0;
/// The stored positions (degrees, degrees, metres), oldest first.
const double POSITIONS[][3] = {{43.51, 7.26, 500.0}, {43.52, 7.24, 1500.0}, {43.49, 7.27, 50.0}};

/// A real memory store and scene with a platform of three positions, one update without a position
/// and a scenario frame around them; the scene stands after the last update.
class PlatformDataTabTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    kelData::DataStore::Transaction txn;
    platform_ = store_.addPlatform(&txn)->id();
    kelData::CoordinateFrame::ReferencePosition* origin =
      store_.mutable_scenarioProperties(&txn)->mutable_coordinateframe()->mutable_referencella();
    origin->set_lat(LAT0 * DEG);
    origin->set_lon(LON0 * DEG);
    origin->set_alt(ALT0);
    txn.commit();
    // The positions land at 10, 20 and 30, and the loop leaves time at 40 for the update that
    // follows it.
    double time = 10.0;
    for (const auto& lla : POSITIONS)
    {
      double x = 0, y = 0, z = 0;
      GeographicLib::Geocentric::WGS84().Forward(lla[0], lla[1], lla[2], x, y, z);
      addUpdate(time, x, y, z);
      time += 10.0;
    }
    // No position: no row.
    kelData::DataStore::Transaction unsetTxn;
    // Only the time is set. This fourth update is why the tests expect three stored rows although
    // the store holds four updates.
    store_.addPlatformUpdate(platform_, &unsetTxn)->set_time(time);
    unsetTxn.commit();
    FieldDictionary::create(&store_);
    scene_ = new kelVis::ScenarioManager;
    scene_->bind(&store_);
    // Between 30 and 40, so the scene applies the third position and has not reached the update
    // without one.
    store_.update(35.0);
  }

  // The scene lets go of the store first, while the store is still alive as a member.
  void TearDown() override
  {
    scene_->unbind(&store_);
    FieldDictionary::destroy();
  }

  // Takes Earth-centred coordinates, as the store keeps them. The orientation is the same for each
  // update, so the rows differ in time and position alone.
  void addUpdate(double time, double x, double y, double z)
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformUpdate* update = store_.addPlatformUpdate(platform_, &txn);
    update->set_time(time);
    update->set_x(x);
    update->set_y(y);
    update->set_z(z);
    update->set_psi(0.5f);
    update->set_theta(0.1f);
    update->set_phi(-0.2f);
    txn.commit();
  }

  /// The sort values of a stored row's position columns, in the order the tab shows the rows.
  std::vector<double> shownPosition(const QAbstractItemModel& model, int row) const
  {
    // Columns 2 to 4 are the three axes in the order of the current coordinate system, for example
    // east, north, up or latitude, longitude, altitude. An empty cell would come back as 0, so a
    // test for missing values has to look at the variant itself.
    std::vector<double> values;
    for (int column = 2; column <= 4; ++column)
      values.push_back(model.index(row, column).data(Qt::UserRole + 2).toDouble());
    return values;
  }

  kelData::MemoryDataStore store_;
  uint64_t platform_ = 0;
  osg::ref_ptr<kelVis::ScenarioManager> scene_;
  // Must stay above formatter_, which is built from its address; members are initialized in the
  // order of declaration.
  kelCore::UnitContextAdapter units_;
  const kelCore::UnitContextFormatter formatter_{&units_};
  // This is the context the tests change to switch coordinate system, units or datum; units_
  // serves the formatter only.
  UTILS::UnitContextAdapter unitContext_;
};

TEST_F(PlatformDataTabTest, StoredPositionsAreShownInEveryCoordinateSystem)
{
  EntityDataGui panel(nullptr, true, nullptr);
  PlatformDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  tab.fillTab(&store_, {platform_});
  const QAbstractItemModel& data = *panel.dataTree()->model();
  ASSERT_EQ(3, data.rowCount());

  // Geodetic and Earth-centred values against GeographicLib; the tangent planes are flat over the
  // scenario's origin (up is the height above it) and show the same east and north in their orders.
  // Each local system comes twice, after others, so that it converts from the stored values each time.
  const kelCore::CoordinateSystem systems[] = {kelCore::COORD_SYS_ENU, kelCore::COORD_SYS_LLA,
    kelCore::COORD_SYS_NED, kelCore::COORD_SYS_ECEF, kelCore::COORD_SYS_NWU, kelCore::COORD_SYS_ENU,
    kelCore::COORD_SYS_NED, kelCore::COORD_SYS_LLA};
  // Only the start of each title is compared, since a unit may follow the name.
  const std::map<kelCore::CoordinateSystem, const char*> firstTitles = {{kelCore::COORD_SYS_ENU, "East"},
    {kelCore::COORD_SYS_LLA, "Latitude"}, {kelCore::COORD_SYS_NED, "North"}, {kelCore::COORD_SYS_ECEF, "X ECEF"},
    {kelCore::COORD_SYS_NWU, "North"}};
  // East and north from the first pass, kept as the reference for the later local systems. ENU
  // must therefore stay first in the list: the other local cases index these rows and would find
  // none. The check after the loop anchors the reference itself, as 0.01 degrees of longitude at
  // 43.5 degrees north come to roughly 807 m.
  std::vector<std::vector<double>> enu;
  for (kelCore::CoordinateSystem system : systems)
  {
    unitContext_.setCoordinateSystem(system);
    // Only the update is called and not fillTab, so the rows already held have to be converted
    // again; the reference to the model stays in use throughout.
    tab.updateTables();
    EXPECT_TRUE(data.headerData(2, Qt::Horizontal).toString().startsWith(firstTitles.at(system))) << system;
    for (int row = 0; row < 3; ++row)
    {
      // The rows come sorted by time, oldest first.
      const double* lla = POSITIONS[row];
      const std::vector<double> shown = shownPosition(data, row);
      std::vector<double> expected;
      double tolerance = 1e-3;
      switch (system)
      {
      case kelCore::COORD_SYS_LLA:
        expected = {lla[0] * DEG, lla[1] * DEG, lla[2]};
        tolerance = 1e-9;
        break;
      case kelCore::COORD_SYS_ECEF:
        expected.resize(3);
        GeographicLib::Geocentric::WGS84().Forward(lla[0], lla[1], lla[2], expected[0], expected[1], expected[2]);
        break;
      case kelCore::COORD_SYS_ENU:
        // On the first pass a row is compared with itself in east and north, so only its up is
        // really tested: 500 - 120 = 380 for row 0 and 50 - 120 = -70 for row 2. The second ENU
        // pass finds three rows stored, adds none, and proves that east and north come back
        // unchanged after other systems.
        if (enu.size() < 3)
          enu.push_back(shown);
        expected = {enu[row][0], enu[row][1], lla[2] - ALT0};
        tolerance = 1e-6;
        break;
      case kelCore::COORD_SYS_NED:
        // North and east trade places and the third axis points down, so row 0 expects 120 - 500 =
        // -380.
        expected = {enu[row][1], enu[row][0], ALT0 - lla[2]};
        tolerance = 1e-6;
        break;
      default:
        // Left for NWU, the one remaining system in the list: north first, then west as the
        // negative of east, then up.
        expected = {enu[row][1], -enu[row][0], lla[2] - ALT0};
        tolerance = 1e-6;
        break;
      }
      for (size_t axis = 0; axis < 3; ++axis)
      {
        // Latitude and longitude are compared in radians, where 1e-9 is a few millimetres on the
        // ground; the altitude is in metres and gets a tolerance of its own.
        const double axisTolerance = system == kelCore::COORD_SYS_LLA && axis == 2 ? 1e-3 : tolerance;
        EXPECT_NEAR(expected[axis], shown[axis], axisTolerance) << system << " row " << row << " axis " << axis;
      }
    }
  }
  // The east and north of the tangent plane are about a kilometre per hundredth of a degree.
  EXPECT_NEAR(0.01 * DEG * 6378137.0 * std::cos(LAT0 * DEG), enu[0][0], 30.0);
}

// The platform's own frame counts only with a full origin; otherwise its positions are shown
// around the scenario's origin.
TEST_F(PlatformDataTabTest, APlatformFrameWithoutAnAltitudeGivesWayToTheScenarios)
{
  unitContext_.setCoordinateSystem(kelCore::COORD_SYS_ENU);
  EntityDataGui panel(nullptr, true, nullptr);
  PlatformDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  const QAbstractItemModel& data = *panel.dataTree()->model();
  const double* first = POSITIONS[0];
  kelData::DataStore::Transaction txn;
  kelData::CoordinateFrame::ReferencePosition* origin =
    store_.mutable_platformProperties(platform_, &txn)->mutable_coordinateframe()->mutable_referencella();
  // Latitude and longitude are set but no altitude, which leaves the origin incomplete. The first
  // row's up is then 500 - 120 = 380, measured from the scenario's origin.
  origin->set_lat(first[0] * DEG);
  origin->set_lon(first[1] * DEG);
  txn.commit();
  tab.fillTab(&store_, {platform_});
  ASSERT_EQ(3, data.rowCount());
  EXPECT_NEAR(first[2] - ALT0, shownPosition(data, 0)[2], 1e-6);

  kelData::DataStore::Transaction altitudeTxn;
  // Completes the origin, which now coincides with the first position, so all three axes of that
  // row must become zero.
  store_.mutable_platformProperties(platform_, &altitudeTxn)
    ->mutable_coordinateframe()
    ->mutable_referencella()
    ->set_alt(first[2]);
  altitudeTxn.commit();
  // Filled again so that the changed frame is taken up.
  tab.fillTab(&store_, {platform_});
  for (double axis : shownPosition(data, 0))
    EXPECT_NEAR(0.0, axis, 1e-6);
}

// With several platforms selected, every current row is shown in the frame of the first selected.
TEST_F(PlatformDataTabTest, CurrentRowsOfSeveralPlatformsAreInTheFirstOnesFrame)
{
  // A second platform with a frame around its only position, which it reached at 12 s.
  const double own[3] = {43.6, 7.1, 900.0};
  kelData::DataStore::Transaction txn;
  kelData::PlatformProperties* properties = store_.addPlatform(&txn);
  const uint64_t second = properties->id();
  // The frame goes into the same transaction that creates the platform, so the platform is never
  // stored without it.
  kelData::CoordinateFrame::ReferencePosition* origin = properties->mutable_coordinateframe()->mutable_referencella();
  origin->set_lat(own[0] * DEG);
  origin->set_lon(own[1] * DEG);
  origin->set_alt(own[2]);
  txn.commit();
  double x = 0, y = 0, z = 0;
  GeographicLib::Geocentric::WGS84().Forward(own[0], own[1], own[2], x, y, z);
  kelData::DataStore::Transaction updateTxn;
  kelData::PlatformUpdate* update = store_.addPlatformUpdate(second, &updateTxn);
  update->set_time(12.0);
  update->set_x(x);
  update->set_y(y);
  update->set_z(z);
  updateTxn.commit();
  // The same time as in SetUp, passed again so that the scene also takes in the platform added
  // since.
  store_.update(35.0);

  unitContext_.setCoordinateSystem(kelCore::COORD_SYS_ENU);
  EntityDataGui panel(nullptr, true, nullptr);
  PlatformDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  const QAbstractItemModel& current = *panel.currentStateTree()->model();
  // The up of each platform's current row, by the row's time.
  const auto upAt = [&current](double time) {
    // Rows are found by time because their order is not part of this test. It works while the two
    // platforms' current times, 30 and 12, differ.
    for (int row = 0; row < current.rowCount(); ++row)
      if (current.index(row, 0).data(Qt::UserRole).toDouble() == time)
        return current.index(row, 4).data(Qt::UserRole + 2).toDouble();
    // A fatal assertion cannot be used in a lambda that returns a value, so the miss is recorded
    // and a zero is returned to let the test go on.
    ADD_FAILURE() << "no row at " << time;
    return 0.0;
  };
  tab.fillTab(&store_, {platform_, second});
  ASSERT_EQ(2, current.rowCount());
  // Both rows are measured from the scenario's origin at 120 m, as the first platform has no
  // frame: 50 - 120 = -70 here and 900 - 120 = 780 for the second platform.
  EXPECT_NEAR(POSITIONS[2][2] - ALT0, upAt(30.0), 1e-6);
  EXPECT_NEAR(own[2] - ALT0, upAt(12.0), 1e-6);

  // The same two ids in the other order, so a changed result can only come from which one is
  // first.
  tab.fillTab(&store_, {second, platform_});
  ASSERT_EQ(2, current.rowCount());
  EXPECT_NEAR(0.0, upAt(12.0), 1e-6);
  // Seen from the second platform's origin, the up is about 50 - 900 = -850 instead of -70. The
  // check asks only that it has clearly moved away from the scenario's value.
  EXPECT_GT(std::fabs(upAt(30.0) - (POSITIONS[2][2] - ALT0)), 1.0);
}

// The titles name the units of the unit context; the yaw alone carries the magnetic mark, and the
// tangent planes' third axis is titled by the distance unit, however the altitudes are set.
TEST_F(PlatformDataTabTest, ColumnTitlesNameTheUnitsOfTheirValues)
{
  struct Case
  {
    kelCore::CoordinateSystem system;
    kelCore::MagneticVariance variance;
    UTILS::UnitType_t angle;
    kelCore::TimeZone zone;
    const char* titles[5];  // columns 1, 2, 4, 5 and 6
  };
  const Case cases[] = {
    {kelCore::COORD_SYS_ECEF, kelCore::MAGVAR_WMM, UTILS::CU_DEGREES, kelCore::TIMEZONE_UTC,
      {"Time", "X ECEF (km)", "Z ECEF (km)", "Psi (deg)", "Theta (deg)"}},
    {kelCore::COORD_SYS_ENU, kelCore::MAGVAR_WMM, UTILS::CU_DEGREES_MINUTES_SECONDS, kelCore::TIMEZONE_LOCAL,
      {"Time Local", "East (km)", "Up (km)", "Yaw (M) (deg)", "Pitch (deg)"}},
    {kelCore::COORD_SYS_NED, kelCore::MAGVAR_USER, UTILS::CU_RADIANS, kelCore::TIMEZONE_UTC,
      {"Time", "North (km)", "Down (km)", "Yaw (U) (rad)", "Pitch (rad)"}},
    {kelCore::COORD_SYS_LLA, kelCore::MAGVAR_TRUE, UTILS::CU_DEGREES_MINUTES, kelCore::TIMEZONE_UTC,
      {"Time", "Latitude (dms)", "Altitude (ft)", "Yaw (deg)", "Pitch (deg)"}},
  };
  // These three stay fixed while the cases vary the rest. They show which unit each title follows:
  // tangent plane and Earth-centred axes the distance unit, latitude the geodetic unit, and
  // altitude the altitude unit.
  unitContext_.setDistanceUnits(UTILS::CU_KILOMETERS);
  unitContext_.setAltitudeUnits(UTILS::CU_FEET);
  unitContext_.setGeodeticUnits(UTILS::CU_DEGREES_MINUTES_SECONDS);
  // One model without rows serves all cases, so its titles must follow each change of the unit
  // context and must not depend on data.
  Orvane::DataBrowser::PlatformDataItemModel model(nullptr, formatter_, unitContext_);
  for (const Case& c : cases)
  {
    unitContext_.setCoordinateSystem(c.system);
    unitContext_.setMagneticVariance(c.variance);
    // Both formats with minutes are expected as plain degrees in the yaw and pitch titles, unlike
    // the latitude, which keeps its own format.
    unitContext_.setAngleUnits(c.angle);
    unitContext_.setTimeZone(c.zone);
    // Has to match the order of Case::titles. Column 3, the second position axis, is left out.
    const int columns[] = {1, 2, 4, 5, 6};
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(c.titles[i], model.headerData(columns[i], Qt::Horizontal).toString().toStdString())
        << c.system << " column " << columns[i];
    EXPECT_EQ(12, model.columnCount());
  }
}

// A velocity counts only with all three components: two of them give no speed.
TEST_F(PlatformDataTabTest, AnUpdateWithoutAFullVelocityHasNoSpeed)
{
  unitContext_.setCoordinateSystem(kelCore::COORD_SYS_ECEF);
  Orvane::DataBrowser::PlatformDataItemModel::Rows rows;
  for (bool full : {true, false})
  {
    kelData::PlatformUpdate update;
    // Different times keep the two rows apart, with the full velocity first.
    update.set_time(full ? 1.0 : 2.0);
    update.set_x(6378137.0);
    update.set_y(0.0);
    update.set_z(0.0);
    update.set_vx(3.0f);
    update.set_vy(4.0f);
    if (full)
      update.set_vz(12.0f);
    rows.addRow(platform_, update);
  }
  Orvane::DataBrowser::PlatformDataItemModel model(nullptr, formatter_, unitContext_);
  model.updateTo(rows, kelData::CoordinateFrame());
  ASSERT_EQ(2, model.rowCount());
  // Speed comes first, then its three components: the square root of 9 + 16 + 144 is 13. Without
  // the third component the speed must not be 5, which the other two alone would give. An empty
  // cell also reads as 0, so this does not tell a zero from a blank.
  const double expected[2][4] = {{13.0, 3.0, 4.0, 12.0}, {0.0, 0.0, 0.0, 0.0}};
  for (int row = 0; row < 2; ++row)
    for (int column = 8; column <= 11; ++column)
      EXPECT_NEAR(expected[row][column - 8], model.index(row, column).data(Qt::UserRole + 2).toDouble(), 1e-6)
        << "row " << row << " column " << column;
}

// The failure is confined to one cell: the row stays and its latitude is still shown, while the
// altitude has neither text nor a sort value.
TEST_F(PlatformDataTabTest, AnAltitudeTheDatumConverterCannotGiveLeavesItsCellEmpty)
{
  // The core's converter knows no mean sea level.
  EntityDataGui panel(nullptr, true, nullptr);
  PlatformDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  unitContext_.setCoordinateSystem(kelCore::COORD_SYS_LLA);
  unitContext_.setVerticalDatum(kelCore::VERTDATUM_MSL);
  tab.fillTab(&store_, {platform_});
  const QAbstractItemModel& data = *panel.dataTree()->model();
  ASSERT_EQ(3, data.rowCount());
  EXPECT_EQ("", data.index(0, 4).data().toString());
  EXPECT_FALSE(data.index(0, 4).data(Qt::UserRole + 2).isValid());
  EXPECT_FALSE(data.index(0, 2).data().toString().isEmpty());
}

// Each of the two tables, the stored data and the current state, warns once however many rows it holds.
TEST_F(PlatformDataTabTest, AnAltitudeTheDatumConverterCannotGiveIsWarnedOfOncePerFilling)
{
  EntityDataGui panel(nullptr, true, nullptr);
  PlatformDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  unitContext_.setCoordinateSystem(kelCore::COORD_SYS_LLA);
  unitContext_.setVerticalDatum(kelCore::VERTDATUM_MSL);
  // Starts listening only after the tab is built and the datum set, so the count covers the
  // fillings.
  kelTest::NotifyCapture capture;
  const auto warnings = [&capture]() {
    int count = 0;
    // Searching backwards from position 0 can match only at the start of the text, so this is a
    // prefix test; each match adds one.
    for (const kelTest::NotifyCapture::Message& message : capture.messages())
      count += message.text.rfind("The altitudes cannot be shown in the vertical datum: ", 0) == 0;
    return count;
  };
  for (int filling = 1; filling <= 2; ++filling)
  {
    tab.fillTab(&store_, {platform_});
    const QAbstractItemModel& data = *panel.dataTree()->model();
    ASSERT_EQ(3, data.rowCount());
    // Each altitude cell is read before the warnings are counted, so a warning raised per cell
    // instead of per filling would show up in the count.
    for (int row = 0; row < data.rowCount(); ++row)
      EXPECT_EQ("", data.index(row, 4).data().toString()) << "row " << row;
    // The count runs on across fillings: two tables give 2 after the first and 4 after the second.
    // A warning given just once in the tab's lifetime would fail the second round.
    EXPECT_EQ(2 * filling, warnings()) << "after filling " << filling;
  }
}

TEST_F(PlatformDataTabTest, TheTimeColumnsAreAsWideAsTheirTimes)
{
  EntityDataGui panel(nullptr, true, nullptr);
  PlatformDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  panel.resize(900, 600);
  // The panel is really shown here, so that the widths are those of trees that have been laid out.
  panel.show();
  tab.fillTab(&store_, {platform_});
  for (QTreeView* tree : {panel.dataTree(), panel.currentStateTree()})
  {
    SCOPED_TRACE(tree->objectName().toStdString());
    const QModelIndex first = tree->model()->index(0, 1);
    ASSERT_EQ("Time", tree->model()->headerData(1, Qt::Horizontal).toString().toStdString());
    const QString time = first.data().toString();
    // An empty text has no width and would let the comparison below pass for nothing.
    ASSERT_FALSE(time.isEmpty());
    // Measured with the tree's own font; the column may be wider, for instance for its title or
    // margins.
    EXPECT_GE(tree->columnWidth(1), tree->fontMetrics().horizontalAdvance(time)) << time.toStdString();
  }
}

TEST_F(PlatformDataTabTest, TheCurrentStateIsWhatTheSceneShowsAndItsTitleNamesActualValues)
{
  EntityDataGui panel(nullptr, true, nullptr);
  PlatformDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  tab.fillTab(&store_, {platform_});
  const QAbstractItemModel& current = *panel.currentStateTree()->model();
  ASSERT_EQ(1, current.rowCount());
  // The scene stands at 35, so its row is the update at 30 and not the one at 40.
  EXPECT_EQ(30.0, current.index(0, 0).data(Qt::UserRole).toDouble());
  // The title is read as a Qt property, so the test need not name the class of the box.
  EXPECT_EQ("Current Display State", panel.findChild<QWidget*>("currentStateBox")->property("title").toString());

  kelData::DataStore::Transaction txn;
  store_.mutable_platformPrefs(platform_, &txn)->mutable_commonprefs()->mutable_labelprefs()->set_usevalues(
    kelData::LabelPrefs::ACTUAL_VALUE);
  txn.commit();
  // The preference change must reach the title through the timer alone, without another filling
  // and without moving the scene's time.
  tab.timerUpdate(&store_, {platform_});
  EXPECT_EQ("Current Display State - Actual Values",
    panel.findChild<QWidget*>("currentStateBox")->property("title").toString());
}

TEST_F(PlatformDataTabTest, TheSaveDialogStartsInTheUsersDataDirectoryUntilOneIsChosen)
{
  kelQtTest::ScopedFileDialogs dialogs;
  kelTest::EnvironmentGuard environment;
  // Set before the first tab exists, as building a tab is what sets the starting directory.
  environment.set("ORVANE_HOME", "/data/orvane-home");
  EntityDataGui panel(nullptr, true, nullptr);
  {
    // Built and destroyed at once: the directory it leaves behind has to outlast the tab.
    PlatformDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  }
  EXPECT_EQ("/data/orvane-home", kelQt::FileDialog::getRegistryDir(EntityDataGui::SAVE_TABLE_REGISTRY_DIR));

  // A directory the user has chosen stays.
  kelQt::FileDialog::setRegistryDir(EntityDataGui::SAVE_TABLE_REGISTRY_DIR, "/data/chosen", true);
  // A second tab on the same panel goes through the same construction, with the environment
  // variable still set, and must not replace the chosen directory.
  PlatformDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  EXPECT_EQ("/data/chosen", kelQt::FileDialog::getRegistryDir(EntityDataGui::SAVE_TABLE_REGISTRY_DIR));
}

}
