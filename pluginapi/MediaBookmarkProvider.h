#pragma once

#include <memory>
#include <vector>
#include "pluginapi/MediaBookmarkListener.h"

namespace Ternelo2 { namespace BookmarkEvents {

class BookmarksContainer;

/**
 * Knows which media bookmarks exist and adds them to a bookmark list; tells its listeners, in
 * the order they were added, when its media change. A listener added twice is told twice.
 * GUI thread only; listeners must not add or remove listeners while being told.
 */
class MediaBookmarkProvider
{
public:
  virtual ~MediaBookmarkProvider() = default;

  /// Whether any media bookmark exists.
  virtual bool hasMediaBookmarks() const = 0;
  /// Which of the three media types the bookmarks hold.
  virtual void getBookmarkMediaTypes(bool& first, bool& second, bool& third) const = 0;
  /// Adds the media bookmarks chosen by the four options to the container.
  virtual void addMediaBookmarks(BookmarksContainer* container, bool first, bool second, bool third,
    bool fourth) const = 0;
  /// Tells every listener, in the order they were added.
  virtual void fireMediaUpdated();
  /// Appends a listener, sharing its ownership.
  virtual void addListener(std::shared_ptr<MediaBookmarkListener> listener);
  /// Removes the first entry holding the same listener object, if any.
  virtual void removeListener(std::shared_ptr<MediaBookmarkListener> listener);

private:
  std::vector<std::shared_ptr<MediaBookmarkListener>> listeners_;
};

} }
