/*
 * Edits a platform's points as a table of rows that each hold the point as loaded and as edited,
 * stored as latitude, longitude and altitude whatever system is shown. setUniqueId() reads the
 * points from the host and keeps a second, untouched list. Cells are shown through toShown_(), and
 * a typed text other than a time is applied to the shown coordinate and brought back by
 * fromShown_(). A commit flushes the host's points and sends what Entry::written() makes of each
 * row, leaving unset the velocities and orientations that the host is to work out; if that fails,
 * the untouched list is written back.
 */
#include "plugins/scenarioeditor/pointeditor/PlatformDataSource.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/CalculateRelAng.h"
#include "core/geodesy/Geodesy.h"
#include "core/geodesy/Units.h"
#include "core/text/NumberUtils.h"
#include "core/time/Angle.h"
#include "core/time/UnitContext.h"
#include "core/time/UnitContextFormatter.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "plugins/scenarioeditor/pointeditor/RowEdits.h"
#include "plugins/scenarioeditor/shell/WorkedOutMarks.h"

namespace QtSep
{
namespace
{

// An absolute limit, used alike for radians, metres, seconds and metres per second; smaller
// differences do not count as edits.
constexpr double TOLERANCE = 1e-6;
// isValid() compares with this exactly, whereas data() shows every negative time as static.
constexpr double STATIC_TIME = -1.0;

/// The frame in which points are read and a new point is made.
DOVeri::PICoordReferenceFrame llaFrame()
{
  return DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA);
}

kelCore::Vec3 vec(const DOVeri::PIPoint& point)
{
  return kelCore::Vec3(point.x, point.y, point.z);
}

DOVeri::PIPoint point(const kelCore::Vec3& v)
{
  return DOVeri::PIPoint(v[0], v[1], v[2]);
}

double length(const DOVeri::PIPoint& v)
{
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

bool differs(double a, double b)
{
  // The negated comparison makes a NaN on either side count as different; testing for a difference
  // above the tolerance would call it equal.
  return !(std::fabs(a - b) < TOLERANCE);
}

bool anglesDiffer(double a, double b)
{
  return !kelCore::areAnglesEqual(a, b, TOLERANCE);
}

bool isAngle(int column)
{
  return column >= PlatformDataSource::ORIENTATION_1 && column <= PlatformDataSource::ORIENTATION_3;
}

/// The speed and the velocity's three columns: one value of the point, the velocity.
bool isMotion(int column)
{
  return column >= PlatformDataSource::SPEED && column <= PlatformDataSource::VELOCITY_3;
}

/// The typed-column bits of the three angles, and of the speed and the velocity.
constexpr unsigned ANGLE_COLUMNS = 1u << PlatformDataSource::ORIENTATION_1 | 1u << PlatformDataSource::ORIENTATION_2 |
  1u << PlatformDataSource::ORIENTATION_3;
constexpr unsigned MOTION_COLUMNS = 1u << PlatformDataSource::SPEED | 1u << PlatformDataSource::VELOCITY_1 |
  1u << PlatformDataSource::VELOCITY_2 | 1u << PlatformDataSource::VELOCITY_3;

/// The angles, or level and heading north where they are unset: the scene draws a platform that never had angles so.
DOVeri::PIPoint levelIfUnset(const DOVeri::PIPoint& orientation)
{
  return DOVeri::isDefined(orientation) ? orientation : DOVeri::PIPoint(0.0, 0.0, 0.0);
}

/// A whole finite number, a leading "+" allowed.
bool readNumber(const std::string& text, double& value)
{
  // The finiteness test is there because a parsed number may still be infinite or NaN, which would
  // spoil the conversions that follow.
  return kelCore::isValidNumber(text, value, true) && std::isfinite(value);
}

std::string geodeticAbbreviation(kelCore::GeodeticFormat format)
{
  // The format's numeric value is the index, so the names must stay in the order of the
  // enumerators 0 to 6.
  static const char* const NAMES[] = {"deg", "dmd", "dms", "rad", "bam", "mil", "mrad"};
  return format >= 0 && format <= 6 ? NAMES[format] : "n/a";
}

}

PlatformDataSource::PlatformDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units)
  : formatter_(formatter), units_(units), fence_(std::make_unique<FenceSelectionWidget>())
{
  connect(fence_.get(), &FenceSelectionWidget::selectedTimes, this, &PlatformDataSource::selectedTimes);
  DOVeri::PICoordReferenceFrame frame;
  DOVeri::getScenarioCoordReferenceFrame(&frame);
  // toShown_() and fromShown_() both work through this converter, so the scenario's origin and
  // tangent plane have to be set before a point is converted.
  converter_.setReferenceOrigin(frame.originLLA.x, frame.originLLA.y, frame.originLLA.z);
  converter_.setTangentPlaneOffsets(frame.tpXOffset, frame.tpYOffset, frame.tpAngle);
  eciReferenceTime_ = frame.referenceTimeECI;
  setCoordinateSystem(units_.coordinateSystem());
}

