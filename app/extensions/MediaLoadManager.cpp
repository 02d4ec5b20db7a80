/*
 * Picks the service for a file by its extension, asks the provider for it and passes the file on.
 */
#include "app/extensions/MediaLoadManager.h"

#include "app/extensions/NullBookmarkTocManager.h"
#include "app/extensions/NullMediaProvider.h"
#include "pluginapi/ServiceProvider.h"
#include "core/text/FileUtils.h"

namespace Orvane { namespace Gui {

MediaLoadManager::MediaLoadManager(Extensions::ServiceProvider& provider)
  : provider_(&provider)
{
}

MediaLoadManager::~MediaLoadManager() = default;

int MediaLoadManager::load(const std::string& fileName) const
{
  if (kelCore::getExtension(fileName) == ".toc")
  {
    const std::shared_ptr<Extensions::BookmarkTocManager> toc = provider_->bookmarkTocManager();
    // The default is a real object, so a null check alone would miss it; the cast spots it and
    // reports 1 without calling it.
    if (!toc || dynamic_cast<Extensions::NullBookmarkTocManager*>(toc.get()))
      return 1;
    return toc->loadFile(fileName, true);
  }
  const std::shared_ptr<Extensions::MediaProvider> media = provider_->mediaProvider();
  if (!media || dynamic_cast<Extensions::NullMediaProvider*>(media.get()))
    return 1;
  return media->loadFile(fileName);
}

} }
