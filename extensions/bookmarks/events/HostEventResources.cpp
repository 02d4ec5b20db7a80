#include "extensions/bookmarks/events/HostEventResources.h"

#include <QtGlobal>

/// The events are a static library: their compiled resources are registered by hand, from the
/// global namespace, where the resource compiler's function lives.
static void registerHostEventResources()
{
  Q_INIT_RESOURCE(BookmarksExt);
}

namespace Orvane { namespace BookmarkEvents {

void initializeHostEventResources()
{
  static bool initialized = false;
  if (initialized)
    return;
  registerHostEventResources();
  initialized = true;
}

} }
