#pragma once

#include "utils/datatables/BaseTimeContainerIter.h"

class TimeDeque;

/// A position in a TimeDeque: a row index, or the end (an index equal to the
/// container's size). It addresses a position, not a row. Its reads are
/// defined in TimeDeque.h, which includes this header.
class TimeDequeIter final : public BaseTimeContainerIter
{
public:
  /// No container, index 0.
  TimeDequeIter() = default;
  TimeDequeIter(const TimeDeque* container, const unsigned long& index);

  /// The next index when valid (the last row steps to the end).
  void operator++() override;
  /// The previous index; the first row steps to the end, the end to the last row.
  void operator--() override;
  bool equals(const BaseTimeContainerIter* other) const override;
  bool less(const BaseTimeContainerIter* other) const override;
  /// The row time, 0.0 when invalid.
  double getTime() const override;
  /// A container is set and the index is below its size.
  bool isValid() const override;
  /// The row index when valid, else 0.
  virtual unsigned long getIndex() const;

  /// The container, which may be null.
  const TimeDeque* container() const { return container_; }

private:
  const TimeDeque* container_ = nullptr;
  unsigned long index_ = 0;
};
