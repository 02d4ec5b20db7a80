/*
 * Joins a projector's fields of view and its on/off states into one table row per time, on top of
 * the row handling of TimeKeyedSource. A load reads both lists in read_ and records in readSpan_
 * which stretch of states the rows cover. A commit runs in a fixed order: beforeFlush_ sets aside
 * the states beyond that stretch, the base flushes the entity, and write_ puts back the rows and
 * then outside_.
 */
#include "plugins/scenarioeditor/pointeditor/ProjectorDataSource.h"

#include <cfloat>
#include <cmath>
#include "core/time/Angle.h"
#include "pluginapi/DOVeriClock.h"

namespace QtSep
{
namespace
{

enum ProjectorColumn : int
{
  PROJECTOR_TIME = 0,
  PROJECTOR_FOV,
  PROJECTOR_STATE
};

/// The field of view of a projector's first row: 30 degrees.
constexpr double FIRST_FOV = M_PI / 6.0;

}

ProjectorDataSource::ProjectorDataSource(
  const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units, States states)
  : TimeKeyedSource(formatter, units, {"Time", "FOV", "State"}, "projector", DOVeri::PI_OBJECT_PROJECTOR),
    states_(states)
{
}

ProjectorDataSource::~ProjectorDataSource() = default;

void ProjectorDataSource::read_(uint64_t id)
{
  // Every commit replaces all of the projector's fields of view, so the whole time line is read.
  std::vector<DOVeri::PIProjectorPoint> points;
  DOVeri::getDataPoints(id, -DBL_MAX, DBL_MAX, &points);
  // The fields of view go in first and the states join them. With a field of view at 10.0, a state
  // at 10.0000005 shares its row, while one at 12.0 gets a row whose FOV cell is empty.
  rows_.mergeLoaded(
    points, [](Entry& e, const DOVeri::PIProjectorPoint& point) { e.hasFov = true, e.fov = point.fov; });
  std::vector<std::pair<double, bool>> states;
  readSpan_ = shownSpan_();
  DOVeri::getStates(id, readSpan_->first, readSpan_->second, &states);
  rows_.mergeLoaded(states, [](Entry& e, const auto& state) { e.hasState = true, e.state = state.second; });
}

void ProjectorDataSource::fillFirstRow_(Row& row) const
{
  // Set as loaded, so the cell is not marked dirty; the state stays unset and is not written.
  row.setLoaded([](Entry& e) { e.hasFov = true, e.fov = FIRST_FOV; });
}

Measure ProjectorDataSource::measureOf_(int column) const
{
  return column == PROJECTOR_FOV ? Measure::ANGLE : Measure::NONE;
}

QVariant ProjectorDataSource::cellData_(const Entry& entry, int column, Role role) const
{
  if (column == PROJECTOR_FOV)
    return numberData_(entry.hasFov, entry.fov, column, role);
  return stateData_(entry.hasState, entry.state, role);
}

bool ProjectorDataSource::isValid() const
{
  // Looks at the edited entries, so rows that hold only a state do not count.
  return anyEdited_([](const Entry& e) { return e.hasFov; });
}

bool ProjectorDataSource::isCellDirty_(const Entry& edited, const Entry& loaded, int column) const
{
  if (column == PROJECTOR_FOV)
    return isNumberDirty_(edited.hasFov, edited.fov, loaded.hasFov, loaded.fov, column);
  return !areEqual_(edited.hasState, edited.state, loaded.hasState, loaded.state);
}

void ProjectorDataSource::beforeFlush_()
{
  std::vector<std::pair<double, bool>> states;
  DOVeri::getStates(uniqueId_, -DBL_MAX, DBL_MAX, &states);
  outside_.clear();
  // The states that the rows were read from: the clock may have moved since, and a state it now
  // shows, but the rows never held, would be lost.
  const auto [begin, end] = readSpan_ ? *readSpan_ : shownSpan_();
  // Both bounds belong to the rows. With a span of 0 to 100, states at -5 and 120 are kept aside,
  // but those at 0 and 100 are not, since the rows already write them.
  for (const auto& state : states)
    if (state.first < begin || state.first > end)
      outside_.push_back(state);
}

std::pair<double, double> ProjectorDataSource::shownSpan_() const
{
  if (states_ == States::ALL)
    return {-DBL_MAX, DBL_MAX};
  return {DOVeri::clockGetBegin(), DOVeri::clockGetEnd()};
}

bool ProjectorDataSource::write_(const std::vector<Entry>& entries) const
{
  bool accepted = true;
  // The host call stands before the && so that a refusal does not stop the later entries from
  // being written.
  for (const Entry& entry : entries)
  {
    // The host takes the field of view in degrees, and answers 1 when it took it.
    if (entry.hasFov)
      accepted = DOVeri::addProjectorFOV(uniqueId_, entry.time, entry.fov * kelCore::RAD2DEG) == 1 && accepted;
    if (entry.hasState)
      DOVeri::setStatus(uniqueId_, entry.state ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, entry.time);
  }
  // Runs on each call, because after a refusal the base flushes again and calls write_ with the
  // loaded entries.
  for (const auto& [time, state] : outside_)
    DOVeri::setStatus(uniqueId_, state ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, time);
  return accepted;
}

int ProjectorDataSource::setCell_(Entry& entry, int column, const QVariant& value)
{
  if (column == PROJECTOR_FOV)
    return setNumber_(value, entry.fov, entry.hasFov, column);
  return setTextOrRaw_(value, [&](const auto& v) { return setBoolean_(v, entry.state, entry.hasState, dirty_); });
}

void ProjectorDataSource::revertCell_(Entry& edited, const Entry& loaded, int column)
{
  if (column == PROJECTOR_FOV)
  {
    edited.hasFov = loaded.hasFov;
    edited.fov = loaded.fov;
  }
  else
  {
    edited.hasState = loaded.hasState;
    edited.state = loaded.state;
  }
}

}
