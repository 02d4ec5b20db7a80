#pragma once

#include <cstdint>

namespace kelData {

/// Identifier of an entity in a data store; 0 is the scenario itself.
using ObjectId = uint64_t;

/// Kinds of entity, as bits so that several kinds combine into one mask.
/// ALL (127) also marks the preferences that every kind shares.
enum ObjectType : int
{
  NONE = 0,
  PLATFORM = 1,
  BEAM = 2,
  GATE = 4,
  LASER = 8,
  PROJECTOR = 16,
  LOB_GROUP = 32,
  CUSTOM_RENDERING = 64,
  ALL = 127
};

}
