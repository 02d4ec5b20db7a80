#include "plugins/scenarioeditor/pointeditor/GateDataSource.h"

#include <cfloat>
#include <cmath>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/Units.h"
#include "core/text/NumberUtils.h"
#include "core/time/Angle.h"
#include "core/time/UnitContext.h"
#include "core/time/UnitContextFormatter.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/RowEdits.h"

namespace QtSep
{
namespace
{

enum Column : int
{
  TIME = 0,
  AZIMUTH,
  ELEVATION,
  MIN_RANGE,
  CENTROID,
  MAX_RANGE,
  WIDTH,
  HEIGHT,
  COLOR,
  STATE,
  TARGET
};

/// The width or height that the host reads as "as wide as the beam".
constexpr double BEAM_EXTENT = -1.0;

bool isAngleColumn(int column)
{
  return column == AZIMUTH || column == ELEVATION || column == WIDTH || column == HEIGHT;
}

bool isRangeColumn(int column)
{
  return column == MIN_RANGE || column == CENTROID || column == MAX_RANGE;
}

UpdatesSource::UpdateColumn updateColumn(int column)
{
  return static_cast<UpdatesSource::UpdateColumn>(column - COLOR);
}

}

GateDataSource::Entry::Entry(double rowTime)
  : time(rowTime),
    point(DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE,
      DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE)
{
}

void GateDataSource::Pair::setPoint(const DOVeri::PIGatePoint& point)
{
  loaded.point = edited.point = point;
  loaded.hasPoint = edited.hasPoint = true;
}

GateDataSource::GateDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units)
  : formatter_(formatter),
    units_(units),
    columnNames_{"Time", "Azimuth", "Elevation", "Min Range", "Centroid", "Max Range", "Width", "Height",
      "Color (RGBA)", "State", "Target"}
{
}

GateDataSource::~GateDataSource() = default;

void GateDataSource::setUniqueId(uint64_t id, bool load)
{
  rows_.clear();
  if (load && id != 0)
  {
    DOVeri::PIBeamHeader beamHeader;
    DOVeri::getHeader(DOVeri::getObjectHost(id), &beamHeader);
    targetBeam_ = beamHeader.beamType == DOVeri::PI_BEAMTYPE_TARGET;

    // Every commit replaces all of the gate's data, so the whole time line is read, before 0 included.
    const double first = -DBL_MAX;
    const double last = DBL_MAX;
    std::vector<DOVeri::PIGatePoint> points;
    DOVeri::getDataPoints(id, first, last, &points);
    for (const DOVeri::PIGatePoint& point : points)
      rows_.getOrCreate(point.time).setPoint(point);
    readUpdates_(rows_, id, first, last);
  }
  rows_.keepLoaded();
  dirty_ = false;
  uniqueId_ = id;
}

double GateDataSource::time(int row) const
{
  return rows_.contains(row) ? rows_[row].edited.time : 0.0;
}

QVariant GateDataSource::data(int row, int column, Role role) const
{
  if (!rows_.contains(row) || column < 0 || column >= columnCount())
    return {};
  const Entry& entry = rows_[row].edited;
  const bool display = role == DISPLAY;
  switch (column)
  {
  case TIME:
    return display ? QVariant(QString::fromStdString(formatter_.formatTime(entry.time))) : QVariant(entry.time);
  case AZIMUTH:
  case ELEVATION:
    if (targetBeam_)
      return display ? QVariant(QString("Target")) : QVariant();
    break;
  case COLOR:
  case STATE:
  case TARGET:
    return updateData_(entry.updates, updateColumn(column), role);
  default:
    break;
  }
  if (!entry.hasPoint)
    return {};
  const double value = pointField_(entry, column);
  if ((column == WIDTH || column == HEIGHT) && value < 0.0)
    return QString("-1.0");
  if (!display)
    return value;
  if (isRangeColumn(column))
    return QString::fromStdString(formatter_.formatDistance(value));
  return QString::fromStdString(formatter_.formatAngle(value, kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_NONE));
}

std::string GateDataSource::columnName(int column) const
{
  if (column < 0 || column >= columnCount())
    return {};
  if (isAngleColumn(column))
    return columnNames_[column] + " (" + units_.angleUnits().abbreviation() + ")";
  if (isRangeColumn(column))
    return columnNames_[column] + " (" + units_.distanceUnits().abbreviation() + ")";
  return columnNames_[column];
}

bool GateDataSource::isValid() const
{
  bool point = false;
  bool on = false;
  for (const auto& row : rows_)
  {
    point = point || row->edited.hasPoint;
    on = on || (row->edited.updates.hasState && row->edited.updates.state);
  }
  return point && on;
}

bool GateDataSource::isDirty(int row, int column) const
{
  if (!rows_.contains(row))
    return false;
  const Entry& edited = rows_[row].edited;
  const Entry& loaded = rows_[row].loaded;
  switch (column)
  {
  case TIME:
    return !(std::fabs(edited.time - loaded.time) < TimeKeyedRows<Pair>::TIME_TOLERANCE);
  case AZIMUTH:
  case ELEVATION:
    return !areAnglesEqual_(edited.hasPoint, pointField_(edited, column), loaded.hasPoint, pointField_(loaded, column));
  case MIN_RANGE:
  case CENTROID:
  case MAX_RANGE:
    return !areEqual_(edited.hasPoint, pointField_(edited, column), loaded.hasPoint, pointField_(loaded, column));
  case WIDTH:
  case HEIGHT:
    return !areAngleDimensionsEqual_(
      edited.hasPoint, pointField_(edited, column), loaded.hasPoint, pointField_(loaded, column));
  case COLOR:
  case STATE:
  case TARGET:
    return isUpdateDirty_(edited.updates, loaded.updates, updateColumn(column));
  default:
    return false;
  }
}

