#pragma once

#include <string>

namespace Orvane { namespace Extensions { class ServiceProvider; } }

namespace Orvane { namespace Gui {

/**
 * Routes a media-related file to the installed service that loads it: a bookmark table of contents
 * (".toc", in any letter case) to the bookmark TOC manager, every other file to the media provider.
 * The service is fetched anew on each call, so one installed later is used from the next call on.
 * GUI thread only.
 */
class MediaLoadManager
{
public:
  /// The provider is not owned and must outlive the manager.
  explicit MediaLoadManager(Extensions::ServiceProvider& provider);
  virtual ~MediaLoadManager();

  /// Loads the file (UTF-8): 0 loaded; otherwise the service's own result, or 1 when only the null
  /// default of the service is installed.
  int load(const std::string& fileName) const;

private:
  Extensions::ServiceProvider* provider_;
};

} }
