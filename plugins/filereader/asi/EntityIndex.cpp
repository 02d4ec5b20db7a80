/*
 * Keeps entities in a hash table with linear probing that lookups walk without a lock while one
 * writer adds to it. The writer fills a slot, or a whole larger table, and publishes its pointer
 * last with a release store; the acquire loads in find pair with those stores.
 */
#include "plugins/filereader/asi/EntityIndex.h"

namespace AsiInterface
{

namespace
{
// A power of two, and doubling keeps it one: home_ and the probes wrap by masking with the size
// minus one.
constexpr size_t FIRST_TABLE_SLOTS = 64;
}

Entity* EntityIndex::find(uint64_t id) const
{
  const Table* table = current_.load(std::memory_order_acquire);
  if (table == nullptr)
    return nullptr;
  // A table is never more than half full, so every probe ends at a free slot.
  for (size_t slot = home_(id, *table);; slot = (slot + 1) & table->mask)
  {
    Entity* const entity = table->slots[slot].entity.load(std::memory_order_acquire);
    if (entity == nullptr)
      return nullptr;
    if (table->slots[slot].id.load(std::memory_order_relaxed) == id)
      return entity;
  }
}

void EntityIndex::add(uint64_t id, Entity* entity)
{
  Table* table = current_.load(std::memory_order_relaxed);
  // Grows before the entry that would pass half. With 64 slots the 32nd entity still fits (64 > 64
  // is false); the 33rd gives 66 > 64 and a table of 128.
  if (table == nullptr || 2 * (count_ + 1) > table->mask + 1)
  {
    auto larger = std::make_unique<Table>(table == nullptr ? FIRST_TABLE_SLOTS : 2 * (table->mask + 1));
    if (table != nullptr)
      for (size_t slot = 0; slot <= table->mask; ++slot)
        if (Entity* const held = table->slots[slot].entity.load(std::memory_order_relaxed))
          put_(*larger, table->slots[slot].id.load(std::memory_order_relaxed), held);
    table = larger.get();
    tables_.push_back(std::move(larger));
    put_(*table, id, entity);
    // Stored only after the old entries and the new one are in, so a lookup never meets a
    // half-copied table.
    current_.store(table, std::memory_order_release);
  }
  else
    put_(*table, id, entity);
  ++count_;
}

void EntityIndex::clear()
{
  current_.store(nullptr, std::memory_order_release);
  tables_.clear();
  count_ = 0;
}

void EntityIndex::put_(Table& table, uint64_t id, Entity* entity)
{
  size_t slot = home_(id, table);
  while (table.slots[slot].entity.load(std::memory_order_relaxed) != nullptr)
    slot = (slot + 1) & table.mask;
  table.slots[slot].id.store(id, std::memory_order_relaxed);
  table.slots[slot].entity.store(entity, std::memory_order_release);
}

}
