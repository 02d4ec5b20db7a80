#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriTypes.h"

namespace PUEntityStrings
{

class EntityStringsManager;

/**
 * One entity's memory of the points passed on for one kind of per-entity string: the last point
 * under each key (a category or a generic-data tag). A new point goes on only when its value
 * differs from the remembered one, unless filtering is off. Times take no part in the comparison.
 */
template <typename T>
class DataForObject
{
public:
  DataForObject(DOVeri::UniqueID_t id, bool filter, EntityStringsManager* manager)
    : id_(id), filter_(filter), manager_(manager)
  {
  }
  virtual ~DataForObject() = default;

  DataForObject(const DataForObject&) = delete;
  DataForObject& operator=(const DataForObject&) = delete;

  /// Remembers the point and sends it; 1 when it was filtered out, else the send's result.
  int updateData(const T& point)
  {
    const std::string key = key_(point);
    if (!key.empty())
    {
      const auto remembered = points_.find(key);
      if (remembered == points_.end())
        points_.emplace(key, point);
      else if (isDifferent_(remembered->second, point))
        remembered->second = point;
      else if (filter_)
        return 1;
    }
    else if (filter_)
    {
      return 1;
    }
    return createData_(point);
  }

  /// Whether a point is remembered under the probe's key whose value differs from the probe's.
  bool remembersOtherThan(const T& probe) const
  {
    const auto remembered = points_.find(key_(probe));
    return remembered != points_.end() && isDifferent_(remembered->second, probe);
  }

  void setFilter(bool filter) { filter_ = filter; }

protected:
  /// The point's key string.
  virtual std::string key_(const T& point) const = 0;
  /// Whether the incoming point counts as a change of the remembered one.
  virtual bool isDifferent_(const T& remembered, const T& incoming) const = 0;
  /// Sends the point; 0 when the host took it.
  virtual int createData_(const T& point) const = 0;

  DOVeri::UniqueID_t id_;
  bool filter_;
  EntityStringsManager* manager_;

private:
  std::map<std::string, T> points_;
};

/**
 * A send filter for the category data and generic data of many entities: a point reaches the host
 * only when its value differs from the last one passed on for the same entity and key. The memory
 * is updated before the send, whatever the host answers.
 */
class EntityStringsManager
{
public:
  EntityStringsManager();
  virtual ~EntityStringsManager();

  EntityStringsManager(const EntityStringsManager&) = delete;
  EntityStringsManager& operator=(const EntityStringsManager&) = delete;

  /// 1 when nothing was sent, else the write's result (0: the host took the point).
  int updateData(DOVeri::UniqueID_t id, const DOVeri::PIGenericDataPoint& genData);
  int updateData(DOVeri::UniqueID_t id, const DOVeri::PICategoryDataPoint& catData);

  /// Sends the category value at the time; true when the host took it.
  bool sendCD(DOVeri::UniqueID_t id, double time, const std::string& category, const std::string& value);
  /// Sends the generic data at the time, the duration as its expire time; true when the host took it.
  bool sendGD(DOVeri::UniqueID_t id, double time, double duration, const std::string& tag, const std::string& data);

  /// Appends, by ascending id, the entities whose remembered value of the category differs from the value.
  void hasCD(const std::string& category, const std::string& value, std::vector<DOVeri::UniqueID_t>& ids) const;
  /// Appends, by ascending id, the entities whose remembered data under the tag differs from the data.
  void hasGD(const std::string& tag, const std::string& data, std::vector<DOVeri::UniqueID_t>& ids) const;

  /// Forgets the entity; the number of records removed (0 or 1). Nothing is sent.
  size_t removeEntity(DOVeri::UniqueID_t id);
  /// Forgets every entity; the filter flag stays.
  void clearAll();

  /// Switches filtering for the entities remembered now and later.
  void setFilter(bool filter);
  bool filter() const { return filter_; }

protected:
  /// Sends a category point; by default through the data client call.
  virtual int writeCD_(DOVeri::UniqueID_t id, const DOVeri::PICategoryDataPoint* point);
  /// Sends a generic-data point; by default through the data client call.
  virtual int writeGD_(DOVeri::UniqueID_t id, const DOVeri::PIGenericDataPoint* point);

private:
  class CatDataForObject;
  class GenDataForObject;
  struct EntityData;

  EntityData& getEntity_(DOVeri::UniqueID_t id);

  std::map<DOVeri::UniqueID_t, std::unique_ptr<EntityData>> entities_;
  EntityData* lastFound_ = nullptr;
  bool filter_ = true;
};

}
