#include "plugins/filereader/asi/EntityAdapter.h"

namespace AsiInterface
{

using Lock = std::lock_guard<std::mutex>;

uint64_t EntityAdapter::uniqueId() const
{
  Lock lock(mutex_);
  return uniqueId_;
}

void EntityAdapter::setUniqueId(uint64_t id)
{
  Lock lock(mutex_);
  uniqueId_ = id;
  exists_ = true;
}

std::string EntityAdapter::name() const
{
  Lock lock(mutex_);
  return name_;
}

void EntityAdapter::setName(const std::string& name)
{
  Lock lock(mutex_);
  name_ = name;
}

uint64_t EntityAdapter::originalId() const
{
  Lock lock(mutex_);
  return originalId_;
}

void EntityAdapter::setOriginalId(uint64_t id)
{
  Lock lock(mutex_);
  originalId_ = id;
}

uint64_t EntityAdapter::asiId() const
{
  Lock lock(mutex_);
  return asiId_;
}

void EntityAdapter::setAsiId(uint64_t id)
{
  Lock lock(mutex_);
  asiId_ = id;
}

bool EntityAdapter::addTable(const std::string& name)
{
  Lock lock(mutex_);
  return !tables_.insert(name).second;
}

bool EntityAdapter::doesExist() const
{
  Lock lock(mutex_);
  return exists_;
}

bool EntityAdapter::ignore() const
{
  Lock lock(mutex_);
  return ignore_;
}

void EntityAdapter::setIgnore(bool value)
{
  Lock lock(mutex_);
  ignore_ = value;
}

bool EntityAdapter::isMerging() const
{
  Lock lock(mutex_);
  return merging_;
}

void EntityAdapter::setMerging(bool value)
{
  Lock lock(mutex_);
  merging_ = value;
}

}
