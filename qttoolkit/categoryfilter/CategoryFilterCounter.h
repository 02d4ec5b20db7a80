#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>
#include <QObject>
#include "kelData/CategoryFilter.h"
#include "qttoolkit/threads/WorkerThreads.h"

namespace kelQt {

/// Entity counts per category value: by category name code, the count of each value code
/// (NO_CATEGORY_VALUE_AT_TIME included: the entities without a value of the category).
struct CategoryCountResults
{
  std::map<int, std::map<int, uint64_t>> allCategories;
};

/**
 * Counts, for every value of every category, the entities that would pass the filter if that
 * value were the only one checked in its category while every other category keeps its settings.
 *
 * prepare() takes a snapshot of the store on the thread that may read it: every entity's category
 * values, and a copy of the filter that needs no store, in which each regular-expression category
 * is replaced by the value codes its expression matches. Counting then reads only the snapshot,
 * so it may run on another thread while the store changes or goes away.
 */
class CategoryFilterCounter : public QObject
{
  Q_OBJECT

public:
  /// One entity of the snapshot with its category values at the store's time.
  struct IdAndCategories
  {
    uint64_t id;
    kelData::CategoryFilter::CurrentCategoryValues categories;
  };

  explicit CategoryFilterCounter(QObject* parent = nullptr);
  ~CategoryFilterCounter() override;

  /// Keeps a copy of the filter, bound to the same store; the next count takes a new snapshot.
  void setFilter(const kelData::CategoryFilter& filter);
  /// Takes the snapshot when the filter changed since the last one; reads the store.
  void prepare();
  /// The counts of the last count.
  const CategoryCountResults& results() const;

public slots:
  /// Prepares when needed, counts every category of the snapshot afresh and emits resultsReady.
  void testAllCategories();

signals:
  /// The counts of one count; emitted on the thread that counted.
  void resultsReady(const kelQt::CategoryCountResults& results);

private:
  /// Fills matchFilter_ from filter_, matching the regular expressions against the value texts now.
  void buildMatchFilter_();
  /// Counts the entities passing every other category by their value of this one.
  void testCategory_(int nameInt, std::map<int, uint64_t>& counts) const;

  std::vector<IdAndCategories> items_;
  CategoryCountResults results_;
  /// The filter as given; read with its store in prepare only.
  std::unique_ptr<kelData::CategoryFilter> filter_;
  /// The same selection without store and without regular expressions; the count matches with it.
  std::unique_ptr<kelData::CategoryFilter> matchFilter_;
  bool dirty_ = false;
};

/**
 * Runs category counts on a worker thread, one at a time, and delivers their results on the
 * thread that owns it. Requests made while a count runs are merged into one later count with the
 * newest filter and a new snapshot. Destroying it waits for a running count, whose results then
 * go nowhere.
 */
class AsyncCategoryCounter : public QObject
{
  Q_OBJECT

public:
  explicit AsyncCategoryCounter(QObject* parent = nullptr);
  ~AsyncCategoryCounter() override;

  /// The results last delivered.
  const CategoryCountResults& lastResults() const;

public slots:
  /// Counts with a copy of this filter: at once when idle, else after the running count.
  void setFilter(const kelData::CategoryFilter& filter);
  /// Starts a count, or asks for one more after the running count.
  void asyncCountEntities();

signals:
  /// The results of a finished count, on the owning thread.
  void resultsReady(const kelQt::CategoryCountResults& results);

private:
  /// Delivers the finished count's results and starts the pending count, if any.
  void emitResults_(const CategoryCountResults& results);

  CategoryCountResults lastResults_;
  /// Whether a count is in flight, from its start to the delivery of its results.
  bool counting_ = false;
  std::unique_ptr<kelData::CategoryFilter> nextFilter_;
  bool retestPending_ = false;
  /// The thread of the counts; the last member, so that a running count ends first.
  WorkerThreads worker_{this, 1};
};

}
