/*
 * Keeps a table's fields behind one mutex. Getters copy out and setters copy in under the lock, so
 * no reference to a guarded container leaves the class. The mutex is not recursive: a method that
 * holds it must not call another locking method of the same table.
 */
#include "plugins/filereader/asi/Table.h"

namespace AsiInterface
{

using Lock = std::lock_guard<std::mutex>;

Table::Table(const std::string& name, Entity* hostEntity) : name_(name), hostEntity_(hostEntity) {}

std::string Table::name() const
{
  // The copy to return is made before the lock is released, so a concurrent setName cannot change
  // it halfway.
  Lock lock(mutex_);
  return name_;
}

void Table::setName(const std::string& value)
{
  Lock lock(mutex_);
  name_ = value;
}

// The lock guards the pointer, not the Entity behind it.
Entity* Table::hostEntity() const
{
  Lock lock(mutex_);
  return hostEntity_;
}

void Table::setHostEntity(Entity* value)
{
  Lock lock(mutex_);
  hostEntity_ = value;
}

uint64_t Table::uniqueId() const
{
  Lock lock(mutex_);
  return uniqueId_;
}

void Table::setUniqueId(uint64_t value)
{
  Lock lock(mutex_);
  uniqueId_ = value;
}

void Table::names(std::vector<std::string>& values) const
{
  Lock lock(mutex_);
  values = names_;
}

void Table::setNames(const std::vector<std::string>& values)
{
  Lock lock(mutex_);
  names_ = values;
}

void Table::types(std::vector<UTILS::VariableType_t>& values) const
{
  Lock lock(mutex_);
  values = types_;
}

void Table::setTypes(const std::vector<UTILS::VariableType_t>& values)
{
  Lock lock(mutex_);
  types_ = values;
}

void Table::units(std::vector<UTILS::UnitType_t>& values) const
{
  Lock lock(mutex_);
  values = units_;
}

void Table::setUnits(const std::vector<UTILS::UnitType_t>& values)
{
  Lock lock(mutex_);
  units_ = values;
}

// Counts names_ alone; types_ and units_ have setters of their own and may differ in length, as
// while units_ is still empty.
size_t Table::columnCount() const
{
  Lock lock(mutex_);
  return names_.size();
}

}
