#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace AsiInterface
{

class Entity;

/**
 * Entities by file id, for lookups that take no lock: an open-addressing
 * table whose slots only ever fill, replaced by one twice the size when it
 * is half full. Lookups may run on any thread while one thread at a time
 * adds (its owner's lock serialises adding and clearing); a lookup that
 * runs while an entity is added may or may not see it. The tables replaced
 * stay until clear, because a lookup may still be reading one; together they
 * hold fewer slots than the current one. The index does not own the
 * entities.
 */
class EntityIndex
{
public:
  EntityIndex() = default;
  EntityIndex(const EntityIndex&) = delete;
  EntityIndex& operator=(const EntityIndex&) = delete;

  /// The entity of the id; null when none was added.
  Entity* find(uint64_t id) const;
  /// Adds the entity (not null) under an id not added before; under the owner's lock.
  void add(uint64_t id, Entity* entity);
  /// Forgets every entity; under the owner's lock, while no lookup runs.
  void clear();

private:
  struct Slot
  {
    std::atomic<uint64_t> id{0};
    /// Null while the slot is free; written after the id.
    std::atomic<Entity*> entity{nullptr};
  };
  struct Table
  {
    explicit Table(size_t size) : mask(size - 1), slots(new Slot[size]) {}
    const size_t mask;
    const std::unique_ptr<Slot[]> slots;
  };

  /// The first slot an id is looked for in; inline, for the lookup of every data line. Fibonacci hashing spreads runs
  /// of consecutive ids.
  static size_t home_(uint64_t id, const Table& table)
  {
    return static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> 32) & table.mask;
  }
  static void put_(Table& table, uint64_t id, Entity* entity);

  std::atomic<Table*> current_{nullptr};
  /// The current table last, the ones it replaced before it.
  std::vector<std::unique_ptr<Table>> tables_;
  size_t count_ = 0;
};

}