PlatformDataSource::~PlatformDataSource() = default;

// Rebuilds the column titles for the new system. The stored points are not touched, because they
// are converted at each access; a change of system therefore neither edits nor rounds them.
void PlatformDataSource::setCoordinateSystem(kelCore::CoordinateSystem system)
{
  if (system == system_)
    return;
  system_ = system;
  struct Names
  {
    const char* position[3];
    const char* orientation[3];
    const char* velocity[3];
  };
  static const char* const YPR[3] = {"Yaw", "Pitch", "Roll"};
  Names names{};
  const auto set = [&names](std::initializer_list<const char*> position, const char* const* orientation,
                     std::initializer_list<const char*> velocity) {
    // Each list must hold exactly three names. A fourth would run past the array, and a missing
    // one would leave a null pointer from which no title string can be built.
    std::copy(position.begin(), position.end(), names.position);
    std::copy(orientation, orientation + 3, names.orientation);
    std::copy(velocity.begin(), velocity.end(), names.velocity);
  };
  // The earth-centred systems show their angles under these names; the local systems use yaw,
  // pitch and roll.
  static const char* const PTP[3] = {"Psi", "Theta", "Phi"};
  switch (system)
  {
  case kelCore::COORD_SYS_NED:
    set({"North", "East", "Down"}, YPR, {"Vel (N)", "Vel (E)", "Vel (D)"});
    break;
  case kelCore::COORD_SYS_NWU:
    set({"North", "West", "Up"}, YPR, {"Vel (N)", "Vel (W)", "Vel (U)"});
    break;
  case kelCore::COORD_SYS_ENU:
    set({"East", "North", "Up"}, YPR, {"Vel (E)", "Vel (N)", "Vel (U)"});
    break;
  // With geodetic positions the velocity is shown as east, north, up. setText_() relies on that
  // order when it splits a typed speed into components.
  case kelCore::COORD_SYS_LLA:
    set({"Lat", "Lon", "Alt"}, YPR, {"Vel (E)", "Vel (N)", "Vel (U)"});
    break;
  case kelCore::COORD_SYS_ECEF:
    set({"X ECEF", "Y ECEF", "Z ECEF"}, PTP, {"Vel (X)", "Vel (Y)", "Vel (Z)"});
    break;
  case kelCore::COORD_SYS_ECI:
    set({"X ECI", "Y ECI", "Z ECI"}, PTP, {"Vel (X)", "Vel (Y)", "Vel (Z)"});
    break;
  case kelCore::COORD_SYS_XEAST:
    set({"X East TP", "Y North TP", "Z Up TP"}, YPR, {"Vel (E)", "Vel (N)", "Vel (U)"});
    break;
  case kelCore::COORD_SYS_GTP:
    set({"X GTP", "Y GTP", "Z GTP"}, YPR, {"Vel (X)", "Vel (Y)", "Vel (Z)"});
    break;
  default:
    columnNames_.clear();
    return;
  }
  // columnName() indexes this list by column number, so the order must follow the column
  // enumerators. The range tests on columns elsewhere depend on the same order.
  columnNames_ = {"Time", names.position[0], names.position[1], names.position[2], "Calc. Head",
    names.orientation[0], names.orientation[1], names.orientation[2], "Calc. Speed", "Speed", names.velocity[0],
    names.velocity[1], names.velocity[2]};
}

void PlatformDataSource::applyUnitsChange()
{
  setCoordinateSystem(units_.coordinateSystem());
}

// The velocity is worked out or given as a whole: one typed component, or a typed speed, makes all
// of it given.
bool PlatformDataSource::Entry::derivesVelocity() const
{
  return velocityCalculated && !(typed(SPEED) || typed(VELOCITY_1) || typed(VELOCITY_2) || typed(VELOCITY_3));
}

