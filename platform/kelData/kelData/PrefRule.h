#pragma once

#include <string>

namespace kelData {

/// A preference rule, as the store's users hold the rules of a
/// PrefRulesManager, which owns them. The rules themselves are defined by the
/// preference-rules extension.
class PrefRule
{
public:
  virtual ~PrefRule();
  /// The rule's line in a rule file, ending in a line feed, or empty.
  virtual std::string serialize() const = 0;
};

}
