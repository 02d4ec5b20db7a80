#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace kelVis {

/// Items in order, added at the back and dropped at the front in constant time on average (a window
/// moving over a sequence, such as a track's newest points); contiguous like a vector.
template <typename T>
class SlidingWindow
{
public:
  size_t size() const { return items_.size() - offset_; }
  bool empty() const { return size() == 0; }
  T& operator[](size_t i) { return items_[offset_ + i]; }
  const T& operator[](size_t i) const { return items_[offset_ + i]; }
  T* begin() { return items_.data() + offset_; }
  T* end() { return items_.data() + items_.size(); }
  const T* begin() const { return items_.data() + offset_; }
  const T* end() const { return items_.data() + items_.size(); }
  const T* data() const { return begin(); }
  T& front() { return items_[offset_]; }
  const T& front() const { return items_[offset_]; }
  T& back() { return items_.back(); }
  const T& back() const { return items_.back(); }

  void push_back(const T& item) { items_.push_back(item); }
  template <typename... Args>
  void emplace_back(Args&&... args)
  {
    items_.emplace_back(std::forward<Args>(args)...);
  }
  template <typename Iterator>
  void append(Iterator first, Iterator last)
  {
    items_.insert(items_.end(), first, last);
  }
  void resize(size_t count) { items_.resize(offset_ + count); }
  void clear()
  {
    items_.clear();
    offset_ = 0;
  }
  /// Drops the first `count` items (all of them when fewer).
  void dropFront(size_t count)
  {
    offset_ += std::min(count, size());
    // The items left are moved down once as many have been dropped, so each is moved once on average.
    if (offset_ >= kMinimumMove && 2 * offset_ >= items_.size())
    {
      items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(offset_));
      offset_ = 0;
    }
  }

private:
  static constexpr size_t kMinimumMove = 64;
  std::vector<T> items_;
  size_t offset_ = 0;
};

}
