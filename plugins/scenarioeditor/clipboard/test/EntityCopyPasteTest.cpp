// Copying entities into the clipboard block and pasting them back over the host's real scenario data:
// every header field, point, category and generic value and data table arrives under new ids, and a
// paste that cannot go on stops with a warning that names where.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <QCoreApplication>
#include <QMimeData>
#include <QVariantList>
#include <gtest/gtest.h>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "plugins/scenarioeditor/clipboard/EntityMimeData.h"
#include "plugins/scenarioeditor/pointeditor/CategoryDataSource.h"
#include "plugins/scenarioeditor/pointeditor/DataTableDataSource.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataSourceProxy.h"
#include "plugins/scenarioeditor/pointeditor/GenericDataSource.h"
#include "plugins/scenarioeditor/pointeditor/PlatformDataSource.h"
#include "plugins/scenarioeditor/shell/ClipboardFormat.h"
#include "plugins/scenarioeditor/shell/ClipboardStream.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"
#include "testing/DrawnHeadings.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "utils/datatables/SetCellValueT.h"

namespace
{

using QtSep::DataSource;

/// A cell as text with its type, so that 1 and 1.0 or "1" differ. Reals are kept to a millionth: the
/// host stores platform positions in another frame, and the way back rounds the last digits.
std::string describe(const QVariant& cell)
{
  if (cell.type() == QVariant::Double)
    return "double:" + QString::number(std::round(cell.toDouble() * 1e6) / 1e6 + 0.0, 'f', 6).toStdString();
  if (cell.type() == QVariant::List)
  {
    std::string text = "[";
    for (const QVariant& element : cell.toList())
      text += describe(element) + ";";
    return text + "]";
  }
  return std::string(cell.typeName() ? cell.typeName() : "invalid") + ":" + cell.toString().toStdString();
}

void appendCells(const DataSource& source, std::vector<std::string>* out)
{
  for (int row = 0; row < source.rowCount(); ++row)
    for (int column = 0; column < source.columnCount(); ++column)
      out->push_back(describe(source.data(row, column, DataSource::RAW)));
}

/// The target updates of an entity over the whole time line.
std::vector<std::pair<double, DOVeri::UniqueID_t>> targets(uint64_t id)
{
  std::vector<std::pair<double, DOVeri::UniqueID_t>> held;
  DOVeri::getTargets(id, -DBL_MAX, DBL_MAX, &held);
  return held;
}

/// Ids of every entity of the scenario.
std::set<uint64_t> allEntities()
{
  std::vector<DOVeri::UniqueID_t> ids;
  DOVeri::getObjectList(&ids);
  return {ids.begin(), ids.end()};
}

class EntityCopyPasteTest : public ::testing::Test
{
protected:
  EntityCopyPasteTest()
  {
    ShellTest::addPlatformPoint(plane, 20.0);
    ShellTest::addPlatformPoint(plane, 30.0);
    const DOVeri::PICategoryDataPoint category(10.0, "Mission", "Patrol");
    DOVeri::addCategoryData(plane, &category);
    const DOVeri::PIGenericDataPoint generic(10.0, -1.0, "Fuel", "full");
    DOVeri::createGenericData(plane, &generic);
    addTable(plane, "Track", 12.5);
    addTable(plane, "__Internal_TrackHistoryTable__", 1.0);
    DOVeri::setTarget(radar, ship, 10.0);
    const DOVeri::PIGenericDataPoint gateData(10.0, -1.0, "Mode", "search");
    DOVeri::createGenericData(window, &gateData);
    const DOVeri::PILaserHeader laserHeader("marker", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), true);
    laser = DOVeri::createLaser(plane, &laserHeader, 77);
  }

