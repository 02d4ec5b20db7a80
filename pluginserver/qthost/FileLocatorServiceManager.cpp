/*
 * Ties the registration of the file locator service to this object's lifetime and passes the file
 * search on to its adapter.
 */
#include "pluginserver/qthost/FileLocatorServiceManager.h"

#include "pluginapi/ServiceNames.h"
#include "pluginserver/server/ServiceManager.h"

namespace PIServer
{

std::string FileLocatorServiceManager::FileLocatorService::getName() const
{
  return PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME;
}

FileLocatorServiceManager::FileLocatorServiceManager(ServiceManager& serviceManager)
  : serviceManager_(serviceManager), service_(std::make_unique<FileLocatorService>())
{
  serviceManager_.registerService(service_.get());
}

FileLocatorServiceManager::~FileLocatorServiceManager()
{
  // Must come before the service is deleted, which happens when the members are destroyed after
  // this body, so the manager isn't left with a dangling pointer.
  serviceManager_.unregisterService(service_.get());
}

void FileLocatorServiceManager::setFileSearch(kelCore::FileSearch* fileSearch)
{
  service_->adapter().setFileSearch(fileSearch);
}

}
