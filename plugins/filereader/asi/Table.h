#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "utils/Units.h"
#include "utils/VariableType.h"

namespace AsiInterface
{

class Entity;

/**
 * A data table that the file defines: its name, the entity that carries it,
 * its columns' names, storage types and units, and the host's id once the
 * table exists there (0 before). The getters copy; the setters replace the
 * whole value. Used on the GUI thread and, for its definition, the reader
 * thread in file order.
 */
class Table
{
public:
  Table(const std::string& name, Entity* hostEntity);
  virtual ~Table() = default;

  std::string name() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  /// The entity that carries the table; not owned.
  Entity* hostEntity() const { return hostEntity_; }
  void setHostEntity(Entity* entity) { hostEntity_ = entity; }
  uint64_t uniqueId() const { return uniqueId_; }
  void setUniqueId(uint64_t id) { uniqueId_ = id; }
  void names(std::vector<std::string>& names) const { names = names_; }
  void setNames(const std::vector<std::string>& names) { names_ = names; }
  void types(std::vector<UTILS::VariableType_t>& types) const { types = types_; }
  void setTypes(const std::vector<UTILS::VariableType_t>& types) { types_ = types; }
  /// Empty until a units line gives one unit per column.
  void units(std::vector<UTILS::UnitType_t>& units) const { units = units_; }
  void setUnits(const std::vector<UTILS::UnitType_t>& units) { units_ = units; }
  /// The number of column names.
  size_t columnCount() const { return names_.size(); }

private:
  std::string name_;
  Entity* hostEntity_;
  std::vector<std::string> names_;
  std::vector<UTILS::VariableType_t> types_;
  std::vector<UTILS::UnitType_t> units_;
  uint64_t uniqueId_ = 0;
};

}
