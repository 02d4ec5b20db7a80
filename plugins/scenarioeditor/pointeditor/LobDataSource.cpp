#include "plugins/scenarioeditor/pointeditor/LobDataSource.h"

#include <cfloat>
#include <cmath>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/Units.h"
#include "core/text/NumberUtils.h"
#include "core/time/Angle.h"
#include "core/time/UnitContext.h"
#include "core/time/UnitContextFormatter.h"
#include "kelData/InternalTableNames.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriDataTables.h"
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
  LENGTH,
  COLOR_1,
  COLOR_2,
  STIPPLE_1,
  STIPPLE_2,
  PIXEL_WIDTH
};

/// The range of a group's first point.
constexpr double FIRST_RANGE = 1000.0;

}

LobDataSource::Entry::Entry(double rowTime)
  : time(rowTime), style(DOVeri::PI_INVALID_DOUBLE, 0x00ff00ffu, 0xff0000ffu, 0xff00, 0x00ff, 2)
{
}

void LobDataSource::Pair::setPoint(const DOVeri::PILobPoint& point)
{
  loaded.point = edited.point = point;
  loaded.hasPoint = edited.hasPoint = true;
}

void LobDataSource::Pair::setStyle(const DOVeri::PILobDrawStyle& style)
{
  loaded.style = edited.style = style;
  loaded.hasStyle = edited.hasStyle = true;
}

LobDataSource::LobDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units)
  : formatter_(formatter),
    units_(units),
    columnNames_{"Time", "Azimuth", "Elevation", "Length", "Color 1 (RGBA)", "Color 2 (RGBA)", "Stipple 1",
      "Stipple 2", "Pixel Width"}
{
}

LobDataSource::~LobDataSource() = default;

void LobDataSource::setUniqueId(uint64_t id, bool load)
{
  rows_.clear();
  if (load && id != 0)
  {
    // Every commit replaces all of the group's data, so the whole time line is read, before 0 included.
    std::vector<DOVeri::PILobPoint> points;
    DOVeri::getDataPoints(id, -DBL_MAX, DBL_MAX, &points);
    for (const DOVeri::PILobPoint& point : points)
      rows_.getOrCreate(point.time).setPoint(point);
    rows_.restartSearch();
    std::vector<DOVeri::PILobDrawStyle> styles;
    DOVeri::getLobDrawStyles(id, -DBL_MAX, DBL_MAX, &styles);
    for (const DOVeri::PILobDrawStyle& style : styles)
      rows_.getOrCreate(style.time).setStyle(style);
  }
  rows_.keepLoaded();
  dirty_ = false;
  uniqueId_ = id;
}

double LobDataSource::time(int row) const
{
  return rows_.contains(row) ? rows_[row].edited.time : 0.0;
}

QVariant LobDataSource::data(int row, int column, Role role) const
{
  if (!rows_.contains(row) || column < 0 || column >= columnCount())
    return {};
  const Entry& entry = rows_[row].edited;
  const bool display = role == DISPLAY;
  if (column == TIME)
    return display ? QVariant(QString::fromStdString(formatter_.formatTime(entry.time))) : QVariant(entry.time);
  if (column <= LENGTH)
  {
    if (!entry.hasPoint)
      return {};
    const double value = pointField_(entry, column);
    if (!display)
      return value;
    return QString::fromStdString(column == LENGTH ? formatter_.formatDistance(value)
                                                   : formatter_.formatAngle(value, kelCore::EXTENTS_UNCHANGED,
                                                       kelCore::DEG_SYM_NONE));
  }
  if (!entry.hasStyle)
    return {};
  switch (column)
  {
  case COLOR_1:
  case COLOR_2:
  {
    const uint32_t color = column == COLOR_1 ? entry.style.color1 : entry.style.color2;
    return display ? QVariant(QString::fromStdString(UTILS::stringConvertHexToString(color, 8)))
                   : QVariant(static_cast<uint>(color));
  }
  case STIPPLE_1:
  case STIPPLE_2:
  {
    const uint16_t stipple = column == STIPPLE_1 ? entry.style.stipple1 : entry.style.stipple2;
    return display ? QVariant(QString::fromStdString(UTILS::stringConvertHexToString(stipple, 4)))
                   : QVariant(static_cast<int>(stipple));
  }
  default:
    return display ? QVariant(QString::number(entry.style.pixelWidth)) : QVariant(static_cast<uint>(entry.style.pixelWidth));
  }
}

