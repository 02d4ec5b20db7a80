// The laser source over the host's real scenario data: six lists joined into rows with a static row,
// edits, commits and the refusals of typed text.

#include <cfloat>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/LaserDataSource.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "testing/NotifyCapture.h"

namespace
{

using QtSep::DataSource;

// Runs a LaserDataSource on a real laser whose orientations, colours, states, offsets, maximum
// ranges and widths are separate lists in the host. The source joins them into rows by time, takes
// edits cell by cell, and commitChanges writes them back. Column 0 is the time, 1 to 3 the
// orientation, 4 the colour, 5 the state, 6 to 8 the offset, 9 the maximum range and 10 the width.
// Time -1 marks the static row, which shows no orientation or state; several tests turn on what
// happens to such hidden values.
class LaserDataSourceTest : public ::testing::Test
{
protected:
  // The data falls on four times: -1 has a colour, an offset and a maximum range, 10 an
  // orientation and a state, 15 a colour alone, and 20 an orientation and a width. These become
  // rows 0 to 3, which the tests use by number.
  void SetUp() override
  {
    plane = ShellTest::platform("plane", 5.0);
    const DOVeri::PILaserHeader header("pointer", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
    pointer = DOVeri::createLaser(plane, &header);
    // Creation gives 0 when it fails, and the calls below would then work on no laser.
    ASSERT_NE(0u, pointer);
    addPoint(10.0, 0.5);
    addPoint(20.0, 0.25);
    DOVeri::setColor(pointer, 0xff0000ffu, -1.0);
    DOVeri::setColor(pointer, 0x00ff00ffu, 15.0);
    DOVeri::setStatus(pointer, DOVeri::PI_STATUS_VISIBLE, 10.0);
    const DOVeri::PILaserOffset offset(-1.0, 1.0, 2.0, 3.0);
    ASSERT_EQ(0, DOVeri::addLaserOffsetDataPoint(pointer, &offset));
    ASSERT_EQ(0, DOVeri::addLaserMaxRangeDataPoint(pointer, -1.0, 5000.0));
    ASSERT_EQ(0, DOVeri::addLaserWidthDataPoint(pointer, 20.0, 4));
  }

  // Elevation and roll are the same in each point, so the azimuth is what tells the points apart.
  void addPoint(double time, double azimuth)
  {
    const DOVeri::PILaserPoint point(time, azimuth, 0.1, 0.0);
    ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(pointer, &point));
  }

  // Reads the host and not the source, so uncommitted edits do not show here.
  std::vector<std::pair<double, double>> heldAzimuths() const
  {
    std::vector<DOVeri::PILaserPoint> points;
    DOVeri::getDataPoints(pointer, -DBL_MAX, DBL_MAX, &points);
    std::vector<std::pair<double, double>> held;
    for (const auto& p : points)
      held.emplace_back(p.time, p.azimuth);
    return held;
  }

  // Gives null cells the same text that a user types to empty a cell, so absent values can be
  // compared as strings.
  std::vector<QString> shown(int row) const
  {
    std::vector<QString> cells;
    for (int column = 0; column < source.columnCount(); ++column)
    {
      const QVariant cell = source.data(row, column, DataSource::DISPLAY);
      cells.push_back(cell.isNull() ? QString(QtSep::EMPTY_CELL) : cell.toString());
    }
    return cells;
  }

  std::vector<QVariant> rowCells(int row) const
  {
    std::vector<QVariant> cells;
    for (int column = 0; column < source.columnCount(); ++column)
      cells.push_back(source.data(row, column, DataSource::RAW));
    return cells;
  }

