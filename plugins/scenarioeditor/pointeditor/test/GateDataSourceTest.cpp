// The gate source over the host's real scenario data: the four lists joined into rows, edits, commits
// and the refusals of typed text.

#include <cfloat>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/GateDataSource.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "testing/NotifyCapture.h"

namespace
{

using Range = std::tuple<double, double, double, double>;  // time, min, centroid, max

// Runs a GateDataSource on a real gate: a test loads it with setUniqueId, reads or edits cells by
// row and column, and sends the edits back with commitChanges. Edits stay in the source until
// then, so heldPoints and heldColors read what the host holds while rowCells reads what the source
// shows. Column 0 is the time, 1 to 7 belong to the point, 8 is the colour, 9 the state, and 10
// takes a platform by name. Raw cells hold radians and metres, while typed angles are read in the
// display unit.
class GateDataSourceTest : public ::testing::Test
{
protected:
  // Platform, beam and gate are made in this order because each needs the id of the one before.
  // The gate brings its own point at time 10 with ranges 100, 150 and 200. Together with the calls
  // below, the data falls on three times: 10 has a point, a colour and a state, 15 a colour alone,
  // and 20 a point alone.
  void SetUp() override
  {
    plane = ShellTest::platform("plane", 0.0);
    radar = ShellTest::beam(plane, "radar", 0.0);
    window = ShellTest::gate(radar, "window", 10.0);
    addPoint(20.0, 300.0);
    DOVeri::setColor(window, 0xff0000ffu, 10.0);
    DOVeri::setColor(window, 0x00ff00ffu, 15.0);
    DOVeri::setStatus(window, DOVeri::PI_STATUS_VISIBLE, 10.0);
  }

  void addPoint(double time, double minRange)
  {
    // The constructor takes the maximum before the centroid, while Range lists the centroid first.
    // A minimum of 300 gives a maximum of 400 and a centroid of 350.
    const DOVeri::PIGatePoint point(time, 0.1, 0.2, 0.1, 0.1, minRange, minRange + 100.0, minRange + 50.0);
    ASSERT_EQ(0, DOVeri::addDataPoint(window, &point));
  }

  std::vector<Range> heldPoints() const
  {
    std::vector<DOVeri::PIGatePoint> points;
    // The bounds take in negative times as well; DBL_MIN would not do as the lower one, being the
    // smallest positive normal number.
    DOVeri::getDataPoints(window, -DBL_MAX, DBL_MAX, &points);
    std::vector<Range> held;
    for (const auto& p : points)
      held.emplace_back(p.time, p.minRange, p.centroid, p.maxRange);
    return held;
  }

  std::vector<std::pair<double, PIColor_t>> heldColors() const
  {
    std::vector<std::pair<double, PIColor_t>> colors;
    DOVeri::getColors(window, -DBL_MAX, DBL_MAX, &colors);
    return colors;
  }

  // Reads the raw values, so a comparison before and after an edit also notices changes that
  // rounding in the displayed text would hide.
  std::vector<QVariant> rowCells(int row) const
  {
    std::vector<QVariant> cells;
    for (int column = 0; column < source.columnCount(); ++column)
      cells.push_back(source.data(row, column, QtSep::DataSource::RAW));
    return cells;
  }