  static void addTable(uint64_t owner, const std::string& name, double value)
  {
    const std::vector<std::string> names{"Speed", "Label"};
    const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64, UTILS::VT_STRING};
    const std::vector<UTILS::UnitType_t> units{UTILS::UnitType_t(2), UTILS::UnitType_t(0)};
    DataTableId_t table = 0;
    ASSERT_EQ(1, DOVeri::addDataTable(owner, name, &names, &types, &table));
    DOVeri::setDataTableColumnUnits(table, &units);
    std::vector<DataColumnId_t> columns;
    DOVeri::getDataTableColumns(table, &columns);
    ASSERT_EQ(2u, columns.size());
    for (double time : {10.0, 20.0})
    {
      DataTableRowT row;
      row.time = time;
      setCellValueT(row.cells, columns[0], value * time);
      setCellValueT(row.cells, columns[1], std::string("at ") + std::to_string(static_cast<int>(time)));
      ASSERT_EQ(1, DOVeri::addDataTableRow(table, &row));
    }
  }

  /// Everything the block carries of an entity, as its sources give it, tables by name.
  std::vector<std::string> contents(uint64_t id)
  {
    std::vector<std::string> out{QtSep::getEntityName(id), std::to_string(DOVeri::getOriginalId(id))};
    QtSep::EntityDataSourceProxy points(formatter, units);
    points.setUniqueId(id, true);
    appendCells(points, &out);
    QtSep::CategoryDataSource categories(formatter);
    categories.setUniqueId(id, true);
    appendCells(categories, &out);
    QtSep::GenericDataSource generic(formatter);
    generic.setUniqueId(id, true);
    appendCells(generic, &out);
    std::vector<DataTableId_t> tables;
    DOVeri::getAllDataTableIDs(id, &tables);
    for (const DataTableId_t table : tables)
    {
      out.push_back(DOVeri::getDataTableName(table));
      QtSep::DataTableDataSource source(formatter);
      source.loadDataTable(table);
      for (const auto& column : source.getColumns())
        out.push_back(column.name + "/" + std::to_string(column.type) + "/" + std::to_string(column.units));
      appendCells(source, &out);
    }
    return out;
  }

  std::vector<QtSep::EntityInfo> selection(const std::vector<uint64_t>& ids) const
  {
    std::vector<QtSep::EntityInfo> entities;
    for (uint64_t id : ids)
      entities.push_back({id, QtSep::getEntityType(id), QtSep::getEntityName(id)});
    return entities;
  }

  /// Pastes the mime data onto the selection; the entities it created, in id order.
  std::vector<uint64_t> paste(const std::vector<uint64_t>& onto, const QMimeData& mimeData)
  {
    const std::set<uint64_t> before = allEntities();
    QtSep::EntityMimeData clipboard;
    EXPECT_EQ(0, clipboard.paste(selection(onto), &mimeData));
    std::vector<uint64_t> created;
    for (uint64_t id : allEntities())
      if (!before.count(id))
        created.push_back(id);
    return created;
  }

  std::unique_ptr<QMimeData> copy(const std::vector<uint64_t>& ids) const
  {
    return std::unique_ptr<QMimeData>(QtSep::EntityMimeData().copy(selection(ids)));
  }

  /// The block with another process as its writer.
  static std::unique_ptr<QMimeData> foreign(const QMimeData& mimeData)
  {
    QByteArray block = mimeData.data(QtSep::CP_VERSION);
    // The process id's eight bytes follow the field's type id and null flag, most significant first.
    block[12] = static_cast<char>(block[12] ^ 1);
    auto copied = std::make_unique<QMimeData>();
    copied->setData(QtSep::CP_VERSION, block);
    return copied;
  }

  uint64_t created(const std::vector<uint64_t>& ids, DOVeri::PIScenarioObjectType_t type) const
  {
    const auto found = std::find_if(ids.begin(), ids.end(), [type](uint64_t id) { return QtSep::getEntityType(id) == type; });
    return found == ids.end() ? 0 : *found;
  }

  ShellTest::EditorHost editor;
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter{&units};
  uint64_t plane = ShellTest::platform("plane");
  uint64_t ship = ShellTest::platform("ship");
  uint64_t radar = ShellTest::beam(plane, "radar");
  uint64_t window = ShellTest::gate(radar, "window");
  uint64_t laser = 0;
};

