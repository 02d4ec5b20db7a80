#include "kelData/PrefRulesManager.h"

namespace kelData {

// Defined here so that the class's type information lives in this library only.
PrefRulesManager::~PrefRulesManager() = default;

}
