#include "qttoolkit/categoryfilter/CategoryFilterCounter.h"

#include <set>
#include "kelData/CategoryNameManager.h"
#include "kelData/DataStore.h"
#include "qttoolkit/categoryfilter/CategoryValueCodes.h"

namespace kelQt {

CategoryFilterCounter::CategoryFilterCounter(QObject* parent)
  : QObject(parent)
{
}

CategoryFilterCounter::~CategoryFilterCounter() = default;

void CategoryFilterCounter::setFilter(const kelData::CategoryFilter& filter)
{
  filter_ = std::make_unique<kelData::CategoryFilter>(filter.getDataStore(), false);
  filter_->assign(filter, false);
  dirty_ = true;
}

void CategoryFilterCounter::prepare()
{
  if (!dirty_)
    return;
  dirty_ = false;
  items_.clear();
  results_.allCategories.clear();
  matchFilter_.reset();
  if (!filter_)
    return;
  const kelData::DataStore* store = filter_->getDataStore();
  if (store == nullptr)
    return;

  kelData::DataStore::IdList ids;
  store->idList(&ids, kelData::ALL);
  items_.reserve(ids.size());
  for (const kelData::ObjectId id : ids)
  {
    items_.push_back(IdAndCategories{id, {}});
    kelData::CategoryFilter::getCurrentCategoryValues(*store, id, items_.back().categories);
  }

  const kelData::CategoryNameManager& names = store->categoryNameManager();
  std::vector<int> nameInts;
  names.allCategoryNameInts(nameInts);
  std::vector<int> valueInts;
  for (const int nameInt : nameInts)
  {
    std::map<int, uint64_t>& counts = results_.allCategories[nameInt];
    names.allValueIntsInCategory(nameInt, valueInts);
    for (const int valueInt : valueInts)
      counts[valueInt] = 0;
    counts[NO_VALUE] = 0;
  }
  buildMatchFilter_();
}

void CategoryFilterCounter::buildMatchFilter_()
{
  const kelData::CategoryNameManager& names = filter_->getDataStore()->categoryNameManager();
  matchFilter_ = std::make_unique<kelData::CategoryFilter>(nullptr, false);
  for (const auto& category : filter_->getCategoryFilter())
  {
    const int nameInt = category.first;
    const kelData::RegExpFilter* regExp = category.second.regExp.get();
    if (regExp == nullptr)
    {
      for (const auto& value : category.second.values)
        matchFilter_->setValue(nameInt, value.first, value.second);
      continue;
    }
    // Every value code an entity of the snapshot may hold in this category: those listed
    // with it and those the entities hold.
    std::vector<int> listed;
    names.allValueIntsInCategory(nameInt, listed);
    std::set<int> valueInts(listed.begin(), listed.end());
    for (const IdAndCategories& item : items_)
    {
      const auto value = item.categories.find(nameInt);
      if (value != item.categories.end())
        valueInts.insert(value->second);
    }
    for (const int valueInt : valueInts)
      matchFilter_->setValue(nameInt, valueInt, regExp->match(names.valueIntToString(valueInt)));
    matchFilter_->setValue(nameInt, NO_VALUE, regExp->match(std::string()));
    matchFilter_->setValue(nameInt, UNLISTED, false);
  }
}

const CategoryCountResults& CategoryFilterCounter::results() const
{
  return results_;
}

void CategoryFilterCounter::testAllCategories()
{
  prepare();
  for (auto& category : results_.allCategories)
  {
    // From zero each time, so that counting the same snapshot again gives the same counts, not their sum.
    for (auto& count : category.second)
      count.second = 0;
    testCategory_(category.first, category.second);
  }
  emit resultsReady(results_);
}

void CategoryFilterCounter::testCategory_(int nameInt, std::map<int, uint64_t>& counts) const
{
  // With only one value of this category checked, an entity passes when it passes every
  // other category and holds that value (or none, for the no-value entry); so one pass over
  // the entities that pass the others counts every value at once.
  kelData::CategoryFilter others(*matchFilter_);
  others.removeName(nameInt);
  for (const IdAndCategories& item : items_)
  {
    if (!others.matchData(item.categories))
      continue;
    const auto value = item.categories.find(nameInt);
    const auto count = counts.find(value == item.categories.end() ? NO_VALUE : value->second);
    if (count != counts.end())
      ++count->second;
  }
}

AsyncCategoryCounter::AsyncCategoryCounter(QObject* parent)
  : QObject(parent)
{
}

AsyncCategoryCounter::~AsyncCategoryCounter() = default;

const CategoryCountResults& AsyncCategoryCounter::lastResults() const
{
  return lastResults_;
}

void AsyncCategoryCounter::setFilter(const kelData::CategoryFilter& filter)
{
  nextFilter_ = std::make_unique<kelData::CategoryFilter>(filter);
  retestPending_ = true;
  asyncCountEntities();
}

void AsyncCategoryCounter::asyncCountEntities()
{
  if (counting_)
  {
    retestPending_ = true;
    return;
  }
  retestPending_ = false;
  counting_ = true;
  auto counter = std::make_shared<CategoryFilterCounter>();
  if (nextFilter_)
    counter->setFilter(*nextFilter_);
  // The snapshot is taken here, on the thread that may read the store, before the worker starts.
  counter->prepare();
  // The counter comes back with its results, so that it goes on this thread.
  worker_.run(
    [counter]() mutable {
      counter->testAllCategories();
      return std::move(counter);
    },
    [this](const std::shared_ptr<CategoryFilterCounter>& counted) { emitResults_(counted->results()); });
}

void AsyncCategoryCounter::emitResults_(const CategoryCountResults& results)
{
  lastResults_ = results;
  counting_ = false;
  emit resultsReady(lastResults_);
  if (retestPending_)
    asyncCountEntities();
}

}
