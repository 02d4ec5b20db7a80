#pragma once

#include <memory>
#include <utility>
#include "kelData/GenericIteratorImpl.h"

namespace kelData {

/// A handle on a GenericIteratorImpl: it shares ownership of the
/// implementation and forwards to it. Copies of a handle share one cursor;
/// clone() gives an independent one. A handle without implementation is an
/// empty iteration: nothing before or after the cursor.
template <class T>
class GenericIterator
{
public:
  /// A handle on `impl`; null makes an empty iteration.
  explicit GenericIterator(std::shared_ptr<GenericIteratorImpl<T>> impl = nullptr) : impl_(std::move(impl)) {}

  /// The element after the cursor, moving past it; empty at the end.
  T next() { return impl_ ? impl_->next() : T(); }
  /// The element after the cursor, or empty; the cursor stays.
  T peekNext() const { return impl_ ? impl_->peekNext() : T(); }
  /// The element before the cursor, moving back over it; empty at the front.
  T previous() { return impl_ ? impl_->previous() : T(); }
  /// The element before the cursor, or empty; the cursor stays.
  T peekPrevious() const { return impl_ ? impl_->peekPrevious() : T(); }
  /// Puts the cursor before the first element.
  void toFront() { if (impl_) impl_->toFront(); }
  /// Puts the cursor after the last element.
  void toBack() { if (impl_) impl_->toBack(); }
  /// Whether an element follows the cursor.
  bool hasNext() const { return impl_ && impl_->hasNext(); }
  /// Whether an element precedes the cursor.
  bool hasPrevious() const { return impl_ && impl_->hasPrevious(); }
  /// An independent iterator at the same cursor.
  GenericIterator<T> clone() const { return GenericIterator<T>(impl_ ? std::shared_ptr<GenericIteratorImpl<T>>(impl_->clone()) : nullptr); }

private:
  std::shared_ptr<GenericIteratorImpl<T>> impl_;
};

}
