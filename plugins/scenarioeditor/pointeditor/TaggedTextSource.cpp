/*
 * Keeps an entity's keyed texts as pairs of loaded and edited points, and edits them without
 * touching the host until commitChanges. A load fills entries_ through the derived class's
 * readPoints_, and a commit hands the edited points to its replaceInHost_. The key filter counts
 * the edited keys, so each step that adds, removes or renames a row's key must tell filterWidget_
 * as well. Cell dirtiness comes from comparing the two points, while dirty_ covers the table as a
 * whole, including deleted and added rows.
 */
#include "plugins/scenarioeditor/pointeditor/TaggedTextSource.h"

#include <cmath>
#include "core/text/StringUtils.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/FilterWidget.h"
#include "plugins/scenarioeditor/pointeditor/RowEdits.h"

namespace QtSep
{
namespace
{

constexpr int TIME_COLUMN = 0;
constexpr int KEY_COLUMN = 1;
constexpr int VALUE_COLUMN = 2;

}

TaggedTextSource::TaggedTextSource(const kelCore::UnitContextFormatter& formatter, const std::string& keyHeader,
  const std::string& valueHeader, const std::string& defaultKey, bool allowStatic, bool allowEmptyValue)
  : formatter_(formatter),
    columnNames_{"Time", keyHeader, valueHeader},
    defaultKey_(defaultKey),
    allowStatic_(allowStatic),
    allowEmptyValue_(allowEmptyValue),
    filterWidget_(std::make_unique<FilterWidget>())
{
  connect(filterWidget_.get(), &FilterWidget::currentKeyChanged, this, &TaggedTextSource::currentKeyChanged);
}

TaggedTextSource::~TaggedTextSource() = default;

void TaggedTextSource::setUniqueId(uint64_t id, bool load)
{
  entries_.clear();
  // Read before the filter is cleared and set again after the load, so that a reload after a
  // commit keeps the user's chosen key.
  const QString rememberedKey = filterWidget_->currentKey();
  filterWidget_->clear();
  if (load && readsEntity_(id))
  {
    const std::vector<TextPoint> points = readPoints_(id);
    for (size_t i = 0; i < points.size(); ++i)
    {
      entries_.push_back({points[i], points[i], false});
      filterWidget_->addKey(points[i].key, i + 1 == points.size());
    }
    filterWidget_->setCurrentKey(rememberedKey);
  }
  // Revert hands this count to hasEdits_ when it decides whether the table is still dirty.
  loadedRows_ = entries_.size();
  uniqueId_ = id;
  dirty_ = false;
}

double TaggedTextSource::time(int row) const
{
  return inTable_(row) ? entries_[row].edited.time : 0.0;
}

QVariant TaggedTextSource::data(int row, int column, Role role) const
{
  if (!inTable_(row))
    return {};
  const TextPoint& point = entries_[row].edited;
  switch (column)
  {
  case TIME_COLUMN:
    if (role == RAW)
      return point.time;
    // Any negative time shows as "Static"; the raw role above still gives the number.
    return point.time < 0.0 ? QString("Static") : QString::fromStdString(formatter_.formatTime(point.time));
  case KEY_COLUMN:
    return QString::fromStdString(point.key);
  case VALUE_COLUMN:
    return QString::fromStdString(point.value);
  default:
    return {};
  }
}

std::string TaggedTextSource::columnName(int column) const
{
  return column >= 0 && column < columnCount() ? columnNames_[column] : std::string();
}

bool TaggedTextSource::isDirty(int row, int column) const
{
  if (!inTable_(row))
    return false;
  const Entry& entry = entries_[row];
  switch (column)
  {
  case TIME_COLUMN:
    // Written as a negated "less than" so that a time that is not a number counts as dirty. A
    // change from 10.0 to 10.0000005 does not.
    return !(std::fabs(entry.edited.time - entry.loaded.time) < 1e-6);
  case KEY_COLUMN:
    return entry.edited.key != entry.loaded.key;
  case VALUE_COLUMN:
    return entry.edited.value != entry.loaded.value;
  default:
    return false;
  }
}

void TaggedTextSource::commitChanges(bool reload)
{
  std::vector<TextPoint> points;
  points.reserve(entries_.size());
  for (const Entry& entry : entries_)
    points.push_back(entry.edited);
  // When nothing was written, the rows and dirty_ stay as they are, so the edits are not lost.
  if (replaceInHost_(points) && reload)
    setUniqueId(uniqueId_, true);
}

void TaggedTextSource::deleteRows(const std::vector<int>& rows)
{
  // The filter gives up the edited key, the one it counted, and must do so before the row is gone.
  if (RowEdits::eraseListed(entries_, rows, [this](const Entry& entry) { filterWidget_->removeKey(entry.edited.key); }))
    dirty_ = true;
}

int TaggedTextSource::setData(int row, int column, const QVariant& value)
{
  if (!inTable_(row) || column < 0 || column >= columnCount())
    return 1;
  TextPoint& point = entries_[row].edited;
  if (value.userType() != QMetaType::QString)
  {
    // Raw values are taken for the time only; key and value must come as text.
    if (column != TIME_COLUMN)
      return 1;
    // A kind without static rows holds no time before 0: the host would take it for the clock's time.
    const double time = value.toDouble();
    if (time < 0.0 && !allowStatic_)
      return 1;
    point.time = time;
    dirty_ = true;
    return 0;
  }
  const std::string text = value.toString().toStdString();
  if (column == TIME_COLUMN)
    return setTime_(text, allowStatic_, point.time, dirty_);

  const std::string trimmed = kelCore::StringUtils::trim(text, kelCore::STR_WHITE_SPACE_CHARS);
  // A key of blanks is refused for each kind. A value of blanks becomes an empty text with
  // allowEmptyValue_, and is refused without it.
  if (trimmed.empty() && (column == KEY_COLUMN || !allowEmptyValue_))
    return 1;
  if (column == KEY_COLUMN)
  {
    // The old key must leave the filter before it is overwritten, or its count would stay too
    // high.
    filterWidget_->removeKey(point.key);
    point.key = trimmed;
    filterWidget_->addKey(point.key, true);
  }
  else
    point.value = trimmed;
  dirty_ = true;
  return 0;
}

int TaggedTextSource::revert(int row, int column)
{
  // Also turns away rows and columns outside the table, for which isDirty answers false, so the
  // index below is valid.
  if (!isDirty(row, column))
    return 1;
  Entry& entry = entries_[row];
  switch (column)
  {
  case TIME_COLUMN:
    entry.edited.time = entry.loaded.time;
    break;
  case KEY_COLUMN:
    filterWidget_->removeKey(entry.edited.key);
    entry.edited.key = entry.loaded.key;
    filterWidget_->addKey(entry.edited.key, true);
    break;
  default:
    entry.edited.value = entry.loaded.value;
    break;
  }
  // One clean cell does not make the table clean, so the flag falls only when no other edit is
  // left.
  if (!hasEdits_(loadedRows_))
    dirty_ = false;
  return 0;
}

int TaggedTextSource::moveRow(int from, int to)
{
  // With rows A, B, C, D, a move from 1 to 3 gives A, C, B, D: the row lands before the one that
  // was at 3.
  return RowEdits::move(entries_, from, to);
}

int TaggedTextSource::getCopyDestination(int row) const
{
  // In a table of 3 rows, row 1 gives 2 and row -1 gives 3.
  return RowEdits::copyDestination(rowCount(), row);
}

void TaggedTextSource::copyRow(int from, int to)
{
  dirty_ = true;
  if (entries_.empty())
  {
    // The point serves as both loaded and edited, so no cell of the new row is dirty; the added
    // mark and dirty_ record the change.
    const TextPoint point{DOVeri::getEarliestTime(uniqueId_), -1.0, defaultKey_, "Value"};
    entries_.push_back({point, point, true});
    filterWidget_->addKey(point.key, true);
    return;
  }
  // Copied by value, since the insertion may invalidate references into the deque. The copy takes
  // the edited texts, unapplied changes included, and these become its loaded state, so a later
  // revert returns to them.
  const TextPoint point = entries_[RowEdits::copySource(rowCount(), from)].edited;
  RowEdits::insertAt(entries_, to, Entry{point, point, true});
  filterWidget_->addKey(point.key, true);
}

bool TaggedTextSource::isAddedRow(int row) const
{
  return inTable_(row) && entries_[row].added;
}

QWidget* TaggedTextSource::widget()
{
  // The source keeps ownership, so the pointer must not be used after the source is gone.
  return filterWidget_.get();
}

}