TEST_F(EntityCopyPasteTest, APastedPlatformHoldsEverythingOfTheCopyWithItsHostedEntitiesUnderNewIds)
{
  const std::unique_ptr<QMimeData> mimeData = copy({plane});
  ASSERT_TRUE(mimeData);
  EXPECT_EQ(QStringList{QtSep::CP_VERSION}, mimeData->formats());
  const std::vector<uint64_t> pasted = paste({ship}, *mimeData);
  ASSERT_EQ(4u, pasted.size());
  const uint64_t newPlane = created(pasted, DOVeri::PI_OBJECT_PLATFORM);
  const uint64_t newRadar = created(pasted, DOVeri::PI_OBJECT_BEAM);
  const uint64_t newWindow = created(pasted, DOVeri::PI_OBJECT_GATE);
  const uint64_t newLaser = created(pasted, DOVeri::PI_OBJECT_LASER);
  EXPECT_EQ(newPlane, DOVeri::getObjectHost(newRadar));
  EXPECT_EQ(newRadar, DOVeri::getObjectHost(newWindow));
  EXPECT_EQ(newPlane, DOVeri::getObjectHost(newLaser));

  // The internal table stays behind; everything else is the same.
  std::vector<std::string> expected = contents(plane);
  const auto internal = std::find(expected.begin(), expected.end(), "__Internal_TrackHistoryTable__");
  ASSERT_NE(expected.end(), internal);
  expected.erase(internal, expected.end());
  EXPECT_EQ(expected, contents(newPlane));
  // A block of this process keeps the beam's target by id.
  EXPECT_EQ(contents(radar), contents(newRadar));
  EXPECT_EQ(contents(window), contents(newWindow));
  EXPECT_EQ(contents(laser), contents(newLaser));
  DOVeri::PILaserHeader laserHeader;
  ASSERT_EQ(0, DOVeri::getHeader(newLaser, &laserHeader));
  EXPECT_EQ(DOVeri::PI_COORDSYS_LLA, laserHeader.coordFrame.coordSystem);
  EXPECT_TRUE(laserHeader.azElBodyFlag);

  // The same block again gives a second copy with the same names.
  EXPECT_EQ(4u, paste({}, *mimeData).size());
}

TEST_F(EntityCopyPasteTest, AChildBlockIsPastedOntoTheSelectedHost)
{
  const std::unique_ptr<QMimeData> mimeData = copy({radar});
  const std::vector<uint64_t> pasted = paste({ship}, *mimeData);
  ASSERT_EQ(2u, pasted.size());
  const uint64_t newRadar = created(pasted, DOVeri::PI_OBJECT_BEAM);
  EXPECT_EQ(ship, DOVeri::getObjectHost(newRadar));
  EXPECT_EQ(contents(radar), contents(newRadar));
  EXPECT_EQ(contents(window), contents(created(pasted, DOVeri::PI_OBJECT_GATE)));
}

TEST_F(EntityCopyPasteTest, ABlockOfAnotherProcessFindsBeamTargetsByNameAndStopsAtAMissingOne)
{
  const std::unique_ptr<QMimeData> mimeData = foreign(*copy({radar}));
  const std::vector<uint64_t> pasted = paste({ship}, *mimeData);
  ASSERT_EQ(2u, pasted.size());
  EXPECT_EQ(contents(radar), contents(created(pasted, DOVeri::PI_OBJECT_BEAM)));

  const DOVeri::PIPlatformHeader renamed("vessel", 0, "aircraft");
  DOVeri::updateHeader(ship, &renamed);
  kelTest::NotifyCapture notices;
  const std::vector<uint64_t> stopped = paste({ship}, *mimeData);
  // The beam was made before its target cell; its gate never is.
  ASSERT_EQ(1u, stopped.size());
  EXPECT_EQ(DOVeri::PI_OBJECT_BEAM, QtSep::getEntityType(stopped.front()));
  EXPECT_NE(std::string::npos, notices.text().find("The paste stopped at row 0, column 6 of the point data of the "
                                                   "Beam Definition \"radar\"; the entities pasted before it stay."))
    << notices.text();
}

TEST_F(EntityCopyPasteTest, APastedGateKeepsItsTargetsByIdAndItsUpdateWithoutTarget)
{
  // Two platforms of one name: the beam aims at the one that a lookup by that name does not find.
  const uint64_t twin = ShellTest::platform("ship");
  const uint64_t aimed = DOVeri::findPlatform("ship") == ship ? twin : ship;
  DOVeri::setTarget(radar, aimed, 15.0);
  DOVeri::setTarget(radar, 0, 20.0);
  const std::vector<std::pair<double, DOVeri::UniqueID_t>> aimedThenNone{{10.0, ship}, {15.0, aimed}, {20.0, 0}};
  ASSERT_EQ(aimedThenNone, targets(window));

  // A gate's targets are those of its beam: the gate brings them to a beam without any.
  const uint64_t dish = ShellTest::beam(twin, "dish");
  ASSERT_TRUE(targets(dish).empty());
  const std::vector<uint64_t> pasted = paste({dish}, *copy({window}));
  ASSERT_EQ(1u, pasted.size());
  EXPECT_EQ(aimedThenNone, targets(pasted.front()));
}

