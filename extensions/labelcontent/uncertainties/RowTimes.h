#pragma once

#include <utility>
#include <vector>

namespace Orvane { namespace CustomUncertainties {

/// The ascending row times of a shape's table, and the row that a drawing
/// time reads: the latest at or before it, found by binary search. A live
/// shape keeps the list row by row as rows come and go; a finalized shape
/// fills it from the whole table.
class RowTimes
{
public:
  /// The times, ascending and without duplicates.
  const std::vector<double>& times() const { return times_; }
  /// Whether the list is empty.
  bool empty() const { return times_.empty(); }

  /// Empties the list.
  void clear() { times_.clear(); }
  /// Appends a time that the table hands out in ascending order.
  void append(double time) { times_.push_back(time); }
  /// Enters a time at its ordered place; a time already listed is not entered again.
  void insert(double time);
  /// Removes a listed time; an unlisted one changes nothing.
  void remove(double time);

  /// The latest row time at or before `time` into `rowTime` (0 when there is
  /// none). With `live` set, a time at or after the last row answers the last
  /// row at once. Returns 0 on success, 1 when the list is empty or every row is later.
  int rowTimeAtOrBefore(double time, bool live, double& rowTime) const;

private:
  std::vector<double> times_;
};

/// One switch of the entity's drawing at a time: on (true) or off.
typedef std::pair<double, bool> DataDrawSwitch;

/// The switches that keep an entity drawn for `persistence` seconds after each
/// of the ascending `rowTimes`: on at the first row; windows that touch or
/// overlap merge. A persistence of -1 keeps it on from the first row. No rows, no switches.
std::vector<DataDrawSwitch> dataDrawSwitches(const std::vector<double>& rowTimes, double persistence);

} }
