#include "plugins/scenarioeditor/pointeditor/LaserDataSource.h"

#include <cfloat>
#include <cmath>
#include "core/geodesy/Units.h"
#include "core/time/UnitContext.h"
#include "core/time/UnitContextFormatter.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/RowEdits.h"
#include "utils/StringConversion.h"

namespace QtSep
{
namespace
{

enum Column : int
{
  TIME = 0,
  AZIMUTH,
  ELEVATION,
  ROLL,
  COLOR,
  STATE,
  X_OFFSET,
  Y_OFFSET,
  Z_OFFSET,
  MAX_RANGE,
  WIDTH
};

constexpr double STATIC_TIME = -1.0;

bool isAngleColumn(int column)
{
  return column == AZIMUTH || column == ELEVATION || column == ROLL;
}

bool isDistanceColumn(int column)
{
  return column == X_OFFSET || column == Y_OFFSET || column == Z_OFFSET || column == MAX_RANGE;
}

}

LaserDataSource::Entry::Entry(double rowTime)
  : time(rowTime), point(0.0, 0.0, 0.0, 0.0), offset(0.0, 0.0, 0.0, 0.0)
{
}

void LaserDataSource::Pair::setPoint(const DOVeri::PILaserPoint& point)
{
  loaded.point = edited.point = point;
  loaded.hasPoint = edited.hasPoint = true;
}

void LaserDataSource::Pair::setColor(uint32_t color)
{
  loaded.color = edited.color = color;
  loaded.hasColor = edited.hasColor = true;
}

void LaserDataSource::Pair::setState(bool state)
{
  loaded.state = edited.state = state;
  loaded.hasState = edited.hasState = true;
}

void LaserDataSource::Pair::setOffset(const DOVeri::PILaserOffset& offset)
{
  loaded.offset = edited.offset = offset;
  loaded.hasOffset = edited.hasOffset = true;
}

void LaserDataSource::Pair::setRange(double range)
{
  loaded.range = edited.range = range;
  loaded.hasRange = edited.hasRange = true;
}

void LaserDataSource::Pair::setWidth(int32_t width)
{
  loaded.width = edited.width = width;
  loaded.hasWidth = edited.hasWidth = true;
}

LaserDataSource::LaserDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units)
  : formatter_(formatter),
    units_(units),
    columnNames_{"Time", "Azimuth", "Elevation", "Roll", "Color (RGBA)", "State", "X Offset", "Y Offset",
      "Z Offset", "Maximum Range", "Width"}
{
}

LaserDataSource::~LaserDataSource() = default;

void LaserDataSource::setUniqueId(uint64_t id, bool load)
{
  rows_.clear();
  if (load && id != 0)
  {
    // Every commit replaces all of the laser's data, so the whole time line is read, before 0 included.
    const double first = -DBL_MAX;
    const double last = DBL_MAX;
    std::vector<DOVeri::PILaserPoint> points;
    DOVeri::getDataPoints(id, first, last, &points);
    for (const DOVeri::PILaserPoint& point : points)
      rows_.getOrCreate(point.time).setPoint(point);
    rows_.restartSearch();
    std::vector<std::pair<double, PIColor_t>> colors;
    DOVeri::getColors(id, first, last, &colors);
    for (const auto& [time, color] : colors)
      rows_.getOrCreate(time).setColor(color);
    rows_.restartSearch();
    std::vector<std::pair<double, bool>> states;
    DOVeri::getStates(id, first, last, &states);
    for (const auto& [time, state] : states)
      rows_.getOrCreate(time).setState(state);
    rows_.restartSearch();
    std::vector<DOVeri::PILaserOffset> offsets;
    DOVeri::getLaserOffsets(id, first, last, &offsets);
    for (const DOVeri::PILaserOffset& offset : offsets)
      rows_.getOrCreate(offset.time).setOffset(offset);
    rows_.restartSearch();
    std::vector<std::pair<double, double>> ranges;
    DOVeri::getLaserMaxRange(id, first, last, &ranges);
    for (const auto& [time, range] : ranges)
      rows_.getOrCreate(time).setRange(range);
    rows_.restartSearch();
    std::vector<std::pair<double, int>> widths;
    DOVeri::getLaserWidths(id, first, last, &widths);
    for (const auto& [time, width] : widths)
      rows_.getOrCreate(time).setWidth(width);
  }
  rows_.keepLoaded();
  dirty_ = false;
  uniqueId_ = id;
}

