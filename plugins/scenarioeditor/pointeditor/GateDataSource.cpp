/*
 * Shows a gate as a table with one row per time, made from its data points and its colour, state
 * and target updates. Columns below GATE_COLOR go through the point column table and those from it
 * on through the update helpers, so the cell functions first split on that column. Two cases cut
 * across this: on a target beam the direction cells are fixed text, and a width or height of -1 is
 * a marker rather than an angle.
 */
#include "plugins/scenarioeditor/pointeditor/GateDataSource.h"

#include <cfloat>
#include "core/text/NumberUtils.h"
#include "pluginapi/DOVeriHeaders.h"

namespace QtSep
{
namespace
{

// The order is binding: it matches the column names given to the constructor, the field table
// starts at GATE_AZIMUTH, and updateColumn subtracts GATE_COLOR.
enum GateColumn : int
{
  GATE_TIME = 0,
  GATE_AZIMUTH,
  GATE_ELEVATION,
  GATE_MIN_RANGE,
  GATE_CENTROID,
  GATE_MAX_RANGE,
  GATE_WIDTH,
  GATE_HEIGHT,
  GATE_COLOR,
  GATE_STATE,
  GATE_TARGET
};

/// The columns GATE_AZIMUTH to GATE_HEIGHT show the point's fields.
constexpr PointColumns<DOVeri::PIGatePoint, 7> GATE_POINT_COLUMNS{GATE_AZIMUTH,
  {{&DOVeri::PIGatePoint::azimuth, Measure::ANGLE}, {&DOVeri::PIGatePoint::elevation, Measure::ANGLE},
    {&DOVeri::PIGatePoint::minRange, Measure::DISTANCE}, {&DOVeri::PIGatePoint::centroid, Measure::DISTANCE},
    {&DOVeri::PIGatePoint::maxRange, Measure::DISTANCE}, {&DOVeri::PIGatePoint::width, Measure::ANGLE},
    {&DOVeri::PIGatePoint::height, Measure::ANGLE}}};

/// The width or height that the host reads as "as wide as the beam".
constexpr double BEAM_EXTENT = -1.0;

bool isDirectionColumn(int column)
{
  return column == GATE_AZIMUTH || column == GATE_ELEVATION;
}

bool isDimensionColumn(int column)
{
  return column == GATE_WIDTH || column == GATE_HEIGHT;
}


// Takes only columns from GATE_COLOR on: GATE_COLOR (8) gives 0, GATE_STATE (9) gives 1 and
// GATE_TARGET (10) gives 2.
UpdatesSource::UpdateColumn updateColumn(int column)
{
  return static_cast<UpdatesSource::UpdateColumn>(column - GATE_COLOR);
}

}

GateEntry::GateEntry(double rowTime)
  : time(rowTime),
    point(DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE,
      DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE)
{
}

GateDataSource::GateDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units)
  : TimeKeyedSource(formatter, units,
      {"Time", "Azimuth", "Elevation", "Min Range", "Centroid", "Max Range", "Width", "Height", "Color (RGBA)",
        "State", "Target"},
      "gate", DOVeri::PI_OBJECT_GATE)
{
}

GateDataSource::~GateDataSource() = default;

void GateDataSource::read_(uint64_t id)
{
  DOVeri::PIBeamHeader beamHeader;
  DOVeri::getHeader(DOVeri::getObjectHost(id), &beamHeader);
  // Kept as a member because cellData_ and isColumnEditable depend on it for as long as this gate
  // is shown.
  targetBeam_ = beamHeader.beamType == DOVeri::PI_BEAMTYPE_TARGET;

  // Every commit replaces all of the gate's data, so the whole time line is read, before 0 included.
  const double first = -DBL_MAX;
  const double last = DBL_MAX;
  std::vector<DOVeri::PIGatePoint> points;
  DOVeri::getDataPoints(id, first, last, &points);
  rows_.mergeLoaded(points, [](Entry& e, const DOVeri::PIGatePoint& point) { e.hasPoint = true, e.point = point; });
  readUpdates_(rows_, id, first, last);
}

// The row gets a point but no state, so by itself it does not satisfy isValid.
void GateDataSource::fillFirstRow_(Row& row) const
{
  const DOVeri::PIGatePoint point(row.loaded.time, 0.0, 0.0, 1.0, 1.0, 900.0, 1100.0, 1000.0);
  row.setLoaded([&point](Entry& e) { e.hasPoint = true, e.point = point; });
}

