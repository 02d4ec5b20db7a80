#include "plugins/scenarioeditor/pointeditor/ProjectorDataSource.h"

#include <cfloat>
#include <cmath>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/Units.h"
#include "core/time/Angle.h"
#include "core/time/UnitContext.h"
#include "core/time/UnitContextFormatter.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/RowEdits.h"

namespace QtSep
{
namespace
{

enum Column : int
{
  TIME = 0,
  FOV,
  STATE
};

/// The field of view of a projector's first row: 30 degrees.
constexpr double FIRST_FOV = M_PI / 6.0;

}

ProjectorDataSource::ProjectorDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units)
  : formatter_(formatter), units_(units), columnNames_{"Time", "FOV", "State"}
{
}

ProjectorDataSource::~ProjectorDataSource() = default;

void ProjectorDataSource::setUniqueId(uint64_t id, bool load)
{
  rows_.clear();
  if (load && id != 0)
  {
    // Every commit replaces all of the projector's fields of view, so the whole time line is read.
    std::vector<DOVeri::PIProjectorPoint> points;
    DOVeri::getDataPoints(id, -DBL_MAX, DBL_MAX, &points);
    for (const DOVeri::PIProjectorPoint& point : points)
    {
      Pair& row = rows_.getOrCreate(point.time);
      row.loaded.hasFov = row.edited.hasFov = true;
      row.loaded.fov = row.edited.fov = point.fov;
    }
    rows_.restartSearch();
    std::vector<std::pair<double, bool>> states;
    DOVeri::getStates(id, DOVeri::clockGetBegin(), DOVeri::clockGetEnd(), &states);
    for (const auto& [time, state] : states)
    {
      Pair& row = rows_.getOrCreate(time);
      row.loaded.hasState = row.edited.hasState = true;
      row.loaded.state = row.edited.state = state;
    }
  }
  rows_.keepLoaded();
  dirty_ = false;
  uniqueId_ = id;
}

double ProjectorDataSource::time(int row) const
{
  return rows_.contains(row) ? rows_[row].edited.time : 0.0;
}

QVariant ProjectorDataSource::data(int row, int column, Role role) const
{
  if (!rows_.contains(row) || column < 0 || column >= columnCount())
    return {};
  const Entry& entry = rows_[row].edited;
  const bool display = role == DISPLAY;
  switch (column)
  {
  case TIME:
    return display ? QVariant(QString::fromStdString(formatter_.formatTime(entry.time))) : QVariant(entry.time);
  case FOV:
    if (!entry.hasFov)
      return {};
    return display ? QVariant(QString::fromStdString(
                       formatter_.formatAngle(entry.fov, kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_NONE)))
                   : QVariant(entry.fov);
  default:
    if (!entry.hasState)
      return {};
    return display ? QVariant(QString(entry.state ? "On" : "Off")) : QVariant(entry.state);
  }
}

std::string ProjectorDataSource::columnName(int column) const
{
  if (column < 0 || column >= columnCount())
    return {};
  if (column == FOV)
    return columnNames_[column] + " (" + units_.angleUnits().abbreviation() + ")";
  return columnNames_[column];
}

bool ProjectorDataSource::isValid() const
{
  for (const auto& row : rows_)
    if (row->edited.hasFov)
      return true;
  return false;
}

bool ProjectorDataSource::isDirty(int row, int column) const
{
  if (!rows_.contains(row))
    return false;
  const Entry& edited = rows_[row].edited;
  const Entry& loaded = rows_[row].loaded;
  switch (column)
  {
  case TIME:
    return !(std::fabs(edited.time - loaded.time) < TimeKeyedRows<Pair>::TIME_TOLERANCE);
  case FOV:
    return !areAnglesEqual_(edited.hasFov, edited.fov, loaded.hasFov, loaded.fov);
  case STATE:
    return !areEqual_(edited.hasState, edited.state, loaded.hasState, loaded.state);
  default:
    return false;
  }
}

void ProjectorDataSource::commitChanges(bool reload)
{
  if (uniqueId_ == 0)
    return;
  // The table holds the states within the clock's span only: the others are kept as the host holds them.
  std::vector<std::pair<double, bool>> states;
  DOVeri::getStates(uniqueId_, -DBL_MAX, DBL_MAX, &states);
  std::vector<std::pair<double, bool>> outside;
  const double begin = DOVeri::clockGetBegin();
  const double end = DOVeri::clockGetEnd();
  for (const auto& state : states)
    if (state.first < begin || state.first > end)
      outside.push_back(state);
  if (replaceEdited_(rows_, uniqueId_, "projector", DOVeri::PI_OBJECT_PROJECTOR, [](const Pair& row) { return row.edited; },
        [this, &outside](const std::vector<Entry>& entries) { return write_(entries, outside); }) &&
      reload)
    setUniqueId(uniqueId_, true);
}

bool ProjectorDataSource::write_(const std::vector<Entry>& entries, const std::vector<std::pair<double, bool>>& outside) const
{
  bool accepted = true;
  for (const Entry& entry : entries)
  {
    // The host takes the field of view in degrees, and answers 1 when it took it.
    if (entry.hasFov)
      accepted = DOVeri::addProjectorFOV(uniqueId_, entry.time, entry.fov * 180.0 / M_PI) == 1 && accepted;
    if (entry.hasState)
      DOVeri::setStatus(uniqueId_, entry.state ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, entry.time);
  }
  for (const auto& [time, state] : outside)
    DOVeri::setStatus(uniqueId_, state ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, time);
  return accepted;
}

void ProjectorDataSource::deleteRows(const std::vector<int>& rows)
{
  if (RowEdits::eraseListed(rows_.rows(), rows))
    dirty_ = true;
}

int ProjectorDataSource::setData(int row, int column, const QVariant& value)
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
  case FOV:
    return text ? setDouble_(typed, entry.fov, entry.hasFov, dirty_, units_.angleUnits(), kelCore::Units::RADIANS)
                : setDouble_(value, entry.fov, entry.hasFov, dirty_);
  default:
    return text ? setBoolean_(typed, entry.state, entry.hasState, dirty_)
                : setBoolean_(value, entry.state, entry.hasState, dirty_);
  }
}

int ProjectorDataSource::revert(int row, int column)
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
  case FOV:
    edited.hasFov = loaded.hasFov;
    edited.fov = loaded.fov;
    break;
  default:
    edited.hasState = loaded.hasState;
    edited.state = loaded.state;
    break;
  }
  if (!anyCellDirty_())
    dirty_ = false;
  return 0;
}

int ProjectorDataSource::moveRow(int from, int to)
{
  return RowEdits::move(rows_.rows(), from, to);
}

int ProjectorDataSource::getCopyDestination(int row) const
{
  return RowEdits::copyDestination(rowCount(), row);
}

void ProjectorDataSource::copyRow(int from, int to)
{
  dirty_ = true;
  if (rows_.empty())
  {
    auto row = std::make_unique<Pair>(DOVeri::getEarliestTime(DOVeri::getObjectHost(uniqueId_)));
    row->loaded.hasFov = row->edited.hasFov = true;
    row->loaded.fov = row->edited.fov = FIRST_FOV;
    row->added = true;
    rows_.rows().push_back(std::move(row));
    return;
  }
  auto copy = std::make_unique<Pair>(rows_[RowEdits::copySource(rowCount(), from)]);
  copy->added = true;
  RowEdits::insertAt(rows_.rows(), to, std::move(copy));
}

bool ProjectorDataSource::isAddedRow(int row) const
{
  return rows_.contains(row) && rows_[row].added;
}

}
