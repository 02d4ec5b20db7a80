/*
 * Keeps shared listeners in a vector whose order is the notification order.
 */
#include "pluginapi/MediaBookmarkProvider.h"

#include <algorithm>

namespace Ternelo2 { namespace BookmarkEvents {

void MediaBookmarkProvider::fireMediaUpdated()
{
  // Walks the live vector, so a change to it from inside mediaUpdated would invalidate the loop.
  for (const std::shared_ptr<MediaBookmarkListener>& listener : listeners_)
    listener->mediaUpdated();
}

void MediaBookmarkProvider::addListener(std::shared_ptr<MediaBookmarkListener> listener)
{
  listeners_.push_back(std::move(listener));
}

void MediaBookmarkProvider::removeListener(std::shared_ptr<MediaBookmarkListener> listener)
{
  const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
  if (found != listeners_.end())
    listeners_.erase(found);
}

} }