// One typed angle is enough to end this; written() then fills the remaining angles from
// drawnOrientation.
bool PlatformDataSource::Entry::derivesOrientation() const
{
  return orientationCalculated && !(typed(ORIENTATION_1) || typed(ORIENTATION_2) || typed(ORIENTATION_3));
}

// Gives the point as the host is to receive it. It works on a copy, so the row still shows the
// worked-out values that are left unset here.
DOVeri::PIPlatformPoint PlatformDataSource::Entry::written() const
{
  DOVeri::PIPlatformPoint point = current;
  if (derivesVelocity())
    point.velocity = DOVeri::PI_INVALID_POINT;
  // There are three cases. An untouched worked-out orientation is sent unset, a given one is sent
  // as it stands, and a worked-out one with typed angles is mixed. With only the first angle typed
  // as 1.0 and (0.5, 0.1, 0.0) drawn, (1.0, 0.1, 0.0) is sent.
  if (derivesOrientation())
    point.orientation = DOVeri::PI_INVALID_POINT;
  else if (orientationCalculated)
  {
    // The host takes an orientation whole: the angles not typed are given as drawn.
    point.orientation = DOVeri::PIPoint(typed(ORIENTATION_1) ? current.orientation.x : drawnOrientation.x,
      typed(ORIENTATION_2) ? current.orientation.y : drawnOrientation.y,
      typed(ORIENTATION_3) ? current.orientation.z : drawnOrientation.z);
  }
  return point;
}

// Switches to another platform and drops all rows and edits, even when load is false. In that case
// the id is merely remembered, the table stays empty and the fence is not told.
void PlatformDataSource::setUniqueId(uint64_t id, bool load)
{
  entries_.clear();
  kept_.clear();
  if (load && id != 0)
  {
    // Every commit replaces all of the platform's points, so the whole time line is read, before 0 included.
    std::vector<DOVeri::PIPlatformPoint> points;
    DOVeri::getDataPoints(id, -DBL_MAX, DBL_MAX, &points, llaFrame());
    // The marks run parallel to the points and tell which velocities and orientations the host
    // worked out itself. Without them a commit would send those back as given values.
    const std::vector<int> marks = WorkedOutMarks(id).of(points);
    for (size_t k = 0; k < points.size(); ++k)
      kept_.emplace_back(points[k], (marks[k] & DOVeri::WORKED_OUT_VELOCITY) != 0,
        (marks[k] & DOVeri::WORKED_OUT_ORIENTATION) != 0);
    // The table works on copies; kept_ stays as loaded so that a refused commit can be undone.
    entries_.assign(kept_.begin(), kept_.end());
  }
  if (load)
    fence_->setUniqueId(id);
  uniqueId_ = id;
  dirty_ = false;
}

double PlatformDataSource::time(int row) const
{
  return inTable_(row) ? entries_[row].current.time : 0.0;
}

