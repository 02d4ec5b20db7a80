/*
 * Keeps an entity's category samples and its current category values in step with the ids of the
 * scenario's registry. The sample map is created by the first call that adds or copies data.
 * Removals and renumberings touch both the samples and the current values, since an id left behind
 * in either would name the wrong category or value.
 */
#include "plugins/filereader/scenario/ObjectUD.h"

bool ObjectUD::_AddCategoryData(const double& time, const int& nameId, const int& valueId, const bool& replace)
{
  if (!categoryData_)
    categoryData_ = std::make_unique<CategoryDataMap>();
  return AddCategoryDataToGiven(nameId, valueId, time, categoryData_.get(), replace);
}

void ObjectUD::_CopyCategoryData(const CategoryDataMap* source, const CategoryManager* sourceManager,
  CategoryManager* targetManager)
{
  if (!source)
    return;
  if (!categoryData_)
    categoryData_ = std::make_unique<CategoryDataMap>();
  CopyCategoryDataFromTo(source, sourceManager, categoryData_.get(), targetManager);
}

int ObjectUD::RemoveCategoryData(double time, const int& nameId, const int& valueId)
{
  return RemoveCategoryDataItem(nameId, valueId, time, categoryData_.get());
}

void ObjectUD::RemoveCategoryFromData(const int& nameId)
{
  RemoveCategory(categoryData_.get(), nameId);
  RemoveCategory(&currentCategoryValues_, nameId);
}

void ObjectUD::RemoveCategoryValueFromData(const int& nameId, const int& valueId)
{
  RemoveCategoryValue(categoryData_.get(), nameId, valueId);
  RemoveCategoryValue(&currentCategoryValues_, nameId, valueId);
}

void ObjectUD::_RenumberCategoriesAbove(const int& nameId)
{
  if (categoryData_)
  {
    // Map keys cannot be changed in place, so the map is rebuilt. With nameId 3, category 4
    // becomes 3, 5 becomes 4, and 2 stays. Category 3 must be gone beforehand, or it would share a
    // key with the former 4.
    CategoryDataMap renumbered;
    for (auto& entry : *categoryData_)
      renumbered[entry.first > nameId ? entry.first - 1 : entry.first] = std::move(entry.second);
    *categoryData_ = std::move(renumbered);
  }
  CategoryCurrentMap current;
  for (const auto& entry : currentCategoryValues_)
    current[entry.first > nameId ? entry.first - 1 : entry.first] = entry.second;
  currentCategoryValues_ = std::move(current);
}

void ObjectUD::_RenumberCategoryValuesAbove(const int& nameId, const int& valueId)
{
  // The fixed ids of "No Value" and "Unlisted Value" are never renumbered, nor anything for them.
  if (valueId < 0)
    return;
  if (categoryData_)
  {
    // Only this category's samples are touched: with valueId 2, a sample holding 3 now holds 2,
    // while one holding 1 is unchanged.
    const auto samples = categoryData_->find(nameId);
    if (samples != categoryData_->end())
      for (auto& sample : samples->second)
        if (sample.second > valueId)
          --sample.second;
  }
  const auto current = currentCategoryValues_.find(nameId);
  if (current != currentCategoryValues_.end() && current->second.first > valueId)
    --current->second.first;
}
