#include "kelData/PrefRule.h"

namespace kelData {

// Defined here so that the class's type information lives in this library
// only, and rules built elsewhere cast across library boundaries.
PrefRule::~PrefRule() = default;

}