QVariant PlatformDataSource::data(int row, int column, Role role) const
{
  if (!inTable_(row) || !inColumns_(column))
    return {};
  const DOVeri::PIPlatformPoint& current = entries_[row].current;
  // A point without angles shows them unset, as every source shows a value it does not hold.
  if (isAngle(column) && !DOVeri::isDefined(current.orientation))
    return {};
  double value = 0.0;
  switch (column)
  {
  case TIME:
    value = current.time;
    break;
  // Heading and speed in the calculated columns come from the positions of this row and the one
  // before, not from the point's own velocity.
  case CALC_HEADING:
  {
    kelCore::Vec3 angles;
    kelCore::calculateFlightPathAngles(calculatedVelocity_(row), angles);
    value = angles[0];
    break;
  }
  case CALC_SPEED:
  {
    const kelCore::Vec3 velocity = calculatedVelocity_(row);
    value = std::sqrt(velocity[0] * velocity[0] + velocity[1] * velocity[1] + velocity[2] * velocity[2]);
    break;
  }
  case SPEED:
    // Taken from the stored velocity rather than the converted one, so the speed stays the same
    // whichever system is shown.
    value = length(current.velocity);
    break;
  default:
  {
    // The whole point is converted even for one cell, because a shown component can depend on
    // several stored ones: X ECEF needs latitude, longitude and altitude together.
    const kelCore::Coordinate shown = toShown_(current);
    if (column <= POSITION_3)
      value = shown.position()[column - POSITION_1];
    else if (column <= ORIENTATION_3)
      value = shown.orientation()[column - ORIENTATION_1];
    else
      value = shown.velocity()[column - VELOCITY_1];
    break;
  }
  }
  // Other roles get the converted number before any display unit is applied.
  if (role != DISPLAY)
    return value;
  std::string text;
  switch (column)
  {
  case TIME:
    text = value < 0.0 ? std::string("Static") : formatter_.formatTime(value);
    break;
  case POSITION_1:
    text = isLla_() ? formatter_.formatLatitude(value, kelCore::DEG_SYM_NONE, false) : formatter_.formatDistance(value);
    break;
  case POSITION_2:
    text = isLla_() ? formatter_.formatLongitude(value, kelCore::DEG_SYM_NONE, false) : formatter_.formatDistance(value);
    break;
  case POSITION_3:
    text = isLla_() ? formatter_.formatAltitude(value) : formatter_.formatDistance(value);
    break;
  case CALC_HEADING:
    text = formatter_.formatAngle(value, kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_NONE);
    break;
  case ORIENTATION_1:
  case ORIENTATION_3:
    // The first and third angle are shown within plus or minus half a turn, the second within plus
    // or minus a quarter turn.
    text = formatter_.formatAngle(value, kelCore::EXTENTS_MINUS_PI_TO_PI, kelCore::DEG_SYM_NONE);
    break;
  case ORIENTATION_2:
    text = formatter_.formatAngle(value, kelCore::EXTENTS_MINUS_HALF_PI_TO_HALF_PI, kelCore::DEG_SYM_NONE);
    break;
  default:
    text = formatter_.formatSpeed(value);
    break;
  }
  return QString::fromStdString(text);
}

bool PlatformDataSource::isWorkedOut(int row, int column) const
{
  if (!inTable_(row))
    return false;
  // True while the host is to work the value out, and false as soon as one column of the same
  // group is typed. The two calculated columns belong to neither group.
  if (isAngle(column))
    return entries_[row].derivesOrientation();
  return isMotion(column) && entries_[row].derivesVelocity();
}

std::string PlatformDataSource::columnName(int column) const
{
  if (!inColumns_(column))
    return {};
  if (column == TIME)
    return columnNames_[column];
  std::string unit;
  // These ranges lean on the column order. The calculated heading lies between the positions and
  // the angles and so gets the angle unit; what follows the third angle is a speed. A geodetic
  // first column may read "Lat (deg)".
  if (column == POSITION_1 || column == POSITION_2)
    unit = isLla_() ? geodeticAbbreviation(units_.geodeticFormat()) : units_.distanceUnits().abbreviation();
  else if (column == POSITION_3)
    unit = isLla_() ? units_.altitudeUnits().abbreviation() : units_.distanceUnits().abbreviation();
  else if (column <= ORIENTATION_3)
    unit = units_.angleUnits().abbreviation();
  else
    unit = units_.speedUnits().abbreviation();
  return columnNames_[column] + " (" + unit + ")";
}

bool PlatformDataSource::isValid() const
{
  if (entries_.empty())
    return false;
  // A lone point has to be the static one: a single point at time 5 is invalid. Two or more points
  // must all have times other than the static one.
  if (entries_.size() == 1)
    return entries_.front().current.time == STATIC_TIME;
  for (const Entry& entry : entries_)
    if (entry.current.time == STATIC_TIME)
      return false;
  return true;
}

bool PlatformDataSource::isDirty(int row, int column) const
{
  if (!inTable_(row) || !inColumns_(column))
    return false;
  // The stored values are compared, not the shown ones, so switching the coordinate system marks
  // no cell as edited.
  const DOVeri::PIPlatformPoint& current = entries_[row].current;
  const DOVeri::PIPlatformPoint& loaded = entries_[row].loaded;
  switch (column)
  {
  case TIME:
    return differs(current.time, loaded.time);
  case POSITION_1:
    return anglesDiffer(current.position.x, loaded.position.x);
  case POSITION_2:
    return anglesDiffer(current.position.y, loaded.position.y);
  case POSITION_3:
    return differs(current.position.z, loaded.position.z);
  case ORIENTATION_1:
    return anglesDiffer(current.orientation.x, loaded.orientation.x);
  case ORIENTATION_2:
    return anglesDiffer(current.orientation.y, loaded.orientation.y);
  case ORIENTATION_3:
    return anglesDiffer(current.orientation.z, loaded.orientation.z);
  case SPEED:
    // Just the magnitude counts. Turning (3, 4, 0) into (4, 3, 0) keeps the speed at 5, so this
    // cell stays unmarked while the first two velocity cells are marked.
    return differs(length(current.velocity), length(loaded.velocity));
  case VELOCITY_1:
    return differs(current.velocity.x, loaded.velocity.x);
  case VELOCITY_2:
    return differs(current.velocity.y, loaded.velocity.y);
  case VELOCITY_3:
    return differs(current.velocity.z, loaded.velocity.z);
  default:
    return false;
  }
}

