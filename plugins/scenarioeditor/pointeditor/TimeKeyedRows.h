#pragma once

#include <cmath>
#include <deque>
#include <memory>
#include <utility>
#include <vector>
#include "pluginapi/DOVeriTimeSeries.h"

namespace QtSep
{

/// One row of a TimeKeyedRows: the entry as loaded, the entry as edited and the added mark. An entry
/// is built from the row's time.
template <class Entry>
struct TimeKeyedRow
{
  explicit TimeKeyedRow(double time) : loaded(time), edited(time) {}
  /// Applies set to both entries, for a value as the host holds it: its cell stays clean.
  template <class Set>
  void setLoaded(Set set)
  {
    set(loaded);
    set(edited);
  }
  Entry loaded;
  Entry edited;
  bool added = false;
};

/**
 * The rows of a source that joins several time-tagged lists of one entity into one row per time.
 * While the lists are read, each value goes to the row of its time by the loaded times, found from the
 * search position where the previous value of the same list stopped, so that a list in time order is
 * merged in one forward pass. Rows are kept as pointers so that edits in the middle move no entries.
 */
template <class EntryType>
class TimeKeyedRows
{
public:
  /// Times closer than this share a row.
  static constexpr double TIME_TOLERANCE = 1e-6;

  using Entry = EntryType;
  using Row = TimeKeyedRow<Entry>;
  using Rows = std::deque<std::unique_ptr<Row>>;

  int size() const { return static_cast<int>(rows_.size()); }
  bool empty() const { return rows_.empty(); }
  bool contains(int row) const { return row >= 0 && row < size(); }
  Row& operator[](int row) { return *rows_[row]; }
  const Row& operator[](int row) const { return *rows_[row]; }
  typename Rows::const_iterator begin() const { return rows_.begin(); }
  typename Rows::const_iterator end() const { return rows_.end(); }
  /// The rows themselves, for the shared row operations.
  Rows& rows() { return rows_; }

  void clear()
  {
    rows_.clear();
    searchHint_ = 0;
  }

  /// The number of rows of the last load, deleted ones included.
  size_t loadedCount() const { return kept_.size(); }

  /// Keeps the rows' entries as loaded, for a commit that must put them back after a refusal; deleted
  /// rows stay kept until the next load.
  void keepLoaded()
  {
    kept_.clear();
    for (const auto& row : rows_)
      kept_.push_back(row->loaded);
  }

  /**
   * Replaces the entity's points and updates in the host: flushes them and writes the entries with
   * write, which answers false when the host refused one. After a refusal the host would hold part of
   * the edits, so it is flushed again and given the kept loaded entries; the answer is then false.
   */
  template <class Write>
  bool replaceInHost(uint64_t id, const std::vector<Entry>& entries, Write write) const
  {
    DOVeri::flushEntityData(id, DOVeri::FLUSH_DATA);
    if (write(entries))
      return true;
    DOVeri::flushEntityData(id, DOVeri::FLUSH_DATA);
    write(kept_);
    return false;
  }

  /**
   * Merges one list of the entity's values, in time order, into the rows of their times; set takes
   * each entry of the item's row and the item, a value with its time or a (time, value) pair.
   */
  template <class Item, class Set>
  void mergeLoaded(const std::vector<Item>& items, Set set)
  {
    searchHint_ = 0;
    for (const Item& item : items)
      getOrCreate(timeOf_(item)).setLoaded([&set, &item](Entry& entry) { set(entry, item); });
  }

  /// The row whose loaded time lies within the tolerance of the time, or a new row at its place in time
  /// order. A time before the first or after the last row makes a new row without the tolerance.
  Row& getOrCreate(double time)
  {
    if (rows_.empty() || time > rows_.back()->loaded.time)
    {
      rows_.push_back(std::make_unique<Row>(time));
      return *rows_.back();
    }
    if (time < rows_.front()->loaded.time)
    {
      rows_.push_front(std::make_unique<Row>(time));
      searchHint_ = 0;
      return *rows_.front();
    }
    if (searchHint_ > size() || (searchHint_ > 0 && rows_[searchHint_ - 1]->loaded.time >= time))
      searchHint_ = 0;
    while (searchHint_ < size() && rows_[searchHint_]->loaded.time < time)
      ++searchHint_;
    if (std::fabs(rows_[searchHint_]->loaded.time - time) < TIME_TOLERANCE)
      return *rows_[searchHint_];
    rows_.insert(rows_.begin() + searchHint_, std::make_unique<Row>(time));
    return *rows_[searchHint_];
  }

private:
  template <class Value>
  static double timeOf_(const std::pair<double, Value>& item)
  {
    return item.first;
  }
  template <class Item>
  static double timeOf_(const Item& item)
  {
    return item.time;
  }

  Rows rows_;
  int searchHint_ = 0;
  std::vector<Entry> kept_;
};

}
