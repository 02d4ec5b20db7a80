/*
 * Reports that there are no media bookmarks and adds none to a container.
 */
#pragma once

#include "pluginapi/MediaBookmarkProvider.h"

namespace Ternelo2 { namespace BookmarkEvents {

/// Knows no media bookmark.
class NullMediaBookmarkProvider : public MediaBookmarkProvider
{
public:
  bool hasMediaBookmarks() const override { return false; }
  void getBookmarkMediaTypes(bool& first, bool& second, bool& third) const override
  {
    // Writes all three outputs, so none keeps the caller's earlier value.
    first = second = third = false;
  }
  void addMediaBookmarks(BookmarksContainer*, bool, bool, bool, bool) const override {}
};

} }
