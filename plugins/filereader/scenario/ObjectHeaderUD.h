#pragma once

#include <cstdint>

/// The common base of the entity headers: the entity's unique id, which the entity's
/// UpdateHeaderIDs keeps equal to its own.
class ObjectHeaderUD
{
public:
  explicit ObjectHeaderUD(uint64_t uniqueId) : uniqueID_(uniqueId) {}

  uint64_t UniqueID() const { return uniqueID_; }
  void SetUniqueID(uint64_t id) { uniqueID_ = id; }

private:
  uint64_t uniqueID_;
};
