#pragma once

#include <cstddef>
#include <new>

/// The memory of the cells of one size. Rows are filled and cleared again
/// and again when rows are added and read, each time with one cell per
/// column; each thread keeps a short shelf of freed blocks of the size, so
/// that those cells take their memory from the shelf instead of the heap. The
/// shelf holds at most CAPACITY blocks (more go back to the heap, so a thread
/// that frees the cells of another keeps no more), and a thread's blocks go
/// back to the heap when it ends. In the address-sanitizer build the shelf
/// holds nothing, so that every cell's memory stays checked.
template <size_t SIZE>
class CellBlocks
{
public:
  /// A block of SIZE bytes.
  static void* take()
  {
    Shelf& shelf = shelf_();
    if (shelf.top == nullptr)
      return ::operator new(SIZE);
    Block* block = shelf.top;
    shelf.top = block->below;
    --shelf.count;
    return block;
  }

  /// Gives back a block that take() gave.
  static void give(void* block)
  {
    Shelf& shelf = shelf_();
    if (shelf.closed || shelf.count == CAPACITY)
    {
      ::operator delete(block);
      return;
    }
    // A shelf that holds blocks had its closer armed when its first block came.
    if (shelf.top == nullptr)
      armCloser_();
    Block* freed = static_cast<Block*>(block);
    freed->below = shelf.top;
    shelf.top = freed;
    ++shelf.count;
  }

private:
#if defined(__SANITIZE_ADDRESS__)
  static constexpr unsigned CAPACITY = 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  static constexpr unsigned CAPACITY = 0;
#else
  static constexpr unsigned CAPACITY = 1024;
#endif
#else
  static constexpr unsigned CAPACITY = 1024;
#endif
  static_assert(SIZE >= sizeof(void*), "a block must hold the link to the next");

  struct Block
  {
    Block* below;
  };

  /// Trivially destroyed, so that cells freed after the thread's closer ran still find it.
  struct Shelf
  {
    Block* top = nullptr;
    unsigned count = 0;
    bool closed = false;
  };

  /// Hands the shelf's blocks back to the heap when the thread ends.
  struct Closer
  {
    ~Closer()
    {
      Shelf& shelf = shelf_();
      shelf.closed = true;
      while (shelf.top != nullptr)
      {
        Block* block = shelf.top;
        shelf.top = block->below;
        ::operator delete(block);
      }
      shelf.count = 0;
    }
  };

  /// This thread's shelf.
  static Shelf& shelf_()
  {
    static thread_local Shelf shelf;
    return shelf;
  }

  /// Makes sure that this thread has its closer.
  static void armCloser_()
  {
    static thread_local Closer closer;
    (void)closer;
  }
};
