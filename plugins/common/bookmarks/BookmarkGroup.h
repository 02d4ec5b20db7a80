#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Ternelo2 {
namespace BookmarkEvents {

class BMEvent;

/**
 * The events of one bookmark time, in the order added. A single event is
 * held in the group itself, so that walking a list whose times hold one
 * event each, as a clock step does, touches no memory beyond the groups and
 * the events; a second event moves them all into a vector.
 */
class BookmarkGroup
{
public:
  BMEvent** begin() { return many_.empty() ? &single_ : many_.data(); }
  BMEvent** end() { return begin() + size(); }
  BMEvent* const* begin() const { return many_.empty() ? &single_ : many_.data(); }
  BMEvent* const* end() const { return begin() + size(); }
  size_t size() const { return many_.empty() ? (single_ != nullptr ? 1 : 0) : many_.size(); }
  bool empty() const { return size() == 0; }
  BMEvent* front() const { return *begin(); }

  /// Appends a non-null event.
  void push_back(BMEvent* event)
  {
    if (empty())
    {
      single_ = event;
      return;
    }
    if (many_.empty())
    {
      many_.push_back(single_);
      single_ = nullptr;
    }
    many_.push_back(event);
  }

  /// Removes the event at the position.
  void erase(BMEvent** at)
  {
    if (many_.empty())
    {
      single_ = nullptr;
      return;
    }
    many_.erase(many_.begin() + (at - many_.data()));
    if (many_.size() == 1)
    {
      single_ = many_.front();
      many_ = std::vector<BMEvent*>();
    }
  }

private:
  /// The only event while `many_` is empty; null then for an empty group.
  BMEvent* single_ = nullptr;
  /// Every event once there are two or more.
  std::vector<BMEvent*> many_;
};

}
}
