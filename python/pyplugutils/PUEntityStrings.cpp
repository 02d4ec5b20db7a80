/*
 * Sends category and generic data to entities and keeps a record per entity id against which new
 * points can be compared. An update finds or creates the entity's record and hands the point to
 * the helper for its type, whose createData_ writes through the manager to the DOVeri calls. The
 * manager owns the records in entities_ and keeps lastFound_ as a shortcut to the one used last,
 * which must be cleared when that record goes.
 */
#include "python/pyplugutils/PUEntityStrings.h"

#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriEntities.h"

namespace PUEntityStrings
{

class EntityStringsManager::CatDataForObject : public DataForObject<DOVeri::PICategoryDataPoint>
{
public:
  using DataForObject::DataForObject;

protected:
  std::string key_(const DOVeri::PICategoryDataPoint& point) const override { return point.category; }
  bool isDifferent_(const DOVeri::PICategoryDataPoint& remembered,
                    const DOVeri::PICategoryDataPoint& incoming) const override
  {
    // The value alone counts, not the time: Red at time 5 and Red at time 9 are not different.
    return remembered.value != incoming.value;
  }
  int createData_(const DOVeri::PICategoryDataPoint& point) const override
  {
    // Both texts are required; otherwise the answer is 1, and the manager's writer is not called.
    if (point.category.empty() || point.value.empty())
      return 1;
    return manager_->writeCD_(id_, &point);
  }
};

class EntityStringsManager::GenDataForObject : public DataForObject<DOVeri::PIGenericDataPoint>
{
public:
  using DataForObject::DataForObject;

protected:
  std::string key_(const DOVeri::PIGenericDataPoint& point) const override { return point.tag; }
  bool isDifferent_(const DOVeri::PIGenericDataPoint& remembered,
                    const DOVeri::PIGenericDataPoint& incoming) const override
  {
    return remembered.data != incoming.data;
  }
  int createData_(const DOVeri::PIGenericDataPoint& point) const override
  {
    // Just the tag is required: unlike an empty category value, empty data is still written.
    if (point.tag.empty())
      return 1;
    return manager_->writeGD_(id_, &point);
  }
};

struct EntityStringsManager::EntityData
{
  EntityData(DOVeri::UniqueID_t entityId, bool filter, EntityStringsManager* manager)
    : id(entityId), genData(entityId, filter, manager), catData(entityId, filter, manager)
  {
  }

  DOVeri::UniqueID_t id;
  GenDataForObject genData;
  CatDataForObject catData;
};

// Defined here because destroying the owned records needs the complete EntityData, which is
// defined above.
EntityStringsManager::EntityStringsManager() = default;

EntityStringsManager::~EntityStringsManager()
{
  clearAll();
}

// getEntity_ makes the record before the point is judged, so an id gets one even if its first
// point is refused.
int EntityStringsManager::updateData(DOVeri::UniqueID_t id, const DOVeri::PIGenericDataPoint& genData)
{
  return getEntity_(id).genData.updateData(genData);
}

int EntityStringsManager::updateData(DOVeri::UniqueID_t id, const DOVeri::PICategoryDataPoint& catData)
{
  return getEntity_(id).catData.updateData(catData);
}

bool EntityStringsManager::sendCD(DOVeri::UniqueID_t id, double time, const std::string& category,
                                  const std::string& value)
{
  return updateData(id, DOVeri::PICategoryDataPoint(time, category, value)) == 0;
}

bool EntityStringsManager::sendGD(DOVeri::UniqueID_t id, double time, double duration, const std::string& tag,
                                  const std::string& data)
{
  return updateData(id, DOVeri::PIGenericDataPoint(time, duration, tag, data)) == 0;
}

void EntityStringsManager::hasCD(const std::string& category, const std::string& value,
                                 std::vector<DOVeri::UniqueID_t>& ids) const
{
  if (category.empty() || value.empty())
    return;
  // The time is a filler, since key_ and isDifferent_ read only the category and the value. Ids
  // are appended, so the caller's earlier entries stay.
  const DOVeri::PICategoryDataPoint probe(-1.0, category, value);
  for (const auto& entity : entities_)
    if (entity.second->catData.remembersOtherThan(probe))
      ids.push_back(entity.first);
}

void EntityStringsManager::hasGD(const std::string& tag, const std::string& data,
                                 std::vector<DOVeri::UniqueID_t>& ids) const
{
  if (tag.empty())
    return;
  const DOVeri::PIGenericDataPoint probe(-1.0, -1.0, tag, data);
  for (const auto& entity : entities_)
    if (entity.second->genData.remembersOtherThan(probe))
      ids.push_back(entity.first);
}

size_t EntityStringsManager::removeEntity(DOVeri::UniqueID_t id)
{
  const auto entity = entities_.find(id);
  if (entity == entities_.end())
    return 0;
  // Without this, the next getEntity_ would read the id of a destroyed record through lastFound_.
  if (lastFound_ == entity->second.get())
    lastFound_ = nullptr;
  entities_.erase(entity);
  return 1;
}

void EntityStringsManager::clearAll()
{
  entities_.clear();
  lastFound_ = nullptr;
}

void EntityStringsManager::setFilter(bool filter)
{
  // New records take their setting from filter_ in getEntity_; existing ones were given theirs
  // when made and have to be told.
  filter_ = filter;
  for (const auto& entity : entities_)
  {
    entity.second->genData.setFilter(filter);
    entity.second->catData.setFilter(filter);
  }
}

int EntityStringsManager::writeCD_(DOVeri::UniqueID_t id, const DOVeri::PICategoryDataPoint* point)
{
  return DOVeri::addCategoryData(id, point);
}

int EntityStringsManager::writeGD_(DOVeri::UniqueID_t id, const DOVeri::PIGenericDataPoint* point)
{
  return DOVeri::createGenericData(id, point);
}

EntityStringsManager::EntityData& EntityStringsManager::getEntity_(DOVeri::UniqueID_t id)
{
  // Repeated updates of one entity skip the map: the first call for id 5 looks it up and sets
  // lastFound_, and a second call for 5 returns here.
  if (lastFound_ && lastFound_->id == id)
    return *lastFound_;
  auto entity = entities_.find(id);
  if (entity == entities_.end())
    entity = entities_.emplace(id, std::make_unique<EntityData>(id, filter_, this)).first;
  // The record sits on the heap behind a unique_ptr, so its address survives later insertions into
  // entities_.
  lastFound_ = entity->second.get();
  return *lastFound_;
}

}
