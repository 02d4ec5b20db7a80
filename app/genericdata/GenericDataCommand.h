#pragma once

#include <cstdint>
#include <string>
#include "kelData/DataStore.h"

namespace Orvane::Plugin {

/// A command that reserved generic data drives: it acts on the value of a one-entry record for an
/// entity and can undo or forget that again.
class GenericDataCommand
{
public:
  virtual ~GenericDataCommand() = default;
  /// Acts on the record's value for the entity; the name and the argument text come from the key.
  virtual void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
                       const std::string& arguments) = 0;
  /// Undoes or forgets what the command did for the entity.
  virtual void remove(uint64_t entityId) = 0;
};

}
