#pragma once

namespace Ternelo2 {

/// Registers the bookmark window's compiled-in images (":/Bookmarks/images/") once per process.
class BookmarkResourceInitializer
{
public:
  /// Registers them on the first call; later calls do nothing. GUI thread.
  static void initialize();
};

}
