#pragma once

#include <cstddef>
#include <new>
#include <utility>

#include "utils/datatables/BaseTimeContainerIter.h"

/// Names one row of a sub-table (or its end) through the time-container
/// iterator it holds, which may be none. Copies clone the held iterator. A row
/// iterator addresses a position: inserting or erasing rows makes older
/// iterators address other rows. The containers' iterators are made in place
/// (emplace), in room the row iterator carries, so that a search or a copy
/// costs no allocation.
class SubTableRowIter
{
public:
  /// Holds no iterator.
  SubTableRowIter() {}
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
  double getTime() const { return iter_ != nullptr ? iter_->getTime() : 0.0; }
  /// False when no iterator is held.
  bool isValid() const { return iter_ != nullptr && iter_->isValid(); }

  /// The held iterator (may be null); column storages read their position from it.
  BaseTimeContainerIter* iter() const { return iter_; }
  /// Replaces the held iterator by a new Iter made from the arguments in this row iterator's own room.
  template <class Iter, class... Args>
  void emplace(Args&&... args)
  {
    static_assert(sizeof(Iter) <= ROOM && alignof(Iter) <= alignof(std::max_align_t), "the iterator needs more room");
    if (iter_ != nullptr)
      destroyIter_();
    iter_ = new (room_) Iter(std::forward<Args>(args)...);
    copyInRoom_ = [](const BaseTimeContainerIter& from, void* room) -> BaseTimeContainerIter* {
      return new (room) Iter(static_cast<const Iter&>(from));
    };
  }

private:
  /// Copies an iterator of the class that was emplaced into the room.
  using CopyInRoom = BaseTimeContainerIter* (*)(const BaseTimeContainerIter& from, void* room);
  /// The room for the largest container iterator, the double-buffered deque index's.
  static constexpr size_t ROOM = 96;

  void copyFrom_(const SubTableRowIter& other);
  void destroyIter_();

  BaseTimeContainerIter* iter_ = nullptr;  ///< in room_, or null
  CopyInRoom copyInRoom_ = nullptr;        ///< set while iter_ is held
  alignas(std::max_align_t) unsigned char room_[ROOM];
};
