#pragma once

#include <cstdint>
#include <utility>
#include <vector>
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/DataSource.h"

namespace QtSep
{

/// The colour, on/off and target updates of an entity at one time; each is optional.
struct Updates
{
  bool hasColor = false;
  uint32_t color = 0;
  bool hasState = false;
  bool state = false;
  bool hasTarget = false;
  uint64_t target = 0;
};

/**
 * The base of the sources whose rows join an entity's points with its colour, on/off and target
 * updates: the three update columns' cells, comparison, setting, revert, loading and writing, shared.
 * A row's entries hold their Updates as the member updates.
 */
class UpdatesSource : public DataSource
{
public:
  /// The three update columns, in their order in the table.
  enum UpdateColumn
  {
    COLOR_UPDATE,
    STATE_UPDATE,
    TARGET_UPDATE
  };

protected:
  /// The colour as eight hexadecimal digits, the state as "On" or "Off", the target by name or alias
  /// ("None" for 0); raw: the colour, the state, and the target as the list of its name ("None" for 0)
  /// and its id. Null without the update, except the raw target: the list of "--" and a null id.
  QVariant updateData_(const Updates& updates, UpdateColumn column, Role role) const;
  bool isUpdateDirty_(const Updates& edited, const Updates& loaded, UpdateColumn column) const;
  /// The user's text or a raw value; "--" or a null value removes the update.
  int setUpdate_(Updates& updates, UpdateColumn column, const QVariant& value, bool& dirty) const;
  static void revertUpdate_(Updates& edited, const Updates& loaded, UpdateColumn column);
  /// Writes the updates that are present at the time.
  static void writeUpdates_(uint64_t id, const Updates& updates, double time);
  /// Writes each entry's point, when it has one, at the entry's time, then its updates. Answers false
  /// when the host refused a point.
  template <class Entry>
  static bool writePointsAndUpdates_(uint64_t id, const std::vector<Entry>& entries)
  {
    bool accepted = true;
    for (const Entry& entry : entries)
    {
      if (entry.hasPoint)
      {
        auto point = entry.point;
        point.time = entry.time;
        accepted = DOVeri::addDataPoint(id, &point) == 0 && accepted;
      }
      writeUpdates_(id, entry.updates, entry.time);
    }
    return accepted;
  }

  /// Reads the entity's colours, states and targets over the whole time line into the rows of their
  /// times, in both entries of each row.
  template <class Rows>
  static void readUpdates_(Rows& rows, uint64_t id, double first, double last)
  {
    using Entry = typename Rows::Entry;
    std::vector<std::pair<double, PIColor_t>> colors;
    DOVeri::getColors(id, first, last, &colors);
    rows.mergeLoaded(
      colors, [](Entry& e, const auto& color) { e.updates.hasColor = true, e.updates.color = color.second; });
    std::vector<std::pair<double, bool>> states;
    DOVeri::getStates(id, first, last, &states);
    rows.mergeLoaded(
      states, [](Entry& e, const auto& state) { e.updates.hasState = true, e.updates.state = state.second; });
    std::vector<std::pair<double, DOVeri::UniqueID_t>> targets;
    DOVeri::getTargets(id, first, last, &targets);
    rows.mergeLoaded(
      targets, [](Entry& e, const auto& target) { e.updates.hasTarget = true, e.updates.target = target.second; });
  }

private:
  QVariant targetData_(const Updates& updates, Role role) const;
};

}
