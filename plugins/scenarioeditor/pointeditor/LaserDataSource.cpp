/*
 * Joins six time series of a laser (orientation, colour, state, offset, maximum range and width)
 * into rows by time, each value with a flag that says whether the row has it. Reading fills the
 * rows, the cell functions work on one column of an entry, and writing sends back just the flagged
 * values. Rows at STATIC_TIME are special throughout: their orientation and state are neither
 * shown nor marked as changed, and toWrite_ keeps edits to them from reaching the host.
 */
#include "plugins/scenarioeditor/pointeditor/LaserDataSource.h"

#include <cfloat>

namespace QtSep
{
namespace
{

// The order matches the column names in the constructor. The orientation columns and the three
// offset columns must each stay adjacent, since their fields are found by subtracting the first
// column of the group.
enum LaserColumn : int
{
  LASER_TIME = 0,
  LASER_AZIMUTH,
  LASER_ELEVATION,
  LASER_ROLL,
  LASER_COLOR,
  LASER_STATE,
  LASER_X_OFFSET,
  LASER_Y_OFFSET,
  LASER_Z_OFFSET,
  LASER_MAX_RANGE,
  LASER_WIDTH
};

/// The columns LASER_AZIMUTH to LASER_ROLL show the orientation point's fields.
constexpr PointColumns<DOVeri::PILaserPoint, 3> LASER_POINT_COLUMNS{LASER_AZIMUTH,
  {{&DOVeri::PILaserPoint::azimuth, Measure::ANGLE}, {&DOVeri::PILaserPoint::elevation, Measure::ANGLE},
    {&DOVeri::PILaserPoint::roll, Measure::ANGLE}}};

/// The offset fields of the columns LASER_X_OFFSET to LASER_Z_OFFSET.
constexpr double DOVeri::PILaserOffset::*OFFSET_FIELDS[] = {
  &DOVeri::PILaserOffset::x, &DOVeri::PILaserOffset::y, &DOVeri::PILaserOffset::z};

// Valid for the three offset columns only: LASER_Y_OFFSET (7) less LASER_X_OFFSET (6) gives 1, the
// field y.
double& offsetField(LaserEntry& entry, int column)
{
  return entry.offset.*OFFSET_FIELDS[column - LASER_X_OFFSET];
}

double offsetField(const LaserEntry& entry, int column)
{
  return entry.offset.*OFFSET_FIELDS[column - LASER_X_OFFSET];
}

}

// The zeros are mere fillers; the flags decide whether a value counts.
LaserEntry::LaserEntry(double rowTime) : time(rowTime), point(0.0, 0.0, 0.0, 0.0), offset(0.0, 0.0, 0.0, 0.0) {}

LaserDataSource::LaserDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units)
  : TimeKeyedSource(formatter, units,
      {"Time", "Azimuth", "Elevation", "Roll", "Color (RGBA)", "State", "X Offset", "Y Offset", "Z Offset",
        "Maximum Range", "Width"},
      "laser", DOVeri::PI_OBJECT_LASER, true)
{
}

LaserDataSource::~LaserDataSource() = default;

void LaserDataSource::read_(uint64_t id)
{
  // Every commit replaces all of the laser's data, so the whole time line is read, before 0 included.
  const double first = -DBL_MAX;
  const double last = DBL_MAX;
  std::vector<DOVeri::PILaserPoint> points;
  DOVeri::getDataPoints(id, first, last, &points);
  // Each series is merged under its own flag, so a time that has just a colour does not gain an
  // orientation point.
  rows_.mergeLoaded(points, [](Entry& e, const DOVeri::PILaserPoint& point) { e.hasPoint = true, e.point = point; });
  std::vector<std::pair<double, PIColor_t>> colors;
  DOVeri::getColors(id, first, last, &colors);
  rows_.mergeLoaded(colors, [](Entry& e, const auto& color) { e.hasColor = true, e.color = color.second; });
  std::vector<std::pair<double, bool>> states;
  DOVeri::getStates(id, first, last, &states);
  rows_.mergeLoaded(states, [](Entry& e, const auto& state) { e.hasState = true, e.state = state.second; });
  std::vector<DOVeri::PILaserOffset> offsets;
  DOVeri::getLaserOffsets(id, first, last, &offsets);
  rows_.mergeLoaded(
    offsets, [](Entry& e, const DOVeri::PILaserOffset& offset) { e.hasOffset = true, e.offset = offset; });
  std::vector<std::pair<double, double>> ranges;
  DOVeri::getLaserMaxRange(id, first, last, &ranges);
  rows_.mergeLoaded(ranges, [](Entry& e, const auto& range) { e.hasRange = true, e.range = range.second; });
  std::vector<std::pair<double, int>> widths;
  DOVeri::getLaserWidths(id, first, last, &widths);
  rows_.mergeLoaded(widths, [](Entry& e, const auto& width) { e.hasWidth = true, e.width = width.second; });
}