void PlatformDataSource::commitChanges(bool reload)
{
  if (uniqueId_ == 0)
    return;
  // The flush comes first because the points are then added anew; without it, points whose rows
  // were deleted or moved in time would remain in the host.
  DOVeri::flushEntityData(uniqueId_, DOVeri::FLUSH_TSPI);
  if (!write_(entries_))
  {
    // The platform would keep part of the edits or none of its points: the points as loaded go back,
    // and the edits stay in the table to be mended.
    DOVeri::flushEntityData(uniqueId_, DOVeri::FLUSH_TSPI);
    write_(kept_);
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "The platform " << nameFromId_(uniqueId_, DOVeri::PI_OBJECT_PLATFORM)
                                                << " refused its edited points; its points as loaded were kept.\n";
    // Returns without reloading, so dirty_ and the edited rows are kept for another try.
    return;
  }
  if (reload)
  {
    // The points may now span other times, so the clock's range is set anew before the rows are
    // read back. The reload makes the committed values the loaded ones and clears dirty_; without
    // it the table is left as it stands.
    DOVeri::clockAutoConfigureBeginEnd();
    setUniqueId(uniqueId_, true);
  }
}

// A template so that both the edited rows and the kept ones can be written. The caller must have
// flushed the platform's points before.
template <class Rows>
bool PlatformDataSource::write_(const Rows& rows) const
{
  std::vector<DOVeri::PIPlatformPoint> points;
  for (const Entry& row : rows)
    points.push_back(row.written());
  // An empty table counts as a failed write. Deleting all rows and committing therefore puts the
  // loaded points back.
  return !points.empty() && DOVeri::addDataPoints(uniqueId_, &points) == 0;
}

void PlatformDataSource::deleteRows(const std::vector<int>& rows)
{
  if (RowEdits::eraseListed(entries_, rows))
    dirty_ = true;
}

// Returns 0 when the value is taken and 1 when it is refused; a refused value leaves the row's
// point as it was. Text is read in the shown system and units, while a double goes straight into a
// stored field.
int PlatformDataSource::setData(int row, int column, const QVariant& value)
{
  if (!inTable_(row) || !inColumns_(column))
    return 1;
  Entry& entry = entries_[row];
  if (value.userType() == QMetaType::QString && column == TIME)
    return setTime_(value.toString().toStdString(), true, entry.current.time, dirty_);
  // A null value clears its field, as every source takes it: a point holds its angles together or none, and its
  // velocity whole or none, as a paste gives a point without angles or one whose values the host is to work out.
  if (value.isNull() && (isAngle(column) || isMotion(column)))
  {
    DOVeri::PIPoint& field = isAngle(column) ? entry.current.orientation : entry.current.velocity;
    if (DOVeri::isDefined(field))
    {
      field = DOVeri::PI_INVALID_POINT;
      // With the typed marks gone, a velocity or orientation that was worked out before is again
      // left to the host by written().
      entry.typedColumns &= ~(isAngle(column) ? ANGLE_COLUMNS : MOTION_COLUMNS);
      dirty_ = true;
    }
    return 0;
  }
  // Fetched before the edit is marked, since written() needs it for the angles that stay untyped.
  // The loaded point is used because the host still holds the points as loaded.
  if (entry.orientationCalculated && isAngle(column))
    entry.drawnOrientation = drawnOrientation_(entry.loaded);
  // The point as the edit leaves it, taken only where the edit is accepted. An angle given at a point without angles
  // comes with the others as the scene draws the point, level and heading north, and the row shows them so.
  DOVeri::PIPlatformPoint edited = entry.current;
  if (isAngle(column))
    edited.orientation = levelIfUnset(edited.orientation);
  if (value.userType() == QMetaType::QString)
  {
    kelCore::Coordinate shown = toShown_(edited);
    // The orientation is passed in its stored form, since a typed speed is laid along the stored
    // yaw and pitch, not along the shown angles.
    if (setText_(shown, edited.orientation, column, value.toString().toStdString()) != 0)
      return 1;
    // Everything is converted back, not just the edited component: a new X ECEF changes latitude,
    // longitude and altitude at once.
    fromShown_(shown, edited);
    entry.current = edited;
    dirty_ = true;
    markTyped_(entry, column, true);
    return 0;
  }
  if (value.userType() != QMetaType::Double)
    return 1;
  // Raw numbers are stored values (radians, metres, seconds), whatever system is shown.
  double* field = nullptr;
  switch (column)
  {
  case CALC_HEADING:
  case CALC_SPEED:
  case SPEED:
    // Raw values for these columns are accepted but ignored, without marking the row as edited; a
    // raw velocity comes in through its three components.
    return 0;
  case TIME:
    field = &edited.time;
    break;
  case POSITION_1:
    field = &edited.position.x;
    break;
  case POSITION_2:
    field = &edited.position.y;
    break;
  case POSITION_3:
    field = &edited.position.z;
    break;
  case ORIENTATION_1:
    field = &edited.orientation.x;
    break;
  case ORIENTATION_2:
    field = &edited.orientation.y;
    break;
  case ORIENTATION_3:
    field = &edited.orientation.z;
    break;
  case VELOCITY_1:
    field = &edited.velocity.x;
    break;
  case VELOCITY_2:
    field = &edited.velocity.y;
    break;
  default:
    field = &edited.velocity.z;
    break;
  }
  *field = value.toDouble();
  // The copy replaces the point only here, after each way of refusing the value has been passed.
  entry.current = edited;
  dirty_ = true;
  markTyped_(entry, column, false);
  return 0;
}

