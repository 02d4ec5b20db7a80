#pragma once

#include <deque>
#include <map>
#include <string>
#include "kelData/ObjectType.h"

namespace Orvane::Dictionary
{

/// Tag stacks of the preference fields.
class FieldGuiUtils
{
public:
  FieldGuiUtils() = delete;

  /// The tag stack of every field of the entity type's preference message (127: the common preferences), keyed by its variable name; empty for any other type.
  static std::map<std::string, std::deque<int>> getStackMap(kelData::ObjectType type);
};

}
