#pragma once

namespace kelData {

/// The working part of a bidirectional iterator over values of type T (a
/// pointer or a shared pointer, whose empty value means "none"). The cursor
/// stands between two elements, like a text cursor: before the first, between
/// two, or after the last. Collections implement it; callers hold it through
/// a GenericIterator.
template <class T>
class GenericIteratorImpl
{
public:
  virtual ~GenericIteratorImpl() = default;

  /// The element after the cursor, moving the cursor past it; empty at the end.
  virtual T next() = 0;
  /// The element after the cursor, or empty at the end; the cursor stays.
  virtual T peekNext() const = 0;
  /// The element before the cursor, moving the cursor back over it; empty at the front.
  virtual T previous() = 0;
  /// The element before the cursor, or empty at the front; the cursor stays.
  virtual T peekPrevious() const = 0;
  /// Puts the cursor before the first element.
  virtual void toFront() = 0;
  /// Puts the cursor after the last element.
  virtual void toBack() = 0;
  /// Whether an element follows the cursor.
  virtual bool hasNext() const = 0;
  /// Whether an element precedes the cursor.
  virtual bool hasPrevious() const = 0;
  /// A new iterator over the same elements with the same cursor, owned by the caller.
  virtual GenericIteratorImpl<T>* clone() const = 0;
};

}