// Records which columns the user gave, so that written() sends them instead of leaving them to the
// host.
void PlatformDataSource::markTyped_(Entry& entry, int column, bool text) const
{
  const bool earthCentred = system_ == kelCore::COORD_SYS_ECEF || system_ == kelCore::COORD_SYS_ECI;
  // In an earth-centred system one typed angle changes yaw, pitch and roll together once converted
  // back. With one bit set, written() would replace the other two by the drawn angles and lose
  // part of the edit. A raw number changes a single stored angle and needs a single bit.
  if (text && earthCentred && isAngle(column))
    entry.typedColumns |= 1u << ORIENTATION_1 | 1u << ORIENTATION_2 | 1u << ORIENTATION_3;
  else
    entry.typedColumns |= 1u << column;
}

// Reads the text in the display units and puts it into the shown coordinate. It returns 1 before
// changing anything when the text is not acceptable, and leaves the conversion to stored values to
// the caller.
int PlatformDataSource::setText_(
  kelCore::Coordinate& shown, const DOVeri::PIPoint& orientation, int column, const std::string& text) const
{
  double number = 0.0;
  if ((column == POSITION_1 || column == POSITION_2) && isLla_())
  {
    // Latitude may reach a quarter turn and longitude half a turn either way. A latitude of 95
    // degrees is about 1.658 radians, above the limit of 1.571, and is refused. The negated range
    // test below refuses NaN as well.
    const double limit = column == POSITION_1 ? M_PI / 2.0 : M_PI;
    if (kelCore::getAngleFromDegreeString(text, true, number) != 0 || !(number >= -limit && number <= limit))
      return 1;
    kelCore::Vec3 position = shown.position();
    position[column - POSITION_1] = number;
    shown.setPosition(position);
    return 0;
  }
  if (column == CALC_HEADING || column == CALC_SPEED || !readNumber(text, number))
    return 1;
  if (column <= POSITION_3)
  {
    // The third column is an altitude, with its own unit, just in the geodetic system; elsewhere
    // it is a distance like the other two.
    const kelCore::Units& from = column == POSITION_3 && isLla_() ? units_.altitudeUnits() : units_.distanceUnits();
    kelCore::Vec3 position = shown.position();
    // With feet as the unit, a typed 1000 is stored in the coordinate as 304.8 metres.
    position[column - POSITION_1] = from.convertTo(kelCore::Units::METERS, number);
    shown.setPosition(position);
  }
  else if (column <= ORIENTATION_3)
  {
    kelCore::Vec3 angles = shown.orientation();
    angles[column - ORIENTATION_1] = units_.angleUnits().convertTo(kelCore::Units::RADIANS, number);
    shown.setOrientation(angles);
  }
  else if (column == SPEED)
  {
    // The direction comes from the heading alone, so a negative speed is refused rather than taken
    // as moving backwards.
    if (number < 0.0)
      return 1;
    const double speed = units_.speedUnits().convertTo(kelCore::Units::METERS_PER_SECOND, number);
    // Along the heading drawn at the point.
    const DOVeri::PIPoint heading = levelIfUnset(orientation);
    const double yaw = heading.x;
    const double pitch = heading.y;
    // The components are east, north and up, with yaw counted from north towards east. A speed of
    // 100 at yaw 90 degrees and pitch 0 gives (100, 0, 0). The order fits the geodetic system, to
    // which isColumnEditable() limits this column.
    shown.setVelocity(kelCore::Vec3(
      speed * std::sin(yaw) * std::cos(pitch), speed * std::cos(yaw) * std::cos(pitch), speed * std::sin(pitch)));
  }
  else
  {
    kelCore::Vec3 velocity = shown.velocity();
    velocity[column - VELOCITY_1] = units_.speedUnits().convertTo(kelCore::Units::METERS_PER_SECOND, number);
    shown.setVelocity(velocity);
  }
  return 0;
}

