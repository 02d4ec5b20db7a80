#pragma once

#include <cstdint>

namespace kelQt {

/// One entity row of an entity tree model; every model index that names an entity
/// carries such an item as its internal pointer.
class AbstractEntityTreeItem
{
public:
  virtual ~AbstractEntityTreeItem();
  /// The entity's unique id.
  virtual uint64_t id() const = 0;
};

}
