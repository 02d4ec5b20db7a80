/*
 * Joins a beam's data points and its colour, state and target updates into table rows by time. The
 * cell methods send a column either to the point columns or, through updateColumn, to the update
 * helpers, and write_ passes the entries on to be written together. read_ also sets targetBeam_,
 * on which the first row, the validity check and the locked columns depend.
 */
#include "plugins/scenarioeditor/pointeditor/BeamDataSource.h"

#include <cfloat>
#include "pluginapi/DOVeriHeaders.h"

namespace QtSep
{
namespace
{

// The order must match the titles given to the constructor. The three point columns must stay
// adjacent, and so must the three update columns, since both groups are found by their offset.
enum BeamColumn : int
{
  BEAM_TIME = 0,
  BEAM_AZIMUTH,
  BEAM_ELEVATION,
  BEAM_LENGTH,
  BEAM_COLOR,
  BEAM_STATE,
  BEAM_TARGET
};

/// The columns BEAM_AZIMUTH to BEAM_LENGTH show the point's fields.
constexpr PointColumns<DOVeri::PIBeamPoint, 3> BEAM_POINT_COLUMNS{BEAM_AZIMUTH,
  {{&DOVeri::PIBeamPoint::azimuth, Measure::ANGLE}, {&DOVeri::PIBeamPoint::elevation, Measure::ANGLE},
    {&DOVeri::PIBeamPoint::length, Measure::DISTANCE}}};

/// The length of a beam's first point.
constexpr double FIRST_LENGTH = 1000.0;



// Only for columns from BEAM_COLOR on, so callers test for the point columns first. BEAM_STATE,
// for example, is 5 - 4 = 1, which requires UpdateColumn to keep the same order.
UpdatesSource::UpdateColumn updateColumn(int column)
{
  return static_cast<UpdatesSource::UpdateColumn>(column - BEAM_COLOR);
}

}

BeamDataSource::BeamDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units)
  : TimeKeyedSource(formatter, units, {"Time", "Azimuth", "Elevation", "Length", "Color (RGBA)", "State", "Target"},
      "beam", DOVeri::PI_OBJECT_BEAM)
{
}

BeamDataSource::~BeamDataSource() = default;

void BeamDataSource::read_(uint64_t id)
{
  DOVeri::PIBeamHeader header("UNKNOWN");
  DOVeri::getHeader(id, &header);
  targetBeam_ = header.beamType == DOVeri::PI_BEAMTYPE_TARGET;
  // Every commit replaces all of the beam's data, so the whole time line is read, before 0 included.
  const double first = -DBL_MAX;
  const double last = DBL_MAX;
  if (!targetBeam_)
  {
    std::vector<DOVeri::PIBeamPoint> points;
    DOVeri::getDataPoints(id, first, last, &points);
    // Marks the point as present; a row that comes from an update alone keeps hasPoint false.
    rows_.mergeLoaded(points, [](Entry& e, const DOVeri::PIBeamPoint& point) { e.hasPoint = true, e.point = point; });
  }
  readUpdates_(rows_, id, first, last);
}

// A target beam's first row only gets its target marked as present, and isValid still asks for one
// other than 0. Another beam starts with a complete point at the row's time.
void BeamDataSource::fillFirstRow_(Row& row) const
{
  const double time = row.loaded.time;
  if (targetBeam_)
    row.setLoaded([](Entry& e) { e.updates.hasTarget = true; });
  else
    row.setLoaded([time](Entry& e) { e.hasPoint = true, e.point = DOVeri::PIBeamPoint(time, 0.0, 0.0, FIRST_LENGTH); });
}

Measure BeamDataSource::measureOf_(int column) const
{
  return BEAM_POINT_COLUMNS.measureOf(column);
}

QVariant BeamDataSource::cellData_(const Entry& entry, int column, Role role) const
{
  if (BEAM_POINT_COLUMNS.contains(column))
    return pointData_(BEAM_POINT_COLUMNS, entry, column, role);
  return updateData_(entry.updates, updateColumn(column), role);
}

// The two conditions may be met by different rows: a point at 0 s and a state switched on at 5 s
// make a valid table.
bool BeamDataSource::isValid() const
{
  const bool content = anyEdited_([this](const Entry& e) {
    return targetBeam_ ? e.updates.hasTarget && e.updates.target != 0 : e.hasPoint;
  });
  return content && anyEdited_([](const Entry& e) { return e.updates.hasState && e.updates.state; });
}

bool BeamDataSource::isCellDirty_(const Entry& edited, const Entry& loaded, int column) const
{
  if (BEAM_POINT_COLUMNS.contains(column))
    return isPointDirty_(BEAM_POINT_COLUMNS, edited, loaded, column);
  return isUpdateDirty_(edited.updates, loaded.updates, updateColumn(column));
}

bool BeamDataSource::write_(const std::vector<Entry>& entries) const
{
  return writePointsAndUpdates_(uniqueId_, entries);
}

int BeamDataSource::setCell_(Entry& entry, int column, const QVariant& value)
{
  if (BEAM_POINT_COLUMNS.contains(column))
    return setPoint_(BEAM_POINT_COLUMNS, entry, column, value);
  return setUpdate_(entry.updates, updateColumn(column), value, dirty_);
}

void BeamDataSource::revertCell_(Entry& edited, const Entry& loaded, int column)
{
  if (BEAM_POINT_COLUMNS.contains(column))
    BEAM_POINT_COLUMNS.revert(edited, loaded, column);
  else
    revertUpdate_(edited.updates, loaded.updates, updateColumn(column));
}

bool BeamDataSource::isColumnEditable(int column) const
{
  return !(targetBeam_ && BEAM_POINT_COLUMNS.contains(column));
}

}