// Sets an orientation but no state, so this row alone does not satisfy isValid.
void LaserDataSource::fillFirstRow_(Row& row) const
{
  const DOVeri::PILaserPoint point(row.loaded.time, 0.0, 0.0, 0.0);
  row.setLoaded([&point](Entry& e) { e.hasPoint = true, e.point = point; });
}

Measure LaserDataSource::measureOf_(int column) const
{
  // Offsets and maximum range lie outside the orientation table, so their measure is named here
  // for the number helpers that are given the column.
  if ((column >= LASER_X_OFFSET && column <= LASER_Z_OFFSET) || column == LASER_MAX_RANGE)
    return Measure::DISTANCE;
  return LASER_POINT_COLUMNS.measureOf(column);
}

QVariant LaserDataSource::cellData_(const Entry& entry, int column, Role role) const
{
  const bool isStatic = entry.time == STATIC_TIME;
  // A static row shows no orientation even if the entry holds one, as edits to it would not be
  // written.
  if (LASER_POINT_COLUMNS.contains(column))
    return isStatic ? QVariant() : pointData_(LASER_POINT_COLUMNS, entry, column, role);
  switch (column)
  {
  case LASER_COLOR:
    return colorData_(entry.hasColor, entry.color, role);
  case LASER_STATE:
    return isStatic ? QVariant() : stateData_(entry.hasState, entry.state, role);
  case LASER_MAX_RANGE:
    return numberData_(entry.hasRange, entry.range, column, role);
  case LASER_WIDTH:
    if (!entry.hasWidth)
      return {};
    // The width is a plain integer without a unit: text for display, the number itself for other
    // roles.
    return role == DISPLAY ? QVariant(QString::number(entry.width)) : QVariant(entry.width);
  // Just the offset columns may arrive here, because offsetField indexes its table without a range
  // check.
  default:
    return numberData_(entry.hasOffset, offsetField(entry, column), column, role);
  }
}

// Needs an orientation point and a state of on, though not in the same row.
bool LaserDataSource::isValid() const
{
  return anyEdited_([](const Entry& e) { return e.hasPoint; }) &&
         anyEdited_([](const Entry& e) { return e.hasState && e.state; });
}

bool LaserDataSource::isCellDirty_(const Entry& edited, const Entry& loaded, int column) const
{
  // The edited time decides: a row moved to the static time stops reporting orientation and state
  // changes, in line with its blank cells.
  const bool isStatic = edited.time == STATIC_TIME;
  if (LASER_POINT_COLUMNS.contains(column))
    return !isStatic && isPointDirty_(LASER_POINT_COLUMNS, edited, loaded, column);
  switch (column)
  {
  case LASER_COLOR:
    return !areEqual_(edited.hasColor, edited.color, loaded.hasColor, loaded.color);
  case LASER_STATE:
    return !isStatic && !areEqual_(edited.hasState, edited.state, loaded.hasState, loaded.state);
  case LASER_MAX_RANGE:
    return isNumberDirty_(edited.hasRange, edited.range, loaded.hasRange, loaded.range, column);
  case LASER_WIDTH:
    // The cast lets integers use the comparison for doubles; an int converts to double without
    // loss.
    return !areEqual_(edited.hasWidth, static_cast<double>(edited.width), loaded.hasWidth,
      static_cast<double>(loaded.width));
  default:
    return isNumberDirty_(
      edited.hasOffset, offsetField(edited, column), loaded.hasOffset, offsetField(loaded, column), column);
  }
}

