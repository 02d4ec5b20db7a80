// In the host a user has (Generate Orientation on, as in a fresh home), tracks drawn at random from what devices and
// feeds write (see testing/ReadBackProperty.h), edited in the Point Editor: at a point drawn at random, each value the
// editor shows (in units precise enough that the text holds the value), but those the host worked out, is typed into
// its cell as it stands, and the edit applied. The track draws at every half second the heading, pitch, position and
// velocity it drew before.

#include <cfloat>
#include <cstdint>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriTypes.h"
#include "plugins/scenarioeditor/pointeditor/PlatformDataSource.h"
#include "plugins/scenarioeditor/shell/WorkedOutMarks.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"
#include "testing/DrawnHeadings.h"
#include "testing/QtTestApplication.h"
#include "testing/ReadBackProperty.h"

namespace
{

using QtSep::DataSource;

/// Types into every cell of the point that the editor edits the text the cell shows, and applies the edit; false
/// where a cell refuses its own text. A value the host worked out from the positions is left alone: typed, even as
/// shown, the editor writes it as it stands, given. So is the speed, which the editor gives along the heading drawn at
/// the point (the velocity's own components are typed).
bool retyped(uint64_t platform, double time, const kelCore::UnitContextFormatter& formatter,
  const kelCore::UnitContext& units)
{
  QtSep::PlatformDataSource source(formatter, units);
  source.setUniqueId(platform, true);
  std::vector<DOVeri::PIPlatformPoint> points;
  DOVeri::getDataPoints(platform, -DBL_MAX, DBL_MAX, &points);
  const std::vector<int> workedOut = QtSep::WorkedOutMarks(platform).of(points);
  int row = 0;
  while (row + 1 < source.rowCount() && source.time(row) < time)
    ++row;
  for (int column = 0; column < source.columnCount(); ++column)
  {
    using Column = QtSep::PlatformDataSource::Column;
    const bool angle = column >= Column::ORIENTATION_1 && column <= Column::ORIENTATION_3;
    const bool velocity = column >= Column::VELOCITY_1;
    if (column == Column::SPEED || (angle && (workedOut[row] & DOVeri::WORKED_OUT_ORIENTATION) != 0) ||
        (velocity && (workedOut[row] & DOVeri::WORKED_OUT_VELOCITY) != 0))
      continue;
    const QVariant shown = source.data(row, column, DataSource::DISPLAY);
    if (source.isColumnEditable(column) && !shown.isNull() && source.setData(row, column, shown) != 0)
      return false;
  }
  source.commitChanges(true);
  return true;
}

TEST(RetypedPointReadBackPropertyTest, ATrackDrawnAtRandomIsDrawnAsBeforeOnceAPointIsTypedAsItIsShown)
{
  ShellTest::EditorHost editor;
  const ShellTest::FreshHome home(editor);
  kelCore::UnitContextAdapter units;
  units.setCoordinateSystem(kelCore::COORD_SYS_LLA);
  units.setGeodeticFormat(kelCore::FMT_DEGREES);
  units.setTimePrecision(6);
  units.setGeodeticPrecision(10);
  units.setAltitudePrecision(6);
  units.setAnglePrecision(8);
  units.setSpeedPrecision(6);
  const kelCore::UnitContextFormatter formatter{&units};
  const kelTest::Road road = kelTest::Road::RETYPED_POINT;
  const auto edited = [&](const kelTest::Track& track, const kelTest::RoadRun& run) {
    return kelTest::copiedDifferences(track,
      kelTest::timesEvery(0.5, track.points.front().time, track.points.back().time), run.told(), [&](uint64_t id) {
        return retyped(id, run.start, formatter, units) ? id : 0;
      });
  };
  // The seeds 1 to 40: their draws hold every kind of track and point that the road is held to today, some of each.
  constexpr uint32_t SEEDS = 40;
  for (uint32_t seed = 1; seed <= SEEDS; ++seed)
    kelTest::expectNoDifference(kelTest::propertyFailures(seed, road, kelTest::kindsCopiedToday(road), edited), "");
}

}