int PlatformDataSource::revert(int row, int column)
{
  // This also covers rows and columns outside the table, for which isDirty() answers false, so the
  // row access below is within range.
  if (!isDirty(row, column))
    return 1;
  Entry& entry = entries_[row];
  DOVeri::PIPlatformPoint& current = entry.current;
  const DOVeri::PIPlatformPoint& loaded = entry.loaded;
  if (isAngle(column) && !DOVeri::isDefined(loaded.orientation))
  {
    // The angles given at a point loaded without any were given together: the point goes back to having none.
    current.orientation = loaded.orientation;
    entry.typedColumns &= ~ANGLE_COLUMNS;
  }
  switch (column)
  {
  case TIME:
    current.time = loaded.time;
    break;
  case POSITION_1:
    current.position.x = loaded.position.x;
    break;
  case POSITION_2:
    current.position.y = loaded.position.y;
    break;
  case POSITION_3:
    current.position.z = loaded.position.z;
    break;
  case ORIENTATION_1:
    current.orientation.x = loaded.orientation.x;
    break;
  case ORIENTATION_2:
    current.orientation.y = loaded.orientation.y;
    break;
  case ORIENTATION_3:
    current.orientation.z = loaded.orientation.z;
    break;
  case SPEED:
    // A typed speed replaces all three components, so they go back together and their typed marks
    // with them.
    current.velocity = loaded.velocity;
    entry.typedColumns &= ~MOTION_COLUMNS;
    break;
  case VELOCITY_1:
    current.velocity.x = loaded.velocity.x;
    break;
  case VELOCITY_2:
    current.velocity.y = loaded.velocity.y;
    break;
  default:
    current.velocity.z = loaded.velocity.z;
    break;
  }
  // Once the last typed mark of a group is gone, a velocity or orientation that was worked out at
  // loading is left to the host again.
  entry.typedColumns &= ~(1u << column);
  // Other cells may still hold edits, so the table's mark falls only when none are found; the
  // number of loaded rows goes into that check.
  if (!hasEdits_(kept_.size()))
    dirty_ = false;
  return 0;
}

bool PlatformDataSource::isColumnEditable(int column) const
{
  if (column == CALC_HEADING || column == CALC_SPEED)
    return false;
  // A typed speed is split into east, north and up components, which match the shown velocity in
  // the geodetic system.
  return column != SPEED || isLla_();
}

int PlatformDataSource::moveRow(int from, int to)
{
  return RowEdits::move(entries_, from, to);
}

int PlatformDataSource::getCopyDestination(int row) const
{
  return RowEdits::copyDestination(rowCount(), row);
}