TEST_F(EntityCopyPasteTest, ABlockOfAnotherProcessKeepsAnUpdateWithoutTargetWithoutOne)
{
  // A platform named as a missing target shows, which a lookup by that name would take.
  ShellTest::platform("None");
  DOVeri::setTarget(radar, 0, 20.0);
  const std::vector<std::pair<double, DOVeri::UniqueID_t>> shipThenNone{{10.0, ship}, {20.0, 0}};
  ASSERT_EQ(shipThenNone, targets(radar));
  const std::vector<uint64_t> pasted = paste({ship}, *foreign(*copy({radar})));
  ASSERT_EQ(2u, pasted.size());
  EXPECT_EQ(shipThenNone, targets(created(pasted, DOVeri::PI_OBJECT_BEAM)));
}

TEST_F(EntityCopyPasteTest, AGenericItemWithoutDataIsPastedWithEverythingAfterIt)
{
  // The host keeps a tag without data; the rows after it and the platform's table follow it in the block.
  const DOVeri::PIGenericDataPoint flag(5.0, -1.0, "Alert", "   ");
  ASSERT_EQ(0, DOVeri::createGenericData(ship, &flag));
  const DOVeri::PIGenericDataPoint after(15.0, -1.0, "Fuel", "low");
  ASSERT_EQ(0, DOVeri::createGenericData(ship, &after));
  addTable(ship, "Track", 2.0);

  kelTest::NotifyCapture notices;
  const std::vector<uint64_t> pasted = paste({}, *copy({ship}));
  ASSERT_EQ(1u, pasted.size());
  EXPECT_EQ(contents(ship), contents(pasted.front()));
  EXPECT_EQ(std::string::npos, notices.text().find("The paste stopped")) << notices.text();
}

TEST_F(EntityCopyPasteTest, ARefusedEntityStopsItsRecordBeforeItsBody)
{
  // A gate record under the kind of a beam fits a platform, which cannot host the gate.
  QByteArray block = copy({window})->data(QtSep::CP_VERSION);
  // The kind's four bytes follow the process id field (13 bytes), the flag field (6) and its own head (5).
  block[27] = static_cast<char>(DOVeri::PI_OBJECT_BEAM);
  QMimeData mimeData;
  mimeData.setData(QtSep::CP_VERSION, block);
  std::vector<DOVeri::PIGenericDataPoint> before;
  DOVeri::getDataPoints(0, &before);

  kelTest::NotifyCapture notices;
  EXPECT_TRUE(paste({ship}, mimeData).empty());
  std::vector<DOVeri::PIGenericDataPoint> after;
  DOVeri::getDataPoints(0, &after);
  EXPECT_EQ(before.size(), after.size());
  EXPECT_NE(std::string::npos, notices.text().find("The paste stopped at the creation of the entity of the Gate "
                                                   "Definition \"window\""))
    << notices.text();
}

TEST_F(EntityCopyPasteTest, ACutOffBlockKeepsWhatWasPastedBeforeTheCut)
{
  QByteArray block = copy({ship, plane})->data(QtSep::CP_VERSION);
  // Cut inside the second platform's record: the first platform is whole.
  const QByteArray first = copy({ship})->data(QtSep::CP_VERSION);
  block.truncate(first.size() + 60);
  QMimeData mimeData;
  mimeData.setData(QtSep::CP_VERSION, block);
  kelTest::NotifyCapture notices;
  const std::vector<uint64_t> pasted = paste({}, mimeData);
  ASSERT_EQ(1u, pasted.size());
  EXPECT_EQ(contents(ship), contents(pasted.front()));
  EXPECT_NE(std::string::npos, notices.text().find("The paste stopped at the header of the Platform Definition"))
    << notices.text();
}

