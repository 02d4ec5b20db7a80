/*
 * Implements the state shared by the entity kinds, with atomics for ids and flags and a lock for
 * the name and tables.
 */
#include "plugins/filereader/asi/EntityAdapter.h"

namespace AsiInterface
{

using Lock = std::lock_guard<std::mutex>;

void EntityAdapter::setUniqueId(uint64_t id)
{
  // The id must be stored before the flag, or another thread could see doesExist() true and still
  // read 0.
  uniqueId_ = id;
  exists_ = true;
}

std::string EntityAdapter::name() const
{
  Lock lock(mutex_);
  // The copy is made while the lock is held.
  return name_;
}

void EntityAdapter::setName(const std::string& name)
{
  Lock lock(mutex_);
  name_ = name;
}

uint64_t EntityAdapter::originalId() const { return originalId_; }

void EntityAdapter::setOriginalId(uint64_t id) { originalId_ = id; }

uint64_t EntityAdapter::asiId() const { return asiId_; }

void EntityAdapter::setAsiId(uint64_t id) { asiId_ = id; }

bool EntityAdapter::addTable(const std::string& name)
{
  Lock lock(mutex_);
  // insert() reports false for a name already present, so the negation returns true for a
  // duplicate.
  return !tables_.insert(name).second;
}

bool EntityAdapter::ignore() const { return ignore_; }

void EntityAdapter::setIgnore(bool value) { ignore_ = value; }

bool EntityAdapter::isMerging() const { return merging_; }

void EntityAdapter::setMerging(bool value) { merging_ = value; }

}