  // The order matters: the formatter points to the units and the source is built from both, so
  // they must be constructed earlier and destroyed later than the source.
  ShellTest::EditorHost editor;
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter{&units};
  QtSep::GateDataSource source{formatter, units};
  uint64_t plane = 0;
  uint64_t radar = 0;
  uint64_t window = 0;
};

TEST_F(GateDataSourceTest, TheListsJoinIntoOneRowPerTime)
{
  source.setUniqueId(window, true);
  // Two points, two colours and one state make five entries, but they share the three times 10, 15
  // and 20.
  ASSERT_EQ(3, source.rowCount());
  EXPECT_EQ(10.0, source.time(0));
  EXPECT_EQ(15.0, source.time(1));
  EXPECT_EQ(20.0, source.time(2));
  // The point, the first colour and the state of time 10 share the first row.
  EXPECT_EQ(QVariant(100.0), source.data(0, 3, QtSep::DataSource::RAW));
  EXPECT_EQ(QVariant(0xff0000ffu), source.data(0, 8, QtSep::DataSource::RAW));
  EXPECT_EQ(QVariant(QString("0xff0000ff")), source.data(0, 8, QtSep::DataSource::DISPLAY));
  EXPECT_EQ(QVariant(QString("On")), source.data(0, 9, QtSep::DataSource::DISPLAY));
  // The colour at 15 stands alone: its point cells and its state are empty.
  EXPECT_TRUE(source.data(1, 3, QtSep::DataSource::DISPLAY).isNull());
  EXPECT_TRUE(source.data(1, 9, QtSep::DataSource::DISPLAY).isNull());
  // There is no column 11, so the cell is an invalid QVariant and its column name below is empty.
  EXPECT_FALSE(source.data(1, 11, QtSep::DataSource::DISPLAY).isValid());
  EXPECT_EQ("Min Range (m)", source.columnName(3));
  EXPECT_EQ("Azimuth (" + units.angleUnits().abbreviation() + ")", source.columnName(1));
  EXPECT_EQ("", source.columnName(11));
  EXPECT_TRUE(source.isValid());
  EXPECT_FALSE(source.isDirty());
}

TEST_F(GateDataSourceTest, TimesWithinTheToleranceShareARow)
{
  // All three states lie half a microsecond from a time already in use, but just this one joins a
  // row, that of the colour at 15. The state shortly after the point at 20 gets its own row, and
  // so does the one shortly before 10, where time 10 already has a state.
  DOVeri::setStatus(window, DOVeri::PI_STATUS_HIDDEN, 14.9999995);
  DOVeri::setStatus(window, DOVeri::PI_STATUS_VISIBLE, 20.0000005);
  DOVeri::setStatus(window, DOVeri::PI_STATUS_HIDDEN, 9.9999995);
  source.setUniqueId(window, true);
  std::vector<double> times;
  for (int row = 0; row < source.rowCount(); ++row)
    times.push_back(source.time(row));
  // The shared row keeps the colour's time 15.0 and not the state's 14.9999995; the comparison is
  // exact.
  EXPECT_EQ((std::vector<double>{9.9999995, 10.0, 15.0, 20.0, 20.0000005}), times);
  // The hidden state shows up in the row of time 15, which proves that it was joined and not
  // dropped.
  EXPECT_EQ(QVariant(false), source.data(2, 9, QtSep::DataSource::RAW));
}

TEST_F(GateDataSourceTest, TheCommitReplacesPointsAndUpdatesAndKeepsTheGatesOtherData)
{
  // The note and the category are data that the source does not show. They sit at time 5, where
  // the gate has nothing else, so the row count of three below also proves that they add no row.
  const DOVeri::PIGenericDataPoint note(5.0, -1.0, "note", "kept");
  ASSERT_EQ(0, DOVeri::createGenericData(window, &note));
  const DOVeri::PICategoryDataPoint kind(5.0, "Kind", "kept");
  ASSERT_EQ(0, DOVeri::addCategoryData(window, &kind));

  source.setUniqueId(window, true);
  ASSERT_EQ(3, source.rowCount());
  // Row 2 is time 20. Its minimum goes from 300 to 250, and the centroid 350 and the maximum 400
  // must come through the commit unchanged.
  EXPECT_EQ(0, source.setData(2, 3, QString("250")));
  EXPECT_TRUE(source.isDirty(2, 3));
  EXPECT_FALSE(source.isDirty(2, 4));
  // Comes after the edit because it shifts the indices: the row of time 20 is row 1 from here on.
  source.deleteRows({1});
  source.commitChanges(true);

  EXPECT_EQ((std::vector<Range>{{10.0, 100.0, 150.0, 200.0}, {20.0, 250.0, 350.0, 400.0}}), heldPoints());
  EXPECT_EQ((std::vector<std::pair<double, PIColor_t>>{{10.0, 0xff0000ffu}}), heldColors());
  std::vector<DOVeri::PIGenericDataPoint> generic;
  DOVeri::getDataPoints(window, &generic);
  ASSERT_EQ(1u, generic.size());
  EXPECT_EQ("kept", generic[0].data);
  std::vector<DOVeri::PICategoryDataPoint> categories;
  DOVeri::retrieveAllCategoryData(window, &categories);
  ASSERT_EQ(1u, categories.size());
  EXPECT_EQ("kept", categories[0].value);
  // After an accepted commit the source counts as unedited and holds the two rows that were
  // written.
  EXPECT_FALSE(source.isDirty());
  EXPECT_EQ(2, source.rowCount());
}

TEST_F(GateDataSourceTest, RefusedTextLeavesTheRowAsItWas)
{
  source.setUniqueId(window, true);
  struct Case
  {
    int row;
    int column;
    QVariant value;
  };
  // Covers rows before and after the data, a column that does not exist, text that is no number or
  // carries a unit, and an unknown platform name. The type inside the QVariant counts as well: an
  // int is refused for column 6, whose raw values are doubles, and a double for the colour, whose
  // raw value is unsigned.
  const std::vector<Case> cases{
    {3, 3, QString("1")},
    {-1, 3, QString("1")},
    {0, 11, QString("1")},
    {0, 0, QString("later")},
    {0, 0, QVariant(-2.0)},
    {0, 1, QString("north")},
    {0, 3, QString("12 m")},
    {0, 6, QString("wide")},
    {0, 6, QVariant(1)},
    {0, 8, QVariant(1.0)},
    {0, 9, QVariant(1)},
    {0, 10, QString("nobody")},
    {0, 10, QVariant(1u)},
  };
  const std::vector<QVariant> before = rowCells(0);
  for (const Case& c : cases)
  {
    // A result of 1 means refused and 0 accepted.
    EXPECT_EQ(1, source.setData(c.row, c.column, c.value)) << c.row << "," << c.column;
    EXPECT_EQ(before, rowCells(0)) << c.row << "," << c.column;
    // Asks about the whole source, which also covers the cases aimed at rows other than row 0.
    EXPECT_FALSE(source.isDirty()) << c.row << "," << c.column;
  }
}

TEST_F(GateDataSourceTest, TypedValuesFillThePointAndTheEmptyCellRemovesIt)
{
  source.setUniqueId(window, true);
  // An azimuth in the colour-only row makes its point present with the other fields undefined.
  EXPECT_EQ(0, source.setData(1, 1, QString("90")));
  // The typed 90 is in degrees and the raw cell in radians, hence half of pi.
  EXPECT_NEAR(M_PI / 2.0, source.data(1, 1, QtSep::DataSource::RAW).toDouble(), 1e-12);
  EXPECT_EQ(QVariant(QString("-1.0")), source.data(1, 6, QtSep::DataSource::DISPLAY));
  EXPECT_EQ(QVariant(DOVeri::PI_INVALID_DOUBLE), source.data(1, 3, QtSep::DataSource::RAW));

  // "-1" is kept as the beam's extent; another negative number is converted and also shows as -1.
  EXPECT_EQ(0, source.setData(0, 6, QString("-1")));
  // The kept "-1" comes back as text even under the raw role, so a reader of raw cells in this
  // column cannot count on a double.
  EXPECT_EQ(QVariant(QString("-1.0")), source.data(0, 6, QtSep::DataSource::RAW));
  EXPECT_EQ(0, source.setData(0, 7, QString("-2")));
  EXPECT_EQ(QVariant(QString("-1.0")), source.data(0, 7, QtSep::DataSource::DISPLAY));

  // The point exists as a whole or not at all: emptying one of its cells empties columns 1 to 7
  // together.
  EXPECT_EQ(0, source.setData(0, 3, QString(QtSep::EMPTY_CELL)));
  for (int column = 1; column <= 7; ++column)
    EXPECT_TRUE(source.data(0, column, QtSep::DataSource::DISPLAY).isNull()) << column;
  EXPECT_EQ(0, source.setData(1, 3, QString(QtSep::EMPTY_CELL)));
  EXPECT_EQ(0, source.setData(2, 3, QString(QtSep::EMPTY_CELL)));
  // All three rows have now lost their points, and a gate without a point is not valid. Reverting
  // one cell of row 2 brings its whole point back, which is enough.
  EXPECT_FALSE(source.isValid());
  EXPECT_EQ(0, source.revert(2, 3));
  EXPECT_TRUE(source.isValid());

  EXPECT_EQ(0, source.setData(0, 9, QString("off")));
  // The text is accepted in lower case, but it turns the only state off, and a gate whose states
  // never switch it on is not valid. The "On" in row 1 repairs that.
  EXPECT_FALSE(source.isValid());
  EXPECT_EQ(0, source.setData(1, 9, QString("On")));
  EXPECT_TRUE(source.isValid());
  EXPECT_EQ(0, source.setData(1, 10, QString("plane")));
  EXPECT_EQ(QVariant(QString("plane")), source.data(1, 10, QtSep::DataSource::DISPLAY));
  // The id 0 stands for no platform and is shown as None.
  EXPECT_EQ(0, source.setData(1, 10, QString("0")));
  EXPECT_EQ(QVariant(QString("None")), source.data(1, 10, QtSep::DataSource::DISPLAY));
}

// The commit fails at the host and not at the edit: setData accepts the height, and the refusal
// comes when the points are written. The host's data must then be as loaded, while the source
// still holds the edits for another try.
TEST_F(GateDataSourceTest, ARefusedPointPutsTheLoadedDataBackAndKeepsTheEdits)
{
  source.setUniqueId(window, true);
  // Read before the first edit, as the state that the host must return to.
  const std::vector<Range> loaded = heldPoints();
  const auto loadedColors = heldColors();
  // Takes away the colour at 15, so row 1 below is the point at time 20.
  source.deleteRows({1});
  EXPECT_EQ(0, source.setData(0, 3, QString("120")));
  // A height above half a turn is refused by the host.
  EXPECT_EQ(0, source.setData(1, 7, QString("200")));
  // Must exist before the commit to catch the warning sent during it.
  kelTest::NotifyCapture capture;
  source.commitChanges(true);

  EXPECT_EQ(loaded, heldPoints());
  // The deleted colour is back as well, so the restoring covers more than the refused points.
  EXPECT_EQ(loadedColors, heldColors());
  EXPECT_TRUE(source.isDirty());
  // The source itself is not reloaded: the deleted row stays away and both edited cells stay
  // marked.
  EXPECT_EQ(2, source.rowCount());
  EXPECT_TRUE(source.isDirty(0, 3));
  EXPECT_TRUE(source.isDirty(1, 7));
  bool named = false;
  // The warning has to carry the gate's name, so that the user can tell which entity was refused.
  for (const auto& message : capture.messages())
    named = named || (message.severity == kelNotify::NOTIFY_WARN && message.text.find("window") != std::string::npos);
  EXPECT_TRUE(named);
}

TEST_F(GateDataSourceTest, AGateOnATargetBeamShowsTargetForItsAngles)
{
  DOVeri::PIBeamHeader header("tracker");
  header.beamType = DOVeri::PI_BEAMTYPE_TARGET;
  const DOVeri::PIBeamPoint beamPoint(0.0, 0.1, 0.2, 1000.0);
  const uint64_t tracker = DOVeri::createBeam(plane, &header, &beamPoint);
  const uint64_t follower = ShellTest::gate(tracker, "follower");
  source.setUniqueId(follower, true);
  ASSERT_EQ(1, source.rowCount());
  // The word stands in the displayed cell alone; the raw angles are null, and both angle columns
  // refuse editing while the range stays editable.
  EXPECT_EQ(QVariant(QString("Target")), source.data(0, 1, QtSep::DataSource::DISPLAY));
  EXPECT_TRUE(source.data(0, 2, QtSep::DataSource::RAW).isNull());
  EXPECT_FALSE(source.isColumnEditable(1));
  EXPECT_FALSE(source.isColumnEditable(2));
  EXPECT_TRUE(source.isColumnEditable(3));
}

TEST_F(GateDataSourceTest, CopiesAndDeletions)
{
  const uint64_t empty = ShellTest::gate(radar, "empty");
  source.setUniqueId(empty, false);
  source.copyRow(0, 0);
  ASSERT_EQ(1, source.rowCount());
  EXPECT_TRUE(source.isAddedRow(0));
  // The source as a whole counts as edited because of the new row, although none of its cells is
  // marked, as the loop below checks.
  EXPECT_TRUE(source.isDirty());
  EXPECT_EQ(DOVeri::getEarliestTime(radar), source.time(0));
  EXPECT_EQ(QVariant(900.0), source.data(0, 3, QtSep::DataSource::RAW));
  EXPECT_EQ(QVariant(1.0), source.data(0, 6, QtSep::DataSource::RAW));
  for (int column = 0; column < source.columnCount(); ++column)
    EXPECT_FALSE(source.isDirty(0, column)) << column;

  source.setUniqueId(window, true);
  EXPECT_EQ(0, source.setData(0, 4, QString("175")));
  source.copyRow(0, source.getCopyDestination(0));
  ASSERT_EQ(4, source.rowCount());
  EXPECT_TRUE(source.isAddedRow(1));
  // The copy takes over the mark of the edited cell along with its value.
  EXPECT_TRUE(source.isDirty(1, 4));
  EXPECT_TRUE(source.canDeleteRow());

  struct Case
  {
    std::vector<int> rows;
    std::vector<double> left;
  };
  // The list behaves as if worked through from its back, each index meeting the rows then left.
  // With {0, 2}, row 2 goes first and then row 0, leaving 15. With {2, 0}, row 0 goes first, and
  // row 2 no longer exists among the two left, so 15 and 20 remain. Callers therefore need
  // ascending indices. An index of -1 is passed over.
  for (const Case& c : std::vector<Case>{{{0, 2}, {15.0}}, {{2, 0}, {15.0, 20.0}}, {{-1, 1}, {10.0, 20.0}}})
  {
    // Loading again drops the deletions of the case before, so each case starts from three rows.
    source.setUniqueId(window, true);
    source.deleteRows(c.rows);
    std::vector<double> left;
    for (int row = 0; row < source.rowCount(); ++row)
      left.push_back(source.time(row));
    EXPECT_EQ(c.left, left);
  }
  // The last case left the times 10 and 20; with one of them gone, the single remaining row may
  // not be deleted.
  source.deleteRows({1});
  EXPECT_FALSE(source.canDeleteRow());
}

}
