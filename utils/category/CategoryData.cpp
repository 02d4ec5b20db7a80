#include "utils/category/CategoryData.h"

#include <iostream>
#include <iterator>
#include <string>
#include "utils/category/CategoryManager.h"

namespace
{

/// The latest sample at or before the time (the last one after all of them), or the end.
CategoryTimeMap::const_iterator sampleAt(const CategoryTimeMap& samples, double time)
{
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

bool GetCategoryDataAtGivenTime(const double& time, const CategoryDataMap* data, CategoryCurrentMap* current)
{
  if (!data || !current)
    return false;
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
  CategoryTimeMap& samples = (*data)[categoryId];
  if (replace)
    samples[time] = valueId;
  else
    samples.emplace(time, valueId);
  return true;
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
  for (auto sample = entry->second.begin(); sample != entry->second.end();)
    sample = sample->second == valueId ? entry->second.erase(sample) : std::next(sample);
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
  const auto sample = entry->second.find(time);
  if (sample == entry->second.end() || sample->second != valueId)
    return 1;
  entry->second.erase(sample);
  return 0;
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
      const std::string value = sourceManager->getCategoryValueString(entry.first, sample.second);
      int valueId = -1;
      if (!value.empty() && targetManager->addAndGetCategoryValue(categoryId, value, &valueId))
        samples[sample.first] = valueId;
    }
  }
}
