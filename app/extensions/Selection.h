#pragma once

#include <cstdint>

namespace Orvane { namespace Extensions {

/// The entity the user selected; 0 means none.
class Selection
{
public:
  virtual ~Selection() = default;
  /// The selected entity, 0 when none.
  virtual uint64_t currentSelection() const = 0;
  /// Selects an entity.
  virtual void setSelection(uint64_t entityId) = 0;
  /// Selects nothing.
  virtual void clearSelection() = 0;
};

} }
