#pragma once

#include <memory>

namespace UTILS
{

/// A block of bytes that a data-table cell can hold. The Blob alone owns its
/// array; copying (construction or assignment) copies the bytes, and a move
/// is a copy as well. `size` is 0 exactly when `data` is null.
struct Blob
{
  Blob() = default;
  Blob(const Blob& other);
  Blob& operator=(const Blob& other);

  /// Makes the Blob hold its own copy of `count` bytes from `bytes`; setting it
  /// from its own array changes nothing, a null pointer or a count of 0 empties it.
  void set(const unsigned int& count, const unsigned char* bytes);

  unsigned int size = 0;          ///< number of bytes held
  std::unique_ptr<unsigned char[]> data;  ///< the bytes, null when empty
};

}
