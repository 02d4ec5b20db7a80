#include "plugins/filereader/scenario/ObjectUD.h"

#include "DataTableList.h"
#include "plugins/filereader/scenario/GenericDataUD.h"

ObjectUD::ObjectUD(ScenarioUD* scenario, ObjectTypeUD type) : objectType_(type), scenario_(scenario) {}

ObjectUD::ObjectUD(const ObjectUD& other) : objectType_(other.objectType_), scenario_(nullptr)
{
  *this = other;
}

ObjectUD& ObjectUD::operator=(const ObjectUD& other)
{
  if (this == &other)
    return *this;
  objectType_ = other.objectType_;
  categoryData_ = other.categoryData_ ? std::make_unique<CategoryDataMap>(*other.categoryData_) : nullptr;
  currentCategoryValues_ = other.currentCategoryValues_;
  scenario_ = other.scenario_;
  // The data-table list belongs to the entity the manager made it for: a copy has none of its own.
  return *this;
}

void ObjectUD::Update(const double& time)
{
  if (genericData_)
    genericData_->updateToTime(time, false);
  if (dataTableList_)
    dataTableList_->update(time);
  if (categoryData_)
    GetCategoryDataAtGivenTime(time, categoryData_.get(), &currentCategoryValues_);
}
