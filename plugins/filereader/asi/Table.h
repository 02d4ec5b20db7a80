#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>
#include "utils/records/VariableType.h"
#include "utils/units/Units.h"

namespace AsiInterface
{

class Entity;

/**
 * A data table that the file defines: its name, the entity that carries it,
 * its columns' names, storage types and units, and the host's id once the
 * table exists there (0 before). The getters copy; the setters replace the
 * whole value. Every access takes the table's lock: a units line may change
 * the columns on the reader thread while the GUI thread sends an earlier row.
 */
class Table
{
public:
  Table(const std::string& name, Entity* hostEntity);
  virtual ~Table() = default;

  std::string name() const;
  void setName(const std::string& name);
  /// The entity that carries the table; not owned.
  Entity* hostEntity() const;
  void setHostEntity(Entity* entity);
  uint64_t uniqueId() const;
  void setUniqueId(uint64_t id);
  void names(std::vector<std::string>& names) const;
  void setNames(const std::vector<std::string>& names);
  void types(std::vector<UTILS::VariableType_t>& types) const;
  void setTypes(const std::vector<UTILS::VariableType_t>& types);
  /// Empty until a units line gives one unit per column.
  void units(std::vector<UTILS::UnitType_t>& units) const;
  void setUnits(const std::vector<UTILS::UnitType_t>& units);
  /// The number of column names.
  size_t columnCount() const;

private:
  std::string name_;
  Entity* hostEntity_;
  std::vector<std::string> names_;
  std::vector<UTILS::VariableType_t> types_;
  std::vector<UTILS::UnitType_t> units_;
  uint64_t uniqueId_ = 0;
  mutable std::mutex mutex_;
};

}
