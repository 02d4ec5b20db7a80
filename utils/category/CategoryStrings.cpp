/*
 * Stores a category's values in a vector whose positions are the value ids, so erasing one shifts
 * the ids behind it.
 */
#include "utils/category/CategoryStrings.h"

#include <algorithm>
#include <iostream>

std::string CategoryStrings::getCategoryValueString(int valueId) const
{
  // Stored positions start at 0, so they cannot collide with the negative special ids.
  if (valueId >= 0 && static_cast<size_t>(valueId) < values_.size())
    return values_[valueId];
  if (valueId == CAT_VAL_NO_VAL)
    return CAT_VAL_NO_VAL_TEXT;
  if (valueId == CAT_VAL_UNLISTED_VAL)
    return CAT_VAL_UNLISTED_VAL_TEXT;
  return std::string();
}

void CategoryStrings::appendValueString(const std::string& value)
{
  // The report does not stop the append, so later values keep their expected positions.
  if (value.empty())
    std::cerr << "ERROR:  Unexpected empty string.\n";
  values_.push_back(value);
}

void CategoryStrings::removeCategoryValue(const std::string& value)
{
  const auto found = std::find(values_.begin(), values_.end(), value);
  if (found != values_.end())
    values_.erase(found);
}

void CategoryStrings::renameCategoryValue(int valueId, const std::string& value)
{
  if (valueId >= 0 && static_cast<size_t>(valueId) < values_.size())
    values_[valueId] = value;
}
