/*
 * Edits a line-of-bearing group as a table in which each row joins a data point and a draw style
 * of the same time. read_() merges both series into the rows. The cell methods then split by
 * column: azimuth, elevation and length go through LOB_POINT_COLUMNS, while the five style columns
 * are handled by switches whose default is the pixel width. Accepted edits raise dirty_, and
 * write_() stamps the row's time on each value it sends back to the host.
 */
#include "plugins/scenarioeditor/pointeditor/LobDataSource.h"

#include <cfloat>
#include "core/text/NumberUtils.h"
#include "kelData/InternalTableNames.h"
#include "pluginapi/DOVeriDataTables.h"
#include "utils/text/StringConversion.h"

namespace QtSep
{
namespace
{

// The order matches the column titles given to the base in the constructor. The style switches
// below treat every column they do not name as the pixel width, so a new column needs a case of
// its own in each of them.
enum LobColumn : int
{
  LOB_TIME = 0,
  LOB_AZIMUTH,
  LOB_ELEVATION,
  LOB_LENGTH,
  LOB_COLOR_1,
  LOB_COLOR_2,
  LOB_STIPPLE_1,
  LOB_STIPPLE_2,
  LOB_PIXEL_WIDTH
};

/// The columns LOB_AZIMUTH to LOB_LENGTH show the point's fields.
constexpr PointColumns<DOVeri::PILobPoint, 3> LOB_POINT_COLUMNS{LOB_AZIMUTH,
  {{&DOVeri::PILobPoint::azimuth, Measure::ANGLE}, {&DOVeri::PILobPoint::elevation, Measure::ANGLE},
    {&DOVeri::PILobPoint::range, Measure::DISTANCE}}};

/// The range of a group's first point.
constexpr double FIRST_RANGE = 1000.0;



/// The style field of the column (LOB_COLOR_1 to LOB_PIXEL_WIDTH) as a number, for the comparison.
uint32_t styleField(const LobEntry& entry, int column)
{
  switch (column)
  {
  case LOB_COLOR_1:
    return entry.style.color1;
  case LOB_COLOR_2:
    return entry.style.color2;
  case LOB_STIPPLE_1:
    return entry.style.stipple1;
  case LOB_STIPPLE_2:
    return entry.style.stipple2;
  default:
    return entry.style.pixelWidth;
  }
}

}

// hasStyle stays false here, so these style defaults are not shown. They matter once one style
// cell is set in a row without a style: typing only a pixel width of 5 gives the row that width
// along with the two colours and two stipples from here. The invalid time is never written, since
// write_() puts the row's time in its place.
LobEntry::LobEntry(double rowTime)
  : time(rowTime), style(DOVeri::PI_INVALID_DOUBLE, 0x00ff00ffu, 0xff0000ffu, 0xff00, 0x00ff, 2)
{
}

LobDataSource::LobDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units)
  : TimeKeyedSource(formatter, units,
      {"Time", "Azimuth", "Elevation", "Length", "Color 1 (RGBA)", "Color 2 (RGBA)", "Stipple 1", "Stipple 2",
        "Pixel Width"},
      "line of bearing", DOVeri::PI_OBJECT_LOB)
{
}

LobDataSource::~LobDataSource() = default;

void LobDataSource::read_(uint64_t id)
{
  // Every commit replaces all of the group's data, so the whole time line is read, before 0 included.
  std::vector<DOVeri::PILobPoint> points;
  DOVeri::getDataPoints(id, -DBL_MAX, DBL_MAX, &points);
  // A time that has a style but no point yields a row whose hasPoint stays false, and the reverse
  // holds for the styles merged below.
  rows_.mergeLoaded(points, [](Entry& e, const DOVeri::PILobPoint& point) { e.hasPoint = true, e.point = point; });
  std::vector<DOVeri::PILobDrawStyle> styles;
  DOVeri::getLobDrawStyles(id, -DBL_MAX, DBL_MAX, &styles);
  rows_.mergeLoaded(styles, [](Entry& e, const DOVeri::PILobDrawStyle& style) { e.hasStyle = true, e.style = style; });
}

void LobDataSource::fillFirstRow_(Row& row) const
{
  // The first row points along azimuth 0 and elevation 0 and gets no style, so its style cells
  // stay empty until one is set.
  const DOVeri::PILobPoint point(row.loaded.time, 0.0, 0.0, FIRST_RANGE);
  row.setLoaded([&point](Entry& e) { e.hasPoint = true, e.point = point; });
}

Measure LobDataSource::measureOf_(int column) const
{
  return LOB_POINT_COLUMNS.measureOf(column);
}