std::string LobDataSource::columnName(int column) const
{
  if (column < 0 || column >= columnCount())
    return {};
  if (column == AZIMUTH || column == ELEVATION)
    return columnNames_[column] + " (" + units_.angleUnits().abbreviation() + ")";
  if (column == LENGTH)
    return columnNames_[column] + " (" + units_.distanceUnits().abbreviation() + ")";
  return columnNames_[column];
}

bool LobDataSource::isValid() const
{
  for (const auto& row : rows_)
    if (row->edited.hasPoint)
      return true;
  return false;
}

bool LobDataSource::isDirty(int row, int column) const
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
  case LENGTH:
    return !areEqual_(edited.hasPoint, edited.point.range, loaded.hasPoint, loaded.point.range);
  default:
    if (column >= columnCount())
      return false;
    return !areEqual_(edited.hasStyle, styleField_(edited, column), loaded.hasStyle, styleField_(loaded, column));
  }
}

void LobDataSource::commitChanges(bool reload)
{
  if (uniqueId_ == 0)
    return;
  if (replaceEdited_(rows_, uniqueId_, "line of bearing", DOVeri::PI_OBJECT_LOB, [](const Pair& row) { return row.edited; },
        [this](const std::vector<Entry>& entries) { return write_(entries); }) &&
      reload)
    setUniqueId(uniqueId_, true);
}

bool LobDataSource::write_(const std::vector<Entry>& entries) const
{
  // The flush keeps the entity's tables, among them the one that holds the group's draw styles.
  DataTableId_t styleTable = -1;
  if (DOVeri::findDataTable(uniqueId_, kelData::INTERNAL_LOB_DRAWSTYLE_TABLE, &styleTable) == 1)
    DOVeri::removeDataTable(styleTable);
  bool accepted = true;
  for (const Entry& entry : entries)
  {
    if (entry.hasPoint)
    {
      DOVeri::PILobPoint point = entry.point;
      point.time = entry.time;
      accepted = DOVeri::addDataPoint(uniqueId_, &point) == 0 && accepted;
    }
    if (entry.hasStyle)
    {
      DOVeri::PILobDrawStyle style = entry.style;
      style.time = entry.time;
      accepted = DOVeri::addLobDrawStyle(uniqueId_, &style) == 0 && accepted;
    }
  }
  return accepted;
}

void LobDataSource::deleteRows(const std::vector<int>& rows)
{
  if (RowEdits::eraseListed(rows_.rows(), rows))
    dirty_ = true;
}

int LobDataSource::setData(int row, int column, const QVariant& value)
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
  case LENGTH:
  {
    const bool angle = column != LENGTH;
    return text ? setDouble_(typed, pointField_(entry, column), entry.hasPoint, dirty_,
                    angle ? units_.angleUnits() : units_.distanceUnits(),
                    angle ? kelCore::Units::RADIANS : kelCore::Units::METERS)
                : setDouble_(value, pointField_(entry, column), entry.hasPoint, dirty_);
  }
  case COLOR_1:
  case COLOR_2:
  {
    uint32_t& color = column == COLOR_1 ? entry.style.color1 : entry.style.color2;
    return text ? setColor_(typed, color, entry.hasStyle, dirty_) : setColor_(value, color, entry.hasStyle, dirty_);
  }
  case STIPPLE_1:
    return setStipple_(value, entry.style.stipple1, entry.hasStyle, dirty_);
  case STIPPLE_2:
    return setStipple_(value, entry.style.stipple2, entry.hasStyle, dirty_);
  default:
    return setPixelWidth_(value, entry.style.pixelWidth, entry.hasStyle, dirty_);
  }
}

