#pragma once

#include "utils/datatables/BaseTimeContainerIter.h"

/// Names one row of a sub-table (or its end) through the time-container
/// iterator it owns, which may be none. Copies clone the held iterator. A row
/// iterator addresses a position: inserting or erasing rows makes older
/// iterators address other rows.
class SubTableRowIter
{
public:
  /// Holds no iterator.
  SubTableRowIter() = default;
  /// Takes ownership of the iterator.
  explicit SubTableRowIter(BaseTimeContainerIter* iter);
  SubTableRowIter(const SubTableRowIter& other);
  SubTableRowIter& operator=(const SubTableRowIter& other);
  ~SubTableRowIter();

  /// Steps the held iterator; nothing when none is held.
  SubTableRowIter& operator++();
  SubTableRowIter& operator--();
  SubTableRowIter operator++(int);
  SubTableRowIter operator--(int);

  /// False when either side holds no iterator, else the held iterators' equals.
  bool operator==(const SubTableRowIter& other) const;
  bool operator!=(const SubTableRowIter& other) const { return !(*this == other); }
  /// False when either side holds no iterator, else the held iterators' less.
  bool operator<(const SubTableRowIter& other) const;

  /// The row time, 0.0 when no iterator is held.
  double getTime() const;
  /// False when no iterator is held.
  bool isValid() const;

  /// The held iterator (may be null); column storages read their position from it.
  BaseTimeContainerIter* iter() const { return iter_; }
  /// Replaces the held iterator by `iter` (owned from now on), deleting the previous one.
  void reset(BaseTimeContainerIter* iter);

private:
  void deleteIter_();

  BaseTimeContainerIter* iter_ = nullptr;
};
