/*
 * Stores, looks up, trims and copies an entity's category samples, and compares them with wanted
 * values. GetCategoryDataAtGivenTime reduces the samples over time to one current value per
 * category, and several calls exist for both forms. No state is kept here: the maps belong to the
 * caller, and the registry serves to translate between names and ids. Samples are sorted by time,
 * which the look-up and both limits rely on; the limits look for the static sample at the front of
 * the map.
 */
#include "utils/category/CategoryData.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>
#include "utils/category/CategoryManager.h"

namespace
{

/// The latest sample at or before the time (the last one after all of them), or the end.
CategoryTimeMap::const_iterator sampleAt(const CategoryTimeMap& samples, double time)
{
  // upper_bound finds the first sample strictly later, so the one before it is in force. With
  // samples at -1, 5 and 10, time 7 gives 5, time 10 gives 10 and time -2 gives none. An empty map
  // takes the same way out, as begin equals end.
  auto later = samples.upper_bound(time);
  if (later == samples.begin())
    return samples.end();
  return std::prev(later);
}

}

bool GetCategoryValueAtGivenTime(const double& time, const CategoryDataMap* data, const int& categoryId, int* valueId,
  double* sampleTime)
{
  if (!valueId)
    return false;
  *valueId = -1;
  if (!data)
    return false;
  const auto entry = data->find(categoryId);
  if (entry == data->end() || entry->second.empty())
    return false;
  const auto sample = sampleAt(entry->second, time);
  if (sample == entry->second.end())
    return false;
  *valueId = sample->second;
  if (sampleTime)
    *sampleTime = sample->first;
  return true;
}

bool GetCategoryValueAtGivenTime(const CategoryCurrentMap* current, const int& categoryId, int* valueId,
  double* sampleTime)
{
  if (!valueId)
    return false;
  *valueId = -1;
  if (!current || categoryId == -1)
    return false;
  const auto entry = current->find(categoryId);
  if (entry == current->end())
    return false;
  *valueId = entry->second.first;
  if (sampleTime)
    *sampleTime = entry->second.second;
  return true;
}

bool GetCategoryDataAtGivenTime(const double& time, const CategoryDataMap* data, CategoryCurrentMap* current)
{
  if (!data || !current)
    return false;
  // Clearing first drops categories that have no value at this time, so nothing from an earlier
  // call remains. The result is true even when no category has a value.
  current->clear();
  for (const auto& entry : *data)
  {
    if (entry.first == -1 || entry.second.empty())
      continue;
    const auto sample = sampleAt(entry.second, time);
    if (sample != entry.second.end())
      (*current)[entry.first] = {sample->second, sample->first};
  }
  return true;
}

bool AddCategoryDataToGiven(const int& categoryId, const int& valueId, const double& time, CategoryDataMap* data,
  const bool& replace)
{
  if (categoryId == -1 || valueId == -1 || !data)
    return false;
  // operator[] creates the category when it is new, so the ids are tested first; a refused sample
  // leaves no empty category behind.
  CategoryTimeMap& samples = (*data)[categoryId];
  if (replace)
    samples[time] = valueId;
  else
    samples.emplace(time, valueId);
  return true;
}

void AddCategoryValuePair(std::map<int, std::set<int>>* valueIds, const int& categoryId, const int& valueId)
{
  if (valueIds && categoryId != -1)
    (*valueIds)[categoryId].insert(valueId);
}

void RemoveCategory(CategoryDataMap* data, const int& categoryId)
{
  if (data)
    data->erase(categoryId);
}

void RemoveCategory(CategoryCurrentMap* current, const int& categoryId)
{
  if (current)
    current->erase(categoryId);
}

void RemoveCategoryValue(CategoryDataMap* data, const int& categoryId, const int& valueId)
{
  if (!data)
    return;
  const auto entry = data->find(categoryId);
  if (entry == data->end())
    return;
  // The category entry stays even when its last sample goes, so look-ups have to cope with a
  // category that has no samples.
  for (auto sample = entry->second.begin(); sample != entry->second.end();)
    sample = sample->second == valueId ? entry->second.erase(sample) : std::next(sample);
}

