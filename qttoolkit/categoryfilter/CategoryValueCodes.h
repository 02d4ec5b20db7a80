#pragma once

#include "kelData/CategoryNameManager.h"

namespace kelQt {

/// The value code of a category that has no value at the time.
inline constexpr int NO_VALUE = kelData::CategoryNameManager::NO_CATEGORY_VALUE_AT_TIME;
/// The value code that stands for every value not listed.
inline constexpr int UNLISTED = kelData::CategoryNameManager::UNLISTED_CATEGORY_VALUE;

}
