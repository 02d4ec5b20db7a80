#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace kelCore
{

/// An ordered list of shared observer handles, as the clocks keep them: each
/// observer object is held at most once, in the order in which it was added.
/// forEach walks a copy of the list, so an observer may add or remove
/// observers (itself included) from inside its call without disturbing the
/// walk; every observer of the copy is kept alive until its call returns.
template <typename Observer>
class ObserverList
{
public:
  typedef std::shared_ptr<Observer> ObserverPtr;

  /// Appends the observer unless that object is already in the list; an empty handle is ignored.
  void add(const ObserverPtr& observer)
  {
    if (observer && find_(observer) == observers_.end())
      observers_.push_back(observer);
  }

  /// Erases the entry of that object, if any; the others keep their order.
  void remove(const ObserverPtr& observer)
  {
    const auto it = find_(observer);
    if (it != observers_.end())
      observers_.erase(it);
  }

  /// Appends every observer to `other`, in the order of adding, unless `other` holds it already;
  /// this list is then empty.
  void moveTo(ObserverList& other)
  {
    for (const ObserverPtr& observer : observers_)
      other.add(observer);
    observers_.clear();
  }

  /// Calls the function on every observer, in the order of adding.
  template <typename Function>
  void forEach(Function function) const
  {
    const std::vector<ObserverPtr> snapshot = observers_;
    for (const ObserverPtr& observer : snapshot)
      function(*observer);
  }

private:
  typename std::vector<ObserverPtr>::iterator find_(const ObserverPtr& observer)
  {
    return std::find_if(observers_.begin(), observers_.end(),
      [&observer](const ObserverPtr& entry) { return entry.get() == observer.get(); });
  }

  std::vector<ObserverPtr> observers_;
};

}