double LaserDataSource::time(int row) const
{
  return rows_.contains(row) ? rows_[row].edited.time : 0.0;
}

QVariant LaserDataSource::data(int row, int column, Role role) const
{
  if (!rows_.contains(row) || column < 0 || column >= columnCount())
    return {};
  const Entry& entry = rows_[row].edited;
  const bool display = role == DISPLAY;
  const bool isStatic = entry.time == STATIC_TIME;
  switch (column)
  {
  case TIME:
    if (!display)
      return entry.time;
    return QString::fromStdString(isStatic ? std::string("Static") : formatter_.formatTime(entry.time));
  case AZIMUTH:
  case ELEVATION:
  case ROLL:
    if (!entry.hasPoint || isStatic)
      return {};
    if (!display)
      return field_(entry, column);
    return QString::fromStdString(
      formatter_.formatAngle(field_(entry, column), kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_NONE));
  case COLOR:
    if (!entry.hasColor)
      return {};
    return display ? QVariant(QString::fromStdString(UTILS::stringConvertHexToString(entry.color, 8)))
                   : QVariant(static_cast<uint>(entry.color));
  case STATE:
    if (!entry.hasState || isStatic)
      return {};
    return display ? QVariant(QString(entry.state ? "On" : "Off")) : QVariant(entry.state);
  case MAX_RANGE:
    if (!entry.hasRange)
      return {};
    return display ? QVariant(QString::fromStdString(formatter_.formatDistance(entry.range))) : QVariant(entry.range);
  case WIDTH:
    if (!entry.hasWidth)
      return {};
    return display ? QVariant(QString::number(entry.width)) : QVariant(entry.width);
  default:
    if (!entry.hasOffset)
      return {};
    if (!display)
      return field_(entry, column);
    return QString::fromStdString(formatter_.formatDistance(field_(entry, column)));
  }
}

std::string LaserDataSource::columnName(int column) const
{
  if (column < 0 || column >= columnCount())
    return {};
  if (isAngleColumn(column))
    return columnNames_[column] + " (" + units_.angleUnits().abbreviation() + ")";
  if (isDistanceColumn(column))
    return columnNames_[column] + " (" + units_.distanceUnits().abbreviation() + ")";
  return columnNames_[column];
}

bool LaserDataSource::isValid() const
{
  bool point = false;
  bool on = false;
  for (const auto& row : rows_)
  {
    point = point || row->edited.hasPoint;
    on = on || (row->edited.hasState && row->edited.state);
  }
  return point && on;
}

bool LaserDataSource::isDirty(int row, int column) const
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
  case ROLL:
    return edited.time != STATIC_TIME &&
           !areAnglesEqual_(edited.hasPoint, field_(edited, column), loaded.hasPoint, field_(loaded, column));
  case COLOR:
    return !areEqual_(edited.hasColor, edited.color, loaded.hasColor, loaded.color);
  case STATE:
    return edited.time != STATIC_TIME && !areEqual_(edited.hasState, edited.state, loaded.hasState, loaded.state);
  case X_OFFSET:
  case Y_OFFSET:
  case Z_OFFSET:
    return !areEqual_(edited.hasOffset, field_(edited, column), loaded.hasOffset, field_(loaded, column));
  case MAX_RANGE:
    return !areEqual_(edited.hasRange, edited.range, loaded.hasRange, loaded.range);
  case WIDTH:
    return !areEqual_(edited.hasWidth, static_cast<double>(edited.width), loaded.hasWidth,
      static_cast<double>(loaded.width));
  default:
    return false;
  }
}

void LaserDataSource::commitChanges(bool reload)
{
  if (uniqueId_ == 0)
    return;
  if (replaceEdited_(rows_, uniqueId_, "laser", DOVeri::PI_OBJECT_LASER, [](const Pair& row) { return toWrite_(row); },
        [this](const std::vector<Entry>& entries) { return write_(entries); }) &&
      reload)
    setUniqueId(uniqueId_, true);
}

LaserDataSource::Entry LaserDataSource::toWrite_(const Pair& row)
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
      point.time = entry.time;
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

void LaserDataSource::deleteRows(const std::vector<int>& rows)
{
  if (RowEdits::eraseListed(rows_.rows(), rows))
    dirty_ = true;
}