/// The point cells of a top-level block's first platform record, row by row, as the block carries them.
std::vector<QVariant> pointCellsOf(const QMimeData& mimeData)
{
  QtSep::ClipboardReader in(mimeData.data(QtSep::CP_VERSION));
  uint64_t number = 0;
  bool child = false;
  std::string text;
  int rows = 0;
  int columns = 0;
  std::vector<QVariant> cells;
  if (!in.readId(&number) || !in.readFlag(&child) || !in.readKeyword(QtSep::CP_PLATFORM) || !in.readText(&text) ||
      !in.readText(&text) || !in.readId(&number) || !in.readInteger(&rows) || !in.readInteger(&columns))
    return cells;
  for (QVariant cell; cells.size() < static_cast<size_t>(rows * columns) && in.readCell(&cell);)
    cells.push_back(cell);
  return cells;
}

// A track of positions alone, of 10 m/s east and then 12 m/s on a course of 20 degrees from its fix at 30 s, with the
// host's settings of a fresh home (Generate Orientation on): the pasted platform is drawn as the copy, half a second
// after the turn's fix too. What the host worked out at the copy's points (a velocity, an orientation) goes into the
// block as a cell without a value and is worked out again among the pasted points, and marked so; what was given goes
// as the Point Editor holds it and stays given.
TEST_F(EntityCopyPasteTest, APastedPlatformIsDrawnAsTheCopyWithWhatTheHostWorkedOutWorkedOutAgain)
{
  const ShellTest::FreshHome home(editor);
  const std::vector<ShellTest::Fix> fixes = ShellTest::drive(46.5, 7.0, {{10.0, 90.0, 3}, {12.0, 20.0, 3}});
  const DOVeri::PIPoint northEast(7.0, 7.0, 0.0);
  const DOVeri::PIPoint turned(0.75, 0.02, 0.05);
  const struct
  {
    const char* name;
    DOVeri::PIPoint velocity;
    DOVeri::PIPoint orientation;
  } cases[] = {
    {"positions alone", DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT},
    {"given velocities", northEast, DOVeri::PI_INVALID_POINT},
    {"given velocities and angles", northEast, turned},
  };
  const std::vector<double> times = kelTest::timesEvery(0.5, fixes.front().time, fixes.back().time);
  for (const auto& c : cases)
  {
    const uint64_t copied = ShellTest::trackOf(c.name, fixes, c.velocity, c.orientation);
    const bool givenVelocities = DOVeri::isDefined(c.velocity);
    const bool givenAngles = DOVeri::isDefined(c.orientation);
    const std::map<double, kelTest::DrawnHeading> drawn = kelTest::drawnHeadingsOf(copied, times);
    ASSERT_TRUE(drawn.count(30.5)) << c.name;

    const std::unique_ptr<QMimeData> mimeData = copy({copied});
    QtSep::EntityDataSourceProxy points(formatter, units);
    points.setUniqueId(copied, true);
    const std::vector<QVariant> cells = pointCellsOf(*mimeData);
    ASSERT_EQ(static_cast<size_t>(points.rowCount() * points.columnCount()), cells.size()) << c.name;
    // The angles, and the speed with the velocity, travel without a value where the host worked them out.
    const auto workedOut = [&](int column) {
      using Column = QtSep::PlatformDataSource;
      if (column >= Column::ORIENTATION_1 && column <= Column::ORIENTATION_3)
        return !givenAngles;
      return column >= Column::SPEED && !givenVelocities;
    };
    std::vector<QVariant> expected;
    for (int row = 0; row < points.rowCount(); ++row)
      for (int column = 0; column < points.columnCount(); ++column)
        expected.push_back(workedOut(column) ? QVariant() : points.data(row, column, DataSource::RAW));
    // Of the same type and value, as the Point Editor holds them.
    const auto first = std::mismatch(expected.begin(), expected.end(), cells.begin(),
      [](const QVariant& a, const QVariant& b) { return a.userType() == b.userType() && a == b; });
    if (first.first != expected.end())
    {
      const auto cell = std::div(static_cast<int>(first.first - expected.begin()), points.columnCount());
      ADD_FAILURE() << c.name << ": the block carries " << describe(*first.second) << " at row " << cell.quot
                    << ", column " << cell.rem << ", where " << describe(*first.first) << " is due";
    }

    const std::vector<uint64_t> pasted = paste({}, *mimeData);
    ASSERT_EQ(1u, pasted.size()) << c.name;
    kelTest::expectNoDifference(kelTest::differencesFromBefore(drawn, pasted.front(), std::string("the pasted ") +
      c.name, kelTest::Compared::ANGLES_AND_MOTION), "");
    const std::vector<double> all = ShellTest::timesOf(fixes);
    EXPECT_EQ(givenVelocities ? std::vector<double>{} : all, ShellTest::workedOutTimes(pasted.front(), false))
      << c.name;
    EXPECT_EQ(givenAngles ? std::vector<double>{} : all, ShellTest::workedOutTimes(pasted.front(), true)) << c.name;
    DOVeri::removeEntity(pasted.front());
    DOVeri::removeEntity(copied);
  }
}

