#pragma once

#include "pluginapi/FileLocatorInterface.h"

namespace kelCore
{
class FileSearch;
}

namespace PIServer
{

/**
 * The file locator service's interface: models through the scene library's
 * model search, other files through the application's file search (or the
 * scene graph's data-file search when there is none).
 */
class FileLocatorAdapter : public PluginClient::Interfaces::FileLocatorInterface
{
public:
  /// The file search to use from now on; may be null.
  void setFileSearch(kelCore::FileSearch* fileSearch) { fileSearch_ = fileSearch; }

  std::string locate(FileType type, const std::string& filename) const override;
  std::vector<std::string> getModelTextures(const std::string& modelFilename) const override;

private:
  kelCore::FileSearch* fileSearch_ = nullptr;
};

}
