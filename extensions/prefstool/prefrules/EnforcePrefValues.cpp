/*
 * Remembers, for each entity, which preference fields are enforced. A field is known by its path
 * of tags, which is hashed to one number and kept in a set; the per-entity class creates a set at
 * the first mark and delegates to it. Mementos carry a copy of a set, so an entity's marks can be
 * put back later, and a null memento stands for an entity without marks.
 */
#include "extensions/prefstool/prefrules/EnforcePrefValues.h"

namespace Orvane::PrefRules
{

namespace
{

/// Tags from this value on cannot be hashed.
constexpr int64_t TAG_LIMIT = 100;
/// Number of tags from which a stack cannot be hashed.
constexpr size_t DEPTH_LIMIT = 14;

/// The marks of a memento that brings any, or null.
const Memento* usable(const EnforcementMemento* memento)
{
  // Null, a memento of another type and one with no marks all come out as null, so the caller has
  // a single case to handle.
  const auto* marks = dynamic_cast<const Memento*>(memento);
  return marks && !marks->hashes().empty() ? marks : nullptr;
}

}

EnforcementMemento::~EnforcementMemento() = default;

Memento::Memento(const std::set<uint64_t>& hashes) : hashes_(hashes) {}

EnforcePrefValues::EnforcePrefValues() = default;

EnforcePrefValues::~EnforcePrefValues() = default;

// Returns true when the stack cannot be hashed. Tags act as base-100 digits, the first one lowest:
// {3, 12, 5} gives 3 + 1200 + 50000 = 51203.
bool EnforcePrefValues::tagStackToHash(const std::deque<int>& tagStack, uint64_t& hash) const
{
  hash = 0;
  uint64_t multiplier = 1;
  size_t depth = 0;
  for (const int tag : tagStack)
  {
    const int64_t wide = tag;
    hash += static_cast<uint64_t>(wide) * multiplier;
    if (wide >= TAG_LIMIT || ++depth == DEPTH_LIMIT)
      return true;
    multiplier *= 100;
  }
  return false;
}

void EnforcePrefValues::addEnforce(const std::deque<int>& tagStack)
{
  uint64_t hash = 0;
  // A stack that cannot be hashed is ignored without notice, and isEnforced answers false for it.
  if (!tagStackToHash(tagStack, hash))
    hashes_.insert(hash);
}

void EnforcePrefValues::removeEnforce(const std::deque<int>& tagStack)
{
  uint64_t hash = 0;
  if (!tagStackToHash(tagStack, hash))
    hashes_.erase(hash);
}

bool EnforcePrefValues::isEnforced(const std::deque<int>& tagStack) const
{
  uint64_t hash = 0;
  return !tagStackToHash(tagStack, hash) && hashes_.count(hash) != 0;
}

bool EnforcePrefValues::empty() const
{
  return hashes_.empty();
}

std::unique_ptr<Memento> EnforcePrefValues::createMemento() const
{
  return std::make_unique<Memento>(hashes_);
}

void EnforcePrefValues::restoreMemento(const EnforcementMemento* memento)
{
  if (const auto* marks = dynamic_cast<const Memento*>(memento))
    hashes_ = marks->hashes();
}

EnforceEntityPrefValues::EnforceEntityPrefValues() = default;

EnforceEntityPrefValues::~EnforceEntityPrefValues() = default;

void EnforceEntityPrefValues::setEnabled(bool enabled)
{
  enabled_ = enabled;
}

bool EnforceEntityPrefValues::isEnabled() const
{
  return enabled_;
}

void EnforceEntityPrefValues::addEnforcement(kelData::ObjectId id, const std::deque<int>& tagStack)
{
  std::unique_ptr<EnforcePrefValues>& entry = entities_[id];
  if (!entry)
    entry = std::make_unique<EnforcePrefValues>();
  entry->addEnforce(tagStack);
}

void EnforceEntityPrefValues::removeEnforcement(kelData::ObjectId id, const std::deque<int>& tagStack)
{
  const auto entry = entities_.find(id);
  if (entry == entities_.end())
    return;
  entry->second->removeEnforce(tagStack);
  // Dropping the emptied set makes createMemento return null for this entity again.
  if (entry->second->empty())
    entities_.erase(entry);
}

bool EnforceEntityPrefValues::isEnforced(kelData::ObjectId id, const std::deque<int>& tagStack)
{
  const auto entry = entities_.find(id);
  if (entry == entities_.end())
    return false;
  if (enabled_)
    return entry->second->isEnforced(tagStack);
  // While enforcement is off, asking about a field also removes its mark. The field therefore
  // stays free after enforcement is switched on again, until it is marked anew.
  entry->second->removeEnforce(tagStack);
  return false;
}

void EnforceEntityPrefValues::removeId(kelData::ObjectId id)
{
  entities_.erase(id);
}

void EnforceEntityPrefValues::clear()
{
  entities_.clear();
}

std::unique_ptr<EnforcementMemento> EnforceEntityPrefValues::createMemento(kelData::ObjectId id) const
{
  const auto entry = entities_.find(id);
  if (entry == entities_.end())
    return nullptr;
  return entry->second->createMemento();
}

void EnforceEntityPrefValues::restoreMemento(kelData::ObjectId id, const EnforcementMemento* memento)
{
  const Memento* marks = usable(memento);
  const auto entry = entities_.find(id);
  // Nothing to restore means the entity had no marks, so those added since are dropped.
  if (!marks)
  {
    if (entry != entities_.end())
      entities_.erase(entry);
    return;
  }
  std::unique_ptr<EnforcePrefValues>& values = entities_[id];
  if (!values)
    values = std::make_unique<EnforcePrefValues>();
  // Replaces the whole set; marks added since the memento was taken do not survive.
  values->restoreMemento(marks);
}

}