Measure GateDataSource::measureOf_(int column) const
{
  return GATE_POINT_COLUMNS.measureOf(column);
}

QVariant GateDataSource::cellData_(const Entry& entry, int column, Role role) const
{
  if (column >= GATE_COLOR)
    return updateData_(entry.updates, updateColumn(column), role);
  // Tested before the point's fields are read, so a target beam's stored azimuth and elevation are
  // not shown; roles other than DISPLAY get no value.
  if (targetBeam_ && isDirectionColumn(column))
    return role == DISPLAY ? QVariant(QString("Target")) : QVariant();
  const double value = GATE_POINT_COLUMNS.field(entry, column);
  // Bypasses the unit conversion, since -1 taken as radians would read about -57.3 in degrees. The
  // text can be entered again as it stands, because setAngleDimension_ accepts it as the marker.
  if (entry.hasPoint && isDimensionColumn(column) && value < 0.0)
    return QString("-1.0");
  return numberData_(entry.hasPoint, value, column, role);
}

// The point and the "on" state may come from different rows; a state of off does not count.
bool GateDataSource::isValid() const
{
  return anyEdited_([](const Entry& e) { return e.hasPoint; }) &&
         anyEdited_([](const Entry& e) { return e.updates.hasState && e.updates.state; });
}

bool GateDataSource::isCellDirty_(const Entry& edited, const Entry& loaded, int column) const
{
  if (column >= GATE_COLOR)
    return isUpdateDirty_(edited.updates, loaded.updates, updateColumn(column));
  const double was = GATE_POINT_COLUMNS.field(loaded, column);
  const double is = GATE_POINT_COLUMNS.field(edited, column);
  // Width and height need their own comparison because of the -1 marker.
  if (isDimensionColumn(column))
    return !areAngleDimensionsEqual_(edited.hasPoint, is, loaded.hasPoint, was);
  return isNumberDirty_(edited.hasPoint, is, loaded.hasPoint, was, column);
}

bool GateDataSource::write_(const std::vector<Entry>& entries) const
{
  return writePointsAndUpdates_(uniqueId_, entries);
}

int GateDataSource::setCell_(Entry& entry, int column, const QVariant& value)
{
  if (column >= GATE_COLOR)
    return setUpdate_(entry.updates, updateColumn(column), value, dirty_);
  // Only text needs the marker check and the conversion from display units made there; a value of
  // another type goes to setPoint_.
  if (isDimensionColumn(column) && value.userType() == QMetaType::QString)
    return setAngleDimension_(
      value.toString().toStdString(), GATE_POINT_COLUMNS.field(entry, column), entry.hasPoint, dirty_);
  return setPoint_(GATE_POINT_COLUMNS, entry, column, value);
}

void GateDataSource::revertCell_(Entry& edited, const Entry& loaded, int column)
{
  if (column >= GATE_COLOR)
    revertUpdate_(edited.updates, loaded.updates, updateColumn(column));
  else
    GATE_POINT_COLUMNS.revert(edited, loaded, column);
}

bool GateDataSource::isColumnEditable(int column) const
{
  return !(targetBeam_ && isDirectionColumn(column));
}

// Returns 0 when the text was taken and 1 when it is no number, in which case nothing is changed.
int GateDataSource::setAngleDimension_(const std::string& text, double& value, bool& hasPoint, bool& dirty) const
{
  if (text == EMPTY_CELL)
  {
    // The point's seven columns share this flag, so emptying a width or height drops the whole
    // point of the row.
    hasPoint = false;
    dirty = true;
    return 0;
  }
  double number = 0.0;
  if (!kelCore::isValidNumber(text, number, true))
    return 1;
  // The marker is tested before the conversion: with degrees shown, "-1" is stored as -1 and not
  // as -0.01745, while "2" is stored as about 0.0349 radians.
  value = number == BEAM_EXTENT ? BEAM_EXTENT : units_.angleUnits().convertTo(kelCore::Units::RADIANS, number);
  hasPoint = true;
  dirty = true;
  return 0;
}

bool GateDataSource::areAngleDimensionsEqual_(bool hasA, double a, bool hasB, double b) const
{
  // An exact test works because the marker is stored unconverted; a real angle, however near to
  // -1, does not equal it.
  if (a == BEAM_EXTENT || b == BEAM_EXTENT)
    return a == b;
  return areAnglesEqual_(hasA, a, hasB, b);
}

}
