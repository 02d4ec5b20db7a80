#include "plugins/filereader/scenario/ObjectUD.h"

#include "DataTableList.h"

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
  scenario_ = other.scenario_;
  // The data-table list belongs to the entity the manager made it for: a copy has none of its own.
  return *this;
}

void ObjectUD::Update(const double& time)
{
  if (dataTableList_)
    dataTableList_->update(time);
}
