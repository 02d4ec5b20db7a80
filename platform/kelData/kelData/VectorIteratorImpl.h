#pragma once

#include <memory>
#include <vector>
#include "kelData/GenericIteratorImpl.h"

namespace kelData {

/// A GenericIteratorImpl over a list that it shares and never changes: holding
/// the list keeps it alive, so the owner hands out a snapshot (and copies the
/// list before changing it). Clones share the list and copy the cursor.
template <class T>
class VectorIteratorImpl : public GenericIteratorImpl<T>
{
public:
  typedef std::shared_ptr<const std::vector<T>> List;

  /// An iterator over `list` whose cursor stands before element `cursor` (0: the front).
  explicit VectorIteratorImpl(List list, size_t cursor = 0) : list_(std::move(list)), cursor_(cursor) {}

  T next() override { return hasNext() ? (*list_)[cursor_++] : T(); }
  T peekNext() const override { return hasNext() ? (*list_)[cursor_] : T(); }
  T previous() override { return hasPrevious() ? (*list_)[--cursor_] : T(); }
  T peekPrevious() const override { return hasPrevious() ? (*list_)[cursor_ - 1] : T(); }
  void toFront() override { cursor_ = 0; }
  void toBack() override { cursor_ = list_->size(); }
  bool hasNext() const override { return cursor_ < list_->size(); }
  bool hasPrevious() const override { return cursor_ > 0; }
  GenericIteratorImpl<T>* clone() const override { return new VectorIteratorImpl<T>(*this); }

private:
  List list_;
  size_t cursor_;
};

}