/// The parts of a laser body in a child block: the point data block and the data tables.
struct LaserBody
{
  int pointRows = 0;
  int pointColumns = 1;
  std::vector<QVariant> pointCells;
  std::vector<std::string> tableColumns;
};

QByteArray laserBlock(const LaserBody& body)
{
  QByteArray block;
  QtSep::ClipboardWriter out(&block);
  out.writeId(static_cast<uint64_t>(QCoreApplication::applicationPid()));
  out.writeFlag(true);
  out.writeInteger(DOVeri::PI_OBJECT_LASER);
  out.writeText(QtSep::CP_LASER);
  out.writeText("pointer");
  out.writeFlag(false);
  out.writeInteger(DOVeri::PI_COORDSYS_LLA);
  out.writeId(5);
  out.writeInteger(body.pointRows);
  out.writeInteger(body.pointColumns);
  for (const QVariant& cell : body.pointCells)
    out.writeCell(cell);
  for (const char* part : {QtSep::CP_CATEGORY_DATA, QtSep::CP_GENERIC_DATA})
  {
    out.writeText(part);
    out.writeInteger(0);
    out.writeInteger(2);
    out.writeText(QtSep::CP_DEFINITION_END);
  }
  out.writeText(QtSep::CP_DATA_TABLES);
  out.writeId(body.tableColumns.empty() ? 0 : 1);
  if (!body.tableColumns.empty())
  {
    out.writeText(QtSep::CP_DATA_TABLE);
    out.writeText("Readings");
    out.writeText(QtSep::CP_COLUMNS);
    out.writeId(body.tableColumns.size());
    for (const std::string& column : body.tableColumns)
    {
      out.writeText(column);
      out.writeInteger(UTILS::VT_FLOAT64);
      out.writeInteger(0);
    }
    out.writeText(QtSep::CP_DEFINITION_END);
    out.writeInteger(0);
    out.writeInteger(static_cast<int>(body.tableColumns.size()));
    out.writeText(QtSep::CP_DEFINITION_END);
  }
  out.writeText(QtSep::CP_DEFINITION_END);
  out.writeText(QtSep::CP_DEFINITION_END);
  return block;
}

TEST_F(EntityCopyPasteTest, ABadBodyStopsThePasteAtItsField)
{
  const struct
  {
    const char* name;
    LaserBody body;
    std::string stop; ///< empty for a paste that goes through
  } cases[] = {
    {"an empty body", {}, ""},
    {"a table with a column", {0, 1, {}, {"Time", "Power"}}, ""},
    {"no columns, even without rows", {0, 0, {}, {}}, "the size of the point data"},
    {"a list of one element", {1, 1, {QVariantList{QString("x")}}, {}}, "row 0, column 0 of the point data"},
    {"a list of three elements", {1, 1, {QVariantList{1, 2, 3}}, {}}, "row 0, column 0 of the point data"},
    {"a table of the time column alone", {0, 1, {}, {"Time"}}, "the creation of the data table \"Readings\""},
  };
  for (const auto& test : cases)
  {
    QMimeData mimeData;
    mimeData.setData(QtSep::CP_VERSION, laserBlock(test.body));
    kelTest::NotifyCapture notices;
    const std::vector<uint64_t> pasted = paste({plane}, mimeData);
    // The laser is made before its body is read, and stays when the body stops.
    ASSERT_EQ(1u, pasted.size()) << test.name;
    EXPECT_EQ("pointer", QtSep::getEntityName(pasted.front())) << test.name;
    EXPECT_EQ(5u, DOVeri::getOriginalId(pasted.front())) << test.name;
    if (test.stop.empty())
      EXPECT_EQ(std::string::npos, notices.text().find("The paste stopped")) << test.name << ": " << notices.text();
    else
      EXPECT_NE(std::string::npos, notices.text().find("The paste stopped at " + test.stop + " of the Laser Definition "
                                                       "\"pointer\"")) << test.name << ": " << notices.text();
  }
}

}