void PlatformDataSource::copyRow(int from, int to)
{
  dirty_ = true;
  // With no row to copy, the first one is made from the scenario: at the clock's begin, at the
  // scenario's origin, level and at rest. Both row arguments are ignored.
  if (entries_.empty())
  {
    // An origin below zero altitude is raised to 0: -50 becomes 0.
    const DOVeri::PIPoint origin(
      DOVeri::getLatitudeOrigin(), DOVeri::getLongitudeOrigin(), std::max(0.0, DOVeri::getAltitudeOrigin()));
    const DOVeri::PIPlatformPoint made(DOVeri::clockGetBegin(), origin, DOVeri::PIPoint(0.0, 0.0, 0.0),
      DOVeri::PIPoint(0.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT, llaFrame());
    // Marked as given, not worked out: there are no neighbours from which the host could derive a
    // velocity or an orientation.
    entries_.emplace_back(made, false, false);
    entries_.back().added = true;
    return;
  }
  // An inserted row leaves its velocity and orientation to the host, to be worked out from its neighbours: its
  // source's were given or worked out for the source's own fix. What the user types into it is given.
  const Entry& source = entries_[RowEdits::copySource(rowCount(), from)];
  // A separate entry is made before the insertion, because inserting may move the rows that the
  // source reference points into.
  Entry copy(source.current, true, true);
  copy.added = true;
  RowEdits::insertAt(entries_, to, copy);
}

bool PlatformDataSource::isAddedRow(int row) const
{
  return inTable_(row) && entries_[row].added;
}

kelCore::Coordinate PlatformDataSource::toShown_(const DOVeri::PIPlatformPoint& stored) const
{
  // The inertial system turns against the earth, so the conversion needs the seconds since its
  // reference time. With the reference at 100, a point at 130 gives 30; one at 40 and a static one
  // both give 0.
  const double elapsedEci = stored.time < 0.0 ? 0.0 : std::max(0.0, stored.time - eciReferenceTime_);
  const kelCore::Coordinate lla(kelCore::COORD_SYS_LLA, vec(stored.position), vec(stored.orientation),
    vec(stored.velocity), elapsedEci);
  kelCore::Coordinate shown;
  converter_.convert(lla, shown, system_);
  return shown;
}

// Writes a shown coordinate back into the stored point, leaving its time alone. The coordinate
// must come from toShown_() for the same point, so that both conversions use the same elapsed
// time.
void PlatformDataSource::fromShown_(const kelCore::Coordinate& shown, DOVeri::PIPlatformPoint& stored) const
{
  kelCore::Coordinate lla;
  converter_.convert(shown, lla, kelCore::COORD_SYS_LLA);
  stored.position = point(lla.position());
  // Angles the point does not hold stay unset: what the shown system makes of them is no value.
  if (DOVeri::isDefined(stored.orientation))
    stored.orientation = point(lla.orientation());
  stored.velocity = point(lla.velocity());
}

DOVeri::PIPoint PlatformDataSource::drawnOrientation_(const DOVeri::PIPlatformPoint& fix) const
{
  // At the fix's own time the host answers the angles the fix holds, which the scene's legs need not pass through: it
  // draws a leg along its own path where the fix's velocity was given but its orientation worked out. The host reads a
  // negative time as the clock's, so a fix before 0 keeps its own.
  if (!DOVeri::getPlatformInterpolate(uniqueId_))
    return levelIfUnset(fix.orientation);
  // Asks just before the fix and, failing that, just after it. The first fix may have nothing
  // before it; for a fix at 0 the earlier time is negative and is skipped, so the later side
  // answers.
  for (const double toward : {-DBL_MAX, DBL_MAX})
  {
    // The nearest representable time is so close that the platform has practically not moved, yet
    // it is no longer the fix's own time.
    const double time = std::nextafter(fix.time, toward);
    DOVeri::PIPlatformPoint drawn;
    if (time >= 0.0 && DOVeri::getDataPoint(uniqueId_, time, &drawn, DOVeri::PI_RETRIEVE_INTERPOLATE, llaFrame()) == 0 &&
        DOVeri::isDefined(drawn.orientation))
      return drawn.orientation;
  }
  return levelIfUnset(fix.orientation);
}

// The mean velocity from the previous row's position to this one's, using the edited values.
// Changing a row's position or time therefore also changes the calculated heading and speed of the
// row after it.
kelCore::Vec3 PlatformDataSource::calculatedVelocity_(int row) const
{
  kelCore::Vec3 velocity;
  // The first row has no predecessor, so it keeps the vector's default value, and row - 1 is never
  // read as -1.
  if (row == 0)
    return velocity;
  const DOVeri::PIPlatformPoint& current = entries_[row].current;
  const DOVeri::PIPlatformPoint& previous = entries_[row - 1].current;
  kelCore::calculateVelFromGeodeticPos(vec(current.position), vec(previous.position), current.time - previous.time, velocity);
  return velocity;
}

}
