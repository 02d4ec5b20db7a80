#pragma once

namespace Orvane { namespace BookmarkEvents {

/// Registers the images of the event editors (":/BookmarksExt/images/"); later calls do nothing.
void initializeHostEventResources();

} }