QVariant LobDataSource::cellData_(const Entry& entry, int column, Role role) const
{
  if (LOB_POINT_COLUMNS.contains(column))
    return pointData_(LOB_POINT_COLUMNS, entry, column, role);
  // One flag covers all five style values, so a row without a style shows every style cell empty
  // rather than the constructor's defaults.
  if (!entry.hasStyle)
    return {};
  const bool display = role == DISPLAY;
  switch (column)
  {
  case LOB_COLOR_1:
  case LOB_COLOR_2:
    return colorData_(true, column == LOB_COLOR_1 ? entry.style.color1 : entry.style.color2, role);
  case LOB_STIPPLE_1:
  case LOB_STIPPLE_2:
  {
    // Display gives hexadecimal text, other roles the plain number: 0xff00 is handed out as 65280.
    const uint16_t stipple = column == LOB_STIPPLE_1 ? entry.style.stipple1 : entry.style.stipple2;
    return display ? QVariant(QString::fromStdString(UTILS::stringConvertHexToString(stipple, 4)))
                   : QVariant(static_cast<int>(stipple));
  }
  default:
    return display ? QVariant(QString::number(entry.style.pixelWidth)) : QVariant(static_cast<uint>(entry.style.pixelWidth));
  }
}

bool LobDataSource::isValid() const
{
  return anyEdited_([](const Entry& e) { return e.hasPoint; });
}

bool LobDataSource::isCellDirty_(const Entry& edited, const Entry& loaded, int column) const
{
  if (LOB_POINT_COLUMNS.contains(column))
    return isPointDirty_(LOB_POINT_COLUMNS, edited, loaded, column);
  // The presence flags are passed along with the values, because a style that was removed keeps
  // its old numbers.
  return !areEqual_(edited.hasStyle, styleField(edited, column), loaded.hasStyle, styleField(loaded, column));
}

bool LobDataSource::write_(const std::vector<Entry>& entries) const
{
  // The flush keeps the entity's tables, among them the one that holds the group's draw styles.
  DataTableId_t styleTable = -1;
  // Without this removal the old styles would still be in the host when the rows' styles are added
  // below.
  if (DOVeri::findDataTable(uniqueId_, kelData::INTERNAL_LOB_DRAWSTYLE_TABLE, &styleTable) == 1)
    DOVeri::removeDataTable(styleTable);
  bool accepted = true;
  for (const Entry& entry : entries)
  {
    if (entry.hasPoint)
    {
      DOVeri::PILobPoint point = entry.point;
      // The row's time is the one that counts; the copy's own time may be stale after the row's
      // time was edited.
      point.time = entry.time;
      // The add stands before "&& accepted" so that it still runs after an earlier refusal; the
      // other way round, one refusal would skip all later adds.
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

int LobDataSource::setCell_(Entry& entry, int column, const QVariant& value)
{
  if (LOB_POINT_COLUMNS.contains(column))
    return setPoint_(LOB_POINT_COLUMNS, entry, column, value);
  switch (column)
  {
  case LOB_COLOR_1:
  case LOB_COLOR_2:
  {
    uint32_t& color = column == LOB_COLOR_1 ? entry.style.color1 : entry.style.color2;
    return setTextOrRaw_(value, [&](const auto& v) { return setColor_(v, color, entry.hasStyle, dirty_); });
  }
  case LOB_STIPPLE_1:
    return setStipple_(value, entry.style.stipple1, entry.hasStyle, dirty_);
  case LOB_STIPPLE_2:
    return setStipple_(value, entry.style.stipple2, entry.hasStyle, dirty_);
  default:
    return setPixelWidth_(value, entry.style.pixelWidth, entry.hasStyle, dirty_);
  }
}

int LobDataSource::setStipple_(const QVariant& value, uint16_t& stipple, bool& hasStyle, bool& dirty) const
{
  const bool text = value.userType() == QMetaType::QString;
  // Removing lowers just the shared flag, so all five style cells of the row go empty while their
  // numbers stay. Setting one of them later brings the other four back as they were.
  if (text ? value.toString() == EMPTY_CELL : value.isNull())
    hasStyle = false;
  else
  {
    // The cast keeps the low 16 bits: 0x1ff00 becomes 0xff00.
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
    // Text that is no valid number is refused before width, flag or dirty mark is touched, so the
    // cell keeps its state.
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

void LobDataSource::revertCell_(Entry& edited, const Entry& loaded, int column)
{
  if (LOB_POINT_COLUMNS.contains(column))
  {
    LOB_POINT_COLUMNS.revert(edited, loaded, column);
    return;
  }
  switch (column)
  {
  case LOB_COLOR_1:
    edited.style.color1 = loaded.style.color1;
    break;
  case LOB_COLOR_2:
    edited.style.color2 = loaded.style.color2;
    break;
  case LOB_STIPPLE_1:
    edited.style.stipple1 = loaded.style.stipple1;
    break;
  case LOB_STIPPLE_2:
    edited.style.stipple2 = loaded.style.stipple2;
    break;
  default:
    edited.style.pixelWidth = loaded.style.pixelWidth;
    break;
  }
  // The flag is shared, so reverting one style cell in a row loaded without a style removes the
  // whole style, other typed values included. In a row loaded with one, it brings a removed style
  // back.
  edited.hasStyle = loaded.hasStyle;
}

}