void RemoveCategoryValue(CategoryDataMap* data, const std::string& categoryName, const std::string& value,
  const CategoryManager* manager)
{
  int categoryId = -1;
  int valueId = -1;
  if (!data || !manager || categoryName.empty() || value.empty() ||
      !manager->getCategoryNameAndValue(categoryName, value, &categoryId, &valueId))
    return;
  RemoveCategoryValue(data, categoryId, valueId);
}

void RemoveCategoryValue(CategoryCurrentMap* current, const int& categoryId, const int& valueId)
{
  if (!current)
    return;
  const auto entry = current->find(categoryId);
  if (entry != current->end() && entry->second.first == valueId)
    current->erase(entry);
}

int RemoveCategoryDataItem(const int& categoryId, const int& valueId, const double& time, CategoryDataMap* data)
{
  if (!data)
    return 1;
  const auto entry = data->find(categoryId);
  if (entry == data->end())
    return 1;
  // The time must compare equal, with no tolerance, so pass the stored time rather than one worked
  // out again.
  const auto sample = entry->second.find(time);
  if (sample == entry->second.end() || sample->second != valueId)
    return 1;
  entry->second.erase(sample);
  return 0;
}

void LimitCategoryDataByPoints(CategoryTimeMap* samples, const uint64_t& maxPoints)
{
  if (!samples || samples->size() <= maxPoints)
    return;
  // The test above keeps this unsigned subtraction from wrapping and proves that the map is not
  // empty, so its first sample can be read.
  const uint64_t excess = samples->size() - maxPoints;
  auto first = samples->begin();
  if (first->first == -1.0)
  {
    // With a limit of 3 and samples at -1, 1, 2 and 3 nothing goes; once 4 arrives the excess is
    // 2, and 1 and 2 go together, leaving -1, 3 and 4.
    if (excess == 1)
      return;
    ++first;
  }
  auto last = first;
  // The test against the end matters for a limit of 0 with a static sample: the excess counts that
  // sample too, but one fewer can be removed.
  for (uint64_t removed = 0; removed < excess && last != samples->end(); ++removed)
    ++last;
  samples->erase(first, last);
}

void LimitCategoryDataByTime(CategoryTimeMap* samples, const uint64_t& seconds, const double& currentTime)
{
  if (!samples || samples->empty())
    return;
  const double cutOff = seconds > 0 ? currentTime - static_cast<double>(seconds) : currentTime;
  const auto first = samples->begin();
  const bool hasStatic = first->first == -1.0;
  // The static value is copied before the erase, which normally takes that sample too and makes
  // first unusable. At time 100 with 30 seconds the cut-off is 70: samples at -1 and 50 go, 70 and
  // 90 stay, and -1 is put back.
  const int staticValue = first->second;
  samples->erase(samples->begin(), samples->lower_bound(cutOff));
  // emplace does nothing when the cut-off is at or below -1, as the static sample was then not
  // erased.
  if (hasStatic)
    samples->emplace(-1.0, staticValue);
}

namespace
{

void limitSamples(CategoryTimeMap& samples, UTILS::EDataLimitType type, uint64_t limit, double currentTime)
{
  if (type == UTILS::DATA_LIMIT_POINTS)
    LimitCategoryDataByPoints(&samples, limit);
  else if (type == UTILS::DATA_LIMIT_SECONDS)
    LimitCategoryDataByTime(&samples, limit, currentTime);
}

}

void LimitCategoryData(CategoryDataMap* data, const bool& limiting, const UTILS::EDataLimitType& type,
  const uint64_t& limit, const double& currentTime)
{
  if (!limiting || !data)
    return;
  for (auto& entry : *data)
    limitSamples(entry.second, type, limit, currentTime);
}

void LimitCategoryData(CategoryDataMap* data, const int& categoryId, const bool& limiting,
  const UTILS::EDataLimitType& type, const uint64_t& limit, const double& currentTime)
{
  if (!limiting || !data)
    return;
  const auto entry = data->find(categoryId);
  if (entry != data->end())
    limitSamples(entry->second, type, limit, currentTime);
}

