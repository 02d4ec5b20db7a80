#pragma once

#include <memory>
#include <string>

namespace kelData {

/// Text matcher that category filters use to match category values.
/// The data store defines the interface; a toolkit supplies the matcher.
class RegExpFilter
{
public:
  virtual ~RegExpFilter() = default;

  /// Whether the text matches the pattern.
  virtual bool match(const std::string& text) const = 0;
  /// The pattern as given.
  virtual std::string pattern() const = 0;
};

using RegExpFilterPtr = std::shared_ptr<RegExpFilter>;

}
