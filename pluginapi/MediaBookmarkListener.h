#pragma once

namespace Ternelo2 { namespace BookmarkEvents {

/// Hears when a media bookmark provider's media change.
class MediaBookmarkListener
{
public:
  virtual ~MediaBookmarkListener() = default;
  /// The provider's media changed.
  virtual void mediaUpdated() = 0;
};

} }
