#pragma once

#include <memory>

#include "utils/datatables/DataLimitType.h"
#include "utils/datatables/SubTableRowIter.h"

/// The row times of one sub-table, in ascending order, each once. Searches
/// write their result into an out row iterator, replacing its previous
/// iterator. The limit setters do nothing here; the double-buffered index
/// keeps its own copy of the settings.
class SubTableTimeContainer
{
public:
  virtual ~SubTableTimeContainer() = default;

  /// A new container of the same class holding the same rows.
  virtual std::unique_ptr<SubTableTimeContainer> createCopy() const = 0;
  /// The number of rows.
  virtual unsigned long size() const = 0;
  /// True when the container holds no row.
  virtual bool empty() const = 0;
  /// The first row (the end when empty).
  virtual SubTableRowIter begin() const = 0;
  /// The position after the last row.
  virtual SubTableRowIter end() const = 0;
  /// The first row whose time is not before `time`.
  virtual void lowerBound(const double& time, SubTableRowIter& row) const = 0;
  /// The first row whose time is after `time`.
  virtual void upperBound(const double& time, SubTableRowIter& row) const = 0;
  /// The latest row at or before `time`; false when there is none.
  bool findTimeAtOrBeforeGivenTime(const double& time, SubTableRowIter& row) const
  {
    double rowTime = 0.0;
    unsigned long index = 0;
    signed char bin = 0;
    return findTimeAtOrBeforeGivenTime(time, &row, rowTime, index, bin);
  }
  /// As findTimeAtOrBeforeGivenTime, and gives the row's time and where its values lie in the column
  /// storages (its bin and index, as findOrAddTime gives them). The row iterator is made only when `row` is given.
  virtual bool findTimeAtOrBeforeGivenTime(const double& time, SubTableRowIter* row, double& rowTime,
    unsigned long& index, signed char& bin) const = 0;
  /// The row at exactly `time`; false when there is none.
  virtual bool findTime(const double& time, SubTableRowIter& row) const = 0;
  /// The row at `time`, added when missing; true when it was added.
  bool findOrAddTime(const double& time, SubTableRowIter& row)
  {
    unsigned long index = 0;
    signed char bin = 0;
    return findOrAddTime(time, &row, index, bin);
  }
  /// As findOrAddTime, and gives where the row's values lie in the sub-table's column storages: its
  /// bin (0 in sequential storage) and its index there, so that they are stored without resolving the row.
  /// The row iterator is made only when `row` is given.
  virtual bool findOrAddTime(const double& time, SubTableRowIter* row, unsigned long& index, signed char& bin) = 0;
  /// Removes the row.
  virtual void erase(const SubTableRowIter& row) = 0;
  /// Removes `count` rows from `first` on.
  virtual void eraseRange(const SubTableRowIter& first, const unsigned long& count) = 0;
  /// Removes every row.
  virtual void flush() = 0;

  /// The limit settings of a container that keeps its own copy; these bodies change nothing and answer 0.
  virtual int setLimitingEnabled(const bool&) { return 0; }
  virtual int setLimitType(const UTILS::EDataLimitType&) { return 0; }
  virtual int setLimitNumPoints(const unsigned long&) { return 0; }
  virtual int setLimitSeconds(const double&) { return 0; }
};
