#pragma once

#include <string>

namespace Ternelo2 {
namespace BookmarkEvents {

class BMEvent;

/// Turns the text of a comment into a screen-text bookmark.
class ConvertToScreenText
{
public:
  virtual ~ConvertToScreenText() = default;
  /// A new screen-text event showing the text, owned by the caller.
  virtual BMEvent* convert(const std::string& text) = 0;
};

}
}
