#pragma once

#include <cstdint>
#include <string>
#include "kelData/DataStore.h"

namespace PIServer {

/// Receives every generic-data record that plug-ins create and every generic-data key they delete.
class GenericDataCommandExecution
{
public:
  virtual ~GenericDataCommandExecution() = default;
  /// A generic-data record was created for the entity.
  virtual int execute(uint64_t entityId, const kelData::GenericData& data) = 0;
  /// The generic data with that key was deleted from the entity.
  virtual int remove(uint64_t entityId, const std::string& key) = 0;
};

}