void GateDataSource::commitChanges(bool reload)
{
  if (uniqueId_ == 0)
    return;
  if (replaceEdited_(rows_, uniqueId_, "gate", DOVeri::PI_OBJECT_GATE, [](const Pair& row) { return row.edited; },
        [this](const std::vector<Entry>& entries) { return writePointsAndUpdates_(uniqueId_, entries); }) &&
      reload)
    setUniqueId(uniqueId_, true);
}

void GateDataSource::deleteRows(const std::vector<int>& rows)
{
  if (RowEdits::eraseListed(rows_.rows(), rows))
    dirty_ = true;
}

int GateDataSource::setData(int row, int column, const QVariant& value)
{
  if (!rows_.contains(row) || column < 0 || column >= columnCount())
    return 1;
  Entry& entry = rows_[row].edited;
  const bool text = value.userType() == QMetaType::QString;
  const std::string typed = text ? value.toString().toStdString() : std::string();
  switch (column)
  {
  case TIME:
    return text ? setTime_(typed, false, entry.time, dirty_) : setTime_(value, false, entry.time, dirty_);
  case AZIMUTH:
  case ELEVATION:
    return text ? setDouble_(typed, pointField_(entry, column), entry.hasPoint, dirty_, units_.angleUnits(),
                    kelCore::Units::RADIANS)
                : setDouble_(value, pointField_(entry, column), entry.hasPoint, dirty_);
  case MIN_RANGE:
  case CENTROID:
  case MAX_RANGE:
    return text ? setDouble_(typed, pointField_(entry, column), entry.hasPoint, dirty_, units_.distanceUnits(),
                    kelCore::Units::METERS)
                : setDouble_(value, pointField_(entry, column), entry.hasPoint, dirty_);
  case WIDTH:
  case HEIGHT:
    return text ? setAngleDimension_(typed, pointField_(entry, column), entry.hasPoint, dirty_)
                : setDouble_(value, pointField_(entry, column), entry.hasPoint, dirty_);
  default:
    return setUpdate_(entry.updates, updateColumn(column), value, dirty_);
  }
}

int GateDataSource::revert(int row, int column)
{
  if (!isDirty(row, column))
    return 1;
  Entry& edited = rows_[row].edited;
  const Entry& loaded = rows_[row].loaded;
  switch (column)
  {
  case TIME:
    edited.time = loaded.time;
    break;
  case COLOR:
  case STATE:
  case TARGET:
    revertUpdate_(edited.updates, loaded.updates, updateColumn(column));
    break;
  default:
    edited.hasPoint = loaded.hasPoint;
    pointField_(edited, column) = pointField_(loaded, column);
    break;
  }
  if (!anyCellDirty_())
    dirty_ = false;
  return 0;
}

bool GateDataSource::isColumnEditable(int column) const
{
  return !(targetBeam_ && (column == AZIMUTH || column == ELEVATION));
}

int GateDataSource::moveRow(int from, int to)
{
  return RowEdits::move(rows_.rows(), from, to);
}

int GateDataSource::getCopyDestination(int row) const
{
  return RowEdits::copyDestination(rowCount(), row);
}

void GateDataSource::copyRow(int from, int to)
{
  dirty_ = true;
  if (rows_.empty())
  {
    const double time = DOVeri::getEarliestTime(DOVeri::getObjectHost(uniqueId_));
    auto row = std::make_unique<Pair>(time);
    row->setPoint(DOVeri::PIGatePoint(time, 0.0, 0.0, 1.0, 1.0, 900.0, 1100.0, 1000.0));
    row->added = true;
    rows_.rows().push_back(std::move(row));
    return;
  }
  auto copy = std::make_unique<Pair>(rows_[RowEdits::copySource(rowCount(), from)]);
  copy->added = true;
  RowEdits::insertAt(rows_.rows(), to, std::move(copy));
}

bool GateDataSource::isAddedRow(int row) const
{
  return rows_.contains(row) && rows_[row].added;
}

int GateDataSource::setAngleDimension_(const std::string& text, double& value, bool& hasPoint, bool& dirty) const
{
  if (text == EMPTY_CELL)
  {
    hasPoint = false;
    dirty = true;
    return 0;
  }
  double number = 0.0;
  if (!kelCore::isValidNumber(text, number, true))
    return 1;
  value = number == BEAM_EXTENT ? BEAM_EXTENT : units_.angleUnits().convertTo(kelCore::Units::RADIANS, number);
  hasPoint = true;
  dirty = true;
  return 0;
}

bool GateDataSource::areAngleDimensionsEqual_(bool hasA, double a, bool hasB, double b) const
{
  if (a == BEAM_EXTENT || b == BEAM_EXTENT)
    return a == b;
  return areAnglesEqual_(hasA, a, hasB, b);
}

double& GateDataSource::pointField_(Entry& entry, int column)
{
  DOVeri::PIGatePoint& p = entry.point;
  switch (column)
  {
  case AZIMUTH:
    return p.azimuth;
  case ELEVATION:
    return p.elevation;
  case MIN_RANGE:
    return p.minRange;
  case CENTROID:
    return p.centroid;
  case MAX_RANGE:
    return p.maxRange;
  case WIDTH:
    return p.width;
  default:
    return p.height;
  }
}

double GateDataSource::pointField_(const Entry& entry, int column)
{
  return pointField_(const_cast<Entry&>(entry), column);
}

}