int LaserDataSource::setData(int row, int column, const QVariant& value)
{
  if (!rows_.contains(row) || column < 0 || column >= columnCount())
    return 1;
  Entry& entry = rows_[row].edited;
  const bool text = value.userType() == QMetaType::QString;
  const std::string typed = text ? value.toString().toStdString() : std::string();
  switch (column)
  {
  case TIME:
    return text ? setTime_(typed, true, entry.time, dirty_) : setTime_(value, true, entry.time, dirty_);
  case AZIMUTH:
  case ELEVATION:
  case ROLL:
    return text ? setDouble_(typed, field_(entry, column), entry.hasPoint, dirty_, units_.angleUnits(),
                    kelCore::Units::RADIANS)
                : setDouble_(value, field_(entry, column), entry.hasPoint, dirty_);
  case COLOR:
    return text ? setColor_(typed, entry.color, entry.hasColor, dirty_)
                : setColor_(value, entry.color, entry.hasColor, dirty_);
  case STATE:
    return text ? setBoolean_(typed, entry.state, entry.hasState, dirty_)
                : setBoolean_(value, entry.state, entry.hasState, dirty_);
  case MAX_RANGE:
    return text ? setDouble_(typed, entry.range, entry.hasRange, dirty_, units_.distanceUnits(), kelCore::Units::METERS)
                : setDouble_(value, entry.range, entry.hasRange, dirty_);
  case WIDTH:
    return text ? setInteger_(typed, entry.width, entry.hasWidth, dirty_)
                : setInteger_(value, entry.width, entry.hasWidth, dirty_);
  default:
    return text ? setDouble_(typed, field_(entry, column), entry.hasOffset, dirty_, units_.distanceUnits(),
                    kelCore::Units::METERS)
                : setDouble_(value, field_(entry, column), entry.hasOffset, dirty_);
  }
}

int LaserDataSource::revert(int row, int column)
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
  case AZIMUTH:
  case ELEVATION:
  case ROLL:
    edited.hasPoint = loaded.hasPoint;
    field_(edited, column) = field_(loaded, column);
    break;
  case COLOR:
    edited.hasColor = loaded.hasColor;
    edited.color = loaded.color;
    break;
  case STATE:
    edited.hasState = loaded.hasState;
    edited.state = loaded.state;
    break;
  case MAX_RANGE:
    edited.hasRange = loaded.hasRange;
    edited.range = loaded.range;
    break;
  case WIDTH:
    edited.hasWidth = loaded.hasWidth;
    edited.width = loaded.width;
    break;
  default:
    edited.hasOffset = loaded.hasOffset;
    field_(edited, column) = field_(loaded, column);
    break;
  }
  if (!anyCellDirty_())
    dirty_ = false;
  return 0;
}

int LaserDataSource::moveRow(int from, int to)
{
  return RowEdits::move(rows_.rows(), from, to);
}

int LaserDataSource::getCopyDestination(int row) const
{
  return RowEdits::copyDestination(rowCount(), row);
}

void LaserDataSource::copyRow(int from, int to)
{
  dirty_ = true;
  if (rows_.empty())
  {
    const double time = DOVeri::getEarliestTime(DOVeri::getObjectHost(uniqueId_));
    auto row = std::make_unique<Pair>(time);
    row->setPoint(DOVeri::PILaserPoint(time, 0.0, 0.0, 0.0));
    row->added = true;
    rows_.rows().push_back(std::move(row));
    return;
  }
  auto copy = std::make_unique<Pair>(rows_[RowEdits::copySource(rowCount(), from)]);
  copy->added = true;
  RowEdits::insertAt(rows_.rows(), to, std::move(copy));
}

bool LaserDataSource::isAddedRow(int row) const
{
  return rows_.contains(row) && rows_[row].added;
}

double& LaserDataSource::field_(Entry& entry, int column)
{
  switch (column)
  {
  case AZIMUTH:
    return entry.point.azimuth;
  case ELEVATION:
    return entry.point.elevation;
  case ROLL:
    return entry.point.roll;
  case X_OFFSET:
    return entry.offset.x;
  case Y_OFFSET:
    return entry.offset.y;
  default:
    return entry.offset.z;
  }
}

double LaserDataSource::field_(const Entry& entry, int column)
{
  return field_(const_cast<Entry&>(entry), column);
}

}
