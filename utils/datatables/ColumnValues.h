#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

/// The values of one column buffer, in row order: a double-ended sequence kept,
/// as a deque keeps it, in blocks, here of about 4 KB, so that a column read
/// or written row after row streams through long runs of memory. A value is
/// addressed by a shift and a mask of its slot, so that reading the value at an
/// index costs two loads and no call. The first block starts at about 512
/// bytes and doubles until it is a whole block, so that a column of a few rows
/// takes little memory. Adding or dropping at either end takes constant time
/// (amortised); an insertion or an erase inside moves the values on the
/// shorter side. Slots outside the values hold default values, so that a
/// dropped text or Blob gives its memory back at once.
template <class T>
class ColumnValues
{
public:
  /// The values of the first block when it is made: a power of two near 512 bytes' worth, at least 16.
  static constexpr size_t FIRST = sizeof(T) >= 32 ? 16 : sizeof(T) >= 16 ? 32 : sizeof(T) >= 8 ? 64 : 128;
  /// The values of a whole block.
  static constexpr size_t BLOCK = FIRST * 8;

  ColumnValues() = default;
  ColumnValues(const ColumnValues&) = delete;
  ColumnValues& operator=(const ColumnValues&) = delete;

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  /// The value at a valid index.
  T& operator[](size_t index) { return slot_(first_ + index); }
  const T& operator[](size_t index) const { return slot_(first_ + index); }
  T& front() { return slot_(first_); }

  void push_back(T&& value)
  {
    const size_t slot = first_ + size_;
    if (slot == capacity_)
      grow_();
    slot_(slot) = std::move(value);
    ++size_;
  }

  void pop_front()
  {
    slot_(first_) = T();
    ++first_;
    --size_;
    if (first_ % BLOCK == 0)
      blocks_[first_ / BLOCK - 1].reset();
    if (size_ == 0)
      clear();
    else if (first_ / BLOCK > blocks_.size() / 2)
    {
      // The emptied blocks at the front are dropped once they are half of them, which keeps each drop constant.
      const size_t dropped = first_ / BLOCK;
      blocks_.erase(blocks_.begin(), blocks_.begin() + static_cast<std::ptrdiff_t>(dropped));
      first_ -= dropped * BLOCK;
      capacity_ -= dropped * BLOCK;
    }
  }

  /// Inserts the value before the value at `index` (at the end for the size), moving the values on
  /// the shorter side by one.
  void insert(size_t index, T&& value)
  {
    if (index == size_)
    {
      push_back(std::move(value));
      return;
    }
    if (index < size_ / 2)
    {
      pushFront_();
      for (size_t i = 0; i < index; ++i)
        (*this)[i] = std::move((*this)[i + 1]);
    }
    else
    {
      push_back(T());
      for (size_t i = size_ - 1; i > index; --i)
        (*this)[i] = std::move((*this)[i - 1]);
    }
    (*this)[index] = std::move(value);
  }

  /// Removes the value at a valid index.
  void erase(size_t index)
  {
    if (index < size_ / 2)
    {
      for (size_t i = index; i > 0; --i)
        (*this)[i] = std::move((*this)[i - 1]);
      pop_front();
      return;
    }
    for (size_t i = index; i + 1 < size_; ++i)
      (*this)[i] = std::move((*this)[i + 1]);
    (*this)[size_ - 1] = T();
    --size_;
    // At most one block after the values' last one is kept.
    if (size_ == 0)
      clear();
    else if (blocks_.size() > (first_ + size_) / BLOCK + 1)
    {
      blocks_.pop_back();
      capacity_ -= BLOCK;
    }
  }

  /// Drops every value and block.
  void clear()
  {
    blocks_.clear();
    first_ = 0;
    size_ = 0;
    capacity_ = 0;
  }

private:
  static std::unique_ptr<T[]> newBlock_(size_t values) { return std::unique_ptr<T[]>(new T[values]()); }

  /// Makes room for the slot after the last: a first block, a first block of twice the values (the
  /// values moved there), or a whole block more.
  void grow_()
  {
    if (capacity_ == 0)
    {
      blocks_.push_back(newBlock_(FIRST));
      capacity_ = FIRST;
    }
    else if (capacity_ < BLOCK)
      resizeFirst_(capacity_ * 2);
    else
    {
      blocks_.push_back(newBlock_(BLOCK));
      capacity_ += BLOCK;
    }
  }

  /// Replaces the only block, while it is below a whole block, by one of `values` slots holding the same values.
  void resizeFirst_(size_t values)
  {
    std::unique_ptr<T[]> grown = newBlock_(values);
    for (size_t slot = first_; slot < first_ + size_; ++slot)
      grown[slot] = std::move(blocks_[0][slot]);
    blocks_[0] = std::move(grown);
    capacity_ = values;
  }

  T& slot_(size_t slot) { return blocks_[slot / BLOCK][slot % BLOCK]; }
  const T& slot_(size_t slot) const { return blocks_[slot / BLOCK][slot % BLOCK]; }

  /// Makes room for one value before the first one (a default value there).
  void pushFront_()
  {
    if (first_ == 0)
    {
      // As many blocks' room as there are blocks is made at the front, so that adding at the front stays
      // constant; the blocks before the first one are whole.
      if (capacity_ != 0 && capacity_ < BLOCK)
        resizeFirst_(BLOCK);
      const size_t added = blocks_.empty() ? 1 : blocks_.size();
      std::vector<std::unique_ptr<T[]>> grown(added);
      grown.insert(grown.end(), std::make_move_iterator(blocks_.begin()), std::make_move_iterator(blocks_.end()));
      blocks_.swap(grown);
      first_ = added * BLOCK;
      capacity_ = blocks_.size() * BLOCK;
    }
    --first_;
    if (blocks_[first_ / BLOCK] == nullptr)
      blocks_[first_ / BLOCK] = newBlock_(BLOCK);
    ++size_;
  }

  std::vector<std::unique_ptr<T[]>> blocks_;  ///< block k holds the slots k * BLOCK to (k + 1) * BLOCK - 1
  size_t first_ = 0;                          ///< the slot of the value at index 0
  size_t size_ = 0;
  size_t capacity_ = 0;                       ///< the slots up to the end of the last block
};
