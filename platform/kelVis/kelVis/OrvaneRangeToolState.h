#pragma once

#include "kelVis/OrvaneEntityState.h"

namespace kelVis {

class EntityNode;

/// The pair of entities a range measurement is taken between: the begin entity and the end entity,
/// each filled from its scene node. The states are the caller's and must outlive this object.
class OrvaneRangeToolState
{
public:
  OrvaneRangeToolState(OrvaneEntityState* begin, OrvaneEntityState* end) : begin_(begin), end_(end) {}

  /// Fills the state from the node's current place; 0 done, 1 when the node has no current place.
  int populateEntityState(const EntityNode& node, OrvaneEntityState* state) const;

  const OrvaneEntityState& begin() const { return *begin_; }
  const OrvaneEntityState& end() const { return *end_; }

private:
  OrvaneEntityState* begin_;
  OrvaneEntityState* end_;
};

}
