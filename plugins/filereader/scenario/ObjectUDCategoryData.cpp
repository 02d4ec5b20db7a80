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
