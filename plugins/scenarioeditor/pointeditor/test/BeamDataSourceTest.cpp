// The beam source over the host's real scenario data: points and updates joined into rows, the target
// beam, typed edits and their refusals, commits, copies and deletions.

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>
#include <QVariantList>
#include <gtest/gtest.h>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/BeamDataSource.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "testing/NotifyCapture.h"

namespace
{

using QtSep::DataSource;

// The tests address cells by number: column 0 is the time, 1 and 2 the angles, 3 the length, 4 the
// colour, 5 the state and 6 the target.
class BeamDataSourceTest : public ::testing::Test
{
protected:
  // Leaves two rows to load: row 0 at 10 s with a point and all three updates, row 1 at 20 s with
  // a point alone.
  void SetUp() override
  {
    plane = ShellTest::platform("plane", 5.0);
    radar = ShellTest::beam(plane, "radar", 10.0);
    const DOVeri::PIBeamPoint later(20.0, 0.3, 0.4, 2000.0);
    // A fatal failure in SetUp keeps the test body from running on half-built data.
    ASSERT_EQ(0, DOVeri::addDataPoint(radar, &later));
    DOVeri::setColor(radar, 0xff0000ffu, 10.0);
    DOVeri::setStatus(radar, DOVeri::PI_STATUS_VISIBLE, 10.0);
    DOVeri::setTarget(radar, plane, 10.0);
  }

  // Gives the times in row order without sorting them, so that a moved row shows.
  std::vector<double> times() const
  {
    std::vector<double> shown;
    for (int row = 0; row < source.rowCount(); ++row)
      shown.push_back(source.time(row));
    return shown;
  }

  // Takes the raw cells of the whole row, so that a refused edit which changed a neighbouring cell
  // is noticed too.
  std::vector<QVariant> rowCells(int row) const
  {
    std::vector<QVariant> cells;
    for (int column = 0; column < source.columnCount(); ++column)
      cells.push_back(source.data(row, column, DataSource::RAW));
    return cells;
  }