int LobDataSource::setStipple_(const QVariant& value, uint16_t& stipple, bool& hasStyle, bool& dirty) const
{
  const bool text = value.userType() == QMetaType::QString;
  if (text ? value.toString() == EMPTY_CELL : value.isNull())
    hasStyle = false;
  else
  {
    stipple = static_cast<uint16_t>(text ? UTILS::stringConvertHexToUInt(value.toString().toStdString()) : value.toUInt());
    hasStyle = true;
  }
  dirty = true;
  return 0;
}

int LobDataSource::setPixelWidth_(const QVariant& value, uint32_t& width, bool& hasStyle, bool& dirty) const
{
  const bool text = value.userType() == QMetaType::QString;
  if (text ? value.toString() == EMPTY_CELL : value.isNull())
    hasStyle = false;
  else if (text)
  {
    uint32_t parsed = 0;
    if (!kelCore::isValidNumber(value.toString().toStdString(), parsed, true))
      return 1;
    width = parsed;
    hasStyle = true;
  }
  else
  {
    width = value.toUInt();
    hasStyle = true;
  }
  dirty = true;
  return 0;
}

int LobDataSource::revert(int row, int column)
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
  case LENGTH:
    edited.hasPoint = loaded.hasPoint;
    pointField_(edited, column) = pointField_(loaded, column);
    break;
  case COLOR_1:
    edited.style.color1 = loaded.style.color1;
    break;
  case COLOR_2:
    edited.style.color2 = loaded.style.color2;
    break;
  case STIPPLE_1:
    edited.style.stipple1 = loaded.style.stipple1;
    break;
  case STIPPLE_2:
    edited.style.stipple2 = loaded.style.stipple2;
    break;
  default:
    edited.style.pixelWidth = loaded.style.pixelWidth;
    break;
  }
  if (column >= COLOR_1)
    edited.hasStyle = loaded.hasStyle;
  if (!anyCellDirty_())
    dirty_ = false;
  return 0;
}

int LobDataSource::moveRow(int from, int to)
{
  return RowEdits::move(rows_.rows(), from, to);
}

int LobDataSource::getCopyDestination(int row) const
{
  return RowEdits::copyDestination(rowCount(), row);
}

void LobDataSource::copyRow(int from, int to)
{
  dirty_ = true;
  if (rows_.empty())
  {
    const double time = DOVeri::getEarliestTime(DOVeri::getObjectHost(uniqueId_));
    auto row = std::make_unique<Pair>(time);
    row->setPoint(DOVeri::PILobPoint(time, 0.0, 0.0, FIRST_RANGE));
    row->added = true;
    rows_.rows().push_back(std::move(row));
    return;
  }
  auto copy = std::make_unique<Pair>(rows_[RowEdits::copySource(rowCount(), from)]);
  copy->added = true;
  RowEdits::insertAt(rows_.rows(), to, std::move(copy));
}

bool LobDataSource::isAddedRow(int row) const
{
  return rows_.contains(row) && rows_[row].added;
}

double& LobDataSource::pointField_(Entry& entry, int column)
{
  switch (column)
  {
  case AZIMUTH:
    return entry.point.azimuth;
  case ELEVATION:
    return entry.point.elevation;
  default:
    return entry.point.range;
  }
}

double LobDataSource::pointField_(const Entry& entry, int column)
{
  return pointField_(const_cast<Entry&>(entry), column);
}

uint32_t LobDataSource::styleField_(const Entry& entry, int column)
{
  switch (column)
  {
  case COLOR_1:
    return entry.style.color1;
  case COLOR_2:
    return entry.style.color2;
  case STIPPLE_1:
    return entry.style.stipple1;
  case STIPPLE_2:
    return entry.style.stipple2;
  default:
    return entry.style.pixelWidth;
  }
}

}
