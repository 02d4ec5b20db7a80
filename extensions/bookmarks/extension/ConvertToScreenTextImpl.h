#pragma once

#include "extensions/bookmarks/window/ConvertToScreenText.h"

namespace Ternelo2 { namespace BookmarkEvents { class ScreenTextChange; } }

namespace Orvane { namespace BookmarkEvents {

/// Turns a comment into a clone of the registered screen-text prototype that shows the comment.
class ConvertToScreenTextImpl : public Ternelo2::BookmarkEvents::ConvertToScreenText
{
public:
  /// The prototype is not owned; it outlives the converter.
  explicit ConvertToScreenTextImpl(const Ternelo2::BookmarkEvents::ScreenTextChange& prototype);

  /// A clone showing the text as written: quotation marks and back slashes in it are escaped, so
  /// the screen text's reader takes the whole text as the one quoted field.
  Ternelo2::BookmarkEvents::BMEvent* convert(const std::string& text) override;

private:
  const Ternelo2::BookmarkEvents::ScreenTextChange& prototype_;
};

} }