// Gives the values of a row to send to the host. A row loaded at time 5 and moved to the static
// time loses its orientation and state but keeps colour, offset, range and width as edited. A row
// moved from the static time to time 5 is written entirely as edited.
LaserDataSource::Entry LaserDataSource::toWrite_(const Row& row) const
{
  Entry entry = row.edited;
  if (entry.time != STATIC_TIME)
    return entry;
  // A static row writes no orientation or state of its own; one that the host held at the static
  // time goes back as it was, so that the flush does not lose it unseen.
  const bool heldStatic = row.loaded.time == STATIC_TIME;
  entry.hasPoint = heldStatic && row.loaded.hasPoint;
  entry.point = row.loaded.point;
  entry.hasState = heldStatic && row.loaded.hasState;
  entry.state = row.loaded.state;
  return entry;
}

bool LaserDataSource::write_(const std::vector<Entry>& entries) const
{
  bool accepted = true;
  for (const Entry& entry : entries)
  {
    if (entry.hasPoint)
    {
      DOVeri::PILaserPoint point = entry.point;
      // The point still carries the time it was loaded with; the row's time is the one that an
      // edit changes. The offset below needs the same step.
      point.time = entry.time;
      // The call stands before && accepted so that it runs even after an earlier refusal; swapped,
      // the first refusal would skip the remaining points.
      accepted = DOVeri::addLaserOriDataPoint(uniqueId_, &point) == 0 && accepted;
    }
    if (entry.hasColor)
      DOVeri::setColor(uniqueId_, entry.color, entry.time);
    if (entry.hasState)
      DOVeri::setStatus(uniqueId_, entry.state ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, entry.time);
    if (entry.hasOffset)
    {
      DOVeri::PILaserOffset offset = entry.offset;
      offset.time = entry.time;
      accepted = DOVeri::addLaserOffsetDataPoint(uniqueId_, &offset) == 0 && accepted;
    }
    if (entry.hasRange)
      accepted = DOVeri::addLaserMaxRangeDataPoint(uniqueId_, entry.time, entry.range) == 0 && accepted;
    if (entry.hasWidth)
      accepted = DOVeri::addLaserWidthDataPoint(uniqueId_, entry.time, entry.width) == 0 && accepted;
  }
  return accepted;
}

int LaserDataSource::setCell_(Entry& entry, int column, const QVariant& value)
{
  if (LASER_POINT_COLUMNS.contains(column))
    return setPoint_(LASER_POINT_COLUMNS, entry, column, value);
  switch (column)
  {
  case LASER_COLOR:
    // The lambda is generic because the value may be passed on as text or in its raw type, and the
    // matching setColor_ is chosen for each; state and width work the same way.
    return setTextOrRaw_(value, [&](const auto& v) { return setColor_(v, entry.color, entry.hasColor, dirty_); });
  case LASER_STATE:
    return setTextOrRaw_(value, [&](const auto& v) { return setBoolean_(v, entry.state, entry.hasState, dirty_); });
  case LASER_MAX_RANGE:
    return setNumber_(value, entry.range, entry.hasRange, column);
  case LASER_WIDTH:
    return setTextOrRaw_(value, [&](const auto& v) { return setInteger_(v, entry.width, entry.hasWidth, dirty_); });
  default:
    // The three offsets share one flag, so the setter works on a single axis but on the presence
    // of all of them.
    return setNumber_(value, offsetField(entry, column), entry.hasOffset, column);
  }
}

void LaserDataSource::revertCell_(Entry& edited, const Entry& loaded, int column)
{
  if (LASER_POINT_COLUMNS.contains(column))
  {
    // Handled ahead of the switch, whose default would take an orientation column for an offset.
    LASER_POINT_COLUMNS.revert(edited, loaded, column);
    return;
  }
  switch (column)
  {
  case LASER_COLOR:
    edited.hasColor = loaded.hasColor;
    edited.color = loaded.color;
    break;
  case LASER_STATE:
    edited.hasState = loaded.hasState;
    edited.state = loaded.state;
    break;
  case LASER_MAX_RANGE:
    edited.hasRange = loaded.hasRange;
    edited.range = loaded.range;
    break;
  case LASER_WIDTH:
    edited.hasWidth = loaded.hasWidth;
    edited.width = loaded.width;
    break;
  default:
    // Restores the shared flag for all three axes but the value of this column alone; the other
    // two keep their edited numbers until they are reverted themselves.
    edited.hasOffset = loaded.hasOffset;
    offsetField(edited, column) = offsetField(loaded, column);
    break;
  }
}

}