void CopyCategoryDataFromToSameCategoryManager(const CategoryDataMap* source, CategoryDataMap* target)
{
  if (!source || !target)
    return;
  for (const auto& entry : *source)
  {
    if (entry.first == -1)
      continue;
    CategoryTimeMap& samples = (*target)[entry.first];
    for (const auto& sample : entry.second)
      if (sample.second != -1)
        samples[sample.first] = sample.second;
  }
}

void CopyCategoryDataFromTo(const CategoryDataMap* source, const CategoryManager* sourceManager,
  CategoryDataMap* target, CategoryManager* targetManager)
{
  if (!source || !target)
    return;
  // This test comes before the one for a missing source registry, so two null registries count as
  // the same one and the ids are copied.
  if (sourceManager == targetManager || !targetManager)
  {
    CopyCategoryDataFromToSameCategoryManager(source, target);
    return;
  }
  if (!sourceManager)
  {
    std::cerr << "ERRROR:  Unexpected NULL\n";
    return;
  }
  for (const auto& entry : *source)
  {
    if (entry.first == -1)
      continue;
    const std::string name = sourceManager->getCategoryNameString(entry.first);
    int categoryId = -1;
    if (name.empty() || !targetManager->addAndGetCategoryName(name, &categoryId))
      continue;
    CategoryTimeMap& samples = (*target)[categoryId];
    for (const auto& sample : entry.second)
    {
      if (sample.second == -1)
        continue;
      // Ids have no meaning outside their registry, so each value travels as its text and comes
      // back as the target's id. A sample whose value has no text or is refused is skipped, and
      // the rest go on.
      const std::string value = sourceManager->getCategoryValueString(entry.first, sample.second);
      int valueId = -1;
      if (!value.empty() && targetManager->addAndGetCategoryValue(categoryId, value, &valueId))
        samples[sample.first] = valueId;
    }
  }
}

void CopyCategoryDataFromToSameCategoryManager(const CategoryCurrentMap& source, CategoryCurrentMap* target,
  const bool& clear)
{
  if (!target)
    return;
  if (clear)
    target->clear();
  for (const auto& entry : source)
    (*target)[entry.first] = entry.second;
}

bool CategoryDataEqualTo(const CategoryDataMap* data, const double& time, const int& categoryId, const int& valueId)
{
  int found = -1;
  // A failed look-up leaves -1 in found, so the returned flag is tested first; asking for value -1
  // therefore does not match missing data.
  return GetCategoryValueAtGivenTime(time, data, categoryId, &found, nullptr) && found == valueId;
}

bool CategoryDataEqualTo(const CategoryDataMap* data, const double& time, const std::string& categoryName,
  const std::string& value, const CategoryManager* manager)
{
  int categoryId = -1;
  int valueId = -1;
  return manager && manager->getCategoryNameAndValue(categoryName, value, &categoryId, &valueId) &&
    CategoryDataEqualTo(data, time, categoryId, valueId);
}

bool CategoryDataEqualTo(const CategoryCurrentMap* current, const int& categoryId, const int& valueId)
{
  if (!current)
    return false;
  const auto entry = current->find(categoryId);
  return entry != current->end() && entry->second.first == valueId;
}

bool CategoryDataEqualTo(const CategoryCurrentMap* current, const std::string& categoryName,
  const std::string& value, const CategoryManager* manager)
{
  int categoryId = -1;
  int valueId = -1;
  return manager && manager->getCategoryNameAndValue(categoryName, value, &categoryId, &valueId) &&
    CategoryDataEqualTo(current, categoryId, valueId);
}

bool CategoryDataEqual(const CategoryCurrentMap& first, const CategoryCurrentMap& second)
{
  // Both maps are sorted by category id, so equal content lines up pair by pair, and the
  // four-iterator form of std::equal gives false for different sizes.
  return std::equal(first.begin(), first.end(), second.begin(), second.end(),
    [](const auto& a, const auto& b) { return a.first == b.first && a.second.first == b.second.first; });
}
