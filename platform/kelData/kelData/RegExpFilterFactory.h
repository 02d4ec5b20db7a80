#pragma once

#include <memory>
#include <string>
#include "kelData/RegExpFilter.h"

namespace kelData {

/// Builds text matchers for category filters from their expression text.
class RegExpFilterFactory
{
public:
  virtual ~RegExpFilterFactory() = default;

  /// A matcher for the expression; null when none can be built.
  virtual RegExpFilterPtr createRegExpFilter(const std::string& expression) = 0;
};

}
