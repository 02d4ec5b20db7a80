#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

/// An ordered map from row time to row index, kept as a sequence of sorted
/// chunks of at most CHUNK entries each: 16 bytes an entry, where a node of a
/// tree map costs four times as much. A search is a binary search over the
/// chunks' last times and then within one chunk; an insertion shifts the
/// entries of one chunk and first splits a full chunk into two halves. An
/// entry after the last time fills the last chunk and then starts a new one,
/// so rows added in time order leave every chunk full. A position names a
/// chunk and a slot in it: an insertion or an erase makes other positions
/// address other entries, or none.
class ChunkedTimeMap
{
public:
  using value_type = std::pair<double, unsigned long>;

  /// The entries of a chunk at most.
  static constexpr size_t CHUNK = 256;

  /// A position: an entry, or the end (one past the last chunk).
  class iterator
  {
  public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = ChunkedTimeMap::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = value_type*;
    using reference = value_type&;

    /// No map; equal only to other such positions.
    iterator() = default;

    reference operator*() const { return map_->chunks_[chunk_][slot_]; }
    pointer operator->() const { return &map_->chunks_[chunk_][slot_]; }
    iterator& operator++()
    {
      if (++slot_ == map_->chunks_[chunk_].size())
      {
        ++chunk_;
        slot_ = 0;
      }
      return *this;
    }
    iterator& operator--()
    {
      if (slot_ == 0)
        slot_ = map_->chunks_[--chunk_].size();
      --slot_;
      return *this;
    }
    iterator operator++(int)
    {
      iterator before = *this;
      ++*this;
      return before;
    }
    iterator operator--(int)
    {
      iterator before = *this;
      --*this;
      return before;
    }
    bool operator==(const iterator& other) const
    {
      return map_ == other.map_ && chunk_ == other.chunk_ && slot_ == other.slot_;
    }
    bool operator!=(const iterator& other) const { return !(*this == other); }

  private:
    friend class ChunkedTimeMap;
    iterator(ChunkedTimeMap* map, size_t chunk, size_t slot) : map_(map), chunk_(chunk), slot_(slot) {}

    ChunkedTimeMap* map_ = nullptr;
    size_t chunk_ = 0;
    size_t slot_ = 0;
  };

  /// A position as plain numbers, which stay safe to keep across changes of the map.
  struct Place
  {
    size_t chunk = 0;
    size_t slot = 0;
  };
  /// The place of a position of this map.
  static Place placeOf(const iterator& position) { return {position.chunk_, position.slot_}; }
  /// The entry at the place when the map has one there; false otherwise.
  bool entryAt(const Place& place, iterator& position)
  {
    if (place.chunk >= chunks_.size() || place.slot >= chunks_[place.chunk].size())
      return false;
    position = iterator(this, place.chunk, place.slot);
    return true;
  }

  ChunkedTimeMap() = default;
  ChunkedTimeMap(const ChunkedTimeMap& other) = default;
  ChunkedTimeMap& operator=(const ChunkedTimeMap& other) = default;

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  iterator begin() { return iterator(this, 0, 0); }
  iterator end() { return iterator(this, chunks_.size(), 0); }

  /// The first entry whose time is not before `time`.
  iterator lower_bound(const double& time)
  {
    return find_(time, [](const value_type& entry, const double& t) { return entry.first < t; });
  }

  /// The first entry whose time is after `time`.
  iterator upper_bound(const double& time)
  {
    return find_(time, [](const value_type& entry, const double& t) { return entry.first <= t; });
  }

  /// Inserts the entry at `place`, which must be the lower bound of its time, a time the map does not
  /// hold; the position of the new entry.
  iterator insert(const iterator& place, const value_type& entry)
  {
    size_t chunk = place.chunk_;
    size_t slot = place.slot_;
    if (chunk == chunks_.size() && chunk != 0)
      slot = chunks_[--chunk].size();
    if (chunk == chunks_.size() || (chunks_[chunk].size() == CHUNK && slot == CHUNK))
    {
      // After the last entry of a full last chunk (or into an empty map): a new chunk.
      chunks_.emplace(chunks_.begin() + static_cast<std::ptrdiff_t>(chunks_.empty() ? 0 : ++chunk));
      chunks_[chunk].reserve(CHUNK);
      slot = 0;
    }
    else if (chunks_[chunk].size() == CHUNK)
    {
      splitChunk_(chunk);
      if (slot > CHUNK / 2)
      {
        ++chunk;
        slot -= CHUNK / 2;
      }
    }
    std::vector<value_type>& entries = chunks_[chunk];
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(slot), entry);
    ++size_;
    return iterator(this, chunk, slot);
  }

  /// Removes the entry at a valid position; a chunk left empty goes.
  void erase(const iterator& position)
  {
    std::vector<value_type>& entries = chunks_[position.chunk_];
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position.slot_));
    if (entries.empty())
      chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(position.chunk_));
    --size_;
  }

  void clear()
  {
    chunks_.clear();
    size_ = 0;
  }

private:
  /// The first entry for which `before(entry, time)` is false; the chunks are searched by their last entries.
  template <class Before>
  iterator find_(const double& time, Before before)
  {
    const auto chunk = std::partition_point(chunks_.begin(), chunks_.end(),
      [&](const std::vector<value_type>& entries) { return before(entries.back(), time); });
    if (chunk == chunks_.end())
      return end();
    const auto slot = std::partition_point(chunk->begin(), chunk->end(),
      [&](const value_type& entry) { return before(entry, time); });
    return iterator(this, static_cast<size_t>(chunk - chunks_.begin()), static_cast<size_t>(slot - chunk->begin()));
  }

  /// Moves the upper half of a full chunk into a new chunk after it.
  void splitChunk_(size_t chunk)
  {
    std::vector<value_type> upper;
    upper.reserve(CHUNK);
    std::vector<value_type>& lower = chunks_[chunk];
    upper.assign(lower.begin() + CHUNK / 2, lower.end());
    lower.resize(CHUNK / 2);
    chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, std::move(upper));
  }

  std::vector<std::vector<value_type>> chunks_;
  size_t size_ = 0;
};
