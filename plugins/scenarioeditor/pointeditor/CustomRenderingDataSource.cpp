/*
 * Keeps the colour history in a deque of entries, each holding the values as loaded beside the
 * values as edited, and turns the table calls into changes of that deque. setUniqueId fills it
 * from the host; setData, revert, copyRow and deleteRows then work on it alone until commitChanges
 * sends the current values. dirty_ is a stored flag for the table as a whole, while the test of a
 * single cell compares loaded and current afresh. RowEdits does the index work of moving, copying
 * and erasing.
 */
#include "plugins/scenarioeditor/pointeditor/CustomRenderingDataSource.h"

#include <cfloat>
#include <cmath>
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/RowEdits.h"
#include "utils/text/StringConversion.h"

namespace QtSep
{
namespace
{

constexpr int TIME_COLUMN = 0;
constexpr int COLOR_COLUMN = 1;
/// The colour of a first row: opaque white.
constexpr uint32_t FIRST_COLOR = 0xFFFFFFFFu;

}

CustomRenderingDataSource::CustomRenderingDataSource(const kelCore::UnitContextFormatter& formatter)
  : formatter_(formatter)
{
}

void CustomRenderingDataSource::setUniqueId(uint64_t id, bool load)
{
  entries_.clear();
  if (load && id != 0)
  {
    // Every commit replaces the whole colour history, so the whole time line is read.
    std::vector<std::pair<double, PIColor_t>> colors;
    DOVeri::getColors(id, -DBL_MAX, DBL_MAX, &colors);
    for (const auto& [time, color] : colors)
    {
      const ColorPoint point{time, color};
      entries_.push_back({point, point, false});
    }
  }
  loadedRows_ = entries_.size();
  uniqueId_ = id;
  dirty_ = false;
}

double CustomRenderingDataSource::time(int row) const
{
  return inTable_(row) ? entries_[row].current.time : 0.0;
}

QVariant CustomRenderingDataSource::data(int row, int column, Role role) const
{
  if (!inTable_(row) || column < 0 || column >= columnCount())
    return {};
  const ColorPoint& current = entries_[row].current;
  if (column == TIME_COLUMN)
    return role == DISPLAY ? QVariant(QString::fromStdString(formatter_.formatTime(current.time))) : QVariant(current.time);
  return role == DISPLAY ? QVariant(QString::fromStdString(UTILS::stringConvertHexToString(current.color, 8)))
                         : QVariant(static_cast<uint>(current.color));
}

std::string CustomRenderingDataSource::columnName(int column) const
{
  switch (column)
  {
  case TIME_COLUMN:
    return "Time";
  case COLOR_COLUMN:
    return "Color (RGBA)";
  default:
    return {};
  }
}

bool CustomRenderingDataSource::isDirty(int row, int column) const
{
  if (!inTable_(row))
    return false;
  const Entry& entry = entries_[row];
  // The negated comparison makes a NaN time count as dirty; a test for a difference of at least
  // the tolerance would call it clean.
  if (column == TIME_COLUMN)
    return !(std::fabs(entry.current.time - entry.loaded.time) < RowEdits::TIME_TOLERANCE);
  return column == COLOR_COLUMN && entry.current.color != entry.loaded.color;
}

void CustomRenderingDataSource::commitChanges(bool reload)
{
  if (uniqueId_ == 0)
    return;
  // The entries keep no record of what was deleted or retimed. For a row moved from 10 s to 12 s
  // only 12 is sent below, and the flush is what removes the colour at 10.
  DOVeri::flushEntityData(uniqueId_, DOVeri::FLUSH_DATA);
  for (const Entry& entry : entries_)
    DOVeri::setColor(uniqueId_, entry.current.color, entry.current.time);
  // Without a reload the entries keep their old loaded values and dirty_ stays as it was.
  if (reload)
    setUniqueId(uniqueId_, true);
}

void CustomRenderingDataSource::deleteRows(const std::vector<int>& rows)
{
  if (RowEdits::eraseListed(entries_, rows))
    dirty_ = true;
}

int CustomRenderingDataSource::setData(int row, int column, const QVariant& value)
{
  if (!inTable_(row) || column < 0 || column >= columnCount())
    return 1;
  ColorPoint& current = entries_[row].current;
  if (value.userType() == QMetaType::QString)
  {
    const std::string text = value.toString().toStdString();
    // setTime_ sets dirty_ itself, and only when the text parses, so a refused time leaves both
    // the row and the flag alone.
    if (column == TIME_COLUMN)
      return setTime_(text, false, current.time, dirty_);
    current.color = UTILS::stringConvertHexToUInt(text);
    dirty_ = true;
    return 0;
  }
  // Raw values come from a paste of a copied entity: times in seconds, colours as numbers.
  if (column == TIME_COLUMN)
    current.time = value.toDouble();
  else
    current.color = value.toUInt();
  dirty_ = true;
  return 0;
}

int CustomRenderingDataSource::revert(int row, int column)
{
  if (!isDirty(row, column))
    return 1;
  Entry& entry = entries_[row];
  if (column == TIME_COLUMN)
    entry.current.time = entry.loaded.time;
  else
    entry.current.color = entry.loaded.color;
  // One restored cell need not make the table clean: with 3 rows loaded and 1 deleted, 2 are left
  // and dirty_ stays set.
  if (!hasEdits_(loadedRows_))
    dirty_ = false;
  return 0;
}

int CustomRenderingDataSource::moveRow(int from, int to)
{
  return RowEdits::move(entries_, from, to);
}

int CustomRenderingDataSource::getCopyDestination(int row) const
{
  return RowEdits::copyDestination(rowCount(), row);
}

void CustomRenderingDataSource::copyRow(int from, int to)
{
  dirty_ = true;
  if (entries_.empty())
  {
    // An empty table has no row to copy, so one is made at the entity's earliest time, and to is
    // ignored.
    const ColorPoint first{DOVeri::getEarliestTime(uniqueId_), FIRST_COLOR};
    entries_.push_back({first, first, true});
    return;
  }
  // Taken by value, because an insertion into a deque invalidates references to its elements.
  const ColorPoint copied = entries_[RowEdits::copySource(rowCount(), from)].current;
  RowEdits::insertAt(entries_, to, Entry{copied, copied, true});
}

bool CustomRenderingDataSource::isAddedRow(int row) const
{
  return inTable_(row) && entries_[row].added;
}

}
