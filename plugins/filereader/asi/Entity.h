#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace AsiInterface
{

class PlatformEntity;

/**
 * A thing that a scenario file defines (the scenario, a platform, beam, gate,
 * laser, line-of-bearing group, custom rendering or projector) while the file
 * is read: its name, the id the file gives it (asiId), the id the host gave it
 * once it was created there (uniqueId), the id it had in the system that wrote
 * the file, the names of its data tables, and the flags that decide whether
 * later lines are sent, merged into an existing host entity or ignored.
 */
class Entity
{
public:
  virtual ~Entity() = default;
  /// The kind's name, as end-of-file reports print it ("Platform", "Beam", ...).
  virtual std::string typeName() const = 0;
  /// The host's id; meaningful once doesExist() is true.
  virtual uint64_t uniqueId() const = 0;
  /// Records the host's id and marks the entity as existing in the host.
  virtual void setUniqueId(uint64_t id) = 0;
  virtual std::string name() const = 0;
  virtual void setName(const std::string& name) = 0;
  /// The id in the system that wrote the file.
  virtual uint64_t originalId() const = 0;
  virtual void setOriginalId(uint64_t id) = 0;
  /// The id the file's lines use.
  virtual uint64_t asiId() const = 0;
  virtual void setAsiId(uint64_t id) = 0;
  /// Records a table name; true when the name was recorded already.
  virtual bool addTable(const std::string& name) = 0;
  /// True once the entity exists in the host.
  virtual bool doesExist() const = 0;
  /// True when nothing of the entity is sent (and the end-of-file checks pass it over).
  virtual bool ignore() const = 0;
  virtual void setIgnore(bool value) = 0;
  /// True when the entity feeds an entity the host held already.
  virtual bool isMerging() const = 0;
  virtual void setMerging(bool value) = 0;
  /// The entity as a platform; null for every other kind. Platform data lines, by far the most frequent, find
  /// their platform through it without a dynamic cast.
  virtual PlatformEntity* asPlatform() { return nullptr; }
};

/// The entity when it is of the kind, else null (also for null).
template <typename Kind>
Kind* entityAs(Entity* entity)
{
  if constexpr (std::is_same_v<Kind, PlatformEntity>)
    return entity ? entity->asPlatform() : nullptr;
  else
    return dynamic_cast<Kind*>(entity);
}

}
