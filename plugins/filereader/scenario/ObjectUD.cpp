/*
 * Brings a scenario entity's generic data, data tables and category data to a time, writes them
 * out, and copies them between entities. Update skips whatever the entity lacks. The generic data
 * sits behind one member whether the entity still holds it, as after a copy, or only refers to a
 * record the scenario keeps, so the other methods need not tell the cases apart.
 */
#include "plugins/filereader/scenario/ObjectUD.h"

#include "utils/datatables/DataTableList.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/ScenarioSaveHelpers.h"

ObjectUD::ObjectUD(ScenarioUD* scenario, ObjectTypeUD type) : objectType_(type), scenario_(scenario) {}

// Defined here because GenericDataUD is a complete type in this file, while the header only
// forward-declares it.
ObjectUD::~ObjectUD() = default;

void ObjectUD::setGenericData(GenericDataUD* data)
{
  genericData_.refer(data);
}

std::unique_ptr<GenericDataUD> ObjectUD::takeGenericData()
{
  return genericData_.take();
}

void ObjectUD::Save(std::ostream& stream, const DataFormatUD* format, bool isStatic) const
{
  if (!format)
    return;
  if (!isStatic)
  {
    if (GenericDataUD* data = genericData_.get())
      data->save(stream, format);
    if (dataTableList_)
    {
      const SaveAsiDataTableFunctor saveTable(&stream, format);
      // The first table that saveTable refuses ends the loop, so the tables after it are not
      // written; null entries are passed over.
      for (const auto& entry : dataTableList_->tables())
        if (entry.second && !saveTable(dataTableList_, entry.second))
          break;
    }
  }
  saveASICategoryData(stream, UniqueID(), categoryData_.get(), scenario_ ? &scenario_->categoryManager : nullptr,
    format->timeFormat, format->referenceYear, format->separator, isStatic);
}

bool ObjectUD::EnterGenericData(const std::string& key, const std::string& value, double time, double duration)
{
  GenericDataUD* data = genericData_.get();
  // addState reports success as 0, so a missing record and a refused state both come out as false.
  return data && data->addState(key, value, time, duration) == 0;
}

ObjectUD::ObjectUD(const ObjectUD& other) : objectType_(other.objectType_), scenario_(nullptr)
{
  *this = other;
}

ObjectUD& ObjectUD::operator=(const ObjectUD& other)
{
  if (this == &other)
    return *this;
  objectType_ = other.objectType_;
  // The copy holds its own generic data until a scenario registers it.
  genericData_ = HeldRecordUD<GenericDataUD>::copyOf(other.genericData_.get());
  categoryData_ = other.categoryData_ ? std::make_unique<CategoryDataMap>(*other.categoryData_) : nullptr;
  currentCategoryValues_ = other.currentCategoryValues_;
  scenario_ = other.scenario_;
  // The data-table list belongs to the entity the manager made it for: a copy has none of its own.
  return *this;
}

void ObjectUD::Update(const double& time)
{
  if (GenericDataUD* data = genericData_.get())
    data->updateToTime(time, false);
  if (dataTableList_)
    dataTableList_->update(time);
  if (categoryData_)
    GetCategoryDataAtGivenTime(time, categoryData_.get(), &currentCategoryValues_);
}
