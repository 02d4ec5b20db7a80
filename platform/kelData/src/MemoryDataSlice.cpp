#include "kelData/MemoryDataSlice.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <type_traits>
#include "kelData/Interpolator.h"
#include "kelData/kelData.pb.h"

namespace kelData {

namespace {

/// Whether the interpolator has an interpolate() for records of type T.
template <class T, class = void>
struct IsInterpolated : std::false_type
{
};

template <class T>
struct IsInterpolated<T, std::void_t<decltype(std::declval<Interpolator&>().interpolate(0.0, std::declval<const T&>(), std::declval<const T&>(), std::declval<T*>()))>> : std::true_type
{
};

/// A revision no slice has held yet; shared by the slices of every record type.
std::uint64_t newRevision()
{
  static std::atomic<std::uint64_t> last{ 0 };
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}

template <class T>
MemoryDataSlice<T>::MemoryDataSlice() : revision_(newRevision())
{
}

template <class T>
MemoryDataSlice<T>::~MemoryDataSlice()
{
  for (T* record : records_)
    delete record;
}

template <class T>
size_t MemoryDataSlice<T>::numItems() const
{
  return records_.size();
}

template <class T>
const T* MemoryDataSlice<T>::current() const
{
  return current_;
}

template <class T>
bool MemoryDataSlice<T>::isDirty() const
{
  return dirty_;
}

template <class T>
std::uint64_t MemoryDataSlice<T>::revision() const
{
  return revision_;
}

template <class T>
const T* MemoryDataSlice<T>::at_(size_t index) const
{
  return records_[index];
}

template <class T>
double MemoryDataSlice<T>::timeAt_(size_t index) const
{
  return records_[index]->time();
}

template <class T>
void MemoryDataSlice<T>::visit(Visitor* visitor) const
{
  if (visitor == nullptr)
    return;
  for (const T* record : records_)
    (*visitor)(record);
}

template <class T>
void MemoryDataSlice<T>::modify(Modifier* modifier)
{
  if (modifier == nullptr || records_.empty())
    return;
  // Only the records of the span are looked at, found by time, so that a change at one time costs no walk over all.
  const std::pair<double, double> span = modifier->span();
  const auto first = std::lower_bound(records_.begin(), records_.end(), span.first,
    [](const T* record, double time) { return record->time() < time; });
  size_t index = static_cast<size_t>(first - records_.begin());
  size_t end = static_cast<size_t>(std::upper_bound(first, records_.end(), span.second,
    [](double time, const T* record) { return time < record->time(); }) - records_.begin());
  const size_t begin = index;
  while (index < end)
  {
    const auto it = records_.begin() + static_cast<std::ptrdiff_t>(index);
    if (modifier->modify(**it) < 0)
    {
      erase_(it, it + 1);
      --end;
      continue;
    }
    ++index;
  }
  // A record whose time changed may now lie out of order among the records looked at or next to them.
  const auto from = records_.begin() + static_cast<std::ptrdiff_t>(begin == 0 ? 0 : begin - 1);
  const auto to = records_.begin() + static_cast<std::ptrdiff_t>(std::min(end + 1, records_.size()));
  const auto byTime = [](const T* a, const T* b) { return a->time() < b->time(); };
  if (!std::is_sorted(from, to, byTime))
    std::stable_sort(records_.begin(), records_.end(), byTime);
  // A changed or dropped record may have been the current one, or an interpolation input.
  afterRemoval_();
}

template <class T>
void MemoryDataSlice<T>::insert(T* record)
{
  if (record == nullptr)
    return;
  std::unique_ptr<T> owned(record);  // deleted should the deque fail to grow
  if (records_.empty() || record->time() >= records_.back()->time())
    records_.push_back(record);
  else
    records_.insert(records_.begin() + this->firstIndexAfter_(record->time(), true), record);
  owned.release();
  changed_();
}

template <class T>
void MemoryDataSlice<T>::insert(std::vector<std::unique_ptr<T>> records)
{
  records.erase(std::remove(records.begin(), records.end(), nullptr), records.end());
  if (records.empty())
    return;
  const auto earlier = [](const auto& a, const auto& b) { return a->time() < b->time(); };
  if (std::any_of(records.begin(), records.end(), [](const std::unique_ptr<T>& r) { return std::isnan(r->time()); }))
  {
    // Times that are no number have no order to merge by: each record goes where a single insert puts it.
    for (std::unique_ptr<T>& record : records)
      insert(record.release());
    return;
  }
  // A stable sort keeps the batch's order among its equal times.
  if (!std::is_sorted(records.begin(), records.end(), earlier))
    std::stable_sort(records.begin(), records.end(), earlier);
  // Stored records up to `first` stay; those after `last` only move up by the batch; those between
  // are merged with it, the stored record first at equal times. A batch that follows the stored records
  // needs no search.
  const bool appended = records_.empty() || records.front()->time() >= records_.back()->time();
  const size_t first = appended ? records_.size() : this->firstIndexAfter_(records.front()->time(), true);
  const size_t last = appended ? records_.size() : this->firstIndexAfter_(records.back()->time(), true);
  auto to = records_.insert(records_.begin() + last, records.size(), nullptr);
  for (std::unique_ptr<T>& record : records)
    *to++ = record.release();
  if (first < last)
    std::inplace_merge(records_.begin() + first, records_.begin() + last, records_.begin() + last + records.size(), earlier);
  changed_();
}

template <class T>
size_t MemoryDataSlice<T>::upperIndexFromHint_(double time)
{
  const size_t count = records_.size();
  const auto timeOf = [this](size_t index) { return records_[index]->time(); };
  // Moves the hint to the answer, with the times either side of it.
  const auto moveHint = [&](size_t to) {
    hint_ = to;
    timeBeforeHint_ = to == 0 ? -DBL_MAX : timeOf(to - 1);
    timeAtHint_ = to == count ? DBL_MAX : timeOf(to);
    hintTimesKnown_ = true;
    return to;
  };
  // The answer a is the first index whose time is after `time`. Gallop from the
  // hint towards it to bracket it in [low, high], then search the bracket.
  if (std::isnan(time))
    return moveHint(0);  // as the plain search: nothing is at or before a time that is not a number
  if (!hintTimesKnown_ || hint_ > count)
    moveHint(std::min(hint_, count));
  const size_t hint = hint_;
  // Played on, time mostly stays between the same records or moves past the next one: the times
  // either side of the hint are known, and only the record passed is read.
  if (hint == 0 || timeBeforeHint_ <= time)
  {
    if (hint == count || timeAtHint_ > time)
      return hint;
    const double next = hint + 1 == count ? DBL_MAX : timeOf(hint + 1);
    if (hint + 1 == count || next > time)
    {
      hint_ = hint + 1;
      timeBeforeHint_ = timeAtHint_;
      timeAtHint_ = next;
      return hint_;
    }
  }
  size_t low;
  size_t high;
  size_t step = 1;
  if (hint > 0 && timeBeforeHint_ > time)
  {
    high = hint - 1;  // a <= high
    for (;;)
    {
      low = high > step ? high - step : 0;
      if (low == 0 || timeOf(low - 1) <= time)
        break;  // a >= low
      high = low - 1;
      step *= 2;
    }
  }
  else
  {
    low = hint;  // a >= low
    for (;;)
    {
      high = std::min(low + step, count);
      if (high == count || timeOf(high) > time)
        break;  // a <= high
      low = high + 1;
      step *= 2;
    }
  }
  const auto first = records_.begin() + low;
  const auto last = records_.begin() + high;
  return moveHint(static_cast<size_t>(std::upper_bound(first, last, time,
    [](double t, const T* record) { return t < record->time(); }) - records_.begin()));
}

template <class T>
void MemoryDataSlice<T>::update(double time, Interpolator* interpolator)
{
  if (updated_ && !dirty_ && time == updateTime_ && interpolator == lastInterpolator_)
    return;
  updated_ = true;
  dirty_ = false;
  updateTime_ = time;
  if (interpolator != lastInterpolator_)
    kept_.reset();
  lastInterpolator_ = interpolator;

  size_t after = upperIndexFromHint_(time);
  if (after == 0 && records_.size() == 1 && records_[0]->time() == -1.0)
    after = 1;  // the record of a static entity is in force at every time
  if (after == 0)
  {
    current_ = nullptr;
    return;
  }
  const T* prev = records_[after - 1];
  current_ = prev;
  if constexpr (IsInterpolated<T>::value)
  {
    if (interpolator == nullptr || after == records_.size() || time - prev->time() < TIME_TOLERANCE)
      return;
    if (!interpolated_)
      interpolated_ = std::make_unique<T>();
    bool interpolated;
    if constexpr (std::is_same_v<T, PlatformUpdate>)
      interpolated = interpolator->interpolateKeeping(time, *prev, *records_[after], interpolated_.get(), kept_);
    else
      interpolated = interpolator->interpolate(time, *prev, *records_[after], interpolated_.get());
    if (interpolated)
      current_ = interpolated_.get();
  }
}

template <class T>
typename std::deque<T*>::iterator MemoryDataSlice<T>::erase_(typename std::deque<T*>::iterator first,
  typename std::deque<T*>::iterator last)
{
  for (auto it = first; it != last; ++it)
    delete *it;
  return records_.erase(first, last);
}

template <class T>
void MemoryDataSlice<T>::changed_()
{
  dirty_ = true;
  hintTimesKnown_ = false;
  kept_.reset();
  revision_ = newRevision();
}

template <class T>
void MemoryDataSlice<T>::afterRemoval_()
{
  changed_();
  hint_ = this->firstIndexAfter_(updateTime_, true);
  current_ = (updated_ && hint_ > 0) ? records_[hint_ - 1] : nullptr;
}

template <class T>
void MemoryDataSlice<T>::flush()
{
  erase_(records_.begin(), records_.end());
  afterRemoval_();
}

template <class T>
void MemoryDataSlice<T>::limitByPoints(uint32_t points)
{
  if (points == 0 || records_.size() <= points)
    return;
  erase_(records_.begin(), records_.end() - points);
  afterRemoval_();
}

template <class T>
void MemoryDataSlice<T>::limitByTime(double seconds)
{
  if (seconds < 0.0 || records_.empty())
    return;
  const size_t keepFrom = this->firstIndexAfter_(records_.back()->time() - seconds, false);
  if (keepFrom == 0)
    return;
  erase_(records_.begin(), records_.begin() + keepFrom);
  afterRemoval_();
}

template class MemoryDataSlice<PlatformUpdate>;
template class MemoryDataSlice<BeamUpdate>;
template class MemoryDataSlice<GateUpdate>;
template class MemoryDataSlice<LaserUpdate>;
template class MemoryDataSlice<ProjectorUpdate>;
template class MemoryDataSlice<LobGroupUpdate>;
template class MemoryDataSlice<PlatformCommand>;
template class MemoryDataSlice<BeamCommand>;
template class MemoryDataSlice<GateCommand>;
template class MemoryDataSlice<LaserCommand>;
template class MemoryDataSlice<ProjectorCommand>;
template class MemoryDataSlice<LobGroupCommand>;
template class MemoryDataSlice<CustomRenderingCommand>;
template class MemoryDataSlice<GenericData>;
template class MemoryDataSlice<CategoryData>;

}
