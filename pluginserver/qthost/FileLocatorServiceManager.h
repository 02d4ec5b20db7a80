#pragma once

#include <memory>
#include <string>
#include "pluginapi/ZADezuriServices.h"
#include "pluginserver/qthost/FileLocatorAdapter.h"

namespace kelCore
{
class FileSearch;
}

namespace PIServer
{

class ServiceManager;

/**
 * Owns the host's file locator service and keeps it registered with the plug-in
 * server's named services for its lifetime, so that plug-ins bound to the name
 * find files the way the application does.
 */
class FileLocatorServiceManager
{
public:
  /// The named service whose interface is the adapter.
  class FileLocatorService : public ZADezuri::Service
  {
  public:
    ZADezuri::BindableInterface* getInterface() override { return &adapter_; }
    std::string getName() const override;
    FileLocatorAdapter& adapter() { return adapter_; }

  private:
    FileLocatorAdapter adapter_;
  };

  /// Registers the service, without a file search, with the service manager.
  explicit FileLocatorServiceManager(ServiceManager& serviceManager);
  /// Unregisters and deletes the service; its clients wait for a new provider.
  virtual ~FileLocatorServiceManager();
  FileLocatorServiceManager(const FileLocatorServiceManager&) = delete;
  FileLocatorServiceManager& operator=(const FileLocatorServiceManager&) = delete;

  /// The file search the service uses from now on; may be null.
  void setFileSearch(kelCore::FileSearch* fileSearch);

private:
  ServiceManager& serviceManager_;
  std::unique_ptr<FileLocatorService> service_;
};

}