  // The order of these members matters: the formatter is built from the address of the units, and
  // the source from both. They are built from top to bottom and destroyed in reverse.
  ShellTest::EditorHost editor;
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter{&units};
  QtSep::BeamDataSource source{formatter, units};
  uint64_t plane = 0;
  uint64_t radar = 0;
};

TEST_F(BeamDataSourceTest, TheListsJoinIntoOneRowPerTime)
{
  // Half a microsecond before the point, the colour joins the row at 20 s and takes its time. Half
  // a microsecond after it, the state gets a row of its own, which makes three rows in all.
  DOVeri::setColor(radar, 0x00ff00ffu, 20.0 - 0.5e-6);
  DOVeri::setStatus(radar, DOVeri::PI_STATUS_HIDDEN, 20.0 + 0.5e-6);
  source.setUniqueId(radar, true);
  EXPECT_EQ((std::vector<double>{10.0, 20.0, 20.0 + 0.5e-6}), times());
  for (int column = 0; column < source.columnCount(); ++column)
    EXPECT_FALSE(source.data(0, column, DataSource::DISPLAY).isNull()) << column;
  EXPECT_EQ(QVariant(QString("plane")), source.data(0, 6, DataSource::DISPLAY));
  EXPECT_EQ((QVariantList{QString("plane"), QVariant(qulonglong(plane))}), source.data(0, 6, DataSource::RAW).toList());
  // Without a target the raw cell is still a list and not a null value, so a reader has to look at
  // the id inside it.
  EXPECT_EQ((QVariantList{QString("--"), QVariant()}), source.data(1, 6, DataSource::RAW).toList());
  EXPECT_EQ(QVariant(0x00ff00ffu), source.data(1, 4, DataSource::RAW));
  EXPECT_EQ(QVariant(2000.0), source.data(1, 3, DataSource::RAW));
  EXPECT_EQ("Length (" + units.distanceUnits().abbreviation() + ")", source.columnName(3));
  EXPECT_TRUE(source.isValid());
}

TEST_F(BeamDataSourceTest, TypedEditsAndTheirRefusals)
{
  source.setUniqueId(radar, true);
  struct Case
  {
    int row;
    int column;
    QVariant value;
  };
  // In order: row 2 of two rows, column 7 of seven, an unreadable time, a negative time, an angle
  // and a length that are no numbers, a colour given as a double, an unknown platform, and a
  // target id that is not 64 bits wide.
  const std::vector<Case> refused{{2, 1, QString("1")}, {0, 7, QString("1")}, {0, 0, QString("later")},
    {0, 0, QVariant(-1.0)}, {0, 1, QString("north")}, {0, 3, QString("far")}, {0, 4, QVariant(1.0)},
    {0, 6, QString("nobody")}, {0, 6, QVariant(1u)}};
  const std::vector<QVariant> before = rowCells(0);
  for (const Case& c : refused)
  {
    EXPECT_EQ(1, source.setData(c.row, c.column, c.value)) << c.row << "," << c.column;
    EXPECT_EQ(before, rowCells(0)) << c.row << "," << c.column;
    EXPECT_FALSE(source.isDirty()) << c.row << "," << c.column;
  }

  // The three point columns stand for one point, so "--" in the length empties both angles as
  // well.
  EXPECT_EQ(0, source.setData(0, 3, QString(QtSep::EMPTY_CELL)));
  for (int column = 1; column <= 3; ++column)
    EXPECT_TRUE(source.data(0, column, DataSource::RAW).isNull()) << column;
  // Setting one angle brings the whole point back: 90 degrees is stored as pi/2 radians, and the
  // other angle reads 0.2 again.
  EXPECT_EQ(0, source.setData(0, 1, QString("90")));
  EXPECT_NEAR(M_PI / 2.0, source.data(0, 1, DataSource::RAW).toDouble(), 1e-12);
  EXPECT_EQ(QVariant(0.2), source.data(0, 2, DataSource::RAW));
  EXPECT_EQ(0, source.setData(0, 6, QString("0")));
  EXPECT_EQ(QVariant(QString("None")), source.data(0, 6, DataSource::DISPLAY));
  EXPECT_EQ(0, source.setData(0, 5, QString("off")));
  EXPECT_EQ(QVariant(false), source.data(0, 5, DataSource::RAW));
  // The beam's only state update is now Off, which makes the source invalid. Reverting that one
  // column is enough to make it valid, with the azimuth and target edits still in place.
  EXPECT_FALSE(source.isValid());
  EXPECT_EQ(0, source.revert(0, 5));
  EXPECT_TRUE(source.isValid());
}

TEST_F(BeamDataSourceTest, TheCommitReplacesPointsAndUpdatesAndKeepsTheBeamsOtherData)
{
  // The category point lies at 5 s, outside the rows, and has to survive a commit that rewrites
  // points and updates.
  const DOVeri::PICategoryDataPoint kind(5.0, "Kind", "kept");
  ASSERT_EQ(0, DOVeri::addCategoryData(radar, &kind));
  source.setUniqueId(radar, true);
  EXPECT_EQ(0, source.setData(1, 3, QString("2500")));
  // The copy of the row at 20 s takes the new length with it and becomes row 2, which then moves
  // to 30 s. With row 0 deleted, 20 s and 30 s are left.
  source.copyRow(1, source.getCopyDestination(1));
  EXPECT_EQ(0, source.setData(2, 0, QVariant(30.0)));
  source.deleteRows({0});
  source.commitChanges(true);

  std::vector<DOVeri::PIBeamPoint> points;
  DOVeri::getDataPoints(radar, -DBL_MAX, DBL_MAX, &points);
  ASSERT_EQ(2u, points.size());
  EXPECT_EQ(20.0, points[0].time);
  EXPECT_EQ(2500.0, points[0].length);
  EXPECT_EQ(30.0, points[1].time);
  std::vector<std::pair<double, PIColor_t>> colors;
  DOVeri::getColors(radar, -DBL_MAX, DBL_MAX, &colors);
  // The only colour was on the deleted row at 10 s. An empty list shows that the commit removed it
  // from the host and did not merely leave it unwritten.
  EXPECT_TRUE(colors.empty());
  std::vector<DOVeri::PICategoryDataPoint> categories;
  DOVeri::retrieveAllCategoryData(radar, &categories);
  EXPECT_EQ(1u, categories.size());
  EXPECT_FALSE(source.isDirty());
}

TEST_F(BeamDataSourceTest, ARefusedPointPutsTheLoadedDataBackAndKeepsTheEdits)
{
  source.setUniqueId(radar, true);
  // The source accepts this value, so the refusal comes from the host and only during the commit.
  EXPECT_EQ(0, source.setData(1, 1, QVariant(DOVeri::PI_INVALID_DOUBLE)));
  // The capture has to exist before the commit to receive its warning.
  kelTest::NotifyCapture capture;
  source.commitChanges(true);
  std::vector<DOVeri::PIBeamPoint> points;
  DOVeri::getDataPoints(radar, -DBL_MAX, DBL_MAX, &points);
  ASSERT_EQ(2u, points.size());
  // The host holds the loaded azimuth again while the edited cell stays dirty, so the user can
  // correct the value and commit once more.
  EXPECT_EQ(0.3, points[1].azimuth);
  EXPECT_TRUE(source.isDirty(1, 1));
  bool named = false;
  for (const auto& message : capture.messages())
    named = named || (message.severity == kelNotify::NOTIFY_WARN && message.text.find("radar") != std::string::npos);
  EXPECT_TRUE(named);
}

TEST_F(BeamDataSourceTest, ATargetBeamHasNoPointsAndNeedsATarget)
{
  DOVeri::PIBeamHeader header("tracker");
  header.beamType = DOVeri::PI_BEAMTYPE_TARGET;
  const DOVeri::PIBeamPoint point(0.0, 0.1, 0.2, 1000.0);
  const uint64_t tracker = DOVeri::createBeam(plane, &header, &point);
  source.setUniqueId(tracker, true);
  ASSERT_LE(1, source.rowCount());
  // Switched on without a target, this beam is invalid; naming the platform below is what makes it
  // valid.
  EXPECT_EQ(0, source.setData(0, 5, QString("On")));
  for (int column = 1; column <= 3; ++column)
  {
    EXPECT_TRUE(source.data(0, column, DataSource::DISPLAY).isNull()) << column;
    EXPECT_FALSE(source.isColumnEditable(column)) << column;
  }
  EXPECT_FALSE(source.isValid());
  EXPECT_EQ(0, source.setData(0, 6, QString("plane")));
  EXPECT_TRUE(source.isValid());

  const uint64_t silent = DOVeri::createBeam(plane, &header, &point);
  // Flushing the new beam's data leaves no row to copy, so copyRow has to make one from defaults:
  // the target None, no point, and the platform's earliest time.
  DOVeri::flushEntityData(silent, DOVeri::FLUSH_DATA);
  source.setUniqueId(silent, true);
  ASSERT_EQ(0, source.rowCount());
  source.copyRow(0, 0);
  ASSERT_EQ(1, source.rowCount());
  EXPECT_EQ(QVariant(QString("None")), source.data(0, 6, DataSource::DISPLAY));
  EXPECT_TRUE(source.data(0, 1, DataSource::RAW).isNull());
  EXPECT_EQ(DOVeri::getEarliestTime(plane), source.time(0));
}

TEST_F(BeamDataSourceTest, CopiesMovesAndDeletions)
{
  const uint64_t empty = ShellTest::beam(plane, "empty");
  source.setUniqueId(empty, false);
  source.copyRow(0, 0);
  ASSERT_EQ(1, source.rowCount());
  EXPECT_EQ(QVariant(1000.0), source.data(0, 3, DataSource::RAW));
  EXPECT_FALSE(source.canDeleteRow());

  // The colour at 30 s has no point or update beside it and so adds a third row.
  DOVeri::setColor(radar, 0x00ff00ffu, 30.0);
  // A repeated index counts once, and indices outside the rows are ignored. The indices have to
  // ascend: 0, 0, 2 removes both rows, but 2, 0 removes row 0 only and leaves 20 s and 30 s.
  for (const auto& [rows, left] : std::vector<std::pair<std::vector<int>, std::vector<double>>>{
         {{0, 0, 2}, {20.0}}, {{2, 0}, {20.0, 30.0}}, {{-1, 9}, {10.0, 20.0, 30.0}}})
  {
    // Deletions change only the source until a commit, so loading again restores all three rows
    // for the next case.
    source.setUniqueId(radar, true);
    source.deleteRows(rows);
    EXPECT_EQ(left, times());
  }
  // The destination is counted before the row is taken out: moving row 0 to 2 puts it in front of
  // the former row 2, not at the end. The rows then stand out of time order.
  EXPECT_EQ(0, source.moveRow(0, 2));
  EXPECT_EQ((std::vector<double>{20.0, 10.0, 30.0}), times());
  EXPECT_EQ(1, source.moveRow(1, 1));
}

}