  // The source is built from the formatter and the units, so it is declared after them and
  // destroyed before them.
  ShellTest::EditorHost editor;
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter{&units};
  QtSep::LaserDataSource source{formatter, units};
  uint64_t plane = 0;
  uint64_t pointer = 0;
};

TEST_F(LaserDataSourceTest, TheListsJoinIntoRowsWithAStaticRowFirst)
{
  source.setUniqueId(pointer, true);
  ASSERT_EQ(4, source.rowCount());
  EXPECT_EQ((std::vector<double>{-1.0, 10.0, 15.0, 20.0}),
    (std::vector<double>{source.time(0), source.time(1), source.time(2), source.time(3)}));
  const std::vector<QString> staticRow = shown(0);
  EXPECT_EQ("Static", staticRow[0]);
  EXPECT_EQ("0xff0000ff", staticRow[4]);
  // The offset and range at -1 are checked below; here the orientation and state must be empty in
  // a static row, and the width because none was set at that time.
  for (int column : {1, 2, 3, 5})
    EXPECT_EQ(QtSep::EMPTY_CELL, staticRow[column]) << column;
  EXPECT_EQ(QVariant(2.0), source.data(0, 7, DataSource::RAW));
  EXPECT_EQ(QVariant(5000.0), source.data(0, 9, DataSource::RAW));
  EXPECT_EQ(QVariant(QString("4")), source.data(3, 10, DataSource::DISPLAY));
  EXPECT_EQ(QVariant(QString("On")), source.data(1, 5, DataSource::DISPLAY));
  EXPECT_EQ(QVariant(0.25), source.data(3, 1, DataSource::RAW));
  EXPECT_EQ("Maximum Range (" + units.distanceUnits().abbreviation() + ")", source.columnName(9));
  EXPECT_EQ("Roll (" + units.angleUnits().abbreviation() + ")", source.columnName(3));
  EXPECT_EQ("Width", source.columnName(10));
  for (int column = 0; column < source.columnCount(); ++column)
    EXPECT_TRUE(source.isColumnEditable(column)) << column;
  EXPECT_TRUE(source.isValid());
}

TEST_F(LaserDataSourceTest, TheCommitReplacesTheLasersDataAndKeepsItsOtherData)
{
  const DOVeri::PIGenericDataPoint note(5.0, -1.0, "note", "kept");
  ASSERT_EQ(0, DOVeri::createGenericData(pointer, &note));
  const DOVeri::PICategoryDataPoint kind(5.0, "Kind", "kept");
  ASSERT_EQ(0, DOVeri::addCategoryData(pointer, &kind));
  // A negative time other than -1 is an ordinary time and sorts by value, so this row comes before
  // the static one. The rows are now -5, -1, 10, 15 and 20.
  addPoint(-5.0, 0.75);

  source.setUniqueId(pointer, true);
  ASSERT_EQ(5, source.rowCount());
  EXPECT_EQ(-5.0, source.time(0));
  // The row at 10 becomes static: its orientation and state are hidden and no longer written.
  EXPECT_EQ(0, source.setData(2, 0, QString("static")));
  // Hiding the cells is not an edit of them, so they carry no mark even though their values will
  // be gone after the commit.
  for (int column : {1, 2, 3, 5})
    EXPECT_FALSE(source.isDirty(2, column)) << column;
  EXPECT_EQ(0, source.setData(4, 1, QString("90")));
  source.commitChanges(true);

  // The orientation at 10 went with the change to static; those at -5 and 20 remain, the latter
  // with the typed 90 degrees as half of pi.
  ASSERT_EQ(2u, heldAzimuths().size());
  EXPECT_EQ(-5.0, heldAzimuths()[0].first);
  EXPECT_EQ(20.0, heldAzimuths()[1].first);
  EXPECT_NEAR(M_PI / 2.0, heldAzimuths()[1].second, 1e-12);
  std::vector<std::pair<double, bool>> states;
  DOVeri::getStates(pointer, -DBL_MAX, DBL_MAX, &states);
  // The laser's one state was at time 10, in the row that became static, so none is left.
  EXPECT_TRUE(states.empty());
  std::vector<DOVeri::PILaserOffset> offsets;
  DOVeri::getLaserOffsets(pointer, -DBL_MAX, DBL_MAX, &offsets);
  ASSERT_EQ(1u, offsets.size());
  EXPECT_EQ(-1.0, offsets[0].time);
  std::vector<std::pair<double, double>> ranges;
  DOVeri::getLaserMaxRange(pointer, -DBL_MAX, DBL_MAX, &ranges);
  EXPECT_EQ((std::vector<std::pair<double, double>>{{-1.0, 5000.0}}), ranges);
  std::vector<DOVeri::PIGenericDataPoint> generic;
  DOVeri::getDataPoints(pointer, &generic);
  // The generic and category data are no part of the rows, and the commit must leave them in
  // place.
  ASSERT_EQ(1u, generic.size());
  std::vector<DOVeri::PICategoryDataPoint> categories;
  DOVeri::retrieveAllCategoryData(pointer, &categories);
  ASSERT_EQ(1u, categories.size());
  EXPECT_FALSE(source.isDirty());
}

TEST_F(LaserDataSourceTest, AStateHeldAtTheStaticTimeSurvivesTheCommitUnseen)
{
  // The host can hold a state at -1 although the table never shows one. The cell is null, yet the
  // commit must write this state back beside the one at 10, or saving an unedited laser would lose
  // data.
  DOVeri::setStatus(pointer, DOVeri::PI_STATUS_HIDDEN, -1.0);
  source.setUniqueId(pointer, true);
  EXPECT_TRUE(source.data(0, 5, DataSource::RAW).isNull());
  source.commitChanges(true);
  std::vector<std::pair<double, bool>> states;
  DOVeri::getStates(pointer, -DBL_MAX, DBL_MAX, &states);
  EXPECT_EQ((std::vector<std::pair<double, bool>>{{-1.0, false}, {10.0, true}}), states);
}

TEST_F(LaserDataSourceTest, TypedValuesFillTheirGroupAndTheEmptyCellRemovesIt)
{
  source.setUniqueId(pointer, true);
  // An elevation in the colour-only row makes its orientation present with azimuth and roll 0.
  EXPECT_EQ(0, source.setData(2, 2, QString("45")));
  EXPECT_NEAR(M_PI / 4.0, source.data(2, 2, DataSource::RAW).toDouble(), 1e-12);
  EXPECT_EQ(QVariant(0.0), source.data(2, 1, DataSource::RAW));
  EXPECT_EQ(QVariant(0.0), source.data(2, 3, DataSource::RAW));

  // The offset is one group: emptying its middle cell removes all three values, and reverting that
  // one cell brings all three back.
  EXPECT_EQ(0, source.setData(0, 7, QString(QtSep::EMPTY_CELL)));
  for (int column : {6, 7, 8})
    EXPECT_TRUE(source.data(0, column, DataSource::RAW).isNull()) << column;
  EXPECT_EQ(0, source.revert(0, 7));
  EXPECT_EQ(QVariant(1.0), source.data(0, 6, DataSource::RAW));

  EXPECT_EQ(0, source.setData(1, 10, QString("3")));
  EXPECT_EQ(QVariant(QString("3")), source.data(1, 10, DataSource::DISPLAY));
  EXPECT_EQ(0, source.setData(1, 5, QString("Off")));
  // The laser's only state is now off, and without a state that is on the source does not count as
  // valid.
  EXPECT_FALSE(source.isValid());
  // A static "On" counts for validity although the commit does not send it.
  EXPECT_EQ(0, source.setData(0, 5, QString("On")));
  EXPECT_TRUE(source.isValid());
}

TEST_F(LaserDataSourceTest, RefusedTextLeavesTheRowAsItWas)
{
  source.setUniqueId(pointer, true);
  struct Case
  {
    int row;
    int column;
    QVariant value;
  };
  // Rows run from 0 to 3 and columns from 0 to 10, so 4, -1 and 11 are out of range. The width
  // takes whole numbers, hence the refusal of "3.5" and of the double 3.0, while the maximum range
  // refuses an int because its raw values are doubles.
  const std::vector<Case> cases{
    {4, 1, QString("1")},
    {-1, 1, QString("1")},
    {1, 11, QString("1")},
    {1, 0, QString("later")},
    {1, 0, QVariant(5)},
    {1, 1, QString("north")},
    {1, 4, QVariant(1.0)},
    {1, 5, QVariant(1)},
    {1, 6, QString("2 m")},
    {1, 9, QVariant(5)},
    {1, 10, QString("3.5")},
    {1, 10, QVariant(3.0)},
  };
  // Row 1 has an orientation and a state, so a refused edit that damaged either would show.
  const std::vector<QVariant> before = rowCells(1);
  for (const Case& c : cases)
  {
    EXPECT_EQ(1, source.setData(c.row, c.column, c.value)) << c.row << "," << c.column;
    EXPECT_EQ(before, rowCells(1)) << c.row << "," << c.column;
    EXPECT_FALSE(source.isDirty()) << c.row << "," << c.column;
  }
}

TEST_F(LaserDataSourceTest, ARefusedPointPutsTheLoadedDataBackAndKeepsTheEdits)
{
  source.setUniqueId(pointer, true);
  const auto loaded = heldAzimuths();
  // Removes the colour at 15, to see whether the failed commit also restores a list that the host
  // did not refuse.
  source.deleteRows({2});
  // The host refuses an orientation holding its undefined value.
  EXPECT_EQ(0, source.setData(1, 1, QVariant(DOVeri::PI_INVALID_DOUBLE)));
  kelTest::NotifyCapture capture;
  // The source accepted the undefined azimuth, so the refusal comes during this commit. The host
  // must end with the loaded data, and the source with its edits.
  source.commitChanges(true);

  EXPECT_EQ(loaded, heldAzimuths());
  std::vector<std::pair<double, PIColor_t>> colors;
  DOVeri::getColors(pointer, -DBL_MAX, DBL_MAX, &colors);
  // Both colours are there again, although the source still lacks the row of the second.
  EXPECT_EQ(2u, colors.size());
  EXPECT_TRUE(source.isDirty());
  EXPECT_EQ(3, source.rowCount());
  EXPECT_TRUE(source.isDirty(1, 1));
  bool named = false;
  for (const auto& message : capture.messages())
    named = named || (message.severity == kelNotify::NOTIFY_WARN && message.text.find("pointer") != std::string::npos);
  EXPECT_TRUE(named);
}

TEST_F(LaserDataSourceTest, CopiesAndDeletions)
{
  const DOVeri::PILaserHeader header("spare", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
  const uint64_t spare = DOVeri::createLaser(plane, &header);
  source.setUniqueId(spare, true);
  ASSERT_EQ(0, source.rowCount());
  // With no row to copy, this makes a first row at the platform's earliest time, with an
  // orientation of zeros and without a colour, state, range or width.
  source.copyRow(0, 0);
  ASSERT_EQ(1, source.rowCount());
  EXPECT_TRUE(source.isAddedRow(0));
  EXPECT_TRUE(source.isDirty());
  EXPECT_EQ(DOVeri::getEarliestTime(plane), source.time(0));
  for (int column : {1, 2, 3})
    EXPECT_EQ(QVariant(0.0), source.data(0, column, DataSource::RAW)) << column;
  for (int column : {4, 5, 6, 9, 10})
    EXPECT_TRUE(source.data(0, column, DataSource::RAW).isNull()) << column;

  struct Case
  {
    std::vector<int> rows;
    std::vector<double> left;
  };
  // Indices act as if taken from the back of the list. {1, 3} removes 20 and then 10. {3, 1}
  // removes 10 first, and index 3 then lies past the three rows left, so 20 stays. Indices outside
  // the rows are passed over.
  for (const Case& c : std::vector<Case>{{{1, 3}, {-1.0, 15.0}}, {{3, 1}, {-1.0, 15.0, 20.0}}, {{-1, 9}, {-1.0, 10.0, 15.0, 20.0}}})
  {
    source.setUniqueId(pointer, true);
    source.deleteRows(c.rows);
    std::vector<double> left;
    for (int row = 0; row < source.rowCount(); ++row)
      left.push_back(source.time(row));
    EXPECT_EQ(c.left, left);
    // A list that removes nothing leaves the source unedited, as in the last case.
    EXPECT_EQ(c.left.size() < 4u, source.isDirty());
  }
  // The last case left all four rows in place, so row 3 is time 20. Moving a row onto itself, as
  // below, is refused with 1.
  EXPECT_EQ(0, source.moveRow(3, 0));
  EXPECT_EQ(20.0, source.time(0));
  EXPECT_EQ(1, source.moveRow(1, 1));
}

}
