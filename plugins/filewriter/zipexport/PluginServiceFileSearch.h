#pragma once

#include <string>
#include "core/text/FileSearch.h"
#include "pluginapi/FileLocatorInterface.h"

namespace FileWriterLib
{

/// A client of the host's file-locator service.
using FileLocatorClient = ZADezuri::BasicClient<PluginClient::Interfaces::FileLocatorInterface>;

/// Finds the files that a media file names by a path its reader cannot resolve, by asking the host's
/// file locator for a media file of that name.
class PluginServiceFileSearch : public kelCore::FileSearch
{
public:
  /// The client is not owned and may be null or unconnected.
  explicit PluginServiceFileSearch(const FileLocatorClient* locator);

  /// What the host locates as a media file of that name, whatever the kind asked for; empty when there is
  /// no connected locator or the host finds nothing.
  std::string findFile(const std::string& filename, SearchFileType type) override;

private:
  const FileLocatorClient* locator_;
};

}
