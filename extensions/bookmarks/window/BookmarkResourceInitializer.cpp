#include "extensions/bookmarks/window/BookmarkResourceInitializer.h"

#include <QtGlobal>

/// The window is a static library: its compiled resources are registered by
/// hand, from the global namespace, where the resource compiler's function lives.
static void registerBookmarkResources()
{
  Q_INIT_RESOURCE(Bookmarks);
}

namespace Ternelo2 {

void BookmarkResourceInitializer::initialize()
{
  static bool initialized = false;
  if (initialized)
    return;
  registerBookmarkResources();
  initialized = true;
}

}
