#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>
#include "plugins/common/bookmarks/BMEvents.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * The events of one bookmark time, in the order added; the group owns them.
 * A single event is held in the group itself, so that walking a list whose
 * times hold one event each, as a clock step does, touches no memory beyond
 * the groups and the events; a second event moves them all into a vector.
 */
class BookmarkGroup
{
public:
  /// Walks the events as plain pointers, which only observe them.
  class Iterator
  {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = BMEvent*;
    using difference_type = std::ptrdiff_t;
    using pointer = BMEvent* const*;
    using reference = BMEvent*;

    BMEvent* operator*() const { return at_->get(); }
    Iterator& operator++()
    {
      ++at_;
      return *this;
    }
    Iterator operator++(int)
    {
      const Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

  private:
    friend class BookmarkGroup;
    explicit Iterator(const std::unique_ptr<BMEvent>* at) : at_(at) {}

    const std::unique_ptr<BMEvent>* at_;
  };

  Iterator begin() const { return Iterator(first_()); }
  Iterator end() const { return Iterator(first_() + size()); }
  size_t size() const { return many_.empty() ? (single_ != nullptr ? 1 : 0) : many_.size(); }
  bool empty() const { return size() == 0; }
  BMEvent* front() const { return first_()->get(); }

  /// Appends a non-null event.
  void push_back(std::unique_ptr<BMEvent> event)
  {
    if (empty())
    {
      single_ = std::move(event);
      return;
    }
    if (many_.empty())
      many_.push_back(std::move(single_));
    many_.push_back(std::move(event));
  }

  /// Removes the event at the position and hands it back.
  std::unique_ptr<BMEvent> take(Iterator at)
  {
    if (many_.empty())
      return std::move(single_);
    const auto place = many_.begin() + (at.at_ - many_.data());
    std::unique_ptr<BMEvent> taken = std::move(*place);
    many_.erase(place);
    if (many_.size() == 1)
    {
      single_ = std::move(many_.front());
      many_ = std::vector<std::unique_ptr<BMEvent>>();
    }
    return taken;
  }

private:
  const std::unique_ptr<BMEvent>* first_() const { return many_.empty() ? &single_ : many_.data(); }

  /// The only event while `many_` is empty; null then for an empty group.
  std::unique_ptr<BMEvent> single_;
  /// Every event once there are two or more.
  std::vector<std::unique_ptr<BMEvent>> many_;
};

}
}
