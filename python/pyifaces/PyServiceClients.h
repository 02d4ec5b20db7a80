#pragma once

#include "pluginapi/FileLocatorInterface.h"
#include "pluginapi/ServiceNames.h"

namespace PluginClient::Interfaces
{

/// A client of the file locator service that binds to it when it is made.
class FileLocatorService : public ZADezuri::BasicClient<FileLocatorInterface>
{
public:
  FileLocatorService() { bind(FILE_LOCATOR_SERVICE_NAME); }
};

}
