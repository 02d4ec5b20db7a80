#pragma once

#include <memory>
#include <string>

namespace Ternelo2 { namespace BookmarkEvents { class MediaBookmarkProvider; } }

namespace Orvane { namespace Extensions {

/// Loads media files of the scenario and hands out their bookmark provider.
class MediaProvider
{
public:
  virtual ~MediaProvider() = default;
  /// Loads a media file: 0 loaded, any other value not.
  virtual int loadFile(const std::string& fileName) = 0;
  /// The provider of the media's bookmarks; the same object on every call.
  virtual std::shared_ptr<Ternelo2::BookmarkEvents::MediaBookmarkProvider> provider() const = 0;
  /// Unloads every media file.
  virtual void clear() = 0;
};

} }
