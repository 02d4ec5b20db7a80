// The projector source over the host's real scenario data: fields of view and states in rows, the
// states within the clock's span shown and the others kept through a commit, typed degrees.

#include <cfloat>
#include <cmath>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/TimeStamp.h"
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/ProjectorDataSource.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"

namespace
{

using QtSep::DataSource;

// The projector has fields of view at 0, 10 and 20 and states at 0 and 15. One state thus shares a
// row with a field of view and the other has a row to itself.
class ProjectorDataSourceTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    plane = ShellTest::platform("plane", 0.0);
    const DOVeri::PIProjectorHeader header("lamp");
    lamp = DOVeri::createProjector(plane, &header);
    ASSERT_NE(0u, lamp);
    for (double time : {0.0, 10.0, 20.0})
      ASSERT_EQ(1, DOVeri::addProjectorFOV(lamp, time, 20.0));
    DOVeri::setStatus(lamp, DOVeri::PI_STATUS_VISIBLE, 0.0);
    DOVeri::setStatus(lamp, DOVeri::PI_STATUS_HIDDEN, 15.0);
    setClock(0.0, 20.0);
  }

  // A new span does not reach rows already loaded. The tests call setUniqueId again when they want
  // the states chosen afresh.
  void setClock(double begin, double end)
  {
    kelCore::Clock& clock = *editor.host.scenario.clock();
    clock.setStartTime(kelCore::TimeStamp(DOVeri::getReferenceYear(), begin));
    clock.setEndTime(kelCore::TimeStamp(DOVeri::getReferenceYear(), end));
  }

  std::vector<double> times() const
  {
    std::vector<double> shown;
    for (int row = 0; row < source.rowCount(); ++row)
      shown.push_back(source.time(row));
    return shown;
  }

  // The formatter points to the units and the source is built from both, so they must be declared
  // in this order.
  ShellTest::EditorHost editor;
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter{&units};
  QtSep::ProjectorDataSource source{formatter, units};
  uint64_t plane = 0;
  uint64_t lamp = 0;
};

TEST_F(ProjectorDataSourceTest, StatesOutsideTheClocksSpanAreHiddenAndSurviveTheCommit)
{
  source.setUniqueId(lamp, true);
  EXPECT_EQ((std::vector<double>{0.0, 10.0, 15.0, 20.0}), times());
  // The row at 15 exists only for its state, so its field of view is empty.
  EXPECT_TRUE(source.data(2, 1, DataSource::RAW).isNull());
  EXPECT_EQ(QVariant(QString("On")), source.data(0, 2, DataSource::DISPLAY));

  setClock(5.0, 20.0);
  source.setUniqueId(lamp, true);
  // The state at 0 now lies before the clock's start and is not shown. The row itself stays,
  // because it has a field of view.
  EXPECT_TRUE(source.data(0, 2, DataSource::RAW).isNull());
  EXPECT_EQ(0, source.setData(1, 1, QString("45")));
  // Text is read in the displayed unit and kept in radians: 45 degrees becomes a quarter of pi.
  EXPECT_NEAR(M_PI / 4.0, source.data(1, 1, DataSource::RAW).toDouble(), 1e-12);
  source.commitChanges(true);

  std::vector<DOVeri::PIProjectorPoint> points;
  DOVeri::getDataPoints(lamp, -DBL_MAX, DBL_MAX, &points);
  ASSERT_EQ(3u, points.size());
  EXPECT_NEAR(M_PI / 4.0, points[1].fov, 1e-9);
  std::vector<std::pair<double, bool>> states;
  DOVeri::getStates(lamp, -DBL_MAX, DBL_MAX, &states);
  // The state at 0 had no cell to be written from, so the commit must leave it in the host and not
  // take its absence for a deletion.
  EXPECT_EQ((std::vector<std::pair<double, bool>>{{0.0, true}, {15.0, false}}), states);
  EXPECT_FALSE(source.isDirty());
}

TEST_F(ProjectorDataSourceTest, AStateTheRowsNeverHeldSurvivesACommitAfterTheClockWidened)
{
  setClock(5.0, 20.0);
  source.setUniqueId(lamp, true);
  EXPECT_EQ((std::vector<double>{0.0, 10.0, 15.0, 20.0}), times());
  EXPECT_TRUE(source.data(0, 2, DataSource::RAW).isNull()) << "the state at 0 s lies before the clock";

  // The clock widens without a reload. The state at 0 is now inside the span while its cell is
  // still empty, so a commit that went by the present span would delete it. What counts is the
  // span the rows were loaded with.
  setClock(0.0, 20.0);
  EXPECT_EQ(0, source.setData(1, 1, QString("45")));
  source.commitChanges(false);

  std::vector<std::pair<double, bool>> states;
  DOVeri::getStates(lamp, -DBL_MAX, DBL_MAX, &states);
  EXPECT_EQ((std::vector<std::pair<double, bool>>{{0.0, true}, {15.0, false}}), states);
}

TEST_F(ProjectorDataSourceTest, EditsValidityAndCopies)
{
  source.setUniqueId(lamp, true);
  EXPECT_EQ("FOV (" + units.angleUnits().abbreviation() + ")", source.columnName(1));
  // setData answers 1 for a refusal and 0 for success. Text that is no number, a negative time and
  // a NaN time are refused and leave the row and the dirty flag as they were.
  EXPECT_EQ(1, source.setData(0, 1, QString("wide")));
  EXPECT_EQ(1, source.setData(0, 0, QVariant(-1.0)));
  EXPECT_EQ(1, source.setData(0, 0, QVariant(std::nan(""))));
  EXPECT_EQ(0.0, source.time(0));
  EXPECT_FALSE(source.isDirty());
  for (int row = 0; row < source.rowCount(); ++row)
    source.setData(row, 1, QString(QtSep::EMPTY_CELL));
  EXPECT_FALSE(source.isValid());
  // Giving back the field of view at 20 alone is enough: the source needs one such value, not one
  // in each row.
  EXPECT_EQ(0, source.revert(3, 1));
  EXPECT_TRUE(source.isValid());

  const DOVeri::PIProjectorHeader header("spare");
  const uint64_t spare = DOVeri::createProjector(plane, &header);
  source.setUniqueId(spare, true);
  ASSERT_EQ(0, source.rowCount());
  // There is no row to copy, so a starting row is made with a field of view of 30 degrees, which
  // is pi / 6, and no state. It counts as added.
  source.copyRow(0, 0);
  ASSERT_EQ(1, source.rowCount());
  EXPECT_NEAR(M_PI / 6.0, source.data(0, 1, DataSource::RAW).toDouble(), 1e-12);
  EXPECT_TRUE(source.data(0, 2, DataSource::RAW).isNull());
  EXPECT_TRUE(source.isAddedRow(0));
}

}
